/*
 * Keeps one identifier's texts in a map and mirrors them in a JSON file that holds one object per
 * identifier. The constructor fills the map from the file; after that, lookups use the map alone.
 * Each change reads the file again, replaces this identifier's entry and writes the whole file
 * back with the other entries it read.
 */
#include "account_kit/VelnorKeychain.h"

#include "account_kit/VelnorDefaults.h"
#include "account_kit/VelnorPrivateFile.h"
#include "gx/platform/GxLog.h"

namespace {

std::string keychainPath() { return VelnorDefaults::shared().folder() + "velnorsdk_keychain.json"; }

// Every item of the file; empty when there is none or it cannot be read.
rapidjson::Document readItems() {
  rapidjson::Document items;
  items.SetObject();
  const VelnorInfo stored = VelnorPrivateFile::readJsonObject(keychainPath());
  if (!stored) return items;
  // The stored document is const, so its members are copied into this one's own allocator, where
  // the caller can add and remove entries.
  items.CopyFrom(*stored, items.GetAllocator());
  return items;
}

}  // namespace

VelnorKeychain::VelnorKeychain(std::string identifier, std::string /*accessGroup*/)
    : m_identifier(std::move(identifier)) {
  const rapidjson::Document items = readItems();
  auto item = items.FindMember(m_identifier.c_str());
  if (item == items.MemberEnd() || !item->value.IsObject()) {
    // m_stored is still false here, so this only clears the map and leaves the file untouched,
    // even when the entry exists but is not an object.
    resetKeychainItem();
    return;
  }
  m_stored = true;
  for (const auto& value : item->value.GetObject())
    if (value.value.IsString()) m_item[value.name.GetString()] = value.value.GetString();
}

std::string VelnorKeychain::objectForKey(const std::string& key) const {
  auto found = m_item.find(key);
  return found == m_item.end() ? std::string() : found->second;
}

void VelnorKeychain::setObject(const std::string& value, const std::string& key) {
  // A key not yet set reads as empty text, which cannot equal a non-empty value, so a new key goes
  // on to be written.
  if (value.empty() || objectForKey(key) == value) return;
  m_item[key] = value;
  writeToKeychain(false);
}

void VelnorKeychain::resetKeychainItem() {
  m_item.clear();
  // A missing item needs no deleting.
  if (m_stored) writeToKeychain(true);
}

void VelnorKeychain::writeToKeychain(bool remove) {
  rapidjson::Document items = readItems();
  auto& allocator = items.GetAllocator();
  // AddMember does not look for duplicates: without this removal, each update would add a second
  // entry under the same identifier.
  items.RemoveMember(m_identifier.c_str());
  if (!remove) {
    rapidjson::Value item(rapidjson::kObjectType);
    for (const auto& [key, value] : m_item)
      item.AddMember(rapidjson::Value(key.c_str(), allocator), rapidjson::Value(value.c_str(), allocator),
                     allocator);
    items.AddMember(rapidjson::Value(m_identifier.c_str(), allocator), item, allocator);
  }
  if (!VelnorPrivateFile::writeJson(keychainPath(), items)) {
    gx::GxLog("%s", remove      ? "Problem deleting current dictionary."
                    : m_stored ? "Couldn't update the Keychain Item."
                               : "Couldn't add the Keychain Item.");
    return;
  }
  // Changed only after a successful write; after a failed one the map still holds the new value
  // but the flag keeps describing the file.
  m_stored = !remove;
}

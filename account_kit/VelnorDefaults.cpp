/*
 * Keeps the kit's settings and saved accounts in one JSON document that mirrors a file. Getters
 * look a key up in memory and fall back to a neutral value when it is missing or of another type.
 * Setters change the document and then write the whole of it out through saveLocked. Public
 * methods take m_mutex; the helpers ending in Locked expect it to be held already, and since the
 * mutex is not recursive, they must not call a public method.
 */
#include "account_kit/VelnorDefaults.h"

#include "account_kit/VelnorJson.h"
#include "account_kit/VelnorPrivateFile.h"
#include "gx/platform/linux/GxPlatformFolders.h"

namespace {

constexpr char kFileName[] = "velnorsdk_defaults.json";

}  // namespace

VelnorDefaults& VelnorDefaults::shared() {
  // The static's initializer runs once even when several threads arrive together. The store is not
  // deleted, so the reference stays usable while other statics are destroyed at exit.
  static VelnorDefaults* defaults = [] {
    auto* created = new VelnorDefaults;
    created->open(gx::gxDataFolder());
    return created;
  }();
  return *defaults;
}

void VelnorDefaults::open(const std::string& folder) {
  std::lock_guard<std::mutex> lock(m_mutex);
  openLocked(folder);
}

void VelnorDefaults::openLocked(const std::string& folder) {
  // Set before the file is read, so later saves go to this folder even when nothing could be
  // loaded.
  m_folder = folder;
  // Member lookups need an object, and a fresh document holds null. This also drops the values of
  // a folder opened earlier.
  m_document.SetObject();
  const VelnorInfo stored = VelnorPrivateFile::readJsonObject(folder + kFileName);
  if (!stored) return;
  // A deep copy into this document's own allocator, so nothing refers to memory of the parsed
  // file.
  m_document.CopyFrom(*stored, m_document.GetAllocator());
}

std::string VelnorDefaults::folder() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_folder;
}

void VelnorDefaults::saveLocked() {
  VelnorPrivateFile::writeJson(m_folder + kFileName, m_document);
}

// Returns the key's value, first adding a null one if there is none; AddMember itself does not
// look for duplicates. The key text is copied, so the caller's pointer need not outlive the call.
// Use the reference at once, as adding or removing members can invalidate it.
rapidjson::Value& VelnorDefaults::slotLocked(const char* key) {
  if (!m_document.HasMember(key))
    m_document.AddMember(rapidjson::Value(key, m_document.GetAllocator()), rapidjson::Value(),
                         m_document.GetAllocator());
  return m_document[key];
}

bool VelnorDefaults::boolForKey(const char* key) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto member = m_document.FindMember(key);
  // A stored number 1 is not a boolean and reads as false.
  return member != m_document.MemberEnd() && member->value.IsBool() && member->value.GetBool();
}

void VelnorDefaults::setBool(const char* key, bool value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  slotLocked(key).SetBool(value);
  saveLocked();
}

long long VelnorDefaults::integerForKey(const char* key) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto member = m_document.FindMember(key);
  // A value stored as 5.0 is a double, not an integer, and reads as 0.
  return member != m_document.MemberEnd() && member->value.IsInt64() ? member->value.GetInt64()
                                                                      : 0;
}

void VelnorDefaults::setInteger(const char* key, long long value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  slotLocked(key).SetInt64(value);
  saveLocked();
}

std::string VelnorDefaults::stringForKey(const char* key) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return VelnorJson::text(m_document, key);
}

void VelnorDefaults::setString(const char* key, const std::string& value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  slotLocked(key).SetString(value.data(), static_cast<rapidjson::SizeType>(value.size()),
                            m_document.GetAllocator());
  saveLocked();
}

void VelnorDefaults::removeObjectForKey(const char* key) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The file is left alone when the key was not there.
  if (m_document.RemoveMember(key)) saveLocked();
}

std::vector<SVelnorAccount> VelnorDefaults::accountsForKey(const char* key) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<SVelnorAccount> accounts;
  auto member = m_document.FindMember(key);
  if (member == m_document.MemberEnd() || !member->value.IsArray()) return accounts;
  for (const auto& entry : member->value.GetArray()) {
    // A malformed entry is skipped and the rest of the list is still read.
    if (!entry.IsObject()) continue;
    SVelnorAccount account;
    account.name = VelnorJson::text(entry, "kVelnorAccountName");
    account.password = VelnorJson::text(entry, "kVelnorAccountPassword");
    auto time = entry.FindMember("kVelnorAccountListTime");
    if (time != entry.MemberEnd() && time->value.IsNumber()) account.listTime = time->value.GetDouble();
    // A missing flag leaves the optional empty, which keeps "not stored" apart from a stored
    // false.
    auto flag = entry.FindMember("kVelnorAccountIsAutoLogin");
    if (flag != entry.MemberEnd() && flag->value.IsBool()) account.isAutoLogin = flag->value.GetBool();
    flag = entry.FindMember("kVelnorAccountIsSavePassword");
    if (flag != entry.MemberEnd() && flag->value.IsBool())
      account.isSavePassword = flag->value.GetBool();
    accounts.push_back(std::move(account));
  }
  return accounts;
}

// Replaces the whole list under the key; an empty vector stores an empty array.
void VelnorDefaults::setAccounts(const char* key, const std::vector<SVelnorAccount>& accounts) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto& allocator = m_document.GetAllocator();
  rapidjson::Value list(rapidjson::kArrayType);
  for (const SVelnorAccount& account : accounts) {
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("kVelnorAccountName", rapidjson::Value(account.name.c_str(), allocator),
                    allocator);
    entry.AddMember("kVelnorAccountPassword",
                    rapidjson::Value(account.password.c_str(), allocator), allocator);
    entry.AddMember("kVelnorAccountListTime", account.listTime, allocator);
    if (account.isAutoLogin) entry.AddMember("kVelnorAccountIsAutoLogin", *account.isAutoLogin, allocator);
    if (account.isSavePassword)
      entry.AddMember("kVelnorAccountIsSavePassword", *account.isSavePassword, allocator);
    list.PushBack(entry, allocator);
  }
  // RapidJSON assignment moves the list instead of copying it, which works because its contents
  // were built with this document's allocator.
  slotLocked(key) = list;
  saveLocked();
}

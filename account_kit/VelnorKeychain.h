#pragma once

#include <map>
#include <string>

// One item of the kit's keychain: a set of named texts kept under an
// identifier in "velnorsdk_keychain.json" (mode 0600) beside the kit's stored
// values, apart from them. Holds the per-install values: the advertising
// identifier and the key of remembered passwords. Main thread only.
class VelnorKeychain {
 public:
  // The value data of an item.
  static constexpr const char* kValueData = "v_Data";

  // Looks the item up; a missing item starts empty (resetKeychainItem).
  VelnorKeychain(std::string identifier, std::string accessGroup);

  // Empty when the item has no such value.
  std::string objectForKey(const std::string& key) const;
  // An empty value is ignored; an unchanged value writes nothing.
  void setObject(const std::string& value, const std::string& key);
  // Deletes the stored item and empties the copy.
  void resetKeychainItem();

 private:
  void writeToKeychain(bool remove);

  std::string m_identifier;
  std::map<std::string, std::string> m_item;
  bool m_stored = false;  // the item is in the file: a write updates it, else adds it
};

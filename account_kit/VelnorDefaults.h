#pragma once

#include <rapidjson/document.h>

#include <mutex>
#include <string>
#include <vector>

#include "account_kit/SVelnorAccount.h"

// The kit's stored values: a JSON document kept in memory and written whole to
// "velnorsdk_defaults.json" (mode 0600) at every change. Any thread may read
// and write; each call is one whole step under a lock.
class VelnorDefaults {
 public:
  // The process's store, opened in the engine's data folder on first use.
  static VelnorDefaults& shared();

  // Reads the store of a folder (path ending in "/"). A file that cannot be
  // read is refused with one log line and the store starts empty.
  void open(const std::string& folder);
  std::string folder() const;

  bool boolForKey(const char* key) const;
  void setBool(const char* key, bool value);
  long long integerForKey(const char* key) const;
  void setInteger(const char* key, long long value);
  std::string stringForKey(const char* key) const;
  void setString(const char* key, const std::string& value);
  void removeObjectForKey(const char* key);
  std::vector<SVelnorAccount> accountsForKey(const char* key) const;
  void setAccounts(const char* key, const std::vector<SVelnorAccount>& accounts);

 private:
  VelnorDefaults() = default;
  void openLocked(const std::string& folder);
  void saveLocked();
  rapidjson::Value& slotLocked(const char* key);

  mutable std::mutex m_mutex;
  std::string m_folder;
  rapidjson::Document m_document;
};

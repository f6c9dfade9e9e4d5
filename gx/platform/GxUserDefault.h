#pragma once

#include <string>

struct _xmlDoc;

namespace gx {

// The persistent settings: a small XML document ("userDefaultRoot" with one
// element per key) kept in memory and written to "UserDefault.xml" in the
// writable folder (mode 0600) by flush or purge. The store keeps the file of
// the writable folder it was made in; after a purge the next store follows
// the folder as it is then. Main thread only.
class GxUserDefault {
 public:
  ~GxUserDefault();
  GxUserDefault(const GxUserDefault&) = delete;
  GxUserDefault& operator=(const GxUserDefault&) = delete;

  // Creates the file when it is missing (also after it was deleted) and the
  // store on first use; null when the file cannot be created.
  static GxUserDefault* sharedUserDefault();
  // Flushes and destroys the store.
  static void purgeSharedUserDefault();

  // Values read back as stored; the default when the key is null or absent or
  // its element is empty. A boolean is true exactly for the text "true".
  bool getBoolForKey(const char* key, bool defaultValue = false);
  int getIntegerForKey(const char* key, int defaultValue = 0);
  std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());

  // Changes reach the disk only with flush. A null key is ignored.
  void setBoolForKey(const char* key, bool value);
  void setIntegerForKey(const char* key, int value);
  void setStringForKey(const char* key, const std::string& value);

  // Writes the whole document to a temporary file, syncs it and renames it over
  // the settings file, so a crash leaves either the old or the new file whole.
  void flush();

 private:
  explicit GxUserDefault(std::string path);
  bool valueForKey(const char* key, std::string* value) const;

  std::string m_path;
  _xmlDoc* m_document = nullptr;
};

}  // namespace gx

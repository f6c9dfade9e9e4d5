/*
 * Converts texts on their way into and out of the settings, and upgrades old values while loading.
 */
#include "game/dialogs/login/SettingsText.h"

#include "game/data/TextConvert.h"
#include "gx/platform/GxUserDefault.h"

void SaveSettingsText(gx::GxUserDefault& settings, const char* key, const std::string& gbk) {
  settings.setStringForKey(key, GB18030ToUTF8(gbk));
}

std::string LoadSettingsText(gx::GxUserDefault& settings, const char* key) {
  const std::string saved = settings.getStringForKey(key);
  if (IsUTF8(saved)) return UTF8ToGB18030(saved);
  const std::string utf8 = GB18030ToUTF8(saved);
  // An empty conversion is not written back, so it cannot wipe out the stored value.
  if (!utf8.empty()) {
    settings.setStringForKey(key, utf8);
    settings.flush();
  }
  return saved;
}

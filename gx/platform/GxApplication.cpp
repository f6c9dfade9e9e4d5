/*
 * Keeps the pointer to the current application object, hands the frame timer's start and interval
 * to the shared GxDirectorCaller, and works out the user's language from the environment.
 * getCurrentLanguage gives the first non-empty variable to languageOfLocale and stops there, so an
 * unlisted language in it means English even when a later variable names a listed one.
 */
#include "gx/platform/GxApplication.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "gx/platform/linux/GxDirectorCaller.h"

namespace gx {

namespace {
GxApplication* g_application = nullptr;
}

GxApplication::GxApplication() { g_application = this; }

GxApplication::~GxApplication() {
  // An older object destroyed after a newer one was constructed must leave the newer one's pointer
  // alone.
  if (g_application == this) {
    g_application = nullptr;
  }
}

GxApplication* GxApplication::sharedApplication() { return g_application; }

int GxApplication::run() {
  if (applicationDidFinishLaunching()) {
    GxDirectorCaller::sharedDirectorCaller()->startMainLoop();
  }
  return 0;
}

void GxApplication::setAnimationInterval(double interval) {
  GxDirectorCaller::sharedDirectorCaller()->setAnimationInterval(interval);
}

gxLanguageType GxApplication::getCurrentLanguage() {
  // LANGUAGE holds a preference list ("zh_CN:en"); its first entry counts.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      return languageOfLocale(value);
    }
  }
  return kLanguageEnglish;
}

TargetPlatform GxApplication::getTargetPlatform() { return kTargetIphone; }

gxLanguageType GxApplication::languageOfLocale(const char* locale) {
  if (!locale) {
    return kLanguageEnglish;
  }
  const std::string text(locale);
  // Cuts at the first separator: "zh_CN.UTF-8" gives "zh" and "fr:de" gives "fr"; without one,
  // npos makes substr take the whole text.
  const std::string code = text.substr(0, text.find_first_of("_-.@:"));
  static const struct {
    const char* code;
    gxLanguageType language;
  } kLanguages[] = {
      {"zh", kLanguageChinese}, {"en", kLanguageEnglish}, {"fr", kLanguageFrench},
      {"it", kLanguageItalian}, {"de", kLanguageGerman},  {"es", kLanguageSpanish},
      {"ru", kLanguageRussian}, {"ko", kLanguageKorean},
  };
  for (const auto& entry : kLanguages) {
    if (code == entry.code) {
      return entry.language;
    }
  }
  return kLanguageEnglish;
}

}  // namespace gx

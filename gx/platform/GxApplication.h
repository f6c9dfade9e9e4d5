#pragma once

namespace gx {

enum gxLanguageType {
  kLanguageEnglish = 0,
  kLanguageChinese,
  kLanguageFrench,
  kLanguageItalian,
  kLanguageGerman,
  kLanguageSpanish,
  kLanguageRussian,
  kLanguageKorean,
};

enum TargetPlatform {
  kTargetIphone = 4,
  kTargetIpad = 5,
};

// The application interface the game implements.
class GxApplicationProtocol {
 public:
  virtual ~GxApplicationProtocol() = default;
  // Sets up the director and the first scene; true starts the frame timer.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  virtual void setAnimationInterval(double interval) = 0;
  virtual gxLanguageType getCurrentLanguage() = 0;
  virtual TargetPlatform getTargetPlatform() = 0;
};

// Base of the game's one application object: constructing it makes it the
// single application object, destroying it forgets it.
class GxApplication : public GxApplicationProtocol {
 public:
  GxApplication();
  ~GxApplication() override;
  GxApplication(const GxApplication&) = delete;
  GxApplication& operator=(const GxApplication&) = delete;

  static GxApplication* sharedApplication();

  // Calls applicationDidFinishLaunching and, when it returns true, starts the
  // frame timer. Returns 0 either way.
  int run();
  // Runs the frame timer at this many seconds a frame.
  void setAnimationInterval(double interval) override;
  // The preferred language of the user's locale (LANGUAGE, LC_ALL,
  // LC_MESSAGES, LANG); English for any language not listed.
  gxLanguageType getCurrentLanguage() override;
  // This machine is neither phone nor tablet; the game runs its phone layout.
  TargetPlatform getTargetPlatform() override;

  // The language of a locale text such as "zh_CN.UTF-8" or "zh-Hans".
  static gxLanguageType languageOfLocale(const char* locale);
};

}  // namespace gx

#pragma once

#include "account_kit/screens/VelnorLoginFormController.h"

// The full-screen login the kit opens when the game does not ask for the
// alert login: a logo over a patterned background, the sign-in form, register
// and find-password buttons (their screens are pushed on this stack) and a
// back button when asked for. With isAutoClose a successful login closes the
// screen before the game hears of it.
class VelnorLogin2Controller : public VelnorLoginFormController {
 public:
  VelnorLogin2Controller();

  void backAction() override { VelnorBaseController::backAction(); }
  void registerAction();
  void findAction();

  // Upside-down portrait only on a pad; every other orientation.
  static bool shouldAutorotateToInterfaceOrientation(int orientation, bool isPad);

  // What the view shows.
  std::string backgroundImage() const;  // a pattern
  std::string logoImageShown() const;
  bool backButtonHidden() const { return !isShowBack; }
  const std::string& coverImage() const { return m_coverImage; }
  bool coverHidden() const { return true; }
  static std::string backImage() { return bundle("velnorSDK_login_back"); }

  bool isShowBack = false;
  bool isPlayAni = false;  // not read by this screen
  std::string logoImage;

  void viewWillAppear() override;

 protected:
  void viewDidLoad() override;
  // The cover for the view's width.
  void layoutForRotation() override;
  void loginSucceeded(const VelnorInfo& info) override;

 private:

  std::string m_coverImage;
};

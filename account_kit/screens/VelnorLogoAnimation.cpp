/*
 * Supplies the logo animation's image names and times its end with a one-shot timer; drawing the
 * frames is left to the caller.
 */
#include "account_kit/screens/VelnorLogoAnimation.h"

#include "account_kit/VelnorTimer.h"
#include "account_kit/screens/VelnorBaseController.h"

VelnorLogoAnimation::~VelnorLogoAnimation() { stop(); }

std::vector<std::string> VelnorLogoAnimation::frames() {
  std::vector<std::string> names;
  for (int i = 0; i <= 10; ++i) names.push_back(VelnorBaseController::bundle("velnorSDK_anim_logo_" + std::to_string(i)));
  // Frames 0 to 10 give 11 names, and 8 repeats make 19, so the last image holds for 9/19 of the 3
  // s, about 1.4 s.
  for (int i = 0; i < 8; ++i) names.push_back(names.back());
  return names;
}

std::string VelnorLogoAnimation::background(float width, float height) {
  return VelnorBaseController::bundle(width < height ? "velnorSDK_anim_bg_portrait"
                                                     : "velnorSDK_anim_bg_landscape");
}

void VelnorLogoAnimation::start(std::function<void()> done) {
  // Restarting cancels the earlier run, whose done is then never called.
  stop();
  m_running = true;
  m_timer = VelnorTimer::scheduledTimer(kSeconds, false, [this, done = std::move(done)] {
    m_running = false;
    if (done) done();
  });
}

void VelnorLogoAnimation::stop() {
  if (m_timer) m_timer->invalidate();
  m_timer.reset();
  m_running = false;
}

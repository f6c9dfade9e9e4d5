#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VelnorTimer;

// The kit's logo animation: 19 frames played once over 3 s on a background
// chosen by the view's shape; it ends on a kit timer. Main thread only.
class VelnorLogoAnimation {
 public:
  static constexpr double kSeconds = 3.0;

  ~VelnorLogoAnimation();

  // "…velnorSDK_anim_logo_0" to "…_10", then frame 10 eight times more.
  static std::vector<std::string> frames();
  // The portrait background when the view is narrower than high, else the landscape one.
  static std::string background(float width, float height);

  // Plays from now; done runs when the 3 s are over (not after stop).
  void start(std::function<void()> done);
  void stop();
  bool isRunning() const { return m_running; }

 private:
  std::shared_ptr<VelnorTimer> m_timer;
  bool m_running = false;
};

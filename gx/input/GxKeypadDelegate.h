#pragma once

namespace gx {

// A receiver of the back and menu keys.
class GxKeypadDelegate {
 public:
  virtual ~GxKeypadDelegate() = default;
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
};

}  // namespace gx

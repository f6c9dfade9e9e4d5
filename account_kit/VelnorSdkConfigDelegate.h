#pragma once

#include <memory>

// Receiver of the centre-configuration result (main thread). A receiver
// destroyed before the answer arrives hears nothing.
class VelnorSdkConfigDelegate {
 public:
  VelnorSdkConfigDelegate() = default;
  VelnorSdkConfigDelegate(const VelnorSdkConfigDelegate&) : VelnorSdkConfigDelegate() {}
  VelnorSdkConfigDelegate& operator=(const VelnorSdkConfigDelegate&) { return *this; }
  virtual ~VelnorSdkConfigDelegate() = default;
  // Expires when this receiver is destroyed. Main thread only.
  std::weak_ptr<const void> configLifeToken() const { return m_life; }
  // True when a newer configuration was stored.
  virtual void velnorSDK_RequestConfigFinish(bool updated) = 0;

 private:
  std::shared_ptr<const void> m_life = std::make_shared<int>(0);
};

#pragma once

// Receiver of the centre-configuration result (main thread).
class VelnorSdkConfigDelegate {
 public:
  virtual ~VelnorSdkConfigDelegate() = default;
  // True when a newer configuration was stored.
  virtual void velnorSDK_RequestConfigFinish(bool updated) = 0;
};

#pragma once

#include <memory>
#include <string>

#include "account_kit/VelnorJson.h"

// Receiver of one request's result, on the main thread: the action, success,
// the result text (the service's status, or a message) and the reply's JSON
// (null when there is none to hand on). A receiver destroyed before its reply
// arrives hears nothing: requests hold its life token, not the receiver.
class VelnorHttpMgrDelegate {
 public:
  VelnorHttpMgrDelegate() = default;
  VelnorHttpMgrDelegate(const VelnorHttpMgrDelegate&) : VelnorHttpMgrDelegate() {}
  VelnorHttpMgrDelegate& operator=(const VelnorHttpMgrDelegate&) { return *this; }
  virtual ~VelnorHttpMgrDelegate() = default;
  virtual void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                           const VelnorInfo& info) = 0;

  // Expires when this receiver is destroyed. Main thread only.
  std::weak_ptr<const void> lifeToken() const { return m_life; }

 private:
  std::shared_ptr<const void> m_life = std::make_shared<int>(0);
};

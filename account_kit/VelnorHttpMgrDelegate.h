#pragma once

#include <string>

#include "account_kit/VelnorJson.h"

// Receiver of one request's result, on the main thread: the action, success,
// the result text (the service's status, or a message) and the reply's JSON
// (null when there is none to hand on).
class VelnorHttpMgrDelegate {
 public:
  virtual ~VelnorHttpMgrDelegate() = default;
  virtual void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                           const VelnorInfo& info) = 0;
};

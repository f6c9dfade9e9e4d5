#pragma once

#include <string>

class VelnorWeixinDelegate;

// Sharing to WeChat, to one friend or to the friend circle.
class VelnorWeixin {
 public:
  static VelnorWeixin& sharedVelnorWeixin();

  // Sends a plain text. Without a WeChat that can share, the player is asked to
  // install or upgrade it and the delegate hears a failure (code 2).
  void velnorSDK_SendTextContent(const std::string& text, bool toFriendCircle,
                                 VelnorWeixinDelegate* delegate);

  VelnorWeixinDelegate* delegate = nullptr;

 private:
  VelnorWeixin() = default;
  bool validate();
  void report(bool success, int resultCode);
};

#pragma once

#include <string>

#include "account_kit/VelnorVendorKits.h"

class VelnorWeixinDelegate;

// Sharing to WeChat, to one friend or to the friend circle.
class VelnorWeixin {
 public:
  static VelnorWeixin& sharedVelnorWeixin();

  // Sends a plain text. Without a WeChat that can share, the player is asked to
  // install or upgrade it and the delegate hears a failure (code 2).
  void velnorSDK_SendTextContent(const std::string& text, bool toFriendCircle,
                                 VelnorWeixinDelegate* delegate);

  // The other contents, checked the same way: app (with a 100 KiB file of
  // zero bytes), image, news page, music, video and emoticon (GIF or not).
  void velnorSDK_Init(const std::string& appId);
  void velnorSDK_SendAppContent(const std::string& title, const std::string& desc, const std::string& image,
                                const std::string& url, bool toFriendCircle, VelnorWeixinDelegate* delegate);
  void velnorSDK_SendImageContent(const std::string& thumbImage, const std::string& imageData,
                                  bool toFriendCircle, VelnorWeixinDelegate* delegate);
  void velnorSDK_SendNewsContent(const std::string& title, const std::string& desc,
                                 const std::string& thumbImage, const std::string& url, bool toFriendCircle,
                                 VelnorWeixinDelegate* delegate);
  void velnorSDK_SendMusicContent(const std::string& title, const std::string& desc,
                                  const std::string& thumbImage, const std::string& musicUrl,
                                  const std::string& musicDataUrl, bool toFriendCircle,
                                  VelnorWeixinDelegate* delegate);
  void velnorSDK_SendVideoContent(const std::string& title, const std::string& desc,
                                  const std::string& thumbImage, const std::string& videoUrl,
                                  bool toFriendCircle, VelnorWeixinDelegate* delegate);
  void velnorSDK_SendNonGifContent(const std::string& thumbImage, const std::string& fileData,
                                   bool toFriendCircle, VelnorWeixinDelegate* delegate);
  void velnorSDK_SendGifContent(const std::string& thumbImage, const std::string& fileData,
                                bool toFriendCircle, VelnorWeixinDelegate* delegate) {
    velnorSDK_SendNonGifContent(thumbImage, fileData, toFriendCircle, delegate);
  }
  bool velnorSDK_HandleOpenURL(const std::string& url);

  static constexpr size_t kAppFileBytes = 102400;

  VelnorWeixinDelegate* delegate = nullptr;

 private:
  VelnorWeixin() = default;
  void send(const SVelnorWeixinMessage& message, bool toFriendCircle, VelnorWeixinDelegate* receiver);
  static int resultCode(int errorCode) { return errorCode == 0 ? 0 : errorCode == -2 ? 1 : 2; }
  bool validate();
  void report(bool success, int resultCode);
};

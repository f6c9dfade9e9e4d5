#pragma once

#include <string>

class VelnorSinaWeiboDelegate;

// Posting on Sina Weibo.
class VelnorSinawb {
 public:
  // The status reported when the Sina Weibo kit is not available here.
  static constexpr int kKitMissing = -1;

  static VelnorSinawb& sharedVelnorSinawb();

  // Posts the text with the image (a path; empty: none). The display flags,
  // background and source screen are not used by a direct post.
  void velnorSDK_SinaWeiboShare(const std::string& text, const std::string& image, bool showImage,
                                bool showEditPage, const std::string& background,
                                VelnorSinaWeiboDelegate* delegate);

  VelnorSinaWeiboDelegate* delegate = nullptr;

 private:
  VelnorSinawb() = default;
};

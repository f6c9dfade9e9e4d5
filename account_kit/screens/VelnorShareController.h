#pragma once

#include <memory>
#include <string>

#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorTextField.h"

// The page on which the player edits a Weibo post before sending it: the
// text (at most 140 characters), the picture and the send button. It sends
// through the platform's wrapper as the wrapper's delegate and hands the
// results on to its own delegates; back reports the share as cancelled.
class VelnorShareController : public VelnorBaseController,
                              public VelnorSinaWeiboDelegate,
                              public VelnorQQWeiboDelegate {
 public:
  enum EPlatform { kSinaWeibo = 1, kTencentWeibo = 2 };
  static constexpr int kMaxCharacters = 140;
  static constexpr char kTooLong[] = "分享内容不能超过140字";

  VelnorShareController() : VelnorBaseController("VelnorShareController") {}

  // The Tencent Weibo editing page in a stack of its own.
  static bool present(const std::string& text, const std::string& image, bool showImage,
                      const std::string& background, VelnorQQWeiboDelegate* delegate);

  // Places the widgets for the view's width, as the page appears and at
  // every rotation step: 30 points from the left, the text as wide as the
  // view less 60, the send button centred; the picture hidden, and sized
  // zero, when there is none to show.
  void layout();

  void sendAction();
  void backAction() override;
  // "取消" over the keyboard closes the page, "完成" only the keyboard.
  void cancelAction();
  void doneAction() { keyboardShown = false; }

  void velnorSDK_SinaLoginFinish(bool success, int resultCode) override;
  void velnorSDK_SinaShareFinish(bool success, int resultCode) override;
  void velnorSDK_TXLoginFinish(bool success, int resultCode) override;
  void velnorSDK_TXShareFinish(bool success, int resultCode) override;

  // "分享", "新浪微博分享" or "腾讯微博分享".
  std::string title() const;
  static std::string sendButtonImage() { return bundle("velnorSDK_button_bg_blue2"); }
  // The text's length in characters (not bytes).
  static size_t characters(const std::string& utf8);

  std::string content;
  std::string image;
  bool isShowImage = false;
  std::string backgroud;
  int platform = kTencentWeibo;
  VelnorSinaWeiboDelegate* sinaWeiboDelegate = nullptr;
  VelnorQQWeiboDelegate* qqWeiboDelegate = nullptr;
  bool sendEnabled = true;
  bool contentEditable = true;
  bool spinnerRunning = false;
  bool keyboardShown = false;
  // The widgets' frames; the picture's and the tip's sizes are the page
  // layout's.
  SVelnorRect imageViewFrame;
  bool imageViewHidden = true;
  SVelnorRect tipLabelFrame;
  SVelnorRect contentTVFrame;
  SVelnorRect sendButtonFrame;

 protected:
  void viewWillAppear() override;
  void layoutForRotation() override { layout(); }

 private:
  void requestEnded();
  void close();
};

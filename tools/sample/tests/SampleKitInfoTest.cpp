// The kit's boxes built from the sample world's layouts: the text box where
// no kit screen shows (the reason a silent sign-in failed, which the box
// shows for 2 s), and a kit screen's window-wide waiting box.

#include <gtest/gtest.h>

#include <string>

#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorResetPasswordController.h"
#include "game/dialogs/login/CSmUIKitInfo.h"
#include "game/dialogs/login/CSmUIKitReset.h"
#include "game/dialogs/login/CSmUIKitWaiting.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/ui/CSmLabel.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/tests/ScreenPng.h"
#include "tools/sample/servers/SampleWorld.h"

namespace {

TEST(SampleKitInfo, TheTextShowsInTheBox) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  dialogkit::CDialogStage stage;
  ASSERT_TRUE(stage.IsOpen());
  gx::gxSetBundleFolder(world.Resources());
  ASSERT_TRUE(stage.LoadImagesets());
  CSmUIKitInfo* info = stage.Add<CSmUIKitInfo>(601);
  ASSERT_TRUE(info->BuildDlg());
  info->Hide();
  const std::string reason = "密钥已过期，请退出重新登陆";
  info->Show(reason);
  stage.Stage().frames(2);
  EXPECT_TRUE(info->isVisible());
  CSmUIXMLBase* box = info->GetWindow("kit_info_box");
  ASSERT_NE(box, nullptr);
  CSmLabel* text = box->GetLabel("lab_kit_info_text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text->getString()), reason);
  TempFolder elsewhere;
  gx::gxSetBundleFolder(elsewhere.path());
}

// A kit screen's window-wide waiting box is drawn over the screen's view
// from showLoadingInWindow until hiddenLoadingInWindow; then the view
// reports it hidden and the screen forgets it.
TEST(SampleKitInfo, TheWindowWideWaitingBoxShowsOverTheScreenUntilHidden) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  dialogkit::CDialogStage stage;
  ASSERT_TRUE(stage.IsOpen());
  gx::gxSetBundleFolder(world.Resources());
  ASSERT_TRUE(stage.LoadImagesets());
  CSmUIKitReset* view = stage.Add<CSmUIKitReset>(3);
  CSmUIKitWaiting* waiting = stage.Add<CSmUIKitWaiting>(602);
  ASSERT_TRUE(view->BuildDlg() && waiting->BuildDlg());
  view->setVisible(false);
  waiting->Hide();
  auto screen = std::make_shared<VelnorResetPasswordController>();
  auto stack = std::make_shared<VelnorNavigationController>(screen);
  ASSERT_TRUE(view->ShowScreens(stack));
  // The background's corner and, in the middle of the window, the second
  // password field's frame.
  const auto drawn = [&] {
    view->Refresh();
    stage.Stage().frames(2);
    const std::vector<std::uint8_t> pixels = stage.Stage().pixels();
    return std::vector<std::vector<int>>{sampletest::StagePixel(pixels, 100, 600),
                                         sampletest::StagePixel(pixels, 600, 272)};
  };
  const std::vector<std::vector<int>> bare = drawn();
  EXPECT_EQ(bare[0], (std::vector<int>{18, 58, 74}));
  EXPECT_EQ(bare[1], (std::vector<int>{120, 150, 170}));

  screen->showLoadingInWindow();
  const std::vector<std::vector<int>> covered = drawn();
  EXPECT_EQ(covered[0], bare[0]);
  EXPECT_EQ(covered[1], (std::vector<int>{33, 38, 44}));  // the box over the field
  CSmUIXMLBase* box = waiting->GetWindow("kit_waiting_box");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->GetLabel("lab_kit_waiting_text"), nullptr);
  EXPECT_EQ(std::string(box->GetLabel("lab_kit_waiting_text")->getString()), "请稍后...");

  screen->hiddenLoadingInWindow();
  EXPECT_EQ(drawn(), bare);
  EXPECT_EQ(screen->loadingView(), nullptr);
  view->HideScreens(*stack);
  TempFolder elsewhere;
  gx::gxSetBundleFolder(elsewhere.path());
}

}  // namespace

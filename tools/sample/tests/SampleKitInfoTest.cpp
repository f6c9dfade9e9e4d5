// The kit's text box where no kit screen shows, built from the sample
// world's layout: a text given to it shows in its box (the reason a silent
// sign-in failed, which the box shows for 2 s).

#include <gtest/gtest.h>

#include <string>

#include "game/dialogs/login/CSmUIKitInfo.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/ui/CSmLabel.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"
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

}  // namespace

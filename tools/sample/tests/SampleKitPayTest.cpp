// The kit's payment page in the headless client on the sample world: the
// client's kit bridge starts on the kit resources, whose configuration names
// the local kit service; the game asks for the payment page, which shows as
// the frame "游戏充值" with "返回" and hands its address to the opener. With
// ORLYX_SAMPLE_DIALOGS_PNG naming a folder, "kit_pay.png" is written there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_kit/VelnorDefaults.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/tests/support/KitSettle.h"
#include "game/dialogs/login/CSmUIKitPay.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/SampleWorld.h"
#include "tools/sample/tests/ScreenPng.h"
#include "tools/sample/tree/SampleKit.h"

namespace {

class SampleKitPay : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_World.Ready());
    ASSERT_TRUE(m_Stage.IsOpen());
    gx::gxSetBundleFolder(m_World.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    VelnorDefaults::shared().open(m_Store.path());
    VnSDK_SetUrlOpener([this](const std::string& url) {
      m_Opened.push_back(url);
      return true;
    });
    m_pView = m_Stage.Add<CSmUIKitPay>(3);
    ASSERT_TRUE(m_pView->BuildDlg());
    ASSERT_NE(Frame(), nullptr);
    m_pView->setVisible(false);
    VnSDK_Init("local");
    VelnorUtil::saveLoginAccount(sample::kit::kAccount);
  }
  void TearDown() override {
    kittest::SettleKit();
    VnSDK_SetUrlOpener(nullptr);
    VelnorPresenter::setShared(nullptr);
    gx::gxSetBundleFolder(m_Store.path() + "/");
    ReadKitDeployment();  // no configuration there: the deployment is emptied
    VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
    config.initOk = false;
    config.gameId.clear();
    config.appKey.clear();
  }
  CSmUIXMLBase* Frame() { return m_pView->GetWindow("kit_pay_frame"); }
  std::string Label(const char* name) {
    CSmLabel* label = Frame()->GetLabel(name);
    return label != nullptr && label->getString() != nullptr ? label->getString() : "";
  }

  CSampleWorld m_World;
  dialogkit::CDialogStage m_Stage;
  TempFolder m_Store;
  CSmUIKitPay* m_pView = nullptr;
  std::vector<std::string> m_Opened;
};

TEST_F(SampleKitPay, ThePaymentFrameShowsAndTheOpenerGetsTheAddress) {
  VnSDK_Pay("2", "a b&c");
  m_Stage.Stage().frames(3);
  ASSERT_TRUE(m_pView->isVisible());
  const std::string expected = m_World.Kit().BaseUrl() + "pay/pay/toPayModel/964?accounts=orlyx&areaId=2&adCode=" +
                               VelnorSdkConfig::defaultSdkConfig().adverInfo + "&remark=a%20b%26c";
  EXPECT_EQ(m_Opened, std::vector<std::string>{expected});
  EXPECT_EQ(Label("lab_kit_pay_title"), "游戏充值");
  std::string shown = Label("lab_kit_pay_url");
  ASSERT_NE(shown.find("964\n?accounts"), std::string::npos) << shown;
  EXPECT_EQ(shown.erase(shown.find('\n'), 1), expected);
  ASSERT_NE(Frame()->GetMenuItem("bt_kit_pay_back"), nullptr);
  EXPECT_TRUE(Frame()->GetMenuItem("bt_kit_pay_back")->isVisible());

  // The frame as the player sees it: the sample's kit colours on the bar and
  // the back button, the box's panel below.
  EXPECT_TRUE(m_Stage.WritePng(sampletest::DialogPngPath(m_Store.path() + "/", "kit_pay.png")));
  const std::vector<std::uint8_t> pixels = m_Stage.Stage().pixels();
  EXPECT_EQ(sampletest::StagePixel(pixels, 500, 105), (std::vector<int>{18, 58, 74}));  // the bar
  EXPECT_EQ(sampletest::StagePixel(pixels, 155, 130), (std::vector<int>{60, 70, 80}));  // 返回, right of its text
  EXPECT_EQ(sampletest::StagePixel(pixels, 500, 420), (std::vector<int>{240, 244, 248}));  // the page

  // 返回 closes the frame; nothing more is opened.
  m_pView->OnBack();
  m_Stage.Stage().frames(2);
  EXPECT_FALSE(m_pView->isVisible());
  EXPECT_EQ(m_Opened.size(), 1u);
}

}  // namespace

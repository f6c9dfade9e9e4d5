// The account kit's login in the client: the deployment read from the
// client's configuration, the kit view drawing the kit's full-screen login,
// and its sign-in carried on to the login server with the issued token;
// without an account service the game account stands in.

#include <gtest/gtest.h>

#include "account_kit/VelnorDefaults.h"
#include "account_kit/VelnorMainQueue.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/tests/support/KitSettle.h"
#include "account_kit/tests/support/KitTestServer.h"
#include "extensions/gui/GxEditBox.h"
#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "game/dialogs/login/tests/LoginFixture.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/testing/TempFolder.h"

namespace {

using namespace logintest;

constexpr char kAppKey[] = "Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw";
constexpr char kAesIv[] = "Vq3Hs8Jd2Kf6Lp1Z";

struct KitLogin : LoginTest {
  kittest::CKitTestServer kit{{kAppKey, "964", "0", kAesIv, "Qa1Ws2Ed3Rf4Tg5Yh6Uj7Ik8Ol9Pz0Xc"}};
  TempFolder store;
  CSmUIKitLogin* view = nullptr;

  void SetUp() override {
    LoginTest::SetUp();
    VelnorDefaults::shared().open(store.path());
    kit.AddAccount("orlyx", "orlyx1");
    std::vector<SWnd> rows;
    for (int i = 0; i < CSmUIKitLogin::kRows; ++i) {
      rows.push_back(Button("bt_kit_row" + std::to_string(i), 0, 30 * i));
      rows.push_back(Text("lab_kit_row" + std::to_string(i), 0, 30 * i));
    }
    WriteLayout(CSmUIKitLogin::kLayout,
                {Plain("main", 0, 0, 960, 640,
                       {Button("bt_kit_back", 20, 20), Edit("edit_kit_name", 350, 205), Button("bt_kit_down", 616, 209),
                        Edit("edit_kit_psw", 350, 275), Button("bt_kit_auto", 300, 340),
                        Button("bt_kit_login", 390, 410), Plain("kit_list", 360, 245, 520, 425, rows),
                        Plain("kit_loading", 330, 250, 630, 370, {Text("lab_kit_loading", 0, 40)}),
                        Plain("kit_info", 230, 500, 730, 560, {Text("lab_kit_info", 0, 10)})})});
    view = Add(new CSmUIKitLogin);
    ASSERT_TRUE(view->BuildDlg());
    view->setVisible(false);
  }
  void TearDown() override {
    kittest::SettleKit();
    VelnorPresenter::setShared(nullptr);
    VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
    config.initOk = false;
    ReadKitDeploymentFrom({});
    LoginTest::TearDown();
  }
  // The client's configuration with these entries beside the app key.
  void WriteConfig(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text = "<plist version=\"1.0\"><dict><key>VelnorAppKey</key><string>" + std::string(kAppKey) + "</string>";
    for (const auto& [key, value] : entries) text += "<key>" + key + "</key><string>" + value + "</string>";
    m_Folder.write("Images/client_cfg.xml", text + "</dict></plist>");
  }
  void ReadKitDeploymentFrom(const std::vector<std::pair<std::string, std::string>>& entries) {
    WriteConfig(entries);
    ReadKitDeployment();
  }
  // The kit named in the configuration, as the start button opens it.
  void OpenKit() {
    WriteConfig({{"VelnorAccountUrl", kit.BaseUrl() + "api/"}, {"VelnorAesIv", kAesIv}});
    VnSDK_Init("local");
    gx::GxDirector::sharedDirector()->stopAnimation();
    VnSDK_Login();
  }
  bool PumpKitUntil(const std::function<bool()>& done) {
    return PollUntil([&] {
      VelnorMainQueue::shared().pump();
      view->Refresh();
      return done();
    });
  }
  // The text of a label in one of the view's windows.
  std::string LabelText(const char* window, const char* name) {
    CSmLabel* label = view->GetWindow(window) != nullptr ? view->GetWindow(window)->GetLabel(name) : nullptr;
    return label != nullptr && label->getString() != nullptr ? label->getString() : "";
  }
  gx::GxMenuItem* Row(int row) { return view->GetWindow("kit_list")->GetMenuItem("bt_kit_row" + std::to_string(row)); }
  bool Shows(const char* window) {
    gx::GxNode* node = view->GetWindow(window);
    return node != nullptr && node->isVisible();
  }
  // The player types into one of the view's boxes.
  void Type(const char* box, const std::string& text) {
    gx::extension::GxEditBox* edit = view->GetTextInput(box)->GetEdit();
    ASSERT_NE(edit, nullptr);
    view->editBoxEditingDidBegin(edit);
    edit->setText(text.c_str());
    view->editBoxTextChanged(edit, text);
    view->editBoxReturn(edit);
  }
};

TEST_F(KitLogin, TheDeploymentComesFromTheClientsConfiguration) {
  ReadKitDeploymentFrom({{"VelnorAccountUrl", "http://a/api/"},
                         {"VelnorRegisterUrl", "http://r"},
                         {"VelnorPayUrl", "https://p/"},
                         {"VelnorConfigUrl", "http://c"},
                         {"VelnorRegisterSignKey", "S"},
                         {"VelnorRegisterPlatformKey", "P"},
                         {"VelnorTripleDesKey", "T"},
                         {"VelnorAesIv", "I"}});
  const VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  EXPECT_EQ((std::vector<std::string>{config.accountServiceUrl, config.registerServiceUrl, config.payServiceUrl,
                                      config.configServiceUrl, config.registerSignKey, config.registerPlatformKey,
                                      config.tripleDesKey, config.aesIv}),
            (std::vector<std::string>{"http://a/api/", "http://r", "https://p/", "http://c", "S", "P", "T", "I"}));
  ReadKitDeploymentFrom({});
  EXPECT_EQ(config.accountServiceUrl, "");
  EXPECT_EQ(config.aesIv, "");
}

// The kit's login shows in the kit view with the frame loop running; its
// sign-in reaches the login server with the token the kit service issued.
TEST_F(KitLogin, TheKitsLoginSignsInToTheLoginServerWithTheIssuedToken) {
  nettest::SLoginScript script = Script();
  script.issuedToken = [this](const std::string& name) { return kit.TokenOf(name); };
  nettest::CLoginTestServer server(script);
  ListServer(server.Port());
  OpenKit();
  ASSERT_TRUE(view->isVisible());
  ASSERT_NE(view->GetScreen(), nullptr);
  auto* director = dynamic_cast<gx::GxDisplayLinkDirector*>(gx::GxDirector::sharedDirector());
  ASSERT_NE(director, nullptr);
  EXPECT_TRUE(director->isAnimating());
  view->Refresh();
  EXPECT_TRUE(Shows("kit_loading"));
  EXPECT_EQ(LabelText("kit_loading", "lab_kit_loading"), "初始化...");
  EXPECT_TRUE(view->GetMenuItem("bt_kit_back")->isVisible());  // the game asks for a back button

  ASSERT_TRUE(PumpKitUntil([&] { return !view->GetScreen()->isRequesting; }));
  EXPECT_FALSE(Shows("kit_loading"));
  Type("edit_kit_name", "orlyx");
  EXPECT_TRUE(view->GetScreen()->passwordTF.isFirstResponder);
  Type("edit_kit_psw", "orlyx1");
  EXPECT_FALSE(view->GetScreen()->isRequesting);  // the end of typing does not log in
  view->OnLogin();
  EXPECT_EQ(LabelText("kit_loading", "lab_kit_loading"), "登录中...");
  ASSERT_TRUE(PumpKitUntil([&] { return !view->isVisible(); }));
  ASSERT_TRUE(PollUntil([&] { return list->isVisible(); }));

  EXPECT_EQ(kit.CountRequests("login"), 1u);
  bool signedIn = false;
  for (const nettest::SClientMsg& message : server.Requests()) {
    if (message.id != 60016) continue;
    SSimpleComMsg signIn;
    ASSERT_TRUE(ReadFromSerializeBufferEx(signIn, message.payload.data(), message.payload.size(), "sign in",
                                          __FILE__, __LINE__));
    EXPECT_EQ(signIn.m_StringList, (std::vector<std::string>{"orlyx", kit.TokenOf("orlyx")}));
    signedIn = true;
  }
  EXPECT_TRUE(signedIn);
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "orlyx");
  EXPECT_TRUE(messages.empty());
}

TEST_F(KitLogin, TheViewShowsTheSavedAccountsAndTheServicesAnswer) {
  VelnorUtil::saveCurrentAccount({"orlyx", "", 200, false, {}});
  VelnorUtil::saveCurrentAccount({"other_1", "", 100, true, {}});
  OpenKit();
  ASSERT_TRUE(PumpKitUntil([&] { return !view->GetScreen()->isRequesting; }));
  EXPECT_FALSE(Shows("kit_list"));
  view->OnDown();
  EXPECT_TRUE(Shows("kit_list"));
  EXPECT_EQ(LabelText("kit_list", "lab_kit_row0"), "orlyx");
  EXPECT_EQ(LabelText("kit_list", "lab_kit_row1"), "other_1");
  EXPECT_FALSE(Row(2)->isVisible());
  view->OnRow(Row(1));
  EXPECT_FALSE(Shows("kit_list"));
  EXPECT_STREQ(view->GetTextInput("edit_kit_name")->GetText(), "other_1");
  EXPECT_TRUE(view->GetScreen()->isAutoLogin);

  Type("edit_kit_psw", "wrong_pass");
  view->OnLogin();
  ASSERT_TRUE(PumpKitUntil([&] { return Shows("kit_info"); }));
  EXPECT_EQ(LabelText("kit_info", "lab_kit_info"), "403");
  // Back hands the player back to the login dialog, the frame loop running.
  gx::GxDirector::sharedDirector()->stopAnimation();
  view->OnBack();
  EXPECT_FALSE(view->isVisible());
  EXPECT_TRUE(dynamic_cast<gx::GxDisplayLinkDirector*>(gx::GxDirector::sharedDirector())->isAnimating());
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
}

TEST_F(KitLogin, WithoutAnAccountServiceTheGameAccountStandsIn) {
  WriteConfig({});
  VnSDK_Init("local");
  VnSDK_Login();
  EXPECT_FALSE(view->isVisible());
  EXPECT_TRUE(accounts->isVisible());  // no saved game account: the account selection
}

}  // namespace

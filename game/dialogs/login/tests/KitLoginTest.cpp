// The account kit's login in the client: the deployment read from the
// client's configuration, the kit view drawing the kit's full-screen login,
// and its sign-in carried on to the login server with the issued token; the
// quick registration reached with 注册 in a view of its own; the saved game
// account never sent.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "account_kit/VelnorDefaults.h"
#include "account_kit/VelnorMainQueue.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorBindingController.h"
#include "account_kit/screens/VelnorFindController.h"
#include "account_kit/screens/VelnorRegist2Controller.h"
#include "account_kit/screens/VelnorResetPasswordController.h"
#include "account_kit/screens/VelnorWebController.h"
#include "account_kit/tests/support/KitSettle.h"
#include "account_kit/tests/support/KitTestServer.h"
#include "extensions/gui/GxEditBox.h"
#include "extensions/gui/GxEditBoxImplLinux.h"
#include "game/dialogs/login/CSmUIKitBinding.h"
#include "game/dialogs/login/CSmUIKitFind.h"
#include "game/dialogs/login/CSmUIKitInfo.h"
#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/dialogs/login/CSmUIKitPay.h"
#include "game/dialogs/login/CSmUIKitRegist.h"
#include "game/dialogs/login/CSmUIKitReset.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "game/dialogs/login/tests/LoginFixture.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "gx/base/GxArray.h"
#include "gx/input/GxTouchDelegate.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxMessageBoxes.h"
#include "gx/testing/GxTouchDriver.h"
#include "gx/testing/TempFolder.h"

namespace {

using namespace logintest;

constexpr char kAppKey[] = "Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw";
constexpr char kAesIv[] = "Vq3Hs8Jd2Kf6Lp1Z";

// What an edit box does with a touch beside it while editing: ends the
// editing, reporting it to the view, as the touch is handed out.
class CEndsEditingOnTouch : public gx::GxObject, public gx::GxTouchDelegate {
 public:
  CEndsEditingOnTouch(CSmUIKitLogin* view, gx::extension::GxEditBox* edit) : m_pView(view), m_pEdit(edit) {}
  bool gxTouchBegan(gx::GxTouch*, gx::GxEvent*) override {
    touched = true;
    m_pView->editBoxReturn(m_pEdit);
    return true;
  }
  bool touched = false;

 private:
  CSmUIKitLogin* m_pView;
  gx::extension::GxEditBox* m_pEdit;
};

struct KitLogin : LoginTest {
  kittest::CKitTestServer kit{{kAppKey, "964", "0", kAesIv, "Qa1Ws2Ed3Rf4Tg5Yh6Uj7Ik8Ol9Pz0Xc"}};
  TempFolder store;
  CSmUIKitLogin* view = nullptr;
  CSmUIKitRegist* regist = nullptr;
  CSmUIKitFind* find = nullptr;
  CSmUIKitReset* reset = nullptr;
  CSmUIKitBinding* binding = nullptr;
  CSmUIKitPay* web = nullptr;
  CSmUIKitInfo* info = nullptr;
  std::vector<std::string> opened;  // addresses handed to the system's opener

  void SetUp() override {
    LoginTest::SetUp();
    VelnorDefaults::shared().open(store.path());
    kit.AddAccount("orlyx", "orlyx1");
    std::vector<SWnd> rows;
    for (int i = 0; i < CSmUIKitLogin::kRows; ++i) rows.push_back(Button("bt_kit_row" + std::to_string(i), 0, 30 * i));
    WriteLayout(CSmUIKitLogin::kLayout,
                {Plain("main", 0, 0, 960, 640,
                       {Button("bt_kit_back", 20, 20), Edit("edit_kit_name", 350, 205), Button("bt_kit_down", 616, 209),
                        Edit("edit_kit_psw", 350, 275), Button("bt_kit_auto", 300, 340),
                        Button("bt_kit_login", 390, 410), Button("bt_kit_register", 240, 410),
                        Button("bt_kit_find", 590, 410),
                        Plain("kit_list", 360, 245, 520, 425, rows),
                        Plain("kit_loading", 330, 250, 630, 370, {Text("lab_kit_loading", 0, 40)}),
                        Plain("kit_info", 230, 500, 730, 560, {Text("lab_kit_info", 0, 10)})})});
    WriteLayout(CSmUIKitRegist::kLayout,
                {Plain("main", 0, 0, 960, 640,
                       {Button("bt_kit_reg_back", 20, 20), Edit("edit_kit_reg_name", 350, 205),
                        Edit("edit_kit_reg_psw", 350, 275), Button("bt_kit_reg_modify", 580, 279),
                        Text("lab_kit_reg_random", 300, 330), Button("bt_kit_reg_go", 390, 400),
                        Button("bt_kit_reg_agreement", 390, 470), Plain("kit_reg_cover", 0, 0, 960, 640, {}),
                        Plain("kit_reg_loading", 330, 250, 630, 370, {Text("lab_kit_reg_loading", 0, 40)}),
                        Plain("kit_reg_info", 230, 500, 730, 560, {Text("lab_kit_reg_info", 0, 10)})})});
    std::vector<SWnd> findRows{Text("lab_kit_find_header", 10, 10)};
    for (int i = 0; i < CSmUIKitFind::kRows; ++i) {
      findRows.push_back(Text(CSmUIKitFind::RowTitleLabel(i), 10, 44 + 60 * i));
      findRows.push_back(Text(CSmUIKitFind::RowSubtitleLabel(i), 10, 74 + 60 * i));
    }
    WriteLayout(CSmUIKitFind::kLayout,
                {Plain("main", 0, 0, 960, 640,
                       {Button("bt_kit_find_back", 20, 20), Button("bt_kit_find_phone", 280, 70),
                        Button("bt_kit_find_account", 480, 70), Plain("kit_find_phone_page", 200, 140, 760, 520, {}),
                        Edit("edit_kit_find_account", 290, 165), Edit("edit_kit_find_phone", 290, 235),
                        Edit("edit_kit_find_code", 290, 305), Button("bt_kit_find_code", 510, 300),
                        Button("bt_kit_find_commit", 390, 400), Plain("kit_find_account_page", 200, 140, 760, 520, findRows),
                        Plain("kit_find_loading", 330, 250, 630, 370, {Text("lab_kit_find_loading", 0, 40)}),
                        Plain("kit_find_info", 230, 500, 730, 560, {Text("lab_kit_find_info", 0, 10)})})});
    WriteLayout(CSmUIKitReset::kLayout,
                {Plain("main", 0, 0, 960, 640,
                       {Button("bt_kit_reset_back", 20, 14), Edit("edit_kit_reset_psw", 310, 205),
                        Edit("edit_kit_reset_psw2", 310, 275), Button("bt_kit_reset_ok", 390, 380),
                        Plain("kit_reset_loading", 330, 250, 630, 370, {})})});
    WriteLayout(CSmUIKitBinding::kLayout,
                {Plain("main", 0, 0, 960, 640,
                       {Button("bt_kit_bind_close", 244, 124), Edit("edit_kit_bind_phone", 310, 225),
                        Edit("edit_kit_bind_code", 310, 295), Button("bt_kit_bind_code", 500, 290),
                        Button("bt_kit_bind_go", 390, 380), Plain("kit_bind_loading", 330, 250, 630, 370, {})})});
    WriteLayout(CSmUIKitPay::kLayout,
                {Plain("main", 0, 0, 960, 640,
                       {Plain("kit_pay_frame", 60, 100, 900, 540,
                              {Button("bt_kit_pay_back", 10, 12), Text("lab_kit_pay_title", 220, 10),
                               Text("lab_kit_pay_url", 20, 180)})})});
    WriteLayout(CSmUIKitInfo::kLayout,
                {Plain("main", 0, 0, 960, 640, {Plain("kit_info_box", 230, 500, 730, 560, {Text("lab_kit_info_text", 0, 10)})})});
    view = Add(new CSmUIKitLogin);
    regist = Add(new CSmUIKitRegist);
    find = Add(new CSmUIKitFind);
    reset = Add(new CSmUIKitReset);
    binding = Add(new CSmUIKitBinding);
    web = Add(new CSmUIKitPay);
    info = Add(new CSmUIKitInfo);
    ASSERT_TRUE(view->BuildDlg() && regist->BuildDlg() && find->BuildDlg() && reset->BuildDlg() &&
                binding->BuildDlg() && web->BuildDlg() && info->BuildDlg());
    for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{view, regist, find, reset, binding, web, info})
      dialog->setVisible(false);
    VnSDK_SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    VnSDK_SetUrlOpener(nullptr);
    gx::GxMessageBoxes::closeAll();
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
  // The login server's script for a kit account signing in with the token
  // the kit service issued.
  nettest::SLoginScript KitScript() {
    nettest::SLoginScript script = Script();
    script.issuedToken = [this](const std::string& name) { return kit.TokenOf(name); };
    return script;
  }
  // The same for a new kit account.
  nettest::SLoginScript NewKitAccountScript() {
    nettest::SLoginScript script = KitScript();
    script.newKitAccount = std::vector<nettest::SLoginCharacter>{};
    return script;
  }
  // The kit named in the configuration, as the start button opens it.
  void OpenKit() {
    WriteConfig({{"VelnorAccountUrl", kit.BaseUrl() + "api/"},
                 {"VelnorAesIv", kAesIv},
                 {"VelnorMobileWebUrl", "https://m.orlyx.test/"}});
    VnSDK_Init("local");
    VnSDK_Login();
  }
  bool PumpKitUntil(const std::function<bool()>& done) {
    return PollUntil([&] {
      VelnorMainQueue::shared().pump();
      RefreshViews();
      return done();
    });
  }
  // Each shown view draws its screen or hands its stack on, as every frame.
  void RefreshViews() {
    for (CSmUIKitView* shown : std::initializer_list<CSmUIKitView*>{view, regist, find, reset, binding, web})
      if (shown->isVisible()) shown->Refresh();
  }
  // The text of a label in one of the view's windows.
  std::string LabelText(const char* window, const char* name) {
    CSmLabel* label = view->GetWindow(window) != nullptr ? view->GetWindow(window)->GetLabel(name) : nullptr;
    return label != nullptr && label->getString() != nullptr ? label->getString() : "";
  }
  gx::GxMenuItem* Row(int row) { return view->GetWindow("kit_list")->GetMenuItem("bt_kit_row" + std::to_string(row)); }
  // The caption of a saved account's row (its normal state's label).
  std::string RowCaption(int row) {
    gx::GxNode* normal = Row(row)->getChildByTag(1);
    auto* caption = normal != nullptr ? dynamic_cast<CSmLabel*>(normal->getChildByTag(100)) : nullptr;
    return caption != nullptr && caption->getString() != nullptr ? caption->getString() : "";
  }
  bool Shows(const char* window) {
    gx::GxNode* node = view->GetWindow(window);
    return node != nullptr && node->isVisible();
  }
  // The kit sign-ins (60016) the login server heard: name and token each.
  static std::vector<std::vector<std::string>> SignIns(const nettest::CLoginTestServer& server) {
    std::vector<std::vector<std::string>> signIns;
    for (const nettest::SClientMsg& message : server.Requests()) {
      if (message.id != 60016) continue;
      SSimpleComMsg signIn;
      EXPECT_TRUE(ReadFromSerializeBufferEx(signIn, message.payload.data(), message.payload.size(), "sign in",
                                            __FILE__, __LINE__));
      signIns.push_back(signIn.m_StringList);
    }
    return signIns;
  }
  // The player types into one of the login view's boxes and presses Return.
  void Type(const char* box, const std::string& text) { TypeInto(view, box, text); }
  template <class View>
  static void TypeInto(View* shown, const char* box, const std::string& text) {
    gx::extension::GxEditBox* edit = shown->GetTextInput(box)->GetEdit();
    ASSERT_NE(edit, nullptr);
    shown->editBoxEditingDidBegin(edit);
    edit->setText(text.c_str());
    shown->editBoxTextChanged(edit, text);
    shown->editBoxReturn(edit);
  }
  // The same, the editing ended by a touch beside the box: the box reports
  // its end while the touch is handed out.
  void TypeEndedByATouch(const char* box, const std::string& text) {
    gx::extension::GxEditBox* edit = view->GetTextInput(box)->GetEdit();
    ASSERT_NE(edit, nullptr);
    view->editBoxEditingDidBegin(edit);
    edit->setText(text.c_str());
    view->editBoxTextChanged(edit, text);
    CEndsEditingOnTouch beside(view, edit);
    gx::GxTouchDispatcher* touches = gx::GxDirector::sharedDirector()->getTouchDispatcher();
    touches->addTargetedDelegate(&beside, -1000, true);
    gx::test::TouchDriver finger;
    finger.begin(1, 900, 600);
    finger.end(1, 900, 600);
    touches->removeDelegate(&beside);
    m_Stage.frame();
    ASSERT_TRUE(beside.touched);
  }
};

TEST_F(KitLogin, TheDeploymentComesFromTheClientsConfiguration) {
  ReadKitDeploymentFrom({{"VelnorAccountUrl", "http://a/api/"},
                         {"VelnorRegisterUrl", "http://r"},
                         {"VelnorPayUrl", "https://p/"},
                         {"VelnorConfigUrl", "http://c"},
                         {"VelnorMobileWebUrl", "https://m/"},
                         {"VelnorForumUrl", "https://f/bbs"},
                         {"VelnorServiceEmail", "help@publisher.test"},
                         {"VelnorRegisterSignKey", "S"},
                         {"VelnorRegisterPlatformKey", "P"},
                         {"VelnorTripleDesKey", "T"},
                         {"VelnorAesIv", "I"}});
  const VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  EXPECT_EQ((std::vector<std::string>{config.accountServiceUrl, config.registerServiceUrl, config.payServiceUrl,
                                      config.configServiceUrl, config.mobileWebUrl, config.forumUrl,
                                      config.serviceEmail, config.registerSignKey, config.registerPlatformKey,
                                      config.tripleDesKey, config.aesIv}),
            (std::vector<std::string>{"http://a/api/", "http://r", "https://p/", "http://c", "https://m/",
                                      "https://f/bbs", "help@publisher.test", "S", "P", "T", "I"}));
  // Nothing is built in: a missing key leaves its value empty.
  ReadKitDeploymentFrom({});
  for (const std::string* value : {&config.accountServiceUrl, &config.mobileWebUrl, &config.forumUrl,
                                   &config.serviceEmail, &config.aesIv})
    EXPECT_EQ(*value, "");
}

// The app key that belongs to the game id, unless the configuration names
// another.
TEST_F(KitLogin, TheAppKeyIsTheGamesUnlessTheConfigurationNamesAnother) {
  const struct {
    const char* config;  // null: no configuration file
    const char* key;
  } cases[] = {
      {nullptr, "Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw"},
      {"<plist version=\"1.0\"><dict></dict></plist>", "Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw"},
      {"<plist version=\"1.0\"><dict><key>VelnorAppKey</key><string></string></dict></plist>",
       "Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw"},
      {"<plist version=\"1.0\"><dict><key>VelnorAppKey</key><string>Other0Key</string></dict></plist>",
       "Other0Key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    std::filesystem::remove(m_Folder.path() + "Images/client_cfg.xml");
    if (c.config != nullptr) m_Folder.write("Images/client_cfg.xml", c.config);
    EXPECT_EQ(GetKitAppKey(), c.key);
  }
}

// The kit's login shows in the kit view with the frame loop running; its
// sign-in reaches the login server with the token the kit service issued.
TEST_F(KitLogin, TheKitsLoginSignsInToTheLoginServerWithTheIssuedToken) {
  nettest::CLoginTestServer server(KitScript());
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
  // A touch beside the box ends the typing and only closes the keyboard.
  TypeEndedByATouch("edit_kit_psw", "orlyx1");
  EXPECT_FALSE(view->GetScreen()->isRequesting);
  EXPECT_FALSE(view->GetScreen()->passwordTF.isFirstResponder);
  // Return in the password logs in.
  Type("edit_kit_psw", "orlyx1");
  EXPECT_TRUE(view->GetScreen()->isRequesting);
  view->Refresh();
  EXPECT_EQ(LabelText("kit_loading", "lab_kit_loading"), "登录中...");
  ASSERT_TRUE(PumpKitUntil([&] { return !view->isVisible(); }));
  ASSERT_TRUE(PollUntil([&] { return list->isVisible(); }));

  EXPECT_EQ(kit.CountRequests("login"), 1u);
  EXPECT_EQ(SignIns(server), (std::vector<std::vector<std::string>>{{"orlyx", kit.TokenOf("orlyx")}}));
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
  EXPECT_EQ(RowCaption(0), "orlyx");
  EXPECT_EQ(RowCaption(1), "other_1");
  EXPECT_FALSE(Row(2)->isVisible());
  view->OnRow(Row(1));
  EXPECT_FALSE(Shows("kit_list"));
  EXPECT_STREQ(view->GetTextInput("edit_kit_name")->GetText(), "other_1");
  EXPECT_TRUE(view->GetScreen()->isAutoLogin);

  TypeEndedByATouch("edit_kit_psw", "wrong_pass");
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

// 注册 on the kit's login: the quick registration shows in its view with the
// proposed account; back returns to the login. 进入游戏 registers, the login
// follows 5 s later, the binding question is the platform's box, and 取消
// signs the new account in at the login server with its issued token.
TEST_F(KitLogin, TheQuickRegistrationSignsTheNewAccountIn) {
  nettest::CLoginTestServer server(NewKitAccountScript());
  ListServer(server.Port());
  OpenKit();
  ASSERT_TRUE(PumpKitUntil([&] { return !view->GetScreen()->isRequesting; }));
  view->OnRegister();
  EXPECT_FALSE(view->isVisible());
  ASSERT_TRUE(regist->isVisible());
  ASSERT_NE(regist->GetScreen(), nullptr);
  regist->Refresh();
  const std::string account = regist->GetTextInput("edit_kit_reg_name")->GetText();
  EXPECT_TRUE(account.size() == 10 && account.rfind("vn", 0) == 0) << account;
  EXPECT_STREQ(regist->GetTextInput("edit_kit_reg_psw")->GetText(), regist->GetScreen()->passwordTF.text.c_str());
  EXPECT_TRUE(regist->GetLabel("lab_kit_reg_random")->isVisible());
  regist->OnModify();
  EXPECT_FALSE(regist->GetLabel("lab_kit_reg_random")->isVisible());
  EXPECT_STREQ(regist->GetTextInput("edit_kit_reg_psw")->GetText(), "");
  // Back: the login takes the stack again.
  regist->OnBack();
  regist->Refresh();
  EXPECT_FALSE(regist->isVisible());
  EXPECT_TRUE(view->isVisible());
  ASSERT_NE(view->GetScreen(), nullptr);

  view->OnRegister();
  ASSERT_TRUE(regist->isVisible());
  const std::string name = regist->GetScreen()->nameTF.text;
  regist->OnGoGame();
  regist->Refresh();
  EXPECT_TRUE(regist->GetWindow("kit_reg_loading")->isVisible());
  ASSERT_TRUE(PumpKitUntil([&] { return kit.HasAccount(name); }));
  ASSERT_TRUE(PumpKitUntil([&] { return regist->GetScreen()->loadingText() == "登录中..."; }));
  m_Stage.clock().advance(4.9);
  VelnorMainQueue::shared().pump();
  EXPECT_EQ(kit.CountRequests("login"), 0u);
  regist->OnGoGame();  // the loading box takes no taps
  m_Stage.clock().advance(0.2);
  ASSERT_TRUE(PumpKitUntil([&] { return !gx::GxMessageBoxes::shown().empty(); }));
  EXPECT_EQ(kit.CountRequests("login"), 1u);
  EXPECT_EQ(kit.CountRequests("phoneregist"), 1u);
  EXPECT_EQ(gx::GxMessageBoxes::shown().back().title, "是否绑定手机号？");
  ASSERT_TRUE(gx::GxMessageBoxes::pressNewest(0));
  EXPECT_FALSE(regist->isVisible());
  ASSERT_TRUE(PollUntil([&] { return list->isVisible(); }));
  EXPECT_EQ(SignIns(server), (std::vector<std::vector<std::string>>{{name, kit.TokenOf(name)}}));
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
}

// 找回密码 on the kit's login shows the recovery in its view with the typed
// account; its tabs switch pages; back returns to the login. An empty login
// is refused by a plain alert with 确定.
TEST_F(KitLogin, TheLoginReachesTheRecoveryAndAlertsSayQueding) {
  VelnorUtil::saveCurrentAccount({"orlyx", "", 200, false, {}});
  OpenKit();
  ASSERT_TRUE(PumpKitUntil([&] { return !view->GetScreen()->isRequesting; }));
  view->OnLogin();  // nothing typed
  ASSERT_EQ(gx::GxMessageBoxes::shown().size(), 1u);
  EXPECT_EQ(gx::GxMessageBoxes::shown()[0].message, "账号或密码不能为空");
  EXPECT_EQ(gx::GxMessageBoxes::shown()[0].buttons, std::vector<std::string>{"确定"});
  ASSERT_TRUE(gx::GxMessageBoxes::pressNewest(0));

  Type("edit_kit_name", "orlyx");
  view->OnFind();
  EXPECT_FALSE(view->isVisible());
  ASSERT_TRUE(find->isVisible());
  ASSERT_NE(find->GetScreen(), nullptr);
  find->Refresh();
  EXPECT_STREQ(find->GetTextInput("edit_kit_find_account")->GetText(), "orlyx");
  EXPECT_TRUE(find->GetWindow("kit_find_phone_page")->isVisible());
  EXPECT_FALSE(find->GetWindow("kit_find_account_page")->isVisible());
  // The selected tab's title is white, the other's black.
  const auto titleColour = [&](const char* tab) {
    for (gx::GxObject* child : *find->GetMenuItem(tab)->getChildByTag(1)->getChildren()) {
      if (auto* label = dynamic_cast<CSmLabel*>(child)) {
        const gx::_gxColor3B colour = label->getColor();
        return std::vector<int>{colour.r, colour.g, colour.b};
      }
    }
    return std::vector<int>{};
  };
  const std::vector<int> white{255, 255, 255};
  const std::vector<int> black{0, 0, 0};
  EXPECT_EQ(titleColour("bt_kit_find_phone"), white);
  EXPECT_EQ(titleColour("bt_kit_find_account"), black);
  find->OnAccountTab();
  EXPECT_EQ(titleColour("bt_kit_find_phone"), black);
  EXPECT_EQ(titleColour("bt_kit_find_account"), white);
  EXPECT_FALSE(find->GetWindow("kit_find_phone_page")->isVisible());
  EXPECT_FALSE(find->GetTextInput("edit_kit_find_phone")->isVisible());
  EXPECT_TRUE(find->GetWindow("kit_find_account_page")->isVisible());
  // The accounts used here: each row's account over its last login time,
  // under the header, all grey.
  CSmUIXMLBase* page = find->GetWindow("kit_find_account_page");
  CSmLabel* row = page->GetLabel(CSmUIKitFind::RowTitleLabel(0));
  CSmLabel* time = page->GetLabel(CSmUIKitFind::RowSubtitleLabel(0));
  ASSERT_NE(row, nullptr);
  ASSERT_NE(time, nullptr);
  EXPECT_STREQ(row->getString(), "账号：orlyx");
  EXPECT_EQ(std::string(time->getString()).rfind("最近登录时间：", 0), 0u) << time->getString();
  EXPECT_FALSE(page->GetLabel(CSmUIKitFind::RowTitleLabel(1))->isVisible());
  EXPECT_FALSE(page->GetLabel(CSmUIKitFind::RowSubtitleLabel(1))->isVisible());
  const std::vector<int> grey{127, 127, 127};
  for (CSmLabel* text : {page->GetLabel("lab_kit_find_header"), row, time}) {
    const gx::_gxColor3B colour = text->getColor();
    EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b}), grey);
  }
  find->OnPhoneTab();
  find->OnCode();  // no phone: an alert, nothing sent
  EXPECT_EQ(gx::GxMessageBoxes::shown().back().message, VelnorRecoveryController::kEmpty);
  gx::GxMessageBoxes::closeAll();
  find->OnBack();
  RefreshViews();
  EXPECT_FALSE(find->isVisible());
  EXPECT_TRUE(view->isVisible());
  ASSERT_NE(view->GetScreen(), nullptr);
}

// A forgotten password: the code the service accepted opens the reset in a
// view of its own, its two fields hidden as typed; 确定 sends the reset, and
// "密码重置成功" brings the player back to the kit's login, where the new
// password signs in.
TEST_F(KitLogin, TheRecoveryResetsThePasswordInTheResetView) {
  OpenKit();
  ASSERT_TRUE(PumpKitUntil([&] { return !view->GetScreen()->isRequesting; }));
  Type("edit_kit_name", "orlyx");
  view->OnFind();
  ASSERT_TRUE(find->isVisible());
  TypeInto(find, "edit_kit_find_phone", "13812345678");
  find->OnCode();
  ASSERT_TRUE(PumpKitUntil([&] { return !gx::GxMessageBoxes::shown().empty(); }));
  EXPECT_EQ(gx::GxMessageBoxes::shown().back().message, VelnorRecoveryController::kCodeSent);
  gx::GxMessageBoxes::closeAll();
  TypeInto(find, "edit_kit_find_code", "123456");
  find->OnCommit();
  ASSERT_TRUE(PumpKitUntil([&] { return reset->isVisible(); }));
  EXPECT_FALSE(find->isVisible());
  ASSERT_NE(reset->GetScreen(), nullptr);
  TypeInto(reset, "edit_kit_reset_psw", "fresh_22");
  TypeInto(reset, "edit_kit_reset_psw2", "fresh_23");
  for (const char* box : {"edit_kit_reset_psw", "edit_kit_reset_psw2"}) {
    EXPECT_TRUE(reset->GetTextInput(box)->isVisible()) << box;
    const auto* shown = static_cast<gx::extension::GxEditBoxImplLinux*>(reset->GetTextInput(box)->GetEdit()->getImpl());
    EXPECT_EQ(std::string(shown->getLabel()->getString()), "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F")
        << box << ": one dot a character";
  }
  reset->OnOk();
  EXPECT_EQ(gx::GxMessageBoxes::shown().back().message, VelnorResetPasswordController::kMismatch);
  gx::GxMessageBoxes::closeAll();
  TypeInto(reset, "edit_kit_reset_psw2", "fresh_22");
  reset->OnOk();
  ASSERT_TRUE(PumpKitUntil([&] { return view->isVisible(); }));
  EXPECT_FALSE(reset->isVisible());
  ASSERT_FALSE(gx::GxMessageBoxes::shown().empty());
  EXPECT_EQ(gx::GxMessageBoxes::shown().back().message, VelnorResetPasswordController::kDone);
  EXPECT_EQ(gx::GxMessageBoxes::shown().back().buttons, std::vector<std::string>{"确定"});
  EXPECT_EQ(kit.CountRequests("phonenewpassword"), 1u);
}

// Every kit screen the game's login leads to shows in a view of its own: the
// login, the quick registration and its agreement and binding pop-up, the
// recovery and its reset.
TEST_F(KitLogin, EveryScreenReachedFromTheLoginHasAView) {
  OpenKit();
  const std::vector<std::shared_ptr<VelnorBaseController>> screens = {
      std::make_shared<VelnorLogin2Controller>(),        std::make_shared<VelnorRegist2Controller>(),
      std::make_shared<VelnorWebController>(),           std::make_shared<VelnorBindingController>(),
      std::make_shared<VelnorFindController>(),          std::make_shared<VelnorResetPasswordController>()};
  for (const std::shared_ptr<VelnorBaseController>& screen : screens) {
    auto stack = std::make_shared<VelnorNavigationController>(screen);
    EXPECT_TRUE(VelnorPresenter::shared().presentScreens(*stack, false)) << screen->className();
    VelnorPresenter::shared().dismissScreens(*stack, false);
  }
}

// Back from the recovery, the login signs in: after a refused login the
// player opens 找回密码 and goes back; the kit's login shows the stored
// account again, and Return in the right password carries the sign-in on to
// the login server and the character list.
struct KitLoginAfterTheRecovery : KitLogin, testing::WithParamInterface<const char*> {};

TEST_P(KitLoginAfterTheRecovery, SignsIn) {
  nettest::CLoginTestServer server(KitScript());
  ListServer(server.Port());
  OpenKit();
  ASSERT_TRUE(PumpKitUntil([&] { return !view->GetScreen()->isRequesting; }));
  Type("edit_kit_name", "orlyx");
  Type("edit_kit_psw", GetParam());
  // Refused by the input check's alert with 确定, or by the service's answer
  // in the text box.
  if (gx::GxMessageBoxes::shown().empty()) {
    ASSERT_TRUE(PumpKitUntil([&] { return Shows("kit_info"); }));
  } else {
    EXPECT_EQ(gx::GxMessageBoxes::shown().back().buttons, std::vector<std::string>{"确定"});
    ASSERT_TRUE(gx::GxMessageBoxes::pressNewest(0));
  }
  const size_t refused = kit.CountRequests("login");
  view->OnFind();
  ASSERT_TRUE(find->isVisible());
  find->OnBack();
  RefreshViews();
  ASSERT_TRUE(view->isVisible());
  ASSERT_NE(view->GetScreen(), nullptr);
  view->Refresh();
  EXPECT_STREQ(view->GetTextInput("edit_kit_name")->GetText(), "orlyx");

  Type("edit_kit_psw", "orlyx1");
  EXPECT_TRUE(view->GetScreen()->isRequesting);
  ASSERT_TRUE(PumpKitUntil([&] { return !view->isVisible(); }));
  ASSERT_TRUE(PollUntil([&] { return list->isVisible(); }));
  EXPECT_EQ(kit.CountRequests("login"), refused + 1);
  EXPECT_EQ(SignIns(server), (std::vector<std::vector<std::string>>{{"orlyx", kit.TokenOf("orlyx")}}));
  EXPECT_TRUE(VelnorNavigationController::presented().empty());
}

// A password too short for the input check; a wrong one the service refuses.
INSTANTIATE_TEST_SUITE_P(KitLogin, KitLoginAfterTheRecovery, testing::Values("orl", "wrong1"));

// The quick registration's agreement shows the plain web page over it, its
// address handed to the opener; back returns to the registration. After the
// login, 绑定 shows the binding pop-up over the registration's cover; its
// close hands the login back.
TEST_F(KitLogin, TheQuickRegistrationShowsTheAgreementAndTheBindingPopUp) {
  nettest::CLoginTestServer server(NewKitAccountScript());
  ListServer(server.Port());
  OpenKit();
  ASSERT_TRUE(PumpKitUntil([&] { return !view->GetScreen()->isRequesting; }));
  view->OnRegister();
  ASSERT_TRUE(regist->isVisible());
  regist->OnAgreement();
  EXPECT_FALSE(regist->isVisible());
  ASSERT_TRUE(web->isVisible());
  ASSERT_NE(web->GetWebPage(), nullptr);
  web->Refresh();
  EXPECT_STREQ(web->GetWindow("kit_pay_frame")->GetLabel("lab_kit_pay_title")->getString(), "Kerrowan");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("protocol.html"), std::string::npos) << opened[0];
  web->OnBack();
  RefreshViews();
  EXPECT_FALSE(web->isVisible());
  ASSERT_TRUE(regist->isVisible());

  const std::string name = regist->GetScreen()->nameTF.text;
  regist->OnGoGame();
  ASSERT_TRUE(PumpKitUntil([&] { return regist->GetScreen()->loadingText() == "登录中..."; }));
  m_Stage.clock().advance(5.1);
  ASSERT_TRUE(PumpKitUntil([&] { return !gx::GxMessageBoxes::shown().empty(); }));
  EXPECT_EQ(gx::GxMessageBoxes::shown().back().buttons, (std::vector<std::string>{"取消", "绑定"}));
  ASSERT_TRUE(gx::GxMessageBoxes::pressNewest(1));
  ASSERT_TRUE(binding->isVisible());
  ASSERT_NE(binding->GetScreen(), nullptr);
  EXPECT_TRUE(regist->isVisible());
  regist->Refresh();
  EXPECT_TRUE(regist->GetWindow("kit_reg_cover")->isVisible());
  binding->OnBind();  // no phone: an alert
  EXPECT_EQ(gx::GxMessageBoxes::shown().back().message, VelnorBinding::kBadPhone);
  gx::GxMessageBoxes::closeAll();
  EXPECT_TRUE(SignIns(server).empty());
  binding->OnClose();
  EXPECT_FALSE(binding->isVisible());
  EXPECT_FALSE(regist->isVisible());
  ASSERT_TRUE(PollUntil([&] { return list->isVisible(); }));
  EXPECT_EQ(SignIns(server), (std::vector<std::vector<std::string>>{{name, kit.TokenOf(name)}}));
}

// The kit's auto-login, saved by an earlier login on this data folder.
void SaveKitAutoLogin() {
  VelnorUtil::saveLoginAccount("orlyx");
  VelnorUtil::saveIsAutoLogin(true);
  VelnorUtil::savePassword("orlyx1");
  VelnorUtil::saveToken("old-token");
}

// The kit with its saved auto-login and its service named in the
// configuration, initialised as the client starts.
void InitKitWithAutoLogin(KitLogin& test) {
  SaveKitAutoLogin();
  test.WriteConfig({{"VelnorAccountUrl", test.kit.BaseUrl() + "api/"}, {"VelnorAesIv", kAesIv}});
  VnSDK_Init("local");
}

// A saved auto-login signs in silently, with no screen of the kit: the frame
// loop stands still until the kit answers, whose answer runs it again, and
// the sign-in reaches the login server with the token the service issued.
TEST_F(KitLogin, TheSavedAutoLoginSignsInSilentlyWhileTheFrameLoopStandsStill) {
  nettest::CLoginTestServer server(KitScript());
  ListServer(server.Port());
  InitKitWithAutoLogin(*this);
  auto* director = dynamic_cast<gx::GxDisplayLinkDirector*>(gx::GxDirector::sharedDirector());
  ASSERT_TRUE(director->isAnimating());
  VnSDK_Login();
  EXPECT_FALSE(view->isVisible());
  EXPECT_FALSE(director->isAnimating());
  ASSERT_TRUE(PumpKitUntil([&] { return !SignIns(server).empty(); }));
  EXPECT_TRUE(director->isAnimating());
  ASSERT_TRUE(PumpKitUntil([&] { return list->isVisible(); }));
  EXPECT_EQ(kit.CountRequests("login"), 1u);
  EXPECT_EQ(SignIns(server), (std::vector<std::vector<std::string>>{{"orlyx", kit.TokenOf("orlyx")}}));
  EXPECT_FALSE(view->isVisible());
}

// A kit that could not be initialised (an app key shorter than 16
// characters in the client's configuration) answers the login with its
// alert alone: the frame loop, stopped for the kit, runs again to draw it.
TEST_F(KitLogin, TheAlertOfAKitNotInitialisedIsDrawnByARunningFrameLoop) {
  m_Folder.write("Images/client_cfg.xml",
                 "<plist version=\"1.0\"><dict><key>VelnorAppKey</key><string>short_key</string></dict></plist>");
  VnSDK_Init("local");
  ASSERT_FALSE(VelnorSdkConfig::defaultSdkConfig().initOk);
  auto* director = dynamic_cast<gx::GxDisplayLinkDirector*>(gx::GxDirector::sharedDirector());
  ASSERT_NE(director, nullptr);
  VnSDK_Login();
  const std::vector<gx::GxShownMessageBox> boxes = gx::GxMessageBoxes::shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message, "未初始化游戏参数，无法登陆");
  EXPECT_EQ(boxes[0].buttons, std::vector<std::string>{"确定"});
  EXPECT_TRUE(director->isAnimating());
  EXPECT_FALSE(view->isVisible());
}

// While the kit's silent sign-in waits for the service, another press of
// 开始游戏 does nothing: one sign-in reaches the kit's service and the login
// server.
TEST_F(KitLogin, AStartPressedWhileTheSilentSignInWaitsDoesNothing) {
  nettest::CLoginTestServer server(KitScript());
  ListServer(server.Port());
  InitKitWithAutoLogin(*this);
  login->OnStart();
  login->OnStart();
  ASSERT_TRUE(PumpKitUntil([&] { return list->isVisible(); }));
  kittest::SettleKit();
  EXPECT_EQ(kit.CountRequests("handshake"), 1u);
  EXPECT_EQ(kit.CountRequests("login"), 1u);
  EXPECT_EQ(SignIns(server), (std::vector<std::vector<std::string>>{{"orlyx", kit.TokenOf("orlyx")}}));
}

// A silent sign-in that the service answers after VnSDK_Logout released the
// bridge reaches no bridge: nothing goes on to the login server.
TEST_F(KitLogin, ASignInAnsweredAfterTheLogoutReachesNoReleasedBridge) {
  nettest::CLoginTestServer server(KitScript());
  ListServer(server.Port());
  InitKitWithAutoLogin(*this);
  VnSDK_Login();
  ASSERT_TRUE(PumpKitUntil([&] { return list->isVisible(); }));
  VnSDK_Logout();
  SaveKitAutoLogin();
  VnSDK_Login();  // the keys are there: the login goes out at once
  ASSERT_NE(GetVnSDKImplement(), nullptr);
  VnSDK_Logout();
  EXPECT_EQ(GetVnSDKImplement(), nullptr);
  kittest::SettleKit();
  EXPECT_EQ(kit.CountRequests("login"), 2u);
  EXPECT_EQ(SignIns(server).size(), 1u);
}

// A silent sign-in the service refuses shows its reason in the kit's text
// box for 2 s (over the kit's login, where the player signs in again).
TEST_F(KitLogin, AFailedSilentSignInShowsItsReasonForTwoSeconds) {
  SaveKitAutoLogin();
  VelnorUtil::savePassword("wrong_pass");
  WriteConfig({{"VelnorAccountUrl", kit.BaseUrl() + "api/"}, {"VelnorAesIv", kAesIv}});
  VnSDK_Init("local");
  VnSDK_Login();
  ASSERT_TRUE(PumpKitUntil([&] { return info->isVisible(); }));
  CSmLabel* text = info->GetWindow("kit_info_box")->GetLabel("lab_kit_info_text");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->getString(), "403");
  m_Stage.frames(60, 1.0 / 60 * 1.9);  // 1.9 s
  EXPECT_TRUE(info->isVisible());
  m_Stage.frames(10, 0.02);
  EXPECT_FALSE(info->isVisible());
}

// The start button with a saved game account, and the account selection's
// login, open the kit's login, with the account service named or not: the
// saved name and password never reach the login server (nor the kit). Without
// a service the kit's requests go nowhere and the kit tells why.
TEST_F(KitLogin, TheSavedGameAccountIsNeverSentToTheLoginServer) {
  const struct {
    bool service;
    bool bySelection;  // the account selection's login, else the start button
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + std::to_string(c.bySelection));
    nettest::CLoginTestServer server(Script());
    ListServer(server.Port());
    login->SetAccount("orlyx", "orlyx");
    WriteConfig(c.service ? std::vector<std::pair<std::string, std::string>>{{"VelnorAccountUrl", kit.BaseUrl() + "api/"},
                                                                            {"VelnorAesIv", kAesIv}}
                          : std::vector<std::pair<std::string, std::string>>{});
    VnSDK_Init("local");
    if (c.bySelection) {
      accounts->ShowWithAccount();
      accounts->OnLogin();
    } else {
      login->OnStart();
    }
    ASSERT_TRUE(view->isVisible());
    ASSERT_NE(view->GetScreen(), nullptr);
    EXPECT_FALSE(accounts->isVisible());
    // The kit's handshake is answered, or refused without a service.
    ASSERT_TRUE(PumpKitUntil([&] { return !view->GetScreen()->isRequesting; }));
    view->Refresh();
    EXPECT_EQ(Shows("kit_info"), !c.service);
    if (!c.service) EXPECT_EQ(LabelText("kit_info", "lab_kit_info"), "网络异常");
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(SignIns(server).empty());
    EXPECT_EQ(kit.CountRequests("login"), 0u);
    view->OnBack();
    kittest::SettleKit();
  }
}

// The kit's saved auto-login is tried with the account service named or not:
// the start button never skips it. Without a service the silent sign-in goes
// nowhere: the kit shows why in its text box and opens its login.
TEST_F(KitLogin, TheStartButtonTriesTheKitsSavedAutoLogin) {
  SaveKitAutoLogin();
  login->SetAccount("orlyx", "orlyx");
  WriteConfig({});
  VnSDK_Init("local");
  VnSDK_Login();
  ASSERT_TRUE(PumpKitUntil([&] { return info->isVisible(); }));
  EXPECT_STREQ(info->GetWindow("kit_info_box")->GetLabel("lab_kit_info_text")->getString(), "网络异常");
  EXPECT_TRUE(view->isVisible());
  EXPECT_FALSE(accounts->isVisible());
}

}  // namespace

// The game account: the password sealed at rest, the account selection and
// registration dialogs, and the start button's login through the account kit,
// which never sends the game account.

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "game/dialogs/login/SavedPassword.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "game/dialogs/login/tests/LoginFixture.h"
#include "game/ui/CSmEditBox.h"

namespace {

using namespace logintest;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct GameAccount : LoginTest {
  static std::string Data() { return TestDataFolder().path() + "/"; }
  // The kit signs in only with the app key of the client's configuration.
  void WriteKitAppKey() {
    m_Folder.write("Images/client_cfg.xml",
                   "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>VelnorAppKey</key>"
                   "<string>Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw</string></dict></plist>");
  }
};

TEST_F(GameAccount, PasswordIsSealedWithAKeyOfItsOwn) {
  CSavedPassword saved(Data() + "login.key");
  const std::string sealed = saved.Seal("s3cret-密码");
  EXPECT_EQ(sealed.rfind("gcm:", 0), 0u);
  EXPECT_EQ(sealed.find("s3cret"), std::string::npos);
  EXPECT_EQ(saved.Open(sealed), "s3cret-密码");
  EXPECT_NE(saved.Seal("s3cret-密码"), sealed);  // a fresh nonce each time
  struct stat info {};
  ASSERT_EQ(stat((Data() + "login.key").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  CSavedPassword other(Data() + "other.key");
  const std::string tampered = sealed.substr(0, sealed.size() - 2) + (sealed.back() == 'A' ? "BA" : "AA");
  for (const std::string& text : {std::string("s3cret"), other.Seal("x") , tampered, std::string("gcm:!!")}) {
    EXPECT_EQ(saved.Open(text), "") << text;
  }
}

TEST_F(GameAccount, SettingsHoldTheNameAndOnlyTheSealedPassword) {
  login->SetAccount("orlyx", "pa55word");
  const std::string settings = FileText(Data() + "UserDefault.xml");
  EXPECT_NE(settings.find("orlyx"), std::string::npos);
  EXPECT_EQ(settings.find("pa55word"), std::string::npos);
  EXPECT_EQ(settings.find(FileText(Data() + "login.key")), std::string::npos);

  CSmUILogin* again = Add(new CSmUILogin);
  again->LoadSettings();
  EXPECT_EQ(again->GetUserName(), "orlyx");
  EXPECT_EQ(again->GetPassword(), "pa55word");
}

// The settings file holds UTF-8: the account and server names (GBK in the
// client) are written so and read back as they were.
TEST_F(GameAccount, SettingsHoldTheNamesInUTF8) {
  login->SetAccount(UTF8ToGB18030("王者"), "pa55word");
  login->SetServer(2, UTF8ToGB18030("二服"));
  const std::string settings = FileText(Data() + "UserDefault.xml");
  EXPECT_NE(settings.find("<UserName>王者</UserName>"), std::string::npos) << settings;
  EXPECT_NE(settings.find("<ServerName>二服</ServerName>"), std::string::npos) << settings;

  gx::GxUserDefault::purgeSharedUserDefault();
  CSmUILogin* again = Add(new CSmUILogin);
  again->LoadSettings();
  EXPECT_EQ(again->GetUserName(), UTF8ToGB18030("王者"));
  EXPECT_EQ(again->GetServerID(), 2);
  EXPECT_EQ(again->GetServerName(), UTF8ToGB18030("二服"));
}

// A settings file an earlier build wrote with the names in GBK bytes: the
// names are read whole and written back in UTF-8.
TEST_F(GameAccount, NamesAnEarlierBuildSavedInGBKAreKept) {
  gx::GxUserDefault::purgeSharedUserDefault();
  TestDataFolder().write("UserDefault.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userDefaultRoot>\n"
                                            "  <UserName>" + UTF8ToGB18030("王者") + "</UserName>\n"
                                            "  <ServerID>2</ServerID>\n"
                                            "  <ServerName>" + UTF8ToGB18030("二服") + "</ServerName>\n"
                                            "</userDefaultRoot>\n");
  CSmUILogin* again = Add(new CSmUILogin);
  again->LoadSettings();
  EXPECT_EQ(again->GetUserName(), UTF8ToGB18030("王者"));
  EXPECT_EQ(again->GetServerName(), UTF8ToGB18030("二服"));
  const std::string settings = FileText(Data() + "UserDefault.xml");
  EXPECT_NE(settings.find("<UserName>王者</UserName>"), std::string::npos) << settings;
  EXPECT_NE(settings.find("<ServerName>二服</ServerName>"), std::string::npos) << settings;
}

// The start button opens the kit through its bridge (this tree has no kit
// view: the kit reports a sign-in that did not happen); the kit's sign-in
// lists the characters, its token kept out of the log; back from the list
// the kit signs out and its bridge goes.
TEST_F(GameAccount, TheKitsSignInListsTheCharactersAndTheListsBackSignsOut) {
  WriteKitAppKey();
  EXPECT_EQ(GetKitAppKey(), "Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw");
  VnSDK_Init("");
  nettest::CLoginTestServer server(Script());
  ListServer(server.Port());
  login->SetAccount("orlyx", "saved-pass");
  testing::internal::CaptureStdout();
  login->OnStart();
  ASSERT_NE(GetVnSDKImplement(), nullptr);
  GetVnSDKImplement()->velnorSDK_LoginBack(true, "pass-1", "orlyx", "orlyx", nullptr);
  ASSERT_TRUE(PollUntil([&] { return list->isVisible(); }));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("velnorSDK_LoginBack, success=0"), std::string::npos);
  EXPECT_NE(log.find("velnorSDK_LoginBack, success=1"), std::string::npos);
  EXPECT_EQ(log.find("token="), std::string::npos);
  EXPECT_EQ(log.find("saved-pass"), std::string::npos);
  list->OnBack();  // back from the list: the kit signs out and its bridge goes
  EXPECT_EQ(GetVnSDKImplement(), nullptr);
}

TEST_F(GameAccount, TheSelectionsLoginWithAnEmptyBoxDoesNothing) {
  WriteKitAppKey();
  VnSDK_Init("");
  accounts->ShowWithAccount();
  accounts->OnLogin();  // empty boxes: nothing happens, no message
  EXPECT_TRUE(accounts->isVisible());
  EXPECT_TRUE(messages.empty());
}

// A kit sign-in the login server refuses as a wrong name or password: the
// refusal is told, and the account selection opens with the saved account;
// its login saves what was typed and opens the kit again, sending nothing.
TEST_F(GameAccount, AWrongPasswordIsToldAndTheSelectionsLoginOpensTheKitAgain) {
  WriteKitAppKey();
  VnSDK_Init("");
  nettest::CLoginTestServer server(Script());
  ListServer(server.Port());
  login->SetAccount("orlyx", "orlyx123");
  VnSDKImplement kit;
  kit.velnorSDK_LoginBack(true, "pass-1", "orlyx", "wrong-token", nullptr);
  ASSERT_TRUE(PollForMessage());
  EXPECT_EQ(messages, std::vector<std::string>{"登录失败！用户名或密码不对。"});
  ASSERT_TRUE(accounts->isVisible());
  CSmEditBox* name = accounts->GetTextInput("edit_name");
  CSmEditBox* password = accounts->GetTextInput("edit_psw");
  EXPECT_STREQ(name->GetText(), "orlyx");
  password->SetText("orlyx");
  testing::internal::CaptureStdout();
  accounts->OnLogin();
  // The start button's road: the kit opened (this tree has no kit view).
  EXPECT_NE(testing::internal::GetCapturedStdout().find("velnorSDK_LoginBack, success=0"), std::string::npos);
  EXPECT_FALSE(accounts->isVisible());
  EXPECT_EQ(login->GetPassword(), "orlyx");
  for (int frame = 0; frame < 10; ++frame) m_Stage.frame();
  size_t signIns = 0;
  for (const nettest::SClientMsg& message : server.Requests()) signIns += message.id == 60016;
  EXPECT_EQ(signIns, 1u);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(GameAccount, RegistrationChecksItsFieldsAndSavesTheNewAccount) {
  const struct {
    const char* name;
    const char* password;
    const char* again;
    const char* message;
  } cases[] = {
      {"", "a", "a", "用户名、密码不能为空！"},
      {"mo", "a", "b", "两次密码不一致！"},
  };
  for (const auto& c : cases) {
    ClearMessages();
    reg->GetWindow("login_frame_0")->GetTextInput("edit_name")->SetText(c.name);
    reg->GetWindow("login_frame_1")->GetTextInput("edit_psw_0")->SetText(c.password);
    reg->GetWindow("login_frame_2")->GetTextInput("edit_psw1")->SetText(c.again);
    reg->OnRegister();
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
  }

  nettest::CLoginTestServer server(Script());
  ListServer(server.Port());
  reg->setVisible(true);
  reg->GetWindow("login_frame_0")->GetTextInput("edit_name")->SetText("mo");
  reg->GetWindow("login_frame_1")->GetTextInput("edit_psw_0")->SetText("pw");
  reg->GetWindow("login_frame_2")->GetTextInput("edit_psw1")->SetText("pw");
  reg->OnRegister();
  EXPECT_FALSE(reg->isVisible());
  ASSERT_TRUE(PollUntil([&] { return login->GetUserName() == "mo"; }));
  EXPECT_EQ(login->GetPassword(), "pw");
  EXPECT_EQ(server.Script().accounts.back().name, "mo");
}

TEST_F(GameAccount, RegistrationRepliesWithErrors) {
  const struct {
    uint8_t mode;
    const char* name;
    const char* message;
    bool registrationShown;
  } cases[] = {
      {1, "", "自动生成帐户失败！错误码(9000)", false},
      {0, "x", "自动生成帐户失败！错误码(9001)", false},
      {1, "x", "注册帐户失败！用户名重复。", true},
  };
  for (const auto& c : cases) {
    ClearMessages();
    reg->setVisible(false);
    SLoginAutoRegisterRt reply;
    reply.m_Mode = c.mode;
    reply.m_Result = 1;
    reply.m_strUserName = c.name;
    reply.m_strPassword = "p";
    login->OnAutoRegisterReturn(reply);
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_EQ(reg->isVisible(), c.registrationShown);
  }
}

}  // namespace

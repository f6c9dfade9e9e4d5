// The road's stops on the account kit's own screens: its login with the kit
// account, and a quick registration of a new account.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "game/protocol/LoginRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleKitKept.h"
#include "tools/sample/tree/SampleKit.h"

namespace {

// The kit sign-ins the login server heard: name and token each.
std::vector<std::vector<std::string>> KitSignIns(const nettest::CLoginTestServer& login) {
  std::vector<std::vector<std::string>> signIns;
  for (const SSimpleComMsg& signIn : RecordsHeard<SSimpleComMsg>(login.Requests(), NMSG_C_LS_KitSignIn))
    signIns.push_back(signIn.m_StringList);
  return signIns;
}

// The paths the kit service was asked for, its adverts and web pages aside;
// every request was signed.
std::vector<std::string> KitPaths(SRoadRun& run) {
  std::vector<std::string> paths;
  for (const kittest::SKitRequest& request : run.world.Kit().Requests()) {
    if (request.path.empty()) continue;  // a web page the opener fetched
    EXPECT_TRUE(request.signatureOk) << request.target;
    if (request.path != "phoneAdvert") paths.push_back(request.path);
  }
  return paths;
}

// A long-captioned kit button's plate in a picture: its left rim over
// [left, leftEnd), its right rim over [rightStart, right), rows [top, bottom).
struct SRimmedPlate {
  const char* picture;
  const char* caption;
  int left, leftEnd, rightStart, right, top, bottom;
};

// The plates' two end rims show whole: the caption stands on the fill between
// them.
void ExpectEndRimsWhole(const std::string& folder, const std::vector<SRimmedPlate>& plates) {
  const std::vector<int> rim = {220, 200, 250};
  for (const SRimmedPlate& p : plates) {
    const SPicture shown = ReadPicture(folder + p.picture);
    ASSERT_FALSE(shown.empty()) << p.picture;
    const int rows = p.bottom - p.top;
    EXPECT_EQ(CountShades(shown, p.left, p.top, p.leftEnd, p.bottom, rim), (p.leftEnd - p.left) * rows)
        << p.picture << " " << p.caption << "'s left rim";
    EXPECT_EQ(CountShades(shown, p.rightStart, p.top, p.right, p.bottom, rim), (p.right - p.rightStart) * rows)
        << p.picture << " " << p.caption << "'s right rim";
  }
}

// Stop "kit login": after the start button the kit's own login shows, the
// player types the kit account with a password too short: the kit's alert
// names the rule with 确定 alone, which the player taps; 找回密码 shows the kit's recovery and its back
// button the login again, where the right password and Return sign in; the
// kit service hears the handshake and the login, and the
// login server the sign-in with the token the service issued. In the
// character list the player goes back, which logs out of the kit; the start
// button opens the kit's login again with the remembered password filled and
// the auto-login tick off, and 登录 signs in again with a new token.
TEST(SampleRoad, KitLoginSignsInOnTheKitsScreenWithTheIssuedToken) {
  TempFolder pictures;
  SRoadRun run("kit login", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  Screens screens = kToTheFirstMap;
  screens[3] = {"kit login", {"login", "kit login"}};
  screens.insert(screens.begin() + 4, {{"kit alert", {"login", "kit login"}},
                                       {"kit recovery", {"login", "kit recovery"}},
                                       {"kit recovery accounts", {"login", "kit recovery"}},
                                       {"kit login back", {"login", "kit login"}},
                                       {"kit saved accounts", {"login", "kit login"}},
                                       {"kit logout", {"character list"}},
                                       {"login dialog again", {"login"}},
                                       {"kit login again", {"login", "kit login"}}});
  EXPECT_EQ(run.screens, screens);

  // The refused password sent nothing.
  EXPECT_EQ(KitPaths(run), (std::vector<std::string>{"handshake", "login", "login"}));
  EXPECT_NE(run.output.find(": 密码由6-32位字母，数字，下划线组成，字母区分大小写 [确定]\n"), std::string::npos);
  const std::string token = run.world.Kit().TokenOf(sample::kit::kAccount);
  ASSERT_FALSE(token.empty());
  const std::vector<std::vector<std::string>> signIns = KitSignIns(run.login);
  ASSERT_EQ(signIns.size(), 2u);
  EXPECT_EQ(signIns[0][0], sample::kit::kAccount);
  EXPECT_NE(signIns[0][1], token);
  EXPECT_EQ(signIns[1], (std::vector<std::string>{sample::kit::kAccount, token}));
  // The client's log lines hold neither the password typed nor the tokens.
  EXPECT_NE(run.output.find("road: kit login"), std::string::npos);
  for (const std::string& secret : {std::string(sample::kit::kPassword), signIns[0][1], token}) {
    EXPECT_EQ(run.output.find(secret), std::string::npos) << secret;
  }

  // The alert over the shaded login: its rim, its box and its one button
  // across the box; then the recovery with its commit and code buttons.
  const struct {
    const char* picture;
    int x, y;
    std::vector<int> rgb;
  } detour[] = {
      {"kit_alert.png", 262, 320, {217, 184, 107}},    // the rim
      {"kit_alert.png", 300, 300, {36, 41, 54}},       // the box
      {"kit_alert.png", 300, 350, {51, 107, 184}},     // 确定, left of its caption
      {"kit_alert.png", 480, 110, {115, 60, 15}},      // the logo under the shade
      {"kit_recovery.png", 100, 600, {18, 58, 74}},    // the background
      {"kit_recovery.png", 480, 428, {220, 60, 90}},   // 提交
      {"kit_recovery.png", 522, 325, {110, 80, 170}},  // 获取验证码, left of its caption
  };
  for (const auto& p : detour) {
    const SPicture shown = ReadPicture(run.folder + p.picture);
    ASSERT_FALSE(shown.empty()) << p.picture;
    EXPECT_EQ(shown.At(p.x, p.y), (std::vector<int>{p.rgb[0], p.rgb[1], p.rgb[2], 255}))
        << p.picture << " " << p.x << "," << p.y;
  }

  // The recovery's account tab: its header and each row's texts stand on the
  // page's fill in the table's grey, none white; the saved accounts'
  // drop-down shows the account in black on its white row.
  const auto countPoints = [](const SPicture& shown, int x0, int y0, int x1, int y1,
                              const std::function<bool(const std::vector<int>&)>& is) {
    int points = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) points += is(shown.At(x, y)) ? 1 : 0;
    return points;
  };
  const SPicture accounts = ReadPicture(run.folder + "kit_recovery_accounts.png");
  ASSERT_FALSE(accounts.empty());
  const auto white = [](const std::vector<int>& p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
  const auto grey = [](const std::vector<int>& p) {
    return p[0] > 100 && p[0] < 160 && std::abs(p[0] - p[1]) < 8 && std::abs(p[1] - p[2]) < 8;
  };
  // The header, the account and its last login time, each on its own line.
  for (const auto& [y0, y1] : {std::pair{168, 194}, std::pair{210, 236}, std::pair{238, 262}}) {
    EXPECT_EQ(countPoints(accounts, 230, y0, 730, y1, white), 0) << y0;
    EXPECT_GT(countPoints(accounts, 230, y0, 730, y1, grey), 50) << y0;
  }
  const SPicture list = ReadPicture(run.folder + "kit_saved_accounts.png");
  ASSERT_FALSE(list.empty());
  const auto dark = [](const std::vector<int>& p) { return p[0] < 80 && p[1] < 80 && p[2] < 80; };
  EXPECT_GT(countPoints(list, 370, 249, 510, 272, dark), 50);  // the account's letters on the row

  // After the logout the kit's login shows the account and its remembered
  // password (masked), the auto-login tick off.
  const SPicture again = ReadPicture(run.folder + "kit_login_again.png");
  ASSERT_FALSE(again.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } remembered[] = {
      {362, 296, {255, 255, 255}},
      {375, 296, {48, 36, 28}},
      {388, 296, {255, 255, 255}},
      {492, 296, {255, 255, 255}},  // the sixth dot
  };
  for (const auto& p : remembered) {
    EXPECT_EQ(again.At(p.x, p.y), (std::vector<int>{p.rgb[0], p.rgb[1], p.rgb[2], 255})) << p.x << "," << p.y;
  }
  EXPECT_NE(again.At(316, 356), (std::vector<int>{60, 180, 80, 255}));

  // The kit's screen as the player saw it with the account typed: the
  // sample's kit colours on the background, the fields, the set tick and the
  // login button.
  const SPicture typed = ReadPicture(run.folder + "kit_account_typed.png");
  ASSERT_FALSE(typed.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } kit[] = {
      {100, 600, {18, 58, 74}},    // the background
      {480, 112, {230, 120, 30}},  // the logo
      {316, 356, {60, 180, 80}},   // the auto-login tick, set before the first login
      {540, 438, {240, 140, 20}},   // the login button, right of its text
      {605, 212, {240, 244, 248}},  // the account field's frame by the drop-down button
      // Return in the password logged in: the loading box stands over it.
  };
  for (const auto& p : kit) {
    EXPECT_EQ(typed.At(p.x, p.y), (std::vector<int>{p.rgb[0], p.rgb[1], p.rgb[2], 255})) << p.x << "," << p.y;
  }
}

// Stop "password reset": 找回密码 on the kit's login opens the recovery,
// where the account, its phone and the code the service sent lead to the
// reset screen; the new password typed twice is accepted ("密码重置成功"),
// the login shows again, the old password is refused there and the new one
// signs in with the token the service issued.
TEST(SampleRoad, PasswordResetSignsInWithTheNewPasswordOnly) {
  TempFolder pictures;
  SRoadRun run("password reset", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  Screens screens = kToTheFirstMap;
  screens[3] = {"kit login", {"login", "kit login"}};
  screens.insert(screens.begin() + 4, {{"kit recovery", {"login", "kit recovery"}},
                                       {"code sent", {"login", "kit recovery"}},
                                       {"kit reset", {"login", "kit reset"}},
                                       {"password reset done", {"login", "kit reset"}},
                                       {"kit login after the reset", {"login", "kit login"}},
                                       {"old password refused", {"login", "kit login"}}});
  EXPECT_EQ(run.screens, screens);

  EXPECT_EQ(KitPaths(run), (std::vector<std::string>{"handshake", "phonevalidatecodeforpass", "phonevalidate",
                                                     "phonenewpassword", "login", "login"}));
  EXPECT_NE(run.output.find(": 验证码将以短信发送到您的手机上，请注意查收！ [确定]\n"), std::string::npos);
  EXPECT_NE(run.output.find(": 密码重置成功 [确定]\n"), std::string::npos);
  const std::string token = run.world.Kit().TokenOf(sample::kit::kAccount);
  EXPECT_EQ(KitSignIns(run.login), (std::vector<std::vector<std::string>>{{sample::kit::kAccount, token}}));
  // The log holds neither password, the code nor the token.
  for (const std::string& secret : {std::string(sample::kit::kPassword), std::string("orlyx2"),
                                    std::string(kittest::kTextMessageCode), token})
    EXPECT_EQ(run.output.find(secret), std::string::npos) << secret;

  // The recovery with its commit and code buttons; the reset screen under
  // its bar with both fields masked and its 确定.
  ExpectScreenPixels(run.folder + "kit_recovery.png",
                     {{100, 600, {18, 58, 74}, "the background"},
                      {480, 428, {220, 60, 90}, "提交"},
                      {522, 325, {110, 80, 170}, "获取验证码, left of its caption"}},
                     false);
  ExpectEndRimsWhole(run.folder, {{"kit_recovery.png", "获取验证码", 510, 519, 682, 690, 300, 350}});
  ExpectScreenPixels(run.folder + "kit_reset_typed.png",
                     {{100, 600, {18, 58, 74}, "the background"},
                      {800, 35, {20, 20, 24}, "the bar"},
                      {305, 225, {120, 150, 170}, "the new password's field's frame"},
                      {305, 295, {120, 150, 170}, "the repetition's field's frame"},
                      {600, 225, {48, 36, 28}, "the new password's box"},
                      {322, 226, {255, 255, 255}, "the new password's first dot"},
                      {322, 296, {255, 255, 255}, "the repetition's first dot"},
                      {440, 296, {48, 36, 28}, "between the repetition's fifth and sixth dots"},
                      {540, 420, {30, 110, 220}, "确定"}},
                     false);
}

// The default road on a data folder an earlier run left (the update applied
// already), with the servers started anew on it: its screens (the kit's
// steps between the login dialog and the character list), the kit service's
// requests and the one sign-in with the token the service issued.
void ExpectTheDefaultRoadSignedInAgain(SRoadRun& road, const Screens& kitSteps,
                                       const std::vector<std::string>& kitPaths) {
  Screens screens = kToTheFirstMap;
  screens.erase(screens.begin() + 1);
  screens.erase(screens.begin() + 2);
  screens.insert(screens.begin() + 2, kitSteps.begin(), kitSteps.end());
  EXPECT_EQ(road.screens, screens);
  std::vector<std::string> paths;
  for (const kittest::SKitRequest& request : road.world.Kit().Requests())
    if (request.path != "phoneAdvert") paths.push_back(request.path);
  EXPECT_EQ(paths, kitPaths);
  EXPECT_EQ(KitSignIns(road.login),
            (std::vector<std::vector<std::string>>{{sample::kit::kAccount, road.world.Kit().TokenOf(sample::kit::kAccount)}}));
}

// The README's road once more on the data folder a first run left, as
// run-client.sh plays it again with its servers started anew:
// - after the default road the kit signs in silently with the account whose
//   auto-login it saved, with the keys the service kept there;
// - after stop "kit login" (its auto-login off after the logout) the kit's
//   login shows the account and remembered password, and 登录 alone signs in;
// - where the service lost what it kept, it finds the kit's keys expired:
//   after the default road the kit fetches new ones and opens its login,
//   where 登录 signs in; after stop "kit login" the login's text box says so,
//   and the player leaves the kit's login and opens it again, which fetches
//   new keys, and 登录 signs in.
struct SAgainCase {
  const char* firstStop;
  bool keysLost;
  Screens kitSteps;
  std::vector<std::string> kitPaths;
};

class DefaultRoadAgain : public testing::TestWithParam<SAgainCase> {};

TEST_P(DefaultRoadAgain, SignsInOnceWithTheIssuedToken) {
  const SAgainCase& c = GetParam();
  TempFolder data;
  {
    SRoadRun first(c.firstStop, "", data.path());
    ASSERT_TRUE(ReachedTheStop(first));
  }
  if (c.keysLost) ASSERT_TRUE(std::filesystem::remove(data.file(kSampleKitFile)));
  SRoadRun again("", "", data.path());
  ASSERT_TRUE(ReachedTheStop(again));
  ExpectTheDefaultRoadSignedInAgain(again, c.kitSteps, c.kitPaths);
}

INSTANTIATE_TEST_SUITE_P(
    SampleRoad, DefaultRoadAgain,
    testing::Values(SAgainCase{"", false, {}, {"login"}},
                    SAgainCase{"kit login", false, {{"kit login", {"login", "kit login"}}}, {"login"}},
                    SAgainCase{"", true, {{"kit login", {"login", "kit login"}}}, {"login", "handshake", "login"}},
                    SAgainCase{"kit login",
                               true,
                               {{"kit login", {"login", "kit login"}},
                                {"kit keys expired", {"login", "kit login"}},
                                {"login dialog for new keys", {"login"}},
                                {"kit login with new keys", {"login", "kit login"}}},
                               {"login", "handshake", "login"}}),
    [](const testing::TestParamInfo<SAgainCase>& info) {
      return std::string(*info.param.firstStop == '\0' ? "AfterTheDefaultRoad" : "AfterAKitLogin") +
             (info.param.keysLost ? "WhereTheServiceLostItsKeys" : "");
    });

// Stop "register": on the kit's login the player taps 注册, keeps the
// proposed account, taps 进入游戏 and answers the binding question with 取消;
// the kit service hears the registration and, 5 s later, the login; the new
// account signs in at the login server with its token and plays two
// characters of its own, made like the sample's, on to the first map.
TEST(SampleRoad, Register) {
  TempFolder pictures;
  SRoadRun run("register", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  Screens screens = kToTheFirstMap;
  screens[3] = {"kit login", {"login", "kit login"}};
  screens.insert(screens.begin() + 4, {{"quick registration", {"login", "kit registration"}},
                                       {"kit agreement", {"login", "kit payment"}},
                                       {"quick registration again", {"login", "kit registration"}},
                                       {"registration refused", {"login", "kit registration"}},
                                       {"kit login again", {"login", "kit login"}},
                                       {"quick registration once more", {"login", "kit registration"}},
                                       {"bind question", {"login", "kit registration"}},
                                       {"kit binding", {"login", "kit registration", "kit binding"}}});
  EXPECT_EQ(run.screens, screens);

  // The first registration found the keys expired: new keys, then again.
  EXPECT_EQ(KitPaths(run),
            (std::vector<std::string>{"handshake", "phoneregist", "handshake", "phoneregist", "login"}));
  const std::vector<std::vector<std::string>> signIns = KitSignIns(run.login);
  ASSERT_EQ(signIns.size(), 1u);
  ASSERT_EQ(signIns[0].size(), 2u);
  const std::string account = signIns[0][0];
  EXPECT_TRUE(std::regex_match(account, std::regex("vn[0-9]{8,9}"))) << account;
  EXPECT_TRUE(run.world.Kit().HasAccount(account));
  EXPECT_EQ(signIns[0][1], run.world.Kit().TokenOf(account));
  EXPECT_EQ(Ids(run.login.Requests()), (std::vector<uint16_t>{NMSG_C_LS_CheckCode, NMSG_C_LS_KitSignIn,
                                                              NMSG_C_LS_ListCharacter, NMSG_C_LS_EnterGame}));
  // The new account's characters are its own: no id of the sample account's.
  const nettest::SLoginScript accounts = run.login.Script();
  for (const nettest::SLoginAccount& listed : accounts.accounts) {
    if (listed.name != account) continue;
    ASSERT_EQ(listed.characters.size(), 2u);
    for (const nettest::SLoginCharacter& own : listed.characters) {
      for (const nettest::SLoginCharacter& sample : accounts.accounts.front().characters) {
        EXPECT_NE(own.globalID, sample.globalID);
        EXPECT_NE(own.id, sample.id);
      }
    }
  }
  // The question as the platform's box showed it; the log holds no token.
  EXPECT_NE(run.output.find("是否绑定手机号？"), std::string::npos);
  EXPECT_EQ(run.output.find(signIns[0][1]), std::string::npos);

  // The quick registration as the player saw it: the sample's kit colours on
  // the background, the logo, the line, the fields, 修改 and 进入游戏.
  const SPicture shown = ReadPicture(run.folder + "quick_registration.png");
  ASSERT_FALSE(shown.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } kit[] = {
      {100, 600, {18, 58, 74}},     // the background
      {480, 60, {90, 170, 60}},     // the registration's logo
      {300, 164, {200, 170, 60}},   // the line under it
      {345, 212, {240, 244, 248}},  // the account field's frame between its icon and box
      {765, 295, {110, 80, 170}},   // 修改, right of its text
      {400, 448, {220, 60, 90}},    // 进入游戏, below its text
  };
  // The stretched pictures' colours, within the filtering's rounding.
  for (const auto& p : kit) {
    const std::vector<int> pixel = shown.At(p.x, p.y);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], p.rgb[c], 2) << p.x << "," << p.y;
  }
  // The binding pop-up's card hides the registration under it: below 绑定,
  // where 进入游戏 lies, the card shows its own colour alone.
  ExpectScreenPixels(run.folder + "kit_binding.png", {{480, 448, {20, 20, 24}, "the card over 进入游戏"}}, false);
  ExpectEndRimsWhole(run.folder, {{"quick_registration.png", "用户服务协议", 370, 380, 580, 590, 466, 510},
                                  {"kit_binding.png", "获取验证码", 480, 488, 652, 660, 290, 340}});
  // The last frame: the first map with the own figure where the server placed it.
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(run.At(300, 30), (std::vector<int>{130, 177, 235, 255}));
  EXPECT_EQ(run.At(476, 462), (std::vector<int>{200, 60, 50, 255}));
}

// Stop "servers": from the character list the player goes back, which logs
// out of the kit, and taps the login dialog's server button: the server
// selection shows the servers last played (none yet: each of the three says
// so) over the list, whose first server the player chooses; 开始游戏 opens
// the kit's login with the remembered password, and 登录 signs in again.
TEST(SampleRoad, ServersChoosesTheServerInTheSelectionAndSignsInAgain) {
  TempFolder pictures;
  SRoadRun run("servers", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  Screens screens = kToTheFirstMap;
  screens.erase(screens.begin() + 4);
  screens.insert(screens.begin() + 4, {{"servers logout", {"character list"}},
                                       {"login dialog again", {"login"}},
                                       {"server selection", {"login", "server selection"}},
                                       {"login dialog with the server", {"login"}},
                                       {"kit login again", {"login", "kit login"}},
                                       {"character list", {"character list"}}});
  EXPECT_EQ(run.screens, screens);
  EXPECT_EQ(KitSignIns(run.login).size(), 2u);
}

}  // namespace

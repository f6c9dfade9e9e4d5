// The README's road, off screen, as the client runs it: the sample tree and
// the local servers (on ports of their own), the client's application object
// with the road's player, from the start through the update, the login, the
// character list and the entry into the game to the first map. With
// ORLYX_ROAD_PICTURES set to a folder, the player's pictures of the screens
// are written there to be looked at. Beside it, the registry of the road's stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/device/NetworkStatus.h"
#include "game/data/CSmFileUtils.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameChat.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleGameStages.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tree/SampleMainScreen.h"
#include "tools/sample/tree/SampleTopBar.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

TEST(SampleRoad, PlaysFromTheStartToTheFirstMap) {
  SRoadRun run;
  ASSERT_EQ(run.status, 0);
  const CSampleRoadApp& app = run.app;
  const nettest::CLoginTestServer& login = run.login;
  const nettest::CGameTestServer& game = run.game;
  // Each screen of the road, in order, by the dialogs it showed.
  const SRoadReport& report = app.GetReport();
  EXPECT_TRUE(report.m_bReachedMap);
  EXPECT_TRUE(report.m_bReachedEnd);
  EXPECT_EQ(report.m_strStuck, "");
  EXPECT_EQ(run.screens, kToTheFirstMap);
  // Every file the client asked for was there; every text pictured lay in
  // its box: the main screen's values in their two rows and the task's hint
  // beside the task button, not on it.
  EXPECT_EQ(RoadLogFaults(run.output), std::vector<std::string>{});
  // No control pictured overlaps another where no layout means it to: the
  // notice stands clear of the main screen's buttons, the head holds its
  // picture, the mail's mark keeps off the VIP button, the lower row ends
  // before the top bar's system button and the chat strip lies under the
  // stick.
  EXPECT_EQ(OverlapsPictured(run.output, {"first map"}), std::vector<std::string>{});
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  // The stamina and the fight power of the first character (level 12, its
  // hero's fosters, two companions of levels 12 and 9, three worn items).
  nettest::SLoginScript accounts = SampleLoginScript(0);
  const uint32_t power =
      SampleFightPower(12, sample::kHeroFoster, {12, 9}, SampleWornItems(SampleGameScript(accounts))).Total();
  const std::string stamina = "text_tili " + std::to_string(sample::kSampleStamina) + "/" +
                              std::to_string(sample::kSampleStamina);
  const std::string fightPower = "lab_number " + std::to_string(power);
  for (const std::string& text : {std::string("label_level 12"), std::string("text_yuanbao 100"),
                                  std::string("text_money 500"), stamina, fightPower, std::string("lab_tishi 提交任务")}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
  // The question names the network of this host.
  const std::string size = "此次更新包大小1KB，是否现在更新?";
  const bool wifi = ClassifyNetworkStatus(ReadHostInterfaces()) == kNetworkWifi;
  EXPECT_EQ(report.m_Screens[1].m_strMessage, "提示: " + (wifi ? size : "您现在没有使用WiFi网络，" + size));

  // The package was applied; the sample account signed in, chose its first
  // character and entered; the game server heard that the map was built.
  EXPECT_EQ(gx::CSmFileUtils::sharedSmFileUtils()->GetResVersion(), kSampleBaseVersion + 1);
  EXPECT_EQ(Ids(login.Requests()), (std::vector<uint16_t>{NMSG_C_LS_CheckCode, NMSG_C_LS_KitSignIn,
                                                          NMSG_C_LS_ListCharacter, NMSG_C_LS_EnterGame}));
  // It signed in through the kit's service: the kit account's name and the
  // token the service issued it, never a password.
  std::vector<std::string> kitPaths;
  for (const kittest::SKitRequest& request : run.world.Kit().Requests())
    if (request.path != "phoneAdvert") kitPaths.push_back(request.path);
  EXPECT_EQ(kitPaths, (std::vector<std::string>{"handshake", "login"}));
  const std::vector<SSimpleComMsg> signIns = RecordsHeard<SSimpleComMsg>(login.Requests(), NMSG_C_LS_KitSignIn);
  ASSERT_EQ(signIns.size(), 1u);
  EXPECT_EQ(signIns[0].m_StringList,
            (std::vector<std::string>{CRoadPlayer::kAccount, run.world.Kit().TokenOf(CRoadPlayer::kAccount)}));
  EXPECT_EQ(run.output.find(CRoadPlayer::kPassword), std::string::npos);
  const std::vector<uint16_t> gameIds = Ids(game.Requests());
  ASSERT_FALSE(gameIds.empty());
  EXPECT_EQ(gameIds.front(), NMSG_C_GS_EnterGame);
  for (const uint16_t reported : {NMSG_C_GS_SCENE_ClientSceneLoadOK, NMSG_C_GS_SCENE_EnterRoomReturn}) {
    EXPECT_NE(std::find(gameIds.begin(), gameIds.end(), reported), gameIds.end()) << reported;
  }

  // The second character's words are in the chat: two world lines, the
  // second with its item link, and a voice line.
  CClientChat& chat = *GetClientChatSystem();
  ASSERT_EQ(chat.GetChatCount(CClientChat::kWorld), 3);
  SListChat voice;
  SListChat link;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kWorld, 0, voice));
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kWorld, 1, link));
  EXPECT_EQ(voice.m_VoiceID, kSampleVoiceID);
  const std::string shown = "[精钢剑]{~";
  const size_t marker = link.m_strText.find(shown);
  ASSERT_NE(marker, std::string::npos) << link.m_strText;
  const SExpressionInfo* item = chat.FindExpression(std::stoi(link.m_strText.substr(marker + shown.size())));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->m_nValue, 5001);

  // The last frame: the map itself, the loading screen and the notice gone,
  // the own figure (profession 1, red) in the middle where the server placed
  // it and the second character's (profession 2, blue) to its right (the
  // sample's colours).
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(run.last.width, 960);
  EXPECT_EQ(run.last.height, 640);
  const struct {
    int x, y;
    std::vector<int> rgba;
  } pixels[] = {
      {300, 30, {130, 177, 235, 255}},  // the sky above the far hills
      {8, 8, {123, 172, 235, 255}},     // the sky in the corner: the top bar's frame-statistics switch shows nothing
      {476, 462, {200, 60, 50, 255}},   // the own figure's body
      {716, 430, {60, 110, 210, 255}},  // the second character's body
      {188, 456, {sample::kMainPanelColour[0], sample::kMainPanelColour[1], sample::kMainPanelColour[2], 255}},  // main
      // main up: the toggle in its Regain look, the menu-open levels having opened the menu
      {920, 600, {sample::kToggleRegainColour.r, sample::kToggleRegainColour.g, sample::kToggleRegainColour.b, 255}},
  };
  for (const auto& p : pixels) EXPECT_EQ(run.At(p.x, p.y), p.rgba) << p.x << "," << p.y;
}

// Each stop's file registers it under its name; a name is taken once.
TEST(SampleRoad, StopsAreFoundByTheirNamesAndANameIsTakenOnce) {
  for (const char* name : {"npc", "encounter", "monster cast", "monster hit", "auto fight", "menu", "role", "bag", "items",
                           "mail", "kit login", "register", "chat", "task", "daytask", "map", "skills", "team",
                           "arena", "pvp", "boards", "tutorial", "mission", "mission won", "revive", "shop", "battle",
                           "notices", "lineup", "fate", "souls",
                           "strengthen", "compose", "smelt", "fashion", "gems", "home", "dead war", "recharge", "mall",
                           "settings", "activities", "stage", "settlement",
                           "lottery", "boss", "link", "elite", "heroes", "silver", "guide", "rewards", "expedition"}) {
    ASSERT_NE(FindRoadStop(name), nullptr) << name;
    EXPECT_EQ(FindRoadStop(name)->m_strName, name);
  }
  for (const SRoadStop& stop : RoadStops()) {
    EXPECT_FALSE(stop.m_strPurpose.empty()) << stop.m_strName;
    EXPECT_FALSE(RegisterRoadStop({stop.m_strName, "again", nullptr})) << stop.m_strName;
  }
  EXPECT_EQ(FindRoadStop("nowhere"), nullptr);
}

// The stop names of the road page's table of stops ("| stop | what the
// player does and sees |"), in the table's order.
std::vector<std::string> StopsOfTheRoadPage() {
  std::ifstream page(ORLYX_SOURCE_DIR "/docs/road.md");
  std::vector<std::string> names;
  const std::regex row(R"(^\| `([^`]+)` \|.*)");
  bool inTable = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind("| stop | what the player does and sees |", 0) == 0) {
      inTable = true;
    } else if (inTable && line.rfind("|", 0) != 0) {
      break;
    } else if (std::smatch match; inTable && std::regex_match(line, match, row)) {
      names.push_back(match[1]);
    }
  }
  return names;
}

// The road's page (which the README points to) lists every stop
// the road registers, each once, and no other.
TEST(SampleRoad, TheRoadPageListsEveryRegisteredStopOnce) {
  std::vector<std::string> listed = StopsOfTheRoadPage();
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> registered;
  for (const SRoadStop& stop : RoadStops()) registered.push_back(stop.m_strName);
  std::sort(registered.begin(), registered.end());
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed, registered);
}

}  // namespace

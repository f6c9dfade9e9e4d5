// The README's road, off screen, as the client runs it: the sample tree and
// the local servers (on ports of their own), the client's application object
// with the road's player, from the start through the update, the login, the
// character list and the entry into the game to the first map. With
// ORLYX_ROAD_PICTURES set to a folder, the player's pictures of the screens
// are written there to be looked at.

#include <gtest/gtest.h>
#include <png.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/client/ClientOptions.h"
#include "app/device/NetworkStatus.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/MailRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/TaskRecords.h"
#include "game/protocol/SkillRequestRecords.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/HelperRecords.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/TeamMessageRecords.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/SampleRoadApp.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameChat.h"
#include "tools/sample/servers/SampleGameHud.h"
#include "tools/sample/servers/SampleGameArena.h"
#include "tools/sample/servers/SampleGameMail.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleGameShop.h"
#include "tools/sample/servers/SampleGameTasks.h"
#include "tools/sample/servers/SampleWorld.h"
#include "tools/sample/tree/SampleKit.h"
#include "tools/sample/tree/SampleMainScreen.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleSkillDialogs.h"
#include "tools/sample/tree/SampleTables.h"
#include "tools/sample/tree/SampleTopBar.h"
#include "tools/sample/tree/SampleTree.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

namespace {

using Names = std::vector<std::string>;

// The RGBA pixels of a PNG file, rows top first; empty when it cannot be read.
std::vector<unsigned char> ReadPng(const std::string& path, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return pixels;
}

std::vector<int> Pixel(const std::vector<unsigned char>& pixels, int width, int x, int y) {
  const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

std::vector<uint16_t> Ids(const std::vector<nettest::SClientMsg>& messages) {
  std::vector<uint16_t> ids;
  for (const nettest::SClientMsg& message : messages) ids.push_back(message.id);
  return ids;
}

// The road's report lines as the player prints them: "road: <screen> <time>
// s  frame <n>  [<dialogs>]".
std::vector<std::pair<std::string, Names>> ScreensOfPrintout(const std::string& text) {
  static const std::regex kLine(R"(road: (.+?) +[0-9.]+ s  frame +[0-9]+  \[(.*)\])");
  std::vector<std::pair<std::string, Names>> screens;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, kLine)) continue;
    Names dialogs;
    std::istringstream names(match[2].str());
    for (std::string name; std::getline(names, name, ',');) dialogs.push_back(name.substr(name[0] == ' ' ? 1 : 0));
    screens.emplace_back(match[1].str(), dialogs);
  }
  return screens;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One run of the road off screen, as the README's command plays it: the
// sample tree and the local servers on ports of their own, the client with the
// road's player, the last frame's picture. Without a stop the client runs in
// this process; a stop's run is the road program itself, as run-client.sh
// starts it with --stop (the engine's settings folder is fixed for a process
// once used, so one process plays one road).
struct SRoadRun {
  // pictures: where the player's pictures go when ORLYX_ROAD_PICTURES names no folder.
  explicit SRoadRun(const std::string& stop = "", const std::string& pictures = "")
      : game(world.Game()), login(world.Login()) {
    EXPECT_TRUE(world.Ready());
    const char* named = std::getenv("ORLYX_ROAD_PICTURES");
    folder = named != nullptr && *named != '\0' ? std::string(named) + "/" : pictures;
    const std::string png = writable.file("last_frame.png");
    if (stop.empty()) {
      app.SetPictureFolder(folder);
      SClientOptions options;
      options.m_strResourceRoot = world.Resources();
      options.m_strWritableFolder = writable.path();
      options.m_bWindowed = false;
      options.m_strPngPath = png;
      status = RunSampleRoad(app, options);
      for (const SRoadScreen& screen : app.GetReport().m_Screens) screens.emplace_back(screen.m_strName, screen.m_Dialogs);
      reached = app.GetReport().m_bReachedEnd;
    } else {
      std::vector<std::string> args = {ORLYX_SAMPLE_ROAD_PROGRAM, "--resources", world.Resources(),
                                       "--writable", writable.path(), "--headless", "--png", png, "--stop", stop};
      if (!folder.empty()) args.insert(args.end(), {"--pictures", folder});
      status = Spawn(args, writable.file("road.out"), writable.file("road.err"));
      const std::string printed = FileText(writable.file("road.out"));
      screens = ScreensOfPrintout(printed);
      reached = printed.find("road: the stop " + stop + " was reached") != std::string::npos;
      output = printed + FileText(writable.file("road.err"));
      // On a failure, the end of what the road printed: the screen it stuck on and why.
      if (status != 0) ADD_FAILURE() << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
    }
    last = ReadPng(png, &width, &height);
  }
  // Runs the program with its output in files; its exit status, or -1.
  static int Spawn(const std::vector<std::string>& args, const std::string& out, const std::string& err) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The road program under the address sanitizer needs what this test
    // program sets for itself (tools/testing/TestEnvironment.cpp).
    setenv("ASAN_OPTIONS", "intercept_tls_get_addr=0", 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) != pid || !WIFEXITED(wstatus)) return -1;
    return WEXITSTATUS(wstatus);
  }
  std::vector<int> At(int x, int y) const { return Pixel(last, width, x, y); }

  CSampleWorld world;
  nettest::CGameTestServer& game;
  nettest::CLoginTestServer& login;
  TempFolder writable;
  std::string folder;  // where the player's pictures went (empty: none taken)
  std::string output;  // what a stop's run printed, on stdout and stderr
  CSampleRoadApp app{CRoadPlayer::Clock::now()};
  int status = -1;
  bool reached = false;
  std::vector<std::pair<std::string, Names>> screens;
  std::vector<unsigned char> last;
  int width = 0;
  int height = 0;
};

// The road's screens from the start to the first map, by the dialogs each showed.
const std::vector<std::pair<std::string, Names>> kToTheFirstMap = {
    {"logo", {"logo", "update"}},
    {"update question", {"logo", "update"}},
    {"login dialog", {"login", "waiting"}},  // asking for the server list
    {"account selection", {"login", "account selection"}},
    {"character list", {"character list"}},
    {"loading", {"loading"}},
    // The own figure stands on the map: the loading screen went; the main
    // screen and its top bar showed with the built map; the notice dialog
    // opened with the formula parameters.
    {"first map", {"main", "main up", "notice"}},
};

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
  // The question names the network of this host.
  const std::string size = "此次更新包大小1KB，是否现在更新?";
  const bool wifi = ClassifyNetworkStatus(ReadHostInterfaces()) == kNetworkWifi;
  EXPECT_EQ(report.m_Screens[1].m_strMessage, "提示: " + (wifi ? size : "您现在没有使用WiFi网络，" + size));

  // The package was applied; the sample account signed in, chose its first
  // character and entered; the game server heard that the map was built.
  EXPECT_EQ(gx::CSmFileUtils::sharedSmFileUtils()->GetResVersion(), kSampleBaseVersion + 1);
  EXPECT_EQ(Ids(login.Requests()), (std::vector<uint16_t>{NMSG_C_LS_CheckCode, NMSG_C_LS_KitSignIn,
                                                          NMSG_C_LS_ListCharacter, NMSG_C_LS_EnterGame}));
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
  const int width = run.width;
  const int height = run.height;
  const std::vector<unsigned char>& last = run.last;
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(width, 960);
  EXPECT_EQ(height, 640);
  const struct {
    int x, y;
    std::vector<int> rgba;
  } pixels[] = {
      {300, 30, {130, 177, 235, 255}},  // the sky above the far hills
      {476, 462, {200, 60, 50, 255}},   // the own figure's body
      {716, 430, {60, 110, 210, 255}},  // the second character's body
      {188, 500, {sample::kMainPanelColour[0], sample::kMainPanelColour[1], sample::kMainPanelColour[2], 255}},  // main
      // main up: the toggle in its Regain look, the menu-open levels having opened the menu
      {920, 600, {sample::kToggleRegainColour.r, sample::kToggleRegainColour.g, sample::kToggleRegainColour.b, 255}},
  };
  for (const auto& p : pixels) EXPECT_EQ(Pixel(last, width, p.x, p.y), p.rgba) << p.x << "," << p.y;
}

// The object commands (30160) the game server heard: code, acting object,
// then the parameter words, as bytes.
std::vector<nettest::Bytes> ObjectCommands(const nettest::CGameTestServer& game) {
  std::vector<nettest::Bytes> commands;
  for (const nettest::SClientMsg& msg : game.Requests()) {
    if (msg.id != NMSG_C_GS_SCENE_ObjectCmd) continue;
    CMemoryBuffer buffer(msg.payload.data(), static_cast<uint32_t>(msg.payload.size()));
    CSerializer in;
    in.BeginReading(buffer, true);
    SCC2GS_GSObjectCmd command;
    command.Serialize(in);
    commands.emplace_back(command.m_CmdData.GetData(), command.m_CmdData.GetData() + command.m_CmdData.GetLength());
  }
  return commands;
}

nettest::Bytes Command(uint8_t code, std::initializer_list<uint32_t> words) {
  nettest::Bytes bytes = {code};
  for (uint32_t word : words)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
  return bytes;
}

// Whether the pixel is the colour darkened by one factor (each channel within
// 3 of it): under the waiting box's shade the scene shows so.
bool IsShadeOf(const std::vector<int>& pixel, const std::vector<int>& colour) {
  const double factor = static_cast<double>(pixel[0]) / colour[0];
  for (int c = 0; c < 3; ++c) {
    if (std::abs(pixel[c] - colour[c] * factor) > 3) return false;
  }
  return factor > 0.2;
}

// The main screen and its top bar stay up under every screen of a stop on the
// map until field combat's HUD takes their place.
std::vector<std::pair<std::string, Names>> ToTheFirstMapAnd(std::vector<std::pair<std::string, Names>> stop) {
  for (auto& [name, dialogs] : stop) {
    if (std::find(dialogs.begin(), dialogs.end(), "battle hud") == dialogs.end())
      dialogs.insert(dialogs.begin(), {"main", "main up"});
  }
  std::vector<std::pair<std::string, Names>> screens = kToTheFirstMap;
  screens.insert(screens.end(), stop.begin(), stop.end());
  return screens;
}

// The screens of the stops that play on through the encounter: its own, then
// those given.
std::vector<std::pair<std::string, Names>> ThroughTheEncounterAnd(std::vector<std::pair<std::string, Names>> more) {
  const Names controls = {"battle hud", "direction pad"};
  std::vector<std::pair<std::string, Names>> stop = {{"hunter", {}},
                                                     {"encounter", {"waiting", "battle hud", "direction pad"}},
                                                     {"struck bandit", controls},
                                                     {"skill cool-down", controls}};
  stop.insert(stop.end(), more.begin(), more.end());
  return ToTheFirstMapAnd(stop);
}

// The map's screens of a stop that starts with a talk with the village
// chief: the story dialogue hides the main screen under the talk.
const Names kChiefTalk = {"main up", "story"};

// Stop "npc": the player taps the village chief; the figure walks to 20
// points below its foot, (200, 200) or 1.5625 map units each way, which the
// move's position word packs as 31 (x, high half) and 31 (y, low half); next
// to the chief the talk is asked for with the chief's object id, and the
// server's offers open it with the chief's line about the task to hand in.
TEST(SampleRoad, StopNpcWalksToTheVillageChiefAndTalks) {
  SRoadRun run("npc");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  std::vector<std::pair<std::string, Names>> screens = ToTheFirstMapAnd({{"village chief", {}}});
  screens.emplace_back("npc talk", kChiefTalk);
  EXPECT_EQ(run.screens, screens);
  const uint32_t chief = sample::kMapFigureObject + sample::kVillageChiefFigure.m_nRefreshID;
  EXPECT_EQ(ObjectCommands(run.game), (std::vector<nettest::Bytes>{Command(112, {kSampleSelfObject, 31u << 16 | 31u, 0}),
                                                                   Command(177, {kSampleSelfObject, chief})}));
  // The last frame (the sample's colours): the talk's panel at the bottom
  // left, its frame and its dark inside, no waiting shade over the sky; the
  // village chief (purple), the bandit (dark red) and the second character
  // (blue) where they stood.
  ASSERT_FALSE(run.last.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } pixels[] = {
      {300, 30, {130, 177, 235}},  // the sky above the far hills
      {10, 430, {210, 170, 90}},   // the talk's frame
      {186, 400, {150, 80, 170}},  // the chief's body
      {700, 316, {110, 40, 40}},   // the bandit's body
      {716, 430, {60, 110, 210}},  // the second character's body
  };
  for (const auto& p : pixels) {
    const std::vector<int> at = run.At(p.x, p.y);
    EXPECT_EQ(std::vector<int>(at.begin(), at.begin() + 3), p.rgb) << p.x << "," << p.y;
  }
  EXPECT_LT(run.At(40, 600)[0], 80);  // the talk's dark inside
}

// The skill uses (32134) the game server heard: object and skill.
std::vector<std::pair<uint32_t, uint32_t>> SkillUses(const nettest::CGameTestServer& game) {
  std::vector<std::pair<uint32_t, uint32_t>> uses;
  for (const nettest::SClientMsg& msg : game.Requests()) {
    SNewSync_UseSkill use;
    if (msg.id == NMSG_C_GS_SYNC_UseSkill &&
        ReadFromSerializeBufferEx(use, msg.payload.data(), msg.payload.size(), "use", __FILE__, __LINE__)) {
      uses.emplace_back(use.m_ObjID, use.m_SkillID);
    }
  }
  return uses;
}

// The damage reports (32133) the game server heard.
std::vector<SNewSync_Damage> DamageReports(const nettest::CGameTestServer& game) {
  std::vector<SNewSync_Damage> reports;
  for (const nettest::SClientMsg& msg : game.Requests()) {
    SNewSync_Damage damage;
    if (msg.id == NMSG_C_GS_SYNC_Damage &&
        ReadFromSerializeBufferEx(damage, msg.payload.data(), msg.payload.size(), "damage", __FILE__, __LINE__)) {
      reports.push_back(damage);
    }
  }
  return reports;
}

// Stop "encounter": the player taps the hunter; on the way the bandit finds
// the figure, chases it and touches it, which asks for the bandit's talk; the
// server's answer switches to field combat, hides the map's bandit and
// places the bandit and its chief by the player, the chief with an aura
// whose glow the stop waits for; the HUD and the pad show over the map. The
// pad steps the figure left to face the bandit; the held attack button
// strikes with the profession's first normal attack, whose band holds the
// bandit and not its chief; the strikes lower the bandit's HP, reported to
// the server, and the target panel shows it; the skill button of slot 0
// starts its sweep.
TEST(SampleRoad, StopEncounterStartsFieldCombatWhenTheBanditTouchesThePlayer) {
  SRoadRun run("encounter");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  const Names controls = {"battle hud", "direction pad"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"hunter", {}},
                                           {"encounter", {"waiting", "battle hud", "direction pad"}},
                                           {"struck bandit", controls},
                                           {"skill cool-down", controls}}));
  const std::vector<nettest::Bytes> commands = ObjectCommands(run.game);
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[0][0], 112);
  const uint32_t bandit = sample::kMapFigureObject + sample::kBanditFigure.m_nRefreshID;
  EXPECT_EQ(commands[1], Command(177, {kSampleSelfObject, bandit}));
  // Every strike the server heard is the own figure's; the first is the
  // first normal attack of profession 1. The strikes that hit the bandit
  // were reported with the HP each took (32133), the chief out of their
  // band was not hit.
  const std::vector<std::pair<uint32_t, uint32_t>> uses = SkillUses(run.game);
  ASSERT_FALSE(uses.empty());
  EXPECT_EQ(uses[0], std::make_pair(kSampleSelfObject, static_cast<uint32_t>(sample::kComboSkills[0])));
  for (const auto& use : uses) EXPECT_EQ(use.first, kSampleSelfObject);
  int lost = 0;
  for (const SNewSync_Damage& damage : DamageReports(run.game)) {
    EXPECT_EQ(damage.m_SourceID, kSampleSelfObject);
    EXPECT_EQ(damage.m_TargetID, sample::kEncounterObject);
    EXPECT_LT(damage.m_HPChange, 0);
    lost -= damage.m_HPChange;
  }
  EXPECT_GT(lost, 0);
  const double share = std::max(sample::kBanditHp - lost, 0) / double(sample::kBanditHp);

  // The last frame: the bandit (brown) and its chief left of the own figure,
  // the chief's name in orange; the map's bandit has gone from its place. The
  // HUD over it: the own portrait and full HP bar, the target panel with the
  // bandit's head and its HP bar cut from the left by the share lost, the
  // skill's icon under its sweep, the attack button and the pad's knob.
  ASSERT_FALSE(run.last.empty());
  const int cut = 580 + static_cast<int>(220 * (1 - share));
  const struct {
    int x, y;
    std::vector<int> rgb;
  } pixels[] = {
      {655, 340, {130, 100, 70}},  // the bandit's body, left of the own figure
      {655, 524, {130, 100, 70}},  // its chief's body, lower
      {609, 454, {220, 110, 35}},  // a stroke of the chief's name
      {778, 365, {200, 60, 50}},   // the own figure, stepped left towards the bandit
      {716, 430, {60, 110, 210}},  // the second character's body
      {48, 56, {200, 60, 50}},     // the own portrait, the hero of profession 1
      {310, 32, {214, 40, 36}},    // the end of the full own HP bar
      {848, 52, {130, 100, 70}},   // the bandit's head in the target panel
      {cut + 4, 32, {214, 40, 36}},  // the bandit's bar just right of its cut
      {796, 32, {214, 40, 36}},      // and at its end
      {cut - 4, 32, {40, 20, 20}},   // the empty bar left of the cut
      {774, 560, {230, 150, 30}},  // the skill's icon right of twelve o'clock, swept free
      {752, 581, {95, 62, 12}},    // the icon darkened at nine o'clock, still under the sweep
      {768, 602, {95, 62, 12}},    // and at six o'clock
      {880, 600, {150, 44, 32}},   // the attack button
      {136, 515, {220, 224, 228}}, // the pad's knob at the stick's centre, over its ring
  };
  for (const auto& p : pixels) {
    const std::vector<int> at = run.At(p.x, p.y);
    EXPECT_TRUE(std::abs(at[0] - p.rgb[0]) < 12 && std::abs(at[1] - p.rgb[1]) < 12 && std::abs(at[2] - p.rgb[2]) < 12)
        << p.x << "," << p.y << ": " << at[0] << "," << at[1] << "," << at[2];
  }
  EXPECT_FALSE(IsShadeOf(run.At(700, 316), {110, 40, 40}));
}

// Stop "monster cast": on through the encounter, where the player strikes
// and uses its first skill from the HUD, which the server hears as the
// skill's start (32134: the own object, the skill, the figure's facing);
// once that skill has ended the player pushes the pad down and its figure
// steps (32135); the server answers the step with the chief's flying skill:
// the stop is reached when the chief strikes with its bolt on the map, and
// pictured while the bolt flies.
TEST(SampleRoad, StopMonsterCastSendsTheChiefsBoltAtThePlayer) {
  SRoadRun run("monster cast");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  const Names controls = {"battle hud", "direction pad"};
  EXPECT_EQ(run.screens, ThroughTheEncounterAnd({{"monster cast", controls}}));
  SNewSync_UseSkill skill;
  skill.m_ObjID = kSampleSelfObject;
  skill.m_SkillID = static_cast<uint32_t>(sample::kSkills[0]);
  skill.m_Dir = 0;  // facing the bandit on its left
  const CMemoryBuffer expected = WriteRecord(skill);
  const nettest::Bytes bytes(expected.GetData(), expected.GetData() + expected.GetLength());
  size_t skillStarts = 0;
  size_t steps = 0;
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    if (msg.id == NMSG_C_GS_SYNC_UseSkill && msg.payload == bytes) ++skillStarts;
    if (msg.id == NMSG_C_GS_SYNC_Move) ++steps;
  }
  EXPECT_EQ(skillStarts, 1u);
  EXPECT_GE(steps, 1u);

  // The own figure (red) stands a step below where it faced the bandit, a
  // little above the line of the chief; the hunter (yellow) by its place;
  // the bolt's violet core flies from the chief (brown) towards the figure,
  // at the chief's height.
  ASSERT_FALSE(run.last.empty());
  EXPECT_TRUE(IsShadeOf(run.At(778, 468), {200, 60, 50}));
  EXPECT_TRUE(IsShadeOf(run.At(870, 375), {220, 180, 40}));
  const std::vector<int> chief = run.At(648, 529);
  EXPECT_TRUE(std::abs(chief[0] - 130) < 12 && chief[1] <= 100 && chief[2] <= 70)
      << chief[0] << "," << chief[1] << "," << chief[2];
  int core = 0;
  for (int y = 470; y < 530; ++y) {
    for (int x = 660; x < 760; ++x) core += IsShadeOf(run.At(x, y), {200, 40, 230}) ? 1 : 0;
  }
  EXPECT_GE(core, 80);  // most of the core's disc, clear of the strike's sparks
}

// Stop "monster hit": on through the monster cast, the chief's bolt lands on
// the player's figure, which staggers under a damage number, and leaves its
// lasting harm, whose green bubbles show while it takes HP at each of its
// ticks. The client reports each change it made to the figure's HP (32133):
// the bolt's, then the harm's, once as it lands and once at each of the three
// ticks, all of them the chief's; the server's HP (1500 less those changes)
// is the one the HUD's bar shows at the end, the bubbles gone.
TEST(SampleRoad, StopMonsterHitStrikesThePlayerAndItsHarmTicksThreeTimes) {
  TempFolder pictures;
  SRoadRun run("monster hit", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  const Names controls = {"battle hud", "direction pad"};
  EXPECT_EQ(run.screens, ThroughTheEncounterAnd({{"monster cast", controls},
                                                 {"monster hit", controls},
                                                 {"harm ticks", controls},
                                                 {"harm gone", controls}}));
  std::vector<int> changes;
  for (const SNewSync_Damage& damage : DamageReports(run.game)) {
    if (damage.m_TargetID != kSampleSelfObject) continue;
    EXPECT_EQ(damage.m_SourceID, sample::kEncounterObject + 1);
    changes.push_back(damage.m_HPChange);
  }
  ASSERT_EQ(changes.size(), 5u);
  EXPECT_LT(changes[0], 0);
  const int loss = -sample::kHpOverTimeLoss;
  EXPECT_EQ(std::vector<int>(changes.begin() + 1, changes.end()), (std::vector<int>{loss, loss, loss, loss}));

  // The own HP bar (red from x 99, 221 points for the full HP) ends where the
  // HP leaves it; the sky shows beyond.
  const auto expectBar = [](const std::vector<unsigned char>& pixels, int width, int hp) {
    const int end = 99 + 221 * hp / sample::kHeroLife;
    EXPECT_EQ(Pixel(pixels, width, end - 4, 32), (std::vector<int>{214, 40, 36, 255})) << hp;
    EXPECT_EQ(Pixel(pixels, width, end + 4, 32), (std::vector<int>{130, 178, 235, 255})) << hp;
  };
  // Pixels of a colour (each channel within the tolerance) in a box.
  const auto count = [](const std::vector<unsigned char>& pixels, int width, int x0, int y0, int x1, int y1,
                        const std::vector<int>& colour, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::vector<int> at = Pixel(pixels, width, x, y);
        n += std::abs(at[0] - colour[0]) < tolerance && std::abs(at[1] - colour[1]) < tolerance &&
                     std::abs(at[2] - colour[2]) < tolerance
                 ? 1
                 : 0;
      }
    }
    return n;
  };
  const std::vector<int> bubble = {90, 220, 60};  // the harm's bubbles over the figure
  const std::vector<int> number = {240, 70, 60};  // the own figure's damage numbers
  // The hit: the figure staggers under its numbers (the bolt's and the
  // harm's first), the bubbles over it; the HP bar short by both.
  int width = 0;
  int height = 0;
  const std::vector<unsigned char> hit = ReadPng(run.folder + "monster_hit.png", &width, &height);
  ASSERT_FALSE(hit.empty());
  EXPECT_GE(count(hit, width, 720, 380, 830, 500, bubble, 40), 50);
  EXPECT_GE(count(hit, width, 740, 250, 960, 420, number, 12), 100);
  expectBar(hit, width, sample::kHeroLife + changes[0] + changes[1]);
  // Mid-harm: the bubbles still show, the first tick has taken its HP.
  const std::vector<unsigned char> ticks = ReadPng(run.folder + "harm_ticks.png", &width, &height);
  ASSERT_FALSE(ticks.empty());
  EXPECT_GE(count(ticks, width, 720, 380, 830, 500, bubble, 40), 50);
  expectBar(ticks, width, sample::kHeroLife + changes[0] + changes[1] + changes[2]);
  // The last frame: the harm and its bubbles gone, the bar at the HP the
  // server decided.
  int hp = sample::kHeroLife;
  for (int change : changes) hp += change;
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(count(run.last, run.width, 720, 380, 830, 500, bubble, 40), 0);
  expectBar(run.last, run.width, hp);
}

// Stop "auto fight": on through the encounter, the held attack fells the
// bandit; the server answers the blow that takes it to 0 with its death and
// a pack. Auto fight then beats the chief with the banner showing and walks
// to both packs, whose pick-ups the server answers by taking them away.
// Off until the fight keeps clear of the hunter under any frame pacing: on a
// loaded two-core machine an auto-fight walk ended beside him, the own
// player's move end opened his talk and its waiting box stayed up.
TEST(SampleRoad, DISABLED_StopAutoFightBeatsTheChiefAndPicksUpTheLoot) {
  SRoadRun run("auto fight");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  const Names controls = {"battle hud", "direction pad"};
  const Names fighting = {"battle hud", "direction pad", "auto-fight banner"};
  EXPECT_EQ(run.screens, ThroughTheEncounterAnd(
                             {{"bandit down", controls}, {"auto fight", fighting}, {"loot picked", fighting}}));
  std::set<uint32_t> struck;
  for (const SNewSync_Damage& damage : DamageReports(run.game)) {
    if (damage.m_SourceID == kSampleSelfObject) struck.insert(damage.m_TargetID);
  }
  std::set<uint32_t> picked;
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    if (msg.id == NMSG_C_GS_SCENE_PickUpDropPack) {
      SSimpleComMsg pick;
      uint32_t pack = 0;
      ASSERT_TRUE(ReadFromSerializeBufferEx(pick, msg.payload.data(), msg.payload.size(), "pick", __FILE__, __LINE__));
      ASSERT_TRUE(pick.GetULong(1, pack));
      picked.insert(pack);
    }
  }
  EXPECT_EQ(struck, (std::set<uint32_t>{sample::kEncounterObject, sample::kEncounterObject + 1}));
  EXPECT_EQ(picked, (std::set<uint32_t>{sample::kDropPackObject, sample::kDropPackObject + 1}));
}

// Stop "menu": the toggle retracts the menu that the menu-open levels opened
// and opens it again; the character's level opens four of the six menu
// buttons, which end at the panel's right edge beside the toggle: the role,
// bag, skill and soul buttons, 73 points each. The toggle shows its Regain look.
TEST(SampleRoad, Menu) {
  SRoadRun run("menu");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"main menu", {}}, {"menu retracted", {}}, {"menu", {}}}));
  ASSERT_FALSE(run.last.empty());
  const auto rgb = [](sample::SColour c) { return std::vector<int>{c.r, c.g, c.b}; };
  const struct {
    int x, y;
    std::vector<int> rgb;
    bool shown;
    const char* what;
  } pixels[] = {
      {920, 600, rgb(sample::kToggleRegainColour), true, "the toggle's Regain look"},
      {594, 580, rgb(sample::kMenuButtonColour), true, "the role button, first of four"},
      {740, 580, rgb(sample::kMenuButtonColour), true, "the skill button, third"},
      {813, 580, rgb(sample::kMenuButtonColour), true, "the soul button, fourth"},
      {577, 580, rgb(sample::kMenuButtonColour), false, "no fifth button"},
  };
  for (const auto& p : pixels) EXPECT_EQ(IsShadeOf(run.At(p.x, p.y), p.rgb), p.shown) << p.what;
}

// Stop "role": the own role window opens on its role page over the small
// background, with the server's hero: its figure above its circle, its name,
// level and fight power, and the three items it wears in their slots.
TEST(SampleRoad, Role) {
  SRoadRun run("role");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"main menu", {}},
                                           {"menu retracted", {}},
                                           {"menu", {}},
                                           {"role", {"background", "role"}}}));
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    EXPECT_TRUE(msg.id != 31882 && msg.id != 31883) << "looking refines nothing";
  }
  ASSERT_FALSE(run.last.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } pixels[] = {
      {227, 345, {200, 60, 50}},   // the hero's figure over its circle
      {780, 104, {210, 50, 40}},   // the end of the full life bar
      {780, 137, {50, 110, 220}},  // the end of the full honour bar
      {590, 176, {60, 190, 70}},   // a quarter of the experience bar
  };
  for (const auto& p : pixels) EXPECT_TRUE(IsShadeOf(run.At(p.x, p.y), p.rgb)) << p.x << "," << p.y;
  EXPECT_FALSE(IsShadeOf(run.At(700, 176), {60, 190, 70})) << "the experience bar stops at a quarter";
  // A stroke of the sword's name, in quality 3's blue (no red to scale by).
  const std::vector<int> name = run.At(70, 165);
  EXPECT_TRUE(name[0] < 8 && std::abs(name[1] - 222) < 8 && std::abs(name[2] - 255) < 8) << name[0] << "," << name[1];
}

// A pixel that the player's picture of a screen shows, and what it is.
struct SScreenPixel {
  int x, y;
  std::vector<int> rgb;
  const char* what;
};

// Checks the pixels on the picture the player took of a screen: each is its
// colour, or with shaded set, its colour darkened by any factor.
void ExpectScreenPixels(const std::string& png, const std::vector<SScreenPixel>& expected, bool shaded = true) {
  int width = 0;
  int height = 0;
  const std::vector<unsigned char> frame = ReadPng(png, &width, &height);
  ASSERT_FALSE(frame.empty()) << png;
  for (const SScreenPixel& p : expected) {
    const std::vector<int> got = Pixel(frame, width, p.x, p.y);
    const bool exact = std::abs(got[0] - p.rgb[0]) <= 3 && std::abs(got[1] - p.rgb[1]) <= 3 &&
                       std::abs(got[2] - p.rgb[2]) <= 3;
    EXPECT_TRUE(shaded ? IsShadeOf(got, p.rgb) : exact) << png << ": " << p.what << " at " << p.x << "," << p.y << " is " << got[0]
                                       << "," << got[1] << "," << got[2];
  }
}

// Stop "bag": the bag page shows the server's bag; the broadsword's
// equipment tip, long enough to fill the screen's height, shows on the
// first tap; the second tap of a double tap swaps it with the worn sword at
// the server; the red
// gem's tip shows beside the bag. Every tip's layout was read.
TEST(SampleRoad, Bag) {
  TempFolder pictures;
  SRoadRun run("bag", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.output.find("BuildByXml failed!"), std::string::npos);
  const Names role = {"background", "role"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"main menu", {}},
                                           {"menu retracted", {}},
                                           {"menu", {}},
                                           {"bag", role},
                                           {"equipment tip", {"background", "role", "equipment tip"}},
                                           {"equipped", role},
                                           {"gem tip", {"background", "role", "gem tip"}}}));
  // One swap: the broadsword from the first bag cell into the hero's weapon
  // slot, the worn sword back into its cell.
  std::vector<SItemChangePosInfo> swaps;
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    EXPECT_NE(msg.id, NMSG_C_GS_Item_MovePos);
    SCC2GS_Item_ChangePos swap;
    if (msg.id == NMSG_C_GS_Item_ChangePos &&
        ReadFromSerializeBufferEx(swap, msg.payload.data(), msg.payload.size(), "swap", __FILE__, __LINE__)) {
      swaps.push_back(swap.m_Info);
    }
  }
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0].m_ItemID1, sample::kBroadswordID);
  EXPECT_EQ(swaps[0].m_ItemID2, sample::kWornSwordID);
  EXPECT_EQ(std::vector<int>({swaps[0].m_Panel1, swaps[0].m_Pos1, swaps[0].m_Panel2, swaps[0].m_Pos2, swaps[0].m_RoleGridIndex}),
            std::vector<int>({0, 0, 5, 0, 0}));

  ExpectScreenPixels(run.folder + "bag.png", {
                                                 {538, 138, {245, 205, 80}, "the broadsword's blade in the first cell"},
                                                 {562, 162, {60, 220, 80}, "its mark: better than the worn sword"},
                                                 {538, 234, {200, 60, 120}, "the potions in the fifth cell"},
                                                 {730, 138, {220, 40, 50}, "the red gem in the third cell"},
                                             });
  ExpectScreenPixels(run.folder + "equipment_tip.png", {
                                                           {26, 357, {80, 210, 90}, "the first of three grade-2 stars"},
                                                           {130, 357, {55, 55, 65}, "an empty star socket"},
                                                           {146, 453, {230, 70, 40}, "the fire gem's circle"},
                                                       });
  ExpectScreenPixels(run.folder + "gem_tip.png",
                     {
                         {538, 138, {210, 215, 230}, "the worn sword back in the first cell"},
                         {562, 162, {40, 40, 48}, "the sword's plate: no better mark"},
                         {66, 90, {245, 205, 80}, "the broadsword in the weapon slot"},
                         {150, 170, {220, 40, 50}, "the red gem's picture in its tip"},
                     });
}

// Stop "skills": the skill dialog opens from bt_Foster on its active page;
// the blinking skill is learnt (30602) and put on in the first free slot
// (30606), skill_down then reads 卸下; the passive tab turns the page. The
// pictures show the icons, greyed while a skill is not learnt, in the slots
// and the information panel.
TEST(SampleRoad, Skills) {
  TempFolder pictures;
  SRoadRun run("skills", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.output.find("BuildByXml failed!"), std::string::npos);
  const Names dialog = {"background", "skills"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"main menu", {}},
                                           {"menu retracted", {}},
                                           {"menu", {}},
                                           {"skills", dialog},
                                           {"learnt", dialog},
                                           {"put on", dialog},
                                           {"passive skills", dialog}}));
  std::vector<std::pair<uint16_t, nettest::Bytes>> skillRequests;
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    if (msg.id >= 30600 && msg.id <= 30610) skillRequests.emplace_back(msg.id, msg.payload);
  }
  SCC2GS_LearnSkill learn;
  learn.m_SkillID = static_cast<uint32_t>(sample::kLearnableSkill);
  SCC2GS_Puton_skill putOn;
  putOn.m_Slot = 1;  // slot 0 holds the first sample skill
  putOn.m_SkillID = learn.m_SkillID;
  const auto bytes = [](auto record) {
    const CMemoryBuffer buffer = WriteRecord(record);
    return nettest::Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
  };
  EXPECT_EQ(skillRequests, (std::vector<std::pair<uint16_t, nettest::Bytes>>{{30602, bytes(learn)}, {30606, bytes(putOn)}}));

  // The sample skills' icons: 烈焰斩 orange, 回春术 cyan, the learnable
  // 雷霆一击 purple (greyed until learnt), the passive skills cyan; a put-on
  // slot without a skill shows its plate.
  const std::vector<int> orange = {230, 150, 30};
  const std::vector<int> cyan = {40, 170, 200};
  const std::vector<int> purple = {150, 60, 190};
  const std::vector<int> plate = {60, 50, 40};
  ExpectScreenPixels(run.folder + "skills.png",
                     {
                         {110, 160, orange, "烈焰斩 in the first slot"},
                         {212, 160, cyan, "回春术 in the second"},
                         {320, 160, {75, 30, 95}, "雷霆一击 greyed: not learnt"},
                         {550, 165, orange, "the panel shows the first skill"},
                         {217, 440, plate, "the second put-on slot empty"},
                     },
                     false);
  ExpectScreenPixels(run.folder + "learnt.png",
                     {
                         {320, 160, purple, "雷霆一击 learnt"},
                         {550, 165, purple, "the panel shows it"},
                         {217, 440, plate, "not put on yet"},
                     },
                     false);
  ExpectScreenPixels(run.folder + "put_on.png",
                     {
                         {217, 440, purple, "雷霆一击 in the second put-on slot"},
                         {320, 440, plate, "the third put-on slot empty"},
                     },
                     false);
  ExpectScreenPixels(run.folder + "passive_skills.png",
                     {
                         {107, 160, {20, 85, 100}, "铁骨 greyed: not learnt"},
                         {422, 160, plate, "no fourth passive skill"},
                         {550, 165, cyan, "the panel shows 铁骨"},
                         {560, 550, {170, 40, 30}, "skill_up"},
                         {790, 550, {29, 35, 55}, "no skill_down on this page"},
                     },
                     false);
}

// Stop "mail": the mail button's mark shows with the server's counts; the
// dialog lists the eight mails with the gift selected and read; the player
// takes its attachments (kind 3) and deletes the read notice by its row.
TEST(SampleRoad, Mail) {
  TempFolder pictures;
  SRoadRun run("mail", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.output.find("BuildByXml failed!"), std::string::npos);
  std::vector<std::pair<std::string, Names>> expected = kToTheFirstMap;
  // The top bar keeps its dialog shown; its buttons hide under the mail dialog.
  expected.insert(expected.end(), {{"mail mark", {"main", "main up"}},
                                   {"mail", {"main", "main up", "mail"}},
                                   {"attachments taken", {"main", "main up", "mail"}},
                                   {"mail deleted", {"main", "main up", "mail"}}});
  EXPECT_EQ(run.screens, expected);
  using Act = std::pair<uint16_t, unsigned long long>;
  std::vector<Act> acts;
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    SReadMailRequest read;
    SAttachmentRecvRequest take;
    SDeleteMail remove;
    const auto parse = [&msg](auto& record) {
      return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "mail", __FILE__, __LINE__);
    };
    if (msg.id == NMSG_C_GS_ReadMail && parse(read)) acts.emplace_back(msg.id, read.m_MailID);
    if (msg.id == NMSG_C_GS_RecvAttachment && parse(take)) {
      EXPECT_EQ(take.m_Type, kMailAttachItems);
      acts.emplace_back(msg.id, take.m_MailID);
    }
    if (msg.id == NMSG_C_GS_DeleteMail && parse(remove)) acts.emplace_back(msg.id, remove.m_MailIDs[0]);
  }
  // The gift read with the list and taken, the notice read by its row and
  // deleted, then the mail that took its place read as the new selection.
  const unsigned long long gift = sample::kSampleItemMailID;
  const unsigned long long notice = sample::kSampleReadMailID;
  EXPECT_EQ(acts, (std::vector<Act>{{NMSG_C_GS_ReadMail, gift},
                                    {NMSG_C_GS_RecvAttachment, gift},
                                    {NMSG_C_GS_ReadMail, notice},
                                    {NMSG_C_GS_DeleteMail, notice},
                                    {NMSG_C_GS_ReadMail, notice - 1}}));
  // The last frame (the sample's colours): the fourth row, now the next
  // mail, is the selected one; the gift's row is dark and keeps its
  // attachment mark for the silver; its item slots are empty.
  ASSERT_FALSE(run.last.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } pixels[] = {
      {300, 350, {150, 110, 40}},  // the selected row's bright bar
      {300, 135, {46, 52, 70}},    // the gift's row, dark
      {376, 135, {240, 200, 50}},  // its attachment mark
      {300, 565, {46, 52, 70}},    // the seventh row, filled
      {503, 463, {60, 50, 40}},    // the first item slot, empty
  };
  for (const auto& p : pixels) {
    EXPECT_EQ(run.At(p.x, p.y), (std::vector<int>{p.rgb[0], p.rgb[1], p.rgb[2], 255})) << p.x << "," << p.y;
  }
}

// The kit sign-ins the login server heard: name and token each.
std::vector<std::vector<std::string>> KitSignIns(const nettest::CLoginTestServer& login) {
  std::vector<std::vector<std::string>> signIns;
  for (const nettest::SClientMsg& message : login.Requests()) {
    if (message.id != NMSG_C_LS_KitSignIn) continue;
    SSimpleComMsg signIn;
    EXPECT_TRUE(ReadFromSerializeBufferEx(signIn, message.payload.data(), message.payload.size(), "sign in",
                                          __FILE__, __LINE__));
    signIns.push_back(signIn.m_StringList);
  }
  return signIns;
}

// Stop "kit login": the client starts on the kit's resources; after the
// start button the kit's own login shows, the player types the kit account
// and taps 登录; the kit service hears the handshake and the login, and the
// login server the sign-in with the token the service issued.
TEST(SampleRoad, KitLoginSignsInOnTheKitsScreenWithTheIssuedToken) {
  TempFolder pictures;
  SRoadRun run("kit login", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  std::vector<std::pair<std::string, Names>> screens = kToTheFirstMap;
  screens[3] = {"kit login", {"login", "kit login"}};
  EXPECT_EQ(run.screens, screens);

  std::vector<std::string> paths;
  for (const kittest::SKitRequest& request : run.world.Kit().Requests()) {
    EXPECT_TRUE(request.signatureOk) << request.target;
    if (request.path != "phoneAdvert") paths.push_back(request.path);
  }
  EXPECT_EQ(paths, (std::vector<std::string>{"handshake", "login"}));
  const std::string token = run.world.Kit().TokenOf(sample::kit::kAccount);
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(KitSignIns(run.login), (std::vector<std::vector<std::string>>{{sample::kit::kAccount, token}}));
  // The client's log lines hold neither the password typed nor the token.
  EXPECT_NE(run.output.find("road: kit login"), std::string::npos);
  for (const std::string& secret : {std::string(sample::kit::kPassword), token}) {
    EXPECT_EQ(run.output.find(secret), std::string::npos) << secret;
  }

  // The kit's screen as the player saw it with the account typed: the
  // sample's kit colours on the background, the fields, the set tick and the
  // login button; the password masked.
  int width = 0;
  int height = 0;
  const std::vector<unsigned char> typed = ReadPng(run.folder + "kit_account_typed.png", &width, &height);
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
      {380, 316, {120, 150, 170}},  // the password field's lower edge, clear of the tick's label
      // The password shows as dots: white centres, the field's colour between them.
      {362, 296, {255, 255, 255}},
      {375, 296, {48, 36, 28}},
      {388, 296, {255, 255, 255}},
      {401, 296, {48, 36, 28}},
  };
  for (const auto& p : kit) {
    EXPECT_EQ(Pixel(typed, width, p.x, p.y), (std::vector<int>{p.rgb[0], p.rgb[1], p.rgb[2], 255})) << p.x << "," << p.y;
  }
}

// Stop "register": on the kit's login the player taps 注册, keeps the
// proposed account, taps 进入游戏 and answers the binding question with 取消;
// the kit service hears the registration and, 5 s later, the login; the new
// account signs in at the login server with its token and plays the
// sample's characters on to the first map.
TEST(SampleRoad, Register) {
  TempFolder pictures;
  SRoadRun run("register", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  std::vector<std::pair<std::string, Names>> screens = kToTheFirstMap;
  screens[3] = {"kit login", {"login", "kit login"}};
  screens.insert(screens.begin() + 4, {{"quick registration", {"login", "kit registration"}},
                                       {"bind question", {"login", "kit registration"}}});
  EXPECT_EQ(run.screens, screens);

  std::vector<std::string> paths;
  for (const kittest::SKitRequest& request : run.world.Kit().Requests()) {
    EXPECT_TRUE(request.signatureOk) << request.target;
    if (request.path != "phoneAdvert") paths.push_back(request.path);
  }
  EXPECT_EQ(paths, (std::vector<std::string>{"handshake", "phoneregist", "login"}));
  const std::vector<std::vector<std::string>> signIns = KitSignIns(run.login);
  ASSERT_EQ(signIns.size(), 1u);
  ASSERT_EQ(signIns[0].size(), 2u);
  const std::string account = signIns[0][0];
  EXPECT_TRUE(std::regex_match(account, std::regex("vn[0-9]{8,9}"))) << account;
  EXPECT_TRUE(run.world.Kit().HasAccount(account));
  EXPECT_EQ(signIns[0][1], run.world.Kit().TokenOf(account));
  EXPECT_EQ(Ids(run.login.Requests()), (std::vector<uint16_t>{NMSG_C_LS_CheckCode, NMSG_C_LS_KitSignIn,
                                                              NMSG_C_LS_ListCharacter, NMSG_C_LS_EnterGame}));
  // The question as the platform's box showed it; the log holds no token.
  EXPECT_NE(run.output.find("是否绑定手机号？"), std::string::npos);
  EXPECT_EQ(run.output.find(signIns[0][1]), std::string::npos);

  // The quick registration as the player saw it: the sample's kit colours on
  // the background, the logo, the line, the fields, 修改 and 进入游戏.
  int width = 0;
  int height = 0;
  const std::vector<unsigned char> shown = ReadPng(run.folder + "quick_registration.png", &width, &height);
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
    const std::vector<int> pixel = Pixel(shown, width, p.x, p.y);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], p.rgb[c], 2) << p.x << "," << p.y;
  }
  // The last frame: the first map with the own figure where the server placed it.
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(run.At(300, 30), (std::vector<int>{130, 177, 235, 255}));
  EXPECT_EQ(run.At(476, 462), (std::vector<int>{200, 60, 50, 255}));
}

// Stop "chat": the main screen's chat button opens the chat window over the
// small background on the world rows, newest at the bottom; the greeting goes
// out once and comes back under the second character's lines with its face;
// a tap on the second character's item link asks the game server for item
// 5001.
TEST(SampleRoad, ChatSendsAGreetingThatComesBackWithItsFace) {
  TempFolder pictures;
  SRoadRun run("chat", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.output.find("BuildByXml failed!"), std::string::npos);
  const Names chat = {"background", "chat"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"chat lines", {}},
                                           {"chat window", chat},
                                           {"chat sent", chat},
                                           {"link tapped", chat}}));
  std::vector<std::string> greetings;
  std::vector<uint32_t> linkAsks;
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    SCC2CS_ChanelChat line;
    SItemInfoRequestCmd asked;
    const auto parse = [&msg](auto& record) {
      return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "chat", __FILE__, __LINE__);
    };
    if (msg.id == NMSG_C_CS_CHAT_ChanelChat && parse(line)) greetings.push_back(line.m_strText);
    if (msg.id == NMSG_C_GS_ItemInfoRequest && parse(asked)) linkAsks.push_back(asked.m_LinkID);
  }
  EXPECT_EQ(greetings, std::vector<std::string>{UTF8ToGB18030("你好/3>")});
  EXPECT_EQ(linkAsks, std::vector<uint32_t>{5001});
  // The face "/3>" (the fourth picture, half size) ends the echoed row, the
  // newest, under the three lines before it; before the send that row was
  // not there.
  int width = 0;
  int height = 0;
  const std::vector<unsigned char> before = ReadPng(run.folder + "chat_window.png", &width, &height);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> face = {143, 139, 60};
  const std::vector<int> shown = run.At(260, 245);
  EXPECT_TRUE(IsShadeOf(shown, face)) << shown[0] << "," << shown[1] << "," << shown[2];
  EXPECT_FALSE(IsShadeOf(Pixel(before, width, 260, 245), face));
}

// The requests of an id the game server heard, in order.
std::vector<nettest::Bytes> RequestsOf(const nettest::CGameTestServer& game, uint16_t id) {
  std::vector<nettest::Bytes> requests;
  for (const nettest::SClientMsg& msg : game.Requests()) {
    if (msg.id == id) requests.push_back(msg.payload);
  }
  return requests;
}

// Stop "mission": the player taps the camp's gate; next to it the talk is
// asked for with the gate's object id, and the server's order (35218 kind 0,
// mission 101) takes the player into the camp: the mission map is built,
// stage 1 starts in area 1 with its first bandits and the start banner
// (the stop's screen checks the stage, the state, the walking area and the
// monsters); once the banner has gone the HUD shows, the bandits' AI runs
// and the held attack hurts one. Nothing is reported while the mission runs.
TEST(SampleRoad, StopMissionEntersTheCampFromItsGate) {
  SRoadRun run("mission");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  const Names controls = {"battle hud", "direction pad"};
  std::vector<std::pair<std::string, Names>> expected = kToTheFirstMap;
  // The banner plays over the bare mission map; the HUD comes after it.
  expected.insert(expected.end(), {{"camp gate", {"main", "main up"}},
                                   {"mission", {}},
                                   {"mission fight", controls},
                                   {"bandit struck", controls}});
  EXPECT_EQ(run.screens, expected);
  const std::vector<nettest::Bytes> commands = ObjectCommands(run.game);
  ASSERT_GE(commands.size(), 2u);
  const uint32_t gate = sample::kMapFigureObject + sample::kCampGateFigure.m_nRefreshID;
  EXPECT_EQ(commands[1], Command(177, {kSampleSelfObject, gate}));
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_GS_BattleMissionBegin).empty());
  // The last frame: the own figure (red) at birth point 1 of the mission map.
  ASSERT_FALSE(run.last.empty());
  EXPECT_TRUE(IsShadeOf(run.At(252, 430), {200, 60, 50}));
}

// Stop "mission won": on through the camp's two stages, the attack held in
// every area, the pad pushed out of a cleared area and to the stage's exit;
// the last monster's fall ends the mission, which is reported once, rated 3
// for a run under the 60 s of the camp.
TEST(SampleRoad, StopMissionWonReportsTheCampsResult) {
  SRoadRun run("mission won");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleMissionBegin),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(sample::kCampMission).UChar(3).UChar(0).Get()}));
}

// Stop "task": the main task's hand-in sign shows over the village chief;
// the task button walks the figure to him, where it asks for his talk, and
// the talk opens.
TEST(SampleRoad, TaskWalksToTheTaskNpcWhoseSignShows) {
  TempFolder pictures;
  SRoadRun run("task", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  std::vector<std::pair<std::string, Names>> screens = ToTheFirstMapAnd({{"task sign", {}}});
  screens.emplace_back("task npc talk", kChiefTalk);
  EXPECT_EQ(run.screens, screens);
  const uint32_t chief = sample::kMapFigureObject + sample::kVillageChiefFigure.m_nRefreshID;
  const std::vector<nettest::Bytes> commands = ObjectCommands(run.game);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), Command(177, {kSampleSelfObject, chief}));
  // The talk's frame shows; the own figure stands by the chief, no longer
  // where the server placed it.
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(run.At(10, 430), (std::vector<int>{210, 170, 90, 255}));
  EXPECT_FALSE(IsShadeOf(run.At(476, 462), {200, 60, 50}));
}

// Stop "shop": the player taps the village chief and through his talk,
// which hands the main task in (30353); the chief then offers only his shop:
// the tap on his line opens it (30752), the server's list shows twenty goods
// and "next" turns to the second page.
TEST(SampleRoad, ShopHandsTheTaskInAndOpensTheChiefsShopAtItsSecondPage) {
  TempFolder pictures;
  SRoadRun run("shop", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.output.find("BuildByXml failed!"), std::string::npos);
  std::vector<std::pair<std::string, Names>> screens = ToTheFirstMapAnd({{"village chief", {}}});
  screens.insert(screens.end(), {{"hand-in talk", kChiefTalk},
                                 {"hand-in answer", kChiefTalk},
                                 {"task handed in", {"main", "main up"}},
                                 {"shop talk", kChiefTalk},
                                 // The talk ended at once for the shop; the main
                                 // screen lies under it.
                                 {"shop", {"main", "main up", "npc shop"}},
                                 {"shop second page", {"main", "main up", "npc shop"}}});
  EXPECT_EQ(run.screens, screens);
  const uint32_t chief = sample::kMapFigureObject + sample::kVillageChiefFigure.m_nRefreshID;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_HandInTask),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(1).ULong(sample::kVillageChief).ULong(chief)
                                             .ULong(sample::kMainTaskID).ULong(0).UChar(0)}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_NormalShopOpen),
            (std::vector<nettest::Bytes>{
                nettest::CTagged().ULong(chief).Int(sample::kChiefShopID).UChar(0).UChar(0).Int(0)}));
  // The second page (the sample's item icons): goods 10 (the sword) in the
  // first slot, 11 (the helmet) in the second and 15 (the red gem) in the
  // sixth, over the shop's frame where the sky was.
  ASSERT_FALSE(run.last.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } pixels[] = {
      {20, 300, {210, 170, 90}},   // the shop's frame
      {78, 100, {210, 215, 230}},  // the sword's blade
      {380, 110, {180, 140, 60}},  // the helmet
      {686, 275, {220, 40, 50}},   // the red gem
  };
  for (const auto& p : pixels) {
    const std::vector<int> at = run.At(p.x, p.y);
    EXPECT_EQ(std::vector<int>(at.begin(), at.begin() + 3), p.rgb) << p.x << "," << p.y;
  }
}

// Stop "daytask": the daily-task window shows the server's daily task, its
// rewards, its state and the day's count; it asked the server again.
TEST(SampleRoad, DayTaskShowsTheServersDailyTaskAndCount) {
  TempFolder pictures;
  SRoadRun run("daytask", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"day task button", {}}, {"day task", {"day task"}}}));
  // Once after the formula parameters, once on opening; every field 0.
  const nettest::Bytes question = {0x01, 0x00, 0x05, 0x80, 0x01, 0x00, 0x05, 0x80, 0x07, 0x80, 0x05, 0x80};
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_DayTaskList), (std::vector<nettest::Bytes>{question, question}));
  // The window's frame, and the day's bar filled to its first fifth (1 of 5).
  ASSERT_FALSE(run.last.empty());
  EXPECT_TRUE(IsShadeOf(run.At(60, 300), {210, 170, 90}));
  EXPECT_TRUE(IsShadeOf(run.At(110, 172), {70, 190, 80}));
  EXPECT_FALSE(IsShadeOf(run.At(300, 172), {70, 190, 80}));
}

// Stop "map": the world map walks the figure from the village to the field,
// then one request for map 2 goes out and the field is built.
TEST(SampleRoad, MapWalksToTheFieldAndEntersIt) {
  TempFolder pictures;
  SRoadRun run("map", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.output.find("BuildByXml failed!"), std::string::npos);
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"map button", {}}, {"world map", {"world map"}}, {"second map", {}}}));
  S_C_GS_GoMap field;
  field.m_SceneID = SCENE_ID(sample::kSecondMap, 0);
  const CMemoryBuffer bytes = WriteRecord(field);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_SCENE_GoMap),
            (std::vector<nettest::Bytes>{nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength())}));
  // The world map showed the own figure on the village's button.
  int width = 0;
  int height = 0;
  const std::vector<unsigned char> shown = ReadPng(run.folder + "world_map.png", &width, &height);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(Pixel(shown, width, 200, 484), (std::vector<int>{200, 60, 50, 255}));
  // The field: grass where the village has its sky, the own figure where
  // the server placed it.
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(run.At(300, 30), (std::vector<int>{61, 113, 51, 255}));
  EXPECT_EQ(run.At(476, 462), (std::vector<int>{200, 60, 50, 255}));
}

// Stop "team": in the chat window the player asks for GM rights and has the
// second character invite him; the invitation box names its team, OK
// accepts it, the server answers with the join and the world tab shows the
// invitation's line.
TEST(SampleRoad, TeamJoinsTheSecondCharactersTeamThroughTheInvitationBox) {
  TempFolder pictures;
  SRoadRun run("team", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.output.find("BuildByXml failed!"), std::string::npos);
  const Names chat = {"background", "chat"};
  const Names box = {"message box", "background", "chat"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"team chat button", {}},
                                           {"team gm", chat},
                                           {"team invitation", box},
                                           {"team joined", chat}}));
  STeamResultReturn accept;
  accept.m_Result = 11;
  accept.m_TeamID = 7001;
  accept.m_PlayerID = 5001;  // the first character's global id
  accept.m_bAccept = true;
  const CMemoryBuffer bytes = WriteRecord(accept);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_InviteTeamReturn),
            (std::vector<nettest::Bytes>{nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength())}));
  // The box's OK button over the chat window, gone once it was tapped.
  int width = 0;
  int height = 0;
  const std::vector<unsigned char> asked = ReadPng(run.folder + "team_invitation.png", &width, &height);
  ASSERT_FALSE(asked.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> red = {170, 40, 30};
  EXPECT_TRUE(IsShadeOf(Pixel(asked, width, 430, 345), red));
  EXPECT_FALSE(IsShadeOf(run.At(430, 345), red));
}

// Each stop's file registers it under its name; a name is taken once.
TEST(SampleRoad, StopsAreFoundByTheirNamesAndANameIsTakenOnce) {
  for (const char* name : {"npc", "encounter", "monster cast", "monster hit", "auto fight", "menu", "role", "bag", "mail",
                           "kit login", "register", "chat", "task", "daytask", "map", "skills", "team",
                           "arena", "boards", "tutorial", "mission", "mission won", "shop", "notices"}) {
    ASSERT_NE(FindRoadStop(name), nullptr) << name;
    EXPECT_EQ(FindRoadStop(name)->m_strName, name);
  }
  for (const SRoadStop& stop : RoadStops()) {
    EXPECT_FALSE(stop.m_strPurpose.empty()) << stop.m_strName;
    EXPECT_FALSE(RegisterRoadStop({stop.m_strName, "again", nullptr})) << stop.m_strName;
  }
  EXPECT_EQ(FindRoadStop("nowhere"), nullptr);
}

}  // namespace

// Stop "arena": the top bar's arena button asks the centre server for the
// arena board and the game server for the prize; the arena opens on the
// reply with seven opponents, the prize and the battle log; the seventh
// opponent's view button asks for that player.
TEST(SampleRoad, Arena) {
  TempFolder pictures;
  SRoadRun run("arena", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.output.find("BuildByXml failed!"), std::string::npos);
  std::vector<std::pair<std::string, Names>> expected = kToTheFirstMap;
  expected.insert(expected.end(), {{"map", {"main", "main up"}},
                                   {"arena", {"main", "main up", "arena"}},
                                   {"viewing", {"main", "main up", "waiting", "background", "inspect role"}}});
  EXPECT_EQ(run.screens, expected);
  // The first opponent row selected, the second plain; the lost defence on
  // the log's top row offers its counter-attack.
  ExpectScreenPixels(run.folder + "arena.png",
                     {
                         {310, 121, {150, 110, 40}, "the selected opponent row"},
                         {310, 159, {46, 52, 70}, "the next opponent row"},
                         {850, 497, {170, 40, 30}, "the counter-attack button"},
                     },
                     false);
  EXPECT_EQ(RequestsOf(run.game, 40201), (std::vector<nettest::Bytes>{nettest::CTagged().UChar(0).UChar(2)}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_DeadWarGetBoardPrize),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(1).UChar(1).UChar(0)}));
  // The seventh row is the first opponent of the second list.
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_ApplyPlayerInfo),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(0).ULong(sample::kArenaFirstOpponent)}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_PlayerEventLog).size(), 2u);
}

// Stop "boards": the top bar's ranking button shows the board as it stands
// (nothing asked), its level tab asks for board 7 and opens on the reply.
TEST(SampleRoad, Boards) {
  TempFolder pictures;
  SRoadRun run("boards", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  std::vector<std::pair<std::string, Names>> expected = kToTheFirstMap;
  expected.insert(expected.end(), {{"map", {"main", "main up"}},
                                   {"ranking board", {"main", "main up", "background", "ranking board"}},
                                   {"level board", {"main", "main up", "background", "ranking board"}}});
  EXPECT_EQ(run.screens, expected);
  // The level board's first row selected, the fourth plain.
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(run.At(495, 194), (std::vector<int>{150, 110, 40, 255}));
  EXPECT_EQ(run.At(495, 326), (std::vector<int>{46, 52, 70, 255}));
  EXPECT_EQ(RequestsOf(run.game, 40201), (std::vector<nettest::Bytes>{nettest::CTagged().UChar(7).UChar(1)}));
}
namespace {

// Stop "tutorial": a character created in the list enters; its story plays
// line by line, then the guide's step is tapped. The server heard the
// story's end once with its first line's id, and the finished type.
TEST(SampleRoad, TutorialPlaysTheNewCharactersStoryAndGuideStep) {
  TempFolder pictures;
  SRoadRun run("tutorial", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  const std::vector<std::pair<std::string, Names>> expected = {
      {"logo", {"logo", "update"}},
      {"update question", {"logo", "update"}},
      {"login dialog", {"login", "waiting"}},
      {"account selection", {"login", "account selection"}},
      {"character list", {"character list"}},
      {"character creation", {"character creation"}},
      {"loading", {"loading"}},
      {"first map", {"main", "main up", "notice"}},
      // The top bar's panels and toggle hide under the story; the bar stays.
      {"story line", {"main up", "story"}},
      {"story answer", {"main up", "story"}},
      {"guide step", {"main", "main up", "guide message"}},
      {"guide done", {"main", "main up"}},
  };
  EXPECT_EQ(run.screens, expected);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_GutTalkRt),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(sample::kStoryFirstLine).Get()}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_SNewHandHelp),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(sample::kSampleTutorialType).Get()}));
  // The guide's gold ring round the system button (upper right, partly
  // under the top bar's arena button) while the step waits, gone once it
  // is done.
  int width = 0;
  int height = 0;
  const std::vector<unsigned char> step = ReadPng(run.folder + "guide_step.png", &width, &height);
  ASSERT_FALSE(step.empty());
  ASSERT_FALSE(run.last.empty());
  const auto ringPixels = [&](const auto& pixelAt) {
    int count = 0;
    for (int y = 80; y < 220; ++y) {
      for (int x = 860; x < 960; ++x) count += IsShadeOf(pixelAt(x, y), {255, 200, 40}) ? 1 : 0;
    }
    return count;
  };
  EXPECT_GT(ringPixels([&](int x, int y) { return Pixel(step, width, x, y); }), 120);
  EXPECT_LT(ringPixels([&](int x, int y) { return run.At(x, y); }), 30);
}

// The other stops play a character that was there: no story, no guide.
TEST(SampleRoad, AnExistingCharacterMeetsNoStory) {
  SRoadRun run("daytask");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_GS_GutTalkRt).empty());
  for (const auto& [name, dialogs] : run.screens) {
    EXPECT_EQ(std::find(dialogs.begin(), dialogs.end(), "story"), dialogs.end()) << name;
  }
}

}  // namespace

namespace {

// Stop "notices": through GM rights the server sends its notices; with the
// chat window closed the centre bar runs the announcement over the map and
// the main screen's strip shows the newest chat rows; a level-up then shows
// its dialog over the chat window and a tap closes it.
TEST(SampleRoad, NoticesShowTheCentreBarTheChatRowsAndTheLevelUp) {
  TempFolder pictures;
  SRoadRun run("notices", pictures.path());
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.reached);
  EXPECT_EQ(run.output.find("BuildByXml failed!"), std::string::npos);
  const Names chat = {"background", "chat"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"notices chat button", {}},
                                           {"notices gm", chat},
                                           {"centre bar", {}},
                                           {"level up gm", chat},
                                           {"level up", {"background", "chat", "level up"}},
                                           {"level up closed", chat}}));
  int width = 0;
  int height = 0;
  // Points of the colour in the rectangle [x0, x1) × [y0, y1) of a picture.
  const auto count = [&](const std::vector<unsigned char>& picture, int x0, int y0, int x1, int y1,
                         const std::vector<int>& colour) {
    int points = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) points += IsShadeOf(Pixel(picture, width, x, y), colour) ? 1 : 0;
    }
    return points;
  };
  // The announcement's white text inside the centre bar's strip; the world
  // rows in their channel's colour in the strip at the bottom left.
  const std::vector<unsigned char> bar = ReadPng(run.folder + "centre_bar.png", &width, &height);
  ASSERT_FALSE(bar.empty());
  EXPECT_GT(count(bar, 202, 58, 758, 110, {255, 255, 255}), 40);
  const gx::_gxColor3B world = CClientChat::GetChannelColor(CClientChat::kWorld);
  EXPECT_GT(count(bar, 0, 572, 376, 630, {world.r, world.g, world.b}), 200);
  // The level-up dialog's blue titles over the chat window, gone once it was tapped.
  const std::vector<unsigned char> levelUp = ReadPng(run.folder + "level_up.png", &width, &height);
  ASSERT_FALSE(levelUp.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> title = {40, 70, 120};
  EXPECT_GT(count(levelUp, 500, 170, 760, 330, title), 2000);
  EXPECT_LT(count(run.last, 500, 170, 760, 330, title), 100);
}

}  // namespace

// The README's road, off screen, as the client runs it: the sample tree and
// the local servers (on ports of their own), the client's application object
// with the road's player, from the start through the update, the login, the
// character list and the entry into the game to the first map. With
// ORLYX_ROAD_PICTURES set to a folder, the player's pictures of the screens
// are written there to be looked at.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/client/ClientOptions.h"
#include "app/device/NetworkStatus.h"
#include "game/data/CSmFileUtils.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/road/SampleRoadApp.h"
#include "tools/sample/servers/SampleGameChat.h"
#include "tools/sample/servers/SampleWorld.h"
#include "tools/sample/tree/SampleTree.h"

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

TEST(SampleRoad, PlaysFromTheStartToTheFirstMap) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  nettest::CLoginTestServer& login = world.Login();
  nettest::CGameTestServer& game = world.Game();
  TempFolder writable;

  CSampleRoadApp app(CRoadPlayer::Clock::now());
  const char* pictures = std::getenv("ORLYX_ROAD_PICTURES");
  if (pictures != nullptr && *pictures != '\0') app.SetPictureFolder(std::string(pictures) + "/");
  SClientOptions options;
  options.m_strResourceRoot = world.Resources();
  options.m_strWritableFolder = writable.path();
  options.m_bWindowed = false;
  options.m_strPngPath = writable.file("last_frame.png");
  ASSERT_EQ(RunSampleRoad(app, options), 0);

  // Each screen of the road, in order, by the dialogs it showed.
  const SRoadReport& report = app.GetReport();
  EXPECT_TRUE(report.m_bReachedMap);
  EXPECT_EQ(report.m_strStuck, "");
  const struct {
    const char* screen;
    Names dialogs;
  } expected[] = {
      {"logo", {"logo", "update"}},
      {"update question", {"logo", "update"}},
      {"login dialog", {"login", "waiting"}},  // asking for the server list
      {"account selection", {"login", "account selection"}},
      {"character list", {"character list"}},
      {"loading", {"loading"}},
      // The own figure stands on the map: the loading screen went; the
      // notice dialog opened with the formula parameters.
      {"first map", {"notice"}},
  };
  ASSERT_EQ(report.m_Screens.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(report.m_Screens[i].m_strName, expected[i].screen);
    EXPECT_EQ(report.m_Screens[i].m_Dialogs, expected[i].dialogs) << expected[i].screen;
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
  int width = 0;
  int height = 0;
  const std::vector<unsigned char> last = ReadPng(options.m_strPngPath, &width, &height);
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
  };
  for (const auto& p : pixels) EXPECT_EQ(Pixel(last, width, p.x, p.y), p.rgba) << p.x << "," << p.y;
}

}  // namespace

// The road's stops of the mall and the settings: a limited goods bought up to
// its limit through the purchase dialog; the music turned off and other
// players hidden.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/MallRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameMall.h"

namespace {

// Points of exactly the colour (each channel within 3) in the box [x0, x1) ×
// [y0, y1): the limit texts' pure green and red.
int CountColour(const SPicture& picture, int x0, int y0, int x1, int y1, const std::vector<int>& colour) {
  int points = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::vector<int> pixel = picture.At(x, y);
      bool same = true;
      for (int c = 0; c < 3; ++c) same = same && std::abs(pixel[c] - colour[c]) <= 3;
      points += same ? 1 : 0;
    }
  }
  return points;
}

// Stop "mall": the list asked for as an opening, its goods named, the third
// page's amulet bought twice in one purchase, its limit reached; no button of
// the top bar over the mall, and the main screen back once it closed.
TEST(SampleRoad, MallBuysTheLimitedAmuletUpToItsLimit) {
  TempFolder pictures;
  SRoadRun run("mall", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names mall = {"mall"};
  Screens stop = {{"mall button", {}},
                  {"mall", mall},
                  {"mall limits", mall},
                  {"mall purchase", {"mall", "mall purchase"}},
                  {"mall purchase two", {"mall", "mall purchase"}},
                  {"mall bought", mall}};
  stop.insert(stop.end(), kBackOnTheMainScreen.begin(), kBackOnTheMainScreen.end());
  EXPECT_EQ(run.screens, ToTheFirstMapAnd(stop));
  ExpectTopBarHidden(run.folder + "mall_bought.png", false);
  const std::vector<SMallGoodsInfoCmd> requests =
      RecordsHeard<SMallGoodsInfoCmd>(run.game.Requests(), NMSG_C_GS_MallGoodsInfo);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].m_Command, SMallGoodsInfoCmd::kGoodsList);
  EXPECT_EQ(requests[0].m_FirstInt, -1);
  EXPECT_EQ(requests[1].m_Command, SMallGoodsInfoCmd::kPurchase);
  EXPECT_EQ(requests[1].m_FirstInt, kSampleLimitedGoods);
  EXPECT_EQ(requests[1].m_SecondInt, 2);
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  for (const char* name : {"lbl_item_Name_0 回春丹", "lbl_item_Name_0 蓝宝石", "lbl_item_Name_1 护身符"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
  }
  // The amulet's limit: 1/3 in green on the third page, 3/3 in red once
  // bought; at the count of two the purchase dialog hides +1 and +10.
  const SPicture limits = ReadPicture(run.folder + "mall_limits.png");
  ASSERT_FALSE(limits.empty());
  EXPECT_GT(CountColour(limits, 596, 192, 640, 218, {0, 255, 0}), 10);
  const SPicture two = ReadPicture(run.folder + "mall_purchase_two.png");
  ASSERT_FALSE(two.empty());
  EXPECT_GT(CountShades(two, 300, 252, 430, 296, {170, 40, 30}), 1000);
  EXPECT_EQ(CountShades(two, 560, 252, 670, 296, {170, 40, 30}), 0);
  const SPicture bought = ReadPicture(run.folder + "mall_bought.png");
  ASSERT_FALSE(bought.empty());
  EXPECT_GT(CountShades(bought, 596, 192, 640, 218, {255, 0, 0}), 20);
  EXPECT_EQ(CountColour(bought, 596, 192, 640, 218, {0, 255, 0}), 0);
}

// Stop "settings": the hide-players choice heard once, the music kept off in
// the writable folder's settings file.
TEST(SampleRoad, SettingsTurnTheMusicOffAndHideOtherPlayers) {
  TempFolder pictures;
  SRoadRun run("settings", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names settings = {"settings"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"settings button", {}},
                                           {"settings", settings},
                                           {"settings music off", settings},
                                           {"settings players hidden", settings},
                                           {"settings closed", {}}}));
  SSimpleComMsg hide;
  hide.AddInt(1);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_SETTING_HideOtherPlayers), std::vector<nettest::Bytes>{BytesOf(hide)});
  std::ifstream file(run.writable.file("UserDefault.xml"));
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("<bg_music>false</bg_music>"), std::string::npos) << text.str();
  // The chosen world's name, in UTF-8 as the whole file.
  EXPECT_NE(text.str().find("<ServerName>本地一服</ServerName>"), std::string::npos) << text.str();
  EXPECT_TRUE(IsUTF8(text.str()));
  // Before closing: music shows its off button, hiding players its on one.
  const SPicture hidden = ReadPicture(run.folder + "settings_players_hidden.png");
  ASSERT_FALSE(hidden.empty());
  EXPECT_GT(CountShades(hidden, 504, 224, 636, 260, {20, 20, 24}), 1000);
  EXPECT_GT(CountShades(hidden, 504, 384, 636, 420, {170, 40, 30}), 1000);
}

}  // namespace

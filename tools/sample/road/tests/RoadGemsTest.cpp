// Stops "gems" and "gem taken off closed": the inlay and composition pages
// of the strengthening frame, and an answer that comes after the frame
// closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/protocol/ItemRequestRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameGems.h"
#include "tools/sample/servers/SampleGameRole.h"

namespace {

// bt_qianghua and tab 2 open the inlay page; the worn sword chosen in the
// equipment chooser, its second hole and the blue gem send one 30912,
// whose reply shows the gem in the hole. Tab 3 takes the three like gems
// into the composition slots (three 30332 of purpose 2, the next level's
// item-table id) and bt_shengpin sends one 30915 of the three.
const Names kGemFrame = {"background", "strengthening"};

// The screens from the first map to the blue gem picked for the sword's
// hole, then those given.
Screens ThroughTheGemPickAnd(const Screens& more) {
  Screens stop = {{"main menu", {}},
                  {"menu retracted", {}},
                  {"menu", {}},
                  {"strengthening", kGemFrame},
                  {"inlay", kGemFrame},
                  {"equipment chooser", {"background", "strengthening", "equipment chooser"}},
                  {"sword chosen", kGemFrame},
                  {"gem in the hole", kGemFrame}};
  stop.insert(stop.end(), more.begin(), more.end());
  return ToTheFirstMapAnd(stop);
}

// The one inlay the game server heard: the blue gem into the sword's second hole.
void ExpectTheBlueGemInlay(const SRoadRun& run) {
  SCC2GS_EquipBeSetInfo inlay;
  inlay.m_ItemID = sample::kWornSwordID;
  inlay.m_GemItemID = sample::kBlueGemID;
  inlay.m_Hole = 1;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_EquipBeSetInfo), std::vector<nettest::Bytes>{BytesOf(inlay)});
}

TEST(SampleRoad, Gems) {
  TempFolder pictures;
  SRoadRun run("gems", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ThroughTheGemPickAnd({{"inlaid", kGemFrame},
                                               {"composition", kGemFrame},
                                               {"gems in the slots", kGemFrame},
                                               {"composed", kGemFrame}}));
  ExpectTheBlueGemInlay(run);
  SGLAskItemInfo ask;
  ask.m_Purpose = 2;
  ask.m_ExcelIDs = {sample::kLikeGemExcelID + 1};
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_AskItemInfo), std::vector<nettest::Bytes>(3, BytesOf(ask)));
  SGS2CC_GemCompose compose;
  for (unsigned long long id : sample::kLikeGemIDs) compose.m_Stacks.push_back({id, 1});
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_GemCompose), std::vector<nettest::Bytes>{BytesOf(compose)});

  const std::vector<int> blue = {50, 90, 230};
  const std::vector<int> red = {220, 40, 50};
  ExpectScreenPixels(run.folder + "gem_in_the_hole.png", {{700, 285, blue, "the picked blue gem in the second hole"}});
  ExpectScreenPixels(run.folder + "inlaid.png", {{700, 285, blue, "the blue gem inlaid in the second hole"}});
  ExpectScreenPixels(run.folder + "gems_in_the_slots.png",
                     {{563, 165, red, "the first like gem in slot 0"},
                      {700, 165, red, "the second in slot 1"},
                      {836, 165, red, "the third in slot 2"},
                      {697, 285, red, "the first slot's gem in the result slot"}});
  // The filters (全部, disabled, without its plate) stand below the list
  // board's top rim (92 to 116), which shows whole.
  const SPicture composition = ReadPicture(run.folder + "composition.png");
  ASSERT_FALSE(composition.empty());
  EXPECT_EQ(CountShades(composition, 50, 93, 430, 115, {110, 130, 170}), 380 * 22) << "the list board's top rim";
  ExpectScreenPixels(run.folder + "composed.png", {{80, 265, red, "the composed gem listed after the life gem"},
                                                   {80, 418, blue, "the defence gem fourth"}});
}

// The pick as in "gems"; the inlay (30912) and the top bar's toggle in one
// frame: the frame closes first, and its inlay page, hidden, still takes
// the answer (36012) and holds the sword with the gem in its hole.
TEST(SampleRoad, GemInlaidClosed) {
  TempFolder pictures;
  SRoadRun run("gem inlaid closed", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ThroughTheGemPickAnd({{"inlaid behind the closed frame", {}}}));
  ExpectTheBlueGemInlay(run);
}

}  // namespace

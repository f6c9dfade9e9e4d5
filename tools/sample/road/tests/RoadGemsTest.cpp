// Stop "gems": the inlay and composition pages of the strengthening frame.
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
TEST(SampleRoad, Gems) {
  TempFolder pictures;
  SRoadRun run("gems", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names frame = {"background", "strengthening"};
  const Names chooser = {"background", "strengthening", "equipment chooser"};
  Screens stop = {{"main menu", {}},     {"menu retracted", {}},  {"menu", {}},
                  {"strengthening", frame}, {"inlay", frame},       {"equipment chooser", chooser},
                  {"sword chosen", frame},  {"gem in the hole", frame}, {"inlaid", frame},
                  {"composition", frame},   {"gems in the slots", frame}, {"composed", frame}};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd(stop));
  SCC2GS_EquipBeSetInfo inlay;
  inlay.m_ItemID = sample::kWornSwordID;
  inlay.m_GemItemID = sample::kBlueGemID;
  inlay.m_Hole = 1;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_EquipBeSetInfo), std::vector<nettest::Bytes>{BytesOf(inlay)});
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
  ExpectScreenPixels(run.folder + "composed.png", {{80, 265, red, "the composed gem listed after the life gem"},
                                                   {80, 418, blue, "the defence gem fourth"}});
}

}  // namespace

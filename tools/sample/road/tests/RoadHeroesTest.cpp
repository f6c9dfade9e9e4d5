// The road's hero dialogs: a new character's guide opens the line-up dialog,
// the player drags a bench companion into the open place and the guide then
// has the hero fostered once in the foster dialog; the fate
// tutorial's guide opens the fate dialog and the player drags a soul into
// the hero's open slot; the top bar's soul button opens the summon dialog,
// where a soul is summoned, then devoured in the devour dialog.

#include <gtest/gtest.h>

#include <vector>

#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleGameSouls.h"
#include "tools/sample/tree/SampleHeroDialogs.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

namespace {

// Stop "lineup": after the tutorial's first type the line-up guide shows the
// dialog; the drag from the bench's first head onto the fourth place sends
// the change once and the server's line-up follows. The guide's next step
// opens the foster dialog on the hero; the tap on its marked foster button
// sends one foster of the hero, the server's raised values follow and the
// guide's type ends.
TEST(SampleRoad, LineupGuideDragsABenchCompanionIntoTheOpenPlaceAndFostersTheHero) {
  TempFolder pictures;
  SRoadRun run("lineup", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  ASSERT_GE(run.screens.size(), 3u);
  const auto& guide = run.screens[run.screens.size() - 3];
  EXPECT_EQ(guide, (std::pair<std::string, Names>{"line-up guide", {"main", "main up", "background", "lineup"}}));
  EXPECT_EQ(run.screens[run.screens.size() - 2],
            (std::pair<std::string, Names>{"foster guide",
                                           {"main", "main up", "background", "lineup", "foster", "guide message"}}));
  EXPECT_EQ(run.screens.back(),
            (std::pair<std::string, Names>{"fostered", {"main", "main up", "background", "lineup", "foster"}}));
  const uint32_t companion = sample::kSampleCompanionIDs[2];
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_GodLineupChange),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(companion).UChar(255).UChar(3).Get()}));
  const uint32_t hero = SampleHeroID(run.game.Script());
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_RoleFoster),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(hero).UChar(0).Get()}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_SNewHandHelp),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(sample::kSampleTutorialType).Get(),
                                         nettest::CTagged().UChar(sample::kSampleLineupTutorialType).Get()}));
  // The fourth place (window at 358, 106) shows a face after the drop, where
  // the line-up guide's picture showed its empty dark frame; the bench's
  // first head shows the last companion's face once the guide's message
  // box is gone.
  const SPicture before = ReadPicture(run.folder + "line-up_guide.png");
  const SPicture foster = ReadPicture(run.folder + "foster_guide.png");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(foster.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> skin = {240, 206, 170};
  EXPECT_LT(CountShades(before, 388, 136, 424, 166, skin), 50);
  EXPECT_GT(CountShades(foster, 388, 136, 424, 166, skin), 400);
  EXPECT_GT(CountShades(run.last, 94, 298, 130, 328, skin), 400);
  // The foster dialog (window at 500, 60) shows the hero's values in red
  // digits and the guide's yellow ring round its foster button (centre 620,
  // 522), which the last picture no longer shows.
  const std::vector<int> red = {235, 45, 40};
  const std::vector<int> ring = {255, 200, 40};
  EXPECT_GT(CountShades(foster, 620, 165, 720, 195, red), 100);
  EXPECT_GT(CountShades(foster, 580, 480, 660, 560, ring), 200);
  EXPECT_LT(CountShades(run.last, 580, 480, 660, 560, ring), 20);
  // The page buttons (disabled, without their plates) and 萃炼 stand on the
  // fill: the frame's bottom rim (574 to 600) shows whole left of the top
  // bar's button.
  const SPicture lineup = ReadPicture(run.folder + "line-up_guide.png");
  ASSERT_FALSE(lineup.empty());
  EXPECT_EQ(CountShades(lineup, 62, 575, 800, 599, {200, 170, 100}), 738 * 24) << "the bottom rim";
  // The title, the places, the bench and the card stand on the fill too:
  // the top rim (40 to 66) and the left one (20 to 59) show whole.
  EXPECT_EQ(CountShades(lineup, 21, 41, 859, 66, {200, 170, 100}), 838 * 25) << "the top rim";
  EXPECT_EQ(CountShades(lineup, 21, 70, 58, 570, {200, 170, 100}), 37 * 500) << "the left rim";
  // Its panel hides the line-up card's name under it.
  ExpectScreenPixels(run.folder + "foster_guide.png", {{787, 260, {24, 28, 40}, "the foster panel over the card"}}, false);
}

// Stop "fate": the GM command brings the fate tutorial, whose guide opens the
// fate dialog; the drag from the bag's second cell onto the second slot sends
// the move once with the hero's grid index, the server's update follows and
// the guide's type ends.
TEST(SampleRoad, FateGuideDragsABagSoulIntoTheOpenSlot) {
  TempFolder pictures;
  SRoadRun run("fate", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  ASSERT_GE(run.screens.size(), 2u);
  const auto& guide = run.screens[run.screens.size() - 2];
  EXPECT_EQ(guide, (std::pair<std::string, Names>{"fate guide", {"main", "main up", "background", "fate"}}));
  EXPECT_EQ(run.screens.back(),
            (std::pair<std::string, Names>{"fate soul worn", {"main", "main up", "background", "fate"}}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_Item_MovePos),
            (std::vector<nettest::Bytes>{nettest::CTagged()
                                             .ULongLong(sample::kTortoiseSoulID)
                                             .UChar(sample::kSoulBagPanel)
                                             .UShort(1)
                                             .UChar(sample::kSoulWornPanel)
                                             .UShort(1)
                                             .UChar(0)
                                             .Get()}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_SNewHandHelp),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(sample::kSampleFateTutorialType).Get()}));
  // The second slot (centre 200, 144) shows the blue soul after the drop,
  // its empty frame before; the bag's second cell (202, 326) is empty after
  // it, the first still holds the red soul.
  const SPicture before = ReadPicture(run.folder + "fate_guide.png");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> blue = {60, 150, 230};
  const std::vector<int> red = {230, 70, 40};
  EXPECT_LT(CountShades(before, 186, 130, 214, 158, blue), 50);
  EXPECT_GT(CountShades(run.last, 186, 130, 214, 158, blue), 400);
  EXPECT_LT(CountShades(run.last, 190, 314, 214, 338, blue), 50);
  EXPECT_GT(CountShades(run.last, 80, 314, 104, 338, red), 300);
  // The title 命格 stands on the fill: the frame's top rim (40 to 66) shows
  // whole between its side rims.
  EXPECT_EQ(CountShades(run.last, 62, 41, 818, 65, {200, 170, 100}), 756 * 24) << "the top rim";
}

// Stop "souls": bt_HunPo opens the summon dialog; the level-1 summon is
// sent once and the new green soul shows with its burst; the devour dialog
// sends one devour of it by the tiger (the bonus is the pulse's of the
// moment, within the sample's maximum), the tiger grows a level and the gain
// floats; bt_zhuangbei opens the fate dialog.
TEST(SampleRoad, Souls) {
  TempFolder pictures;
  SRoadRun run("souls", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  ASSERT_GE(run.screens.size(), 4u);
  const size_t n = run.screens.size();
  EXPECT_EQ(run.screens[n - 4], (std::pair<std::string, Names>{"souls summoned", {"main", "main up", "background", "summon"}}));
  EXPECT_EQ(run.screens[n - 3], (std::pair<std::string, Names>{"souls devour", {"main", "main up", "background", "devour"}}));
  EXPECT_EQ(run.screens[n - 2],
            (std::pair<std::string, Names>{"souls devoured", {"main", "main up", "background", "devour"}}));
  EXPECT_EQ(run.screens.back(), (std::pair<std::string, Names>{"souls fate", {"main", "main up", "background", "fate"}}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_MINGGE_Summon),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(1).UChar(1).Int(1).Get()}));
  const std::vector<nettest::Bytes> devours = RequestsOf(run.game, NMSG_C_GS_MINGGE_Devour);
  ASSERT_EQ(devours.size(), 1u);
  SSimpleComMsg devour;
  ASSERT_TRUE(ReadFromSerializeBufferEx(devour, devours[0].data(), devours[0].size(), "devour", __FILE__, __LINE__));
  long long devourer = 0;
  long long victim = 0;
  int zero = -1;
  int bonus = -1;
  EXPECT_TRUE(devour.GetLongLong(1, devourer) && devour.GetLongLong(2, victim) && devour.GetInt(1, zero) &&
              devour.GetInt(2, bonus));
  EXPECT_EQ(std::vector<long long>({devourer, victim, zero}),
            std::vector<long long>({static_cast<long long>(sample::kTigerSoulID),
                                    static_cast<long long>(sample::kFirstSummonedSoulID), 0}));
  EXPECT_GE(bonus, 0);
  const SPicture summoned = ReadPicture(run.folder + "souls_summoned.png");
  const SPicture devoured = ReadPicture(run.folder + "souls_devoured.png");
  ASSERT_FALSE(summoned.empty());
  ASSERT_FALSE(devoured.empty());
  // The summoned green soul (a red flame) shows in the summon picture and in
  // the bag's fourth cell; in the devour dialog the tiger (a red flame) sits
  // in the devourer's slot, its own cell (the grid's second) and the green
  // soul's (the fifth) are empty, the wolf still in the first.
  const std::vector<int> red = {230, 70, 40};
  EXPECT_GT(CountShades(summoned, 676, 136, 700, 160, red), 200);
  EXPECT_GT(CountShades(summoned, 410, 326, 434, 350, red), 200);
  EXPECT_GT(CountShades(devoured, 428, 128, 452, 152, red), 200);
  EXPECT_LT(CountShades(devoured, 200, 304, 224, 328, red), 20);
  EXPECT_LT(CountShades(devoured, 536, 304, 560, 328, red), 20);
  EXPECT_GT(CountShades(devoured, 88, 304, 112, 328, red), 200);
  // The title 聚魂 stands on the fill: the frame's top rim (40 to 66) shows
  // whole between its side rims.
  EXPECT_EQ(CountShades(summoned, 62, 41, 818, 65, {200, 170, 100}), 756 * 24) << "the top rim";
}

}  // namespace

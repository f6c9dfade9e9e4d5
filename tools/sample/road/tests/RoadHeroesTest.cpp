// The road's hero dialogs: a new character's guide opens the line-up dialog
// and the player drags a bench companion into the open place.

#include <gtest/gtest.h>

#include <vector>

#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/LineupRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/tree/SampleHeroDialogs.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

namespace {

// Stop "lineup": after the tutorial's first type the line-up guide shows the
// dialog; the drag from the bench's first head onto the fourth place sends
// the change once, the server's line-up follows and the guide's type ends.
TEST(SampleRoad, LineupGuideDragsABenchCompanionIntoTheOpenPlace) {
  TempFolder pictures;
  SRoadRun run("lineup", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  ASSERT_GE(run.screens.size(), 2u);
  const auto& guide = run.screens[run.screens.size() - 2];
  EXPECT_EQ(guide, (std::pair<std::string, Names>{"line-up guide", {"main", "main up", "background", "lineup"}}));
  EXPECT_EQ(run.screens.back(),
            (std::pair<std::string, Names>{"line-up changed", {"main", "main up", "background", "lineup"}}));
  const uint32_t companion = sample::kSampleCompanionIDs[2];
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_GodLineupChange),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(companion).UChar(255).UChar(3).Get()}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_SNewHandHelp),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(sample::kSampleTutorialType).Get(),
                                         nettest::CTagged().UChar(sample::kSampleLineupTutorialType).Get()}));
  // The fourth place (window at 380, 90) shows a face after the drop, where
  // the guide's picture showed its empty dark frame; the bench's first head
  // shows the last companion's face.
  const SPicture before = ReadPicture(run.folder + "line-up_guide.png");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> skin = {240, 206, 170};
  EXPECT_LT(CountShades(before, 410, 120, 446, 150, skin), 50);
  EXPECT_GT(CountShades(run.last, 410, 120, 446, 150, skin), 400);
  EXPECT_GT(CountShades(run.last, 80, 290, 116, 320, skin), 400);
}

}  // namespace

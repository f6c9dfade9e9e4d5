// The road's new character: its story and the guide's first step; and the
// character that was there, which meets neither.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/StoryRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

namespace {

// Stop "tutorial": a character created in the list enters; its story plays
// line by line, then the guide's step is tapped. The server heard the
// story's end once with its first line's id, and the finished type.
TEST(SampleRoad, TutorialPlaysTheNewCharactersStoryAndGuideStep) {
  TempFolder pictures;
  SRoadRun run("tutorial", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Screens expected = {
      {"logo", {"logo", "update"}},
      {"update question", {"logo", "update"}},
      {"login dialog", {"login", "waiting"}},
      {"kit login", {"login", "kit login"}},
      {"character list", {"character list"}},
      {"character creation", {"character creation"}},
      {"loading", {"loading"}},
      {"first map", {"main", "main up", "notice"}},
      // The top bar's panels and toggle hide under the story; the bar stays.
      {"story line", {"main up", "story"}},
      {"story answer", {"main up", "story"}},
      {"guide step", {"main", "main up", "guide message"}},
      // The guide's button opened the settings.
      {"guide done", {"main", "main up", "settings"}},
  };
  EXPECT_EQ(run.screens, expected);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_GutTalkRt),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(sample::kStoryFirstLine).Get()}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_SNewHandHelp),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(sample::kSampleTutorialType).Get()}));
  // The own answer's name and line stand on its panel's fill: the panel's
  // left rim (24 points wide from x 480) shows whole beside them.
  const SPicture answer = ReadPicture(run.folder + "story_answer.png");
  ASSERT_FALSE(answer.empty());
  EXPECT_EQ(CountShades(answer, 480, 440, 503, 620, {210, 170, 90}), 23 * 180);
  // The guide's gold ring round the system button (the top right corner,
  // clear of the buttons around it) while the step waits, gone once it is
  // done.
  const SPicture step = ReadPicture(run.folder + "guide_step.png");
  ASSERT_FALSE(step.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> ring = {255, 200, 40};
  EXPECT_GT(CountShades(step, 860, 0, 960, 80, ring), 120);
  EXPECT_LT(CountShades(run.last, 860, 0, 960, 80, ring), 30);
}

// The other stops play a character that was there: no story, no guide.
TEST(SampleRoad, AnExistingCharacterMeetsNoStory) {
  SRoadRun run("daytask");
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_GS_GutTalkRt).empty());
  for (const auto& [name, dialogs] : run.screens) {
    EXPECT_EQ(std::find(dialogs.begin(), dialogs.end(), "story"), dialogs.end()) << name;
  }
}

}  // namespace

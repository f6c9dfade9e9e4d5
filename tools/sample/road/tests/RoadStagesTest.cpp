// The road's stop of the stage map: the trial envoy's offer opens the stage
// selection, whose chapters, selection and challenge the player goes through
// into the camp's mission.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameStages.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

// Stop "stage": the player taps the trial envoy 试炼使者; next to it the talk
// (177) is answered with stamina, the stamina costs and the envoy's offer of
// chapters in states 2, 1 and 0, which opens the stage selection on chapter 1
// and asks for it (30214, first request). The player accepts the
// achievement notice: the selection closes and the reward centre asks for
// its list (31903), which shows; the player closes it and taps the envoy
// again (177, chapter 1 held already: flag 0). The player taps the second
// chapter (30214 for chapter 2), the first again (flag 0), its second stage
// and 挑战: the prepare request (30215, stage 102) is answered with the
// order into the camp's mission, whose map is built.
TEST(SampleRoad, StopStageChallengesAStageOfTheEnvoysMap) {
  TempFolder pictures;
  SRoadRun run("stage", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  // The stage selection hides the top bar's buttons, not the bar; entering
  // the mission takes it away.
  const Names stages = {"main", "main up", "stages"};
  Screens screens = kToTheFirstMap;
  screens.insert(screens.end(), {{"trial envoy", {"main", "main up"}},
                                 {"stages", stages},
                                 {"achievement notice", {"main", "main up", "message box", "stages"}},
                                 {"reward centre", {"main", "main up", "reward centre"}},
                                 {"trial envoy again", {"main", "main up"}},
                                 {"stages again", stages},
                                 {"second chapter", stages},
                                 {"first chapter", stages},
                                 {"second stage", stages},
                                 {"camp mission", {}}});
  EXPECT_EQ(run.screens, screens);
  const std::vector<nettest::Bytes> commands = ObjectCommands(run.game);
  ASSERT_GE(commands.size(), 2u);
  const uint32_t envoy = sample::kMapFigureObject + sample::kTrialEnvoyFigure.m_nRefreshID;
  EXPECT_EQ(commands[1], Command(177, {kSampleSelfObject, envoy}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_RequestList), std::vector<nettest::Bytes>{nettest::Bytes{}});
  std::vector<nettest::Bytes> chapters;
  for (auto [chapter, first] : {std::pair{1u, true}, {1u, false}, {2u, true}, {1u, false}}) {
    S_C_GS_BattleMission_Zhang request;
    request.m_ChapterID = chapter;
    request.m_bNotHeld = first;
    chapters.push_back(BytesOf(request));
  }
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleMissionZhang), chapters);
  S_C_GS_BattleMissionPrepare prepare;
  prepare.m_MissionID = sample::kFirstStage + 1;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleMissionPrepare), std::vector<nettest::Bytes>{BytesOf(prepare)});

  // The achievement prompt right of the stamina's "+" shows the fifth stage's
  // three stars and the stamina they earn, each in its box, and ends inside
  // the frame: its rim shows right of it.
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  for (const char* text : {"label_info_xing 3", "label_info_tili +5", "lab_info_tili 体力"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
  ExpectScreenPixels(run.folder + "stages.png", {{930, 418, {200, 170, 100}, "the frame's rim right of the prompt"}});

  // Each of the five drop boxes over its caption 关卡掉落 holds a drop: none
  // shows the empty box's dark inside.
  const SPicture shown = ReadPicture(run.folder + "stages.png");
  ASSERT_FALSE(shown.empty());
  for (int box = 0; box < 5; ++box) {
    EXPECT_NE(shown.At(100 + 96 * box, 460), (std::vector<int>{24, 28, 40, 255})) << "drop box " << box;
  }

  // The first stage's three stars and the fourth stage's lock.
  const std::vector<int> star = {255, 210, 40};
  const std::vector<int> lock = {70, 70, 78};
  ExpectScreenPixels(run.folder + "second_stage.png", {{80, 313, star, "the first stage's first star"},
                                                       {156, 313, star, "the first stage's third star"},
                                                       {660, 222, lock, "the fourth stage's lock"}});
}

}  // namespace

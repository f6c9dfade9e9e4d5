// The road's stop of the activity window: the main screen's activity button
// opens the server's list, whose elite row leads into the elite stages and
// whose fire trial leads into its activity stage dialog.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/BattleRequestRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameActivityWindow.h"

namespace {

// Stop "elite": the player taps 活 (30186, the list) and the window opens on
// the dead war; the elite row and 前往 send 30219, whose elite offer opens
// the elite stages on chapter 10 (30214) with stages 1001 to 1005. The
// player closes them, taps 活 again (30186), the fire trial and 前往: 30207
// with its id, whose offer opens its stage dialog (30214 for 10006).
TEST(SampleRoad, Elite) {
  TempFolder pictures;
  SRoadRun run("elite", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  // The window and the stage dialogs hide the top bar's buttons, not the bar.
  Screens screens = kToTheFirstMap;
  screens.insert(screens.end(), {{"activity button", {"main", "main up"}},
                                 {"activity window", {"main", "main up", "activity window"}},
                                 {"elite row", {"main", "main up", "activity window"}},
                                 {"elite stages", {"main", "main up", "elite stages"}},
                                 {"elite closed", {"main", "main up"}},
                                 {"activity window again", {"main", "main up", "activity window"}},
                                 {"fire trial row", {"main", "main up", "activity window"}},
                                 {"fire trial stages", {"main", "main up", "activity stages"}}});
  EXPECT_EQ(run.screens, screens);

  SGetActivityInfoCmd list;
  list.m_Command = 0;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_GetActivityInfo), (std::vector<nettest::Bytes>{BytesOf(list), BytesOf(list)}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_OpenJingYingMissionDlg), std::vector<nettest::Bytes>{nettest::Bytes()});
  S_C_GS_OpenActivityMissionDlg open;
  open.m_Activity = static_cast<int>(sample::kFireTrial);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_OpenActivityMissionDlg), std::vector<nettest::Bytes>{BytesOf(open)});
  std::vector<nettest::Bytes> chapters;
  for (uint32_t chapter : {sample::kFirstEliteChapter, sample::kFireTrial}) {
    S_C_GS_BattleMission_Zhang request;
    request.m_ChapterID = chapter;
    request.m_bNotHeld = true;
    chapters.push_back(BytesOf(request));
  }
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleMissionZhang), chapters);

  // The elite row's banner, its name painted on, and right of it the
  // highlight the arena row's end lacks.
  ExpectScreenPixels(run.folder + "elite_row.png", {{60, 178, {170, 120, 30}, "the elite row's banner"},
                                                    {350, 178, {40, 60, 110}, "the elite row's highlight"},
                                                    {350, 250, {25, 28, 40}, "the arena row, not highlighted"}});
  const SPicture row = ReadPicture(run.folder + "elite_row.png");
  EXPECT_GT(CountShades(row, 120, 160, 250, 196, {255, 236, 170}), 100) << "the elite row's name on its banner";
  ExpectScreenPixels(run.folder + "elite_stages.png", {{860, 588, {24, 28, 40}, "no sweep button"}});
  ExpectScreenPixels(run.folder + "fire_trial_stages.png", {{860, 588, {60, 90, 150}, "the sweep button"}});
}

}  // namespace

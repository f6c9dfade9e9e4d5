// The road's stop of the turn-based battle: the ring's scripted fight.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

// Stop "battle": the player taps the ring; next to it the talk is asked for
// with the ring's object id, and the server answers with the scripted
// battle (35215, 35216 and its result 35212). The battle screen lines the
// fighters up, the own first fighter's charging strike flashes over the
// ring's master, the big skill slides the hero's head and its caption in
// before the blast, the third bout opens with the versus intro between the
// own first fighter and the ring's master, the playback runs to its end and
// the result takes the player back to the map, where the own figure stands.
TEST(SampleRoad, StopBattlePlaysTheRingsScriptedBattle) {
  TempFolder pictures;
  SRoadRun run("battle", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  Screens expected = kToTheFirstMap;
  expected.insert(expected.end(), {{"ring", {"main", "main up"}},
                                   {"battle", {"main", "main up", "battle screen"}},
                                   {"strike", {"main", "main up", "battle screen"}},
                                   {"big skill", {"main", "main up", "battle screen"}},
                                   {"versus glow", {"main", "main up", "battle screen"}},
                                   {"versus intro", {"main", "main up", "battle screen"}},
                                   {"back on the map", {"main", "main up"}}});
  EXPECT_EQ(run.screens, expected);
  const std::vector<nettest::Bytes> commands = ObjectCommands(run.game);
  ASSERT_GE(commands.size(), 2u);
  const uint32_t ring = sample::kMapFigureObject + sample::kRingFigure.m_nRefreshID;
  EXPECT_EQ(commands.back(), Command(177, {kSampleSelfObject, ring}));
  // The strike: the own first fighter's slot tilted, the sword flash below
  // its right edge. The big skill: the hero's head sliding in large, its
  // fading copies behind it, the caption coming down from the top.
  const SPicture strike = ReadPicture(run.folder + "strike.png");
  ASSERT_FALSE(strike.empty());
  const std::vector<int> flash = strike.At(340, 555);
  EXPECT_TRUE(flash[0] > 150 && flash[1] > 150 && flash[2] > 100)
      << "the sword flash is " << flash[0] << "," << flash[1] << "," << flash[2];
  ExpectScreenPixels(run.folder + "strike.png", {{320, 490, {210, 170, 60}, "the tilted card's ground"}}, false);
  ExpectScreenPixels(run.folder + "big_skill.png", {{550, 300, {240, 206, 170}, "the hero's face"},
                                                    {420, 200, {60, 110, 190}, "the head's ground"},
                                                    {800, 300, {59, 90, 144}, "a fading copy"},
                                                    {600, 40, {156, 38, 32}, "the caption"}});
  // The versus intro, 4 s in: the glows shine below both heads, at x 210
  // and 750, not between them. At 5.5 s both faces stand at the sides'
  // centres on the banner and the ball of light glows between them.
  ExpectScreenPixels(run.folder + "versus_glow.png", {{210, 340, {112, 101, 65}, "the own side's glow"},
                                                      {750, 340, {112, 101, 65}, "the ring's side glow"},
                                                      {480, 340, {13, 9, 10}, "the banner between them"}},
                     false);
  ExpectScreenPixels(run.folder + "versus_intro.png", {{210, 266, {240, 206, 170}, "the own fighter's face"},
                                                       {750, 266, {240, 206, 170}, "the ring master's face"},
                                                       {100, 240, {250, 209, 88}, "the banner's upper line"}},
                     false);
  const SPicture intro = ReadPicture(run.folder + "versus_intro.png");
  EXPECT_GT(CountShades(intro, 400, 280, 560, 360, {255, 255, 255}), 800) << "the ball of light in the middle";
  // Back on the map the top bar the playback hid is up again, and the own
  // figure stands in its victory pose on the bright map.
  ExpectScreenPixels(run.folder + "back_on_the_map.png", {{892, 246, {70, 90, 160}, "the top bar's arena button"}});
  ExpectOwnFigureOnABrightMap(run.folder + "back_on_the_map.png");
}

}  // namespace

// The road's big heroes: the top bar's big-hero button opens the hero page,
// the player learns with the first hero's item, turns to the training page
// and opens the first hero chapter.

#include <gtest/gtest.h>

#include <vector>

#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/BigHeroRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameBigHeroes.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

// Stop "heroes": the hero page lists the server's three heroes; the first
// hero's learn button sends its id and the bag potion's table id once, and
// the result's box shows over the detail grown by the server's update; the
// training page's first chapter button asks for chapter 81 the first time,
// and its three missions fill the rows.
TEST(SampleRoad, Heroes) {
  TempFolder pictures;
  SRoadRun run("heroes", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names dialog = {"background", "big heroes"};
  const Names box = {"message box", "background", "big heroes"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"main menu", {}},
                                           {"menu retracted", {}},
                                           {"menu", {}},
                                           {"heroes", dialog},
                                           {"hero", dialog},
                                           {"hero learnt", box},
                                           {"hero grown", dialog},
                                           {"hero chapters", dialog},
                                           {"hero missions", dialog}}));
  const uint32_t potion = 30000 + static_cast<uint32_t>(sample::kPotionID);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_UseHeroExpItem),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(sample::kBigHero).ULong(potion).Get()}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleMissionZhang),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(sample::kFirstBigHeroChapter).Bool(true).Get()}));
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_GS_AskBigHeroFight).empty());
  // The rows' name plates, one colour a hero; the missions' stars.
  ExpectScreenPixels(run.folder + "heroes.png", {{300, 128, {200, 150, 40}, "the first hero's plate"},
                                                 {300, 252, {60, 130, 200}, "the second hero's plate"},
                                                 {300, 376, {170, 60, 60}, "the third hero's plate"}});
  ExpectScreenPixels(run.folder + "hero_missions.png", {{404, 342, {240, 200, 50}, "the first mission's first star"},
                                                        {404, 438, {240, 200, 50}, "the second mission's star"}});
  EXPECT_FALSE(IsShadeOf(ReadPicture(run.folder + "hero_missions.png").At(440, 438), {240, 200, 50}))
      << "the second mission has one star";
}

}  // namespace

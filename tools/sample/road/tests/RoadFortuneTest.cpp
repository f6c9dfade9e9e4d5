// The road's stops of the silver for ingots and the helper guide: the main
// screen's buttons, one free exchange, and the guide's second category with
// its go button.

#include <gtest/gtest.h>

#include "game/protocol/VipRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameFortune.h"

namespace {

// Stop "silver": after the GM command has brought the VIP day counters, the
// dialog offers the two free exchanges; one use asks the
// server once (31907, type 0), is confirmed as free, and the server's answer
// leaves one free exchange and the silver added.
TEST(SampleRoad, SilverForIngotsMakesOneFreeExchange) {
  TempFolder pictures;
  SRoadRun run("silver", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names dialog = {"silver for ingots"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"fortune chat button", {}},
                                           {"fortune gm", {"background", "chat"}},
                                           {"fortune button", {}},
                                           {"silver for ingots", dialog},
                                           {"exchange confirmed", {"message box", "silver for ingots"}},
                                           {"silver exchanged", dialog}}));
  const auto uses = RecordsHeard<SCC2GS_VipTypeUse>(run.game.Requests(), NMSG_C_GS_VipTypeUse);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].m_Type, 0);
  // The dialog's frame, its tree and its use button.
  ExpectScreenPixels(run.folder + "silver_exchanged.png", {{246, 300, {200, 160, 80}, "the frame's rim"},
                                                           {350, 330, {236, 190, 60}, "the money tree's gold"},
                                                           {580, 405, {170, 40, 30}, "the use button"}},
                     false);
}

// Stop "guide": the guide opens on the first category; a tap selects the
// second, whose first go button closes the guide and opens the silver for
// ingots, which offers the paid exchange (no VIP day counters here).
TEST(SampleRoad, TheGuidesSecondCategoryGoesToTheSilverForIngots) {
  TempFolder pictures;
  SRoadRun run("guide", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names guide = {"background", "helper guide"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"guide button", {}},
                                           {"guide", guide},
                                           {"guide silver", guide},
                                           {"silver from the guide", {"silver for ingots"}}}));
  EXPECT_TRUE(RecordsHeard<SCC2GS_VipTypeUse>(run.game.Requests(), NMSG_C_GS_VipTypeUse).empty());
}

}  // namespace

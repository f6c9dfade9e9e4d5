// The road's stop of the recharge: the price list from the main screen, a
// buy on the account kit's payment page and its credit announced.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/protocol/PayRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGamePay.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/servers/SampleLogin.h"

namespace {

// Stop "recharge": bt_AddMoneyPoint asks for the price list (31915), which
// shows in six rows; bt_Buy_0 opens the kit's payment page for the first
// product; the page's visit pays it on the sample's site, and the centre
// server's answer to the dialog's once-a-second query (40330) credits it:
// the message box announces it over the dialog with the new balance. The
// credit made the player VIP 1: bt_MyRights opens the privileges, whose
// close opens the recharge dialog as the mall's recharge, whose close shows
// the mall, whose close the main screen.
TEST(SampleRoad, RechargeBuysTheFirstPriceOnTheKitsPageAndSeesItCredited) {
  TempFolder pictures;
  SRoadRun run("recharge", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"recharge button", {}},
                                           {"recharge", {"background", "recharge"}},
                                           {"payment page", {"kit payment", "background", "recharge"}},
                                           {"recharge credited", {"message box", "background", "recharge"}},
                                           {"my privileges", {"background", "recharge"}},
                                           {"privileges", {"VIP privileges"}},
                                           {"recharge again", {"background", "recharge"}},
                                           {"mall", {"mall"}},
                                           {"main screen", {}}}));

  // One list request; every query names the player by its global id.
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_PayRequest).size(), 1u);
  SSimpleComMsg query;
  query.AddInt(static_cast<int>(run.game.Script().character.globalID));
  const std::vector<nettest::Bytes> queries = RequestsOf(run.game, NMSG_C_CS_QueryGetPoint);
  ASSERT_GE(queries.size(), 2u) << "at the dialog's show and while it waits for the payment";
  for (const nettest::Bytes& sent : queries) EXPECT_EQ(sent, BytesOf(query));

  // The page the kit opened is the sample site's, for the player and the first product.
  std::vector<std::string> visits;
  for (const kittest::SKitRequest& request : run.world.Kit().Requests()) {
    if (request.path == "toPayModel") visits.push_back(request.target);
  }
  ASSERT_EQ(visits.size(), 1u);
  // One purchase, one page: the kit opened it for the buy, and the order
  // number the server sent before the credit opened none.
  size_t opened = 0;
  for (size_t at = run.output.find("road: opened "); at != std::string::npos; at = run.output.find("road: opened ", at + 1))
    ++opened;
  EXPECT_EQ(opened, 1u);
  const std::string remark = "&remark=" + std::to_string(run.game.Script().character.globalID) + "_1";
  EXPECT_NE(visits[0].find("/pay/pay/toPayModel/964?"), std::string::npos) << visits[0];
  EXPECT_EQ(visits[0].substr(visits[0].size() - remark.size()), remark);
  EXPECT_EQ(run.game.Script().character.ingots, sample::kSampleIngots + kSamplePrices[0] * kSampleIngotsPerYuan);

  // The price list drawn with the sample's pictures: the first row's ingot
  // pile and buy button, the shortcuts' gift, VIP and card pictures.
  ExpectScreenPixels(run.folder + "recharge.png", {{208, 310, {250, 210, 60}, "first row's pile"},
                                                   {250, 404, {170, 40, 30}, "first row's buy button"},
                                                   {225, 165, {220, 50, 50}, "first-recharge gift"},
                                                   {545, 165, {170, 70, 210}, "VIP packages"},
                                                   {705, 165, {60, 120, 220}, "monthly card"},
                                                   {70, 300, {44, 34, 28}, "the dialog's own panel, no second frame's edge"}},
                     false);
  // The kit's page over the dialog: its bar and its page.
  ExpectScreenPixels(run.folder + "payment_page.png",
                     {{800, 130, {18, 58, 74}, "the page's bar"}, {500, 450, {240, 244, 248}, "the page"}}, false);
  // The announcement's box over the rows; the dialog beside it.
  ExpectScreenPixels(run.folder + "recharge_credited.png",
                     {{300, 180, {60, 40, 24}, "the box"}, {250, 404, {170, 40, 30}, "first row's buy button"}}, false);
  // Back on the map the own figure wears the VIP mark beside its name: the
  // mark's small face, not its whole box of 70 × 69, which would cover the
  // names about it.
  const SPicture map = ReadPicture(run.folder + "main_screen.png");
  ASSERT_FALSE(map.empty());
  const int face = CountShades(map, 380, 320, 500, 420, {230, 170, 30});
  EXPECT_GT(face, 0);
  EXPECT_LE(face, 36 * 18);
  // The credit made the player VIP 1: the privileges on the first level's
  // page, its package's second item, its claim button and its close.
  ExpectScreenPixels(run.folder + "privileges.png", {{917, 37, {190, 50, 40}, "close button"},
                                                     {860, 590, {170, 40, 30}, "claim button"},
                                                     {160, 515, {180, 140, 60}, "package item"},
                                                     {480, 400, {58, 46, 35}, "privileges panel"}},
                     false);
}

}  // namespace

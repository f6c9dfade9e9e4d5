// The card-flip award: the requests of a draw, the roll's steps and its end
// after two seconds, with or without the drawn card, the paid draw's price and
// its roll past the free card, the result rows, the card tips and the close
// by the kind of mission.
#include "game/dialogs/missions/CBattleRandAwardDlg.h"

#include "game/dialogs/missions/tests/AfterBattleFixture.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/protocol/FormulaPara.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"

namespace aftertest {
namespace {

// Drives the award dialog by hand: server replies are built here and passed straight to it, and
// the roll advances by the seconds given to its update. A draw has a fixed order: the set arrives,
// a press sends the draw request, the drawn card may come, the roll ends and sends the take
// request, and a last reply closes the draw. The first draw of a set is free (kind 6), the second
// is paid (kind 7). Reading the sent messages also empties them, so a check sees only what came
// since the last reading.
constexpr int kPrice = 20;

// The names cross over: type goes into m_Kind and kind into m_Step. The tests send type 3 with the
// award set, 4 with the drawn card and 5 after the take request.
SBattleRandAward_GS_C Reply(uint8_t type, uint8_t kind, uint32_t card = 0) {
  SBattleRandAward_GS_C reply;
  reply.m_Kind = type;
  reply.m_Step = kind;
  reply.m_CardIndex = card;
  return reply;
}

class RandAwardTest : public AfterBattleTest {
 protected:
  void SetUp() override {
    AfterBattleTest::SetUp();
    // The price comes from the formula parameters, and the player holds exactly that much, so a
    // paid draw is affordable with nothing to spare.
    gFormulaPara_Orlyx.m_Ints[1] = kPrice;
    m_Mission.m_Own.m_CharInfo.m_Currency.m_llPoint = kPrice;
    m_pDlg = m_Stage.Add<CBattleRandAwardDlg>(10);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->SetItemTips(m_pTips.get());
    m_pDlg->setVisible(false);
  }
  // The award set: four items named "i0".."i3", 500 experience, 900 silver.
  void ShowSet() {
    SBattleRandAward_GS_C set = Reply(3, 6);
    // Items come first in the card order: 0 to 3 are the items with ids 10 to 13, 4 is the
    // experience and 5 the silver, six cards in all.
    for (unsigned k = 0; k < 4; ++k) set.m_Draw.m_Items.push_back(Reward(10 + k, 2, "i" + std::to_string(k)));
    set.m_Draw.m_Exp = 500;
    set.m_Draw.m_Silver = 900;
    m_pDlg->OnRandAward(set);
  }
  // Runs the roll to its end, the drawn card arriving at once.
  void Draw(uint8_t kind, uint32_t card) {
    // The press names no kind; the dialog uses the free draw while it has one. So kind must be 6
    // for a set's first draw and 7 for its second.
    m_pDlg->OnStartClicked();
    m_pDlg->OnRandAward(Reply(4, kind, card));
    // 2.5 s passes the two-second limit, but the roll ends only on the tick after that, so a
    // second small tick is needed.
    m_pDlg->UpdateRoll(2.5f);
    m_pDlg->UpdateRoll(0.01f);
    m_pDlg->OnRandAward(Reply(5, kind));
  }
  std::string Row(int row, int column) { return TextOf(m_pDlg->GetResultLabel(row, column)); }
  std::string Panel(const char* name) {
    CSmUIXMLBase* panel = m_pDlg->GetWindow("landi_kuang");
    return TextOf(panel != nullptr ? panel->GetLabel(name) : nullptr);
  }
  gx::GxMenuItem* Start() { return m_pDlg->GetMenuItem("bt_kaishi"); }

  CBattleRandAwardDlg* m_pDlg = nullptr;
};

TEST_F(RandAwardTest, TheRequestsOfAnAwardStepAreByteExact) {
  m_Mission.m_nMissionID = 101;
  m_pDlg->RequestAward();
  g_GameData.m_sCurSceneRule.m_RuleKind = 5;
  g_GameData.m_LastBattleResult.m_StageID = 4321;
  m_pDlg->RequestAward();
  g_GameData.m_sCurSceneRule.m_RuleKind = 0;
  EXPECT_EQ(SentMsgs(), (std::vector{RandRequest(0, 6, 101), RandRequest(0, 6, 4321)})) << "team: the last result's";
  ShowSet();
  Draw(6, 2);
  Draw(7, 4);
  // Each draw sends action 1 at the press and action 2 at the roll's end; neither names a mission,
  // hence the -1.
  EXPECT_EQ(SentMsgs(),
            (std::vector{RandRequest(1, 6, -1), RandRequest(2, 6, -1), RandRequest(1, 7, -1), RandRequest(2, 7, -1)}));
  EXPECT_FALSE(Start()->isEnabled()) << "one paid draw per award step";
}

TEST_F(RandAwardTest, TheRollStepsEveryFifteenthAndEndsOnTheTickAfterTwoSeconds) {
  ShowSet();
  const int from = m_pDlg->GetRollCard();
  m_pDlg->OnStartClicked();
  m_pDlg->UpdateRoll(0.05f);
  EXPECT_EQ(m_pDlg->GetRollCard(), from) << "not a step yet";
  // 0.05 + 0.95 makes a full second, many step lengths, yet the highlight moves one card: one
  // update call moves it once at most.
  m_pDlg->UpdateRoll(0.95f);
  EXPECT_EQ(m_pDlg->GetRollCard(), (from + 1) % 6);
  EXPECT_TRUE(m_pDlg->GetFrame((from + 1) % 6)->isVisible());
  m_pDlg->OnRandAward(Reply(4, 6, 3));
  m_pDlg->UpdateRoll(1.0f);
  EXPECT_EQ(m_pDlg->GetRollCard(), (from + 2) % 6) << "exactly 2.0 s goes on";
  m_pDlg->UpdateRoll(0.01f);
  EXPECT_TRUE(m_pDlg->IsRolling()) << "over 2.0 s: the roll ends on the next tick";
  Sent();
  m_pDlg->OnStartClicked();
  EXPECT_TRUE(SentMsgs().empty()) << "a press while rolling";
  m_pDlg->UpdateRoll(0.01f);
  EXPECT_FALSE(m_pDlg->IsRolling());
  EXPECT_EQ(SentMsgs(), (std::vector{RandRequest(2, 6, -1)}));
  EXPECT_EQ(m_pDlg->GetRollCard(), (from + 2) % 6) << "the highlight stays where the roll ended";
  EXPECT_TRUE(m_pDlg->GetFrame((from + 2) % 6)->isVisible());
  EXPECT_FALSE(m_pDlg->GetFrame(3)->isVisible());
}

// The roll lasts its two seconds whether or not the drawn card has come; the
// take follows it either way.
TEST_F(RandAwardTest, TheRollLastsTwoSecondsWhetherOrNotItsCardHasCome) {
  for (bool arrived : {true, false}) {
    SCOPED_TRACE(arrived);
    ShowSet();
    Sent();
    m_pDlg->OnStartClicked();
    if (arrived) m_pDlg->OnRandAward(Reply(4, 6, 1));
    m_pDlg->UpdateRoll(2.5f);
    m_pDlg->UpdateRoll(0.01f);
    EXPECT_FALSE(m_pDlg->IsRolling());
    EXPECT_EQ(SentMsgs(), (std::vector{RandRequest(1, 6, -1), RandRequest(2, 6, -1)}));
    // The free draw is spent even when no card came.
    EXPECT_FALSE(m_pDlg->HasFreeDraw());
  }
}

TEST_F(RandAwardTest, ThePaidDrawCostsThePriceAndRollsPastTheFreeCard) {
  ShowSet();
  EXPECT_EQ(Panel("lab_shuliang"), "20");
  Draw(6, 2);
  m_pDlg->OnStartClicked();
  // 29 steps of a fifteenth come to about 1.93 s, just short of the limit, and go round the cards
  // several times, so missing card 2 can't be due to where the roll started.
  for (int step = 0; step < 29; ++step) {
    m_pDlg->UpdateRoll(CBattleRandAwardDlg::kRollStep);
    EXPECT_NE(m_pDlg->GetRollCard(), 2) << "step " << step;
  }
  m_pDlg->OnRandAward(Reply(4, 7, 5));
  m_pDlg->UpdateRoll(0.5f);
  m_pDlg->UpdateRoll(0.01f);
  EXPECT_FALSE(m_pDlg->IsRolling());
  EXPECT_FALSE(Start()->isEnabled());
}

TEST_F(RandAwardTest, OneIngotBelowThePriceIsRefusedInRed) {
  MakeRoot();
  // 19 against a price of 20, set before the award set arrives so that the price is already red
  // when the set shows. The free draw below needs no money.
  m_Mission.m_Own.m_CharInfo.m_Currency.m_llPoint = kPrice - 1;
  ShowSet();
  CSmUIXMLBase* panel = m_pDlg->GetWindow("landi_kuang");
  const gx::_gxColor3B colour = panel->GetLabel("lab_shuliang")->getColor();
  EXPECT_EQ(colour.g, 0) << "red";
  Draw(6, 0);
  Sent();
  m_Log.clear();
  m_pDlg->OnStartClicked();
  EXPECT_FALSE(m_pDlg->IsRolling());
  EXPECT_TRUE(SentMsgs().empty());
  EXPECT_EQ(Lines(m_Log, "message"), (Log{"message 没有足够的元宝进行抽奖"}));
  EXPECT_TRUE(Start()->isEnabled());
}

TEST_F(RandAwardTest, ResultRowsNameTheWonCard) {
  const struct {
    uint32_t card;
    const char* text;
  } cases[] = {{1, "i1"}, {4, "500经验"}, {5, "900银两"}, {9, ""}};
  // Card 9 lies past the six cards: the row still announces a win but names nothing. Row 1 stays
  // empty because rows go by draw, not by card, and only one draw was made.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    ShowSet();
    Draw(6, c.card);
    EXPECT_EQ(Row(0, 0), "获得");
    EXPECT_EQ(Row(0, 1), c.text);
    EXPECT_EQ(Row(1, 0), "");
  }
  // A set without the third item names nothing for it.
  SBattleRandAward_GS_C small = Reply(3, 6);
  small.m_Draw.m_Items.push_back(Reward(1, 2, "only"));
  m_pDlg->OnRandAward(small);
  Draw(6, 2);
  EXPECT_EQ(Row(0, 1), "");
  Draw(7, 0);
  EXPECT_EQ(Row(1, 0), "获得");
  EXPECT_EQ(Row(1, 1), "only");
}

// Each showing refreshes the dialog: one free draw in the count and in the
// client's view, and no card taken, whether the dialog shows again or a new
// set comes.
TEST_F(RandAwardTest, EachShowingMakesTheFreeDrawAvailableAgain) {
  for (bool newSet : {false, true}) {
    SCOPED_TRACE(newSet);
    ShowSet();
    Draw(6, 1);
    EXPECT_EQ(Panel("lab_cishu"), "0");
    EXPECT_FALSE(m_pDlg->HasFreeDraw());
    m_pDlg->setVisible(false);
    if (newSet) {
      ShowSet();
    } else {
      m_pDlg->setVisible(true);
    }
    EXPECT_TRUE(m_pDlg->HasFreeDraw());
    EXPECT_TRUE(m_pDlg->GetTakenCards().empty());
    EXPECT_EQ(Panel("lab_cishu"), "1");
  }
}

TEST_F(RandAwardTest, OnlyUntakenItemCardsOpenTheTip) {
  ShowSet();
  Draw(6, 0);
  // n is the card's index plus one: 1 was taken by the draw, 2 to 4 are untaken items, 5 and 6 are
  // experience and silver, which have no item to show.
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    m_pItemTip->setVisible(false);
    m_pDlg->OnCardClicked(m_pDlg->GetCard(n - 1));
    EXPECT_EQ(m_pItemTip->isVisible(), n >= 2 && n <= 4);
  }
  m_pDlg->OnCardClicked(m_pDlg->GetCard(2));
  EXPECT_EQ(m_pItemTip->GetItemInfo().m_ItemID, 12u);
  EXPECT_FLOAT_EQ(m_pItemTip->getPositionX(), 550);
}

TEST_F(RandAwardTest, TheCloseEndsTheStepByTheMission) {
  dialogkit::CTestRoot root(m_Stage.Stage());
  CFuBenJieShuDlg& dungeonEnd = root->m_FuBenJieShuDlg;
  // The rule wins over the mission: 300 alone would open the dungeon end, but rule kind 5 asks to
  // leave instead. Under rule 0, mission 100 leaves, 99 does nothing and 101 opens the dungeon
  // end.
  const struct {
    const char* name;
    uint8_t rule;
    int mission;
    Log log;
    bool dungeonEnd;
  } cases[] = {
      {"team", 5, 300, {"request leave"}, false},
      {"opening", 0, 100, {"leave 11"}, false},
      {"below 100", 0, 99, {}, false},
      {"a later stage", 0, 101, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_GameData.m_sCurSceneRule.m_RuleKind = c.rule;
    m_Mission.m_nMissionID = c.mission;
    m_pDlg->setVisible(true);
    dungeonEnd.setVisible(false);
    m_Log.clear();
    m_pDlg->OnCloseClicked();
    EXPECT_FALSE(m_pDlg->isVisible());
    EXPECT_EQ(m_Log, c.log);
    EXPECT_EQ(dungeonEnd.isVisible(), c.dungeonEnd);
  }
  m_Log.clear();
  // The last case left the dungeon end shown; hiding it lets the check without a scene tell
  // whether the close opens it.
  dungeonEnd.setVisible(false);
  Sent();
  WithoutScene([this] {
    m_pDlg->RequestAward();
    m_pDlg->OnCloseClicked();
  });
  EXPECT_TRUE(m_Log.empty()) << "no scene";
  EXPECT_FALSE(dungeonEnd.isVisible());
  EXPECT_TRUE(SentMsgs().empty());
}

}  // namespace
}  // namespace aftertest

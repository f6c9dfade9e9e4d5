// The stage run rules as one decision table: the challenge, the sweep and
// the run again of the selected stage against stamina, free runs, stars,
// the VIP allowance of bought runs and the bag's free slots, each row with
// the message it shows or the request it sends.
#include "game/dialogs/missions/tests/MissionSelFixture.h"

#include "game/dialogs/missions/StageRunRules.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/RecordBytes.h"
#include "game/state/ItemCenter.h"

namespace missiontest {
namespace {

// This id ties the arranged data together: it names the stage in the list and is the key of its
// mapped price and of its count of bought runs.
constexpr uint32_t kStage = 101;
constexpr uint16_t kCost = 6;
// Charged when the stage has no entry of its own among the extra run prices; a row with
// mappedPrice set expects 25 instead.
constexpr uint16_t kDefaultPrice = 10;

// The first two are button presses, while kAgain calls DoAgain directly.
enum class EPress { kDo, kSweep, kAgain };

// The defaults describe a run that may start: three stars, none of three free runs used, stamina
// equal to the cost and ten free bag slots. A row names only what it changes, so its outcome comes
// from that change.
struct SRunCase {
  const char* name;
  EPress press;
  uint8_t stars = 3;
  uint16_t runs = 0, free = 3;
  int stamina = kCost;
  uint16_t freeStamina = 0;
  // The runs still for sale are vipMax less used, so 5 and 4 leave 1.
  uint16_t vipMax = 5, used = 0;
  bool mappedPrice = false;
  unsigned bagFree = 10;
  const char* message = nullptr;  // null: no message
  uint16_t sentID = 0;            // 0: nothing sent
  bool waiting = false;
};

class MissionRunRulesTest : public MissionSelTest {
 protected:
  void SetUp() override {
    MissionSelTest::SetUp();
    // The bag belongs to the process and outlives the test, so its size is kept here and put back
    // in TearDown.
    m_nSavedBag = GetItemCenter()->GetMaxItemNum();
    WriteChapterCount(1);
    g_GameData.m_sPointConsumeInfo.m_Points[0] = kDefaultPrice;
    dialogkit::WatchVipPages(*m_Root, [this](int page) { m_Log.push_back("vip page " + std::to_string(page)); });
    WatchMessageBox(*m_Root);
  }
  void TearDown() override {
    GetItemCenter()->SetBagSize(m_nSavedBag);
    g_GameData.m_byCurConsumeKind = 0;
    MissionSelTest::TearDown();
  }
  // Sets up the process-wide data, opens the dialog with stage 101 selected, then empties the
  // requests and the log, so that what a test reads afterwards comes from its own press.
  void Arrange(const SRunCase& c) {
    g_GameData.m_VigorConsumeInfo.m_B[0] = c.freeStamina;
    g_GameData.m_VigorConsumeInfo.m_C[0] = kCost;
    m_Players.m_Own.m_CharInfo.m_Vigor = c.stamina;
    SPlayerVIPInfo& vip = g_GameData.m_sVipInfo;
    // Five counters are needed for index 4 to exist. Assigning new ones also drops the limit left
    // by the row before.
    vip.m_Counters.assign(5, SNumDayCount());
    vip.m_Counters[4].m_Values[3] = c.vipMax;
    vip.m_CountersByID.clear();
    vip.m_CountersByID[kStage].m_Values[2] = c.used;
    g_GameData.m_ExtraRunPrices.clear();
    if (c.mappedPrice) g_GameData.m_ExtraRunPrices[kStage] = 25;
    GetItemCenter()->SetBagSize(c.bagFree);
    m_pDlg->ShowDlg(Task({{1, 1}}));
    // The second stage is locked; pressing the first cell makes the selection explicit instead of
    // leaving it to the list.
    m_pDlg->OnMissionList(List(1, {Stage(kStage, c.stars, c.runs, c.free), Stage(102, 255)}));
    Press("mission_0");
    // A value other than 0, so that finding 0 after a challenge shows that the challenge wrote it.
    g_GameData.m_byCurConsumeKind = 9;
    Sent();
    ClearLog();
  }
  void Run(EPress press) {
    if (press == EPress::kDo) Press("bt_do");
    if (press == EPress::kSweep) Press("bt_saodang");
    if (press == EPress::kAgain) m_pDlg->DoAgain();
  }

  // The UI root, whose VIP privileges the VIP prompt opens.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  unsigned m_nSavedBag = 0;
};

// Writes the record with the same WriteRecord used for records in general, so the expected bytes
// need not be spelled out by hand.
template <class Record>
wire::Bytes Payload(Record record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return wire::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

wire::Bytes Concat(std::initializer_list<wire::Bytes> parts) {
  wire::Bytes bytes;
  for (const wire::Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

TEST_F(MissionRunRulesTest, EachPressShowsItsMessageOrSendsItsRequest) {
  const char* noStamina = "message 对不起，您的体力不足！";
  const char* vip = "message 今天购买当前副本次数已经用完，是否前往提升VIP等级? ?";
  // The rows also fix the order of the checks: two stars with no free run brings the purchase
  // offer, not the star message. Running again counts the run just finished on top of the listed
  // ones: with 3 free, 1 listed run makes 2 and may go on, while 2 make 3 and may not.
  const SRunCase cases[] = {
      {.name = "stamina equal to the cost", .press = EPress::kDo, .sentID = 30215, .waiting = true},
      {.name = "one stamina short", .press = EPress::kDo, .stamina = kCost - 1, .message = noStamina},
      {.name = "no stamina, free count", .press = EPress::kDo, .stamina = 0, .freeStamina = 2, .sentID = 30215,
       .waiting = true},
      {.name = "no stamina, free count, sweep", .press = EPress::kSweep, .stamina = 0, .freeStamina = 2,
       .sentID = 30211},
      {.name = "sweep, three stars", .press = EPress::kSweep, .sentID = 30211},
      {.name = "sweep, two stars", .press = EPress::kSweep, .stars = 2, .message = "message 必须3星才能扫荡！"},
      {.name = "sweep, two stars, no free run", .press = EPress::kSweep, .stars = 2, .runs = 3,
       .message = "message 今天的免费次数已经用完，是否购买当前副本次数？本次消耗 10 元宝，今日还可购买次数 5 ?"},
      {.name = "no free run, mapped price, one left", .press = EPress::kDo, .runs = 3, .used = 4, .mappedPrice = true,
       .message = "message 今天的免费次数已经用完，是否购买当前副本次数？本次消耗 25 元宝，今日还可购买次数 1 ?"},
      {.name = "no free run, all bought", .press = EPress::kDo, .runs = 3, .used = 5, .message = vip},
      {.name = "no free run, VIP right 4 of 0", .press = EPress::kDo, .runs = 3, .vipMax = 0, .message = vip},
      {.name = "2 free bag slots", .press = EPress::kDo, .bagFree = 2,
       .message = "message 背包空间不足，请整理背包，确保有3个以上的空位！ ?"},
      {.name = "again, last free run", .press = EPress::kAgain, .runs = 1, .sentID = 30215, .waiting = true},
      {.name = "again, the finished run was the last", .press = EPress::kAgain, .runs = 2,
       .message = "message 今天的免费次数已经用完"},
      {.name = "again, one stamina short", .press = EPress::kAgain, .stamina = kCost - 1, .message = noStamina},
  };
  for (const SRunCase& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange(c);
    Run(c.press);
    const Log messages = Lines(m_Log, "message");
    EXPECT_EQ(messages, c.message ? Log{c.message} : Log{});
    const auto sent = SentMsgs();
    // An assertion that stops the test, because the first request is read right after it.
    ASSERT_EQ(sent.size(), c.sentID != 0 ? 1u : 0u);
    if (c.sentID != 0) {
      EXPECT_EQ(sent[0].first, c.sentID);
      // A challenge and a run again carry the stage alone; a sweep adds two bytes of 1.
      const wire::Bytes expected = c.sentID == 30215
                                       ? wire::U32(kStage)
                                       : Concat({wire::U32(kStage), wire::U8(1), wire::U8(1)});
      EXPECT_EQ(sent[0].second, expected);
    }
    EXPECT_EQ(Lines(m_Log, "waiting"), c.waiting ? Log{"waiting shown"} : Log{});
    if (c.press == EPress::kDo && c.sentID != 0) EXPECT_EQ(g_GameData.m_byCurConsumeKind, 0);
    // Closing ends the row's selection, so the next Arrange opens the dialog anew.
    m_pDlg->OnClose();
  }
}

TEST_F(MissionRunRulesTest, TheBagWarningsOkGoesOnWithTheRun) {
  Arrange({.name = "bag", .press = EPress::kDo, .bagFree = 2});
  Press("bt_do");
  // The warning holds the run back without refusing it: OK sends the same 30215 that a roomy bag
  // sends at once.
  AnswerOk();
  const auto sent = SentMsgs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, 30215);
}

TEST_F(MissionRunRulesTest, ThePurchasesOkBuysTheStageAndTheVipOkOpensTheNextVipPage) {
  Arrange({.name = "buy", .press = EPress::kDo, .runs = 3});
  Press("bt_do");
  // OK on the offer only buys, with request 31909; the run itself is not sent along with it.
  AnswerOk();
  SSimpleComMsg buy;
  buy.AddInt(static_cast<int>(kStage));
  const auto sent = SentMsgs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, 31909);
  EXPECT_EQ(sent[0].second, Payload(buy));

  // An allowance of 0 leaves nothing to buy, so the prompt is the VIP one. Its OK closes the stage
  // dialog before the VIP page is looked for in the log.
  Arrange({.name = "vip", .press = EPress::kDo, .runs = 3, .vipMax = 0});
  Press("bt_do");
  AnswerOk();
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(Lines(m_Log, "vip"), Log{"vip page 1"}) << "the page after the player's (VIP 0)";
}

// The stamina test the stage dialogs share, asked for a consumption kind the
// stamina table has no entry for: such a run costs nothing, so it may start
// without stamina and without a message, where kind 0 may not.
TEST_F(MissionRunRulesTest, TheSharedStaminaTestLetsAKindWithoutAnEntryRun) {
  Arrange({.name = "no stamina", .press = EPress::kDo, .stamina = 0});
  // kKindCount is one past the last kind, the first value without an entry. The empty log is
  // checked before kind 0 is asked, because that call adds the message.
  EXPECT_TRUE(HasRunStamina(VigorConsumeInfo::kKindCount));
  EXPECT_EQ(Lines(m_Log, "message"), Log{});
  EXPECT_FALSE(HasRunStamina(0));
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 对不起，您的体力不足！"});
}

TEST_F(MissionRunRulesTest, TheTasksStageMarksTheChallengeAsTheLastMissionTask) {
  // Set before the dialog opens, so that the task is known when the list arrives and the stage is
  // pressed.
  m_pDlg->SetNowTaskSceneID(kStage);
  Arrange({.name = "task", .press = EPress::kDo});
  Press("bt_do");
  // Challenging the task's stage does two things: it raises the flag and uses up the task's stage,
  // which goes back to kNoID.
  EXPECT_TRUE(m_pDlg->IsLastMissionTask());
  EXPECT_EQ(m_pDlg->GetTaskSceneID(), CSmUIMissionSelDlg::kNoID);
  m_pDlg->ReShowDlg();
  EXPECT_FALSE(m_pDlg->IsLastMissionTask()) << "cleared by the opening";
}

}  // namespace
}  // namespace missiontest

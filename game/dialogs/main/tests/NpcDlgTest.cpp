// The NPC talk: what the NPC says for its offers and a task's state, what
// each tap does, and the task and shop requests it sends.
#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/dialogs/main/CSmUINpcDlg.h"
#include "game/dialogs/main/CSmUINpcShop.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/main/tests/TaskFixture.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/tests/MapFiles.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/ImageFixtures.h"

namespace maintest {
namespace {

using tasktest::Log;
using Bytes = std::vector<uint8_t>;

// The object id of the NPC on the map, which Npc() sets as its tag. kNpcAttr is its table id, and
// the hand-in request carries both.
constexpr uint32_t kNpc = 70001;
constexpr uint32_t kNpcAttr = 3001;
// The two places a task can send the player: "walk 10001" after accepting with goal 1, "walk
// 20005" with goal 2.
constexpr uint32_t kTaskNpc = 10001;
constexpr uint32_t kTargetNpc = 20005;

// The story dialogue, writing each NPC talk it shows (UTF-8, "|" between
// the parts) and each end of one to the log.
class CRecordingTalk : public CSmUIGutTalk {
 public:
  // The names and texts arrive in GB18030 and are converted, so that the expected lines can be
  // plain UTF-8 literals. The heads are logged as they come.
  void StartNpcTalk(const std::string& npcName, const std::string& npcHead, const std::string& npcText,
                    const std::string& answerName, const std::string& answerHead,
                    const std::string& answerText) override {
    m_pLog->push_back("talk " + GB18030ToUTF8(npcName) + "|" + npcHead + "|" + GB18030ToUTF8(npcText) + "|" +
                      GB18030ToUTF8(answerName) + "|" + answerHead + "|" + GB18030ToUTF8(answerText));
    CSmUIGutTalk::StartNpcTalk(npcName, npcHead, npcText, answerName, answerHead, answerText);
  }
  void Hide(bool show, bool immediate) override {
    // Only a hide is logged. A show needs no entry of its own, since StartNpcTalk has already
    // written the talk.
    if (!show) m_pLog->push_back("talk ended");
    CSmUIGutTalk::Hide(show, immediate);
  }
  Log* m_pLog = nullptr;
};

// A task offer with its texts (GBK in the record): the offer, answer and
// brief of the task, or the hand-in texts in state 5.
SNpcTakeInfo Task(uint32_t id, uint8_t state, uint8_t goal = 1) {
  SNpcTakeInfo offer = tasktest::Offer(id, state, kTaskNpc, goal);
  SExeclBaseTaskInfo_ToC& task = offer.m_TaskInfo;
  task.m_Description = UTF8ToGB18030("帮我送封信。");
  task.m_ThirdText = UTF8ToGB18030("好的。");
  task.m_OfferTalk = UTF8ToGB18030("送信给猎户");
  task.m_ExpReward = 200;
  task.m_SilverReward = 100;
  // Where a task with goal 2 leads: the walk goes to this NPC, and the stage dialog then keeps
  // scene 130.
  task.m_SceneNpc = kTargetNpc;
  task.m_TaskScene = 130;
  // State 5 takes its lines from the two short texts, so they differ from the offer's texts and a
  // mix-up of the two pairs would show.
  if (state == 5) {
    task.m_Form = 2;
    task.m_ShortText1 = UTF8ToGB18030("辛苦了。");
    task.m_ShortText2 = UTF8ToGB18030("不客气。");
  }
  return offer;
}

// An offer without task data. For kind 3, the shop, the first value is the shop's id, as in
// OfferOfKind(3, 12); the tests use kind 9 as an offer that is neither shop nor task.
SNpcTakeInfo OfferOfKind(uint8_t kind, uint32_t value = 0) {
  SNpcTakeInfo offer;
  offer.m_Kind = kind;
  offer.m_Values[0] = value;
  return offer;
}

SGS2CCNpcInfo Offers(std::vector<SNpcTakeInfo> offers, uint32_t npc = kNpc) {
  SGS2CCNpcInfo info;
  info.m_NpcObjectID = npc;
  info.m_Offers = std::move(offers);
  return info;
}

// The line for an NPC without a task to talk about. Nothing follows the last bar because the
// player's answer is empty.
const std::string kDefaultTalk = "talk 村长|cunzhang|今天天气不错。|小明|Man_2|";

// Puts the dialog on a real scene with one NPC, the chief, set as the talk person. Talks and walks
// end up in the one log of m_Hooks in the order they happen, so a test can compare the whole
// sequence, while requests come back from Sent.
class NpcDlgTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    SetSceneHooks(&m_Player);
    m_Player.m_Own.m_CharInfo.m_strName = UTF8ToGB18030("小明");
    m_Player.m_Own.m_CharInfo.m_Sex = 1;
    m_Player.m_Own.m_CharInfo.m_ZhiYe = 2;
    // The map files must be written before EnterMap below reads them.
    WriteTownMap(m_Stage.Resources());
    m_pScene = new CSmScene();
    m_Stage.Scene()->addChild(m_pScene, -1);
    // The stage's scene took its own reference in addChild, so the one from new is given up here.
    // m_pScene stays valid until TearDown removes it from its parent.
    m_pScene->release();
    ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0));
    m_pChief = Npc(kNpc);
    // The dialog shows a reply only when it belongs to the talk person, so without this every
    // OnNpcInfo in the tests would show nothing.
    m_pScene->SetTalkPerson(m_pChief);
    m_pTalk = m_Stage.Add<CRecordingTalk>(18);
    // Has to be set before the first talk: the overrides write through this pointer without a null
    // check.
    m_pTalk->m_pLog = &m_Hooks.m_Log;
    m_pShop = m_Stage.Add<CSmUINpcShop>(2);
    m_pDlg = m_Stage.Add<CSmUINpcDlg>(2);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->SetDialogs(m_pTalk, m_pShop);
    m_pDlg->setVisible(false);
  }
  void TearDown() override {
    m_pScene->removeFromParentAndCleanup(true);
    // The story state is reached through a global accessor and outlives the fixture, so a talk
    // left busy would carry over into the next test.
    GetCorrespondControlMng().Reset();
    SetSceneHooks(nullptr);
  }

  // Adds an NPC that the dialog can recognise by its tag. Its name and default line are set in
  // UTF-8, while the player's name in SetUp is GB18030 as in the player's record; the dialog hands
  // both to the talk in GB18030.
  CSmNpc* Npc(uint32_t tag) {
    CSmNpc* npc = CSmNpc::create();
    npc->SetPersonType(PERSON_TYPE_GOOD_NPC);
    npc->setTag(static_cast<int>(tag));
    m_pScene->GetPersonLayer()->addChild(npc);
    npc->SetName("村长");
    npc->SetAlias("cunzhang");
    npc->SetTalkDefault("今天天气不错。");
    npc->SetAttrExcelID(kNpcAttr);
    return npc;
  }
  std::vector<dialogkit::SSentMsg> Sent(size_t count, const std::function<void()>& action) {
    return m_Hooks.Sent(count, action);
  }

  tasktest::CTaskHooks m_Hooks;
  tasktest::COwnPlayer m_Player;
  CSmScene* m_pScene = nullptr;
  CSmNpc* m_pChief = nullptr;
  CRecordingTalk* m_pTalk = nullptr;
  CSmUINpcShop* m_pShop = nullptr;
  CSmUINpcDlg* m_pDlg = nullptr;
};

// The bytes after the shop id are zero because the talk opens the shop without a flag.
const Bytes kOpenShop12 = nettest::CTagged().ULong(kNpc).Int(12).UChar(0).UChar(0).Int(0);

// The first talk of a list of offers, and what the first tap does.
TEST_F(NpcDlgTest, TheOffersChooseTheFirstTalkAndTheTap) {
  struct SCase {
    const char* name;
    std::vector<SNpcTakeInfo> offers;
    Log shown;        // after the offers arrived
    int state;
    bool busy;        // the tutorial manager waits for the talk (not once a shop ended it)
    Log tapped;       // after the first tap
    bool busyTapped;
    size_t requests;  // 30752 for the shop
  };
  const SCase cases[] = {
      {"a shop, then a task: the task starts the talk at the first offer, the shop",
       {OfferOfKind(3, 12), Task(1001, 1)},
       {},
       0,
       false,
       {},
       false,
       1},
      {"four tasks: only three count, the first one's state talk",
       {Task(1001, 2), Task(1002, 1), Task(1003, 1), Task(1004, 1)},
       {"talk 村长|cunzhang|按我刚才跟你说的去做吧！|小明|Man_2|哦，看我这记性！"},
       2,
       true,
       {"talk ended"},
       true,
       0},
      {"a task as the fourth offer does not count",
       {OfferOfKind(9), OfferOfKind(9), OfferOfKind(9), Task(1004, 1)},
       {kDefaultTalk},
       1,
       false,
       {kDefaultTalk},
       true,
       0},
      {"only a shop: the default line, the tap opens the shop",
       {OfferOfKind(3, 12)},
       {kDefaultTalk},
       1,
       false,
       {"talk ended"},
       false,
       1},
      {"no offers: the default line, the tap ends the talk", {}, {kDefaultTalk}, 1, false, {"talk ended"}, false, 0},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    m_Hooks.m_Log.clear();
    m_Hooks.m_Game.m_Waiting.clear();
    // The cases share one dialog and one story state. The four-task case ends busy, and the case
    // after it expects not busy, so it would fail without this reset.
    GetCorrespondControlMng().Reset();
    // State 0 marks the case where the first offer is the shop itself: the request already leaves
    // when the offers arrive, not on a tap.
    const auto opened = Sent(test.state == 0 ? 1 : 0, [&] { m_pDlg->OnNpcInfo(Offers(test.offers)); });
    EXPECT_EQ(m_Hooks.m_Log, test.shown);
    EXPECT_EQ(m_pDlg->GetState(), test.state);
    EXPECT_EQ(GetCorrespondControlMng().IsStoryBusy(), test.busy);
    // The reply takes the waiting box down. The list was cleared above, so its front is this
    // case's first change.
    EXPECT_EQ(m_Hooks.m_Game.m_Waiting.front(), false);
    if (test.state == 0) {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0].m_nId, NMSG_C_GS_NormalShopOpen);
      EXPECT_EQ(opened[0].m_Payload, kOpenShop12);
      // No talk is up in this case, so there is nothing to tap.
      continue;
    }
    m_Hooks.m_Log.clear();
    const auto sent = Sent(test.requests, [&] { m_pDlg->OnTalkClicked(); });
    EXPECT_EQ(m_Hooks.m_Log, test.tapped);
    EXPECT_EQ(GetCorrespondControlMng().IsStoryBusy(), test.busyTapped);
    ASSERT_EQ(sent.size(), test.requests);
    if (test.requests > 0) EXPECT_EQ(sent[0].m_Payload, kOpenShop12);
  }
}

// States 1 and 5 speak the texts of the task record, 2 to 4 have fixed lines that ignore it, and 6
// has none, though the dialog still counts as being in a task talk.
TEST_F(NpcDlgTest, EachTaskStateHasItsLines) {
  const struct {
    uint8_t state;
    const char* talk;
    const char* answer;
  } cases[] = {
      {1, "帮我送封信。", "好的。"},
      {2, "按我刚才跟你说的去做吧！", "哦，看我这记性！"},
      {3, "失败是成功他三舅老爷，没关系再来一次吧！", "。。。。。"},
      {4, "你已经顺利的完成了任务！", "哦"},
      {5, "辛苦了。", "不客气。"},
      {6, "", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.state));
    m_pDlg->OnNpcInfo(Offers({Task(1001, test.state)}));
    EXPECT_EQ(m_pDlg->GetState(), CSmUINpcDlg::kTaskTalk);
    EXPECT_EQ(m_pDlg->GetTalk(), test.talk);
    EXPECT_EQ(m_pDlg->GetAnswer(), test.answer);
  }
}

// Accepting takes two taps: the first swaps the offer for the reward talk and sends nothing, the
// second sends the accept, walks and ends the talk.
TEST_F(NpcDlgTest, AcceptingShowsTheRewardsThenSendsTheAcceptAndWalks) {
  // The UI root whose stage dialog keeps the scene of the task walked to.
  dialogkit::CTestRoot root(m_Stage.Stage());
  const struct {
    uint8_t goal;
    Log walk;
    uint32_t scene;  // the stage dialog's task scene after
  } cases[] = {
      {1, {"walk 10001"}, CSmUIMissionSelDlg::kNoID},
      {2, {"walk 20005"}, 130},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.goal));
    m_pDlg->OnNpcInfo(Offers({Task(1001, 1, test.goal)}));
    // Drops the offer's own talk, so that the log below holds only what the tap adds.
    m_Hooks.m_Log.clear();
    m_pDlg->OnTalkClicked();
    EXPECT_EQ(m_pDlg->GetState(), CSmUINpcDlg::kRewardTalk);
    // The text is m_OfferTalk, a line break and the rewards of Task(), 200 experience and 100
    // silver. The answer is a fixed line, not the task's m_ThirdText.
    EXPECT_EQ(m_Hooks.m_Log, (Log{"talk 村长|cunzhang|送信给猎户\r\n奖励：经验 200 银两 100 |小明|Man_2|我这就去。"}));
    m_Hooks.m_Log.clear();
    // A marker that neither outcome equals: goal 1 must replace it with kNoID and goal 2 with 130,
    // so a scene left untouched fails in both cases.
    root->m_UIMissionSelDlg.SetNowTaskSceneID(999);
    const auto sent = Sent(1, [&] { m_pDlg->OnTalkClicked(); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_AcceptTask);
    EXPECT_EQ(sent[0].m_Payload,
              Bytes(nettest::CTagged().UChar(0).ULong(1001).UChar(1).ULong(kNpc).ULongLong(0).ULong(0xFFFFFFFF)));
    // The walk is logged before the end of the talk, and the comparison holds the dialog to that
    // order.
    Log expected = test.walk;
    expected.push_back("talk ended");
    EXPECT_EQ(m_Hooks.m_Log, expected);
    EXPECT_EQ(root->m_UIMissionSelDlg.GetTaskSceneID(), test.scene);
    EXPECT_EQ(m_pDlg->GetState(), CSmUINpcDlg::kNoTalk);
  }
}

// Unlike accepting, handing in needs a single tap, with no reward talk in between.
TEST_F(NpcDlgTest, ATaskReadyToHandInIsHandedInOnTheTap) {
  m_pDlg->OnNpcInfo(Offers({Task(1001, 5)}));
  const auto sent = Sent(1, [&] { m_pDlg->OnTalkClicked(); });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_HandInTask);
  // The NPC goes out twice, first as its table id 3001, then as its object id 70001, followed by
  // the task.
  EXPECT_EQ(sent[0].m_Payload, Bytes(nettest::CTagged().UChar(1).ULong(kNpcAttr).ULong(kNpc).ULong(1001).ULong(0).UChar(0)));
  EXPECT_EQ(m_pDlg->GetState(), CSmUINpcDlg::kNoTalk);
}

// A task under way walks to its target NPC when the goal lies there; the
// other states end the talk.
TEST_F(NpcDlgTest, TheTapOnATaskUnderWayWalksToItsTarget) {
  // The UI root whose stage dialog keeps the scene of the task walked to.
  dialogkit::CTestRoot root(m_Stage.Stage());
  // Walking needs both state 2 and goal 2: the second row has only the state, the last only the
  // goal, and both just end the talk.
  const struct {
    uint8_t state, goal;
    Log tapped;
    uint32_t scene;  // the stage dialog's task scene after (999: kept)
  } cases[] = {
      {2, 2, {"walk 20005", "talk ended"}, 130},
      {2, 1, {"talk ended"}, 999},
      {3, 1, {"talk ended"}, 999},
      {4, 2, {"talk ended"}, 999},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::to_string(test.state) + " " + std::to_string(test.goal));
    m_pDlg->OnNpcInfo(Offers({Task(1001, test.state, test.goal)}));
    m_Hooks.m_Log.clear();
    // Set again for each case, since the first one changes it to 130.
    root->m_UIMissionSelDlg.SetNowTaskSceneID(999);
    const auto sent = Sent(0, [&] { m_pDlg->OnTalkClicked(); });
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(m_Hooks.m_Log, test.tapped);
    EXPECT_EQ(root->m_UIMissionSelDlg.GetTaskSceneID(), test.scene);
    EXPECT_EQ(m_pDlg->GetState(), CSmUINpcDlg::kNoTalk);
  }
}

TEST_F(NpcDlgTest, TheTalkEndsWhenItIsNotWithTheTalkingNpc) {
  // A reply for another NPC shows nothing.
  m_pDlg->OnNpcInfo(Offers({Task(1001, 1)}, kNpc + 1));
  EXPECT_EQ(m_Hooks.m_Log, Log{});
  EXPECT_EQ(m_pDlg->GetState(), CSmUINpcDlg::kNoTalk);
  // Even a reply that shows nothing takes the waiting box down, and does so once.
  EXPECT_EQ(m_Hooks.m_Game.m_Waiting, (std::vector<bool>{false}));
  // The player walked to another NPC between two taps: nothing is sent.
  for (CSmPerson* other : {static_cast<CSmPerson*>(Npc(kNpc + 2)), static_cast<CSmPerson*>(nullptr)}) {
    // The pass before left another talk person, or none, and the offers would then be ignored. The
    // chief is put back so that a talk really starts before the change.
    m_pScene->SetTalkPerson(m_pChief);
    // State 5 is chosen because its tap would send the hand-in at once, so an empty result shows
    // that the check of the talk person held it back.
    m_pDlg->OnNpcInfo(Offers({Task(1001, 5)}));
    m_pScene->SetTalkPerson(other);
    m_Hooks.m_Log.clear();
    const auto sent = Sent(0, [&] { m_pDlg->OnTalkClicked(); });
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(m_Hooks.m_Log, (Log{"talk ended"}));
    EXPECT_EQ(m_pDlg->GetState(), CSmUINpcDlg::kNoTalk);
  }
}

}  // namespace
}  // namespace maintest

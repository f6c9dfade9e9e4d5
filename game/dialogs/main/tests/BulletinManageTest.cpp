/*
 * Checks the order, timing, expiry and replacement of timed bulletins against a real UI root. A
 * test calls Start to build the root and its bulletin scheduler, sends lists through the static
 * SetFixTimeBulletinList and moves time on with Ticks. Ticks steps one second at a time and
 * records which texts newly reached the centre bar and at which tick. The expectations then
 * compare that record and the ids still held.
 */
#include "game/dialogs/main/CSmBulletinManage.h"

#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/protocol/BulletinRecords.h"
#include "gx/scene/GxScene.h"

namespace maintest {
namespace {

// The first byte is the priority, where a smaller number is shown first; 7 and 8 are filler. The
// text is made from the id, so id 2 reads "b2" and a shown text tells which bulletin it was.
SGS2CCCBulletinInfo Entry(uint32_t id, uint8_t priority, uint32_t interval, uint32_t minutes, uint8_t kind = 1) {
  SGS2CCCBulletinInfo entry;
  entry.m_Kind = kind;
  entry.m_BulletinID = id;
  entry.m_Value2 = minutes;
  entry.m_Value3 = interval;
  entry.m_Bytes = {priority, 7, 8};
  entry.m_strText = "b" + std::to_string(id);
  return entry;
}

// The notices of the UI root's main screen: (tick, text), each in its centre
// bar only (kind 2), none a chat row.
class BulletinManageTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    // The baseline for Ticks, which checks that no bulletin adds a chat row.
    m_nChatRows = GetClientChatSystem()->GetChatCount(CClientChat::kAllList);
  }

  // The UI root made in the running scene, its scheduler built and ticking
  // from now on.
  CSmBulletinManage* Start() {
    // The root owns the returned scheduler, so the pointer ends with m_pRoot.
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene());
    CSmBulletinManage* manage = &(*m_pRoot)->m_BulletinManage;
    EXPECT_TRUE(m_pRoot->Build(*manage, 1));
    m_Stage.Stepper().Start();
    return manage;
  }
  // Ticks of one second each, each tick's new centre-bar messages recorded.
  void Ticks(int count) {
    const std::list<SMessageInfo>& messages = (*m_pRoot)->m_UICenterMessageTop.GetMessages();
    for (int i = 0; i < count; ++i) {
      ++m_nTick;
      Step(1.0f);
      auto added = messages.begin();
      // Skips the messages recorded on earlier ticks. This relies on the bar keeping all its
      // messages, since a shorter list would put the start past its end.
      std::advance(added, m_nSeen);
      for (; added != messages.end(); ++added) m_Shown.emplace_back(m_nTick, added->m_strText);
      m_nSeen = messages.size();
    }
    EXPECT_EQ(GetClientChatSystem()->GetChatCount(CClientChat::kAllList), m_nChatRows);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& shown : m_Shown) texts.push_back(shown.second);
    return texts;
  }
  static std::vector<int32_t> Ids(const CSmBulletinManage& manage) {
    std::vector<int32_t> ids;
    for (const SClientFixBulletinInfo& bulletin : manage.GetBulletins()) ids.push_back(bulletin.m_nID);
    return ids;
  }

  // The root's centre bar, never built or ticked, keeps every message.
  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  // Counts messages over the whole test; it must not be reset along with m_Shown and m_nTick,
  // because the bar still holds the old messages.
  size_t m_nSeen = 0;
  int m_nChatRows = 0;
  int m_nTick = 0;
  std::vector<std::pair<int, std::string>> m_Shown;
};

}  // namespace

TEST_F(BulletinManageTest, BulletinsAreHeldByPriorityAndShownOneASecond) {
  CSmBulletinManage::SetFixTimeBulletinList({Entry(1, 5, 600, 30)});
  EXPECT_EQ(GetBulletinPlatFormDlg(), nullptr) << "a list before the scheduler is dropped";

  CSmBulletinManage* manage = Start();
  EXPECT_EQ(GetBulletinPlatFormDlg(), manage);
  EXPECT_TRUE(manage->IsEmpty());
  CSmBulletinManage::SetFixTimeBulletinList({Entry(1, 5, 600, 30), Entry(2, 1, 600, 30), Entry(3, 3, 600, 30)});
  EXPECT_EQ(Ids(*manage), (std::vector<int32_t>{2, 3, 1}));
  // Ids 4 and 3 share priority 3, and the newcomer goes in front.
  CSmBulletinManage::SetFixTimeBulletinList({Entry(4, 3, 600, 30)});
  EXPECT_EQ(Ids(*manage), (std::vector<int32_t>{2, 4, 3, 1})) << "before the held one of equal priority";

  const SClientFixBulletinInfo& first = manage->GetBulletins().front();
  EXPECT_EQ(first.m_nInterval, 600u);
  EXPECT_EQ(first.m_nDuration, 30u);
  EXPECT_EQ(first.m_nPriority, 1);
  EXPECT_EQ(first.m_tLastShown, 0);
  EXPECT_EQ(first.m_strText, "b2");

  Ticks(6);
  // One bulletin goes out per tick in list order. Ticks 5 and 6 show nothing, as each has to wait
  // 600 seconds before its next turn.
  EXPECT_EQ(m_Shown, (std::vector<std::pair<int, std::string>>{{1, "b2"}, {2, "b4"}, {3, "b3"}, {4, "b1"}}));
  // The clock now stands at tick 6, five seconds after the first bulletin was shown.
  const int64_t now = m_Stage.Clock().nowMicroseconds() / 1000000;
  EXPECT_EQ(manage->GetBulletins().front().m_tLastShown, now - 5) << "the engine clock's seconds at tick 1";
}

TEST_F(BulletinManageTest, IntervalAndDurationDecideWhenAndHowLongABulletinShows) {
  // A bulletin of d minutes ends at second (d + 1) * 60, when the whole minutes first exceed d.
  // With an interval of 10 and one minute it shows at ticks 1, 11 and so on up to 111, which makes
  // 12 shows before it ends at 120.
  const struct {
    const char* what;
    uint32_t interval;
    uint32_t minutes;
    int ticks;
    size_t shows;
    int lastTick;
    bool held;
  } cases[] = {
      // Whole minutes since arrival above the duration: gone from 60 s on.
      {"interval 0 shows every second", 0, 0, 70, 59, 59, false},
      {"every 10 s for a minute", 10, 1, 130, 12, 111, false},
      {"an interval beyond its life", 3600, 2, 200, 1, 1, false},
      {"every 30 s, still living", 30, 60, 100, 4, 91, true},
  };
  CSmBulletinManage* manage = Start();
  for (const auto& c : cases) {
    // Each case counts its ticks from zero again, on the same root and scheduler.
    m_Shown.clear();
    m_nTick = 0;
    CSmBulletinManage::SetFixTimeBulletinList({Entry(9, 1, c.interval, c.minutes)});
    Ticks(c.ticks);
    EXPECT_EQ(m_Shown.size(), c.shows) << c.what;
    EXPECT_EQ(m_Shown.empty() ? 0 : m_Shown.back().first, c.lastTick) << c.what;
    // A bulletin still held is then run out, so that the next case starts with an empty list.
    EXPECT_EQ(!manage->IsEmpty(), c.held) << c.what;
    while (!manage->IsEmpty()) Ticks(60);
  }
}

TEST_F(BulletinManageTest, ADueBulletinHidesTheOnesBehindItUntilItExpires) {
  CSmBulletinManage* manage = Start();
  // 1 is due every second for five minutes; 2 lives a minute; 3 ten minutes.
  CSmBulletinManage::SetFixTimeBulletinList({Entry(1, 1, 0, 4), Entry(2, 2, 0, 0), Entry(3, 3, 600, 9)});
  // Bulletin 2 is past its life from second 60, yet it stays in the list because each search stops
  // at bulletin 1, which is due every second.
  Ticks(100);
  EXPECT_EQ(Texts(), std::vector<std::string>(100, "b1"));
  EXPECT_EQ(Ids(*manage), (std::vector<int32_t>{1, 2, 3})) << "an expired bulletin waits for a search to reach it";

  // Brings the total to 299 ticks, the last second before bulletin 1 with its 4 minutes ends at
  // 300.
  Ticks(199);
  EXPECT_EQ(m_Shown.back(), (std::pair<int, std::string>{299, "b1"}));
  Ticks(1);
  // The search at tick 300 drops 1 and 2 and goes on to 3 in the same tick, so no second passes
  // without a message.
  EXPECT_EQ(m_Shown.back(), (std::pair<int, std::string>{300, "b3"})) << "1 and 2 expire in one search";
  EXPECT_EQ(Ids(*manage), (std::vector<int32_t>{3}));
}

TEST_F(BulletinManageTest, AResentListHoldsOneCopyPerIdWhateverTheEntryKind) {
  CSmBulletinManage* manage = Start();
  // Id 6 comes with entry kind 3 and is held like the others. Sent after 5 with equal priority, it
  // first stands in front of it.
  CSmBulletinManage::SetFixTimeBulletinList({Entry(5, 2, 600, 9), Entry(6, 2, 600, 9, 3)});
  CSmBulletinManage::SetFixTimeBulletinList({Entry(5, 2, 600, 9)});
  // The new copy of 5 goes in as a newcomer, ahead of 6 with the same priority.
  EXPECT_EQ(Ids(*manage), (std::vector<int32_t>{5, 6})) << "the re-sent one replaces the held one";
  CSmBulletinManage::SetFixTimeBulletinList({Entry(5, 2, 600, 9), Entry(6, 1, 600, 9)});
  // Id 6 now has priority 1 against 2 and moves to the front.
  EXPECT_EQ(Ids(*manage), (std::vector<int32_t>{6, 5})) << "the priority of the new copy counts";
  Ticks(3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"b6", "b5"})) << "each shown once";
  // Both wait out their 600 seconds, so a direct search finds nothing due.
  EXPECT_FALSE(manage->ShowNextBulletin());

  m_pRoot.reset();  // and the root's scheduler with it
  EXPECT_EQ(GetBulletinPlatFormDlg(), nullptr);
  // With the scheduler gone, this call only has to return without touching it.
  CSmBulletinManage::SetFixTimeBulletinList({Entry(7, 1, 0, 9)});
}

}  // namespace maintest

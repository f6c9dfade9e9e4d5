/*
 * Plays small battles through the playback manager frame by frame and checks what reaches the
 * recording hooks: events, number counters, time scale and the finish call. A battle enters as
 * fighters plus a course, the course becomes a list of timed events, and Update moves the clock
 * that plays them in list order. An ordinary battle finishes once its playback is over and a
 * result has come, in either order; a story battle needs no result. The battle speed is a global,
 * so the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/tests/BattleTestFixture.h"
#include "game/battle/tests/BattleWireBytes.h"
#include "game/protocol/FormulaPara.h"

namespace {

using namespace battlefixture;

// One bout of one plain hit on slot 0 of side 1: events at 0, 2.2, 2.9, then
// the hit at 3.5 and the end at 3.8.
SGodBattle_BattleInTotal OneHit(int32_t damage = 40) {
  // The map key is the bout number, counted from 1. Slot 0 of side 0 strikes; with one fighter a
  // side the hit falls at 2.2 (banner) + 0.7 (pause) + 0.6 (lunge) = 3.5 s.
  SGodBattle_BattleInTotal battle;
  battle.m_Bouts[1] = Bout({{Action(0, 0, kLunge, {Target(0, damage)})}});
  return battle;
}
// The hit at 3.5 s plus 0.3 s after it. Written by hand, so it must follow when the kLunge row or
// the opening times change.
constexpr float kOneHitEnd = 3.8f;

class BattlePresentMngTest : public BattlePlaybackTest {
 protected:
  // The speed is a global that outlives the test, so a factor left at 0.5 would double the clock
  // of whichever test runs next.
  void TearDown() override {
    gFormulaPara_Orlyx.m_fBattleSpeed = 1.0f;
    BattlePlaybackTest::TearDown();
  }
  // Converted to int so that it compares with plain literals without a signed/unsigned mismatch.
  int Finishes() const { return static_cast<int>(m_Hooks.m_Finished.size()); }
};

TEST_F(BattlePresentMngTest, LongFramesAreSkippedAndTheClockRunsByTheTimeScale) {
  Start(LineUp(1, 1), OneHit());
  m_Mng.Update(1.5f);
  // A 1.5 s frame is dropped whole: not even the event due at 0 s plays. The 1.0 s frame below
  // still counts.
  EXPECT_EQ(m_Mng.GetClock(), 0.0f);
  EXPECT_EQ(m_Mng.GetNextEvent(), 0);
  m_Mng.Update(1.0f);
  EXPECT_FLOAT_EQ(m_Mng.GetClock(), 1.0f);
  // Event 3 also has time 0, yet it waits behind the events at 2.2 and 2.9 s.
  EXPECT_EQ(m_Mng.GetNextEvent(), 1);  // the banner only: the list plays in order

  m_Mng.SetSpeed(0.5f, 1);
  gFormulaPara_Orlyx.m_fBattleSpeed = 0.5f;
  m_Mng.OnBattleInTotal();
  EXPECT_EQ(m_Mng.GetTimeScale(), 0.5f);
  m_Mng.Update(1.0f);
  // The new course set the clock back to 0, and frame time is divided by the scale: 0 + 1.0 / 0.5
  // = 2.0.
  EXPECT_FLOAT_EQ(m_Mng.GetClock(), 2.0f);
}

// The server's quick-play factor is kept as given; one the clock cannot run
// by plays at 1.
TEST_F(BattlePresentMngTest, QuickFactorsAreKeptUnlessTheClockCannotRunByThem) {
  struct Case {
    float factor;
    float scale;
  };
  // The clock divides by the factor, so zero, negative and non-finite values are replaced, and so
  // is 1e-41, where 0.5 / 1e-41 overflows a float. 0.05 stays and moves the clock 10 s in a
  // half-second frame. The NaN row can be compared because its expected scale is 1.
  for (const Case c : {Case{0.0f, 1.0f}, Case{-3.0f, 1.0f}, Case{NAN, 1.0f}, Case{INFINITY, 1.0f},
                       Case{-INFINITY, 1.0f}, Case{1e-41f, 1.0f}, Case{0.05f, 0.05f}, Case{1e9f, 1e9f},
                       Case{0.4f, 0.4f}}) {
    gFormulaPara_Orlyx.m_fBattleSpeed = c.factor;
    m_Mng.SetSpeed(c.factor, 1);
    EXPECT_EQ(m_Mng.GetTimeScale(), c.scale) << c.factor;
    Start(LineUp(1, 1), OneHit());
    // Checked a second time because starting a battle sets the scale too and has to apply the same
    // rule as SetSpeed.
    EXPECT_EQ(m_Mng.GetTimeScale(), c.scale) << c.factor;
    m_Mng.Update(0.5f);
    EXPECT_TRUE(std::isfinite(m_Mng.GetClock()));
  }
}

TEST_F(BattlePresentMngTest, EventsDueInOneFramePlayInListOrder) {
  Start(LineUp(1, 1), OneHit());
  // Frames of 1, 1, 1 and 0.5 s. The third reaches 3.0 s and plays 18, 20 and the 12 held up
  // behind them; the last plays the four events at 3.5 s together. The end at 3.8 s is still
  // waiting.
  RunFor(3.5f);
  std::vector<uint8_t> types;
  for (const auto& e : m_Hooks.m_Played) types.push_back(e.m_Type);
  EXPECT_EQ(types, (std::vector<uint8_t>{19, 18, 20, 12, 4, 9, 8, 10}));
  EXPECT_EQ(m_Mng.GetFighters(1)[0].m_CurHP, 960);
}

TEST_F(BattlePresentMngTest, ThirdBoutSetUpReturnsToNormalSpeed) {
  SGodBattle_BattleInTotal battle;
  battle.m_Bouts[1] = Bout({});
  battle.m_Bouts[2] = Bout({});
  battle.m_ThirdBoutFollows = 1;
  m_Mng.SetSpeed(0.5f, 1);
  gFormulaPara_Orlyx.m_fBattleSpeed = 0.5f;
  Start(LineUp(1, 1), std::move(battle));
  RunFor(1.0f);
  EXPECT_EQ(m_Mng.GetTimeScale(), 0.5f);
  RunFor(3.7f);  // clock 9.4: past the set-up at 9.2, before the end at 10.7
  // Has to be fatal: unless the set-up was the last event played, the scale checked next would
  // prove nothing.
  ASSERT_EQ(m_Hooks.m_Played.back().m_Type, eBattleEvent_ThirdBoutSetUp);
  EXPECT_EQ(m_Mng.GetTimeScale(), 1.0f);
  // Only the scale goes back to 1; the quick setting itself stays on.
  EXPECT_EQ(m_Mng.IsQuick(), 1);
}

TEST_F(BattlePresentMngTest, DamageCountsUpOnTheLabelAndStopsAtZeroHitPoints) {
  Start(LineUp(1, 1, 100), OneHit(250));
  // Stops short of the hit at 3.5 s, so that the next frame both plays it and runs the counter it
  // starts.
  RunFor(3.0f);
  m_Mng.Update(0.5f);  // plays the hit; the frame outlasts the count-up
  EXPECT_EQ(m_Mng.GetFighters(1)[0].m_CurHP, 0);
  EXPECT_EQ(m_Mng.GetFighters(1)[0].m_MaxHP, 100);
  // The label shows the full 250 although only 100 hit points were there to lose; the limit at
  // zero applies to the fighter, not to the number. The counter writes 0 when it starts, and it is
  // gone once it has reached its value.
  EXPECT_EQ(m_Hooks.m_Label.m_Texts, (std::vector<std::string>{"0", "250"}));
  EXPECT_TRUE(m_Mng.GetNumCounters().empty());
}

TEST_F(BattlePresentMngTest, CounterClimbsToItsValueAndShowsItAtOnceWithoutADuration) {
  CRecordingLabel label;
  SNumShowControl counter;
  counter.m_fDuration = 1.0f;
  counter.m_Value = 100;
  counter.m_pLabel = &label;
  // A quarter of the duration gives a quarter of the value: 100 * 0.25 / 1.0 = 25. The next step
  // brings the total to 2.25 s, past the end, and the text stops at 100.
  counter.Advance(0.25f);
  EXPECT_EQ(label.m_Texts.back(), "25");
  EXPECT_FALSE(counter.IsDead());
  counter.Advance(2.0f);
  EXPECT_EQ(label.m_Texts.back(), "100");
  EXPECT_TRUE(counter.IsDead());
  // Without a positive duration there is no fraction to work out, so the value has to appear on
  // the first Advance, even one of 0 s. The value -7 shows that negative numbers are written with
  // their sign.
  for (float duration : {0.0f, -1.0f}) {
    SNumShowControl instant;
    instant.m_fDuration = duration;
    instant.m_Value = -7;
    instant.m_pLabel = &label;
    instant.Advance(0.0f);
    EXPECT_EQ(label.m_Texts.back(), "-7");
    EXPECT_TRUE(instant.IsDead());
  }
}

TEST_F(BattlePresentMngTest, ResultBeforeOrAfterTheEndFinishesOnce) {
  struct Case {
    const char* what;
    float resultAt;  // playback seconds at which the result arrives
  };
  for (const Case c : {Case{"during the playback", 1.0f}, Case{"after the playback", 6.0f}}) {
    SCOPED_TRACE(c.what);
    // Both cases share the hooks, so the finish of the first would otherwise be counted in the
    // second.
    m_Hooks.m_Finished.clear();
    Start(LineUp(1, 1), OneHit());
    RunFor(c.resultAt);
    // In the second case the playback ended at 3.8 s, well before 6 s: the end alone does not
    // finish a battle that still waits for its result.
    EXPECT_EQ(Finishes(), 0);
    m_Mng.OnBattleResult(Result(eGodBattle_Arena));
    RunFor(10.0f);
    ASSERT_EQ(Finishes(), 1);
    EXPECT_EQ(m_Hooks.m_Finished[0].m_Kind, eGodBattle_Arena);
    EXPECT_FALSE(m_Mng.IsPlaying());
  }
}

TEST_F(BattlePresentMngTest, ResultBeforeTheCourseFinishesAtOnceAndThePlaybackNotAgain) {
  m_Mng.m_FightBegin = LineUp(1, 1);
  m_Mng.OnBattleBegin();
  // Fighters are set but no course is playing, so there is no end to wait for and the battle
  // finishes inside this call.
  m_Mng.OnBattleResult(Result(eGodBattle_DeadWar));
  EXPECT_EQ(Finishes(), 1);
  m_Mng.m_FightInTotal = OneHit();
  m_Mng.OnBattleInTotal();
  RunFor(10.0f);
  EXPECT_EQ(m_Hooks.m_Played.back().m_Type, eBattleEvent_End);
  EXPECT_FALSE(m_Mng.IsPlaying());
  EXPECT_EQ(Finishes(), 1);

  m_Mng.OnBattleInTotal();  // a later course without fighters is a battle of its own
  RunFor(10.0f);
  m_Mng.OnBattleResult(Result(eGodBattle_Arena));
  // The mark that the first battle had finished must not carry over, or this second result would
  // be swallowed.
  EXPECT_EQ(Finishes(), 2);
}

TEST_F(BattlePresentMngTest, NextBattleNeverEndsOnTheResultBefore) {
  Start(LineUp(1, 1), OneHit());
  m_Mng.OnBattleResult(Result(eGodBattle_Stage));
  RunFor(kOneHitEnd + 0.5f);
  ASSERT_EQ(Finishes(), 1);

  Start(LineUp(1, 1), OneHit());
  EXPECT_EQ(m_Mng.GetResult().m_Kind, 0);  // cleared when the battle began
  RunFor(10.0f);
  EXPECT_EQ(Finishes(), 1);
  // A lost battle finishes like a won one, and at once, because the playback ended during the 10 s
  // above.
  m_Mng.OnBattleResult(Result(eGodBattle_Arena, 0));
  ASSERT_EQ(Finishes(), 2);
  EXPECT_EQ(m_Hooks.m_Finished[1].m_Kind, eGodBattle_Arena);
  RunFor(2.0f);
  EXPECT_EQ(Finishes(), 2);
}

TEST_F(BattlePresentMngTest, ResultWithoutAPlaybackFinishesAtOnce) {
  m_Hooks.m_bQuickEndAllowed = true;
  m_Mng.OnBattleResult(Result(eGodBattle_Stage));
  // The order matters here: the waiting box goes first, then the finish is reported, and the
  // quick-end button comes last and only because the hook allowed it.
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"hide waiting", "finished 1", "quick end"}));
}

TEST_F(BattlePresentMngTest, SkipFinishesOnTheNextFrameWithTheStoredResult) {
  Start(LineUp(1, 1), OneHit());
  m_Mng.OnBattleResult(Result(eGodBattle_LeaveMission));
  m_Hooks.m_bSkipOnFirstEvent = true;
  // The hook empties the event list from inside this Update while the first event is playing. The
  // manager has to cope with that and takes the empty list as the end, so the stored result
  // finishes the battle in the same call.
  m_Mng.Update(0.1f);
  EXPECT_EQ(m_Hooks.m_Played.size(), 1u);  // nothing after the skip
  EXPECT_EQ(Finishes(), 1);
  EXPECT_EQ(m_Hooks.m_Finished[0].m_Kind, eGodBattle_LeaveMission);
}

TEST_F(BattlePresentMngTest, StoryBattleFinishesWithoutAResult) {
  // Has to be set before the battle starts, and holds for one battle only.
  m_Mng.SetStoryBattle();
  Start(LineUp(1, 1), OneHit());
  RunFor(10.0f);
  ASSERT_EQ(Finishes(), 1);
  EXPECT_EQ(m_Hooks.m_Finished[0].m_Kind, eGodBattle_Story);
  Start(LineUp(1, 1), OneHit());  // the next battle is no story battle
  RunFor(10.0f);
  EXPECT_EQ(Finishes(), 1);
}

TEST_F(BattlePresentMngTest, FighterTablesKeepEveryFighterWithConvertedNames) {
  SGodBattleNew_Begin begin = LineUp(7, 1, 300);
  // Text 0 becomes the card head and text 1 the name. The name goes in as four bytes and comes out
  // as six, so it is converted, not copied.
  begin.m_Side0[0].m_strTexts = {"hero_07", "\xD5\xC5\xC8\xFD", ""};
  // Text with path steps is not taken over as a card head; the field ends up empty.
  begin.m_Side1[0].m_strTexts[0] = "../../etc/passwd";
  m_Mng.m_FightBegin = begin;
  m_Mng.OnBattleBegin();
  ASSERT_EQ(m_Mng.GetFighters(0).size(), 7u);
  const STempFightInfo& first = m_Mng.GetFighters(0)[0];
  EXPECT_EQ(first.m_strName, "\xE5\xBC\xA0\xE4\xB8\x89");
  EXPECT_EQ(first.m_strCardHead, "hero_07");
  EXPECT_EQ(first.m_CurHP, 300);
  EXPECT_EQ(first.m_Element, 1);
  EXPECT_EQ(first.m_Placement2, 7);
  EXPECT_EQ(m_Mng.GetFighters(1)[0].m_strCardHead, "");
  EXPECT_FALSE(m_Mng.IsPlaying());
  EXPECT_EQ(m_Hooks.m_Calls, std::vector<std::string>{"show screen"});
}

TEST_F(BattlePresentMngTest, ReceivedMessagesDecodeAndMalformedOnesTouchNothing) {
  using namespace battlewire;
  const Bytes begin = Cat({U8(0), U8(1), FighterBytes("hero_a", "a", 850, 3), U8(1), FighterBytes("b", "b", 9, 2)});
  ASSERT_TRUE(m_Mng.ReceiveBattleBegin(begin.data(), begin.size()));
  EXPECT_EQ(m_Mng.GetFighters(0).at(0).m_MaxHP, 850);
  const Bytes course = InTotalBytes();
  ASSERT_TRUE(m_Mng.ReceiveBattleInTotal(course.data(), course.size()));
  ASSERT_TRUE(m_Mng.IsPlaying());
  // Noted before the broken messages, so that a changed event list or an extra hook call shows up
  // below.
  const size_t events = m_Mng.GetEvents().size();
  const size_t calls = m_Hooks.m_Calls.size();

  // Cut at the tail, so the fault appears only after the earlier fields have been read. A refused
  // message must leave the stored battle and the running playback as they were.
  const Bytes badBegin(begin.begin(), begin.end() - 2);
  const Bytes badCourse(course.begin(), course.end() - 2);
  const Bytes result = ResultBytes();
  const Bytes badResult(result.begin(), result.end() - 1);
  EXPECT_FALSE(m_Mng.ReceiveBattleBegin(badBegin.data(), badBegin.size()));
  EXPECT_FALSE(m_Mng.ReceiveBattleInTotal(badCourse.data(), badCourse.size()));
  EXPECT_FALSE(m_Mng.ReceiveBattleResult(badResult.data(), badResult.size()));
  EXPECT_EQ(m_Mng.m_FightBegin.m_Side0.size(), 1u);
  EXPECT_EQ(m_Mng.m_FightInTotal.m_Bouts.size(), 2u);
  EXPECT_EQ(m_Mng.GetEvents().size(), events);
  EXPECT_EQ(m_Hooks.m_Calls.size(), calls);

  ASSERT_TRUE(m_Mng.ReceiveBattleResult(result.data(), result.size()));
  EXPECT_EQ(m_Mng.GetResult().m_StageID, 1201u);
  // The playback survived the three refusals: the good result is kept until the end and finishes
  // the battle once.
  RunFor(30.0f);
  ASSERT_EQ(Finishes(), 1);
}

TEST_F(BattlePresentMngTest, LeavingTheBattleViewDropsEventsAndCounters) {
  Start(LineUp(1, 1), OneHit());
  // The end event at 3.8 s has not played yet, so the list is known to hold something when the
  // view is left.
  RunFor(3.5f);
  m_Mng.SetJingYingOpen();
  EXPECT_FALSE(m_Mng.IsCommonMission());
  m_Mng.ExitBattleShow(true);
  EXPECT_TRUE(m_Mng.GetEvents().empty());
  EXPECT_TRUE(m_Mng.GetNumCounters().empty());
  EXPECT_EQ(m_Hooks.m_Calls.back(), "left returning");
}

}  // namespace

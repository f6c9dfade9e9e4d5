/*
 * Feeds the client skill system server messages and checks what they leave behind: the own
 * player's skills, the put-on slots, the screen effects and the calls to the skill UI. Payloads
 * are serialized records, or tagged values written by hand for special cases, and go in through
 * Message, which hands back the handler's result. One test looks the other way and compares the
 * requests that reach a loopback server byte for byte. The system outlives a single test, so the
 * stage empties it before and after each one; tests that need learnt skills send list message
 * 35501 first.
 */
#include "game/combat/skill/CClientSkillSystem.h"

#include <gtest/gtest.h>

#include "game/combat/tests/CombatStage.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/SkillRequestRecords.h"

#include <memory>

namespace {

using namespace combattest;
using namespace skilltest;
using nettest::CTagged;

// The whole manager as message 35501 carries it.
Bytes SkillList(const std::vector<SSkillDataInfo_SwardSoul>& records, std::array<uint32_t, 4> slots = {
                                                                          0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                                                          0xFFFFFFFF}) {
  // The order is part of the format: four slots, a 16-bit count, then that many records.
  return Tagged([&](CSerializer& ar) {
    for (uint32_t slot : slots) ar << slot;
    ar << static_cast<unsigned short>(records.size());
    for (SSkillDataInfo_SwardSoul record : records) record.Serialize(ar);
  });
}

// The answer carries all four slots, not just the changed one.
Bytes PutOnAnswer(uint8_t result, std::array<uint32_t, 4> slots) {
  SGS2CC_Puton_rt answer;
  answer.m_Result = result;
  answer.m_SlotSkills = slots;
  return RecordBytes(answer);
}

Bytes LearnAnswer(uint8_t result, uint32_t id) {
  SGS2CC_LearnSkillRT answer;
  answer.m_Result = result;
  answer.m_SkillID = id;
  return RecordBytes(answer);
}

// Marks a slot without a skill. A take-off request also sends it, in place of the skill id.
constexpr uint32_t kEmpty = 0xFFFFFFFF;

using ClientSkillSystemTest = CombatStage;

TEST_F(ClientSkillSystemTest, TheServerListLeavesTheOwnPlayerWithItsProfessionsComboSkills) {
  for (const int profession : {1, 2, 3, 0, 4}) {
    SCOPED_TRACE(profession);
    m_Hooks.m_Record.m_CharInfo.m_ZhiYe = static_cast<uint8_t>(profession);
    // The system isn't reset between professions, so each list must also drop the combo skills of
    // the one before; leftovers would break the size check.
    EXPECT_EQ(Message(35501, SkillList({Record(kStrike, 2.0f)}, {kStrike, kEmpty, kEmpty, kEmpty})), 0);
    const auto combos = kComboSkills.find(profession);
    // A profession without an entry in kComboSkills keeps the one listed skill only, and the
    // system reports its profession as 0.
    const size_t comboCount = combos != kComboSkills.end() ? combos->second.size() : 0;
    EXPECT_EQ(Mng().GetTotalSkillDataIDMap().size(), 1 + comboCount);
    if (combos != kComboSkills.end()) {
      for (uint32_t id : combos->second) {
        const CGLSkillData_SwardSoul* skill = Mng().GetSkillData(id);
        ASSERT_NE(skill, nullptr) << id;
        EXPECT_EQ(skill->GetSkillLevel(), 1);
        EXPECT_EQ(skill->GetSkillDataInfo().m_Stage, 1);
        EXPECT_TRUE(CClientSkillSystem::IsComboSkill(profession, id));
        // The next profession in the ring of three: 1 gives 2, 2 gives 3, 3 gives 1.
        EXPECT_FALSE(CClientSkillSystem::IsComboSkill(profession % 3 + 1, id));
      }
    }
    EXPECT_TRUE(Mng().IsCoolSkill(kStrike));
    EXPECT_TRUE(GetClientSkillSystem().IsSkillPutOn(kStrike));
    EXPECT_EQ(GetClientSkillSystem().GetPlayerProfession(), combos != kComboSkills.end() ? profession : 0);
  }
}

TEST_F(ClientSkillSystemTest, AListThatCannotBeReadChangesNothingButTheComboSkills) {
  ASSERT_EQ(Message(35501, SkillList({Record(kQuick)}, {kQuick, kEmpty, kEmpty, kEmpty})), 0);
  Bytes cut = SkillList({Record(kStrike), Record(kSure)});
  // Only the last record is damaged. kStrike before it is whole, yet it must not get in either: a
  // list counts entirely or not at all.
  cut.resize(cut.size() - 2);
  m_Hooks.m_Record.m_CharInfo.m_ZhiYe = 3;
  // The result is 0 for a list that was read as well, so only the state checks below tell the two
  // apart.
  EXPECT_EQ(Message(35501, cut), 0);
  EXPECT_NE(Mng().GetSkillData(kQuick), nullptr);
  EXPECT_EQ(Mng().GetSkillData(kStrike), nullptr);
  EXPECT_TRUE(GetClientSkillSystem().IsSkillPutOn(kQuick));
  EXPECT_NE(Mng().GetSkillData(50), nullptr);  // profession 3's combo skills all the same
  EXPECT_EQ(Message(35501, {}), 0);
}

TEST_F(ClientSkillSystemTest, ANewListWhileASkillIntonatesLeavesNoDanglingSkill) {
  ASSERT_EQ(Message(35501, SkillList({Record(kStrike), Record(kQuick)})), 0);
  CGLSkillData_SwardSoul* intonating = Mng().GetSkillData(kStrike);
  ASSERT_TRUE(intonating->StartIntonation(0, -1));
  Mng().SetCurrentIntonateSkill(intonating);
  // One skill intonates and another channels, so the manager refers to two skill objects when the
  // next list arrives.
  Mng().StartChannel(Mng().GetSkillData(kQuick));

  // From here the old pointer must not be used, as the list may have replaced the object. The
  // manager has to refer to the new kStrike, and to nothing for kQuick, which this list lacks.
  ASSERT_EQ(Message(35501, SkillList({Record(kStrike)})), 0);
  CGLSkillData_SwardSoul* now = Mng().GetCurIntonateSkill();
  ASSERT_EQ(now, Mng().GetSkillData(kStrike));
  EXPECT_TRUE(now->StartIntonation(0, -1));  // touches the object it names
  EXPECT_EQ(Mng().GetCurOrientSkill(), nullptr);

  ASSERT_EQ(Message(35501, SkillList({Record(kSure)})), 0);
  EXPECT_EQ(Mng().GetCurIntonateSkill(), nullptr);
}

TEST_F(ClientSkillSystemTest, ASkillRecordAloneIsCopiedWithoutEnteringTheCoolingSkills) {
  ASSERT_EQ(Message(35501, SkillList({Record(kStrike)})), 0);
  SSkillDataInfo_SwardSoul record = Record(kStrike, 2.0f);
  record.m_SkillLevel = 9;
  EXPECT_EQ(Message(35502, RecordBytes(record)), 0);
  const CGLSkillData_SwardSoul* skill = Mng().GetSkillData(kStrike);
  EXPECT_EQ(skill->GetSkillLevel(), 9);
  EXPECT_EQ(skill->GetSkillDataInfo().m_State, 3);
  EXPECT_FALSE(Mng().IsCoolSkill(kStrike));
  // 10 is far beyond the record's 2.0, but Update passes over a skill that isn't among the cooling
  // ones, so state 3 stays.
  Mng().Update(10);
  EXPECT_EQ(skill->GetSkillDataInfo().m_State, 3);  // until its next cast
  EXPECT_TRUE(m_Ui.m_Calls.empty());  // the dialog is hidden

  m_Ui.m_bDlgVisible = true;
  EXPECT_EQ(Message(35502, RecordBytes(Record(kStrike))), 0);
  EXPECT_EQ(m_Ui.m_Calls, (std::vector<std::string>{"page"}));
  EXPECT_EQ(Message(35502, RecordBytes(Record(kSure))), 0);  // not learnt: nothing
  EXPECT_EQ(Mng().GetSkillData(kSure), nullptr);
  EXPECT_EQ(m_Ui.m_Calls.size(), 1u);
}

TEST_F(ClientSkillSystemTest, LearnPracticeAndPutOnAnswers) {
  const struct {
    const char* what;
    uint16_t id;
    Bytes payload;
    int result;
    bool learnt, putOn;
    std::vector<int> effects;  // the screen effects shown, by part count
    std::vector<std::string> ui;
  } cases[] = {
      {"learnt", 35504, LearnAnswer(0, kSure), 1, true, false, {1}, {"page"}},
      {"learning refused", 35504, LearnAnswer(3, kSure), 0, false, false, {2}, {}},
      {"an unknown learn result", 35504, LearnAnswer(6, kSure), 0, false, false, {}, {}},
      {"practised", 35506, RecordBytes(SGS2CC_PracticeSkillRT()), 0, false, false, {1}, {}},
      {"practice refused", 35506, CTagged().UChar(2).ULong(0).Get(), 0, false, false, {2}, {}},
      {"put on", 35511, PutOnAnswer(0, {kEmpty, kSure, kEmpty, kEmpty}), 1, false, true, {}, {"page", "hud"}},
      {"put-on refused", 35511, PutOnAnswer(1, {kEmpty, kSure, kEmpty, kEmpty}), 1, false, false, {}, {}},
      {"a learn answer cut short", 35504, CTagged().UChar(0).Get(), 0, false, false, {}, {}},
      {"a put-on answer cut short", 35511, CTagged().UChar(0).ULong(1).Get(), 0, false, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, kSure from the "learnt" case would still be there in the refused ones.
    ResetSkillSystem();
    m_Ui.m_Calls.clear();
    // Both are visible for put-on answers only. The "learnt" case still expects "page": a learnt
    // skill refreshes the page without regard to visibility, unlike the single record of 35502.
    m_Ui.m_bDlgVisible = m_Ui.m_bHudVisible = c.id == 35511;
    m_Hooks.m_Effects.clear();
    // The result doesn't say whether the server agreed: a refused put-on gives 1, a granted
    // practice 0.
    EXPECT_EQ(Message(c.id, c.payload), c.result);
    EXPECT_EQ(GetClientSkillSystem().HasSkill(kSure), c.learnt);
    if (c.learnt) {
      EXPECT_EQ(Mng().GetSkillData(kSure)->GetSkillLevel(), 1);
    }
    // A 1 stands for the learning effect with its one part, a 2 for the refusal with its two.
    EXPECT_EQ(m_Hooks.m_Effects, c.effects);
    EXPECT_EQ(m_Ui.m_Calls, c.ui);
    EXPECT_EQ(GetClientSkillSystem().IsSkillPutOn(kSure), c.putOn);
  }
}

TEST_F(ClientSkillSystemTest, OtherSkillIdsChangeNothing) {
  // The payload is one that 35501 would accept, so the id alone keeps it out.
  for (uint16_t id : {35500, 35503, 35505, 35507, 35508, 35509, 35510, 35512}) {
    EXPECT_EQ(Message(id, SkillList({Record(kStrike)})), 0) << id;
  }
  EXPECT_TRUE(Mng().GetTotalSkillDataIDMap().empty());
  EXPECT_TRUE(m_Hooks.m_Effects.empty());
}

TEST_F(ClientSkillSystemTest, LearningNeedsTheLevelWhateverTheSilverAndTheSilverAtThatLevel) {
  const struct {
    uint16_t level;
    long long silver;
    uint32_t skill;
    bool level_ok, learn;
  } cases[] = {
      {29, 1000000, kStrike, false, false}, {29, 0, kStrike, false, false},   {30, 4999, kStrike, true, false},
      {30, 5000, kStrike, true, true},      {31, 1000000, kStrike, true, true},
      {30, 1000000, kNoLogic, true, false},  // its cost index lies beyond the thirty costs
      {30, 1000000, kUnknown, false, false},
  };
  // For kStrike the bounds are level 30 and 5000 silver: at 29 no amount helps, at 30 with 4999
  // the level check passes and learning fails, and 5000 is just enough.
  for (const auto& c : cases) {
    m_Hooks.m_Record.m_CharInfo.m_Level = c.level;
    m_Hooks.m_Record.m_CharInfo.m_Currency.m_llMoney = c.silver;
    EXPECT_EQ(GetClientSkillSystem().CanLearnSkillLevel(c.skill), c.level_ok) << c.level << " " << c.silver;
    EXPECT_EQ(GetClientSkillSystem().CanLearnSkill(c.skill), c.learn) << c.level << " " << c.silver;
    // Practising is expected to follow the same conditions as learning.
    EXPECT_EQ(GetClientSkillSystem().CanPracticeSkill(c.skill), c.learn);
  }
}

TEST_F(ClientSkillSystemTest, RequestsGoOutOnlyWhenTheyCanBeAnswered) {
  nettest::CLoopbackServer server;
  CGameConnection connection;
  ASSERT_TRUE(connection.GetNet().Connect("127.0.0.1", server.GamePort()));
  const std::unique_ptr<nettest::CServerConn> peer = server.AcceptGame();
  ASSERT_NE(peer, nullptr);

  CClientSkillSystem& system = GetClientSkillSystem();
  // Five skills are learnt and only slot 1 is taken, so the first free slot is 0.
  ASSERT_EQ(Message(35501, SkillList({Record(kStrike), Record(kQuick), Record(kSure), Record(kNever), Record(kPlain)},
                                     {kEmpty, kQuick, kEmpty, kEmpty})),
            0);
  system.RequestLearnSkill(kEmpty);
  system.RequestLearnSkill(kStrike);  // learnt
  system.RequestLearnSkill(7201);
  system.RequestPracticeSkill(kEmpty);
  system.RequestPracticeSkill(7201);  // not learnt
  system.RequestPracticeSkill(kStrike);
  system.RequestPutOnSkill(7201);      // not learnt
  system.RequestPutOnSkill(kEmpty);
  system.RequestPutOnSkill(kStrike);   // the lowest free slot: 0
  // A put-on request doesn't fill the slot by itself; that waits for the server's answer. Taking
  // kStrike off now therefore sends nothing.
  system.RequestTakeOffSkill(kStrike);  // in no slot yet
  system.RequestTakeOffSkill(kQuick);
  system.RequestTakeOffSkill(kEmpty);
  // Fills all four slots, which leaves kPlain learnt but with nowhere to go.
  ASSERT_EQ(Message(35511, PutOnAnswer(0, {kStrike, kQuick, kSure, kNever})), 1);
  system.RequestPutOnSkill(kPlain);  // four slots taken
  // This one must go out, and it goes last: a request wrongly sent before it would take its place
  // among the five and fail the comparison.
  system.RequestLearnSkill(7202);    // the last

  ASSERT_TRUE(peer->WaitMessages(5));
  const auto& sent = peer->Messages();
  ASSERT_EQ(sent.size(), 5u);
  // Putting on and taking off share message 30606, slot first: 0 with kStrike puts it on, 1 with
  // kEmpty clears kQuick's slot.
  const std::vector<std::pair<uint16_t, Bytes>> expected = {
      {30602, CTagged().ULong(7201).Get()},
      {30604, CTagged().ULong(kStrike).Get()},
      {30606, CTagged().ULong(0).ULong(kStrike).Get()},
      {30606, CTagged().ULong(1).ULong(kEmpty).Get()},
      {30602, CTagged().ULong(7202).Get()},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sent[i].id, expected[i].first) << i;
    EXPECT_EQ(sent[i].payload, expected[i].second) << i;
  }
}

TEST_F(ClientSkillSystemTest, OnlyTheOwnPlayerSweepsItsSkillButtons) {
  ASSERT_EQ(Message(35501, SkillList({Record(kStrike), Record(kQuick)}, {kEmpty, kEmpty, kStrike, kEmpty})), 0);
  CCombatUnit* own = Unit(PERSON_TYPE_PLAYER, 1, gx::GxPoint(2, 1), true);
  CCombatUnit* other = Unit(PERSON_TYPE_PLAYER);
  GetClientSkillSystem().StartSkillButtonCoolDown(own, kStrike);
  GetClientSkillSystem().StartSkillButtonCoolDown(own, kQuick);  // in no slot
  GetClientSkillSystem().StartSkillButtonCoolDown(other, kStrike);
  GetClientSkillSystem().StartSkillButtonCoolDown(nullptr, kStrike);
  // One call of four gets through: kStrike (7101) sits in slot 2, counted from 0. A skill in no
  // slot, another player and a null unit do nothing.
  EXPECT_EQ(m_Ui.m_Calls, (std::vector<std::string>{"sweep 2 7101"}));
}

}  // namespace

/*
 * Feeds serialized command payloads to a battle unit and checks what each command code changes. A
 * Writer fills a buffer through Written, Send passes the bytes to ProcessCommand, and SUnitState
 * snapshots taken before and after are compared. What the snapshot lacks, such as action,
 * direction, colour and damage tips, is checked directly. Prepared sets up a monster and a new own
 * player, because attacks and damage turn a monster towards that player.
 */
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/MsgPos.h"
#include "game/battle/playback/CBattleTipSceneOps.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/animation/ActionType.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/tests/BufferStage.h"
#include "gx/sprites/GxSprite.h"

#include <functional>
#include <vector>

namespace {

using Writer = std::function<void(CSerializer&)>;
using Bytes = std::vector<uint8_t>;

// Runs the writer against a memory buffer and returns a copy of the bytes, since the buffer dies
// with the call. Send opens its reader with the same true argument, so both ends use one setting.
Bytes Written(const Writer& write) {
  CMemoryBuffer buffer;
  CSerializer out;
  out.BeginWriting(buffer, true);
  write(out);
  out.EndWriting();
  return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// The record is captured by value, so the Writer can outlive the argument it was made from. The
// lambda is mutable because Serialize, which serves reading as well, may change the record.
template <class T>
Writer RecordOf(T record) {
  return [record](CSerializer& ar) mutable { record.Serialize(ar); };
}

SBattleUnitBuffer_SwordSoul Buffer(uint32_t id, float elapsed = 0) {
  SBattleUnitBuffer_SwordSoul buffer;
  buffer.m_BufferID = id;
  buffer.m_fElapsed = elapsed;
  return buffer;
}

SEffectBufferInfo BufferRef(uint32_t id) {
  SEffectBufferInfo ref;
  ref.m_BufferID = id;
  return ref;
}

// What a command may change on a unit.
struct SUnitState {
  uint32_t m_AttackSkill;
  std::vector<uint32_t> m_Targets;
  uint32_t m_BulletSkill;
  uint8_t m_BigState;
  std::vector<std::pair<uint32_t, float>> m_Buffers;
  bool m_bMoving;

  // Copies the values out, so a snapshot stays as it was when the unit later changes.
  static SUnitState Of(CSmBattleUnit* unit) {
    SUnitState state{unit->GetAttackData().m_SkillID, unit->GetAttackData().m_Targets,
                     unit->GetBulletData().m_SkillID, unit->GetRoleBigState(), {}, unit->IsMoving()};
    for (const SBattleUnitBuffer_SwordSoul& b : unit->GetBufferList()) state.m_Buffers.emplace_back(b.m_BufferID, b.m_fElapsed);
    return state;
  }
  // Compares all members, so a command that touches something beyond its expected change fails the
  // test. Elapsed times are compared exactly, which suits values such as 2.5 that a float holds
  // precisely.
  bool operator==(const SUnitState&) const = default;
};

// The units stand beside the map scene, whose blood tip shows their damage.
class BattleUnitCommandsTest : public BufferStage {
 protected:
  void SetUp() override {
    BufferStage::SetUp();
    // The tip's pictures and fonts go into the bundle before the scene that owns the tip is made.
    WriteTipResources(m_Bundle);
    MakeFigureScene();
  }
  // ProcessCommand's outcome is not returned here; callers judge a command by the state of the
  // unit and the scene.
  static void Send(CSmBattleUnit* unit, uint8_t code, const Bytes& bytes) {
    CMemoryBuffer buffer(bytes.data(), bytes.size());
    CSerializer in;
    in.BeginReading(buffer, true);
    unit->ProcessCommand(code, in);
  }
  // A monster on the stage holding two buffers of 7002, with a new own
  // player standing at x.
  CTestUnit* Prepared(float ownX = 5) {
    // At x 2 the monster has the default own player (x 5) on its right; an ownX of 1 puts the
    // player on its left.
    CTestUnit* unit = Unit(PERSON_TYPE_MONSTER, gx::GxPoint(2, 1));
    unit->AddBufferByID(kLasting);
    unit->AddBufferByID(kLasting);
    // A marker: 90 still being there after an attack command shows that the targets were kept.
    unit->GetAttackData().m_Targets = {90};
    // The counter gives each own player a new tag, 901 for the first and 902 for the second, so
    // that those of earlier units in the same test do not share it.
    m_pOwn = AsOwn(Unit(PERSON_TYPE_PLAYER, gx::GxPoint(ownX, 1)), kOwnTag + ++m_nOwnPlayers);
    return unit;
  }

  CTestUnit* m_pOwn = nullptr;
  int m_nOwnPlayers = 0;
};

}  // namespace

// Each case edits a copy of the state before the command into the state expected after it; an
// empty lambda means the command must change nothing in the snapshot. The unlisted-looking codes
// 35, 40, 112 and 255 get the position payload that makes code 7 walk, so it is the code and not
// the data that leaves them without effect.
TEST_F(BattleUnitCommandsTest, EachCodeReadsItsRecordAndDoesItsWork) {
  SAttackDataInfo attack;
  attack.m_SkillID = 300;
  attack.m_fPosX = 1.5f;
  SAttackDataInfo attackWithTargets = attack;
  attackWithTargets.m_Targets = {5, 6};
  SSkillBulletData bullet;
  bullet.m_SkillID = 9;
  bullet.m_fDuration = 0.75f;
  SRoleBigStateChange staggered;
  staggered.m_State = 5;
  SRoleBigStateChange none;
  none.m_State = 9;
  gx::GxPoint there(3, 1.5f);
  const Writer position = [there](CSerializer& ar) mutable { SerializeMsgPos(there, ar); };

  // For code 25 the expectation drops the last buffer although removal takes the front one; the
  // two are equal in id and time, so the lists still match. For code 34 just the first of the two
  // matching buffers takes the time 2.5.
  const struct {
    const char* what;
    uint8_t code;
    Writer write;
    std::function<void(SUnitState&)> expect;  // the change from the state before
  } cases[] = {
      {"attack data of a skill without a presentation, the targets kept", 3, RecordOf(attack),
       [](SUnitState& s) { s.m_AttackSkill = 300; }},
      {"attack data with targets", 3, RecordOf(attackWithTargets),
       [](SUnitState& s) { s.m_AttackSkill = 300, s.m_Targets = {5, 6}; }},
      {"a walk", 7, position, [](SUnitState& s) { s.m_bMoving = true; }},
      {"bullet data", 11, RecordOf(bullet), [](SUnitState& s) { s.m_BulletSkill = 9; }},
      {"big state", 22, RecordOf(staggered), [](SUnitState& s) { s.m_BigState = 5; }},
      {"no big state", 22, RecordOf(none), [](SUnitState&) {}},
      {"intonation", 23, RecordOf(SBeginIntonate()), [](SUnitState&) {}},
      {"a buffer", 24, RecordOf(Buffer(kTicking)), [](SUnitState& s) { s.m_Buffers.emplace_back(kTicking, 0.0f); }},
      {"an unknown buffer", 24, RecordOf(Buffer(7999)), [](SUnitState&) {}},
      {"one buffer off", 25, RecordOf(BufferRef(kLasting)), [](SUnitState& s) { s.m_Buffers.pop_back(); }},
      {"no such buffer", 25, RecordOf(BufferRef(kTicking)), [](SUnitState&) {}},
      {"a buffer reference", 28, RecordOf(BufferRef(kLasting)), [](SUnitState&) {}},
      {"a buffer's time", 34, RecordOf(Buffer(kLasting, 2.5f)), [](SUnitState& s) { s.m_Buffers[0].second = 2.5f; }},
      {"no such buffer's time", 34, RecordOf(Buffer(kTicking, 2.5f)), [](SUnitState&) {}},
      {"code 35", 35, position, [](SUnitState&) {}},
      {"code 40", 40, position, [](SUnitState&) {}},
      {"code 112", 112, position, [](SUnitState&) {}},
      {"code 255", 255, position, [](SUnitState&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CTestUnit* unit = Prepared();
    // Taken after Prepared, so its two buffers and target 90 are part of the starting state.
    SUnitState expected = SUnitState::Of(unit);
    c.expect(expected);
    Send(unit, c.code, Written(c.write));
    EXPECT_EQ(SUnitState::Of(unit), expected);
    // Picks the case where a buffer really went: taking off an id the unit lacks leaves two in the
    // list.
    if (c.code == 25 && expected.m_Buffers.size() == 1) {
      EXPECT_FALSE(unit->IsHaveAttachStateFlag(20));  // cleared, though one of the two is left
    }
  }
}

// An attack shows its skill: the unit takes the attack data and plays the
// skill's presentation, a monster turned to the own player, striking once.
TEST_F(BattleUnitCommandsTest, AnAttackPlaysItsSkillsPresentation) {
  // The rows link up: skill 7201 names presentation 7301 in column 26, which is column 0 of the
  // presentation row. Without such a link, as with skill 300 above, the attack data is stored and
  // no presentation plays.
  LoadTable(GetSkillPresentTable(), "SkillShape.txt", {Row(45, {{0, "7301"}, {5, "5"}})});
  LoadTable(GetSkillTemplateTable(), "SkillTemplate.txt", {Row(39, {{0, "7201"}, {26, "7301"}})});
  SAttackDataInfo attack;
  attack.m_SkillID = 7201;
  CTestUnit* unit = Prepared(5);
  // Facing 0 first, so the 1 found afterwards must come from the command.
  unit->SetPersonDir(0);
  Send(unit, 3, Written(RecordOf(attack)));
  EXPECT_EQ(unit->GetAttackData().m_SkillID, 7201u);
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_HIT);
  EXPECT_EQ(unit->GetPersonDir(), 1);  // the own player stands to the right
  EXPECT_EQ(unit->GetAttackData().m_Targets, std::vector<uint32_t>{90});  // kept
}

// With its last byte missing, a payload must be rejected as a whole: fields read before the cut,
// such as the skill id, may not reach the unit. A handler therefore has to finish reading and
// check the result before it applies anything.
TEST_F(BattleUnitCommandsTest, APayloadCutShortChangesNothing) {
  SAttackDataInfo attack;
  attack.m_SkillID = 70000;
  attack.m_Targets = {5, 6};
  SDamageDataInfo damage;
  damage.m_nKind = 0;
  damage.m_nValue = 25;
  SSkillBulletData bullet;
  bullet.m_SkillID = 9;
  SRoleBigStateChange dead;
  dead.m_State = 3;
  const struct {
    uint8_t code;
    Writer write;
  } cases[] = {{3, RecordOf(attack)},         {4, RecordOf(damage)},
               {11, RecordOf(bullet)},        {22, RecordOf(dead)},
               {24, RecordOf(Buffer(kTicking))}, {25, RecordOf(BufferRef(kLasting))},
               {34, RecordOf(Buffer(kLasting, 2.5f))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.code));
    CTestUnit* unit = Prepared();
    // The action is not part of SUnitState, and a damage or death command would show there.
    const int action = unit->GetCurActType();
    const SUnitState before = SUnitState::Of(unit);
    Bytes bytes = Written(c.write);
    bytes.pop_back();
    Send(unit, c.code, bytes);
    EXPECT_EQ(SUnitState::Of(unit), before);
    EXPECT_EQ(unit->GetCurActType(), action);
  }
  // Checked once after the loop, as a tip off the stage stays shown and one from any case would
  // still be visible.
  EXPECT_TRUE(TipShown().empty());  // no damage tip
}

TEST_F(BattleUnitCommandsTest, DamageShowsItsTipTurnsToTheOwnPlayerAndFlashesRed) {
  SDamageDataInfo damage;
  damage.m_nKind = 0;
  damage.m_nValue = 25;
  CTestUnit* unit = Prepared(5);
  unit->SetPersonDir(0);
  Send(unit, 4, Written(RecordOf(damage)));
  ASSERT_EQ(TipShown(), (std::vector<std::string>{"first 25"}));
  // No frame has run since the command, so the tip is still at its starting point.
  EXPECT_TRUE(FirstTipShown()->getPosition().equals(GetBattleTipSceneOps()->GetTipOrigin(unit)));
  EXPECT_EQ(unit->GetPersonDir(), 1);  // the own player stands to the right
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_BEHIT);
  // One short frame is enough to colour the sprite: red stays at 255 while green falls below 10.
  Frames(1, 0.01f);
  CAtAttackPlayer* player = unit->GetAtAttackPlayer();
  const gx::_gxColor3B colour = player->GetActionSprite(player->GetPlayAttackType())->getColor();
  EXPECT_EQ(colour.r, 255);
  EXPECT_LT(colour.g, 10);

  // Kind -1 shows no tip; the own player to the left turns the unit left.
  damage.m_nKind = -1;
  // This own player stands at x 1, left of the unit at 2, so the expected direction is 0. The
  // first unit's tip is still shown, which is why the list holds one entry and not none.
  CTestUnit* other = Prepared(1);
  Send(other, 4, Written(RecordOf(damage)));
  EXPECT_EQ(TipShown(), (std::vector<std::string>{"first 25"}));  // only the first
  EXPECT_EQ(other->GetPersonDir(), 0);
  EXPECT_EQ(other->GetCurActType(), OBJ_ACTION_BEHIT);
}

// Damage does not interrupt a running attack, and a dead unit stays in its down action instead of
// playing the hit reaction. The turn and the red flash are separate from the action: the attacker
// still turns and the dead unit still flashes.
TEST_F(BattleUnitCommandsTest, DamageLeavesAttacksAloneAndTheDeadDown) {
  SDamageDataInfo damage;
  damage.m_nKind = 0;
  damage.m_nValue = 10;
  const Bytes bytes = Written(RecordOf(damage));

  CTestUnit* attacking = Prepared(5);
  attacking->ChangeAction(OBJ_ACTION_HIT, false);
  Send(attacking, 4, bytes);
  EXPECT_EQ(attacking->GetCurActType(), OBJ_ACTION_HIT);
  EXPECT_EQ(attacking->GetPersonDir(), 1);  // it turns all the same

  CTestUnit* dead = Prepared(5);
  dead->SetRoleBigState(BIG_STATE_DEAD);
  Send(dead, 4, bytes);
  EXPECT_EQ(dead->GetCurActType(), OBJ_ACTION_DOWN);
  Frames(1, 0.01f);
  CAtAttackPlayer* player = dead->GetAtAttackPlayer();
  EXPECT_LT(player->GetActionSprite(player->GetPlayAttackType())->getColor().g, 10);

  // A player figure does not turn.
  CTestUnit* hitPlayer = Unit(PERSON_TYPE_PLAYER, gx::GxPoint(1, 1));
  // The last own player stands at x 5, right of this figure at 1. A monster would turn to 1 here,
  // so the 0 that remains shows that player figures are exempt, while the hit reaction still
  // plays.
  hitPlayer->SetPersonDir(0);
  Send(hitPlayer, 4, bytes);
  EXPECT_EQ(hitPlayer->GetPersonDir(), 0);
  EXPECT_EQ(hitPlayer->GetCurActType(), OBJ_ACTION_BEHIT);
}

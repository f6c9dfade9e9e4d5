/*
 * Checks the bytes of the team messages and the rules of the slot and team data behind them. The
 * helpers describe one team and one member twice, as a filled record and as hand-written bytes, so
 * a test can write the record, compare, and read the bytes into a fresh record that must write
 * them again. The byte builders nest: a team contains a slot block, and an invitation contains a
 * team and its members. The tests at the end leave the wire aside and work on slots and teams
 * directly.
 */
#include <gtest/gtest.h>

#include "game/protocol/TeamMessageRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

// Stands for a free slot, for no captain and for an id that was not set; a fresh slot record holds
// it in all six places.
constexpr uint32_t kNone = 0xFFFFFFFFu;

// A slot block: flag, team, captain, then id, ready and mark per slot.
Bytes SlotBytes(bool flag, uint32_t team, uint32_t captain, const std::array<uint32_t, 6>& ids,
                const std::array<uint8_t, 6>& ready = {}) {
  Bytes out = Cat({Bool(flag), U32(team), U32(captain)});
  // The mark of slot i is i itself, so slots written in the wrong order change the bytes. Slots()
  // fills m_Mark the same way, and the two must change together.
  for (int i = 0; i < 6; ++i) out = Cat({out, U32(ids[i]), U8(ready[i]), U8(static_cast<uint8_t>(i))});
  return out;
}

// Leaves the flag and the ready values at their defaults. TeamBytes() counts on those being true
// and 0, since it passes true and no ready array.
STeamSlotInfo Slots(uint32_t team, uint32_t captain, const std::array<uint32_t, 6>& ids) {
  STeamSlotInfo slots;
  slots.m_TeamID = team;
  slots.m_CaptainID = captain;
  slots.m_Members = ids;
  for (int i = 0; i < 6; ++i) slots.m_Mark[i] = static_cast<uint8_t>(i);
  return slots;
}

// Captain 7 stands in slot 0 and member 8 in slot 1; the other four slots are free.
const std::array<uint32_t, 6> kTwo{7, 8, kNone, kNone, kNone, kNone};

// Holds the values of Team() in wire order. A value changed in one of the two has to be changed in
// the other.
Bytes TeamBytes() {
  return Cat({Str("tm"), U16(3), Bool(true), U16(4), U16(5), SlotBytes(true, 90, 7, kTwo), U8(1), U8(2), U32(300)});
}

STeamDataInfo Team() {
  STeamDataInfo team;
  team.m_TeamName = "tm";
  team.m_MaxMember = 3;
  team.m_bOption = true;
  team.m_Value1 = 4;
  team.m_Value2 = 5;
  team.m_Slots = Slots(90, 7, kTwo);
  team.m_Mark1 = 1;
  team.m_Mark2 = 2;
  team.m_MissionID = 300;
  return team;
}

// A member: the scene id as two ushorts, map id first.
Bytes PlayerBytes(uint32_t id, const std::string& name) {
  // The byte form of Player() for the same id and name. The -1 among the six ints takes five 7-bit
  // groups on the wire, while the small positive ones take one each.
  return Cat({U32(id), Str(name), U32(11), U16(12), U8(1), U8(2), U8(3), I32(-1), I32(2), I32(3), I32(4), I32(5),
              I32(6), U16(0x0102), U16(0x0304), U32(13), Str("n2"), U32(14), I32(15), I32(16)});
}

STeamPlayerInfo Player(uint32_t id, const std::string& name) {
  STeamPlayerInfo p;
  p.m_PlayerID = id;
  p.m_Name = name;
  p.m_Info = 11;
  p.m_Level = 12;
  p.m_Kind1 = 1;
  p.m_Kind2 = 2;
  p.m_Kind3 = 3;
  p.m_Values = {-1, 2, 3, 4, 5, 6};
  p.m_SceneID = SCENE_ID(0x0102, 0x0304);
  p.m_SceneValue = 13;
  p.m_Name2 = "n2";
  p.m_Sub.m_Value = 14;
  p.m_JoinCount = 15;
  p.m_ShowValue = 16;
  return p;
}

TEST(TeamRecords, BlocksWriteTheirGoldenBytesAndReadBack) {
  STeamDataInfo team = Team();
  EXPECT_EQ(Write(team), TeamBytes());
  STeamDataInfo read = ReadsBackTheSame<STeamDataInfo>(TeamBytes());
  EXPECT_EQ(Write(read.m_Slots), SlotBytes(true, 90, 7, kTwo));

  STeamPlayerInfo player = Player(21, "ab");
  player.m_Output = 99;  // stays on the client
  player.m_Time = 5;
  // PlayerBytes() has no place for the two fields set just above, so equal bytes show that neither
  // is written.
  EXPECT_EQ(Write(player), PlayerBytes(21, "ab"));
  const STeamPlayerInfo member = ReadsBackTheSame<STeamPlayerInfo>(PlayerBytes(21, "ab"));
  // The map id fills the low 16 bits and the second ushort the high ones: 0x0304 << 16 | 0x0102 =
  // 0x03040102.
  EXPECT_EQ(member.m_SceneID.GetValue(), 0x03040102u);
  // The member's bytes carry only the value of m_Sub, so its id keeps the default of a fresh
  // record.
  EXPECT_EQ(member.m_Sub.m_ID, kNone);
}

TEST(TeamRecords, RequestsWriteTheirGoldenBytes) {
  SCreateTeamRequest create;
  // An untouched request already has a defined form: empty name, zeros, and kNone for both the
  // captain and the mission.
  EXPECT_EQ(Write(create), Cat({Str(""), U16(0), Bool(false), U16(0), U16(0), U8(0), U8(0), U8(0), U32(kNone),
                                U32(kNone)}));
  create.m_TeamName = "t";
  create.m_MaxMember = 3;
  // Only the last of the three single bytes is set, so 0, 0, 9 on the wire also fixes its
  // position.
  create.m_Byte3 = 9;
  create.m_CaptainID = 7;
  create.m_MissionID = 40;
  const Bytes createBytes =
      Cat({Str("t"), U16(3), Bool(false), U16(0), U16(0), U8(0), U8(0), U8(9), U32(7), U32(40)});
  EXPECT_EQ(Write(create), createBytes);

  // With a team only the target and the flag; without, the create block.
  SInviteTeamRequest invite;
  invite.m_TargetID = 55;
  invite.m_bHaveTeam = true;
  // Filled in before the first write, so the short form shows that the flag leaves the block out,
  // not that there was nothing to send.
  invite.m_CreateInfo = create;
  EXPECT_EQ(Write(invite), Cat({U32(55), Bool(true)}));
  ReadsBackTheSame<SInviteTeamRequest>(Cat({U32(55), Bool(true)}));
  invite.m_bHaveTeam = false;
  EXPECT_EQ(Write(invite), Cat({U32(55), Bool(false), createBytes}));
  EXPECT_EQ(ReadsBackTheSame<SInviteTeamRequest>(Cat({U32(55), Bool(false), createBytes})).m_CreateInfo.m_MissionID,
            40u);

  // The values in braces go by position and differ within each record, so two exchanged fields
  // would change the bytes.
  STeamResultReturn answer{11, 90, 7, true};
  EXPECT_EQ(Write(answer), Cat({U16(11), U32(90), U32(7), Bool(true)}));
  SApplyTeamRequest apply{8, "me"};
  EXPECT_EQ(Write(apply), Cat({U32(8), Str("me")}));
  SApplyTeamReturn applyAnswer{13, 90, 7, 8};
  EXPECT_EQ(Write(applyAnswer), Cat({U16(13), U32(90), U32(7), U32(8)}));
  SLeaveTeamRequest leave{2, 90, 7};
  EXPECT_EQ(Write(leave), Cat({U16(2), U32(90), U32(7)}));
  STeamEnterRoom room{1};
  EXPECT_EQ(Write(room), U8(1));
}

TEST(TeamRecords, CommandsCarryExtraIdsForKindsZeroAndOne) {
  // One count covers both id lists. With a count of 2, kinds 0 and 1 send the targets 1, 2 and
  // then the extras 11, 12, list after list and not in pairs; kinds 2 and 3 end after the targets.
  const struct {
    uint8_t kind;
    Bytes bytes;
  } kinds[] = {
      {0, Cat({U8(0), U32(90), U32(7), U16(2), Str("n"), U32(1), U32(2), U32(11), U32(12)})},
      {1, Cat({U8(1), U32(90), U32(7), U16(2), Str("n"), U32(1), U32(2), U32(11), U32(12)})},
      {2, Cat({U8(2), U32(90), U32(7), U16(2), Str("n"), U32(1), U32(2)})},
      {3, Cat({U8(3), U32(90), U32(7), U16(2), Str("n"), U32(1), U32(2)})},
  };
  for (const auto& c : kinds) {
    SCOPED_TRACE(c.kind);
    STeamC2CCmd cmd;
    cmd.m_Kind = c.kind;
    cmd.m_TeamID = 90;
    cmd.m_SenderID = 7;
    cmd.m_Count = 2;
    cmd.m_Name = "n";
    cmd.m_Targets = {1, 2};
    // Set for all four kinds, so the shorter bytes of kinds 2 and 3 show that the writer drops the
    // extras by kind.
    cmd.m_Extra = {11, 12};
    EXPECT_EQ(Write(cmd), c.bytes);
    ReadsBackTheSame<STeamC2CCmd>(c.bytes);
  }
}

TEST(TeamRecords, ACommandNamingSevenTargetsFailsItsRead) {
  // Six targets fill the array exactly and are the largest count that is accepted.
  const Bytes six = Cat({U8(2), U32(0), U32(7), U16(6), Str(""), Repeat(U32(1), 6)});
  STeamC2CCmd ok;
  EXPECT_TRUE(Read(ok, six));
  STeamC2CCmd seven;
  seven.m_Name = "kept";
  EXPECT_FALSE(Read(seven, Cat({U8(2), U32(0), U32(7), U16(7), Str(""), Repeat(U32(1), 7)})));
  // The refused message carried an empty name, so the old text shows that a failed read does not
  // overwrite it.
  EXPECT_EQ(seven.m_Name, "kept");
  // The largest count a ushort holds is refused as well, here for a kind that would have two lists
  // to read.
  EXPECT_FALSE(Read(seven, Cat({U8(0), U32(0), U32(7), U16(0xFFFF), Str(""), Repeat(U32(1), 20)})));
  // Writing never sends more than the arrays hold.
  seven.m_Count = 9;
  seven.m_Kind = 2;
  seven.m_Name = "";
  // The count of 9 goes out as 6, together with six ids. The sender is still kNone and the targets
  // are still 0, so the two refused reads left nothing of their 7 and their 1s behind.
  EXPECT_EQ(Write(seven), Cat({U8(2), U32(0), U32(kNone), U16(6), Str(""), Repeat(U32(0), 6)}));
}

TEST(TeamRecords, AnswersReadTheirGoldenBytes) {
  ReadsBackTheSame<SCreateTeamReturn>(Cat({U16(0), U32(90), U32(3), Str("x")}));

  // A team, a member count in one byte, then that many members. SInviteTeamIncept and SJoinTeam
  // share this layout.
  const Bytes invitation = Cat({TeamBytes(), U8(2), PlayerBytes(7, "a"), PlayerBytes(8, "b")});
  const SInviteTeamIncept incept = ReadsBackTheSame<SInviteTeamIncept>(invitation);
  ASSERT_EQ(incept.m_Members.size(), 2u);
  EXPECT_EQ(incept.m_Members[1].m_Name, "b");
  EXPECT_EQ(ReadsBackTheSame<SJoinTeam>(invitation).m_TeamData.m_Slots.m_CaptainID, 7u);
  SInviteTeamIncept cut;
  // The count announces three members but only one follows, so the read runs out of bytes and has
  // to fail.
  EXPECT_FALSE(Read(cut, Cat({TeamBytes(), U8(3), PlayerBytes(7, "a")})));

  const SApplyTeamIncept apply = ReadsBackTheSame<SApplyTeamIncept>(Cat({U32(8), U32(7), PlayerBytes(8, "b")}));
  EXPECT_EQ(apply.m_PlayerInfo.m_Name, "b");
  // Captain 8 stands in slot 1 here. Reading takes the slots as they were sent and does not move
  // the captain to slot 0 as SetCaptain would.
  ReadsBackTheSame<SUptoCaptionIncept>(Cat({U16(1), U32(2), Str("tm"), SlotBytes(false, 90, 8, kTwo)}));

  // The scene id as one 32-bit value here.
  const STeamUpdataClient update = ReadsBackTheSame<STeamUpdataClient>(Cat({U32(8), U32(0x00030002), U32(4)}));
  // Low half 2 is the map id, high half 3 the second part.
  EXPECT_EQ(update.m_SceneID, SCENE_ID(2, 3));
  STeamUpdataClient fresh;
  EXPECT_TRUE(fresh.m_SceneID.IsInvalid());

  // A refused slot change is only its result.
  STeamChangePosReturn refused;
  refused.m_Result = 4;
  EXPECT_EQ(Write(refused), U16(4));
  ReadsBackTheSame<STeamChangePosReturn>(U16(4));
  // With result 0 the slot block follows; its second slot is marked ready to show that the ready
  // values are read too.
  ReadsBackTheSame<STeamChangePosReturn>(Cat({U16(0), SlotBytes(true, 90, 7, kTwo, {0, 1})}));

  ReadsBackTheSame<STeammateDie>(Str("d"));
  ReadsBackTheSame<STeamScenePlayerPos>(Cat({U32(8), F32(1.5f), F32(-2)}));
  ReadsBackTheSame<STeamRoomReadyNotify>(Cat({U32(8), U8(1), Str("b")}));
  ReadsBackTheSame<STeamRoomReadyReturn>(U8(3));
}

TEST(TeamRecords, UpdateKindsCarryTheirFieldsAndChangeThem) {
  const Bytes head = Cat({U32(21)});
  // Each row holds the fields that follow the kind and the member id, and a check on a member made
  // by Player(). Some checks also look at a neighbour that must stay: kind 2 sets value 0 to 100
  // and leaves value 1 at 2. Kinds 7 and 14 carry no fields, and their checks expect the old level
  // and the old m_Sub id.
  const struct {
    uint8_t kind;
    Bytes fields;
    void (*check)(const STeamPlayerInfo&);
  } kinds[] = {
      {0, Cat({U32(0x00050004), U32(77)}),
       [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_SceneID, SCENE_ID(4, 5)); EXPECT_EQ(p.m_SceneValue, 77u); }},
      {1, U16(40), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Level, 40); }},
      {2, I32(100), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Values[0], 100); EXPECT_EQ(p.m_Values[1], 2); }},
      {3, Cat({I32(100), I32(101)}), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Values[1], 101); }},
      {4, I32(102), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Values[2], 102); EXPECT_EQ(p.m_Values[3], 4); }},
      {5, Cat({I32(102), I32(103)}), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Values[3], 103); }},
      {6, I32(500), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Output, 500); }},
      {7, {}, [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Level, 12); }},
      {8, U32(60),
       [](const STeamPlayerInfo& p) {
         // The member came in with sub id 5 and level 1. Kind 8 carries only a value, so both go
         // back to their defaults.
         EXPECT_EQ(p.m_Sub.m_ID, kNone);
         EXPECT_EQ(p.m_Sub.m_Value, 60u);
         EXPECT_EQ(p.m_Sub.m_Level, 0);
       }},
      {9, Cat({U32(3), U16(9)}), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Sub.m_Level, 9); }},
      {10, Cat({U32(3), I32(10)}), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Sub.m_Values[0], 10); }},
      {11, Cat({U32(3), I32(10), I32(11)}), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Sub.m_Values[1], 11); }},
      {12, Cat({U32(3), I32(12)}), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Sub.m_Values[2], 12); }},
      {13, Cat({U32(3), I32(12), I32(13)}), [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Sub.m_Values[3], 13); }},
      {14, {}, [](const STeamPlayerInfo& p) { EXPECT_EQ(p.m_Sub.m_ID, 5u); }},
  };
  for (const auto& c : kinds) {
    // As an int the kind is traced as a number; a uint8_t would be printed as a character.
    SCOPED_TRACE(static_cast<int>(c.kind));
    const Bytes bytes = Cat({U8(c.kind), head, c.fields});
    const STeamSceneUpdataInfo update = ReadsBackTheSame<STeamSceneUpdataInfo>(bytes);
    // Made anew for each row, so no kind sees the change of the one before. Sub id 5 differs from
    // the default and from the 3 that the updates carry.
    STeamPlayerInfo member = Player(21, "a");
    member.m_Sub.m_ID = 5;
    member.m_Sub.m_Level = 1;
    member.ApplySceneUpdate(update);
    c.check(member);
    // Kinds 9 to 13 name the sub id 3 first, and it has to replace the 5.
    if (c.kind >= 9 && c.kind <= 13) EXPECT_EQ(member.m_Sub.m_ID, 3u);
    STeamPlayerInfo other = Player(22, "b");
    other.ApplySceneUpdate(update);
    // The update names member 21, so member 22 must still write its original bytes.
    EXPECT_EQ(Write(other), PlayerBytes(22, "b")) << "another member stays";
  }
}

TEST(TeamRecords, AttackOutputReadsAtMostSixPairs) {
  Bytes pairs;
  for (uint32_t i = 1; i <= 7; ++i) pairs = Cat({pairs, U32(i), U32(i * 10)});
  STeamAttackCore core;
  core.m_Output[99] = 1;  // emptied by the read
  // Unlike a command with seven targets, seven pairs do not fail the read: the first six are kept
  // and the pair of id 7 is dropped.
  ASSERT_TRUE(Read(core, Cat({U8(7), pairs})));
  EXPECT_EQ(core.m_Output.size(), 6u);
  EXPECT_EQ(core.m_Output.count(7), 0u);
  EXPECT_EQ(core.m_Output.count(99), 0u);

  // A later pair of the same id wins; the count is the map's size.
  ASSERT_TRUE(Read(core, Cat({U8(3), U32(1), U32(5), U32(1), U32(6), U32(2), U32(7)})));
  EXPECT_EQ(core.m_Output, (std::map<uint32_t, uint32_t>{{1, 6}, {2, 7}}));
  EXPECT_EQ(Write(core), Cat({U8(2), U32(1), U32(6), U32(2), U32(7)}));
}

TEST(TeamSlots, OperationsKeepSixSlots) {
  const std::array<uint32_t, 6> free{kNone, kNone, kNone, kNone, kNone, kNone};
  // SetCaptain puts the new captain into slot 0. If the slot is free, the member moves there and
  // its old slot becomes free; if the old captain holds it, the two change places, so {9, 4, 5}
  // with new captain 5 becomes {5, 4, 9}. An id that is not in the team changes neither slots nor
  // captain.
  const struct {
    const char* name;
    uint32_t captain;
    std::array<uint32_t, 6> before;
    uint32_t id;
    uint32_t captainAfter;
    std::array<uint32_t, 6> after;
  } cases[] = {
      {"no captain", kNone, {kNone, 5, kNone, kNone, kNone, kNone}, 5, 5, {5, kNone, kNone, kNone, kNone, kNone}},
      {"slot 0 free", 9, {kNone, 9, 5, kNone, kNone, kNone}, 5, 5, {5, 9, kNone, kNone, kNone, kNone}},
      {"member swaps with the captain", 9, {9, 4, 5, kNone, kNone, kNone}, 5, 5, {5, 4, 9, kNone, kNone, kNone}},
      {"stranger changes nothing", 9, {9, 4, kNone, kNone, kNone, kNone}, 6, 9, {9, 4, kNone, kNone, kNone, kNone}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    STeamSlotInfo slots;
    slots.m_CaptainID = c.captain;
    slots.m_Members = c.before;
    // True comes back for the stranger too, so the result does not tell whether the captain
    // changed.
    EXPECT_TRUE(slots.SetCaptain(c.id));
    EXPECT_EQ(slots.m_CaptainID, c.captainAfter);
    EXPECT_EQ(slots.m_Members, c.after);
  }

  STeamSlotInfo slots;
  EXPECT_EQ(slots.m_Members, free);
  for (uint32_t id = 1; id <= 6; ++id) EXPECT_TRUE(slots.AddMember(id));
  // Six slots are taken, so a new id is refused, and so is 3, which is already a member.
  EXPECT_FALSE(slots.AddMember(7));
  EXPECT_FALSE(slots.AddMember(3));
  EXPECT_TRUE(slots.IsFull());
  slots.m_Ready[3] = 1;
  EXPECT_TRUE(slots.RemoveMember(4));
  EXPECT_FALSE(slots.RemoveMember(4));
  EXPECT_EQ(slots.m_Ready[3], 1) << "ready flags stay";
  EXPECT_EQ(slots.GetMemberNum(), 5);
  // Id 4 has left the team, so there is no slot whose ready value could be set.
  EXPECT_FALSE(slots.SetReady(4, 1));
}

TEST(TeamSlots, AllReadyIgnoresFreeSlotsAndTheCaptain) {
  STeamSlotInfo slots;
  slots.SetCaptain(1);
  EXPECT_TRUE(slots.IsAllReady()) << "a team of one";
  slots.AddMember(2);
  slots.AddMember(3);
  // Members 2 and 3 are not ready yet. The captain's own ready value is not set anywhere in this
  // test, and the team still counts as ready once 2 and 3 are.
  EXPECT_FALSE(slots.IsAllReady());
  EXPECT_TRUE(slots.SetReady(2, 1));
  EXPECT_FALSE(slots.IsAllReady());
  EXPECT_TRUE(slots.SetReady(3, 1));
  EXPECT_TRUE(slots.IsAllReady());
  slots.m_Ready[5] = 0;  // a free slot
  EXPECT_TRUE(slots.IsAllReady());
}

TEST(TeamData, FullAtTheSizeLimitAndClearKeepsTheMission) {
  STeamDataInfo team;
  team.m_MaxMember = 3;
  // Making 1 the captain of an empty team also gives it a slot, so with 2 and 3 the limit of three
  // is reached after only two AddMember calls.
  team.SetCaptain(1);
  team.AddMember(2);
  EXPECT_FALSE(team.IsFull());
  team.AddMember(3);
  EXPECT_TRUE(team.IsFull());
  // The limit is m_MaxMember, not the six slots: three members fill a team of 3 but not a team of
  // 6.
  team.m_MaxMember = 6;
  EXPECT_FALSE(team.IsFull());

  team.m_MissionID = 44;
  team.m_TeamName = "x";
  team.Clear();
  // Clear empties the name and the slots but leaves the mission and the size limit as they were
  // set.
  EXPECT_EQ(team.m_MissionID, 44u);
  EXPECT_EQ(team.m_MaxMember, 6);
  EXPECT_EQ(team.m_Mark1, 1);
  EXPECT_EQ(team.GetTeamMemberNum(), 0);
  EXPECT_TRUE(team.m_TeamName.empty());
}

TEST(TeamData, AssigningATeamKeepsTheOwnReadyFlagsAndMarks) {
  STeamDataInfo own;
  own.m_Slots.m_bFlag = false;
  own.m_Slots.m_Ready = {1, 1, 0, 0, 0, 0};
  own.m_Slots.m_Mark = {9, 9, 9, 9, 9, 9};
  const STeamDataInfo other = Team();
  // Assignment takes over members, captain and the team's own fields, while flag, ready values and
  // marks of the slots stay those of the left side.
  own = other;
  EXPECT_EQ(own.m_TeamName, "tm");
  EXPECT_EQ(own.m_Slots.m_Members, kTwo);
  EXPECT_EQ(own.m_Slots.m_CaptainID, 7u);
  EXPECT_EQ(own.m_MissionID, 300u);
  EXPECT_FALSE(own.m_Slots.m_bFlag);
  EXPECT_EQ(own.m_Slots.m_Ready[0], 1);
  EXPECT_EQ(own.m_Slots.m_Mark[0], 9);
  // Goes through a reference because compilers may warn about a plain own = own. The name must
  // survive the self-assignment.
  const STeamDataInfo& self = own;
  own = self;
  EXPECT_EQ(own.m_TeamName, "tm");
}

}  // namespace

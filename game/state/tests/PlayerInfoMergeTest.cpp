// Merging a received player record: what each kind copies, and the notices
// and refreshes a kind-4 update raises when it is merged into the own record.
#include "game/protocol/PlayerInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/tests/RecordingHooks.h"

namespace {

using Notes = std::vector<std::string>;

// Builds the record each test merges into. Its values differ from those the updates carry, so an
// assertion can tell a kept field from a copied one; tests call it again for a new copy after each
// merge.
SActPlayerInfo Stored() {
  SActPlayerInfo s;
  s.m_UpdateType = 1;
  s.m_UpdateSubType = 2;
  SActCharacterInfo& c = s.m_CharInfo;
  c.m_Slot = 1;
  c.m_GlobalID = 501;
  c.m_CharacterID = 77;
  c.m_strName = "Lin";
  c.m_ZhiYe = 2;
  c.m_Level = 30;
  c.m_Currency.m_llMoney = 9000;
  c.m_Currency.m_llPoint = 12;
  c.m_llExp = 400;
  c.m_Vigor = 80;
  c.m_MaxVigor = 120;
  c.m_llZhanHun = 5;
  c.m_CreditBoard.m_Value4 = 1234;
  s.m_QiShuAttr.m_Value[0] = 4;
  // Marks block 3, which the kind test's received record leaves untouched. It therefore reads 33
  // while the blocks are kept and 0 once all of them are replaced.
  s.m_RoleAttrInfo.GetAttrBlock(3).m_Attr[0] = 33;
  return s;
}

// A kind-4 update carrying `fields` under the given flags.
SActPlayerInfo FieldUpdate(const SActCharacterInfo& fields, std::initializer_list<unsigned short> flags) {
  SActPlayerInfo update;
  update.m_UpdateType = ePlayerInfo_Fields;
  update.m_CharInfo = fields;
  // Set after the copy, so an update made from a fresh record still carries the stored ID 501 and
  // the merge leaves the ID as it was.
  update.m_CharInfo.m_GlobalID = 501;
  for (unsigned short flag : flags) update.m_UpdateFlags.SetFlag(flag);
  return update;
}

// Merges the same received record under each kind from 1 to 7 and checks which groups of fields
// change. No flag is set, so the kind-4 row shows what that kind copies by itself: the global ID.
TEST(PlayerInfoMerge, MergeRulesByKind) {
  CRecordingHooks hooks;
  SActPlayerInfo received;
  received.m_CharInfo.m_GlobalID = 900;
  received.m_CharInfo.m_strName = "New";
  received.m_CharInfo.m_Level = 31;
  received.m_CharInfo.m_Currency.m_llMoney = 1;
  received.m_QiShuAttr.m_Value[0] = 8;
  received.m_RoleAttrInfo.GetAttrBlock(0).m_Attr[1] = 61;
  received.m_CharInfo.m_CreditBoard.m_Value4 = 2000;

  struct SExpect {
    uint8_t kind;
    uint32_t gid;
    const char* name;
    long long money;
    uint32_t qishu;
    int block3;
    int block0;
  };
  // A column holding the stored value means the kind leaves that group alone. In row 3 the ID
  // becomes 900 and the m_QiShuAttr value 8, while "Lin" and 9000 stay; rows 5 and 7 keep all the
  // stored values.
  const SExpect cases[] = {
      {1, 900, "New", 1, 8, 33, 0},       {2, 900, "New", 1, 4, 33, 0},
      {3, 900, "Lin", 9000, 8, 33, 0},    {4, 900, "Lin", 9000, 4, 33, 0},
      {5, 501, "Lin", 9000, 4, 33, 0},    {7, 501, "Lin", 9000, 4, 33, 0},
      // The brief form takes the whole character record (a fresh record's
      // values where it carries none) and all thirteen attribute blocks.
      {6, 900, "New", 1, 4, 0, 61},
  };
  for (const SExpect& e : cases) {
    SCOPED_TRACE(int(e.kind));
    // Rebuilt for each row, because UpdateFrom changes the record in place and an earlier kind's
    // result would otherwise leak into the next row.
    SActPlayerInfo stored = Stored();
    received.m_UpdateType = e.kind;
    stored.UpdateFrom(received);
    // The update type and subtype describe a message, not the player, so the stored 1 and 2 must
    // survive whichever kind arrives.
    EXPECT_EQ(stored.m_UpdateType, 1);
    EXPECT_EQ(stored.m_UpdateSubType, 2);
    EXPECT_EQ(stored.GetGID(), e.gid);
    EXPECT_EQ(stored.m_CharInfo.m_strName, e.name);
    EXPECT_EQ(stored.GetMoney(), e.money);
    EXPECT_EQ(stored.m_QiShuAttr.m_Value[0], e.qishu);
    EXPECT_EQ(stored.m_RoleAttrInfo.GetAttrBlock(3).GetAttr(0), e.block3);
    EXPECT_EQ(stored.m_RoleAttrInfo.GetAttrBlock(0).GetAttr(1), e.block0);
    if (e.kind == 6) {
      // The received record never sets experience or vigor. Comparing with a fresh record shows
      // that the stored 400, 80 and 120 were overwritten, without fixing the default values here.
      const SActCharacterInfo fresh;
      EXPECT_EQ(stored.m_CharInfo.m_Level, 31);
      EXPECT_EQ(stored.m_CharInfo.m_llExp, fresh.m_llExp);
      EXPECT_EQ(stored.m_CharInfo.m_Vigor, fresh.m_Vigor);
      EXPECT_EQ(stored.m_CharInfo.m_MaxVigor, fresh.m_MaxVigor);
      EXPECT_EQ(stored.m_CharInfo.m_CreditBoard.m_Value4, 2000u);
    }
  }
  // Covers all rows at once, as the notes are not cleared in between. The hooks report the record
  // as the own one, so the silence of the kind-4 row comes from its missing flags.
  EXPECT_EQ(hooks.m_Notes, Notes{}) << "only a kind-4 update tells the screens";
}

// Flag 6 brings the whole currency and flag 13 the credit board. Fields that differ but have no
// flag, such as the name and m_MaxVigor, must keep their stored values.
TEST(PlayerInfoMerge, FieldMergeCopiesOnlyTheSetFlags) {
  CRecordingHooks hooks;
  SActPlayerInfo received;
  received.m_UpdateType = 4;
  received.m_CharInfo.m_GlobalID = 501;
  received.m_CharInfo.m_Currency = {20, 3, 0};
  received.m_CharInfo.m_MaxVigor = 7;  // flag not set: stays
  received.m_CharInfo.m_CreditBoard.m_Value4 = 1000;
  received.m_CharInfo.m_CreditBoard.m_Values5To8 = {1, 2, 3, 4};
  received.m_UpdateFlags.SetFlag(6);
  received.m_UpdateFlags.SetFlag(13);
  received.m_UpdateFlags.SetFlag(20);
  SActPlayerInfo stored = Stored();
  stored.UpdateFrom(received);
  EXPECT_EQ(stored.GetMoney(), 20);
  EXPECT_EQ(stored.GetPoint(), 3);
  EXPECT_EQ(stored.m_CharInfo.m_MaxVigor, 120);
  EXPECT_EQ(stored.m_CharInfo.m_CreditBoard.m_Value4, 1000u);
  EXPECT_EQ(stored.m_CharInfo.m_CreditBoard.m_Values5To8[3], 4u);
  EXPECT_EQ(stored.m_CharInfo.m_strName, "Lin");
  EXPECT_TRUE(stored.m_UpdateFlags.IsHaveFlag(20));  // all three flag bytes are copied
  EXPECT_EQ(stored.m_UpdateType, 1);

  // With no flag set the global ID is still taken, 777 over 501, and the money stays at 9000.
  SActPlayerInfo none;
  none.m_UpdateType = 4;
  none.m_CharInfo.m_GlobalID = 777;
  stored = Stored();
  stored.UpdateFrom(none);
  EXPECT_EQ(stored.GetGID(), 777u);
  EXPECT_EQ(stored.GetMoney(), 9000);
}

// Each flag merged into the own record raises its notices and refreshes, in
// flag order; the shown dialogs are refreshed, hidden ones are not.
TEST(PlayerInfoMerge, EachFlagOfTheOwnRecordRaisesItsNoticesAndRefreshes) {
  CRecordingHooks hooks;
  SActCharacterInfo fields = Stored().m_CharInfo;
  fields.m_Level = 31;
  // Against the stored 9000 and 12 this is a gain of 500, which is announced, and a loss of 2,
  // which is not.
  fields.m_Currency = {9500, 10, 0};  // silver up, ingots down
  fields.m_llExp = 450;
  fields.m_XiuZhen = -2;              // a loss: refreshes, no notice
  fields.m_Vigor = 70;
  fields.m_llZhanHun = 6;
  fields.m_CreditBoard.m_Value4 = 1200;  // falls by 34
  // Showing the dialogs adds three notes: the refine cost, the foster page and the role equipment.
  // Whole lists are compared, so a missing, extra or reordered call fails the test.
  const struct {
    bool shown;
    Notes notes;
  } cases[] = {
      {false,
       {"main level", "jinbijia.png ui_fight_fu_1.fnt 500", "jingyanjia.png ui_fight_fu_1.fnt 50", "skill page",
        "arena", "stage vigor", "main money and vigor", "waiting hidden", "power down -34"}},
      {true,
       {"main level", "jinbijia.png ui_fight_fu_1.fnt 500", "refine cost and money",
        "jingyanjia.png ui_fight_fu_1.fnt 50", "skill page", "arena", "stage vigor", "main money and vigor",
        "waiting hidden", "foster ZhanHun", "power down -34", "role equipment"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown ? "dialogs shown" : "dialogs hidden");
    // The refine and foster pages answer from the first switch and the role window from the
    // second, so both must change together.
    hooks.m_bDialogsVisible = c.shown;
    hooks.m_bRoleWndVisible = c.shown;
    // One hooks object serves both rows, so notes left from the first would be counted in the
    // second.
    hooks.m_Notes.clear();
    SActPlayerInfo stored = Stored();
    stored.UpdateFrom(FieldUpdate(fields, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(hooks.m_Notes, c.notes);
    EXPECT_EQ(stored.GetPoint(), 10);
    EXPECT_EQ(stored.m_CharInfo.m_CreditBoard.m_Value4, 1200u);
  }
}

// Combat power: no notice while either value is 0 or without the own figure;
// an equal value shows the rising notice with 0.
TEST(PlayerInfoMerge, CombatPowerNoticesNeedBothValuesAndTheOwnFigure) {
  CRecordingHooks hooks;
  // The change is received minus stored and keeps its sign: 1000 over 900 gives 100, 800 over 900
  // gives -100.
  const struct {
    uint32_t stored;
    uint32_t received;
    bool figure;
    Notes notes;
  } cases[] = {{0, 900, true, {}},
               {900, 0, true, {}},
               {900, 800, false, {}},
               {900, 1000, true, {"power up 100"}},
               {900, 900, true, {"power up 0"}},
               {900, 800, true, {"power down -100"}}};
  for (const auto& c : cases) {
    hooks.m_bHasFigure = c.figure;
    hooks.m_Notes.clear();
    SActPlayerInfo stored = Stored();
    stored.m_CharInfo.m_CreditBoard.m_Value4 = c.stored;
    SActCharacterInfo fields;
    fields.m_CreditBoard.m_Value4 = c.received;
    // Merges the one field by a direct call, so the update needs no flag.
    stored.UpdateField(ePlayerField_CreditBoard, FieldUpdate(fields, {}));
    EXPECT_EQ(hooks.m_Notes, c.notes) << c.stored << " -> " << c.received;
    // The value is replaced in each row, even where no notice is raised, including a received 0.
    EXPECT_EQ(stored.m_CharInfo.m_CreditBoard.m_Value4, c.received);
  }
}

// Another player's record merges the same fields and tells the screens nothing.
TEST(PlayerInfoMerge, AnotherPlayersRecordRaisesNothing) {
  CRecordingHooks hooks;
  hooks.m_bOwnRecords = false;
  // Dialogs are open on purpose: the silence must come from the record's owner, not from hidden
  // dialogs.
  hooks.m_bDialogsVisible = true;
  SActCharacterInfo fields = Stored().m_CharInfo;
  // In the own record this gain of 1000, like the rise from 1234 to 2000 below, would raise a
  // notice.
  fields.m_Currency.m_llMoney = 10000;
  fields.m_XiuZhen = 4;
  fields.m_CreditBoard.m_Value4 = 2000;
  SActPlayerInfo other = Stored();
  other.UpdateFrom(FieldUpdate(fields, {5, 6, 8, 9, 11, 12, 13}));
  EXPECT_EQ(hooks.m_Notes, Notes{});
  // Shows that the merge took place, so the empty notes do not merely reflect an ignored update.
  EXPECT_EQ(other.GetMoney(), 10000);
  EXPECT_EQ(other.m_CharInfo.m_XiuZhen, 4);
}

}  // namespace

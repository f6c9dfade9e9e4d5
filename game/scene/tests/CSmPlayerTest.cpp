/*
 * Checks player figures built from a server record, from plain values or from another figure, and
 * then what commands, dresses and the dead war do to them. The fixture loads small monster and
 * dress tables first, since building looks up the big-hero skill and the default dress there.
 * Commands go through real serializer bytes, so the order of the written fields is part of what is
 * tested. The dead war tests hand over a record before choosing a group or applying a bonus,
 * because the results are worked out from the record the player holds. Hooks and the random source
 * are global and have to be put back.
 */
#include "game/scene/figures/CSmPlayer.h"

#include "game/data/CDeadWarTable.h"
#include "game/data/CFashionDressTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/Random.h"
#include "game/data/TextConvert.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/MsgPos.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/UnitStage.h"

namespace {


class CSmPlayerTest : public UnitStage {
 protected:
  void SetUp() override {
    UnitStage::SetUp();
    // Monster 800 carries the big-hero skill 4100; dresses 11 and 12 are
    // the defaults of professions 1 and 2, 13 a second dress of profession 1.
    LoadTable(GetMonsterAttrTable(), "MonsterAttr.txt", {Row(17, {{0, "800"}, {5, "1"}, {8, "4100"}})});
    // Column 0 is the dress id, column 1 the profession, and a 0 in column 2 marks the default.
    // Dress 13 stands before 11, so taking the first row of profession 1 would give the wrong
    // default.
    LoadTable(GetFashionDressTable(), "FashionDress.txt",
              {Row(27, {{0, "13"}, {1, "1"}, {2, "3"}, {3, "7"}}), Row(27, {{0, "11"}, {1, "1"}, {2, "0"}, {3, "5"}}),
               Row(27, {{0, "12"}, {1, "2"}, {2, "0"}, {3, "6"}})});
  }
  void TearDown() override {
    // A test may install hooks that live on its own stack. Clearing the pointer here keeps the
    // next test from calling an object that is gone.
    SetSceneHooks(nullptr);
    UnitStage::TearDown();
  }

  // A player's record as the server sends it.
  static SGS2CC_GSActiveObj PlayerRecord(uint8_t profession, uint32_t gid) {
    SGS2CC_GSActiveObj obj;
    obj.m_ObjID = 31;
    // The cast to the soldier type is right only because the kind asked for is the player. With
    // another kind the record holds a different part.
    auto* soldier = static_cast<SGSCreateInfoSoldier*>(obj.NewCreateInfo(eObjKind_Player));
    soldier->m_Profession = profession;
    soldier->m_Sex = 2;
    soldier->m_GID = gid;
    // Texts travel as GB18030, while the figure's name is compared as UTF-8, so building has to
    // convert them.
    soldier->m_strName = UTF8ToGB18030("青云");
    soldier->m_strSecondText = UTF8ToGB18030("剑客");
    soldier->m_BigHeroAttrID = 800;
    soldier->m_BigHeroSkillLevel = 4;
    // By the checks on a built player, the values start with maximum HP, HP, attack and defence,
    // and positions 6 to 9 are hit rate, hide rate, knowing and m_nAttrC. A changed order here
    // would fill the wrong attributes.
    soldier->m_BattleValues = {500, 420, 60, 30, 1, 2, 90, 15, 8, 3};
    soldier->m_fFactor2 = 1.5f;
    soldier->m_BattleValue11 = 12;
    soldier->m_Value = 2;  // fighting
    soldier->m_Skills.resize(2);
    return obj;
  }
  // Reads a command of code from bytes written by write.
  template <class Write>
  static void Command(CSmPlayer* player, uint8_t code, Write write) {
    // The bytes are finished by EndWriting and only then copied into a second buffer, so the
    // player reads from the first byte with a serializer of its own. The callback must write its
    // fields in the order the command reads them.
    CMemoryBuffer written;
    CSerializer out;
    out.BeginWriting(written, true);
    write(out);
    out.EndWriting();
    CMemoryBuffer buffer(written.GetData(), written.GetLength());
    CSerializer in;
    in.BeginReading(buffer, true);
    player->ProcessCommand(code, in);
  }
  static CAtEffectPlayer* DressEffect(CSmPlayer* player) {
    const std::vector<CAtEffectPlayer*> effects = Effects(player);
    // Returns the first effect on the figure, or null when there is none, so a test can ask for
    // absence as well.
    return effects.empty() ? nullptr : effects[0];
  }
};

}  // namespace

TEST_F(CSmPlayerTest, ANewPlayerIsAPlayerFigureWithoutAFigureSet) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  EXPECT_TRUE(player->IsPlayer());
  EXPECT_EQ(player->getName(), "CSmPerson");
  // The highest 32-bit value stands for no id yet, so a fresh player matches neither of the ids
  // used in the tests here.
  EXPECT_EQ(player->GetGID(), UINT32_MAX);
  EXPECT_EQ(player->GetBigHeroSkillID(), -1);
  EXPECT_EQ(player->GetBigHeroSkillLevel(), 1);
  EXPECT_EQ(player->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_FALSE(player->IsCorpse());
  player->SetCorpse(true);
  EXPECT_TRUE(player->IsCorpse());
  // Without an action player a dress changes nothing and succeeds.
  EXPECT_TRUE(player->ChangeFashionDress(13, true));
  EXPECT_EQ(player->GetFashionDressID(), 0);
}

TEST_F(CSmPlayerTest, AnotherPlayerIsBuiltFromTheServersRecord) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  // The tag equals the record's object id, and the fighting attributes later carry the same 31.
  player->setTag(31);
  ASSERT_TRUE(player->BuildFromActiveObj(PlayerRecord(2, 9001)));
  EXPECT_EQ(player->GetProfession(), 2);
  EXPECT_EQ(player->GetSex(), 2);
  // The equipment level follows the sex of the record, 2, and not the profession, which happens to
  // be 2 as well.
  EXPECT_EQ(player->GetEquipLevel(), 2);
  EXPECT_EQ(player->GetAtAttackPlayer()->GetAttackID(), 51);
  EXPECT_EQ(player->GetName(), "青云");
  EXPECT_EQ(player->GetMonicker(), "剑客");
  EXPECT_EQ(player->GetGID(), 9001u);
  EXPECT_FLOAT_EQ(player->GetSpeed(), 2.2f);
  // The record names monster 800, and the skill 4100 comes from that monster's table row. The
  // level 4 is taken from the record itself.
  EXPECT_EQ(player->GetBigHeroSkillID(), 4100);
  EXPECT_EQ(player->GetBigHeroSkillLevel(), 4);
  EXPECT_EQ(player->GetFashionDressID(), 12);  // the profession's default
  EXPECT_EQ(DressEffect(player), nullptr);
  // The battle values reach the fighting attributes.
  const CSmRoleAttackData& role = player->GetRole();
  EXPECT_EQ(role.GetMaxHP(), 500);
  EXPECT_EQ(role.GetHP(), 420);
  EXPECT_EQ(role.GetAttack(), 60);
  EXPECT_EQ(role.GetDefence(), 30);
  EXPECT_EQ(role.GetHitRate(), 90);
  EXPECT_EQ(role.GetHideRate(), 15);
  EXPECT_EQ(role.GetKnowing(), 8);
  EXPECT_EQ(role.m_nAttrC, 3);
  EXPECT_FLOAT_EQ(role.GetDamageAreaPara(), 1.5f);
  EXPECT_EQ(role.GetBreakArmor(), 12);
  EXPECT_EQ(role.GetCRID(), 31u);
  EXPECT_EQ(player->GetRoleBigState(), BIG_STATE_FIGHT);
  // The record's two skills are handed on in a single call.
  EXPECT_EQ(m_Hooks.m_Calls, std::vector<std::string>{"add skills 2"});
}

TEST_F(CSmPlayerTest, ARecordWithoutAPlayerPartBuildsNothing) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  SGS2CC_GSActiveObj npc;
  npc.NewCreateInfo(eObjKind_Npc);
  // An object with another kind of part is refused before anything is changed: no action player,
  // no name. A record with no part at all is refused in the same way.
  EXPECT_FALSE(player->BuildFromActiveObj(npc));
  EXPECT_EQ(player->GetAtAttackPlayer(), nullptr);
  EXPECT_TRUE(player->GetName().empty());
  SGS2CC_GSActiveObj empty;
  EXPECT_FALSE(player->BuildFromActiveObj(empty));
  EXPECT_EQ(player->InitFromActiveObj(empty), 1);  // the unit part refuses, the figure answers 1
  EXPECT_EQ(player->GetRole().GetMaxHP(), 0);
}

TEST_F(CSmPlayerTest, TheOwnPlayerTakesItsFirstCompanionsAttributes) {
  COwnRecordHooks own;
  own.m_Record.m_CharInfo.m_GlobalID = 9001;
  SetSceneHooks(&own);
  // The scene's own companion manager with a companion in the first place.
  auto* scene = new CSmScene();
  SActBuddyInfo buddy;
  buddy.m_ExcelID = 77;
  buddy.m_Attr.m_Attr[0] = 777;  // maximum HP
  buddy.m_Level = 30;
  // The companion is stored first, then the lineup is given one place, and that place is pointed
  // at id 77, the same id the stored companion has.
  scene->GetMyBuddyMng()->AddOrUpdateBuddy(buddy);
  scene->GetMyBuddyMng()->GetLineupInfoW().m_Count = 1;
  scene->GetMyBuddyMng()->SetBuddy(0, 77);
  const struct {
    uint32_t gid;
    int maxHp;
  } cases[] = {{9001, 777}, {9002, 500}};
  // Both records bring 500 as maximum HP. The one whose id equals the own character's 9001 takes
  // the companion's 777 instead, and 9002 keeps its 500.
  for (const auto& c : cases) {
    CSmPlayer* player = OnStage(CSmPlayer::create());
    ASSERT_TRUE(player->BuildFromActiveObj(PlayerRecord(1, c.gid)));
    EXPECT_EQ(player->GetRole().GetMaxHP(), c.maxHp) << c.gid;
  }
  // The scene was made with new, so this test holds its reference and has to clean it up and give
  // it back.
  scene->cleanup();
  scene->release();
}

TEST_F(CSmPlayerTest, DialogFiguresAndCopies) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  // Dress 0 asks for the default of the profession, so the figure ends up wearing 11.
  ASSERT_TRUE(player->BuildPlayer(1, 1, UTF8ToGB18030("青云"), 0, false));
  EXPECT_EQ(player->GetAtAttackPlayer()->GetAttackID(), 65);
  EXPECT_EQ(player->GetName(), "青云");
  EXPECT_EQ(player->GetFashionDressID(), 11);
  EXPECT_EQ(player->GetEquipLevel(), 1);

  CSmPlayer* copy = OnStage(CSmPlayer::create());
  // A null source is refused and leaves the figure fit for use, as the same object is built
  // properly right after.
  EXPECT_FALSE(copy->BuildFromPerson(nullptr));
  ASSERT_TRUE(copy->BuildFromPerson(player));
  EXPECT_EQ(copy->GetProfession(), 1);
  EXPECT_EQ(copy->GetSex(), 1);
  EXPECT_EQ(copy->GetName(), "青云");
  EXPECT_EQ(copy->GetAtAttackPlayer()->GetAttackID(), 65);
}

TEST_F(CSmPlayerTest, FashionDresses) {
  WriteSheet("Images/god_res/new_Effect/", "shine", 0, 2);
  // The effect has to be known before the build, since the last argument asks for it to be shown
  // while the dress is put on.
  LoadEffects({{1, "shine.plist"}}, {{CSmPlayer::kFashionEffect, {Part(1, 0, 0.2f)}}});
  CSmPlayer* player = OnStage(CSmPlayer::create());
  ASSERT_TRUE(player->BuildPlayer(1, 1, "", 13, true));
  EXPECT_EQ(player->GetFashionDressID(), 13);
  CAtEffectPlayer* effect = DressEffect(player);
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->IsPlay());
  EXPECT_FLOAT_EQ(effect->getScale(), 1.5f);
  // The effect sits at half the head height plus 50; a head at 120 would give 60 + 50 = 110.
  const float lift = player->GetAtAttackPlayer()->GetHeadPosition().y / 2 + 50;
  EXPECT_FLOAT_EQ(effect->getPositionY(), lift);
  // Scaled, its origin stays over the figure's foot point.
  const gx::GxPoint origin = effect->convertToWorldSpace(gx::GxPoint(0, 0));
  const gx::GxPoint expected = player->convertToWorldSpace(gx::GxPoint(0, lift));
  EXPECT_NEAR(origin.x, expected.x, 0.01);
  EXPECT_NEAR(origin.y, expected.y, 0.01);
  Frames(20, 0.1);  // played once, it leaves the figure
  EXPECT_EQ(DressEffect(player), nullptr);

  // A dress the table lacks is still worn by id; the default of a
  // profession without one fails and changes nothing.
  EXPECT_TRUE(player->ChangeFashionDress(99, false));
  EXPECT_EQ(player->GetFashionDressID(), 99);
  CSmPlayer* third = OnStage(CSmPlayer::create());
  // The table has no dress for profession 3. Building still succeeds without one, but asking for
  // the default later answers false and the id stays 0.
  ASSERT_TRUE(third->BuildPlayer(2, 3, "", 0, false));
  EXPECT_FALSE(third->ChangeFashionDress(0, false));
  EXPECT_EQ(third->GetFashionDressID(), 0);
}

TEST_F(CSmPlayerTest, FarHitAndEquipLevelByProfessionAndSex) {
  // Far hitting depends on the profession, here 1 alone, and the equipment level on the sex, where
  // 2 gives 2. The last row uses values outside the usual ones and gets the plain answers, false
  // and 1.
  const struct {
    int profession, sex;
    bool farHit;
    int equipLevel;
  } cases[] = {{1, 1, true, 1}, {2, 2, false, 2}, {3, 1, false, 1}, {7, 0, false, 1}};
  for (const auto& c : cases) {
    CSmPlayer* player = OnStage(CSmPlayer::create());
    // The sex goes before the profession in this call, the reverse of the table above. The result
    // is not asserted because the checks do not depend on profession 7 having a figure set.
    player->BuildPlayer(c.sex, c.profession, "", 0, false);
    EXPECT_EQ(player->IsFarHit(), c.farHit) << c.profession;
    EXPECT_EQ(player->GetEquipLevel(), c.equipLevel) << c.sex;
  }
}

TEST_F(CSmPlayerTest, CommandsChangeTheBigHeroSkillAndTheDress) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  ASSERT_TRUE(player->BuildPlayer(1, 1, "", 0, false));
  const struct {
    uint32_t monster;
    uint16_t level;
    int skill;
  } cases[] = {{800, 6, 4100}, {801, 9, 4100}};  // a monster the table lacks keeps the skill
  for (const auto& c : cases) {
    // Monster id and level are written as 32 and 16 bits in this order. In the second row the
    // unknown monster keeps skill 4100, yet the level still moves from 6 to 9.
    Command(player, CSmPlayer::kBigHeroCommand, [&](CSerializer& ar) { ar << c.monster << c.level; });
    EXPECT_EQ(player->GetBigHeroSkillID(), c.skill);
    EXPECT_EQ(player->GetBigHeroSkillLevel(), c.level);
  }
  Command(player, CSmPlayer::kDressCommand, [](CSerializer& ar) { ar << int32_t{13}; });
  EXPECT_EQ(player->GetFashionDressID(), 13);
  // Code 7 still walks.
  player->SetMapPos(gx::GxPoint(1, 1), false);
  // The target differs from the place the figure was just put, so there is a way to walk.
  Command(player, 7, [](CSerializer& ar) {
    gx::GxPoint to(2, 1);
    SerializeMsgPos(to, ar);
  });
  EXPECT_TRUE(player->IsMoving());
  // The battle unit's codes reach the unit: a big-state change (22) and a
  // bullet (11).
  Command(player, 22, [](CSerializer& ar) { ar << uint8_t{6}; });
  EXPECT_EQ(player->GetRoleBigState(), 6);
  Command(player, 11, [](CSerializer& ar) {
    SSkillBulletData bullet;
    bullet.m_SkillID = 77;
    bullet.Serialize(ar);
  });
  EXPECT_EQ(player->GetBulletData().m_SkillID, 77u);
}

TEST_F(CSmPlayerTest, ACompanionRecordFillsTheAttributesByItsTable) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  player->setTag(44);
  SActBuddyInfo buddy;
  // Value n of the record is 100 + n; value 13 (water attack) is the
  // strongest element attack and value 18 is overwritten by the refresh.
  for (int n = 1; n <= 26; ++n) buddy.m_Attr.m_Attr[n - 1] = 100 + n;
  for (int n = 27; n <= 37; ++n) buddy.m_Attr.m_Extra[n - 27] = 100 + n;
  // Slot 12 is value 13. The other values end at 137, so 900 is clearly the strongest element
  // attack.
  buddy.m_Attr.m_Attr[12] = 900;
  buddy.m_Level = 25;
  ASSERT_TRUE(player->InitFromBuddyInfo(buddy));
  CSmRoleAttackData& role = player->GetRole();
  const struct {
    // Each pair leads from a record value to the attribute it must land in: value 12, which is
    // 112, is expected in attribute 29, and value 27, which is 127, in attribute 12.
    int value, attr;
  } pairs[] = {{1, 1},   {11, 11}, {12, 29}, {17, 34}, {19, 23}, {23, 27}, {24, 28},
               {25, 35}, {26, 36}, {27, 12}, {31, 16}, {32, 17}, {33, 18}, {37, 22}};
  for (const auto& p : pairs) EXPECT_EQ(role.Attr(p.attr), 100 + p.value) << p.value;
  EXPECT_EQ(role.GetWaterAttack(), 900);
  EXPECT_EQ(role.GetElementAttack(), 900);
  EXPECT_EQ(role.GetElementAttacktype(), CSmRoleAttackData::eWater);
  // The record brings a maximum HP of 101 and no current HP, so the figure starts full.
  EXPECT_EQ(role.GetHP(), 101);
  EXPECT_EQ(player->GetBeforeHp(), 101);
  EXPECT_EQ(role.GetCRID(), 44u);
  EXPECT_EQ(player->GetLevel(), 25);
}

TEST_F(CSmPlayerTest, AnAutomaticFighterIsMadeOnce) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  player->CreateAIControl();
  player->CreateAIControl();
  ASSERT_NE(player->GetAIControl(), nullptr);
  // Two requests leave one set of calls: the second finds the control already there and neither
  // makes nor resets it.
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"create ai", "ai reset", "ai rate 1.000000"}));
  SetBattleUnitHooks(nullptr);  // without the AI system a figure has none
  CSmPlayer* alone = OnStage(CSmPlayer::create());
  alone->CreateAIControl();
  EXPECT_EQ(alone->GetAIControl(), nullptr);
}

TEST_F(CSmPlayerTest, TheDeadWarBonusIsTakenOffBeforeTheNext) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  CSmRoleAttackData& role = player->GetRole();
  role.SetMaxHP(1000);
  role.SetHp(1000);
  role.SetAttack(200);
  role.SetDefence(50);
  S_GS_C_DeadWar_SelGroup record;
  // Percentages for HP, attack and defence: 15 % of 1000 is 150, 10 % of 200 is 20 and -20 % of 50
  // is -10. The same 150 goes on both HP and maximum HP.
  const int first[] = {15, 10, -20};
  std::copy(std::begin(first), std::end(first), record.m_Bonuses);
  player->SetDeadWarSelGroup(record);
  player->ApplyDeadWarBonus();
  EXPECT_EQ(role.GetHP(), 1150);
  EXPECT_EQ(role.GetMaxHP(), 1150);
  EXPECT_EQ(role.GetAttack(), 220);
  EXPECT_EQ(role.GetDefence(), 40);
  // The amounts are kept, not the percentages, so the next call can take off exactly what was
  // added.
  EXPECT_EQ(player->GetDeadWarBonus(), (std::map<int, int>{{0, 150}, {1, 20}, {2, -10}}));
  // Again with 10 %: 150 comes off first, then 10 % of 1000 goes on; the
  // negative defence bonus is not taken off.
  const int second[] = {10, 0, 0};
  std::copy(std::begin(second), std::end(second), record.m_Bonuses);
  player->SetDeadWarSelGroup(record);
  player->ApplyDeadWarBonus();
  EXPECT_EQ(role.GetHP(), 1100);
  EXPECT_EQ(role.GetMaxHP(), 1100);
  EXPECT_EQ(role.GetAttack(), 200);
  EXPECT_EQ(role.GetDefence(), 40);
  // Taking off never leaves less than 1.
  role.SetHp(30);
  player->ApplyDeadWarBonus();
  EXPECT_EQ(role.GetHP(), 1 + 0);
  EXPECT_EQ(role.GetMaxHP(), 1000);
}

TEST_F(CSmPlayerTest, TheDeadWarFactorGrowsWithTheGatesPassed) {
  // Levels 10-19 and 20-29; group 1 uses columns 11 and 12.
  LoadTable(GetDeadWarTable(), "DeadWar.txt",
            {Row(15, {{0, "1"}, {1, "10"}, {2, "19"}, {9, "2"}, {10, "1"}, {11, "1.1"}, {12, "1.05"}}),
             Row(15, {{0, "2"}, {1, "20"}, {2, "29"}, {9, "3"}, {10, "2"}, {11, "1.5"}, {12, "1"}})});
  CSmPlayer* player = OnStage(CSmPlayer::create());
  S_GS_C_DeadWar_SelGroup record;
  record.m_GatesPassed = 3;
  player->SetDeadWarSelGroup(record);
  player->SetDeadWarGroup(1);
  const struct {
    int level;
    // The first factor is multiplied by the second once for each gate passed: 1.1 × 1.05³ is about
    // 1.273 at level 15, and 1.5 × 1³ = 1.5 at level 25. Levels 5 and 40 lie in neither band and
    // also come out as 1.5.
    float factor;
  } cases[] = {{15, 1.1f * 1.05f * 1.05f * 1.05f}, {25, 1.5f}, {5, 1.5f}, {40, 1.5f}};
  for (const auto& c : cases) {
    SActBuddyInfo buddy;
    buddy.m_Level = static_cast<unsigned short>(c.level);
    player->InitFromBuddyInfo(buddy);
    EXPECT_NEAR(player->GetDeadWarFactor(), c.factor, 1e-4) << c.level;
  }
  // Asking again gives the same number, so the gates are not multiplied in a second time.
  EXPECT_NEAR(player->GetDeadWarFactor(), 1.5f, 1e-4);
  EXPECT_EQ(player->GetDeadWarSelGroup().m_ChosenGroup, 1);
  player->SetDeadWarGroup(7);  // no such group: the monsters keep their strength
  EXPECT_FLOAT_EQ(player->GetDeadWarFactor(), 1.0f);
  LoadTable(GetDeadWarTable(), "DeadWar.txt", {Row(15, {{0, "1"}, {1, "0"}, {2, "99"}, {11, "3"}, {12, "3"}})});
  player->SetDeadWarGroup(1);
  EXPECT_FLOAT_EQ(player->GetDeadWarFactor(), 1.0f);  // a band from level 0 means no factor
}

TEST_F(CSmPlayerTest, OpponentsAreRolledForTheNextGateByGroup) {
  // Gate 3 (two passed): kind 1 with one candidate of weight, kind 3 with
  // the second candidate only; gate 2 and a kind 4 row are passed over.
  LoadTable(GetDeadWarConfigTable(), "WarMonster.txt",
            {Row(18, {{0, "1"}, {1, "3"}, {2, "1"}, {3, "11"}, {4, "12"}, {5, "100"}}),
             Row(18, {{0, "2"}, {1, "3"}, {2, "3"}, {3, "31"}, {4, "32"}, {5, "0"}, {6, "33"}, {7, "34"}, {8, "5"}}),
             Row(18, {{0, "3"}, {1, "2"}, {2, "2"}, {3, "21"}, {4, "22"}, {5, "100"}}),
             Row(18, {{0, "4"}, {1, "3"}, {2, "4"}, {3, "41"}, {4, "42"}, {5, "100"}})});
  // A roll fixed at 0 makes the choice repeatable and tests the edge: a candidate of weight 0 must
  // not be taken even by the lowest roll, so kind 3 passes over 31 and 32 and gives 33 and 34.
  SetRandSource([] { return 0; });
  CSmPlayer* player = OnStage(CSmPlayer::create());
  S_GS_C_DeadWar_SelGroup record;
  record.m_GatesPassed = 2;
  player->SetDeadWarSelGroup(record);
  player->RollDeadWarConfig();
  const struct {
    // Kind k fills group k - 1. Group 1 stays at zero because the kind 2 row belongs to gate 2,
    // and group 5 does not exist.
    int group, a, b;
  } cases[] = {{0, 11, 12}, {1, 0, 0}, {2, 33, 34}, {5, 0, 0}};
  for (const auto& c : cases) {
    player->SetDeadWarGroup(c.group);
    EXPECT_EQ(player->GetDeadWarRollA(), c.a) << c.group;
    EXPECT_EQ(player->GetDeadWarRollB(), c.b) << c.group;
    EXPECT_EQ(player->GetDeadWarGateKind(c.group), c.group < 3 ? c.b : -1) << c.group;
  }
  // The source is global, so the usual one is put back. The checks above go on after a failure,
  // and an ASSERT among them could leave the test before this line.
  SetRandSource(nullptr);
  EXPECT_EQ(CSmPlayer::GetDeadWarGroupImage(0), "set:GuanQia image:pic_pota");
  EXPECT_EQ(CSmPlayer::GetDeadWarGroupImage(1), "set:GuanQia image:pic_jisha");
  EXPECT_EQ(CSmPlayer::GetDeadWarGroupImage(2), "set:GuanQia image:pic_jiguan");
  EXPECT_EQ(CSmPlayer::GetDeadWarGroupImage(3), "");
  EXPECT_EQ(CSmPlayer::GetDeadWarGroupImage(-1), "");
}

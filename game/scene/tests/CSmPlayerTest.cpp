#include "game/scene/figures/CSmPlayer.h"

#include "game/data/CFashionDressTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/TextConvert.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/MsgPos.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/UnitStage.h"

namespace {

// The game layer's side: the own player's record.
class COwnRecordHooks : public CSmSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Record; }
  SActPlayerInfo m_Record;
};

class CSmPlayerTest : public UnitStage {
 protected:
  void SetUp() override {
    UnitStage::SetUp();
    // Monster 800 carries the big-hero skill 4100; dresses 11 and 12 are
    // the defaults of professions 1 and 2, 13 a second dress of profession 1.
    LoadTable(GetMonsterAttrTable(), "MonsterAttr.txt", {Row(17, {{0, "800"}, {5, "1"}, {8, "4100"}})});
    LoadTable(GetFashionDressTable(), "FashionDress.txt",
              {Row(27, {{0, "13"}, {1, "1"}, {2, "3"}, {3, "7"}}), Row(27, {{0, "11"}, {1, "1"}, {2, "0"}, {3, "5"}}),
               Row(27, {{0, "12"}, {1, "2"}, {2, "0"}, {3, "6"}})});
  }
  void TearDown() override {
    SetSceneHooks(nullptr);
    UnitStage::TearDown();
  }

  // A player's record as the server sends it.
  static SGS2CC_GSActiveObj PlayerRecord(uint8_t profession, uint32_t gid) {
    SGS2CC_GSActiveObj obj;
    obj.m_ObjID = 31;
    auto* soldier = static_cast<SGSCreateInfoSoldier*>(obj.NewCreateInfo(eObjKind_Player));
    soldier->m_Profession = profession;
    soldier->m_Sex = 2;
    soldier->m_GID = gid;
    soldier->m_strName = UTF8ToGB18030("青云");
    soldier->m_strSecondText = UTF8ToGB18030("剑客");
    soldier->m_BigHeroAttrID = 800;
    soldier->m_BigHeroSkillLevel = 4;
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
    return effects.empty() ? nullptr : effects[0];
  }
};

}  // namespace

TEST_F(CSmPlayerTest, ANewPlayerIsAPlayerFigureWithoutAFigureSet) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  EXPECT_TRUE(player->IsPlayer());
  EXPECT_EQ(player->getName(), "CSmPerson");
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
  player->setTag(31);
  ASSERT_TRUE(player->BuildFromActiveObj(PlayerRecord(2, 9001)));
  EXPECT_EQ(player->GetProfession(), 2);
  EXPECT_EQ(player->GetSex(), 2);
  EXPECT_EQ(player->GetEquipLevel(), 2);
  EXPECT_EQ(player->GetAtAttackPlayer()->GetAttackID(), 51);
  EXPECT_EQ(player->GetName(), "青云");
  EXPECT_EQ(player->GetMonicker(), "剑客");
  EXPECT_EQ(player->GetGID(), 9001u);
  EXPECT_FLOAT_EQ(player->GetSpeed(), 2.2f);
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
  EXPECT_EQ(m_Hooks.m_Calls, std::vector<std::string>{"add skills 2"});
}

TEST_F(CSmPlayerTest, ARecordWithoutAPlayerPartBuildsNothing) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  SGS2CC_GSActiveObj npc;
  npc.NewCreateInfo(eObjKind_Npc);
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
  SActBuddyInfo buddy;
  buddy.m_Attr.m_Attr[0] = 777;  // maximum HP
  buddy.m_Level = 30;
  m_Hooks.m_pBuddy = &buddy;
  const struct {
    uint32_t gid;
    int maxHp;
  } cases[] = {{9001, 777}, {9002, 500}};
  for (const auto& c : cases) {
    CSmPlayer* player = OnStage(CSmPlayer::create());
    ASSERT_TRUE(player->BuildFromActiveObj(PlayerRecord(1, c.gid)));
    EXPECT_EQ(player->GetRole().GetMaxHP(), c.maxHp) << c.gid;
  }
}

TEST_F(CSmPlayerTest, DialogFiguresAndCopies) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  ASSERT_TRUE(player->BuildPlayer(1, 1, UTF8ToGB18030("青云"), 0, false));
  EXPECT_EQ(player->GetAtAttackPlayer()->GetAttackID(), 65);
  EXPECT_EQ(player->GetName(), "青云");
  EXPECT_EQ(player->GetFashionDressID(), 11);
  EXPECT_EQ(player->GetEquipLevel(), 1);

  CSmPlayer* copy = OnStage(CSmPlayer::create());
  EXPECT_FALSE(copy->BuildFromPerson(nullptr));
  ASSERT_TRUE(copy->BuildFromPerson(player));
  EXPECT_EQ(copy->GetProfession(), 1);
  EXPECT_EQ(copy->GetSex(), 1);
  EXPECT_EQ(copy->GetName(), "青云");
  EXPECT_EQ(copy->GetAtAttackPlayer()->GetAttackID(), 65);
}

TEST_F(CSmPlayerTest, FashionDresses) {
  WriteSheet("Images/god_res/new_Effect/", "shine", 0, 2);
  LoadEffects({{1, "shine.plist"}}, {{CSmPlayer::kFashionEffect, {Part(1, 0, 0.2f)}}});
  CSmPlayer* player = OnStage(CSmPlayer::create());
  ASSERT_TRUE(player->BuildPlayer(1, 1, "", 13, true));
  EXPECT_EQ(player->GetFashionDressID(), 13);
  CAtEffectPlayer* effect = DressEffect(player);
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->IsPlay());
  EXPECT_FLOAT_EQ(effect->getScale(), 1.5f);
  EXPECT_FLOAT_EQ(effect->getPositionY(), player->GetAtAttackPlayer()->GetHeadPosition().y / 2 + 50);
  Frames(20, 0.1);  // played once, it leaves the figure
  EXPECT_EQ(DressEffect(player), nullptr);

  // A dress the table lacks is still worn by id; the default of a
  // profession without one fails and changes nothing.
  EXPECT_TRUE(player->ChangeFashionDress(99, false));
  EXPECT_EQ(player->GetFashionDressID(), 99);
  CSmPlayer* third = OnStage(CSmPlayer::create());
  ASSERT_TRUE(third->BuildPlayer(2, 3, "", 0, false));
  EXPECT_FALSE(third->ChangeFashionDress(0, false));
  EXPECT_EQ(third->GetFashionDressID(), 0);
}

TEST_F(CSmPlayerTest, FarHitAndEquipLevelByProfessionAndSex) {
  const struct {
    int profession, sex;
    bool farHit;
    int equipLevel;
  } cases[] = {{1, 1, true, 1}, {2, 2, false, 2}, {3, 1, false, 1}, {7, 0, false, 1}};
  for (const auto& c : cases) {
    CSmPlayer* player = OnStage(CSmPlayer::create());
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
    Command(player, CSmPlayer::kBigHeroCommand, [&](CSerializer& ar) { ar << c.monster << c.level; });
    EXPECT_EQ(player->GetBigHeroSkillID(), c.skill);
    EXPECT_EQ(player->GetBigHeroSkillLevel(), c.level);
  }
  Command(player, CSmPlayer::kDressCommand, [](CSerializer& ar) { ar << int32_t{13}; });
  EXPECT_EQ(player->GetFashionDressID(), 13);
  // Code 7 still walks.
  player->SetMapPos(gx::GxPoint(1, 1), false);
  Command(player, 7, [](CSerializer& ar) {
    gx::GxPoint to(2, 1);
    SerializeMsgPos(to, ar);
  });
  EXPECT_TRUE(player->IsMoving());
}

TEST_F(CSmPlayerTest, ACompanionRecordFillsTheAttributesByItsTable) {
  CSmPlayer* player = OnStage(CSmPlayer::create());
  player->setTag(44);
  SActBuddyInfo buddy;
  // Value n of the record is 100 + n; value 13 (water attack) is the
  // strongest element attack and value 18 is overwritten by the refresh.
  for (int n = 1; n <= 26; ++n) buddy.m_Attr.m_Attr[n - 1] = 100 + n;
  for (int n = 27; n <= 37; ++n) buddy.m_Attr.m_Extra[n - 27] = 100 + n;
  buddy.m_Attr.m_Attr[12] = 900;
  buddy.m_Level = 25;
  ASSERT_TRUE(player->InitFromBuddyInfo(buddy));
  CSmRoleAttackData& role = player->GetRole();
  const struct {
    int value, attr;
  } pairs[] = {{1, 1},   {11, 11}, {12, 29}, {17, 34}, {19, 23}, {23, 27}, {24, 28},
               {25, 35}, {26, 36}, {27, 12}, {31, 16}, {32, 17}, {33, 18}, {37, 22}};
  for (const auto& p : pairs) EXPECT_EQ(role.Attr(p.attr), 100 + p.value) << p.value;
  EXPECT_EQ(role.GetWaterAttack(), 900);
  EXPECT_EQ(role.GetElementAttack(), 900);
  EXPECT_EQ(role.GetElementAttacktype(), CSmRoleAttackData::eWater);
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
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"create ai", "ai reset", "ai rate 1.000000"}));
  SetBattleUnitHooks(nullptr);  // without the AI system a figure has none
  CSmPlayer* alone = OnStage(CSmPlayer::create());
  alone->CreateAIControl();
  EXPECT_EQ(alone->GetAIControl(), nullptr);
}

#include "game/battle/fighters/SRoleAttrData.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/SActFormulaPara.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/scene/SMapObject.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/figures/CPersonChatBubble.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/tests/UnitStage.h"
#include "game/ui/CSmLabel.h"
#include "gx/render/GxTexture2D.h"
#include "gx/sprites/GxSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// NPC and monster figures on the map scene, which the whole field lets walk:
// it keeps the searched NPC, and a talk it asks of the server shows the
// waiting box.
class NpcTest : public UnitStage {
 protected:
  void SetUp() override {
    UnitStage::SetUp();
    NewScene();
  }
  // A new scene, without figures.
  CFigureScene& NewScene() {
    CFigureScene& scene = MakeFigureScene();
    SetMoveRect(gx::GxRect(0, 0, 2048, 640));
    m_pSelf = nullptr;
    return scene;
  }
  CSmPerson* Searched() const { return m_pFigureScene->GetSearchedNpc(); }
  // A built figure on the map standing at a screen point, its home there.
  CSmNpc* Npc(enum_person_type type, gx::GxPoint at, int tag = 50) {
    CSmNpc* npc = OnMap(CSmNpc::create(), tag);
    npc->SetPersonType(type);
    npc->BuildNpc();
    npc->SetMapPos(gx::GxPoint(at.x / 128, at.y / 128), false);
    npc->FinishBuild();
    return npc;
  }
  // The own player at a screen point.
  CTestFigure* Self(gx::GxPoint at) {
    if (!m_pSelf) m_pSelf = AsOwn(CTestFigure::create(PERSON_TYPE_PLAYER));
    m_pSelf->setPosition(at);
    return m_pSelf;
  }
  void Tick(CSmNpc* npc, int times = 1) {
    for (int i = 0; i < times; ++i) npc->CheckMoveEnd(0.5f);
  }
  CTestFigure* m_pSelf = nullptr;
};

TEST_F(NpcTest, BuildsWithItsAttributeRowsFigureSpeedAndPermanentBuffers) {
  // The buffer rules hear each buffer put on.
  struct CBufferHooks : RecordingUnitHooks {
    void AddBuffer(CSmBattleUnit&, const SBattleUnitBuffer_SwordSoul& buffer) override {
      m_Calls.push_back("buffer " + std::to_string(buffer.m_BufferID) + " level " + std::to_string(buffer.m_Level));
    }
  } buffers;
  SetBattleUnitHooks(&buffers);
  // Row 7's figure is 65; columns 13 and 15 hold 1: buffers 609000 and 608900.
  LoadTable(GetMonsterAttrTable(), "MonsterAttr.txt",
            {Row(17, {{0, "7"}, {5, "1"}, {12, "65"}, {13, "1"}, {14, "0"}, {15, "1"}})});
  CSmNpc* npc = OnStage(CSmNpc::create());
  EXPECT_EQ(npc->GetPersonType(), PERSON_TYPE_GOOD_NPC);
  npc->SetAttrExcelID(7);
  EXPECT_TRUE(npc->BuildNpc());
  EXPECT_EQ(npc->GetShapeID(), 65);
  EXPECT_FLOAT_EQ(npc->GetSpeed(), CSmNpc::kNpcSpeed);
  npc->SetMapPos(gx::GxPoint(2, 1), false);
  npc->FinishBuild();
  EXPECT_TRUE(npc->GetHomePoint().equals(gx::GxPoint(256, 128)));
  EXPECT_FALSE(npc->HasPettyAct());  // figure 65 has no idle action
  EXPECT_EQ(buffers.m_Calls, (std::vector<std::string>{"buffer 609000 level 1", "buffer 608900 level 1"}));
  SetBattleUnitHooks(&m_Hooks);

  // A row the table lacks leaves the shape as set.
  CSmNpc* other = OnStage(CSmNpc::create());
  other->SetShapeID(51);
  other->SetAttrExcelID(99);
  other->BuildNpc();
  EXPECT_EQ(other->GetShapeID(), 51);
}

TEST_F(NpcTest, NegativeLengthsAreIgnored) {
  CSmNpc* npc = Npc(PERSON_TYPE_MONSTER, {256, 128});
  npc->SetSearchLength(200);
  npc->SetChaseLength(300);
  npc->SetSearchLength(-5);
  npc->SetChaseLength(-1);
  EXPECT_EQ(npc->GetSearchLength(), 200);
  EXPECT_EQ(npc->GetChaseLength(), 300);
}

// The search on the half-second tick: the square around home, the chase and
// the contact, the return when the chase goes too far.
TEST_F(NpcTest, SearchChaseContactAndReturn) {
  CSmNpc* monster = Npc(PERSON_TYPE_MONSTER, {1000, 256});
  monster->SetChaseLength(200);
  Self({1150, 256});
  Tick(monster, 3);  // no search length: nothing, whatever the chase
  EXPECT_EQ(monster->GetSearchState(), CSmNpc::eSearchWait);
  EXPECT_EQ(Searched(), nullptr);
  EXPECT_TRUE(m_FigureHooks.m_Calls.empty());

  monster->SetSearchLength(200);
  Tick(monster);
  EXPECT_EQ(monster->GetSearchState(), CSmNpc::eSearchFound);
  EXPECT_EQ(Searched(), monster);
  EXPECT_TRUE(monster->IsMoving());  // chasing

  // Within 128 points of the figure: contact, and a monster asks for the talk.
  Self({1100, 300});
  Tick(monster);
  EXPECT_EQ(monster->GetSearchState(), CSmNpc::eSearchContact);
  EXPECT_EQ(m_FigureHooks.m_Calls, std::vector<std::string>{"waiting box"});
  Tick(monster);
  EXPECT_EQ(monster->GetSearchState(), CSmNpc::eSearchWait);

  // 300 points from home with a chase of 200: back home, waiting again,
  // though the player is still near.
  Tick(monster);
  EXPECT_EQ(monster->GetSearchState(), CSmNpc::eSearchFound);
  monster->SetMapPos(gx::GxPoint(1300.0f / 128, 2), false);
  Self({1450, 256});
  Tick(monster);
  EXPECT_EQ(monster->GetSearchState(), CSmNpc::eSearchWait);
  EXPECT_TRUE(monster->IsMoving());
  EXPECT_EQ(Searched(), monster);  // still the searched one
  EXPECT_EQ(m_FigureHooks.m_Calls.size(), 1u);
}

TEST_F(NpcTest, ContactWaitsForTheBattleStateAndTheWaitingBoxAndOnlyMonstersTalk) {
  const struct {
    enum_person_type type;
    bool battle, waiting, talks;
  } cases[] = {{PERSON_TYPE_MONSTER, false, false, true},
               {PERSON_TYPE_MONSTER, true, false, false},
               {PERSON_TYPE_MONSTER, false, true, false},
               {PERSON_TYPE_GOOD_NPC, false, false, false}};
  int tag = 60;
  for (const auto& c : cases) {
    CFigureScene& scene = NewScene();
    m_FigureHooks.m_Calls.clear();
    if (c.battle) scene.EndBattleShow();  // the battle state after a battle's show
    m_FigureHooks.m_bWaiting = c.waiting;
    CSmNpc* npc = Npc(c.type, {500, 256}, ++tag);
    npc->SetSearchLength(100);
    npc->SetChaseLength(300);
    Self({520, 256});
    Tick(npc, 2);
    EXPECT_EQ(npc->GetSearchState(), CSmNpc::eSearchContact);
    const bool talked = m_FigureHooks.m_Calls == std::vector<std::string>{"waiting box"};
    EXPECT_EQ(talked, c.talks) << c.type << c.battle << c.waiting;
  }
}

TEST_F(NpcTest, AFigureThatDoesNotChaseForgetsThePlayerOnceItLeavesTheSquare) {
  CSmNpc* npc = Npc(PERSON_TYPE_GOOD_NPC, {500, 256});
  npc->SetSearchLength(100);
  Self({550, 256});
  Tick(npc, 2);
  EXPECT_EQ(npc->GetSearchState(), CSmNpc::eSearchFound);
  EXPECT_EQ(Searched(), npc);
  EXPECT_FALSE(npc->IsMoving());
  Self({700, 256});
  Tick(npc);
  EXPECT_EQ(npc->GetSearchState(), CSmNpc::eSearchWait);
  EXPECT_EQ(Searched(), nullptr);
  EXPECT_TRUE(m_FigureHooks.m_Calls.empty());
}

TEST_F(NpcTest, AnExitTransferPointFiresWhileTheOwnPlayerStandsOnIt) {
  CSmNpc* exit = Npc(PERSON_TYPE_GOOD_NPC, {512, 256});
  exit->SetTransPoint(CSmNpc::kExitTransferPoint);
  const struct {
    float dx, dy;
    bool fires;
  } cases[] = {{0.49f, 0.19f, true}, {0.5f, 0, false}, {0, 0.2f, false}, {-0.3f, -0.1f, true}};
  CTestFigure* self = Self({0, 0});
  for (const auto& c : cases) {
    m_pFigureScene->m_Transfers.clear();
    self->SetMapPos(gx::GxPoint(4 + c.dx, 2 + c.dy), false);
    Tick(exit);
    EXPECT_EQ(m_pFigureScene->m_Transfers == std::vector<int>{50}, c.fires) << c.dx << "," << c.dy;
  }
}

// With a talk interval of 6 s the first idle text shows on the 13th tick
// (6.5 s), then every 13 ticks.
TEST_F(NpcTest, IdleTalkEveryIntervalAndAHalf) {
  std::vector<std::string> shown;
  // The bubble is its own node, which the figure holds.
  struct CBubble : gx::GxNode, CPersonChatBubble {
    gx::GxNode* GetBubbleNode() override { return this; }
    bool BuildBubble() override { return m_bBuilt = true; }
    bool IsBubbleBuilt() const override { return m_bBuilt; }
    void SetPositionChatDlg(float, float) override {}
    void ShowChatText(const std::string& text) override { m_pTexts->push_back(text); }
    std::vector<std::string>* m_pTexts = nullptr;
    bool m_bBuilt = false;
  };
  struct CBubbleMaker : CChatBubbleMaker {
    CPersonChatBubble* MakeBubble() override {
      auto* bubble = new CBubble();
      bubble->m_pTexts = m_pTexts;
      bubble->autorelease();
      return bubble;
    }
    std::vector<std::string>* m_pTexts = nullptr;
  } maker;
  maker.m_pTexts = &shown;
  SetChatBubbleMaker(&maker);
  CSmNpc* npc = OnStage(CSmNpc::create());
  SetChatBubbleMaker(nullptr);
  npc->SetPersonType(PERSON_TYPE_MONSTER);
  npc->SetTalkTime(6);
  npc->SetTalkContent1("来者何人");
  npc->SetTalkContent2("来者何人");
  npc->BuildNpc();
  std::vector<int> ticks;
  for (int tick = 1; tick <= 40; ++tick) {
    const size_t before = shown.size();
    npc->CheckMoveEnd(0.5f);
    if (shown.size() > before) ticks.push_back(tick);
  }
  EXPECT_EQ(ticks, (std::vector<int>{13, 26, 39}));
  EXPECT_EQ(shown.front(), "来者何人");
}

TEST_F(NpcTest, RefusedSkillCastsAreAnswered) {
  const SActFormulaPara kept = g_ActFormulaPara;
  g_ActFormulaPara.m_nDefaultAttackSkillID = 900;
  CSmNpc* npc = Npc(PERSON_TYPE_MONSTER, {500, 256});
  npc->SetSkillSubState(4);
  npc->SetCurSkill(77);
  npc->OnUseSkillFaild(-100);
  EXPECT_EQ(npc->GetSkillSubState(), 4);
  EXPECT_EQ(npc->GetCurSkill(), 77u);
  npc->OnUseSkillFaild(-849);
  EXPECT_EQ(npc->GetSkillSubState(), 0);
  npc->OnUseSkillFaild(-749);
  EXPECT_EQ(npc->GetCurSkill(), 900u);  // the general normal attack
  g_ActFormulaPara = kept;
}

// The record's 37 values go to the attack data's attributes; value 32 is an
// integer attribute like the others.
TEST_F(NpcTest, TemporaryFighterDataFillsTheAttributesAndGivesAnAIWhenNeeded) {
  SRoleAttrData data;
  for (int n = 1; n <= 37; ++n) {
    int& value = n <= 26 ? data.m_Attr.m_Attr[n - 1] : data.m_Attr.m_Extra[n - 27];
    value = 1000 + n;
  }
  data.m_nValues[4] = 12;
  CSmNpc* npc = Npc(PERSON_TYPE_MONSTER, {500, 256});
  EXPECT_TRUE(npc->InitFromTempObjData(data));
  CSmRoleAttackData& role = npc->GetRole();
  const struct {
    int value, attr;
  } moved[] = {{1, 1},   {11, 11}, {12, 29}, {17, 34}, {19, 23}, {23, 27}, {24, 28},
               {25, 35}, {26, 36}, {27, 12}, {31, 16}, {32, 17}, {33, 18}, {37, 22}};
  for (const auto& m : moved) EXPECT_EQ(role.Attr(m.attr), 1000 + m.value) << m.value;
  // Value 18 went to the element attack, which the strongest element attack
  // (value 17) then replaced.
  EXPECT_EQ(role.GetElementAttack(), 1017);
  EXPECT_EQ(npc->GetHP(), 1001);
  EXPECT_EQ(role.m_nBeforeHP, 1001);
  EXPECT_EQ(role.GetCRID(), 50u);
  EXPECT_EQ(npc->GetLevel(), 12);
  EXPECT_NE(npc->GetAIControl(), nullptr);
  EXPECT_EQ(m_Hooks.m_Calls.back(), "ai reset");

  npc->ChangeAIState(10);
  EXPECT_TRUE(npc->IsAIWaitDie());
  npc->ChangeAIState(2);
  EXPECT_FALSE(npc->IsAIWaitDie());

  // A figure made without AI stays without it, and answers without one.
  CSmNpc* still = Npc(PERSON_TYPE_MONSTER, {600, 256}, 51);
  still->setNeedAI(false);
  still->InitFromTempObjData(data);
  EXPECT_EQ(still->GetAIControl(), nullptr);
  still->ChangeAIState(10);
  EXPECT_FALSE(still->IsAIWaitDie());
}

TEST_F(NpcTest, ScalingMultipliesTheFirst22AttributesAndTheHitPoints) {
  CSmNpc* npc = Npc(PERSON_TYPE_MONSTER, {500, 256});
  CSmRoleAttackData& role = npc->GetRole();
  for (int n = 1; n <= 37; ++n) role.Attr(n) = 10 + n;
  role.SetHp(9);
  role.m_nBeforeHP = 7;
  npc->ScaleAttributes(1.5f);
  EXPECT_EQ(role.Attr(1), 16);   // 11 × 1.5 = 16.5, truncated
  EXPECT_EQ(role.Attr(22), 48);  // 32 × 1.5
  EXPECT_EQ(role.Attr(23), 33);  // not scaled
  EXPECT_EQ(npc->GetHP(), 13);
  EXPECT_EQ(role.m_nBeforeHP, 10);
}

TEST_F(NpcTest, HeadSignsAndTheWorkName) {
  WriteImage("Images/god_res/other/npc_head_sign_tan.png", 8, 8, {255, 0, 0, 255});
  WriteImage("Images/god_res/other/npc_head_sign_wen.png", 6, 10, {0, 0, 255, 255});
  CSmNpc* npc = Npc(PERSON_TYPE_GOOD_NPC, {500, 256});
  const float height = npc->getContentSize().height;
  npc->SetHeadSign(1);
  auto* sign = static_cast<gx::GxSprite*>(npc->getChildByTag(CSmNpc::kHeadSignTag));
  ASSERT_NE(sign, nullptr);
  EXPECT_TRUE(sign->isVisible());
  EXPECT_TRUE(sign->getPosition().equals(gx::GxPoint(0, height + 20)));
  EXPECT_TRUE(sign->getAnchorPoint().equals(gx::GxPoint(0.5f, 0)));
  npc->SetWorkName("");  // nothing
  npc->SetWorkName("铁匠");
  npc->SetHeadSign(2);
  EXPECT_EQ(npc->getChildByTag(CSmNpc::kHeadSignTag), sign);
  EXPECT_FLOAT_EQ(sign->getTexture()->getContentSize().width, 6);
  EXPECT_TRUE(sign->getPosition().equals(gx::GxPoint(0, height + 60)));
  npc->SetHeadSign(7);
  EXPECT_FALSE(sign->isVisible());
  EXPECT_EQ(npc->GetWorkName(), "铁匠");
  // A title is text, never a format.
  CSmNpc* other = Npc(PERSON_TYPE_GOOD_NPC, {700, 256}, 51);
  other->SetWorkName("%s%n");
  auto* title = static_cast<CSmLabel*>(other->getChildByTag(CSmNpc::kWorkNameTag));
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title->getString(), "%s%n");
}

TEST_F(NpcTest, ASignWhosePictureCannotBeLoadedLeavesNone) {
  CSmNpc* npc = Npc(PERSON_TYPE_GOOD_NPC, {500, 256});
  npc->SetHeadSign(2);
  EXPECT_EQ(npc->getChildByTag(CSmNpc::kHeadSignTag), nullptr);
}

// A map's objects become figures: an NPC with its shape, title and refresh
// id; an exit transfer point hidden with its NpcID as shape; a monster with
// the default shape.
TEST_F(NpcTest, MapObjectsBecomeFigures) {
  gx::GxNode* layer = OnStage(gx::GxLayer::create());
  SMapObject npc;
  npc.m_strNpcType = "Npc";
  npc.m_strName = "村长";
  npc.m_strWorkName = "村中长者";
  npc.m_nNpcID = 11;
  npc.m_nShapeID = 51;
  npc.m_nX = 256;
  npc.m_nY = 128;
  npc.m_nSearchLength = 40;
  npc.m_bNoPettyAct = true;
  SMapObject exit = npc;
  exit.m_nChuanSongMen = 3;
  exit.m_nNpcID = 65;
  SMapObject monster;
  monster.m_strNpcType = "Monster";
  monster.m_nNpcID = 12;
  monster.m_nX = 640;
  monster.m_nY = 256;
  monster.m_nChaseLength = 300;
  for (const SMapObject* object : {&npc, &exit, &monster}) GetMapFigureBuilder()(*object, layer, -7);
  ASSERT_EQ(layer->getChildrenCount(), 3u);
  const auto figure = [layer](unsigned i) { return static_cast<CSmNpc*>(layer->getChildren()->objectAtIndex(i)); };
  EXPECT_EQ(figure(0)->GetPersonType(), PERSON_TYPE_GOOD_NPC);
  EXPECT_EQ(figure(0)->GetShapeID(), 51);
  EXPECT_EQ(figure(0)->GetName(), "村长");
  EXPECT_EQ(figure(0)->GetWorkName(), "村中长者");
  EXPECT_EQ(figure(0)->GetRefreshExcelID(), 11u);
  EXPECT_EQ(figure(0)->GetSearchLength(), 40);
  EXPECT_TRUE(figure(0)->GetMapPos().equals(gx::GxPoint(2, 1)));
  EXPECT_TRUE(figure(0)->GetHomePoint().equals(gx::GxPoint(256, 128)));
  EXPECT_TRUE(figure(0)->isVisible());
  EXPECT_FALSE(figure(0)->HasPettyAct());
  EXPECT_EQ(figure(1)->IsTransPoint(), 3);
  EXPECT_EQ(figure(1)->GetShapeID(), 65);
  EXPECT_FALSE(figure(1)->isVisible());
  EXPECT_EQ(figure(2)->GetPersonType(), PERSON_TYPE_MONSTER);
  EXPECT_EQ(figure(2)->GetShapeID(), 3);
  EXPECT_EQ(figure(2)->GetWorkName(), "");
  EXPECT_EQ(figure(2)->GetChaseLength(), 300);
}

}  // namespace

// The server's commands reach an NPC as a battle unit: a big-state change.
TEST_F(NpcTest, TheBattleUnitsCommandsReachAnNpc) {
  CSmNpc* npc = Npc(PERSON_TYPE_MONSTER, gx::GxPoint(300, 200));
  CMemoryBuffer written;
  CSerializer out;
  out.BeginWriting(written, true);
  out << uint8_t{5};
  out.EndWriting();
  CMemoryBuffer buffer(written.GetData(), written.GetLength());
  CSerializer in;
  in.BeginReading(buffer, true);
  npc->ProcessCommand(22, in);
  EXPECT_EQ(npc->GetRoleBigState(), 5);
}

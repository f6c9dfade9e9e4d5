#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/net/ArchiveNet.h"
#include "game/net/GameConnection.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/figures/CSmDropPack.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemQuality.h"
#include "game/scene/tests/MapFiles.h"
#include "game/scene/tests/MapSceneStage.h"
#include "gx/base/GxArray.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A figure whose per-frame step runs the test's code.
class CStepFigure : public CTestFigure {
 public:
  static CStepFigure* create() {
    CStepFigure* figure = CreateLayer<CStepFigure>();
    figure->SetPersonType(PERSON_TYPE_MONSTER);
    return figure;
  }
  void UpdatePerson(float) override {
    ++m_nSteps;
    if (m_Step) m_Step();
  }
  int m_nSteps = 0;
  std::function<void()> m_Step;
};

class SceneFiguresTest : public MapSceneStage {};

TEST_F(SceneFiguresTest, PersonsInACircleCountHalfTheirWidth) {
  BuiltAt(1, 3.0f, 2.0f);
  BuiltAt(2, 4.3f, 2.0f);   // 1.3 away: within 1 + 0.390625
  BuiltAt(3, 4.5f, 2.0f);   // 1.5 away: outside
  BuiltAt(4, 3.0f, 3.35f);  // 1.35 away upwards
  CTestFigure* hidden = BuiltAt(5, 3.0f, 2.1f);
  hidden->setVisible(false);
  std::vector<CSmPerson*> found;
  EXPECT_EQ(m_pMapScene->GetPersonsInCircle(3.0f, 2.0f, 1.0f, found), 3);
  std::vector<int> tags;
  for (CSmPerson* person : found) tags.push_back(person->getTag());
  EXPECT_EQ(tags, std::vector<int>({1, 2, 4}));
}

// Figures are found as the layer stands at each look-up: under a tag
// changed after they joined it, not once they left or took another node
// name, not behind another kind of child that holds the tag first, and never
// on the layer of a map left.
TEST_F(SceneFiguresTest, LookUpsFollowTheLayerAsItChanges) {
  CTestFigure* a = BuiltAt(41, 2, 2);
  CTestFigure* b = BuiltAt(42, 2.5f, 2);
  std::vector<CSmPerson*> found;
  ASSERT_EQ(m_pMapScene->GetPersonsInCircle(2, 2, 1, found), 2);
  EXPECT_EQ(m_pMapScene->GetPersonByTag(41), a);
  a->setTag(43);
  EXPECT_EQ(m_pMapScene->GetPersonByTag(41), nullptr);
  EXPECT_EQ(m_pMapScene->GetPersonByTag(43), a);
  gx::GxNode* marker = gx::GxNode::create();
  marker->setTag(44);
  m_pMapScene->GetPersonLayer()->addChild(marker);
  CTestFigure* c = BuiltAt(44, 2, 2.5f);
  EXPECT_EQ(m_pMapScene->GetPersonByTag(44), nullptr);
  b->removeFromParentAndCleanup(true);
  EXPECT_EQ(m_pMapScene->GetPersonByTag(42), nullptr);
  found.clear();
  EXPECT_EQ(m_pMapScene->GetPersonsInCircle(2, 2, 1, found), 2);
  EXPECT_EQ(found, std::vector<CSmPerson*>({a, c}));
  c->setName("CSmCorpse");
  found.clear();
  EXPECT_EQ(m_pMapScene->GetPersonsInCircle(2, 2, 1, found), 1);
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  EXPECT_EQ(m_pMapScene->GetPersonByTag(43), nullptr);
  found.clear();
  EXPECT_EQ(m_pMapScene->GetPersonsInCircle(2, 2, 1, found), 0);
}

TEST_F(SceneFiguresTest, BuildFinishesOnceOnTheFirstHalfSecondAfterTheOwnPlayerStands) {
  CTestFigure* self = CTestFigure::create(PERSON_TYPE_PLAYER);
  self->setTag(900);
  m_pMapScene->AttachSelfPlayer(self, 1);
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), self);
  // No birth-point row: (2, 2), facing right, held still.
  EXPECT_FLOAT_EQ(self->GetMapPos().x, 2);
  EXPECT_FLOAT_EQ(self->GetMapPos().y, 2);
  EXPECT_FALSE(self->IsEnableMove());
  ASSERT_EQ(m_Hooks.m_Calls.size(), 1u);
  EXPECT_EQ(m_Hooks.m_Calls[0], std::make_pair(100, false));
  Frames(20, 0.02);  // 0.4 s
  EXPECT_EQ(m_Hooks.m_Calls.size(), 1u);
  Frames(10, 0.02);
  // The loading screen goes.
  ASSERT_EQ(m_Hooks.m_Calls.size(), 2u);
  EXPECT_EQ(m_Hooks.m_Calls[1], std::make_pair(100, true));
  Frames(100, 0.02);
  EXPECT_EQ(m_Hooks.m_Calls.size(), 2u);
}

TEST_F(SceneFiguresTest, OnlyTheOwnPlayersMoveEndEndsTheWalkToAnNpc) {
  CTestFigure* self = CTestFigure::create(PERSON_TYPE_PLAYER);
  self->setTag(900);
  m_pMapScene->AttachSelfPlayer(self, 1);
  CTestFigure* other = BuiltAt(31, 4, 2);
  for (CTestFigure* figure : {other, self}) {
    figure->SetMoveEndCount(1);
    figure->CheckMoveEnd(0.5f);
  }
  EXPECT_EQ(m_Hooks.m_nWalksEnded, 1);
}

TEST_F(SceneFiguresTest, AFigureThatLeftTheMapIsNeverReturned) {
  CTestFigure* a = BuiltAt(11, 2, 2);
  CTestFigure* b = BuiltAt(12, 3, 2);
  m_pMapScene->SetSelectPerson(a);
  m_pMapScene->SetTalkPerson(b);
  m_pMapScene->SetSearchedNpc(b);
  m_pMapScene->ClearSearchedNpc(a);  // not the searched one
  EXPECT_EQ(m_pMapScene->GetSearchedNpc(), b);
  a->removeFromParentAndCleanup(true);
  EXPECT_EQ(m_pMapScene->GetSelectPerson(), nullptr);
  EXPECT_EQ(m_pMapScene->GetTalkPerson(), b);
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  EXPECT_EQ(m_pMapScene->GetTalkPerson(), nullptr);
  EXPECT_EQ(m_pMapScene->GetSearchedNpc(), nullptr);
}

TEST_F(SceneFiguresTest, AFigureMayTakeItselfAndOthersOffTheMapDuringItsStep) {
  CStepFigure* first = Placed(CStepFigure::create(), 21, 2, 2);
  CStepFigure* second = Placed(CStepFigure::create(), 22, 3, 2);
  CStepFigure* third = Placed(CStepFigure::create(), 23, 4, 2);
  first->m_Step = [&] {
    second->removeFromParentAndCleanup(true);
    first->removeFromParentAndCleanup(true);
  };
  third->retain();
  Frames(1);
  EXPECT_EQ(third->m_nSteps, 1);
  EXPECT_EQ(m_pMapScene->GetPersonLayer()->getChildrenCount(), 1u);
  Frames(1);
  EXPECT_EQ(third->m_nSteps, 2);
  third->release();
}

TEST_F(SceneFiguresTest, TheOwnPlayerOfAMissionChangeWaitsForAMapThatBuilds) {
  CTestFigure* self = CTestFigure::create(PERSON_TYPE_PLAYER);
  self->setTag(900);
  m_pMapScene->AttachSelfPlayer(self, 1);
  self->SetGodCamp(3);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(m_pMapScene->EnterMap(SCENE_ID(9, 0), 40, 0));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), nullptr);
  Frames(2);  // the pool drains: the kept figure lives on
  EXPECT_EQ(self->getParent(), nullptr);
  EXPECT_EQ(self->GetGodCamp(), 0);
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), self);
  EXPECT_EQ(self->getParent(), m_pMapScene->GetPersonLayer());
  // Entering a mission places it at birth point 1, in camp 1.
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 40, 0));
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), self);
  EXPECT_EQ(self->GetGodCamp(), 1);
}

}  // namespace

// The bullets of a copy of a map live under its full id: advanced on each
// frame of the built map and dropped under that same id when it is left.
TEST_F(SceneFiguresTest, SkillBulletsFollowTheFullSceneId) {
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 7), 0, 0));
  m_Hooks.m_Bullets.clear();
  m_pMapScene->UpdateFrame(0.1f);
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  m_pMapScene->ResetScene();
  m_pMapScene->UpdateFrame(0.1f);  // nothing is built: no bullets move
  EXPECT_EQ(m_Hooks.m_Bullets, (std::vector<std::string>{"update 1/7", "clear 1/7", "clear 1/0"}));
}

namespace {

// Drop packs on the field: the server's parameters, a presentation effect
// (id 30, a looping frame part) and the own player standing by them.
class SceneDropPacksTest : public SceneFiguresTest {
 protected:
  static constexpr int kPackEffect = 30;

  void SetUp() override {
    SceneFiguresTest::SetUp();
    WriteSheet("Images/god_res/new_Effect/", "bag", 0, 2);
    LoadEffects({{1, "bag.plist"}}, {{kPackEffect, {Part(1, 0, -1)}}});
  }
  // The announcement of a pack; a parameter of negative index is left out.
  static SSimpleComMsg Announce(uint32_t id, float x, float y, int omit = 0) {
    SSimpleComMsg msg;
    for (uint32_t value : {id, uint32_t{kPackEffect}, uint32_t{3}})
      if (omit != -static_cast<int>(msg.m_ULongList.size()) - 1) msg.AddULong(value);
    msg.AddFloat(x);
    msg.AddFloat(y);
    msg.AddString("\xd2\xa9\xb0\xfc");  // "药包" in GBK
    return msg;
  }
  static SSimpleComMsg Id(uint32_t id) {
    SSimpleComMsg msg;
    msg.AddULong(id);
    return msg;
  }
};

}  // namespace

// The move rectangle is (38, 0, 1972, 640): a pack at map x 0.2 (25.6
// points) lies outside it and is never the nearest.
TEST_F(SceneDropPacksTest, TheNearestPackLiesInsideTheMoveRectangle) {
  m_pMapScene->AddDropPack(Announce(1, 0.2f, 1.0f));
  m_pMapScene->AddDropPack(Announce(2, 1.0f, 1.0f));
  m_pMapScene->AddDropPack(Announce(3, 10.0f, 2.0f));
  m_pMapScene->AddDropPack(Announce(4, 5.0f, 2.0f, -3));  // no quality: no pack
  EXPECT_EQ(m_pMapScene->GetDropPack(4), nullptr);
  const struct {
    float x, y;
    uint32_t nearest;  // 0: none
  } cases[] = {{0, 1, 2}, {0.2f, 1, 2}, {9, 2, 3}, {300, 2, 3}, {400, 1, 0}};
  for (const auto& c : cases) {
    CSmDropPack* pack = m_pMapScene->GetNearestDropPack(gx::GxPoint(c.x, c.y));
    EXPECT_EQ(pack ? pack->GetCRID() : 0, c.nearest) << c.x;
  }

  // A pack announced again replaces the old one on the map; a removed pack
  // is gone; a map change forgets them all.
  CSmDropPack* old = m_pMapScene->GetDropPack(2);
  old->retain();
  m_pMapScene->AddDropPack(Announce(2, 1.1f, 1.0f));
  EXPECT_EQ(old->getParent(), nullptr);
  old->release();
  ASSERT_NE(m_pMapScene->GetDropPack(2), nullptr);
  EXPECT_FLOAT_EQ(m_pMapScene->GetDropPack(2)->GetPos().x, 1.1f);
  m_pMapScene->RemoveDropPack(Id(2));
  EXPECT_EQ(m_pMapScene->GetDropPack(2), nullptr);
  EXPECT_EQ(m_pMapScene->GetNearestDropPack(gx::GxPoint(0, 1))->GetCRID(), 3u);
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  EXPECT_EQ(m_pMapScene->GetDropPack(3), nullptr);
  EXPECT_EQ(m_pMapScene->GetNearestDropPack(gx::GxPoint(9, 2)), nullptr);
}

// A pack falls 30 points onto its place in 0.2 s, ordered by its place on
// the person layer, its name in the quality's colour.
TEST_F(SceneDropPacksTest, APackFallsIntoPlaceWithItsName) {
  CSmDropPack* bare = CSmDropPack::create();
  m_pMapScene->GetPersonLayer()->addChild(bare);
  EXPECT_FALSE(bare->ShowDrop());  // no presentation effect

  m_pMapScene->AddDropPack(Announce(7, 2.0f, 1.5f));
  CSmDropPack* pack = m_pMapScene->GetDropPack(7);
  ASSERT_NE(pack, nullptr);
  EXPECT_FLOAT_EQ(pack->getPositionY(), 192 + 30);
  EXPECT_EQ(pack->getZOrder(), -19200);
  EXPECT_FALSE(pack->IsLanded());
  Frames(1, 0);
  Frames(3, 0.1);
  EXPECT_TRUE(pack->IsLanded());
  EXPECT_FLOAT_EQ(pack->getPositionX(), 256);
  EXPECT_FLOAT_EQ(pack->getPositionY(), 192);
  auto* name = static_cast<CSmLabel*>(pack->getChildByTag(CSmDropPack::kNameLabelTag));
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name->getString(), "药包");
  EXPECT_FLOAT_EQ(name->getPositionY(), 20);
  auto* shown = static_cast<gx::GxLabelTTF*>(name->getChildByTag(CSmLabel::kShadowTag));
  ASSERT_NE(shown, nullptr);  // the coloured copy over the label's shadow
  const gx::_gxColor3B colour = shown->getColor(), quality = GetQualityColor(3);
  EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({quality.r, quality.g, quality.b}));
  pack->SetName("%s%n");  // a name is text, never a format
  EXPECT_STREQ(name->getString(), "%s%n");
}

// Landed, the pack asks for its pick-up on the first tick the own player
// stands less than 0.3 map units away, then every eleventh tick while it
// stays.
TEST_F(SceneDropPacksTest, ThePackAsksForItsPickUpWhileTheOwnPlayerStandsOnIt) {
  nettest::CLoopbackServer server;
  CGameConnection game;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.GamePort()));
  auto conn = server.AcceptGame();
  ASSERT_TRUE(conn);
  CTestFigure* self = CTestFigure::create(PERSON_TYPE_PLAYER);
  self->setTag(900);
  m_pMapScene->AttachSelfPlayer(self, 1);
  m_pMapScene->AddDropPack(Announce(7, 2.0f, 1.5f));
  m_pMapScene->AddDropPack(Announce(8, 6.0f, 1.5f));
  CSmDropPack* near = m_pMapScene->GetDropPack(7);
  CSmDropPack* far = m_pMapScene->GetDropPack(8);
  near->UpdatePickUp(0.1f);  // not landed yet
  Frames(1, 0);
  Frames(3, 0.1);
  ASSERT_TRUE(near->IsLanded() && far->IsLanded());

  self->SetMapPos(gx::GxPoint(6.3f, 1.5f), false);  // 0.30 from the far pack: too far
  far->UpdatePickUp(0.1f);
  self->SetMapPos(gx::GxPoint(2.29f, 1.5f), false);
  for (int tick = 0; tick < 12; ++tick) near->UpdatePickUp(0.1f);  // ticks 1 and 12 ask
  ASSERT_TRUE(conn->WaitMessages(2));
  const std::vector<nettest::SClientMsg>& sent = conn->Messages();
  for (const nettest::SClientMsg& msg : sent) {
    EXPECT_EQ(msg.id, CSmDropPack::kPickUpMsgID);
    CMemoryBuffer buffer(msg.payload.data(), static_cast<uint32_t>(msg.payload.size()));
    CSerializer in;
    in.BeginReading(buffer, true);
    SSimpleComMsg request;
    request.Serialize(in);
    uint32_t id = 0;
    EXPECT_TRUE(request.GetULong(1, id));
    EXPECT_EQ(id, 7u);  // the far pack asked for nothing
  }
}

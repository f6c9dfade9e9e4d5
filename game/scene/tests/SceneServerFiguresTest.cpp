#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/MsgPos.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/ScenePendingFigures.h"
#include "game/scene/tests/MapSceneStage.h"

#include <string>
#include <vector>

namespace {

// What the scene asks of the game layer for the server's figures.
class CFigureHooks : public CLoadingDouble {
 public:
  void ShowBattleControls(bool show) override { m_Events.push_back(show ? "controls shown" : "controls hidden"); }
  void ShowFieldCombatScreen() override { m_Events.push_back("field combat screen"); }
  void OnPersonHpChanged(CSmPerson* person) override { m_Events.push_back("hp " + std::to_string(person->getTag())); }
  void StartSyncedSkill(CSmPerson* unit, const SNewSync_UseSkill& use) override {
    m_Events.push_back("skill " + std::to_string(use.m_SkillID) + " by " + std::to_string(unit->getTag()));
  }
  std::vector<std::string> m_Events;
};

// The field of the map stage with the server's figures: figures of the test
// stand in for players and monsters.
class SceneServerFiguresTest : public MapSceneStage {
 protected:
  static constexpr int kSelf = 900;

  void SetUp() override {
    MapSceneStage::SetUp();
    SetSceneHooks(&m_Figures);
  }
  void TearDown() override {
    GetPendingNewPlayers().clear();
    GetPendingNewNpcs().clear();
    MapSceneStage::TearDown();
  }
  CTestFigure* Player(int tag, float x = 3, float y = 2) {
    CTestFigure* figure = Placed(CTestFigure::create(PERSON_TYPE_PLAYER), tag, x, y);
    return figure;
  }
  CTestFigure* Self() {
    CTestFigure* self = CTestFigure::create(PERSON_TYPE_PLAYER);
    self->setTag(kSelf);
    m_pMapScene->AttachSelfPlayer(self, 1);
    return self;
  }
  // The server's command of a kind to a figure, with a map position.
  static SReceiveCommandMsgInfo Command(uint32_t id, uint8_t kind, gx::GxPoint at) {
    CMemoryBuffer bytes;
    CSerializer out;
    out.BeginWriting(bytes, true);
    SerializeMsgPos(at, out);
    out.EndWriting();
    SReceiveCommandMsgInfo command;
    command.m_ObjID = id;
    command.m_CmdCode = kind;
    command.m_CmdData = bytes;
    return command;
  }
  static SSimpleComMsg Id(uint32_t id) {
    SSimpleComMsg msg;
    msg.AddULong(id);
    return msg;
  }

  CFigureHooks m_Figures;
};

}  // namespace

TEST_F(SceneServerFiguresTest, RemovalTakesPlayersOffTheMapAndOnlyHidesOtherFigures) {
  CTestFigure* self = Self();
  CTestFigure* other = Player(31);
  CTestFigure* monster = BuiltAt(41, 4, 2);
  for (CTestFigure* figure : {self, other, monster}) figure->retain();
  EXPECT_FALSE(m_pMapScene->RemovePersonByTag(77));
  for (int tag : {kSelf, 31, 41}) EXPECT_TRUE(m_pMapScene->RemovePersonByTag(tag)) << tag;
  EXPECT_EQ(self->getParent(), nullptr);
  EXPECT_EQ(other->getParent(), nullptr);
  EXPECT_EQ(monster->getParent(), m_pMapScene->GetPersonLayer());
  EXPECT_FALSE(monster->isVisible());
  // The own player is forgotten: a figure that later takes its tag is not it.
  Player(kSelf);
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), nullptr);
  for (CTestFigure* figure : {self, other, monster}) figure->release();
}

TEST_F(SceneServerFiguresTest, TheServersMoveCommandMovesEveryFigureButTheOwnPlayer) {
  CTestFigure* self = Self();
  CTestFigure* other = Player(31);
  m_pMapScene->OnObjectCommand(Command(kSelf, 7, {5, 1}));
  m_pMapScene->OnObjectCommand(Command(31, 7, {5, 1}));
  EXPECT_TRUE(self->m_Moves.empty());
  ASSERT_EQ(other->m_Moves.size(), 1u);
  EXPECT_FLOAT_EQ(other->m_Moves[0].x, 5);
  EXPECT_FLOAT_EQ(other->m_Moves[0].y, 1);
  testing::internal::CaptureStdout();
  m_pMapScene->OnObjectCommand(Command(77, 7, {5, 1}));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("CActNetClient::DoReceiveGSCommand <77>"), std::string::npos);
}

TEST_F(SceneServerFiguresTest, SyncedChangesReachTheFigureOfTheirId) {
  CTestFigure* self = Self();
  CTestFigure* monster = BuiltAt(41, 4, 2);
  SRefreshNewObjAttr hp;
  hp.m_ObjID = 41;
  hp.m_Value = 37;
  m_pMapScene->OnObjAttr(hp);
  hp.m_AttrNum = 1;  // not the HP
  hp.m_Value = 5;
  m_pMapScene->OnObjAttr(hp);
  hp.m_ObjID = 77;
  hp.m_AttrNum = 0;
  m_pMapScene->OnObjAttr(hp);
  EXPECT_EQ(monster->GetHP(), 37);
  // The synced moves spare not even the own player.
  SNewSync_Move move;
  move.m_ObjID = kSelf;
  move.m_TargetX = 6;
  move.m_TargetY = 1.5f;
  m_pMapScene->OnSyncMove(move);
  ASSERT_EQ(self->m_Moves.size(), 1u);
  EXPECT_FLOAT_EQ(self->m_Moves[0].x, 6);
  SNewSync_UseSkill skill;
  skill.m_ObjID = 41;
  skill.m_SkillID = 1200;
  m_pMapScene->OnSyncUseSkill(skill);
  skill.m_ObjID = 77;
  m_pMapScene->OnSyncUseSkill(skill);
  EXPECT_EQ(m_Figures.m_Events, (std::vector<std::string>{"hp 41", "skill 1200 by 41"}));
}

TEST_F(SceneServerFiguresTest, DisappearanceMessagesTakeTheFigureOfTheirFirstNumberOffTheMap) {
  CTestFigure* self = Self();
  BuiltAt(41, 4, 2);
  m_pMapScene->RemoveNewNpc(SSimpleComMsg());  // no number: nothing
  m_pMapScene->RemoveNewNpc(Id(41));
  m_pMapScene->RemoveNewPlayer(Id(77));
  EXPECT_EQ(m_pMapScene->GetPersonByTag(41), nullptr);
  m_pMapScene->RemoveNewPlayer(Id(kSelf));
  EXPECT_EQ(self->getParent(), nullptr);
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), nullptr);
}

// Field combat switches the screen even while no map is built; the next
// map decides the mode anew.
TEST_F(SceneServerFiguresTest, FieldCombatSwitchesTheScreenAndLastsUntilTheNextMap) {
  m_pMapScene->ResetScene();
  m_pMapScene->EnterSyncBattleMode();
  EXPECT_TRUE(m_pMapScene->IsNeedSyncBattleInfo());
  EXPECT_EQ(m_Figures.m_Events, (std::vector<std::string>{"controls shown", "field combat screen"}));
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  EXPECT_FALSE(m_pMapScene->IsNeedSyncBattleInfo());
}

TEST_F(SceneServerFiguresTest, FiguresAnnouncedDuringLoadingWaitForTheBuildInArrivalOrder) {
  m_pMapScene->ResetScene();
  for (uint32_t id : {51u, 52u}) {
    SRefreshNewPlayer player;
    player.m_ObjID = id;
    m_pMapScene->AddNewPlayer(player);
  }
  SRefreshNewNpcObj monster;
  monster.m_ObjID = 61;
  m_pMapScene->AddNewMonster(monster);
  ASSERT_EQ(GetPendingNewPlayers().size(), 2u);
  EXPECT_EQ(GetPendingNewPlayers()[0].m_ObjID, 51u);
  EXPECT_EQ(GetPendingNewPlayers()[1].m_ObjID, 52u);
  ASSERT_EQ(GetPendingNewNpcs().size(), 1u);
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  EXPECT_TRUE(m_pMapScene->IsNeedSyncBattleInfo());
  EXPECT_TRUE(GetPendingNewPlayers().empty());
  EXPECT_TRUE(GetPendingNewNpcs().empty());
  // On a built map nothing waits.
  m_pMapScene->AddNewMonster(monster);
  EXPECT_TRUE(GetPendingNewNpcs().empty());
}

TEST(ClientObjectIds, EachCallGivesTheNextPositiveTag) {
  const uint32_t first = NextClientObjectID();
  EXPECT_EQ(NextClientObjectID(), first + 1);
  EXPECT_GT(static_cast<int>(first), 0);
}

/*
 * Feeds the map scene records such as the server sends and checks which figures then stand on the
 * person layer, in what state, and which calls the scene makes to the game layer. Each fixture
 * builds on the field stage: records come from small builder functions, go into the scene's
 * handlers, and the result is read back by object id, which the scene keeps as the figure's node
 * tag. Calls going out of the scene end up as texts in ordered vectors, so one comparison covers
 * kind, arguments and sequence. Records that arrive while no map is built land in global pending
 * lists, which the next EnterMap empties.
 */
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/MsgPos.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/TextConvert.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/ScenePendingFigures.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/protocol/CreateInfoRecords.h"
#include "game/scene/figures/CSmDropPack.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/MapSceneStage.h"
#include "game/scene/tests/UnitStage.h"

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the scene asks of the game layer for the server's figures.
class CFigureHooks : public CLoadingDouble {
 public:
  void ShowBattleControls(bool show) override { m_Events.push_back(show ? "controls shown" : "controls hidden"); }
  void StartMissionControls() override { m_Events.push_back("controls started"); }
  void ShowFieldCombatScreen() override { m_Events.push_back("field combat screen"); }
  // Figures are named by tag and not by pointer, so an expected list can be written down in
  // advance, as "hp 41".
  void OnPersonHpChanged(CSmPerson* person) override { m_Events.push_back("hp " + std::to_string(person->getTag())); }
  void StartSyncedSkill(CSmPerson* unit, const SNewSync_UseSkill& use) override {
    m_Events.push_back("skill " + std::to_string(use.m_SkillID) + " by " + std::to_string(unit->getTag()));
  }
  void OnSelfPlayerRelived() override { m_Events.push_back("self relived"); }
  void AddBuffer(CSmPerson* unit, int effectId, int level) override {
    m_Events.push_back("buffer " + std::to_string(effectId) + "/" + std::to_string(level) + " on " +
                       std::to_string(unit->getTag()));
  }
  void AddPlayerSkills(CSmPerson* player, const SActBuddyInfo&) override {
    m_Events.push_back("skills of " + std::to_string(player->getTag()));
  }
  // Hands out the address of the member, so what a test writes to m_Own is what the scene sees.
  // The object must therefore outlive its registration as the scene's hooks.
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  // Grows over the whole test; a test interested in one step clears it just before that step.
  std::vector<std::string> m_Events;
  SActPlayerInfo m_Own;
};

// The field of the map stage with the server's figures: figures of the test
// stand in for players and monsters.
class SceneServerFiguresTest : public MapSceneStage {
 protected:
  // An object id, used as node tag. It is a different number space from kOwnGID: figures are found
  // by tag, but a server record is recognised as the own player's by its global id.
  static constexpr int kSelf = 900;
  static constexpr uint32_t kOwnGID = 5001;

  void SetUp() override {
    MapSceneStage::SetUp();
    // Map 10, the solo map, is the same field.
    WriteSceneTable(m_Bundle, {{1, "field.tmx"}, {10, "field.tmx"}});
    // This makes kOwnGID the own player's id: an activation with it becomes the scene's self
    // player, one with 7001 becomes somebody else.
    m_Figures.m_Own.m_CharInfo.m_GlobalID = kOwnGID;
    SetSceneHooks(&m_Figures);
    SetBattleUnitHooks(&m_Unit);
  }
  void TearDown() override {
    // The pending lists are reached through free functions and outlive the scene. The test of
    // their cap ends with 512 entries in each, which the next test's map build would otherwise put
    // on its map.
    GetPendingNewPlayers().clear();
    GetPendingNewNpcs().clear();
    // m_Unit is a member of the fixture, so its address must be unregistered before the fixture is
    // destroyed.
    SetBattleUnitHooks(nullptr);
    MapSceneStage::TearDown();
  }
  // A player's activation by the server at a map position.
  static SGS2CC_GSActiveObj Activation(uint32_t id, uint32_t gid, float x = 3, float y = 2,
                                       unsigned short kind = eObjKind_Player) {
    SGS2CC_GSActiveObj record;
    record.m_ObjID = id;
    // NewCreateInfo makes the part of the record that belongs to the kind; the position lies in
    // the base that the kinds used here share, so it can be set without knowing which one was
    // made.
    auto* info = static_cast<SGSCreateInfoBase*>(record.NewCreateInfo(kind));
    info->m_PosX = x;
    info->m_PosY = y;
    // Null for a kind without soldier data; such a record then carries a position only.
    if (auto* soldier = record.GetInfoSoldier()) {
      soldier->m_GID = gid;
      soldier->m_Profession = 1;
      // Texts travel as GB18030, while GetName() is compared with UTF-8, so the tests also cover
      // the conversion on the way in.
      soldier->m_strName = UTF8ToGB18030("云中鹤");
      soldier->m_BattleValues = {500, 500, 60, 30, 0, 0, 90, 15, 8, 3};
    }
    return record;
  }
  // A player of profession 2 entering field combat.
  static SRefreshNewPlayer NewPlayer(uint32_t id, uint32_t gid) {
    SRefreshNewPlayer record;
    record.m_ObjID = id;
    record.m_GlobalID = gid;
    record.m_PosX = 4;
    record.m_PosY = 1.5f;
    record.m_Dir = 0;
    record.m_PlayerData.m_UpdateType = eBuddyInfo_Skills;
    record.m_PlayerData.m_ExcelID = 1001;
    record.m_PlayerData.m_Kind7Byte = 2;
    // The first text becomes the alias and the second the name. Only the name needs converting:
    // "hero_02" is plain ASCII, which has the same bytes in GB18030.
    record.m_PlayerData.m_strTexts = {"hero_02", UTF8ToGB18030("花间月"), ""};
    record.m_PlayerData.m_Attr.m_Attr[0] = 800;  // maximum HP
    return record;
  }
  // Null in two cases: no figure has the id, or the one that has it is not a CSmPlayer.
  CSmPlayer* PlayerOf(uint32_t id) { return dynamic_cast<CSmPlayer*>(m_pMapScene->GetPersonByTag(id)); }
  CTestFigure* Player(int tag, float x = 3, float y = 2) {
    CTestFigure* figure = Placed(CTestFigure::create(PERSON_TYPE_PLAYER), tag, x, y);
    return figure;
  }
  CTestFigure* Self() {
    CTestFigure* self = CTestFigure::create(PERSON_TYPE_PLAYER);
    self->setTag(kSelf);
    // Goes through the scene's own attach step instead of merely adding a node, as only that makes
    // GetSelfPlayer() return the figure. The tag is set first, so the figure enters the scene
    // already under its id.
    m_pMapScene->AttachSelfPlayer(self, 1);
    return self;
  }
  // The server's command of a kind to a figure, with a map position.
  static SReceiveCommandMsgInfo Command(uint32_t id, uint8_t kind, gx::GxPoint at) {
    CMemoryBuffer bytes;
    CSerializer out;
    out.BeginWriting(bytes, true);
    // The position is not a field of the command but serialized bytes, written with the message
    // format's own function. Writing is ended before the buffer is copied into the command.
    SerializeMsgPos(at, out);
    out.EndWriting();
    SReceiveCommandMsgInfo command;
    command.m_ObjID = id;
    command.m_CmdCode = kind;
    command.m_CmdData = bytes;
    return command;
  }
  // A message whose first number is an object id, the form that both the disappearance and the
  // revival handlers take.
  static SSimpleComMsg Id(uint32_t id) {
    SSimpleComMsg msg;
    msg.AddULong(id);
    return msg;
  }

  CFigureHooks m_Figures;
  RecordingUnitHooks m_Unit;
};

}  // namespace

TEST_F(SceneServerFiguresTest, RemovalTakesPlayersOffTheMapAndOnlyHidesOtherFigures) {
  CTestFigure* self = Self();
  CTestFigure* other = Player(31);
  CTestFigure* monster = BuiltAt(41, 4, 2);
  // Leaving the layer drops the layer's reference. The extra one held here keeps the figures
  // alive, so that their parent can still be asked for after the removal.
  for (CTestFigure* figure : {self, other, monster}) figure->retain();
  EXPECT_FALSE(m_pMapScene->RemovePersonByTag(77));
  // The result is true for the monster as well, although it is only hidden: it tells that a figure
  // was found, not that it left the layer.
  for (int tag : {kSelf, 31, 41}) EXPECT_TRUE(m_pMapScene->RemovePersonByTag(tag)) << tag;
  EXPECT_EQ(self->getParent(), nullptr);
  EXPECT_EQ(other->getParent(), nullptr);
  EXPECT_EQ(monster->getParent(), m_pMapScene->GetPersonLayer());
  EXPECT_FALSE(monster->isVisible());
  // The own player is forgotten: a figure that later takes its tag is not it.
  Player(kSelf);
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), nullptr);
  // Balances the retain above; without it the three figures would leak.
  for (CTestFigure* figure : {self, other, monster}) figure->release();
}

TEST_F(SceneServerFiguresTest, TheServersMoveCommandMovesEveryFigureButTheOwnPlayer) {
  CTestFigure* self = Self();
  CTestFigure* other = Player(31);
  // Command code 7 is the move. The same command goes to both figures, so the id alone explains
  // why one walks and the other does not.
  m_pMapScene->OnObjectCommand(Command(kSelf, 7, {5, 1}));
  m_pMapScene->OnObjectCommand(Command(31, 7, {5, 1}));
  EXPECT_TRUE(self->m_Moves.empty());
  ASSERT_EQ(other->m_Moves.size(), 1u);
  EXPECT_FLOAT_EQ(other->m_Moves[0].x, 5);
  EXPECT_FLOAT_EQ(other->m_Moves[0].y, 1);
  testing::internal::CaptureStdout();
  // An id without a figure moves nothing, but leaves a log line naming it.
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
  // The value 5 belongs to another attribute; if the number were ignored, the HP would end at 5
  // instead of 37.
  hp.m_AttrNum = 1;  // not the HP
  hp.m_Value = 5;
  m_pMapScene->OnObjAttr(hp);
  // Attribute 0 is the HP again, so this record fails only because no figure has the id 77.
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
  // Three attribute records and two skill uses leave just one event each: a different attribute or
  // an unknown id must not reach the game layer either.
  EXPECT_EQ(m_Figures.m_Events, (std::vector<std::string>{"hp 41", "skill 1200 by 41"}));
}

TEST_F(SceneServerFiguresTest, DisappearanceMessagesTakeTheFigureOfTheirFirstNumberOffTheMap) {
  CTestFigure* self = Self();
  BuiltAt(41, 4, 2);
  m_pMapScene->RemoveNewNpc(SSimpleComMsg());  // no number: nothing
  m_pMapScene->RemoveNewNpc(Id(41));
  m_pMapScene->RemoveNewPlayer(Id(77));
  // The lookup is checked here and not the parent, because RemovePersonByTag() keeps a monster on
  // its layer and merely hides it.
  EXPECT_EQ(m_pMapScene->GetPersonByTag(41), nullptr);
  m_pMapScene->RemoveNewPlayer(Id(kSelf));
  EXPECT_EQ(self->getParent(), nullptr);
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), nullptr);
}

// Field combat switches the screen even while no map is built; the next
// map decides the mode anew.
TEST_F(SceneServerFiguresTest, FieldCombatSwitchesTheScreenAndLastsUntilTheNextMap) {
  // Puts the scene into the state without a map, so that the mode is switched with no figure layer
  // to rely on.
  m_pMapScene->ResetScene();
  m_pMapScene->EnterSyncBattleMode();
  EXPECT_TRUE(m_pMapScene->IsNeedSyncBattleInfo());
  EXPECT_EQ(m_Figures.m_Events, (std::vector<std::string>{"controls shown", "field combat screen"}));
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  // Nothing was pending during this build, so the mode goes off. With figures waiting, the build
  // turns it on, as the next test shows.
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
  // Still two entries in arrival order: an announcement without a map only queues the record and
  // creates no figure.
  ASSERT_EQ(GetPendingNewPlayers().size(), 2u);
  EXPECT_EQ(GetPendingNewPlayers()[0].m_ObjID, 51u);
  EXPECT_EQ(GetPendingNewPlayers()[1].m_ObjID, 52u);
  ASSERT_EQ(GetPendingNewNpcs().size(), 1u);
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  // Nobody called EnterSyncBattleMode() here; the figures that waited are what puts the new map
  // into field combat.
  EXPECT_TRUE(m_pMapScene->IsNeedSyncBattleInfo());
  EXPECT_TRUE(GetPendingNewPlayers().empty());
  EXPECT_TRUE(GetPendingNewNpcs().empty());
  // On a built map nothing waits.
  m_pMapScene->AddNewMonster(monster);
  EXPECT_TRUE(GetPendingNewNpcs().empty());
}

TEST(ClientObjectIds, EachCallGivesTheNextPositiveTag) {
  // The first value is taken as it comes, since other code in the same process may already have
  // drawn ids from the counter.
  const uint32_t first = NextClientObjectID();
  EXPECT_EQ(NextClientObjectID(), first + 1);
  // Tags are signed: an id above INT_MAX would turn negative in this cast.
  EXPECT_GT(static_cast<int>(first), 0);
}

// Players the server activates: on the solo map only the own one, never a
// second figure under one id, nothing but players, nothing before the build.
TEST_F(SceneServerFiguresTest, ActivationsCreatePlayerFiguresWhereTheyMay) {
  // Each row differs from a created one in what refuses it. For example, 7001 is created on map 1
  // but not on map 10, where the own id still is.
  const struct {
    int map;
    bool built;
    uint32_t gid;
    unsigned short kind;
    bool created;
  } cases[] = {
      {1, true, 7001, eObjKind_Player, true},   {1, true, kOwnGID, eObjKind_Player, true},
      {10, true, 7001, eObjKind_Player, false}, {10, true, kOwnGID, eObjKind_Player, true},
      {1, false, kOwnGID, eObjKind_Player, false}, {1, true, 7001, eObjKind_PlayerEx, false},
      {1, true, 7001, eObjKind_Npc, false},
  };
  for (const auto& c : cases) {
    // Entering the map anew for each row gives an empty person layer, so tag 31 is free again and
    // the child count below starts from zero.
    ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(static_cast<uint16_t>(c.map), 0), 0, 0));
    // The map is entered and then reset, so the row tests a record that arrives with no map
    // standing.
    if (!c.built) m_pMapScene->ResetScene();
    m_pMapScene->OnActiveObj(Activation(31, c.gid, 3, 2, c.kind));
    const CSmPlayer* player = PlayerOf(31);
    EXPECT_EQ(player != nullptr, c.created) << c.map << " " << c.gid << " " << c.kind;
    if (!player) continue;
    // The global id is stored in the pointer value itself. It points at nothing and must never be
    // dereferenced.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(player->getUserData()), c.gid);
    EXPECT_EQ(player->GetName(), "云中鹤");
    EXPECT_EQ(player->GetMaxHP(), 500);
    // A second activation of the id leaves the first figure alone.
    EXPECT_FALSE(m_pMapScene->AddActivePlayer(Activation(31, 7002)));
    // The refused second activation, sent with the global id 7002, must not leave a stray node
    // behind either.
    EXPECT_EQ(m_pMapScene->GetPersonLayer()->getChildrenCount(), 1u);
  }
}

TEST_F(SceneServerFiguresTest, TheOwnActivationPlacesTheOwnPlayerAndFinishesTheBuild) {
  // The other player comes first, so the first five unit calls below are its own; the next five
  // repeat them for the own player, and "mark off" follows for that one alone.
  m_pMapScene->OnActiveObj(Activation(31, 7001, 6, 2));
  m_pMapScene->OnActiveObj(Activation(kSelf, kOwnGID, 3, 2));
  CSmPlayer* self = PlayerOf(kSelf);
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), self);
  EXPECT_FLOAT_EQ(self->GetMapPos().x, 3);
  EXPECT_FLOAT_EQ(self->GetMapPos().y, 2);
  // Every player gets an automatic fighter, held still.
  EXPECT_EQ(m_Unit.m_Calls, (std::vector<std::string>{"add skills 0", "create ai", "ai reset", "ai rate 1.000000",
                                                       "ai stop", "add skills 0", "create ai", "ai reset",
                                                       "ai rate 1.000000", "ai stop", "mark off"}));
  // The controls hide as the own player enters; the loading screen is done,
  // and goes on the next half-second tick.
  EXPECT_EQ(m_Figures.m_Events, (std::vector<std::string>{"controls hidden"}));
  EXPECT_EQ(m_Figures.m_Calls, (std::vector<std::pair<int, bool>>{{100, false}}));
  // 30 frames of 0.02 s make 0.6 s: enough for one half-second tick and too short for a second, so
  // exactly one further call is expected.
  Frames(30, 0.02);
  EXPECT_EQ(m_Figures.m_Calls, (std::vector<std::pair<int, bool>>{{100, false}, {100, true}}));
}

TEST_F(SceneServerFiguresTest, OnTheSoloMapTheOwnPlayerStandsInTheMiddle) {
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(10, 0), 0, 0));
  // The record asks for x 1, which the solo map overrides: 986 points at 128 points per map unit
  // are about 7.7.
  m_pMapScene->OnActiveObj(Activation(kSelf, kOwnGID, 1, 2));
  // The walking rectangle is (38, 0, 1972, 640): its middle is 986 points.
  EXPECT_FLOAT_EQ(m_pMapScene->GetSelfPlayer()->GetMapPos().x, 986 / 128.0f);
}

// At a birth point (none in the table: (2, 2)) the own player stands,
// facing right, whatever it did before.
TEST_F(SceneServerFiguresTest, AtABirthPointTheOwnPlayerStandsUpFacingRight) {
  CSmPlayer* self = CSmPlayer::create();
  self->setTag(kSelf);
  // Direction 0 and the dead state are the opposite of what is expected afterwards, so the checks
  // can pass only if attaching overwrites both.
  self->SetPersonDir(0);
  self->SetRoleBigState(BIG_STATE_DEAD);
  m_pMapScene->AttachSelfPlayer(self, 1);
  EXPECT_EQ(self->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_EQ(self->GetPersonDir(), 1);
  EXPECT_FALSE(self->IsEnableMove());
}

TEST_F(SceneServerFiguresTest, PlayersEnteringFieldCombatStandOnTheMap) {
  m_pMapScene->AddNewPlayer(NewPlayer(51, 7001));
  m_pMapScene->AddNewPlayer(NewPlayer(51, 7002));  // the id is taken
  m_pMapScene->AddNewPlayer(NewPlayer(kSelf, kOwnGID));
  CSmPlayer* other = PlayerOf(51);
  ASSERT_NE(other, nullptr);
  // Still the global id of the first record: the second one under id 51 neither replaces nor
  // changes the figure.
  EXPECT_EQ(other->GetGID(), 7001u);
  EXPECT_EQ(other->GetProfession(), 2);
  EXPECT_EQ(other->GetSex(), 1);
  EXPECT_EQ(other->GetAlias(), "hero_02");
  EXPECT_EQ(other->GetName(), "花间月");
  // NewPlayer() sets neither camp nor speed, so camp 1 and speed 2.2 are what a player gets
  // without them.
  EXPECT_EQ(other->GetGodCamp(), 1);
  EXPECT_EQ(other->GetPersonDir(), 0);
  EXPECT_FLOAT_EQ(other->GetSpeed(), 2.2f);
  EXPECT_EQ(other->GetMaxHP(), 800);
  // The record gives only the maximum of 800; a player enters with its HP full.
  EXPECT_EQ(other->GetHP(), 800);
  // Unlike an activated player, another player entering field combat gets no automatic fighter.
  // Only the own one has it, so code that walks over all figures must expect null here.
  EXPECT_EQ(other->GetAIControl(), nullptr);
  EXPECT_EQ(m_pMapScene->GetPersonLayer()->getChildrenCount(), 2u);
  CSmPlayer* self = PlayerOf(kSelf);
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(m_pMapScene->GetSelfPlayer(), self);
  EXPECT_NE(self->GetAIControl(), nullptr);
  EXPECT_EQ(m_pMapScene->GetBuildFinishedCountdown(), 0);
  // The refused record leaves no skills event. The controls show with the own player's entry,
  // whereas its activation outside field combat hides them.
  EXPECT_EQ(m_Figures.m_Events, (std::vector<std::string>{"skills of 51", "skills of 900", "controls shown"}));
}

TEST_F(SceneServerFiguresTest, PlayersAnnouncedDuringLoadingStandOnTheMapInArrivalOrder) {
  m_pMapScene->ResetScene();
  // The higher id is sent first, so arrival order and id order differ. Both records have the same
  // position, so depth gives no reason to swap the figures.
  for (uint32_t id : {52u, 51u}) m_pMapScene->AddNewPlayer(NewPlayer(id, 7000 + id));
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  EXPECT_TRUE(m_pMapScene->IsNeedSyncBattleInfo());
  std::vector<int> tags;
  for (gx::GxObject* child : *m_pMapScene->GetPersonLayer()->getChildren())
    tags.push_back(static_cast<gx::GxNode*>(child)->getTag());
  EXPECT_EQ(tags, (std::vector<int>{52, 51}));
}

TEST_F(SceneServerFiguresTest, DeathAndRevivalFollowTheServer) {
  m_pMapScene->OnActiveObj(Activation(kSelf, kOwnGID));
  m_pMapScene->OnActiveObj(Activation(31, 7001));
  CTestFigure* monster = BuiltAt(41, 4, 2);
  CSmPlayer* self = PlayerOf(kSelf);
  SRefreshObjState state;
  state.m_ObjID = kSelf;
  // State 1 is death; any handling that took every non-zero state for it would fail here.
  state.m_State = 2;  // not death
  m_pMapScene->OnObjState(state);
  EXPECT_NE(self->GetRoleBigState(), BIG_STATE_DEAD);
  state.m_State = 1;
  m_pMapScene->OnObjState(state);
  EXPECT_EQ(self->GetRoleBigState(), BIG_STATE_DEAD);
  // The HP is emptied by hand, so that the 500 found after the revival must have been refilled by
  // it.
  self->SetHp(0);
  // Drops the events of the activations, leaving only those of the revivals.
  m_Figures.m_Events.clear();
  // The monster is sent a revival too, and comes first. It gets no buffer and no event, and keeps
  // its 100 HP; only players are revived this way.
  for (uint32_t id : {41u, 31u, uint32_t{kSelf}}) m_pMapScene->OnPlayerRelive(Id(id));
  EXPECT_EQ(self->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_EQ(self->GetHP(), 500);
  // Both players receive buffer 608700 at level 1, but the notice that the own player is back
  // comes once, after its buffer.
  EXPECT_EQ(m_Figures.m_Events, (std::vector<std::string>{"buffer 608700/1 on 31", "buffer 608700/1 on 900",
                                                          "self relived"}));
  EXPECT_EQ(monster->GetHP(), 100);
}

// Positions come from the server: a pack far above the map stays behind
// every figure, one below it in front, one at no number where z is 0.
TEST_F(SceneServerFiguresTest, PacksFarOffTheMapTakeTheOuterDepths) {
  // The depth falls by 12800 for each map unit of y: 2 gives -25600. At 1e12 the product is far
  // outside int, and converting such a float is undefined in C++, so it has to be limited before
  // the cast. NaN needs a case of its own, as it compares false with either limit.
  const struct {
    float y;
    int z;
  } cases[] = {{1e12f, INT_MIN}, {-1e12f, INT_MAX}, {std::nanf(""), 0}, {2, -25600}};
  uint32_t id = 1;
  for (const auto& c : cases) {
    SSimpleComMsg pack;
    // The order of the added values is the message's layout: id, two more numbers, x, y, then the
    // text. Swapping two of them would change what the scene reads.
    for (uint32_t value : {id, 30u, 2u}) pack.AddULong(value);
    pack.AddFloat(3);
    pack.AddFloat(c.y);
    pack.AddString("pack");
    m_pMapScene->AddDropPack(pack);
    ASSERT_NE(m_pMapScene->GetDropPack(id), nullptr);
    // The id advances only here, after both lookups, so each row checks its own pack.
    EXPECT_EQ(m_pMapScene->GetDropPack(id++)->getZOrder(), c.z) << c.y;
  }
}

namespace {

// Monsters and map NPCs of the server, with the tables a monster's fighter
// data comes from.
class SceneServerNpcsTest : public SceneServerFiguresTest {
 protected:
  void SetUp() override {
    SceneServerFiguresTest::SetUp();
    // Monster 2001: template 1001, level 2, skills 101 and 102.
    LoadTable(GetMonsterAttrTable(), "MonsterAttr.txt",
         {Row(17, {{0, "2001"}, {1, "1001"}, {2, UTF8ToGB18030("山贼")}, {3, "bandit"}, {5, "2"}, {8, "101"},
                   {9, "102"}, {10, "-1"}, {12, "3"}})});
    // The base row of template 1001: its 300 and 40 come back as the monster's maximum HP and
    // attack.
    LoadTable(GetRoleAttrBaseTable(), "RoleAttrBase.txt",
         {Row(11, {{0, "1001"}, {1, "300"}, {2, "40"}, {3, "0"}, {4, "20"}})});
    LoadTable(GetRoleAttrAddTable(), "RoleAttrAdd.txt", {Row(16, {{0, "1001"}, {2, "10"}, {4, "2"}})});
  }
  // 2001 is the row loaded in SetUp(); another number makes a monster the table does not know.
  static SRefreshNewNpcObj Monster(uint32_t id, uint32_t monster = 2001) {
    SRefreshNewNpcObj record;
    record.m_ObjID = id;
    record.m_MonsterID = monster;
    record.m_PosX = 5;
    record.m_PosY = 1;
    record.m_Dir = 0;
    record.m_AttrParam = 0;
    return record;
  }
};

TEST_F(SceneServerNpcsTest, ANewMonsterStandsWithItsNameColourFighterDataAndSkills) {
  m_pMapScene->AddNewMonster(Monster(61));
  auto* monster = dynamic_cast<CSmNpc*>(m_pMapScene->GetPersonByTag(61));
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->GetPersonType(), PERSON_TYPE_MONSTER);
  EXPECT_EQ(monster->GetAttrExcelID(), 2001u);
  // UINT32_MAX stands for no refresh id. A monster sent by the server is not one of the map's own
  // NPCs, which are matched by that id.
  EXPECT_EQ(monster->GetRefreshExcelID(), UINT32_MAX);
  EXPECT_EQ(monster->GetAlias(), "bandit");
  EXPECT_EQ(monster->GetName(), "山贼");
  const gx::_gxColor3B colour = monster->GetNameColor();
  EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({220, 110, 35}));
  EXPECT_FLOAT_EQ(monster->GetMapPos().x, 5);
  // Without growth rows the attributes are the base values: HP 300, attack 40.
  EXPECT_EQ(monster->GetMaxHP(), 300);
  EXPECT_EQ(monster->GetHP(), 300);
  EXPECT_EQ(monster->GetRole().GetAttack(), 40);
  EXPECT_EQ(monster->GetLevel(), 2);
  EXPECT_EQ(monster->GetAIControl(), nullptr);  // made without AI
  // Of the three skill columns filled in the table, 101 and 102 count and -1 is passed over, hence
  // 2.
  EXPECT_EQ(m_Unit.m_Calls, (std::vector<std::string>{"add skills 2"}));
  for (const SSkillDataInfo_SwardSoul& skill : m_Unit.m_AddedSkills) {  // learnt at stage 1, level 1
    EXPECT_EQ(skill.m_Stage, 1);
    EXPECT_EQ(skill.m_SkillLevel, 1);
  }
}

// A second monster under an id on the map makes nothing; a monster the table
// lacks still stands (both with a log line).
TEST_F(SceneServerNpcsTest, TakenIdsMakeNothingAndUnknownMonstersStandAllTheSame) {
  m_pMapScene->AddNewMonster(Monster(61));
  // The last row is an id that turns into -1 as a signed tag; it is refused like a taken one,
  // although no monster was added under it.
  const struct {
    uint32_t id, monster;
    const char* log;
  } cases[] = {{61, 2001, "AddNewMonster: <61> already stands on the map"},
               {62, 2999, "AddNewMonster: unknown monster <2999>"},
               {0xFFFFFFFF, 2001, "already stands on the map"}};
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    m_pMapScene->AddNewMonster(Monster(c.id, c.monster));
    EXPECT_NE(testing::internal::GetCapturedStdout().find(c.log), std::string::npos) << c.log;
  }
  // Monsters 61 and 62 only: the refused rows added nothing, not even a hidden node.
  EXPECT_EQ(m_pMapScene->GetPersonLayer()->getChildrenCount(), 2u);
  ASSERT_NE(m_pMapScene->GetPersonByTag(62), nullptr);
  EXPECT_EQ(m_pMapScene->GetPersonByTag(62)->GetPersonType(), PERSON_TYPE_MONSTER);
}

// The server decides the HP: the figure takes its value as sent, also
// outside 0 to the figure's maximum (300).
TEST_F(SceneServerNpcsTest, TheServersHpIsTakenAsSent) {
  m_pMapScene->AddNewMonster(Monster(61));
  CSmPerson* monster = m_pMapScene->GetPersonByTag(61);
  ASSERT_NE(monster, nullptr);
  // The values lie below zero, inside the range, at the maximum, above it and at both ends of int,
  // so any clamping would show in at least one of them.
  for (const int sent : {-5, 37, 300, 9999, INT_MIN, INT_MAX}) {
    SRefreshNewObjAttr hp;
    hp.m_ObjID = 61;
    hp.m_Value = sent;
    m_pMapScene->OnObjAttr(hp);
    EXPECT_EQ(monster->GetHP(), sent);
  }
}

TEST_F(SceneServerNpcsTest, ThePendingListsAreCapped) {
  m_pMapScene->ResetScene();
  testing::internal::CaptureStdout();
  // 600 of each kind against a cap of 512. The monsters have ids from 1001, so the first one
  // refused is 1000 + 513 = 1513.
  for (uint32_t id = 1; id <= 600; ++id) {
    SRefreshNewPlayer player;
    player.m_ObjID = id;
    m_pMapScene->AddNewPlayer(player);
    m_pMapScene->AddNewMonster(Monster(1000 + id));
  }
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(GetPendingNewPlayers().size(), 512u);
  EXPECT_EQ(GetPendingNewNpcs().size(), 512u);
  // The last entry is 512 and not 600: a full list turns newcomers away and keeps what arrived
  // first.
  EXPECT_EQ(GetPendingNewPlayers().back().m_ObjID, 512u);
  EXPECT_NE(log.find("pending monster list full: <1513> dropped"), std::string::npos);
}

// A map NPC comes alive by its refresh id: object id, green name and
// attribute-table id; an unknown refresh id or an unbuilt map changes nothing.
TEST_F(SceneServerNpcsTest, TheServerActivatesTheMapsNpcsByTheirRefreshIds) {
  // Stands in for an NPC that came with the map: it lies on the person layer with a refresh id but
  // has no object id yet.
  CSmNpc* npc = CSmNpc::create();
  npc->BuildNpc();
  npc->SetRefreshExcelID(12);
  m_pMapScene->GetPersonLayer()->addChild(npc);
  SGS2CC_GSActiveObj record;
  record.m_ObjID = 3012;
  // This number selects the NPC by its refresh id, while m_ObjID is what the NPC receives as its
  // tag.
  record.m_SecondID = 12;
  record.m_ObjKind = eObjKind_Npc;
  // The cast holds only because the kind passed to NewCreateInfo() is the NPC's; the two must be
  // changed together.
  static_cast<SGSCreateInfoNpc*>(record.NewCreateInfo(eObjKind_Npc))->m_AttrExcelID = 2101;
  m_pMapScene->OnActiveObj(record);
  EXPECT_EQ(npc->getTag(), 3012);
  EXPECT_EQ(npc->GetAttrExcelID(), 2101u);
  EXPECT_EQ(m_pMapScene->FindNpcByAttrID(2101), npc);
  const gx::_gxColor3B colour = npc->GetNameColor();
  EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({0, 255, 0}));
  record.m_SecondID = 13;
  EXPECT_FALSE(m_pMapScene->ActivateMapNpc(record));
  // Back to the id that matched before, so the missing map is the only reason left for the
  // refusal.
  record.m_SecondID = 12;
  m_pMapScene->ResetScene();
  EXPECT_FALSE(m_pMapScene->ActivateMapNpc(record));
}

// The scene's views of its figures: the players' entries by global id and
// the automatic fighters of every figure but the own player.
TEST_F(SceneServerNpcsTest, PlayerEntriesAndAutoFightOfAllOtherFigures) {
  m_pMapScene->OnActiveObj(Activation(kSelf, kOwnGID, 3, 2));
  m_pMapScene->OnActiveObj(Activation(31, 7001, 4, 2));
  m_pMapScene->AddNewMonster(Monster(61));
  std::map<uint32_t, SScenePlayerInfo> players;
  m_pMapScene->CollectPlayerInfos(players);
  // The monster has no entry, the own player has one. The size is checked first because operator[]
  // below would silently insert an empty entry for a missing key; count() does not.
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[7001].m_nGID, 7001u);
  EXPECT_EQ(players[7001].m_nProfession, 1);
  EXPECT_EQ(players[7001].m_strName, PlayerOf(31)->GetName());
  EXPECT_EQ(players.count(kOwnGID), 1u);

  auto* monster = dynamic_cast<CSmNpc*>(m_pMapScene->GetPersonByTag(61));
  // Monsters are made without a fighter, so one is given here. The monster owns it, and it writes
  // into the same call list as the unit hooks.
  monster->SetAIControl(std::make_unique<RecordingAI>(&m_Unit.m_Calls));
  // Removes the calls made while the figures were created, such as "ai stop", so only the effect
  // of the next line remains.
  m_Unit.m_Calls.clear();
  m_pMapScene->SetAllAutoFight(true);
  // The other player and the monster play; the own player is left alone.
  EXPECT_EQ(m_Unit.m_Calls, (std::vector<std::string>{"ai play", "ai play"}));
  EXPECT_TRUE(PlayerOf(31)->GetAIControl()->IsPlay());
  // The own player does have a fighter from its activation, so this shows that it was skipped and
  // not that there was nothing to start.
  EXPECT_FALSE(PlayerOf(kSelf)->GetAIControl()->IsPlay());
}

}  // namespace

namespace {

// The fight's start banner has ended: the controls show and, outside the
// guide mission, every other figure's automatic fighter starts.
TEST_F(SceneServerNpcsTest, TheFightStartsEveryOtherFighterButInTheGuideMission) {
  // Extends the recording hooks by a mission number that the test can change between two starts of
  // the fight.
  struct CMissionHooks : CFigureHooks {
    int GetMissionID() override { return m_nMission; }
    void ShowBattleKnow() override { m_Events.push_back("battle know"); }
    int m_nMission = 7;
  } hooks;
  SetSceneHooks(&hooks);
  m_pMapScene->AddNewMonster(Monster(61));
  auto* monster = dynamic_cast<CSmNpc*>(m_pMapScene->GetPersonByTag(61));
  monster->SetAIControl(std::make_unique<RecordingAI>(&m_Unit.m_Calls));
  m_pMapScene->StartFight();
  EXPECT_TRUE(monster->GetAIControl()->IsPlay());
  EXPECT_EQ(hooks.m_Events, (std::vector<std::string>{"controls started"}));
  // Stops the fighter again; otherwise it would still be playing from the first start and the
  // second could prove nothing.
  monster->SetAutoFight(false);
  // 100 is the guide mission: the controls start as before, but the fighters stay still and the
  // battle help event follows.
  hooks.m_nMission = 100;
  m_pMapScene->StartFight();
  EXPECT_FALSE(monster->GetAIControl()->IsPlay());
  EXPECT_EQ(hooks.m_Events, (std::vector<std::string>{"controls started", "controls started", "battle know"}));
  // The local hooks end with this function, so the fixture's own are put back before TearDown()
  // works on the scene.
  SetSceneHooks(&m_Figures);
}

}  // namespace

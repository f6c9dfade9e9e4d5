#include "game/net/ArchiveNet.h"
#include "game/net/GameConnection.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/ObjectCommand.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/MapSceneStage.h"
#include "game/scene/tests/UnitStage.h"
#include "game/state/GameData.h"
#include "gx/input/GxTouch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The game layer's side of the interaction, written down.
class CTouchHooks : public CLoadingDouble {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  void ShowWaitingBox() override { m_Events.push_back("waiting"); }
  bool IsWaitingBoxVisible() override { return false; }
  void ShowMessage(const std::string& text) override { m_Events.push_back("message " + text); }
  void AskQuestion(const std::string& text, gx::GxObject* target, gx::SEL_CALLFUNC onOk) override {
    m_Events.push_back("question " + text);
    m_pTarget = target;
    m_OnOk = onOk;
  }
  bool IsTutorialStepCut() override { return m_bCut; }
  void EndTutorialGuide() override { m_Events.push_back("guide ended"); }
  bool HasTaskToAccept(CSmNpc* npc) override { return npc->GetAttrExcelID() == 21; }
  bool HasTaskToHandIn(CSmNpc* npc) override { return npc->GetAttrExcelID() == 22; }
  void AddToUIRoot(gx::GxNode*, int z) override { m_Events.push_back("screen effect " + std::to_string(z)); }
  void Answer() { (m_pTarget->*m_OnOk)(); }

  SActPlayerInfo m_Own;
  std::vector<std::string> m_Events;
  bool m_bCut = false;
  gx::GxObject* m_pTarget = nullptr;
  gx::SEL_CALLFUNC m_OnOk = nullptr;
};

// A map scene running a battle mission.
class CBattleMissionScene : public CSmScene {
 public:
  bool IsBattleMission() const override { return true; }
};

// The map stage with the interaction's hooks, NPC figures placed by the tests
// and a game connection whose server hears the requests.
class SceneTouchTest : public MapSceneStage {
 protected:
  static constexpr int kSelf = 900;

  void SetUp() override {
    MapSceneStage::SetUp();
    SetSceneHooks(&m_Touch);
    m_SavedFormula = gFormulaPara_Orlyx;
    m_SavedVigor = g_GameData.m_VigorConsumeInfo;
  }
  void TearDown() override {
    gFormulaPara_Orlyx = m_SavedFormula;
    g_GameData.m_VigorConsumeInfo = m_SavedVigor;
    m_pGame.reset();
    MapSceneStage::TearDown();
  }
  // Messages sent from now on reach a loopback server.
  void Connect() {
    m_pGame = std::make_unique<CGameConnection>();
    ASSERT_TRUE(m_pGame->GetNet().Connect("127.0.0.1", m_Server.GamePort()));
    m_pConn = m_Server.AcceptGame();
    ASSERT_TRUE(m_pConn);
  }
  // The messages sent, once the count has arrived (and a moment for more).
  std::vector<nettest::SClientMsg> Sent(size_t count) {
    m_pConn->WaitMessages(count, count == 0 ? 100 : 2000);
    return m_pConn->Messages();
  }
  CTestFigure* Self(float x = 4, float y = 2) {
    CTestFigure* self = CTestFigure::create(PERSON_TYPE_PLAYER);
    self->setTag(kSelf);
    m_pMapScene->AttachSelfPlayer(self, -1);
    self->SetMapPos(gx::GxPoint(x, y), false);
    return self;
  }
  CSmNpc* Npc(int tag, float x, float y, enum_person_type type = PERSON_TYPE_GOOD_NPC) {
    CSmNpc* npc = CSmNpc::create();
    npc->SetPersonType(type);
    npc->BuildNpc();
    Placed(npc, tag, x, y);
    npc->FinishBuild();
    return npc;
  }
  bool Touch(float x, float y, bool end = true) {
    m_Finger.setTouchInfo(0, x, static_cast<float>(m_nHeight) - y);
    const bool taken = m_pMapScene->gxTouchBegan(&m_Finger, nullptr);
    if (taken && end) m_pMapScene->gxTouchEnded(&m_Finger, nullptr);
    return taken;
  }

  CTouchHooks m_Touch;
  nettest::CLoopbackServer m_Server;
  std::unique_ptr<CGameConnection> m_pGame;
  std::unique_ptr<nettest::CServerConn> m_pConn;
  gx::GxTouch m_Finger;
  SFormulaPara_Orlyx m_SavedFormula;
  VigorConsumeInfo m_SavedVigor;
};

nettest::Bytes CommandBytes(const nettest::SClientMsg& msg) {
  CMemoryBuffer buffer(msg.payload.data(), static_cast<uint32_t>(msg.payload.size()));
  CSerializer in;
  in.BeginReading(buffer, true);
  SCC2GS_GSObjectCmd command;
  command.Serialize(in);
  return nettest::Bytes(command.m_CmdData.GetData(), command.m_CmdData.GetData() + command.m_CmdData.GetLength());
}

nettest::Bytes LE(std::initializer_list<uint32_t> words) {
  nettest::Bytes bytes;
  for (uint32_t word : words)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
  return bytes;
}

TEST_F(SceneTouchTest, TouchesAreRefusedOnTheSoloMapInFieldCombatAndDuringCutTutorialSteps) {
  Npc(70, 0.5f, 0.1f);
  EXPECT_TRUE(Touch(64, 20));
  ASSERT_NE(m_pMapScene->GetSelectPerson(), nullptr);
  m_Touch.m_bCut = true;
  EXPECT_FALSE(Touch(64, 20));
  m_Touch.m_bCut = false;
  m_pMapScene->EnterSyncBattleMode();
  EXPECT_FALSE(Touch(64, 20));

  WriteSceneTable(m_Bundle, {{1, "field.tmx"}, {10, "field.tmx"}});
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(10, 0), 0, 0));
  EXPECT_FALSE(Touch(64, 20));
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  EXPECT_TRUE(Touch(64, 20));
}

TEST_F(SceneTouchTest, ABattleMissionTakesNoTouch) {
  m_pScene->removeChild(m_pMapScene, true);
  m_pMapScene = new CBattleMissionScene();
  m_pScene->addChild(m_pMapScene);
  m_pMapScene->release();
  ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  Npc(70, 0.5f, 0.1f);
  EXPECT_FALSE(Touch(64, 20));
}

// Overlapping friendly NPCs: the later on the layer is selected; a monster
// is never selected, and a touch that selects nothing walks nowhere.
TEST_F(SceneTouchTest, ATouchSelectsTheLastFriendlyNpcUnderIt) {
  CTestFigure* self = Self(0.5f, 0.5f);
  Npc(71, 0.5f, 0.1f);
  Npc(72, 0.55f, 0.1f);
  Npc(73, 0.5f, 0.1f, PERSON_TYPE_MONSTER);
  ASSERT_TRUE(Touch(70, 20, false));
  ASSERT_NE(m_pMapScene->GetSelectPerson(), nullptr);
  EXPECT_EQ(m_pMapScene->GetSelectPerson()->getTag(), 72);
  EXPECT_TRUE(m_pMapScene->IsTouchDown());
  m_pMapScene->gxTouchEnded(&m_Finger, nullptr);
  EXPECT_FALSE(m_pMapScene->IsTouchDown());
  ASSERT_EQ(self->m_Moves.size(), 1u);
  // 20 points below the NPC's foot.
  EXPECT_FLOAT_EQ(self->m_Moves[0].x, 70.0f / 128);
  EXPECT_FLOAT_EQ(self->m_Moves[0].y, (12.0f - 20) / 128);

  for (int tag : {71, 72}) m_pMapScene->GetPersonLayer()->getChildByTag(tag)->removeFromParentAndCleanup(true);
  ASSERT_TRUE(Touch(64, 20));
  EXPECT_EQ(m_pMapScene->GetSelectPerson(), nullptr);
  EXPECT_EQ(self->m_Moves.size(), 1u);
}

// The camera scrolls the scene both ways: a touch finds the figure where the
// screen shows it.
TEST_F(SceneTouchTest, ATouchFindsTheNpcWhereTheScrolledMapShowsIt) {
  Npc(75, 5.0f, 3.0f);  // its foot at (640, 384) on the map
  const gx::GxPoint cameras[] = {{0, 0}, {-300, 0}, {-300, -200}, {0, -250}};
  for (const gx::GxPoint& camera : cameras) {
    m_pMapScene->setPosition(camera);
    ASSERT_TRUE(Touch(640 + camera.x, 392 + camera.y, false));
    const CSmPerson* selected = m_pMapScene->GetSelectPerson();
    EXPECT_TRUE(selected != nullptr && selected->getTag() == 75) << camera.x << ", " << camera.y;
    m_pMapScene->gxTouchCancelled(&m_Finger, nullptr);
  }
}

// The object command's bytes: code, the acting object, then the code's
// parameter words; codes without a form send nothing, and every call
// answers true.
TEST_F(SceneTouchTest, ObjectCommandsAreSentByteExact) {
  Connect();
  const struct {
    int code;
    uint32_t actor;
    bool sent;
    nettest::Bytes tail;
  } cases[] = {{32, 9, true, LE({1, 2, 3})},     {214, 9, true, LE({1, 2, 3})}, {215, 9, true, LE({1, 2})},
               {34, 9, true, LE({1})},           {177, 9, true, LE({1})},       {211, 9, true, {}},
               {99, 9, false, {}},               {0, 9, false, {}},             {32, 0xFFFFFFFF, false, {}}};
  size_t expected = 0;
  for (const auto& c : cases) {
    SDefaultCommand command;
    command.m_nCmd = c.code;
    command.m_ActObjID = c.actor;
    for (int w = 0; w < 3; ++w) command.SetParamWord(w, static_cast<uint32_t>(w + 1));
    EXPECT_TRUE(m_pMapScene->SendGameCommand(&command)) << c.code;
    if (c.sent) ++expected;
  }
  EXPECT_TRUE(m_pMapScene->SendGameCommand(nullptr));
  const std::vector<nettest::SClientMsg> sent = Sent(expected);
  ASSERT_EQ(sent.size(), expected);
  size_t i = 0;
  for (const auto& c : cases) {
    if (!c.sent) continue;
    nettest::Bytes bytes = {static_cast<uint8_t>(c.code)};
    const nettest::Bytes actor = LE({c.actor});
    bytes.insert(bytes.end(), actor.begin(), actor.end());
    bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(sent[i].id, NMSG_C_GS_SCENE_ObjectCmd);
    EXPECT_EQ(CommandBytes(sent[i++]), bytes) << c.code;
  }
}

// A move to (10.0, 2.5): x 200 in the high half of the position word, y 50
// in the low half, then the leave-talk flag; in field combat a new-sync move.
TEST_F(SceneTouchTest, MovesGoAsCommand112OrAsNewSyncMoves) {
  Connect();
  CTestFigure* self = Self();
  ASSERT_TRUE(m_pMapScene->RequestMove(self, gx::GxPoint(10.0f, 2.5f)));
  // Talking to an NPC 120 points or more from the target: the move leaves the talk.
  CSmNpc* npc = Npc(74, 2.0f, 2.5f);
  m_pMapScene->SetTalkPerson(npc);
  ASSERT_TRUE(m_pMapScene->RequestMove(self, gx::GxPoint(10.0f, 2.5f)));
  ASSERT_TRUE(m_pMapScene->RequestMove(self, gx::GxPoint(2.5f, 2.5f)));
  m_pMapScene->EnterSyncBattleMode();
  ASSERT_TRUE(m_pMapScene->RequestMove(self, gx::GxPoint(10.0f, 2.5f)));

  const std::vector<nettest::SClientMsg> sent = Sent(4);
  ASSERT_EQ(sent.size(), 4u);
  nettest::Bytes head = {112};
  const nettest::Bytes actor = LE({kSelf});
  head.insert(head.end(), actor.begin(), actor.end());
  for (int i = 0; i < 3; ++i) {
    const uint32_t position = i < 2 ? (200u << 16 | 50u) : (50u << 16 | 50u);
    nettest::Bytes bytes = head;
    const nettest::Bytes words = LE({position, i == 1 ? 1u : 0u});
    bytes.insert(bytes.end(), words.begin(), words.end());
    EXPECT_EQ(sent[i].id, NMSG_C_GS_SCENE_ObjectCmd);
    EXPECT_EQ(CommandBytes(sent[i]), bytes) << i;
  }
  EXPECT_EQ(sent[3].id, NMSG_C_GS_SYNC_Move);
  CMemoryBuffer buffer(sent[3].payload.data(), static_cast<uint32_t>(sent[3].payload.size()));
  CSerializer in;
  in.BeginReading(buffer, true);
  SNewSync_Move move;
  move.Serialize(in);
  EXPECT_EQ(move.m_ObjID, static_cast<uint32_t>(kSelf));
  EXPECT_FLOAT_EQ(move.m_TargetX, 10.0f);
  EXPECT_FLOAT_EQ(move.m_TargetY, 2.5f);
}

// Stopping next to the selected NPC opens its talk: the tutorial's guide
// ends, the waiting box shows and the server is asked (177 with its id).
TEST_F(SceneTouchTest, StoppingNextToTheSelectedNpcAsksForItsTalk) {
  Connect();
  CTestFigure* self = Self(2.0f, 1.0f);
  CSmNpc* npc = Npc(75, 2.3f, 1.1f);
  m_pMapScene->SetSelectPerson(npc);
  m_pMapScene->OnPersonMoveEnd(self);
  EXPECT_EQ(m_pMapScene->GetSelectPerson(), nullptr);
  EXPECT_EQ(m_pMapScene->GetTalkPerson(), npc);
  EXPECT_EQ(m_Touch.m_Events, (std::vector<std::string>{"guide ended", "waiting"}));
  EXPECT_EQ(m_Touch.m_nWalksEnded, 1);
  const std::vector<nettest::SClientMsg> sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  nettest::Bytes bytes = {177};
  const nettest::Bytes words = LE({kSelf, 75});
  bytes.insert(bytes.end(), words.begin(), words.end());
  EXPECT_EQ(CommandBytes(sent[0]), bytes);
}

TEST_F(SceneTouchTest, NoTalkOpensForTheFormulaMapsSpecialNpcOrDuringACutStep) {
  Connect();
  Self(2.0f, 1.0f);
  CSmNpc* special = Npc(76, 2.2f, 1.0f);
  special->SetRefreshExcelID(2);
  gFormulaPara_Orlyx.m_ShortsA[2] = 1;  // the map shown
  EXPECT_TRUE(m_pMapScene->OpenNpcTalk(special));
  m_Touch.m_bCut = true;
  special->SetRefreshExcelID(3);
  EXPECT_TRUE(m_pMapScene->OpenNpcTalk(special));
  EXPECT_TRUE(m_Touch.m_Events.empty());
  EXPECT_TRUE(Sent(0).empty());
  // On another map the same NPC talks.
  m_Touch.m_bCut = false;
  special->SetRefreshExcelID(2);
  gFormulaPara_Orlyx.m_ShortsA[2] = 7;
  EXPECT_TRUE(m_pMapScene->OpenNpcTalk(special));
  EXPECT_EQ(Sent(1).size(), 1u);
}

// A transfer point makes the talk person at once and asks for the talk 0.1 s
// later, unless the battle state holds by then.
TEST_F(SceneTouchTest, ATransferPointTalksATenthOfASecondLater) {
  Connect();
  CTestFigure* self = Self(2.0f, 1.0f);
  CSmNpc* gate = Npc(77, 2.2f, 1.0f);
  gate->SetTransPoint(1);
  m_pMapScene->TalkToNpc(gate);
  EXPECT_EQ(m_pMapScene->GetTalkPerson(), gate);
  EXPECT_TRUE(Sent(0).empty());
  Frames(8, 1.0 / 60);
  EXPECT_TRUE(self->getPosition().equals(gate->getPosition()));  // moved onto the gate
  const std::vector<nettest::SClientMsg> sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  nettest::Bytes bytes = {177};
  const nettest::Bytes words = LE({kSelf, 77});
  bytes.insert(bytes.end(), words.begin(), words.end());
  EXPECT_EQ(CommandBytes(sent[0]), bytes);

  m_pMapScene->TalkToNpc(gate);
  m_pMapScene->EndBattleShow();
  Frames(8, 1.0 / 60);
  EXPECT_EQ(Sent(2).size(), 1u);
}

// A fallen player next to the stopped own player: the question names it as
// an argument (never a format); its OK asks the server, unless the vigor
// falls short.
TEST_F(SceneTouchTest, RobbingAFallenPlayerAsksFirstAndNeedsVigor) {
  Connect();
  CTestFigure* self = Self(2.0f, 1.0f);
  CSmPlayer* fallen = CSmPlayer::create();
  fallen->SetGID(4242);
  fallen->SetCorpse(true);
  Placed(fallen, 78, 2.2f, 1.0f);
  fallen->SetName("%s%n");
  g_GameData.m_VigorConsumeInfo.m_B[1] = 0;
  g_GameData.m_VigorConsumeInfo.m_C[1] = 5;
  m_Touch.m_Own.m_CharInfo.m_Vigor = 4;
  m_pMapScene->SetSelectPerson(fallen);
  m_pMapScene->OnPersonMoveEnd(self);
  EXPECT_EQ(m_pMapScene->GetTalkPerson(), nullptr);
  ASSERT_EQ(m_Touch.m_Events, (std::vector<std::string>{"question 是否抢夺(%s%n)的资源？本次消耗5体力。"}));
  m_Touch.Answer();
  EXPECT_EQ(m_Touch.m_Events.back(), "message 对不起，您的体力不足！");
  EXPECT_TRUE(Sent(0).empty());

  m_Touch.m_Own.m_CharInfo.m_Vigor = 5;
  m_Touch.Answer();
  g_GameData.m_VigorConsumeInfo.m_B[1] = 1;  // a value above 0 skips the test
  m_Touch.m_Own.m_CharInfo.m_Vigor = 0;
  m_Touch.Answer();
  EXPECT_EQ(m_Touch.m_Events.back(), "waiting");
  const std::vector<nettest::SClientMsg> sent = Sent(2);
  ASSERT_EQ(sent.size(), 2u);
  for (const nettest::SClientMsg& msg : sent) {
    EXPECT_EQ(msg.id, NMSG_C_GS_BattleLootPrepare);
    CMemoryBuffer buffer(msg.payload.data(), static_cast<uint32_t>(msg.payload.size()));
    CSerializer in;
    in.BeginReading(buffer, true);
    S_C_GS_BattleLootPrepare request;
    request.Serialize(in);
    EXPECT_EQ(request.m_Target, 4242u);
  }
}

// Without a selection the searched NPC next to the player talks, and then
// the first visible NPC next to it.
TEST_F(SceneTouchTest, AMoveEndWithoutASelectionTalksToTheSearchedAndTheNearestNpc) {
  Connect();
  CTestFigure* self = Self(2.0f, 1.0f);
  Npc(79, 6.0f, 1.0f);
  CSmNpc* hidden = Npc(80, 2.1f, 1.0f);
  hidden->setVisible(false);
  CSmNpc* near = Npc(81, 2.2f, 1.0f);
  CSmNpc* searched = Npc(82, 1.9f, 1.0f);
  m_pMapScene->SetSearchedNpc(searched);
  m_pMapScene->OnPersonMoveEnd(self);
  EXPECT_EQ(m_pMapScene->GetSearchedNpc(), searched);  // the search stays
  const std::vector<nettest::SClientMsg> sent = Sent(2);
  ASSERT_EQ(sent.size(), 2u);
  // The target id's low byte opens the word after the header.
  EXPECT_EQ(CommandBytes(sent[0])[5], 82);
  EXPECT_EQ(CommandBytes(sent[1])[5], 81);
  (void)near;
  // Another figure's move end does nothing.
  m_pMapScene->OnPersonMoveEnd(near);
  EXPECT_EQ(Sent(3).size(), 2u);
}

// Whatever the own player's AI does, a walk that ends beside NPCs talks to
// the searched one and the nearest one; an NPC the player tapped talks alone.
TEST_F(SceneTouchTest, AnAutoFightWalkTalksToTheNpcsItEndsBeside) {
  Connect();
  CSmPlayer* self = CSmPlayer::create();
  self->setTag(kSelf);
  m_pMapScene->AttachSelfPlayer(self, -1);
  self->SetMapPos(gx::GxPoint(2.0f, 1.0f), false);
  std::vector<std::string> calls;
  self->SetAIControl(std::make_unique<RecordingAI>(&calls));
  self->SetAutoFight(true);
  Npc(89, 2.2f, 1.0f);
  CSmNpc* searched = Npc(90, 1.9f, 1.0f);
  m_pMapScene->SetSearchedNpc(searched);
  m_pMapScene->OnPersonMoveEnd(self);
  EXPECT_EQ(m_pMapScene->GetTalkPerson(), searched);
  std::vector<nettest::SClientMsg> sent = Sent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(CommandBytes(sent[0])[5], 90);
  EXPECT_EQ(m_Touch.m_nWalksEnded, 1);

  CSmNpc* tapped = Npc(91, 2.1f, 1.0f);
  m_pMapScene->SetSelectPerson(tapped);
  m_pMapScene->OnPersonMoveEnd(self);
  EXPECT_EQ(m_pMapScene->GetTalkPerson(), tapped);
  sent = Sent(3);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(CommandBytes(sent[2])[5], 91);
}

// Figures that were selected, talked to and searched leave the map; the
// next touch and move end find none of them (clean under the address
// sanitizer).
TEST_F(SceneTouchTest, FiguresThatLeftTheMapAreNeverTouchedAgain) {
  CTestFigure* self = Self(2.0f, 1.0f);
  CSmNpc* a = Npc(83, 0.5f, 0.1f);
  CSmNpc* b = Npc(84, 2.1f, 1.0f);
  CSmNpc* c = Npc(85, 2.2f, 1.0f);
  m_pMapScene->SetSelectPerson(a);
  m_pMapScene->SetTalkPerson(b);
  m_pMapScene->SetSearchedNpc(c);
  for (CSmNpc* npc : {a, b, c}) npc->removeFromParentAndCleanup(true);
  Frames(1, 0);  // the autorelease pool lets them go
  EXPECT_EQ(m_pMapScene->GetSelectPerson(), nullptr);
  EXPECT_EQ(m_pMapScene->GetTalkPerson(), nullptr);
  EXPECT_EQ(m_pMapScene->GetSearchedNpc(), nullptr);
  EXPECT_TRUE(Touch(64, 20));
  m_pMapScene->OnPersonMoveEnd(self);
  m_pMapScene->RequestMove(self, gx::GxPoint(3, 1));
  EXPECT_TRUE(m_Touch.m_Events.empty());
}

TEST_F(SceneTouchTest, TaskSignsByTheTaskDialogsTests) {
  WriteImage("Images/god_res/other/npc_head_sign_tan.png", 8, 8, {255, 0, 0, 255});
  WriteImage("Images/god_res/other/npc_head_sign_wen.png", 6, 10, {0, 0, 255, 255});
  CSmNpc* accept = Npc(86, 1.0f, 1.0f);
  accept->SetAttrExcelID(21);
  CSmNpc* handIn = Npc(87, 2.0f, 1.0f);
  handIn->SetAttrExcelID(22);
  CSmNpc* none = Npc(88, 3.0f, 1.0f);
  m_pMapScene->UpdateNpcTaskSign(accept, true);
  m_pMapScene->UpdateNpcTaskSign(handIn, true);
  EXPECT_EQ(m_Touch.m_Events, (std::vector<std::string>{"screen effect 11200", "screen effect 11200"}));
  m_Touch.m_Events.clear();
  m_pMapScene->UpdateAllNpcTaskSigns();
  EXPECT_TRUE(m_Touch.m_Events.empty());  // without effects
  const auto sign = [](CSmNpc* npc) {
    gx::GxNode* node = npc->getChildByTag(CSmNpc::kHeadSignTag);
    return node != nullptr && node->isVisible() ? node->getContentSize().width : 0.0f;
  };
  EXPECT_FLOAT_EQ(sign(accept), 8);
  EXPECT_FLOAT_EQ(sign(handIn), 6);
  EXPECT_FLOAT_EQ(sign(none), 0);
}

}  // namespace

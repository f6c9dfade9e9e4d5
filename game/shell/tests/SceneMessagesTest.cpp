#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/battle/tests/HudLayouts.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/protocol/CreateInfoRecords.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VipRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/ScenePendingFigures.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmDropPack.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

namespace {

using namespace shelltest;

// The game layer on a built field (map 7, a person layer over the whole
// map); messages reach its dispatcher as the poll hands them on.
struct SceneMessages : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    WriteTileMap(m_Bundle, "field.tmx", 40, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    ASSERT_TRUE(Scene().EnterMap(SCENE_ID(7, 0), 0, 0));
    events.clear();
  }
  void TearDown() override {
    GetPendingNewPlayers().clear();
    GameLayerStage::TearDown();
    // After the figures that carry buffers of their rows are gone.
    GetSkillEffectTable().Clear();
    GetSkillEffectShapeTable().Clear();
  }
  // The revival buffer's row: type 153 (flag 40), lasting 5 s, with a
  // display row that shows nothing.
  void LoadRevivalBuffer() {
    const std::string folder = kDataTableFolder;
    const auto line = [](int columns, const std::map<int, std::string>& cells) {
      std::string text;
      for (int c = 0; c < columns; ++c) text += (c ? "\t" : "") + (cells.count(c) ? cells.at(c) : std::string());
      return text + "\r\n";
    };
    m_Bundle.write(folder + "EffectData.tx_", line(45, {{0, "608700"}, {4, "8700"}, {5, "1"}, {7, "0"}, {9, "5"},
                                                        {13, "0"}, {15, "0"}, {21, "-1"}, {22, "-1"}, {24, "153"}}));
    m_Bundle.write(folder + "EffectDataShape.tx_",
                   line(26, {{0, "8700"}, {7, "-1"}, {8, "-1"}, {9, "-1"}, {10, "-1"}, {17, "-1"}, {21, "-1"}}));
    GetSkillEffectTable().LoadTableFile((folder + "EffectData.txt").c_str());
    GetSkillEffectShapeTable().LoadTableFile((folder + "EffectDataShape.txt").c_str());
  }
  CSmScene& Scene() { return *m_pGame->GetScene(); }
  template <class T>
  void Dispatch(uint16_t id, T record) {
    const CMemoryBuffer bytes = WriteRecord(record);
    Dispatch(id, nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()));
  }
  void Dispatch(uint16_t id, const nettest::Bytes& payload) {
    std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + payload.size());
    auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
    header->Set(static_cast<uint32_t>(message.size()), 0, id, 0, 0);
    std::copy(payload.begin(), payload.end(), header->GetMPackData());
    EXPECT_TRUE(m_pGame->DispatchNetMessage(id, header->GetMPackData(), static_cast<uint32_t>(payload.size()), *header));
  }
  static SGS2CC_GSActiveObj Activation(uint32_t id, uint32_t gid, unsigned short kind = eObjKind_Player) {
    SGS2CC_GSActiveObj record;
    record.m_ObjID = id;
    record.NewCreateInfo(kind);
    if (auto* soldier = record.GetInfoSoldier()) soldier->m_GID = gid;
    return record;
  }
  static SSimpleComMsg Pack(uint32_t id, bool complete = true) {
    SSimpleComMsg msg;
    msg.AddULong(id);
    msg.AddULong(30);
    if (complete) msg.AddULong(2);
    msg.AddFloat(3);
    msg.AddFloat(2);
    msg.AddString("pack");
    return msg;
  }
};

}  // namespace

// A pack message without its item quality makes no pack; a record that
// cannot be read is dropped.
TEST_F(SceneMessages, DropPackMessagesReachTheScenesPacks) {
  Dispatch(37191, Pack(5));
  Dispatch(37191, Pack(6, false));
  Dispatch(37191, nettest::Bytes{1, 2, 3});
  ASSERT_NE(Scene().GetDropPack(5), nullptr);
  EXPECT_EQ(Scene().GetDropPack(5)->getParent(), Scene().GetPersonLayer());
  EXPECT_EQ(Scene().GetDropPack(6), nullptr);
  SSimpleComMsg gone;
  gone.AddULong(5);
  Dispatch(37192, gone);
  EXPECT_EQ(Scene().GetDropPack(5), nullptr);
  EXPECT_TRUE(events.empty());
}

// The story dialogue and the chat input give way to the fight as well.
TEST_F(SceneMessages, FieldCombatClosesTheDialogsHidesTheMainScreenAndSwitchesTheMode) {
  m_MainScreenShows.clear();
  CSmUIBase& root = m_pGame->GetUIRoot();
  // The top bar's closing of the feature dialogs hides the own role window.
  Watch(root.m_UIRoleWnd, nullptr, "dialogs closed");
  Watch(root.m_UIGutTalk, nullptr, "story hidden");
  Watch(root.m_UIChatDlg, nullptr, "chat input hidden");
  Dispatch(37187, nettest::Bytes{});
  EXPECT_TRUE(Scene().IsNeedSyncBattleInfo());
  EXPECT_EQ(events, (Events{"dialogs closed", "story hidden", "chat input hidden"}));
  EXPECT_EQ(m_MainScreenShows, (std::vector<bool>{false}));
}

// Field combat shows the HUD as it stands: the big hero's summon skill is
// not readied again. A server HP change then redraws the target's bars and
// leaves the target panel on its figure.
TEST_F(SceneMessages, FieldCombatShowsTheHudAsItStandsAndServerHpLeavesTheTarget) {
  hudtest::WriteHudLayouts(m_Bundle);
  CBattleControlDlg& hud = m_pGame->GetUIRoot().m_BattleControlDlg;
  ASSERT_TRUE(hud.BuildDlg());
  hud.setVisible(false);
  constexpr uint32_t kSummonSkill = 44;
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 5001;
  Dispatch(35171, Activation(900, 5001));
  auto* self = dynamic_cast<CSmPlayer*>(Scene().GetSelfPlayer());
  ASSERT_NE(self, nullptr);
  self->SetBigHeroSkillID(static_cast<int32_t>(kSummonSkill));
  self->SetBigHeroSkillLevel(2);
  Dispatch(35171, Activation(31, 7001));
  Dispatch(35171, Activation(32, 7002));
  Dispatch(37187, nettest::Bytes{});
  EXPECT_TRUE(hud.isVisible());
  EXPECT_FALSE(GetClientSkillSystem().HasSkill(kSummonSkill));
  EXPECT_EQ(hud.numberOfRunningActions(), 0u);
  hud.SetTarget(31);
  SRefreshNewObjAttr hp;
  hp.m_ObjID = 32;
  hp.m_Value = 5;
  Dispatch(37184, hp);
  EXPECT_EQ(Scene().GetPersonByTag(32)->GetHP(), 5);
  EXPECT_EQ(hud.GetTargetID(), 31u);
}

TEST_F(SceneMessages, PropertyUpdatesChangeNothing) {
  SObjUpdatePropMsgInfo update;
  update.m_ObjID = 5;
  Dispatch(35172, update);
  EXPECT_EQ(Scene().GetPersonLayer()->getChildrenCount(), 0u);
  EXPECT_TRUE(events.empty());
}

TEST_F(SceneMessages, NewPlayersOfAMapStillLoadingWait) {
  Scene().ResetScene();
  SRefreshNewPlayer player;
  player.m_ObjID = 51;
  Dispatch(37182, player);
  ASSERT_EQ(GetPendingNewPlayers().size(), 1u);
  EXPECT_EQ(GetPendingNewPlayers()[0].m_ObjID, 51u);
}

TEST_F(SceneMessages, TheVipRecordIsKept) {
  SPlayerVIPInfo vip;
  vip.m_VipLevel = 3;
  Dispatch(37013, vip);
  EXPECT_EQ(g_GameData.m_sVipInfo.m_VipLevel, 3);
}

// The main screen's VIP button: the plain one at level 0, the level's one
// above; "none" when neither shows.
std::string VipButton(const dialogkit::CMainScreenWatch& main) {
  const std::string shown = main.Shown();
  if (shown.find("bt_VipShow") != std::string::npos) return "level";
  return shown.find("bt_VIP") != std::string::npos ? "plain" : "none";
}

// Every record redraws the main screen's VIP button first. The first record
// after start only clears the first-record flag; a later one closes the
// recharge dialog and the NPC shop when the level changed, each only while
// it shows.
TEST_F(SceneMessages, AChangedVipLevelAfterTheFirstRecordClosesTheShops) {
  const struct {
    uint8_t level;
    bool payShown, shopShown;
    Events expected;
  } records[] = {{2, true, true, {}},
                 {2, true, true, {}},
                 {3, true, true, {"waiting hidden", "recharge hidden", "shop closed"}},
                 {3, true, true, {}},
                 {0, false, true, {"waiting hidden", "shop closed"}},
                 {2, true, false, {"waiting hidden", "recharge hidden"}},
                 {3, false, false, {"waiting hidden"}}};
  CSmUIBase& root = m_pGame->GetUIRoot();
  dialogkit::WriteImageset(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  dialogkit::CMainScreenWatch main(m_Bundle, root);
  std::string buttonAtHide;
  dialogkit::WatchShows(root.m_UIMessageWaiting, [&](bool shown) {
    if (!shown) buttonAtHide = VipButton(main);
  });
  for (const auto& record : records) {
    SCOPED_TRACE(static_cast<int>(record.level));
    root.m_UIPayDlg.setVisible(record.payShown);
    root.m_UINpcShop.setVisible(record.shopShown);
    events.clear();
    buttonAtHide.clear();
    SPlayerVIPInfo vip;
    vip.m_VipLevel = record.level;
    Dispatch(37013, vip);
    EXPECT_EQ(events, record.expected);
    const char* button = record.level == 0 ? "plain" : "level";
    EXPECT_EQ(VipButton(main), button);
    if (!record.expected.empty()) EXPECT_EQ(buttonAtHide, button) << "the button is redrawn first";
    if (record.expected.size() > 1) {
      EXPECT_FALSE(root.m_UIPayDlg.isVisible());
      EXPECT_FALSE(root.m_UINpcShop.isVisible());
    }
  }
}

// The trial's VIP level starts the main screen's countdown with the record's
// minutes; another level does not.
TEST_F(SceneMessages, TheTrialVipLevelStartsTheCountdown) {
  const uint8_t saved = gFormulaPara_Orlyx.m_TrialVipLevel;
  gFormulaPara_Orlyx.m_TrialVipLevel = 4;
  CSmUIBase& root = m_pGame->GetUIRoot();
  dialogkit::WriteImageset(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  dialogkit::CMainScreenWatch main(m_Bundle, root);
  CSmLabel* countdown = dynamic_cast<CSmLabel*>(root.m_UIMain.Find("lbl_TiYan_TimeShow"));
  ASSERT_NE(countdown, nullptr);
  for (uint8_t level : {4, 5}) {
    root.m_UIMain.StartTrialCountdown(0);
    SPlayerVIPInfo vip;
    vip.m_VipLevel = level;
    vip.m_TrialMinutes = 30;
    Dispatch(37013, vip);
    EXPECT_EQ(countdown->isVisible(), level == 4) << static_cast<int>(level);
  }
  // The countdown runs the record's minutes: the label shows the time left
  // after its first second.
  root.m_UIMain.StartTrialCountdown(0);
  SPlayerVIPInfo trial;
  trial.m_VipLevel = 4;
  trial.m_TrialMinutes = 30;
  Dispatch(37013, trial);
  root.m_UIMain.OnTrialTick(1);
  EXPECT_NE(std::string(countdown->getString()).find("29:59"), std::string::npos) << countdown->getString();
  gFormulaPara_Orlyx.m_TrialVipLevel = saved;
}

// Players come by activation and go by disabling or destruction; an
// activation of kind 1112 changes nothing.
TEST_F(SceneMessages, ObjectMessagesBringAndTakePlayers) {
  Dispatch(35171, Activation(31, 7001));
  Dispatch(35171, Activation(32, 7002, eObjKind_PlayerEx));
  Dispatch(35171, Activation(33, 7003));
  ASSERT_NE(Scene().GetPlayerByTag(31), nullptr);
  EXPECT_EQ(Scene().GetPersonByTag(32), nullptr);
  SGS2CC_GSDisableActiveObj disabled;
  disabled.m_ObjID = 31;
  Dispatch(35173, disabled);
  SGS2CC_GSDestroyObj destroyed;
  destroyed.m_ObjID = 33;
  Dispatch(35174, destroyed);
  EXPECT_EQ(Scene().GetPersonLayer()->getChildrenCount(), 0u);
}

// The own player's revival shows the direction pad and hides the paid-revive
// question; another's does neither.
TEST_F(SceneMessages, RevivalsReviveThePlayerOfTheirNumber) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 5001;
  Dispatch(35171, Activation(900, 5001));
  Dispatch(35171, Activation(31, 7001));
  Watch(m_pGame->GetUIRoot().m_BattleControlDlg_2, "pad shown", nullptr);
  events.clear();
  for (uint32_t id : {31u, 900u}) {
    Scene().GetPersonByTag(id)->SetHp(0);
    SSimpleComMsg relive;
    relive.AddULong(id);
    Dispatch(37190, relive);
    EXPECT_EQ(Scene().GetPersonByTag(id)->GetHP(), Scene().GetPersonByTag(id)->GetMaxHP()) << id;
  }
  EXPECT_EQ(events, (Events{"pad shown", "relive question hidden"}));
}

// The revival buffer of the effect table (a lasting row with its display)
// goes on the revived figure through the skill engine, cast by nobody.
TEST_F(SceneMessages, ARevivedPlayerCarriesTheRevivalBuffer) {
  LoadRevivalBuffer();
  Dispatch(35171, Activation(31, 7001));
  auto* player = dynamic_cast<CSmBattleUnit*>(Scene().GetPersonByTag(31));
  ASSERT_NE(player, nullptr);
  player->SetHp(0);
  SSimpleComMsg relive;
  relive.AddULong(31);
  Dispatch(37190, relive);
  EXPECT_TRUE(player->HasBuffer(608700));
  EXPECT_TRUE(player->IsHaveAttachStateFlag(40));
  ASSERT_EQ(player->GetBufferList().size(), 1u);
  EXPECT_EQ(player->GetBufferList().front().m_CasterID, UINT32_MAX);
  EXPECT_EQ(player->GetBufferList().front().m_Level, 1);
}

// The server grants the paid revive (35752): the own figure stands again at
// full HP with the revival buffer at level 1, cast by nobody.
TEST_F(SceneMessages, AGrantedReviveGivesTheOwnFigureTheRevivalBufferCastByNobody) {
  LoadRevivalBuffer();
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 5001;
  Dispatch(35171, Activation(900, 5001));
  auto* self = dynamic_cast<CSmBattleUnit*>(Scene().GetSelfPlayer());
  ASSERT_NE(self, nullptr);
  self->SetMaxHP(100);
  self->SetHp(0);
  SGS2CC_TxpReliveR granted;
  granted.m_Result = 2;
  Dispatch(NMSG_GS_C_RELIVE_TxpReliveR, granted);
  EXPECT_EQ(self->GetHP(), 100);
  ASSERT_EQ(self->CountBuffer(608700), 1);
  const auto revival = std::find_if(self->GetBufferList().begin(), self->GetBufferList().end(),
                                    [](const SBattleUnitBuffer_SwordSoul& b) { return b.m_BufferID == 608700; });
  EXPECT_EQ(revival->m_CasterID, UINT32_MAX);
  EXPECT_EQ(revival->m_Level, 1);
}

TEST_F(SceneMessages, TheOwnFigureTakesItsNewAttributes) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 5001;
  Dispatch(35171, Activation(900, 5001));
  ASSERT_NE(Scene().GetSelfPlayer(), nullptr);
  SRefreshNewPlayer attributes;
  attributes.m_PlayerData.m_UpdateType = eBuddyInfo_Skills;
  attributes.m_PlayerData.m_ExcelID = 1000;
  attributes.m_PlayerData.m_Attr.m_Attr[0] = 640;  // maximum HP
  Dispatch(37193, attributes);
  EXPECT_EQ(Scene().GetSelfPlayer()->GetMaxHP(), 640);
  EXPECT_EQ(Scene().GetSelfPlayer()->GetHP(), 640);
}

// The map's rule is kept once read whole; its kind starts the world boss's
// wait (4), shows the party's header (5) or hides the boss's inner dialog and
// the party's header (any other kind).
TEST_F(SceneMessages, TheSceneRuleIsKeptAndItsKindChoosesTheDialogs) {
  const S_GS_C_DynamicSceneShowRule saved = g_GameData.m_sCurSceneRule;
  const CSmUIBoss& boss = m_pGame->GetUIRoot().m_UIBoss;
  for (int kind = 0; kind <= 255; ++kind) {
    events.clear();
    S_GS_C_DynamicSceneShowRule rule;
    rule.m_RuleKind = static_cast<uint8_t>(kind);
    rule.m_Value = 900 + static_cast<uint32_t>(kind);
    Dispatch(36024, rule);
    const Events expected = kind == 4   ? Events{}
                            : kind == 5 ? Events{"team header shown"}
                                        : Events{"boss inner hidden", "team header hidden"};
    EXPECT_EQ(events, expected) << kind;
    // The world-boss dialog waits for the boss it last went to from kind 4 on.
    EXPECT_EQ(boss.HasWait(boss.GetLastGoID()), kind >= 4) << kind;
    EXPECT_EQ(g_GameData.m_sCurSceneRule.m_Value, 900u + kind);
  }
  // A rule that cannot be read whole changes nothing.
  events.clear();
  Dispatch(36024, nettest::Bytes{1, 4});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(g_GameData.m_sCurSceneRule.m_RuleKind, 255);
  EXPECT_EQ(g_GameData.m_sCurSceneRule.m_Value, 900u + 255);
  g_GameData.m_sCurSceneRule = saved;
}

// The ignored property update and the copy's ping state are read and
// dropped: nothing changes, and no feature hears them.
TEST_F(SceneMessages, IgnoredUpdatesAndPingStatesAreReadAndDropped) {
  Dispatch(35171, Activation(31, 7001));
  SObjUpdatePropMsgInfo update;
  update.m_ObjID = 31;
  Dispatch(35178, update);
  Dispatch(35178, nettest::Bytes{9});
  S_GS_C_Chg_Ectype_Ping_State ping;
  ping.m_Values = {1, 2, 3, 4, 5, 6};
  Dispatch(36025, ping);
  EXPECT_NE(Scene().GetPlayerByTag(31), nullptr);
  EXPECT_EQ(Scene().GetPersonLayer()->getChildrenCount(), 1u);
  EXPECT_TRUE(events.empty());
}

namespace {

// The field with a map NPC (refresh id 12) and a monster table: the
// server's monsters and map NPCs reach the scene, from the dispatcher or
// from the loopback game server through the connection and the poll.
struct SceneNpcMessages : SceneMessages {
  void SetUp() override {
    SceneMessages::SetUp();
    WriteTileMap(m_Bundle, "field.tmx", 40, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}},
                    {{{"gid", "1"}, {"x", "300"}, {"y", "500"}},
                     {{"NpcType", "Monster"}, {"NpcID", "12"}, {"name", "bandit"}}}}}});
    ASSERT_TRUE(Scene().EnterMap(SCENE_ID(7, 0), 0, 0));
    const std::string table = std::string(kDataTableFolder) + "MonsterAttr.tx_";
    m_Bundle.write(table, "2001\t1001\t" + UTF8ToGB18030("山贼头目") + "\t\t\t3\t0\t0\t101\t-1\t-1\t0\t3\r\n");
    GetMonsterAttrTable().LoadTableFile((std::string(kDataTableFolder) + "MonsterAttr.txt").c_str());
    events.clear();
  }
  void TearDown() override {
    GetMonsterAttrTable().Clear();
    SceneMessages::TearDown();
  }
  static SRefreshNewNpcObj NewMonster(uint32_t id) {
    SRefreshNewNpcObj record;
    record.m_ObjID = id;
    record.m_MonsterID = 2001;
    record.m_PosX = 3;
    record.m_PosY = 1;
    return record;
  }
  static nettest::Bytes Bytes(CMemoryBuffer buffer) {
    return nettest::Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
  }
  static SGS2CC_GSActiveObj MapNpc(uint32_t id, uint32_t refresh, uint32_t attr) {
    SGS2CC_GSActiveObj record;
    record.m_ObjID = id;
    record.m_SecondID = refresh;
    static_cast<SGSCreateInfoNpc*>(record.NewCreateInfo(eObjKind_Npc))->m_AttrExcelID = attr;
    return record;
  }
};

}  // namespace

TEST_F(SceneNpcMessages, ANewMonsterStandsWithItsTagNameColourAndFighterData) {
  Dispatch(37181, NewMonster(61));
  auto* monster = dynamic_cast<CSmNpc*>(Scene().GetPersonByTag(61));
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->GetPersonType(), PERSON_TYPE_MONSTER);
  EXPECT_EQ(monster->GetName(), "山贼头目");
  const gx::_gxColor3B colour = monster->GetNameColor();
  EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({220, 110, 35}));
  // The fighter build needs the role tables this field lacks: the fresh
  // record's values, at the monster's table row.
  EXPECT_EQ(monster->GetMaxHP(), 0);
  EXPECT_EQ(monster->GetAttrExcelID(), 2001u);
  // The HP the server sets is taken as sent, whatever the maximum.
  SRefreshNewObjAttr hp;
  hp.m_ObjID = 61;
  hp.m_Value = 50;
  Dispatch(37184, hp);
  EXPECT_EQ(monster->GetHP(), 50);
}

// The loopback game server brings the map's monster alive once the map is
// reported built; the monster's touch asks for its talk (177), and the
// server's answer starts field combat: the map's monster hides and a new one
// stands by the player.
TEST_F(SceneNpcMessages, TheServersFiguresReachTheSceneThroughTheConnectionAndThePoll) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 5001;
  Dispatch(35171, Activation(900, 5001));
  nettest::SGameScript script;
  SGS2CC_GSActiveObj activation = MapNpc(3012, 12, 2001);
  script.sceneMessages.push_back({NMSG_GS_C_SCENE_ActiveObj, Bytes(WriteRecord(activation))});
  script.replies[NMSG_C_GS_SCENE_ObjectCmd] = [](nettest::SGameScript&, const nettest::SClientMsg&) {
    SGS2CC_GSDisableActiveObj hidden;
    hidden.m_ObjID = 3012;
    SRefreshNewNpcObj monster = NewMonster(4001);
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{
        {NMSG_GS_C_SYNC_EnterSyncBattleMode, {}},
        {NMSG_GS_C_SCENE_DisableActiveObj, Bytes(WriteRecord(hidden))},
        {NMSG_GS_C_SYNC_NewNpcObj, Bytes(WriteRecord(monster))}};
  };
  nettest::CGameTestServer game(script);
  ASSERT_TRUE(m_pGame->GetNet().Connect("127.0.0.1", game.Port()));
  const auto poll = [&](const std::function<bool()>& until) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!until() && std::chrono::steady_clock::now() < deadline) {
      m_pGame->UpdateNet(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  S_C_GS_ClientSceneLoadOK loaded;
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded, false));
  poll([&] { return Scene().GetPersonByTag(3012) != nullptr; });
  auto* bandit = dynamic_cast<CSmNpc*>(Scene().GetPersonByTag(3012));
  ASSERT_NE(bandit, nullptr);
  EXPECT_EQ(bandit->GetAttrExcelID(), 2001u);
  EXPECT_EQ(bandit->GetName(), "bandit");

  ASSERT_TRUE(Scene().OpenNpcTalk(bandit));
  poll([&] { return Scene().GetPersonByTag(4001) != nullptr; });
  EXPECT_TRUE(Scene().IsNeedSyncBattleInfo());
  EXPECT_FALSE(bandit->isVisible());
  ASSERT_NE(Scene().GetPersonByTag(4001), nullptr);
  EXPECT_EQ(Scene().GetPersonByTag(4001)->GetName(), "山贼头目");
  EXPECT_TRUE(Has("waiting shown"));
  const std::vector<nettest::SClientMsg> requests = game.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].id, NMSG_C_GS_SCENE_ObjectCmd);
}

// The game layer's walk to an NPC walks the own figure there and reports the
// move; the pads' moves of the own figure are reported by the scene too;
// the own figure takes its skills from the skill system.
TEST_F(SceneNpcMessages, TheWalkToAnNpcAndThePadsMovesReachTheServer) {
  Connect();
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 5001;
  Dispatch(35171, Activation(900, 5001));
  Dispatch(35171, MapNpc(3012, 12, 2001));
  auto* self = dynamic_cast<CSmBattleUnit*>(Scene().GetSelfPlayer());
  ASSERT_NE(self, nullptr);
  m_pGame->AutoWalkToNpc(2001);  // on the shown map (map 0 of the union id)
  EXPECT_EQ(Scene().GetSelectPerson(), Scene().GetPersonByTag(3012));
  EXPECT_TRUE(self->IsMoving());
  GetBattleUnitHooks().SendSelfMove(gx::GxPoint(2, 1));
  EXPECT_EQ(SentIds(2), (std::vector<uint16_t>{NMSG_C_GS_SCENE_ObjectCmd, NMSG_C_GS_SCENE_ObjectCmd}));
  // The own figure's skills are the skill system's; the NPC keeps its own.
  EXPECT_EQ(self->GetSkillDataMng(), &GetClientSkillSystem().GetSkillMng_SwardSoul());
  auto* npc = dynamic_cast<CSmBattleUnit*>(Scene().GetPersonByTag(3012));
  ASSERT_NE(npc, nullptr);
  EXPECT_NE(npc->GetSkillDataMng(), self->GetSkillDataMng());
}

#include "game/net/RecordBytes.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VipRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/ScenePendingFigures.h"
#include "game/scene/figures/CSmDropPack.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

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

TEST_F(SceneMessages, FieldCombatClosesTheDialogsAndSwitchesTheMode) {
  Dispatch(37187, nettest::Bytes{});
  EXPECT_TRUE(Scene().IsNeedSyncBattleInfo());
  EXPECT_EQ(events, (Events{"dialogs closed"}));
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

// The own player's revival hides the paid-revive question; another's does not.
TEST_F(SceneMessages, RevivalsReviveThePlayerOfTheirNumber) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 5001;
  Dispatch(35171, Activation(900, 5001));
  Dispatch(35171, Activation(31, 7001));
  events.clear();
  for (uint32_t id : {31u, 900u}) {
    Scene().GetPersonByTag(id)->SetHp(0);
    SSimpleComMsg relive;
    relive.AddULong(id);
    Dispatch(37190, relive);
    EXPECT_EQ(Scene().GetPersonByTag(id)->GetHP(), Scene().GetPersonByTag(id)->GetMaxHP()) << id;
  }
  EXPECT_EQ(events, (Events{"relive question hidden"}));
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

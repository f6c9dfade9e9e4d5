/*
 * Tests of the game layer: what it registers globally while it lives, how it shows scene effects
 * over the dialogs, and how it stores player records that other code then reads. The fixture tests
 * work on the layer in m_pGame, and two of them release it and put a new one in its place. Own and
 * other players' records are kept apart by GID, so a test sets the own GID before it stores
 * anything. The last test uses no fixture and builds its own stage and layer, so it passes only if
 * no layer is still registered when it starts.
 */
#include "game/net/GameConnection.h"
#include "game/data/TextConvert.h"
#include "game/protocol/CurrencyText.h"
#include "game/protocol/FormulaPara.h"
#include "game/scene/CSmScene.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CSmEffectForever.h"
#include "game/scene/animation/SceneDialogEffects.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"
#include "gx/base/GxArray.h"
#include "game/ui/DialogHooks.h"
#include "game/ui/SoulIcon.h"

namespace {

using namespace shelltest;

using GameLayer = GameLayerStage;

TEST_F(GameLayer, RegistersItselfAndItsConnectionForItsLifetime) {
  EXPECT_EQ(GetGame(), m_pGame);
  EXPECT_EQ(GetGameConnection() != nullptr, true);
  EXPECT_EQ(&GetGameConnection()->GetNet(), &m_pGame->GetNet());
  m_pGame->release();
  EXPECT_EQ(GetGame(), nullptr);
  EXPECT_EQ(GetGameConnection(), nullptr);
  // The layer above is gone, so m_pGame gets a live one again before the test ends.
  m_pGame = new CSmGameLayer();
}

TEST_F(GameLayer, TheDialogsShowTheScenesEffectsOnceTheLayerExists) {
  m_pGame->release();
  // Cleared between the two layers, so that the hooks found below can only come from the new
  // layer's construction.
  SetDialogEffectHooks(nullptr);
  m_pGame = new CSmGameLayer();
  EXPECT_NE(dynamic_cast<CSceneDialogEffects*>(&GetDialogEffectHooks()), nullptr);
  // A soul icon's looping effect is one of the scene's effect players.
  gx::GxNode* icon = gx::GxNode::create();
  icon->setContentSize(gx::GxSize(64, 64));
  SetSoulEffect("soul_blue", icon);
  // The cast gives null for a missing child as well as for one of another type, so one check
  // covers both.
  EXPECT_NE(dynamic_cast<CSmEffectForever*>(icon->getChildByTag(100010)), nullptr);
}

TEST_F(GameLayer, TheScenesScreenEffectsShowOverTheDialogs) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  // Counted first because the root may already have children; exactly one more makes the last
  // child the new effect.
  const unsigned before = root.getChildrenCount();
  CSmScene* scene = new CSmScene();
  scene->PlayScreenEffect(96);
  ASSERT_EQ(root.getChildrenCount(), before + 1);
  const auto* effect = dynamic_cast<CAtEffectPlayer*>(root.getChildren()->lastObject());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getZOrder(), 11200);
  // The scene was never given a parent, so the test cleans it up while it is still alive and then
  // drops its own reference.
  scene->cleanup();
  scene->release();
}

TEST_F(GameLayer, ChannelIdComesFromTheBusinessConfiguration) {
  struct Case {
    const char* file;  // null: no file
    const char* expected;
  };
  // The id in CurAdverID picks the Adverinfo_ key: with 3, only Adverinfo_3 counts and Adverinfo_2
  // gives an empty text. The case without a file has to come first, as each later case leaves its
  // file in the bundle.
  const Case cases[] = {
      {nullptr, ""},
      {"<key>Adverinfo_3</key><string>appstore</string>", ""},
      {"<key>CurAdverID</key><string>3</string><key>Adverinfo_2</key><string>appstore</string>", ""},
      {"<key>CurAdverID</key><string>3</string><key>Adverinfo_3</key><string>appstore</string>", "appstore"},
  };
  for (const Case& c : cases) {
    if (c.file) {
      m_Bundle.write("Images/business_cfg.xml",
                     std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>") + c.file + "</dict></plist>");
    }
    EXPECT_EQ(CSmGameLayer::GetAdverInfo(), c.expected) << (c.file ? c.file : "no file");
  }
}

// A received record of a kind, for a GID.
SActPlayerInfo Received(uint8_t kind, uint32_t gid, const char* name, uint16_t level, long long money) {
  SActPlayerInfo record;
  record.m_UpdateType = kind;
  record.m_CharInfo.m_GlobalID = gid;
  record.m_CharInfo.m_strName = name;
  record.m_CharInfo.m_Level = level;
  record.m_CharInfo.m_Currency.m_llMoney = money;
  return record;
}

TEST_F(GameLayer, PlayerRecordsMergeByKindIntoTheOwnOrAnotherRecord) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 7;
  // The GID with all bits set is refused, even for a full record, and adds no other player.
  EXPECT_FALSE(m_pGame->StorePlayerInfo(0xFFFFFFFFu, Received(2, 0xFFFFFFFFu, "nobody", 1, 1)));
  EXPECT_EQ(m_pGame->GetOtherPlayerCount(), 0u);

  EXPECT_TRUE(m_pGame->StorePlayerInfo(7, Received(2, 7, "me", 10, 500)));
  EXPECT_EQ(m_pGame->GetPlayerInfo()->GetMoney(), 500);

  // The record of a new player is stored as received, whatever its kind
  // carries (its kind bytes too).
  EXPECT_TRUE(m_pGame->StorePlayerInfo(9, Received(4, 9, "other", 30, 800)));
  const SActPlayerInfo* other = m_pGame->GetPlayerInfoByGID(9);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->m_CharInfo.m_strName, "other");
  EXPECT_EQ(other->m_CharInfo.m_Level, 30);
  EXPECT_EQ(other->GetMoney(), 800);
  EXPECT_EQ(other->m_UpdateType, 4);
  // A later full character record of that player merges into the held one.
  EXPECT_TRUE(m_pGame->StorePlayerInfo(9, Received(2, 9, "other", 31, 900)));
  EXPECT_EQ(m_pGame->GetPlayerInfoByGID(9)->GetMoney(), 900);
  // Still one: the own record is not counted, and the second record for GID 9 went into the held
  // one.
  EXPECT_EQ(m_pGame->GetOtherPlayerCount(), 1u);
  EXPECT_EQ(m_pGame->GetPlayerInfoByGID(11), nullptr);
}

TEST_F(GameLayer, TheOwnGidFindsTheOwnRecordEvenWhenOthersHoldIt) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 3;
  // Stored while the own GID is still 3, so it lands among the others; the change to 5 then makes
  // both places match.
  m_pGame->StorePlayerInfo(5, Received(2, 5, "a", 1, 1));
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 5;
  EXPECT_EQ(m_pGame->GetPlayerInfoByGID(5), m_pGame->GetPlayerInfo());
}

// The currency texts read the game layer's own player record.
TEST_F(GameLayer, CurrencyTextsShowTheOwnPlayersIngotsAndSilver) {
  SCurrency& currency = m_pGame->GetPlayerInfo()->m_CharInfo.m_Currency;
  currency.m_llMoney = 30000;
  currency.m_llPoint = 12;
  // 30000 is 3 times 10000, the unit 万. The text comes in GB18030 and is converted for the
  // comparison.
  EXPECT_EQ(GB18030ToUTF8(GetPlayerCurrencyText(eCurrency_Money)), "3万");
  EXPECT_STREQ(GetPlayerCurrencyText(eCurrency_Point), "12");
  // 2 is neither of the two currencies, which gives null and not an empty text.
  EXPECT_EQ(GetPlayerCurrencyText(2), nullptr);
  currency.m_llPoint = 250000000;
  // 250000000 is 2.5 times 100000000, the unit 亿; the fraction is dropped.
  EXPECT_EQ(GB18030ToUTF8(GetPlayerCurrencyText(eCurrency_Point)), "2亿");
}

TEST_F(GameLayer, EachNewGameConnectionDropsOtherPlayersAndVipCounters) {
  m_pGame->StorePlayerInfo(9, Received(6, 9, "other", 30, 0));
  g_GameData.m_sVipInfo.m_Counters.resize(3);
  Connect();
  // The first update after connecting does the dropping; the one further down, with no new
  // connection, must not repeat it.
  m_pGame->UpdateNet(0);
  EXPECT_EQ(m_pGame->GetOtherPlayerCount(), 0u);
  EXPECT_TRUE(g_GameData.m_sVipInfo.m_Counters.empty());
  // Later frames on the same connection keep what arrives.
  m_pGame->StorePlayerInfo(9, Received(6, 9, "other", 30, 0));
  m_pGame->UpdateNet(0);
  EXPECT_EQ(m_pGame->GetOtherPlayerCount(), 1u);
}

TEST_F(GameLayer, OwnHeroIdFollowsTheClass) {
  gFormulaPara_Orlyx.m_SelfHeroIDs = {11, 22, 33, 44};
  // Classes 1 to 4 take the id at class minus one, so 3 gives 33; 0 and 9 are out of range and
  // fall back to the first id, 11.
  const std::pair<uint8_t, int> cases[] = {{1, 11}, {2, 22}, {3, 33}, {4, 44}, {0, 11}, {9, 11}};
  for (auto [zhiYe, id] : cases) {
    m_pGame->GetPlayerInfo()->m_CharInfo.m_ZhiYe = zhiYe;
    // Converted to int because a uint8_t would print as a character.
    EXPECT_EQ(m_pGame->GetSelfBuddyExcelID(), id) << int(zhiYe);
  }
  // The table is global, so it goes back to its defaults for the tests that follow.
  gFormulaPara_Orlyx = SFormulaPara_Orlyx();
}

}  // namespace

namespace {

TEST(GlobalAccessors, NullBeforeTheGameLayerAndItsPartsExist) {
  EXPECT_EQ(GetGame(), nullptr);
  EXPECT_EQ(GetScene(), nullptr);
  EXPECT_EQ(GetMyPlayer(), nullptr);
  EXPECT_EQ(GetUI(), nullptr);
  gx::GxTestStage stage(960, 640);
  ASSERT_TRUE(stage.isOpen());
  auto* game = new CSmGameLayer();
  EXPECT_EQ(GetGame(), game);
  EXPECT_EQ(GetScene(), game->GetScene());
  EXPECT_NE(GetUI(), nullptr);
  // The scene has no own figure until a player enters it.
  EXPECT_EQ(GetMyPlayer(), nullptr);
  game->release();
  EXPECT_EQ(GetGame(), nullptr);
  EXPECT_EQ(GetScene(), nullptr);
  EXPECT_EQ(GetUI(), nullptr);
  gxaudio::AudioEngine::end();
}

}  // namespace

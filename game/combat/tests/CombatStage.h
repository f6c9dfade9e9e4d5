#pragma once

// A map scene on the off-screen stage with the skill tables loaded, the
// combat unit hooks installed, a game layer's side that holds the own
// player's record and keeps what reaches the UI root, and recording skill
// dialog and battle HUD. The client skill system starts and ends empty.

#include "game/battle/tests/SkillTablesFixture.h"
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CCombatUnitLink.h"
#include "game/combat/skill/CClientSkillSystem.h"
#include "game/combat/skill/SkillSystemUi.h"
#include "game/combat/tests/SilentCombatLink.h"
#include "game/combat/tests/SilentSkillUi.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/tests/SceneStage.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/CreateLayer.h"
#include "gx/testing/ImageFixtures.h"

#include <functional>
#include <string>
#include <vector>

namespace combattest {

using Bytes = std::vector<uint8_t>;

// The screen effects of a learnt skill (one part) and of a refusal (two).
constexpr int kLearnEffect = 96;
constexpr int kRefuseEffect = 97;

// Bytes written by `write` in the tagged form.
inline Bytes Tagged(const std::function<void(CSerializer&)>& write) {
  CMemoryBuffer buffer;
  CSerializer out;
  out.BeginWriting(buffer, true);
  write(out);
  out.EndWriting();
  return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

template <class T>
Bytes RecordBytes(T record) {
  return Tagged([&record](CSerializer& ar) { record.Serialize(ar); });
}

// The game layer's side: the own player's record; the screen effects shown
// above every dialog (on the running scene), kept by their part count.
class CRecordingSceneHooks : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Record; }
  void AddToUIRoot(gx::GxNode* node, int z) override {
    auto* effect = dynamic_cast<CAtEffectPlayer*>(node);
    m_Effects.push_back(effect ? static_cast<int>(effect->GetParts().size()) : -1);
    if (m_pUIRoot) m_pUIRoot->addChild(node, z);
  }
  SActPlayerInfo m_Record;
  gx::GxNode* m_pUIRoot = nullptr;
  std::vector<int> m_Effects;
};

class CRecordingSkillUi : public CSilentSkillUi {
 public:
  bool IsSkillDlgVisible() override { return m_bDlgVisible; }
  void RefreshSkillDlgPage() override { m_Calls.push_back("page"); }
  bool IsBattleHudVisible() override { return m_bHudVisible; }
  void RefreshBattleHud() override { m_Calls.push_back("hud"); }
  void RunSkillButtonCoolDown(int slot, uint32_t skill) override {
    m_Calls.push_back("sweep " + std::to_string(slot) + " " + std::to_string(skill));
  }
  bool m_bDlgVisible = false;
  bool m_bHudVisible = false;
  std::vector<std::string> m_Calls;
};

// A battle unit of the tests, of a person type and level.
class CCombatUnit : public CSmBattleUnit {
 public:
  void SetLevel(uint16_t level) { m_nLevel = level; }
  int GetProfession() const override { return m_nProfession; }
  int m_nProfession = 1;
};

}  // namespace combattest

class CombatStage : public SceneStage {
 protected:
  static void SetUpTestSuite() { gx::gxSetDataFolder(dataFolder().path()); }

  void SetUp() override {
    SceneStage::SetUp();
    // The store again, with the two screen effects of learning; their sheet
    // also in the form the client's file utilities read for a ".png".
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 32, 16, gx::test::Bytes(32 * 16 * 4, 200), 0xFF000000u);
    m_Bundle.write("Images/god_res/new_Effect/spark.pvr", std::string(pvr.begin(), pvr.end()));
    SEffectPlistCtrl part;
    part.m_nPlistID = 1;
    WriteEffects(m_Bundle, {{1, "spark.plist"}},
                 {{kEffect, {part}}, {combattest::kLearnEffect, {part}}, {combattest::kRefuseEffect, {part, part}}});
    m_pStore = std::make_unique<CAtEffectMng>();
    ASSERT_TRUE(m_pStore->Load());
    // The tables are read through the client's file utilities.
    ASSERT_NE(gx::CSmFileUtils::sharedSmFileUtils(), nullptr);
    gx::GxFileUtils::closePak2ZipFiles();
    skilltest::LoadSkillTables(m_Bundle);
    ASSERT_NE(FindSkillTemplate(skilltest::kStrike), nullptr);
    m_Hooks.m_pUIRoot = m_pRoot;
    m_Hooks.m_Record.m_CharInfo.m_GlobalID = 1001;
    m_Hooks.m_Record.m_CharInfo.m_ZhiYe = 1;
    m_Hooks.m_Record.m_CharInfo.m_Level = 30;
    SetSceneHooks(&m_Hooks);
    SetSkillSystemUi(&m_Ui);
    SetBattleUnitHooks(&m_UnitHooks);
    ResetSkillSystem();
  }
  void TearDown() override {
    ResetSkillSystem();
    GetBattleUnitSkillCommonManager().ClearHitOnce();
    SetBattleUnitHooks(nullptr);
    SetSkillSystemUi(nullptr);
    SetSceneHooks(nullptr);
    skilltest::ClearSkillTables();
    gx::GxFileUtils::closePak2ZipFiles();
    gx::GxUserDefault::purgeSharedUserDefault();
    std::remove(dataFolder().file("UserDefault.xml").c_str());
    SceneStage::TearDown();
  }

  static void ResetSkillSystem() {
    GetClientSkillSystem().GetSkillMng_SwardSoul().InitSkills({}, CSkillPutonSystem());
  }
  static CGLSkillDataMng_SwardSoul& Mng() { return GetClientSkillSystem().GetSkillMng_SwardSoul(); }
  // A unit on the stage at a map position; a player carries the own
  // player's global id when `own` is set.
  combattest::CCombatUnit* Unit(enum_person_type type, uint16_t level = 1, gx::GxPoint at = gx::GxPoint(2, 1),
                                bool own = false) {
    auto* unit = CreateLayer<combattest::CCombatUnit>();
    unit->SetPersonType(type);
    unit->SetLevel(level);
    unit->SetMapPos(at, false);
    if (own) unit->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(m_Hooks.m_Record.GetGID())));
    m_pRoot->addChild(unit);
    return unit;
  }
  static int Message(uint16_t id, const combattest::Bytes& payload) {
    return GetClientSkillSystem().HandleSkillMessage(id, payload.data(), static_cast<uint32_t>(payload.size()));
  }

  combattest::CRecordingSceneHooks m_Hooks;
  combattest::CRecordingSkillUi m_Ui;
  CSilentCombatLink m_UnitHooks;
};

#pragma once

// The field-combat HUD's tests: a dialog stage with the three layouts, the
// skill tables the HUD reads, the cool-down mask picture and a monster head;
// the own player and two monsters as unit doubles on a map scene, where the
// HUD finds them; the battle units' skill requests and the mission's kind
// and calls as the game layer answers them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/battle/tests/SkillTablesFixture.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/battle/BattleControlDlg_2.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/battle/CSmInnerWnd.h"
#include "game/dialogs/battle/tests/HudLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/MissionGame.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/scene/tests/SilentUnitHooks.h"
#include "game/scene/tests/TestMapScene.h"
#include "game/state/GameData.h"
#include "game/ui/CreateLayer.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxProgressTimer.h"

namespace hudtest {

constexpr uint32_t kSelfId = 500;
constexpr uint32_t kMonsterId = 600;
constexpr uint32_t kOtherId = 601;
// Put on in slots 0 and 1 (cool-downs 2 s and 1.5 s); a learnt skill in no
// slot; the summon skill (charge 3 s); a skill without a logic row.
constexpr uint32_t kSkillA = 41;
constexpr uint32_t kSkillB = 42;
constexpr uint32_t kSkillLoose = 43;
constexpr uint32_t kSummonSkill = 44;
constexpr uint32_t kNoRowSkill = 45;
constexpr int kIcon = 7;

// A battle unit double: the tests set its HP, HP before the last damage,
// level and alias directly.
class CHudUnit : public CSmBattleUnit {
 public:
  static CHudUnit* Make(uint32_t id, int hp, int max) {
    auto* unit = CreateLayer<CHudUnit>();
    unit->setTag(static_cast<int>(id));
    unit->SetMaxHP(max);
    unit->SetHp(hp);
    unit->SetBeforeHp(hp);
    return unit;
  }
  void SetBeforeHp(int hp) { m_RoleData.m_nBeforeHP = hp; }
  void SetLevel(uint16_t level) { m_nLevel = level; }
  // An HP change as a hit makes it: the old HP is kept as the HP before.
  void Damage(int amount) {
    SetBeforeHp(GetHP());
    SetHp(GetHP() - amount);
  }
};

// The own player: a player figure, so that it may carry a summon skill.
class CHudPlayer : public CSmPlayer {
 public:
  static CHudPlayer* Make(uint32_t id, int hp, int max) {
    auto* player = CreateLayer<CHudPlayer>();
    player->setTag(static_cast<int>(id));
    player->SetMaxHP(max);
    player->SetHp(hp);
    return player;
  }
};

// The battle units' side: skill requests answered by the test, moves kept.
class CHudUnitHooks : public CSilentUnitHooks {
 public:
  bool RequestUseSkill(CSmBattleUnit&, uint32_t skill) override {
    m_Requests.push_back(skill);
    return m_bAccept;
  }
  void SendSelfMove(const gx::GxPoint&) override { ++m_nMoves; }
  void SetAutoFightMark(bool on) override { m_Marks.push_back(on); }

  bool m_bAccept = true;
  std::vector<uint32_t> m_Requests;
  int m_nMoves = 0;
  std::vector<bool> m_Marks;
};

// The game layer's side: the own record, the mission id and the leaving.
class CHudSceneHooks : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Record; }
  int GetMissionID() override { return m_nMission; }
  void LeaveMissionScene(int reason) override { m_Calls.push_back("leave " + std::to_string(reason)); }
  void RequestLeaveMission() override { m_Calls.push_back("request leave"); }

  SActPlayerInfo m_Record;
  int m_nMission = 7;
  std::vector<std::string> m_Calls;
};

using skilltest::Line;

// Logic rows (skill × 10) with their cool-downs (column 13), templates
// naming presentation row 9 whose icon is kIcon.
inline void LoadHudSkillTables(const TempFolder& bundle) {
  const auto load = [&bundle](CExcelTextTableClient& table, const std::string& name, const std::string& text) {
    bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
    table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
  };
  std::string logic;
  for (auto [skill, cool] : {std::pair{kSkillA, "2"}, {kSkillB, "1.5"}, {kSkillLoose, "1"}, {kSummonSkill, "3"}}) {
    logic += Line(60, {{0, std::to_string(skill * 10)}, {13, cool}});
  }
  load(GetSkillLgcInfoDataTable(), "SkillData", logic);
  load(GetSkillPresentTable(), "SkillShape", Line(45, {{0, "9"}, {1, std::to_string(kIcon)}}));
  std::string templates;
  for (uint32_t skill : {kSkillA, kSkillB, kSkillLoose, kSummonSkill, kNoRowSkill}) {
    templates += Line(39, {{0, std::to_string(skill)}, {26, "9"}});
  }
  load(GetSkillTemplateTable(), "SkillTemplate", templates);
}

class HudTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
    m_SavedRule = g_GameData.m_sCurSceneRule;
    dialogkit::WriteImageset(m_Stage.Resources());
    WriteHudLayouts(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    dialogkit::WritePicture(m_Stage.Resources(), "Images/god_res/skill_icon/skill_000.png", 8, 8,
                            std::vector<unsigned char>(8 * 8 * 4, 255));
    dialogkit::WritePicture(m_Stage.Resources(), "Images/god_res/Person/MonsterHead/bandit.png", 8, 8,
                            std::vector<unsigned char>(8 * 8 * 4, 128));
    LoadHudSkillTables(m_Stage.Resources());
    m_Game.m_OnCall = [this](const std::string& call) { m_GameCalls.push_back(call); };
    SetGameLayerOps(&m_Game);
    m_pMap = std::make_unique<CTestMapScene>(m_Stage.Resources(), m_Stage.Scene());
    SetBattleUnitHooks(&m_UnitHooks);
    SetSceneHooks(&m_Scene);
    CBattleControlDlg::s_nLastAttackTime = 0;
    CSkillPutonSystem puton;
    puton.SetPutonSkills({kSkillA, kSkillB, CSkillPutonSystem::kEmpty, CSkillPutonSystem::kEmpty});
    GetClientSkillSystem().GetSkillMng_SwardSoul().InitSkills({}, puton);

    m_pSelf = m_pMap->AddOwn(CHudPlayer::Make(kSelfId, 800, 1000));
    m_pMonster = Keep(CHudUnit::Make(kMonsterId, 300, 400));
    m_pMonster->SetAlias("bandit");
    m_pMonster->SetLevel(12);
    m_pOther = Keep(CHudUnit::Make(kOtherId, 100, 100));

    m_pHud = m_Stage.Add<CBattleControlDlg>(6);
    m_pPad = m_Stage.Add<BattleControlDlg_2>(6);
    m_pBanner = m_Stage.Add<CSmInnerWnd>(10);
    ASSERT_TRUE(m_pHud->BuildDlg());
    ASSERT_TRUE(m_pPad->BuildDlg());
    ASSERT_TRUE(m_pBanner->BuildDlg());
    m_pHud->SetPad(m_pPad);
    for (CSmUIXMLBase* dialog : {static_cast<CSmUIXMLBase*>(m_pHud), static_cast<CSmUIXMLBase*>(m_pPad),
                                 static_cast<CSmUIXMLBase*>(m_pBanner)}) {
      dialog->setVisible(false);
    }
    m_Stage.Stepper().Start();
  }
  void TearDown() override {
    m_pMap.reset();
    SetGameLayerOps(nullptr);
    SetBattleUnitHooks(nullptr);
    SetSceneHooks(nullptr);
    GetClientSkillSystem().GetSkillMng_SwardSoul().InitSkills({}, CSkillPutonSystem());
    GetSkillLgcInfoDataTable().Clear();
    GetSkillPresentTable().Clear();
    GetSkillTemplateTable().Clear();
    g_GameData.m_sCurSceneRule = m_SavedRule;
    CBattleControlDlg::s_nLastAttackTime = 0;
  }

  // A unit on the map scene's person layer (so its actions and schedule
  // run), found there by its id.
  template <class Unit>
  Unit* Keep(Unit* unit) {
    return m_pMap->Add(unit);
  }
  void Step(float seconds, int count = 1) { m_Stage.Stepper().Step(seconds, count); }
  // Frames at 60 a second; an action takes its first step (its start) on
  // the first frame after it runs.
  void Frames(int count) { Step(1.0f / 60, count); }
  gx::GxNode* Wnd(const char* name) {
    gx::GxNode* node = m_pHud->FindWnd(name);
    EXPECT_NE(node, nullptr) << name;
    return node;
  }
  void Press(const char* button) {
    gx::GxMenuItem* item = m_pHud->GetMenuItem(button);
    ASSERT_NE(item, nullptr) << button;
    m_pHud->menuCallback(item);
  }
  // The shown share of a target bar (the bar shrinks towards the right).
  static float Shown(gx::GxProgressTimer* bar) { return 100 - bar->getPercentage(); }
  // Cool-down sweeps left in the sweeps' parent.
  int SweepsInRoot() {
    int count = 0;
    for (gx::GxObject* child : *m_Stage.Scene()->getChildren()) {
      count += static_cast<gx::GxNode*>(child)->getTag() == CBattleControlDlg::kCoolTimerTag;
    }
    return count;
  }

  dialogkit::CDialogStage m_Stage;
  // The game layer: the running mission as the tests set it.
  dialogkit::CWaitingGame m_Waiting;
  dialogkit::CMissionGame m_Game{m_Waiting};
  std::vector<std::string> m_GameCalls;
  std::unique_ptr<CTestMapScene> m_pMap;
  CHudUnitHooks m_UnitHooks;
  CHudSceneHooks m_Scene;
  S_GS_C_DynamicSceneShowRule m_SavedRule;
  CHudPlayer* m_pSelf = nullptr;
  CHudUnit* m_pMonster = nullptr;
  CHudUnit* m_pOther = nullptr;
  CBattleControlDlg* m_pHud = nullptr;
  BattleControlDlg_2* m_pPad = nullptr;
  CSmInnerWnd* m_pBanner = nullptr;
};

}  // namespace hudtest

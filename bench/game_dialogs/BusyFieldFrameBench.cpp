// One frame of a busy field fight against the same field at rest. On the
// 2048 × 640 map 16 players (the first the own player) and 24 monsters fight
// on auto fight: their AI searches, walks and casts a flying skill whose
// hits take HP and leave a burning buffer (1.5 s, a tick every 0.5 s), some
// 60 casts a second that keep about 30 bullets in flight and 150 buffers on
// the units; each HP change reaches the battle HUD's bars as the game layer
// passes it on, and shows its number over the unit. The frame is the
// scheduler's step on the manual clock (scene, figures, actions, HUD) and the
// release of the frame's autoreleased objects, without drawing. The fight
// warms up before the measured frames: at least 10 s, so that its bullets
// and buffers are at their steady numbers, and until 30 s in a row have
// allocated nothing, counted from its first frame (so 30 s at least, 120 s at
// most), so that the pools of damage
// numbers, effects, bullets and buffer records have grown to what the fight
// needs at its peaks (the damage numbers' last peak comes more than 10 s
// after the one before); the measured frames then show the steady state's
// allocations. The idle run is the same map with the 40 units standing,
// their AI off. Counters: allocations a frame in the steady state (and the
// HUD's share of them), the most one warm-up frame after the first 10 s
// allocated in any call of the process (the burst), the frames the warm-up
// took, HP changes, HP lost, bullets in flight and buffers per frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchStage.h"
#include "bench/BenchTableLine.h"
#include "bench/game_combat/BenchMap.h"
#include "game/combat/ai/CAIControl.h"
#include "game/combat/skill/CCombatUnitLink.h"
#include "game/combat/skill/CSkillBulletMng.h"
#include "game/battle/tests/TipResources.h"
#include "game/combat/tests/SilentCombatLink.h"
#include "game/data/CAtEffectMng.h"
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/battle/tests/HudLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/ActionType.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/tests/AttackFileBytes.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/state/GameData.h"
#include "gx/base/GxAutoreleasePool.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPlayers = 16;
constexpr int kMonsters = 24;
constexpr int kFirstMonsterTag = 101;
constexpr float kFieldFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 600;
constexpr int kQuietFrames = 1800;
constexpr int kMostWarmUpFrames = 7200;
constexpr unsigned kFightSeed = 20240601;
constexpr int kLots = 1000000000;  // HP that lasts any run

// The flying skill: range 5, sure to hit, an area bullet of radius 0.6 at 3
// map units a second that ends on its third hit; the damage (type 0) and
// the burning buffer (type 102, -20 HP a tick).
constexpr uint32_t kBolt = 7601;
constexpr int kBoltLogic = 7602;
constexpr int kBoltPresent = 7603;
constexpr int kBoltHurt = 7604;
constexpr int kBoltBurn = 7605;
constexpr int kBurnDisplay = 7606;
constexpr int kBoltEffect = 5;
constexpr int kHitEffect = 56;
// Figure sets: 3 the monsters', 65 the players' of profession 1.
constexpr int kMonsterFigure = 3;
constexpr int kPlayerFigure = 65;
const std::string kFieldAttackFolder = "Images/god_res/Attack/";
const std::string kFieldEffectFolder = "Images/god_res/new_Effect/";

void LoadTable(const TempFolder& bundle, CExcelTextTableClient& table, const std::string& name,
               const std::string& text) {
  bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
  table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
}

// The skill's rows (logic and presentation before the template, which
// finds them when it loads) and its effects.
void LoadFieldTables(const TempFolder& bundle) {
  LoadTable(bundle, GetSkillLgcInfoDataTable(), "SkillData",
            BenchTableLine(44, {{0, std::to_string(kBoltLogic)}, {5, "5"}, {13, "0.4"}, {14, "0.6"}, {16, "1"},
                                {18, "1000"}, {26, "1"}, {27, "1"}, {28, "3"}, {29, "1"}, {33, "1000"},
                                {34, std::to_string(kBoltHurt)}, {36, std::to_string(kBoltBurn)}}));
  LoadTable(bundle, GetSkillPresentTable(), "SkillShape",
            BenchTableLine(45, {{0, std::to_string(kBoltPresent)}, {2, "1"}, {3, "0.25"}, {4, "3"},
                                {5, std::to_string(OBJ_ACTION_HIT)}, {6, std::to_string(kBoltEffect)}, {7, "0"}}));
  LoadTable(bundle, GetSkillTemplateTable(), "SkillTemplate",
            BenchTableLine(39, {{0, std::to_string(kBolt)}, {9, "0"}, {25, "0"}, {26, std::to_string(kBoltPresent)},
                                {27, std::to_string(kBoltLogic)}}));
  // Column 15 of the effects 0: kept when its carrier's harmful skill lands.
  LoadTable(bundle, GetSkillEffectTable(), "EffectData",
            BenchTableLine(45, {{0, std::to_string(kBoltHurt)}, {4, "-1"}, {5, "600"}, {9, "0"}, {15, "0"},
                                {21, "-1"}, {22, "-1"}, {24, "0"}, {25, "100"}, {26, "0"}}) +
                BenchTableLine(45, {{0, std::to_string(kBoltBurn)}, {4, std::to_string(kBurnDisplay)}, {5, "600"},
                                    {9, "1.5"}, {10, "0.5"}, {15, "0"}, {21, "-1"}, {22, "-1"},
                                    {24, "102"}, {25, "0"}, {26, "0"}, {27, "-20"}, {28, "0"}}));
  LoadTable(bundle, GetSkillEffectShapeTable(), "EffectDataShape",
            BenchTableLine(26, {{0, std::to_string(kBurnDisplay)}, {7, "-1"}, {8, "-1"}, {9, "-1"}, {10, "-1"},
                                {17, "-1"}, {21, "-1"}}));
}

// The figures' actions (standing, running, striking in 0.5 s, being hit and
// falling), the projectile and the hit effect, the shadow, the tips'
// pictures and fonts, and the HUD with the monsters' head picture.
void WriteFieldResources(const TempFolder& bundle) {
  const std::vector<std::pair<int, std::pair<const char*, int>>> actions = {
      {OBJ_ACTION_IDLE, {"stand", 4}}, {OBJ_ACTION_RUN, {"run", 4}},   {OBJ_ACTION_HIT, {"swing", 5}},
      {OBJ_ACTION_BEHIT, {"hurt", 2}}, {OBJ_ACTION_DOWN, {"fall", 3}}, {OBJ_ACTION_WIN, {"cheer", 2}}};
  SAtAttack figure;
  std::string sheets;
  for (const auto& [type, sheet] : actions) {
    dialogkit::WriteSheet(bundle, kFieldAttackFolder, sheet.first, sheet.second, 16, "%s_%04d.png");
    figure.m_Actions[type].m_nPlistID = type + 1;
    sheets += IndexRecord(type + 1, std::string(sheet.first) + ".plist");
  }
  bundle.write(kFieldAttackFolder + "PlistIndex.hash", IndexFile(static_cast<int32_t>(actions.size()), sheets));
  std::string figures;
  for (int id : {kMonsterFigure, kPlayerFigure}) {
    const std::string file = std::to_string(id) + ".atk";
    bundle.write(kFieldAttackFolder + file, AttackBytes(figure, 7));
    figures += IndexRecord(id, file);
  }
  bundle.write(kFieldAttackFolder + "AttackIndex.hash", IndexFile(2, figures));
  dialogkit::WriteSheet(bundle, kFieldEffectFolder, "spark", 4, 16, "%s_%d.png");
  SEffectPlistCtrl part;
  part.m_nPlistID = 1;
  part.m_fLifeTime = 0.4f;
  SEffectPlistCtrl endless = part;
  endless.m_fLifeTime = -1;
  WriteEffects(bundle, {{1, "spark.plist"}}, {{kBoltEffect, {endless}}, {kHitEffect, {part}}});
  dialogkit::WritePicture(bundle, "Images/god_res/other/person_shadow.png", 40, 10,
                          std::vector<unsigned char>(40 * 10 * 4, 90));
  WriteTipResources(bundle);
  dialogkit::WriteImageset(bundle);
  hudtest::WriteHudLayouts(bundle);
  dialogkit::WritePicture(bundle, "Images/god_res/Person/MonsterHead/bandit.png", 8, 8,
                          std::vector<unsigned char>(8 * 8 * 4, 128));
}

// The game layer's side of the fight: the skill bullets' frame, and each
// HP change passed to the HUD as the game layer passes it; the HUD's
// allocations are counted apart.
class CFieldSceneHooks : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Player; }
  void UpdateSkillBullets(SCENE_ID scene, float dt) override { GetSkillBulletMng().UpdateSkillBullets(scene, dt); }
  void ClearSkillBullets(SCENE_ID scene) override { GetSkillBulletMng().ClearSkillBullets(scene); }
  void OnFieldHpChanged(uint32_t targetId, uint32_t attackerId) override {
    ++m_nHpChanges;
    if (!m_pHud) return;
    const SAllocationCounts before = SAllocationCounts::Now();
    m_pHud->RefreshPlayerInfo();
    m_pHud->SetTarget(targetId);
    if (attackerId != UINT32_MAX) m_pHud->SetTargetIfNone(attackerId);
    m_HudAllocations += SAllocationCounts::Now() - before;
  }

  SActPlayerInfo m_Player;
  CBattleControlDlg* m_pHud = nullptr;
  long m_nHpChanges = 0;
  SAllocationCounts m_HudAllocations;
};

struct SBusyField {
  SBusyField() {
    if (!m_Stage.IsOpen()) {
      m_strError = "no off-screen GL surface";
      return;
    }
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
    WriteFieldResources(m_Stage.Resources());
    m_Stage.LoadImagesets();
    if (!GetAtAttackMng()->Load() || !m_Effects.Load()) {
      m_strError = "the figures or effects did not load";
      return;
    }
    SetSceneHooks(&m_SceneHooks);
    SetBattleUnitHooks(&m_UnitHooks);
    // The HUD finds its units on this map, the one map scene made last.
    m_pMap = std::make_unique<SBenchMap>(&m_Stage.Resources(), m_Stage.Scene(), LoadFieldTables);
    if (!m_pMap->m_strError.empty()) {
      m_strError = m_pMap->m_strError;
      return;
    }
    if (!FindSkillTemplate(kBolt) || !FindSkillEffectInfo(kBoltBurn)) {
      m_strError = "the skill tables did not load";
      return;
    }
    // Players on the left third, monsters spread over the rest, in rows.
    for (int i = 0; i < kPlayers + kMonsters; ++i) {
      const bool player = i < kPlayers;
      const int k = player ? i : i - kPlayers;
      const gx::GxPoint at =
          player ? gx::GxPoint(0.5f + static_cast<float>(k % 4) * 1.5f, 0.5f + static_cast<float>(k / 4))
                 : gx::GxPoint(10.0f + static_cast<float>(k % 6), 0.5f + static_cast<float>(k / 6));
      CSmBattleUnit* unit = m_pMap->Place(player ? 1 + i : kFirstMonsterTag + i - kPlayers,
                                          player ? PERSON_TYPE_PLAYER : PERSON_TYPE_MONSTER, at);
      Equip(*unit, player);
      if (i == 0) {
        m_pMap->m_pScene->AttachSelfPlayer(unit, -1);
        unit->SetMapPos(at, false);
      }
      m_Units.push_back(unit);
      m_Places.push_back(at);
    }
    m_pHud = m_Stage.Add<CBattleControlDlg>(6);
    m_pHud->BuildDlg();
    m_pHud->setVisible(true);
    m_SceneHooks.m_pHud = m_pHud;
    m_Stage.Stepper().Start();
  }
  ~SBusyField() {
    SetBattleUnitHooks(nullptr);
    SetSceneHooks(nullptr);
  }

  // Figure, speed, attributes, the skill and an automatic fighter.
  static void Equip(CSmBattleUnit& unit, bool player) {
    unit.BuildPerson();
    unit.SetSpeed(2.2f);
    unit.SetAlias("bandit");
    unit.SetMaxHP(kLots);
    unit.SetHp(kLots);
    unit.GetRole().SetAttack(300);
    unit.GetRole().SetDefence(50);
    CGLSkillDataMng_SwardSoul* skills = unit.GetSkillDataMng();
    SSkillDataInfo_SwardSoul record;
    record.m_SkillID = kBolt;
    record.m_Stage = 1;
    record.m_SkillLevel = 1;
    skills->AddSkillData(record);
    if (player) {
      skills->GetSkill_Puton().SetPutonSkills(
          {kBolt, CSkillPutonSystem::kEmpty, CSkillPutonSystem::kEmpty, CSkillPutonSystem::kEmpty});
    } else {
      SMonsterAttr& attr = *unit.GetMonsterAttr();
      attr.m_nSkillIDs[0] = kBolt;
      attr.m_nSkillIDs[1] = attr.m_nSkillIDs[2] = UINT32_MAX;
    }
    auto control = std::make_unique<CAIControl>(&unit);
    control->Reset();
    control->SetAIRateCfg(player ? 1.0f : 0.8f);
    control->Stop();
    unit.SetAIControl(std::move(control));
  }

  // The units back in their places with full HP, then fighting (or
  // standing) for the warm-up, from the same draws every time; the frames
  // the warm-up took, and the most one of its frames after the first 10 s
  // allocated, by each count.
  int Start(bool fight, SAllocationCounts& burst) {
    std::srand(kFightSeed);
    GetSkillBulletMng().ClearSkillBullets(m_pMap->m_pScene->GetSceneID());
    for (size_t i = 0; i < m_Units.size(); ++i) {
      CSmBattleUnit* unit = m_Units[i];
      unit->SetAutoFight(false);
      unit->RemoveAllBuffers();
      unit->SetTargetTag(-1);
      unit->SetRoleBigState(BIG_STATE_NORMAL);
      unit->MoveToPos(m_Places[i]);
      unit->SetMapPos(m_Places[i], false);
      unit->SetPersonDir(i < kPlayers ? 1 : 0);
      unit->SetHp(kLots);
    }
    for (CSmBattleUnit* unit : m_Units) unit->SetAutoFight(fight);
    int frame = 0;
    burst = {};
    for (int quiet = 0; frame < kMostWarmUpFrames && (frame < kWarmUpFrames || quiet < kQuietFrames); ++frame) {
      const SAllocationCounts before = SAllocationCounts::Now();
      Step();
      const SAllocationCounts made = SAllocationCounts::Now() - before;
      quiet = made.Any() ? 0 : quiet + 1;
      if (frame < kWarmUpFrames) continue;
      burst.m_nNew = std::max(burst.m_nNew, made.m_nNew);
      burst.m_nMalloc = std::max(burst.m_nMalloc, made.m_nMalloc);
    }
    return frame;
  }
  // One frame, whose autoreleased objects go at its end as in the main loop.
  void Step() {
    m_Stage.Stepper().Step(kFieldFrame);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  size_t Bullets() const { return GetSkillBulletMng().GetBullets(m_pMap->m_pScene->GetSceneID()).size(); }
  // The HP the units have lost since they were put back.
  long LostHp() const {
    long lost = 0;
    for (CSmBattleUnit* unit : m_Units) lost += kLots - unit->GetHP();
    return lost;
  }
  size_t Buffers() const {
    size_t buffers = 0;
    for (CSmBattleUnit* unit : m_Units) buffers += unit->GetBufferList().size();
    return buffers;
  }

  dialogkit::CDialogStage m_Stage;
  CAtEffectMng m_Effects;
  CFieldSceneHooks m_SceneHooks;
  CSilentCombatLink m_UnitHooks;
  std::unique_ptr<SBenchMap> m_pMap;
  std::vector<CSmBattleUnit*> m_Units;
  std::vector<gx::GxPoint> m_Places;  // where each unit starts
  CBattleControlDlg* m_pHud = nullptr;
  std::string m_strError;  // why the setup failed; empty when it succeeded
};

SBusyField& BusyField() { return BenchStage<SBusyField>(); }

// The most one warm-up frame allocated, after its first 10 s, in any call of
// the process so far, for the fight (1) and for the standing units (0).
// Google Benchmark calls a benchmark several times a run on the same stage,
// and the first call's warm-up meets the pools' growth that the later ones
// find done: a call's own burst would hide it.
SAllocationCounts& LargestBurst(bool fight) {
  static SAllocationCounts bursts[2];
  return bursts[fight ? 1 : 0];
}

// Arg 1: the fight; 0: the units standing.
void BM_FieldFrame40Units(benchmark::State& state) {
  SBusyField& field = BusyField();
  if (!field.m_strError.empty()) {
    state.SkipWithError(field.m_strError.c_str());
    return;
  }
  const bool fight = state.range(0) != 0;
  SAllocationCounts burst;
  const int warmUpFrames = field.Start(fight, burst);
  SAllocationCounts& largest = LargestBurst(fight);
  largest.m_nNew = std::max(largest.m_nNew, burst.m_nNew);
  largest.m_nMalloc = std::max(largest.m_nMalloc, burst.m_nMalloc);
  const long hpChanges = field.m_SceneHooks.m_nHpChanges;
  const SAllocationCounts hudAllocations = field.m_SceneHooks.m_HudAllocations;
  const long lostHp = field.LostHp();
  SAllocationCounts allocations;
  size_t bullets = 0;
  size_t buffers = 0;
  for (auto _ : state) {
    const SAllocationCounts before = SAllocationCounts::Now();
    field.Step();
    allocations += SAllocationCounts::Now() - before;
    bullets += field.Bullets();
    buffers += field.Buffers();
  }
  const auto perFrame = [](double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  };
  const SAllocationCounts hud = field.m_SceneHooks.m_HudAllocations - hudAllocations;
  state.counters["allocs"] = perFrame(static_cast<double>(allocations.m_nNew));
  state.counters["mallocs"] = perFrame(static_cast<double>(allocations.m_nMalloc));
  state.counters["hud_allocs"] = perFrame(static_cast<double>(hud.m_nNew));
  state.counters["hud_mallocs"] = perFrame(static_cast<double>(hud.m_nMalloc));
  state.counters["burst_allocs"] = static_cast<double>(largest.m_nNew);
  state.counters["burst_mallocs"] = static_cast<double>(largest.m_nMalloc);
  state.counters["warm_up_frames"] = warmUpFrames;
  state.counters["hp_changes"] = perFrame(static_cast<double>(field.m_SceneHooks.m_nHpChanges - hpChanges));
  state.counters["lost_hp"] = perFrame(static_cast<double>(field.LostHp() - lostHp));
  state.counters["bullets"] = perFrame(static_cast<double>(bullets));
  state.counters["buffers"] = perFrame(static_cast<double>(buffers));
  state.SetLabel(fight ? "fight" : "standing");
}
BENCHMARK(BM_FieldFrame40Units)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

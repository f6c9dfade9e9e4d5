// One logic frame of a monster mission: the scene's frame step over the own
// player and 40 monsters wearing 150 buffers with 30 of the player's area
// bullets flying through them, and the mission's tenth-second tick every
// third frame; beside the same frame whose figures' updates do nothing.
// Nothing is drawn.
#include <benchmark/benchmark.h>

#include "bench/BenchStage.h"
#include "bench/BenchTableLine.h"

#include "game/combat/skill/CSkillBulletMng.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/DataTableCatalogue.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/mission/CSmMissionScene.h"
#include "game/scene/tests/MapFiles.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/CreateLayer.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kMonsters = 40;
constexpr int kBuffers = 150;
constexpr int kMission = 101;
constexpr float kFrame = 1.0f / 30;
constexpr uint32_t kBuffer = 8101;
constexpr int kBullets = 30;
constexpr uint32_t kBulletSkill = 8201;
constexpr int kSelf = 7;

// The scene's bullets fly as in the game, through the skill-bullet store.
class CBulletHooks : public CSilentSceneHooks {
 public:
  void UpdateSkillBullets(SCENE_ID scene, float dt) override { GetSkillBulletMng().UpdateSkillBullets(scene, dt); }
};

// A figure whose frame update does nothing.
class CIdleUnit : public CSmBattleUnit {
 public:
  void UpdatePerson(float) override {}
};

// The camp map with mission 101 entered by the own player; two sets of 40
// monsters, working and idle, each on the map while its benchmark runs.
struct SMissionBench {
  SMissionBench() {
    gx::GxDirector::sharedDirector()->setProjection(gx::kGxDirectorProjection2D);
    gx::gxSetBundleFolder(m_Bundle.path());
    gx::gxSetDataFolder(m_Data.path());
    gx::CSmFileUtils::sharedSmFileUtils();
    WriteSceneTable(m_Bundle, {{1, "camp.tmx"}});
    WriteTileMap(m_Bundle, "camp.tmx", 100, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "3200"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    for (const auto& [name, width, height] : {std::tuple{"small", 64, 32}, std::tuple{"large", 128, 64}}) {
      const gx::test::Bytes pvr = gx::test::pvrFile(0x12, width, height,
                                                    gx::test::Bytes(static_cast<size_t>(width * height * 4), 200),
                                                    0xFF000000u);
      m_Bundle.write(kMapFolder + name + ".pvr", std::string(pvr.begin(), pvr.end()));
    }
    Load(GetMissionSelTable(), "MissionSel",
         BenchTableLine(33, {{0, std::to_string(kMission)}, {24, "60"}, {25, "1"}, {27, "-1"}, {29, "40"}, {30, "40"}}));
    Load(GetSkillEffectTable(), "EffectData", BenchTableLine(45, {{0, std::to_string(kBuffer)}, {4, "1"}, {24, "1"}}));
    // The bullets' skill: an area bullet of a map unit's radius that hits up
    // to three monsters, each once, and never runs out.
    Load(GetSkillLgcInfoDataTable(), "SkillData",
         BenchTableLine(44, {{0, std::to_string(kBulletSkill)}, {14, "1"}, {27, "1"}, {28, "255"}, {29, "3"}}));
    Load(GetSkillTemplateTable(), "SkillTemplate",
         BenchTableLine(39, {{0, std::to_string(kBulletSkill)}, {27, std::to_string(kBulletSkill)}}));
    Load(GetSkillEffectShapeTable(), "EffectDataShape",
         BenchTableLine(26, {{0, "1"}, {7, "-1"}, {8, "-1"}, {9, "-1"}, {10, "-1"}, {17, "-1"}, {21, "-1"}}));
    m_pRoot = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pRoot);
    m_pScene = new CSmMissionScene();
    m_pRoot->addChild(m_pScene);
    m_pScene->release();
    if (!m_pScene->Build(SCENE_ID(1, 0), 0, -1, 0)) return;
    auto* self = CreateLayer<CSmBattleUnit>();
    self->SetPersonType(PERSON_TYPE_PLAYER);
    self->setTag(kSelf);
    m_pScene->AttachSelfPlayer(self, 1);
    if (!m_pScene->Build(SCENE_ID(1, 0), kMission, -1, 0)) return;
    m_Working = Monsters<CSmBattleUnit>(1000);
    m_Idle = Monsters<CIdleUnit>(2000);
    size_t buffers = 0;
    for (CSmBattleUnit* unit : m_Working) buffers += unit->GetBufferList().size();
    AddBullets();
    m_bReady = buffers == kBuffers && m_pScene->GetSelfPlayer() != nullptr && m_pScene->IsBattleMission() &&
               GetSkillBulletMng().GetBullets(m_pScene->GetSceneID()).size() == kBullets &&
               FindSkillTemplate(kBulletSkill) != nullptr;
  }
  ~SMissionBench() {
    GetSkillBulletMng().ClearSkillBullets(m_pScene->GetSceneID());
    SetSceneHooks(nullptr);
    for (CSmBattleUnit* unit : m_Working) unit->release();
    for (CSmBattleUnit* unit : m_Idle) unit->release();
    m_pRoot->removeChild(m_pScene, true);
    gx::gxSetBundleFolder("");
  }
  void Load(CExcelTextTableClient& table, const std::string& name, const std::string& text) {
    m_Bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
    table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
  }
  // The player's bullets, rows of them across the monsters' ground, flying
  // so slowly that they stay in the air for the whole run.
  void AddBullets() {
    SetSceneHooks(&m_Hooks);
    for (int i = 0; i < kBullets; ++i) {
      SBulletInfo_SwordSoul bullet;
      bullet.m_AttackerID = kSelf;
      bullet.m_SkillID = kBulletSkill;
      bullet.m_SkillLevel = 1;
      bullet.m_HitsLeft = 255;
      bullet.m_StartPos = gx::GxPoint(0.5f + static_cast<float>(i % 10), 0.5f + static_cast<float>(i / 10) * 0.75f);
      bullet.m_Dir = gx::GxPoint(1, 0);
      bullet.m_fDistance = 1;
      bullet.m_fFlightTime = 1e9f;
      GetSkillBulletMng().AddSkillBullet(m_pScene->GetSceneID(), bullet);
    }
  }
  template <class Unit>
  std::vector<CSmBattleUnit*> Monsters(int firstTag) {
    std::vector<CSmBattleUnit*> units;
    for (int i = 0; i < kMonsters; ++i) {
      auto* unit = CreateLayer<Unit>();
      unit->retain();
      unit->SetPersonType(PERSON_TYPE_MONSTER);
      unit->setTag(firstTag + i);
      unit->SetMaxHP(1000000);
      unit->SetHp(1000000);
      unit->SetMapPos(gx::GxPoint(0.5f + static_cast<float>(i % 10), 0.5f + static_cast<float>(i / 10) / 2), false);
      units.push_back(unit);
    }
    for (int b = 0; b < kBuffers; ++b) units[b % kMonsters]->AddBufferByID(kBuffer);
    return units;
  }
  void Run(benchmark::State& state, const std::vector<CSmBattleUnit*>& units) {
    if (!m_bReady) {
      state.SkipWithError("the mission did not build");
      return;
    }
    for (CSmBattleUnit* unit : units) m_pScene->GetPersonLayer()->addChild(unit);
    int frame = 0;
    for (auto _ : state) {
      m_pScene->UpdateFrame(kFrame);
      if (++frame % 3 == 0) m_pScene->UpdateTimer(0.1f);
    }
    for (CSmBattleUnit* unit : units) unit->removeFromParentAndCleanup(false);
  }

  // The figures find a GL context for their shaders, though nothing is
  // drawn.
  gx::GxTestStage m_Stage;
  TempFolder m_Bundle;
  TempFolder m_Data;
  CBulletHooks m_Hooks;
  gx::GxScene* m_pRoot = nullptr;
  CSmMissionScene* m_pScene = nullptr;
  std::vector<CSmBattleUnit*> m_Working;
  std::vector<CSmBattleUnit*> m_Idle;
  bool m_bReady = false;
};

SMissionBench& Bench() { return BenchStage<SMissionBench>(); }

void BM_MissionFrame(benchmark::State& state) { Bench().Run(state, Bench().m_Working); }
BENCHMARK(BM_MissionFrame);

void BM_MissionFrameWithIdleFigures(benchmark::State& state) { Bench().Run(state, Bench().m_Idle); }
BENCHMARK(BM_MissionFrameWithIdleFigures);

}  // namespace

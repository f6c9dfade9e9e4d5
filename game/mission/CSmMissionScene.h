#pragma once

#include "game/data/CMissionSelTable.h"
#include "game/data/CMonsterSceneTable.h"
#include "game/scene/CSmScene.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>

class CAtAttackPlayer;
class CSmNpc;
class CSmNpcSummon;
class CSmPlayer;
struct SActBuddyInfo;

// The one scene of the game with its missions. On an ordinary map it is the
// map scene; in a battle mission (mission id above 0) the client runs the
// fight itself: a monster mission (type 0) spawns the monsters of its mission
// file area by area and stage by stage, rates the run by its time and reports
// it; a PVP fight (type 2) places the opponent's line-up; the dead wars
// (types 3, 4 and 5) bring their own waves. The tenth-second timer drives all
// of it.
class CSmMissionScene : public CSmScene {
 public:
  static constexpr int kPvpMission = 2;
  // Buffers the fighters of a PVP fight wear for good.
  static constexpr uint32_t kPvpBuffers[3] = {609000, 608800, 608900};
  // Effects kept loaded for every battle mission.
  static constexpr int kPreloadEffects[3] = {44, 36, 56};
  static constexpr uint8_t kNoExit = 255;
  // The effect on the own player as it passes a transfer point.
  static constexpr int kTransferEffect = 280;

  CSmMissionScene();
  ~CSmMissionScene() override;

  // Builds the map and, in a battle mission, the mission on it. False when
  // the map cannot be built.
  bool Build(SCENE_ID sceneId, int missionId, int leftMissionId, uint8_t missionType);

  // Mission states: 0 not started, 1/3/5 fighting in area 1/2/3, 2/4 the
  // area cleared (walk on), 6 the stage cleared (take the exit), 7 over.
  void SetMissionState(int stage, int state, int rating);
  void ApplySceneState(int stage, int state, int rating);
  void AbortMission() override;
  void FinishMission();
  void CheckAreaAdvance();
  CSmPerson* CreatePvpOpponent(const SActBuddyInfo& record);

  // Dead-war results and deaths.
  void OnDeadWarPersonDead(CSmPerson* person);
  void ReportDeadWarWin();
  void ReportDeadWarLose();

  bool ResetScene() override;
  void OnSelfPlayerEnter() override;
  void UpdateScene(float dt) override;
  void UpdateTimer(float dt) override;
  void OnBuildFinished() override;
  void OnChuanSongDian(CSmPerson* npc) override;
  void RemoveDeadPerson(CSmPerson* person) override;
  bool IsBattleMission() const override { return m_nMissionID > 0; }

  virtual void OnSceneReady();
  virtual void ResetSceneDialogs();
  virtual void UpdateNpcTaskSigns();
  virtual void StartMission();
  virtual void RefreshSceneInfo();

  // Monsters of a monster mission.
  void LoadMissionMonsters();
  void UpdateMonsterMission(bool first);
  void CheckWaveSpawn(SMonsterSceneEx& entry);
  void SpawnWave(SMonsterSceneEx& entry);
  bool SpawnRandomWave();
  int GetLastAreaState() const;
  CSmNpc* SpawnWaveMonster(const SMonsterSceneEx& entry, float x, float y, int direction);
  void OnWaveMonsterDead(uint32_t waveIndex);
  bool SpawnFollowWave(uint32_t waveIndex, float x, float y, int direction);
  void SummonBigHero();
  CSmNpcSummon* CreateSummon(int monsterId, int level, bool atBirthPoint);
  void PreloadMonster(uint32_t monsterId);
  void PreloadEffect(int effectId);
  void ClearPreload();

  // Dead-war waves.
  void UpdateDeadWarWaves(bool first);
  void PlaceRandomBirthPointMonster(bool first);
  void UpdateStoneWaves(bool first);
  void ResetDeadWarWaves();
  void EndDeadWarWaves();
  void RemoveWaveMonster(uint32_t id);
  bool IsWaveMonster(uint32_t id) const;
  void OnStoneWaveMonsterDead(CSmPerson* person);
  int GetDeadWarWaveGroup() const;
  // The offset of the i-th monster of a wave of n around the last birth point.
  static gx::GxPoint FormationOffset(int i, int n);

  bool IsMonsterMission() const { return m_byMissionType == 0; }
  bool IsPVPMission() const { return m_byMissionType == kPvpMission; }
  bool IsNormalDeadWar() const { return m_byMissionType == 3; }
  bool IsBossDeadWar() const { return m_byMissionType == 4; }
  bool IsEntrtmDeadWar() const { return m_byMissionType == 5; }
  bool IsDeadWar() const { return m_byMissionType >= 3 && m_byMissionType <= 5; }

  int GetMissionID() const override { return m_nMissionID; }
  uint8_t GetMissionType() const { return m_byMissionType; }
  int GetStage() const { return m_nStage; }
  int GetMissionState() const { return m_nState; }
  int GetShownStage() const { return m_nShownStage; }
  bool CanStopMission() const { return m_bCanStop; }
  void SetCanStopMission(bool canStop) override { m_bCanStop = canStop; }
  void SetExitEcyptType(uint8_t kind) { m_byExitKind = kind; }
  uint8_t GetExitEcyptType() const { return m_byExitKind; }
  const std::set<uint32_t>& GetPlayerMap() const { return m_PvpCompanions; }
  std::map<uint32_t, SMonsterSceneEx>& GetWaves() { return m_Waves; }
  const SExcelMissionSel& GetMissionRow() const { return m_MissionRow; }
  // The preload cache: the figures kept loaded by shape id, the effects by id.
  const std::map<uint32_t, CAtAttackPlayer*>& GetPreloadFigures() const { return m_PreloadFigures; }
  const std::map<int, CAtEffectPlayer*>& GetPreloadEffects() const { return m_PreloadEffects; }

  int GetWaveCountdown() const { return m_nWaveCountdown; }
  int GetWavesLeft() const { return m_nWavesLeft; }
  uint16_t GetGatesPassed() const { return m_wGatesPassed; }
  uint32_t GetDeadWarTarget() const { return m_uDeadWarTarget; }
  const std::list<uint32_t>& GetWaveMonsters() const { return m_WaveMonsters; }
  int GetStoneKills() const { return m_nStoneKilled; }
  int GetStoneSpawns() const { return m_nStoneSpawned; }

 private:
  // The quota of monsters alive at once in the area of a fighting state.
  int AreaQuota(int state) const;
  // The own figure as a player figure, or null.
  CSmPlayer* SelfPlayer() const;
  // Places the entry's monster at its birth point facing the direction;
  // null, the entry untouched, when the birth point or the figure is missing.
  CSmNpc* PlaceAtBirthPoint(SMonsterSceneEx& entry, int direction);
  void SpawnDeadWarWave();
  // Every entry at its birth point once; false when a birth point is missing.
  bool SpawnStoneWave();
  void SendMissionResult(int rating);
  void SendDeadWarResult(bool win);
  // The seconds since the mission's start on the engine clock.
  int SecondsSinceStart() const;

  std::map<uint32_t, SMonsterSceneEx> m_Waves;
  CMonsterSceneTable m_MissionFile;
  std::set<uint32_t> m_PvpCompanions;
  bool m_bCanStop = false;
  int m_nMissionID = -1;
  SExcelMissionSel m_MissionRow;
  int m_nStage = -1;
  int m_nState = 0;
  int64_t m_nStartMicros = 0;
  uint32_t m_nWaveCounter = 0;
  bool m_bFirstTick = false;
  std::map<uint32_t, CAtAttackPlayer*> m_PreloadFigures;
  std::map<int, CAtEffectPlayer*> m_PreloadEffects;
  int m_nShownStage = -1;
  uint8_t m_byMissionType = 0;
  uint8_t m_byExitKind = kNoExit;

  int m_nWaveCountdown = -1;
  uint16_t m_wGatesPassed = 0;
  gx::GxPoint m_tLastBirthPoint;
  uint32_t m_uDeadWarTarget = 0;
  std::list<uint32_t> m_WaveMonsters;
  int m_nWavesLeft = 10;
  int m_nStoneKilled = 0;
  int m_nStoneSpawned = 0;
  bool m_bStoneResultSent = false;
};

// The one scene as the mission scene; null when the scene is no mission scene.
CSmMissionScene* GetMissionScene();

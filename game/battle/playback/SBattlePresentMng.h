#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "game/battle/playback/BattleCourseRecords.h"
#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/playback/CBattlePresentHooks.h"
#include "game/battle/playback/SBattlePresentEvent.h"
#include "game/battle/playback/SNumShowControl.h"
#include "game/battle/playback/STempFightInfo.h"
#include "gx/scene/GxNode.h"

struct SExcelSkillPresent;

// Plays back the turn-based battles the server computes: the fighters (35215)
// fill the fighter tables, the course of the battle (35216) becomes a list of
// timed events played against the manager's own clock, and the result (35212)
// ends the battle by its kind. A battle is finished exactly once, and only
// with its own result: a playback that runs out before the result arrives
// waits for it, and a result that arrives before the course finishes the
// battle at once, its playback then ending without a second finish. A node
// only to be a schedule target; main thread only.
class SBattlePresentMng : public gx::GxNode {
 public:
  SBattlePresentMng();
  ~SBattlePresentMng() override;

  // Ticks Update every frame on the director's scheduler, once it has one.
  void Init();
  // The battle screen's side of the playback; null restores the silent one.
  void SetHooks(CBattlePresentHooks* hooks);

  // Received messages: each reads its record whole before anything changes
  // (false, with a log line, and nothing touched when it cannot be read),
  // then hands it on.
  bool ReceiveBattleBegin(const void* data, unsigned long length);
  bool ReceiveBattleInTotal(const void* data, unsigned long length);
  bool ReceiveBattleResult(const void* data, unsigned long length);

  // m_FightBegin holds new fighters: the fighter tables are rebuilt and the
  // battle screen shows. When no playback runs a new battle begins, and the
  // result of the one before is forgotten.
  void OnBattleBegin();
  // m_FightInTotal holds a new course: the playback starts from its first event.
  void OnBattleInTotal();
  // Keeps the result; the battle finishes now unless its playback is
  // running, in which case it finishes at the playback's end.
  void OnBattleResult(const SGodBattle_Result& result);
  // The per-frame tick (seconds); a frame above 1 s does nothing.
  void Update(float dt);

  void SetSpeed(float timeScale, int32_t quick);
  int32_t IsQuick() const { return m_Quick; }
  // Skip: nothing further is played; the next tick ends the playback.
  void ClearEvents() { m_Events.clear(); }
  // The coming battle is a story battle (kind 5); it needs no result to finish.
  void SetStoryBattle();
  void SetJingYingOpen() { m_JingYingOpen = 1; }
  void SetActivityOpen() { m_ActivityOpen = 1; }
  bool IsCommonMission() const { return m_JingYingOpen == 0 && m_ActivityOpen == 0; }
  int32_t IsJingYingOpen() const { return m_JingYingOpen; }
  int32_t IsActivityOpen() const { return m_ActivityOpen; }
  // The activity last entered through the activity window (-1: none).
  void SetActivityID(int32_t id) { m_ActivityID = id; }
  int32_t GetActivityID() const { return m_ActivityID; }
  // Lost battles in a row; a repeated loss is the second one on.
  int32_t GetLoseCount() const { return m_LoseCount; }
  bool IsRepeatedLoss() const { return m_LoseCount > 1; }
  // Leaves the battle view: the events and number counters are dropped, the
  // screen steps back, then the elite stages (30219) and the activity of an
  // activity battle (30207) are asked for again and the flags cleared; an
  // activity battle without an activity id keeps its flag for the next.
  void ExitBattleShow(bool returning);

  // Shows one event: the tables and the time scale change first (damage,
  // leavers, the third bout's normal speed), then the screen shows it.
  void PlayEvent(const SBattlePresentEvent& event);
  // Builds the event list from m_FightBegin and m_FightInTotal and starts playing it.
  void StartPresent();
  // Ends the battle with the stored result; one of an unknown kind also
  // leaves the battle view.
  void FinishBattle();

  float GetClock() const { return m_fClock; }
  float GetTimeScale() const { return m_fTimeScale; }
  bool IsPlaying() const { return m_bPlaying; }
  int32_t GetNextEvent() const { return m_NextEvent; }
  const std::vector<SBattlePresentEvent>& GetEvents() const { return m_Events; }
  // The fighter table of side 0 or 1 (side 1 for any other value).
  const std::vector<STempFightInfo>& GetFighters(int side) const { return side == 0 ? m_Side0 : m_Side1; }
  // The fighter at an index of side 0 or 1; null for any other side or index.
  const STempFightInfo* GetFighter(int side, int index) const;
  // Before a bout's line-up (2 or 3): the fighters that left after the bout
  // before are dropped from the tables, the others keep their order. Leaver
  // numbers outside a table drop nothing.
  void ApplyKicks(uint8_t bout);
  const SGodBattle_Result& GetResult() const { return m_Result; }
  const std::list<SNumShowControl>& GetNumCounters() const { return m_NumCounters; }
  const std::map<uint8_t, SGodBattle_KickData>& GetKickData() const { return m_KickData; }

  // True when a's time is below b's.
  static bool CompareEventTime(const SBattlePresentEvent& a, const SBattlePresentEvent& b);

  SGodBattle_BattleInTotal m_FightInTotal;
  SGodBattleNew_Begin m_FightBegin;

 private:
  void BuildBoutEvents(const SGodBattle_BoutData& bout);
  void BuildAttackEvents(const SGodBattle_HitOnce_New& action, uint8_t side);
  void BuildBeHitEvents(const SGodBattle_HitOnce_New& action, uint8_t side);
  void StoreKickData(uint8_t key, const SGodBattle_KickData& kick);
  // Appends the event under construction with its type and time.
  void PushEvent(uint8_t type, float time);
  // Time between a bout's line-up and its first action, for n fighters a side.
  static float LineUpPause(int n);
  void ApplyDamage(const SBattlePresentEvent& event);
  // The end of the list: the battle finishes, or waits for its result.
  void EndPlayback();
  void AdvanceNumCounters(float t);

  CBattlePresentHooks* m_pHooks;
  float m_fClock = 0.0f;
  float m_fBuildCursor = 0.0f;
  bool m_bPlaying = false;
  int32_t m_NextEvent = -1;
  int32_t m_BoutCounter = 1;
  float m_fTimeScale = 1.0f;
  int32_t m_Quick = 0;
  SGodBattle_Result m_Result;
  std::vector<SBattlePresentEvent> m_Events;
  SBattlePresentEvent m_Building;  // reused between pushes
  std::vector<STempFightInfo> m_Side0;
  std::vector<STempFightInfo> m_Side1;
  std::list<SNumShowControl> m_NumCounters;
  int32_t m_JingYingOpen = 0;
  int32_t m_ActivityOpen = 0;
  int32_t m_ActivityID = -1;
  int32_t m_LoseCount = 0;  // for the life of the process
  std::map<uint8_t, SGodBattle_KickData> m_KickData;

  // Between the fighters' arrival (or the start of a playback) and the finish.
  bool m_bBattleOpen = false;
  // A result arrived that no finish has used yet.
  bool m_bResultInHand = false;
  // The playback ran out before its result arrived.
  bool m_bAwaitingResult = false;
  // The result finished the battle before its playback ran.
  bool m_bFinishedEarly = false;
  // Set by SetStoryBattle until that battle finishes.
  bool m_bStoryBattle = false;
};

extern SBattlePresentMng g_BattlePresentMng;

// The time scale as given, or 1 (with a log line) for one the clock cannot
// run by: no number, infinite, 0 or below, or so small (subnormal) that a
// frame's time divided by it is infinite.
float UsableBattleTimeScale(float timeScale);

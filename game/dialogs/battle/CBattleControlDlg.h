#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
class GxProgressFromTo;
class GxProgressTimer;
class GxSprite;
class GxTouch;
}  // namespace gx
class BattleControlDlg_2;
class CAtEffectPlayer;
class CSmBattleUnit;

// a / max(a, b, 1), held between 0 and 1: an HP share that never divides by
// zero, never passes a full bar and shows a negative HP as an empty bar.
float SafeRatio(float a, float b);

// The heads-up display of field combat ("zhandouJM.layout"): four skill
// buttons with their icons and cool-down sweeps, an attack button that
// attacks again and again while held, the auto-fight, chat and exit
// buttons, the own HP and experience bars with level and portrait, the
// target panel (HP bars, level and head of the unit last hit) and the
// summon skill's button with its charge bar. It acts through the own battle
// unit and shows and hides the direction pad with itself.
class CBattleControlDlg : public CSmUIXMLBase {
 public:
  static constexpr int kSlotCount = 4;
  // The cool-down sweeps live in the HUD's parent (the UI root) with this tag.
  static constexpr int kCoolTimerTag = 100013;
  static constexpr int kCoolTimerZOrder = 120;
  // The mission of a new character, which has no exit button.
  static constexpr int kOpeningMissionID = 100;
  // Milliseconds between repeated attacks while the attack button is held.
  static constexpr uint32_t kAttackRepeatMs = 100;
  // The target panel hides this long after it was last shown.
  static constexpr uint32_t kTargetPanelMs = 4000;

  CBattleControlDlg() = default;
  ~CBattleControlDlg() override;

  // Builds the layout once; false, with "BuildByXml failed!" logged and
  // nothing scheduled, when it cannot be built.
  bool BuildDlg();
  // Hiding drops every cool-down and the summon controls; showing arranges
  // the summon controls, the target panel and the exit button for the
  // mission and redraws skills and bars. The pad follows.
  void setVisible(bool show) override;
  // The put-on skills with their icons, then the own bars.
  void RefreshDlg() override;
  // The pad the HUD shows and hides with itself.
  void SetPad(BattleControlDlg_2* pad) { m_pPad = pad; }

  // The own HP (front bar jumps, back bar drains over 0.5 s), experience,
  // level and portrait.
  void RefreshPlayerInfo();
  // The target panel: a unit by CRID, with bars moving from its HP before
  // the last damage to its HP now; only when the panel is hidden; its bars
  // set at once when it is the unit shown; hidden 4 s after last shown.
  void SetTarget(uint32_t id);
  void SetTargetIfNone(uint32_t id);
  void RefreshTargetHp(uint32_t id);
  void CheckTargetPanelTimeout();
  void ShowTargetPanel(bool show);
  bool IsTargetPanelShown();
  uint32_t GetTargetID() const { return m_nTargetID; }

  // The held attack: a new attack at least every 100 ms while held.
  void UpdateAttackHold();
  void OnAttackTouchBegin(gx::GxTouch* touch);
  void OnAttackTouchEnd(gx::GxTouch* touch);
  // The attack-ability colour of icons and attack button, every frame.
  void UpdateSkillState(float dt);

  // Skill buttons of slots 0 to 3 and their cool-down sweeps.
  void OnSkill0() { OnSkill(0); }
  void OnSkill1() { OnSkill(1); }
  void OnSkill2() { OnSkill(2); }
  void OnSkill3() { OnSkill(3); }
  void run_icon_cold_0_(int slot, unsigned long skill) { RunIconCold(slot, skill); }
  void run_icon_cold_1_(int slot, unsigned long skill) { RunIconCold(slot, skill); }
  void run_icon_cold_2_(int slot, unsigned long skill) { RunIconCold(slot, skill); }
  void run_icon_cold_3_(int slot, unsigned long skill) { RunIconCold(slot, skill); }
  // The cool-down of a put-on slot (0 to 3) by its number.
  void RunSlotCoolDown(int slot, unsigned long skill);
  void finish_0_() { FinishCold(0); }
  void finish_1_() { FinishCold(1); }
  void finish_2_() { FinishCold(2); }
  void finish_3_() { FinishCold(3); }
  bool IsCooling(int slot) const { return slot >= 0 && slot < kSlotCount && m_bCooling[slot]; }
  gx::GxProgressTimer* GetCoolTimer(int slot) const { return m_pCoolTimer[slot]; }
  static float GetSkillCoolTime(unsigned long skill);

  // The summon (big-hero) skill of a mission.
  void InitSummonNpcButtonState() { m_bHasSummon = false; }
  void InitBigHeroSkill();
  void OnBigHeroSkill();
  void PlayBigHeroAppearEffect();
  void OnBigHeroSkillReady();
  gx::GxProgressTimer* GetSummonBar() const { return m_pSummonBar; }

  // The other buttons.
  void OnAttack() {}
  void OnAutoFight();
  void OnChat();
  void OnExit();
  void OnExitMissionConfirm();
  void OnLeaveMissionConfirm();

  gx::GxProgressTimer* GetSelfBarFront() const { return m_pSelfBarFront; }
  gx::GxProgressTimer* GetSelfBarBack() const { return m_pSelfBarBack; }
  gx::GxProgressTimer* GetTargetBarFront() const { return m_pTargetBarFront; }
  gx::GxProgressTimer* GetTargetBarBack() const { return m_pTargetBarBack; }
  CAtEffectPlayer* GetReadyEffect() const { return m_pReadyEffect; }

  // The time of the last repeated attack, shared by the whole program.
  static uint32_t s_nLastAttackTime;

 private:
  gx::GxProgressTimer* CreateBarTimer(gx::GxNode* window, int type);
  void OnSkill(int slot);
  bool UseSkill(unsigned long skill);
  void PrepareCoolTimers();
  void RunIconCold(int slot, unsigned long skill);
  void FinishCold(int slot);
  // Stops, hides and takes a slot's sweep out of the UI root.
  void DropCoolTimer(int slot);
  void PlayReadyEffect(float x, float y);
  void ShowSummonControls(bool ready, bool charging);
  void SetTargetHead(const std::string& name);
  void SetPlayerHead();
  void CropExpBar();
  void RunTargetBars(float from, float to);
  // Runs a bar's kept action from one share to another, the run before it
  // stopped: each frame would have drawn only the latest run's share.
  static void RunBar(gx::GxProgressTimer* bar, gx::GxProgressFromTo*& kept, float seconds, float from, float to);
  void FindTargetPanel();
  // A level label's text, set only when the number changes: setting a text
  // converts and lays it out.
  static void ShowLevel(gx::GxLabelBMFont* label, int level);
  static void ClearText(gx::GxLabelBMFont* label);
  CSmBattleUnit* FindTarget(uint32_t id);
  gx::GxPoint IconPosition(int slot);

  bool m_bBuilt = false;
  std::array<gx::GxProgressTimer*, kSlotCount> m_pCoolTimer{};
  gx::GxMenuItem* m_pAttackBtn = nullptr;
  std::array<gx::GxMenuItem*, kSlotCount> m_pSkillBtn{};
  std::array<gx::GxNode*, kSlotCount> m_pSkillIcon{};
  std::array<bool, kSlotCount> m_bCooling{};
  gx::GxSprite* m_pCoolSprite = nullptr;
  gx::GxProgressTimer* m_pSelfBarFront = nullptr;
  gx::GxProgressTimer* m_pSelfBarBack = nullptr;
  gx::GxProgressTimer* m_pTargetBarFront = nullptr;
  gx::GxProgressTimer* m_pTargetBarBack = nullptr;
  float m_fLastSelfHp = 0;
  uint32_t m_nTargetID = 0;
  bool m_bHasTarget = false;  // the first target shown always counts as new
  bool m_bAttackHeld = false;
  uint32_t m_nTargetShowTime = 0;
  bool m_bCanAct = true;
  gx::GxLabelBMFont* m_pSelfHpText = nullptr;
  gx::GxLabelBMFont* m_pTargetHpText = nullptr;
  gx::GxLabelBMFont* m_pSelfLevel = nullptr;
  gx::GxLabelBMFont* m_pTargetLevel = nullptr;
  // The target panel's windows, and the one whose visibility is the panel's.
  std::vector<gx::GxNode*> m_TargetPanelWnds;
  gx::GxNode* m_pTargetPanel = nullptr;
  // The bars' kept actions: self front, self back, target front, back.
  std::array<gx::GxProgressFromTo*, 4> m_pBarActions{};
  // What the HUD last drew, so that an unchanged head or experience bar is
  // not loaded or cut again at every HP change.
  std::optional<std::string> m_PlayerHead;
  std::optional<std::string> m_TargetHead;
  float m_fExpShare = -1;
  CAtEffectPlayer* m_pReadyEffect = nullptr;
  gx::GxProgressTimer* m_pSummonBar = nullptr;
  gx::GxNode* m_pSummonBarBg = nullptr;
  gx::GxMenuItem* m_pSummonBtn = nullptr;
  gx::GxNode* m_pSummonIcon = nullptr;
  bool m_bHasSummon = false;
  BattleControlDlg_2* m_pPad = nullptr;
};

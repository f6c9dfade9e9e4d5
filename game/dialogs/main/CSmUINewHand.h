#pragma once

#include "game/data/CExcelNewHandTable.h"
#include "game/ui/CSmUIXMLBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CSmUINewHandMessage;

namespace gx {
class GxRenderTexture;
class GxSprite;
}  // namespace gx

// The tutorial guide: walks the player through the steps of one tutorial
// type (from the tutorial table): opens each step's dialog, marks the
// control to touch with a looping effect (or a drag or slide hint), shows
// the step's message in the message box and advances when the marked
// control is touched. A touch on another control ends the guide unless the
// step tolerates it. The end of a type is reported to the server (32047).
// It also runs an idle reminder for players below level 16.
class CSmUINewHand : public CSmUIXMLBase {
 public:
  static constexpr uint8_t kNoType = 255;
  // The guide the guide mission's prompt starts before its fight.
  static constexpr uint8_t kFightGuideType = 35;
  // The looping effect on a marked target.
  static constexpr int kEffectTag = 100024;

  // The message box the guide fills (the root's; null: none).
  void SetMessageBox(CSmUINewHandMessage* box) { m_pMessage = box; }
  bool BuildDlg();

  // The scheduler's dispatch of a waiting task by type.
  void RunNewHandTask(uint8_t type);
  static bool IsNewHandTypeOpen(uint8_t type);
  void StartNewHand(uint8_t type);
  void ShowNextPoint();
  // Stops and hides the moving picture of a drag hint, when one is shown.
  void StopDragGuide();
  // A reported click (the UI framework's, a tip's "NewHandError" or an
  // activity cell); the guide may clear allow.
  void OnControlTouched(const std::string& name, bool& allow, CSmUIXMLBase* dialog);
  void EndNewHand();
  void FinishNewHandType(uint8_t type);
  void CheckIdleHint(bool show, bool longDelay);
  void ResetIdleCount(bool check);
  // Moves the current step n steps (not past either end); true, marking the
  // next target, when it moved all of them.
  bool MoveStep(int n);

  // The menu lookups of the top bar and the main screen: 255 for any value
  // not listed.
  static uint8_t GetTopBarMenuIndex(uint8_t type);
  static uint8_t GetMainMenuIndex(uint8_t type);
  static uint8_t GetMainMenu2Index(uint8_t type);
  static uint8_t GetTopBarMenuType(uint8_t index);
  static uint8_t GetMainMenuType(uint8_t index);
  static uint8_t GetMainMenu2Type(uint8_t index);

  uint8_t GetCurNewHandType() const { return m_CurNewHandType; }
  bool GetCurStepCut() const { return m_bCurStepCut; }
  bool GetCurStepCutState() const { return m_curStep < m_steps.size() && m_steps[m_curStep].m_nCut > 0; }
  int GetCurOperatorOP() const { return m_curStep < m_steps.size() ? m_steps[m_curStep].m_nOperation : 0; }
  const std::string& GetCurName() const { return m_curName; }
  uint8_t GetPointIndex() const { return m_pointIndex; }
  int GetIdleCount() const { return m_idleCount; }
  const std::vector<SNewHand>& GetSteps() const { return m_steps; }
  size_t GetCurStepIndex() const { return m_curStep; }

  // The silent type-1 endings of this run (the first two below level 10).
  static int s_nSilentEndings;

 private:
  // The own player's shown level, 1 without a player.
  static int ShowLevel();
  void BeginStep(int dlgType);
  void FindStepTarget(int dlgType);
  void FinishType();
  // A strengthening on a type 2 or 16 step: true when the touch goes no
  // further (the item takes another level, or the guide stepped back to
  // offer another item).
  bool RefineStepsBack();
  void ShowStepMessage();
  void ShowDragHint();
  void ShowSlideHint();
  void ShowGuideParts(bool show);
  void HideMessage();
  void OnIdleTimer(float dt);
  void SetFirstTarget(const std::string& grid);
  std::vector<CSmUIXMLBase*> CollectStepDialogs() const;
  gx::GxNode* TargetNode(size_t index);

  std::vector<SNewHand> m_steps;
  size_t m_curStep = 0;  // an index into m_steps; its size past the end
  uint8_t m_pointIndex = 0;
  bool m_bCurStepCut = false;
  std::string m_firstName;
  std::string m_curName;
  CSmUIXMLBase* m_pDlg = nullptr;
  uint8_t m_CurNewHandType = kNoType;
  std::array<gx::GxNode*, 4> m_pArrows{};
  std::array<gx::GxNode*, 8> m_pBackups{};
  gx::GxNode* m_pTaskArrow = nullptr;
  gx::GxNode* m_pDragBody = nullptr;
  gx::GxRenderTexture* m_pRenderTexture = nullptr;
  gx::GxSprite* m_pDragSprite = nullptr;
  int m_idleCount = 3;
  CSmUINewHandMessage* m_pMessage = nullptr;
};

#pragma once

#include <cstdint>

class CSmUIXMLBase;
struct SExcelGutTalkTableListInfo;

// What the tutorial task manager asks of the screen before it starts
// anything, and where it hands over: story dialogues to the story dialogue,
// tutorial tasks to the guide; and what the story dialogue does to the
// screen around it. The UI root installs its implementation; this one keeps
// nothing up, runs nothing and changes nothing.
class CTutorialScreen {
 public:
  virtual ~CTutorialScreen() = default;

  virtual bool IsBattleVisible() { return false; }
  virtual bool IsNoticeVisible() { return false; }
  // The top bar or the main screen inserts an animated menu button.
  virtual bool IsInsertingMenu() { return false; }
  virtual bool IsGutTalkVisible() { return false; }
  // The first full-screen background or the common background.
  virtual bool IsBgDlgVisible() { return false; }
  // The scene is a mission scene with a mission running.
  virtual bool IsBattleMission() { return false; }
  virtual bool IsLoadingVisible() { return false; }
  virtual bool IsEliteMissionSelVisible() { return false; }

  virtual void StartQueuedTalk(const SExcelGutTalkTableListInfo& /*talk*/) {}
  virtual void RunNewHandTask(uint8_t /*type*/) {}

  // The story dialogue's surroundings: the main screen shown or hidden; the
  // top bar's feature dialogs closed; the top bar hidden or asked back (with
  // check, not while the battle screen or a full background is up); the
  // battle award hidden; the NPC talk's own next tap; the scene's map id.
  virtual void ShowMainScreen(bool /*show*/) {}
  virtual void CloseAllDlgs() {}
  virtual void SetBarHidden(bool /*hide*/, bool /*check*/) {}
  virtual void HideBattleAward() {}
  virtual void OnNpcTalkClicked() {}
  virtual int GetMapID() { return -1; }
  // The prologue layer, built on first use and shown; null without one.
  virtual CSmUIXMLBase* GetPrologue() { return nullptr; }

  // The guide's surroundings: the top bar (its menu opened at once; a menu
  // button inserted; its menu toggle pressed), the main screen (a first- or
  // second-row button flown in) and the scene's figures set to fight on
  // their own again.
  virtual void OpenMenuAtOnce() {}
  virtual void InsertMenuButton(int /*index*/) {}
  virtual void OnMainMenu() {}
  virtual void FlyInFirstRowButton(int /*index*/) {}
  virtual void FlyInSecondRowButton(int /*index*/) {}
  virtual void ResumeFigureFights() {}
};

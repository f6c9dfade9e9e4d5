/*
 * Gives tutorial code an interface to the root's dialogs and the scene, so that it need not know
 * the root itself. The first group of overrides mainly asks what is showing, and the later ones
 * mostly drive dialogs and menu buttons.
 */
#pragma once

#include "game/dialogs/main/TutorialScreen.h"

class CSmUIBase;

// The tutorial manager's, the story dialogue's and the guide's view of the
// root's dialogs and the scene.
class CRootTutorialScreen : public CTutorialScreen {
 public:
  explicit CRootTutorialScreen(CSmUIBase& root) : m_Root(root) {}

  bool IsBattleVisible() override;
  bool IsNoticeVisible() override;
  bool IsInsertingMenu() override;
  bool IsGutTalkVisible() override;
  bool IsBgDlgVisible() override;
  bool IsBattleMission() override;
  bool IsLoadingVisible() override;
  bool IsEliteMissionSelVisible() override;
  void StartQueuedTalk(const SExcelGutTalkTableListInfo& talk) override;
  void RunNewHandTask(uint8_t type) override;

  void ShowMainScreen(bool show) override;
  void CloseAllDlgs() override;
  void SetBarHidden(bool hide, bool check) override;
  void OnNpcTalkClicked() override;
  int GetMapID() override;
  void HideBattleAward() override;
  CSmUIXMLBase* GetPrologue() override;

  void OpenMenuAtOnce() override;
  void InsertMenuButton(int index) override;
  void OnMainMenu() override;
  void FlyInFirstRowButton(int index) override;
  void FlyInSecondRowButton(int index) override;

 private:
  // Not owned: the root must outlive this object, and the reference cannot be pointed at another
  // root later.
  CSmUIBase& m_Root;
};

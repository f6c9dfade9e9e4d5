#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/protocol/MissionChapterRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
}  // namespace gx
class CExcelTableMissionZhangTable;
class CItemTips;
class CSmLabel;

// The stage selection dialog ("ui_mission_sel_dlg.layout"): the chapters of
// the stage map five to a page as chapter buttons, the stages of the current
// chapter as five cells (card head, name, stars, lock, runs today against
// free runs), the drops of the selected stage, stamina and fighting power,
// and the challenge and sweep buttons with the rules that decide whether a
// run may start. The server opens it with an NPC's stage offer and answers
// each chapter request with the chapter's stage list. The chapter, page and
// selection survive closing, so a later opening returns to the chapter last
// viewed. The elite, activity and big-hero stage dialogs vary the run's
// consumption kind.
class CSmUIMissionSelDlg : public CSmUIXMLBase {
 public:
  static constexpr int kCells = 5;
  static constexpr uint32_t kNoID = 0xFFFFFFFF;

  CSmUIMissionSelDlg();

  bool BuildDlg();
  void setVisible(bool visible) override;

  // Opens the dialog for an NPC's stage offer; ReShowDlg for the one it holds.
  void ShowDlg(const SGodTaskMissionStruct& task);
  void ReShowDlg() { ShowDlg(m_TaskStruct); }
  // The stages of a chapter (35217).
  void OnMissionList(const SGodMissionListStruct& list);
  // Stamina, the cost of one run and the fighting power labels.
  void RefreshTiLi();
  // The stage a task leads to (kNoID: none); the selection is dropped.
  void SetNowTaskSceneID(uint32_t stageID);
  bool IsLastMissionTask() const { return m_bLastMissionTask; }
  void ResetLastMissionTask() { m_bLastMissionTask = false; }
  void SetCanFastDo(bool canFastDo) { m_bCanFastDo = canFastDo; }
  bool IsCanFastDo() const { return m_bCanFastDo; }
  // Where the item tips live; the drop icons open them.
  void SetItemTips(CItemTips* tips) { m_pTips = tips; }

  // The run rules of the selected stage: challenge, sweep, and run again
  // after a finished run.
  virtual void DoChallenge();
  virtual void DoFastDo();
  virtual void DoAgain();
  // OK of the extra-run purchase and of the VIP prompt.
  void OnBuyTimesOK();
  void OnGoVipOK();

  // Button handlers.
  void OnClose();
  void OnBuyTiLi() {}
  void OnTiLiInfo();
  void OnLastPage();
  void OnNextPage();
  void OnMissionClicked(gx::GxObject* sender);
  void OnZhangClicked(gx::GxObject* sender);
  void OnGridClicked(gx::GxObject* sender);
  virtual void OnDo();
  virtual void OnSaoDang();

  int GetCurZhangID() const { return m_nCurZhangID; }
  int GetCurPage() const { return m_nCurPage; }
  int GetSelectedSlot() const { return m_nSelSlot; }
  uint32_t GetTaskSceneID() const { return m_TaskSceneID; }
  const SGodMissionInfo& GetSlot(int i) const { return m_Slots[i]; }
  const std::map<uint32_t, std::vector<SGLItemInfo>>& GetDrops() const { return m_Drops; }
  // The NPC's stage offer held, and whether a chapter's stage list came.
  const SGodTaskMissionStruct& GetTaskMission() const { return m_TaskStruct; }
  bool HasZhangList(uint32_t chapterID) const { return m_ReceivedZhangs.count(chapterID) != 0; }

 protected:
  // The consumption kind a run of this dialog spends.
  virtual uint8_t GetConsumeKind() const { return 0; }
  // The chapter table whose rows are the chapter buttons.
  virtual const CExcelTableMissionZhangTable& GetZhangTable() const;
  // Where the selected stage's three stars go (the can-fast-do flag).
  virtual void WriteCanFastDo(bool canFastDo) { m_bCanFastDo = canFastDo; }
  // Whether chapter buttons never selected get the unselected colour too,
  // and whether the drops hide the lower frame.
  virtual bool RecoloursIdleZhangs() const { return true; }
  virtual bool HidesDropFrame() const { return true; }

  // The layout's buttons bound to their handlers (the achievement button
  // only with tiliInfo).
  void BindButtons(bool tiliInfo);

  struct SCell {
    gx::GxMenuItem* m_pButton = nullptr;
    CSmLabel* m_pName = nullptr;
    gx::GxNode* m_pNameBg = nullptr;
    gx::GxNode* m_pStars[3] = {};
    gx::GxNode* m_pHeadBg = nullptr;
    gx::GxNode* m_pNameFinish = nullptr;
    gx::GxNode* m_pLock = nullptr;
    CSmLabel* m_pTimes = nullptr;
  };

  void LookUpControls();
  // Chapters and pages.
  int ZhangIDOfRow(int row) const;
  void PickDefaultZhang();
  void FindPageOfCurZhang();
  int GetPageCount() const;
  // Shows a page; a page without the current chapter picks one and requests it.
  void ShowZhangPage(int page);
  void RefreshZhangButtons();
  void RequestZhang();
  void HideCells();
  // Stages, selection and drops.
  void FillCell(int i, const SGodMissionInfo& stage);
  void SelectMission(int i);
  void PlaceTaskSign(int i);
  void ShowDrops(uint32_t stageID);
  void HideItemTips();
  // Run rules.
  const SGodMissionInfo* SelectedStage() const;
  bool HasStamina() const;
  void OfferPurchase(const SGodMissionInfo& stage);
  void SendPrepare(uint32_t stageID);
  void SendSweep(uint32_t stageID);
  // The prepare request of a stage with a free run left, else the message;
  // true when sent.
  bool PrepareIfFree(const SGodMissionInfo& stage, const char* noRunText);
  // The selected stage's finished run counted, then PrepareIfFree.
  bool RunAgain(const char* noRunText);
  // An opening over the other dialogs with the task's chapters, the cells
  // hidden; the current chapter's page shown and the chapter requested.
  void OpenOver(const SGodTaskMissionStruct& task);
  void ShowCurZhang();
  void HideNamed(const char* name);

  int m_nBuyStageID = -1;
  gx::GxMenuItem* m_pLastPage = nullptr;
  gx::GxMenuItem* m_pNextPage = nullptr;
  gx::GxNode* m_pGrids[kCells] = {};
  CSmLabel* m_pGridLabels[kCells] = {};
  gx::GxMenuItem* m_pZhangButtons[kCells] = {};
  int m_ZhangIDs[kCells] = {-1, -1, -1, -1, -1};
  SCell m_Cells[kCells];
  gx::GxMenuItem* m_pFastDo = nullptr;
  gx::GxMenuItem* m_pDo = nullptr;
  gx::GxLabelBMFont* m_pTiLi = nullptr;
  CSmLabel* m_pCost = nullptr;
  SGodMissionInfo m_Slots[kCells];
  gx::GxNode* m_pTaskSign = nullptr;
  gx::GxNode* m_pArrow = nullptr;
  uint32_t m_TaskSceneID = kNoID;
  int m_nCurZhangID = -1;
  int m_nCurPage = 0;
  int m_nSelSlot = -1;
  bool m_bCanFastDo = false;
  SGodTaskMissionStruct m_TaskStruct;
  bool m_bLastMissionTask = false;
  std::map<uint32_t, std::vector<SGLItemInfo>> m_Drops;
  std::map<uint32_t, bool> m_ReceivedZhangs;
  CItemTips* m_pTips = nullptr;
};

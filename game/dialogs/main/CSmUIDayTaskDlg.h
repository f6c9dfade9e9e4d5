#pragma once

#include <list>

#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// The daily-task window ("RenWu.layout"): one daily task at a time, with its
// description, rewards, state, progress and the day's count. From it the
// player accepts, gives up, walks to or claims the task, or pays ingots to
// finish it or all of the day's tasks. Every request it sends is followed
// by a new question for the current daily task (30369).
class CSmUIDayTaskDlg : public CSmUIXMLBase {
 public:
  static constexpr int kRewardGrids = 5;

  CSmUIDayTaskDlg();
  ~CSmUIDayTaskDlg() override;

  bool BuildDlg();
  // Opened with its background and the top bar hidden (asking the server
  // again), or closed.
  void ShowDlg(bool show);
  void RequestDayTask();

  void OnCurrentTask(const SGS2CCanAcceptTask& tasks);
  void OnDayTaskCount(const SGS2CCDayTaskCount& count);
  void OnTaskList(const SGS2CCBaseTaskInfoList& list);
  void OnRewardItems(const SGS2CAskItemListRt& items);
  void OnTaskUpdate(const SGS2CC_UpdateTaskInfo& update);

  void OnLingQuClicked();
  void OnCloseClicked();
  void OnJuQingTab() {}
  void OnGongHuiTab() {}
  void OnRiChangTab() {}
  void OnFinishCurrentClicked();
  void OnFinishAllClicked();
  void OnGoToClicked();
  void OnGiveUpClicked();
  void OnRewardGridClicked(gx::GxObject* sender);
  // The reward's tip, view only, beside reward grid index.
  void ShowRewardTip(const SGLItemInfo& item, int index);

  void OnGiveUpConfirmed();
  void OnFinishCurrentConfirmed();
  void OnFinishAllConfirmed();

  const std::list<SNpcTakeInfo>& GetCurTask() const { return m_CurTask; }
  const SGS2CCDayTaskCount& GetDayCount() const { return m_DayCount; }
  const SGS2CAskItemListRt& GetRewardItems() const { return m_RewardItems; }
  gx::GxMenuItem* GetRewardGrid(int index) const { return m_pRewardGrid[index]; }

 private:
  void ShowTaskState(const SNpcTakeInfo& offer);
  void SetRewardGrid(const SGLItemInfo& item, int index);
  void HideRewardGrids();
  // Sends the request of the id for the current daily task, then asks again.
  void SendTaskRequest(uint16_t id);
  // The OK and cancel question (the price filled in) whose OK runs the
  // callback; nothing without a current daily task.
  void AskForCurrentTask(const char* format, int price, void (CSmUIDayTaskDlg::*onOk)());
  // Finishes with ingots when the player holds at least that many, else says why.
  void FinishWithIngots(uint16_t id, int least);
  CSmLabel* LeftLabel(const char* name);
  CSmLabel* RightLabel(const char* name);

  gx::GxMenuItem* m_pBtLingQu = nullptr;
  gx::GxMenuItem* m_pBtZhiJie = nullptr;
  gx::GxMenuItem* m_pBtWan = nullptr;
  gx::GxMenuItem* m_pBtQianWang = nullptr;
  gx::GxMenuItem* m_pBtFangQi = nullptr;
  gx::GxMenuItem* m_pBtTiJiao = nullptr;
  gx::GxMenuItem* m_pRewardGrid[kRewardGrids] = {};
  SGS2CAskItemListRt m_RewardItems;
  std::list<SNpcTakeInfo> m_CurTask;
  SGS2CCDayTaskCount m_DayCount;
  gx::GxPoint m_GridPos[kRewardGrids];
};

// The built day-task dialog; null before its build and after it is gone.
CSmUIDayTaskDlg* GetUIDayTaskDlg();

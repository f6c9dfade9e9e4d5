/*
 * Queues tutorial tasks and story dialogues and lets a timer start them one at a time when the
 * screen allows it. Tasks sit in a map from order key to type, so its first entry is the most
 * urgent, while dialogues sit in a list. OnTimer asks in a fixed order: the two busy flags, what
 * holds everything, the dialogues, what holds tasks, and last the tasks. The flags are set from
 * outside through the setters, and nothing starts while either is set.
 */
#include "game/dialogs/main/SCorrespondControlMng.h"

#include "game/dialogs/root/CSmUIBase.h"
#include "game/scene/CSmScene.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

namespace {

// Order keys of types 0 to 31; 32 to 45 are their own key, the rest 46.
constexpr uint8_t kOrderKeys[32] = {31, 6,  8,  10, 11, 12, 13, 14, 15, 16, 28, 17, 29, 30, 18, 9,
                                    19, 0,  4,  5,  1,  2,  3,  20, 21, 22, 7,  23, 24, 25, 27, 26};
constexpr uint8_t kLastOwnKey = 45;
constexpr uint8_t kSharedKey = 46;
constexpr float kTimerInterval = 0.1f;

// During the battle screen only these types may run.
bool RunsInBattle(uint8_t type) { return type == 0 || type == 2; }

bool IsBattleVisible(const CSmUIBase* ui) { return ui != nullptr && CSmUIBase::IsShown(ui->m_UIBattle); }

// The notice is up or the top bar or the main screen inserts an animated
// menu button: nothing starts, not even a story dialogue.
bool HoldsEverything(const CSmUIBase& ui) {
  return CSmUIBase::IsShown(ui.m_UIGongGaoDlg) || ui.m_UIMainUp.IsInsertMenuGif() || ui.m_UIMain.IsInsertMenuGif();
}

// The story dialogue, a full-screen or the common background or the loading
// screen is up, or the scene runs a battle mission: no task starts.
bool HoldsTasks(const CSmUIBase& ui) {
  const CSmScene* scene = GetScene();
  return CSmUIBase::IsShown(ui.m_UIGutTalk) || CSmUIBase::IsShown(ui.m_UICommonFullBgDlg) ||
         CSmUIBase::IsShown(ui.m_UICommonBgDlg) || CSmUIBase::IsShown(ui.m_UILoading) ||
         (scene != nullptr && scene->IsBattleMission());
}

}  // namespace

SCorrespondControlMng::SCorrespondControlMng() = default;

// Type 17 has key 0 and goes first, type 0 has key 31, type 40 keeps 40 and type 200 gets 46.
uint8_t SCorrespondControlMng::GetTaskOrderKey(uint8_t type) {
  if (type < sizeof(kOrderKeys)) return kOrderKeys[type];
  return type <= kLastOwnKey ? type : kSharedKey;
}

void SCorrespondControlMng::StartTimer() {
  gx::GxScheduler* scheduler = gx::GxDirector::sharedDirector()->getScheduler();
  if (scheduler == nullptr) return;
  scheduler->scheduleSelector(static_cast<gx::SEL_SCHEDULE>(&SCorrespondControlMng::OnTimer), this, kTimerInterval,
                              gx::kGxRepeatForever, 0.0f, false);
}

void SCorrespondControlMng::AddNewHandTaskByType(uint8_t type) {
  gx::GxLog("====AddNewHandTaskByType<%d>", type);
  // Types up to 45 have a key each, so only the same type sent again lands on them; types 50 and
  // 60 both land on 46 and the later one stays.
  m_CurNewHandTaskMap[GetTaskOrderKey(type)] = type;
}

void SCorrespondControlMng::AddGutTalk(const SExcelGutTalkTableListInfo& talk) { m_curGutTalkTableList.push_back(talk); }

bool SCorrespondControlMng::IsWaitOtherTask() {
  if (IsBattleVisible(GetUI())) {
    gx::GxLog("====IsWaitOtherTask:m_UIBattle");
    return true;
  }
  if (!m_CurNewHandTaskMap.empty()) {
    gx::GxLog("====IsWaitOtherTask:m_CurNewHandTaskMap");
    return true;
  }
  if (!m_curGutTalkTableList.empty()) {
    gx::GxLog("====IsWaitOtherTask:m_curGutTalkTableList");
    return true;
  }
  return false;
}

void SCorrespondControlMng::OnTimer(float /*dt*/) {
  CSmUIBase* ui = GetUI();
  if (m_bNewHandRunning || m_bStoryBusy) return;
  if (ui != nullptr && HoldsEverything(*ui)) return;
  // Dialogues come before the battle check, so one can start while the battle screen is up, and a
  // waiting dialogue puts off the tasks to a later tick.
  if (!m_curGutTalkTableList.empty()) {
    // Copied because pop_front destroys the list's own entry before the talk starts.
    const SExcelGutTalkTableListInfo talk = m_curGutTalkTableList.front();
    m_curGutTalkTableList.pop_front();
    if (ui != nullptr) ui->m_UIGutTalk.StartQueuedTalk(talk);
    return;
  }
  if (ui != nullptr && HoldsTasks(*ui)) return;
  if (IsBattleVisible(ui)) {
    // The walk follows the keys, so type 2 (key 8) goes before type 0 (key 31); other tasks stay
    // queued until the battle screen is gone.
    for (auto task = m_CurNewHandTaskMap.begin(); task != m_CurNewHandTaskMap.end(); ++task) {
      if (RunsInBattle(task->second)) {
        RunTask(task);
        break;
      }
    }
    return;
  }
  if ((ui != nullptr && CSmUIBase::IsShown(ui->m_UIJingYingMissionSelDlg)) || m_CurNewHandTaskMap.empty()) return;
  RunTask(m_CurNewHandTaskMap.begin());
}

void SCorrespondControlMng::RunTask(std::map<uint8_t, uint8_t>::iterator task) {
  const uint8_t type = task->second;
  // The type is read first, as erasing ends the iterator. Erasing before the run also means that a
  // task added under the same key during it is kept.
  m_CurNewHandTaskMap.erase(task);
  if (CSmUIBase* ui = GetUI()) ui->m_UINewHand.RunNewHandTask(type);
}

void SCorrespondControlMng::Reset() {
  // The timer stays scheduled, so things queued after a reset start as usual.
  m_CurNewHandTaskMap.clear();
  m_curGutTalkTableList.clear();
  m_bStoryBusy = 0;
  m_bNewHandRunning = 0;
}

bool SCorrespondControlMng::TakeFirstGutTalk(SExcelGutTalkTableListInfo& out) {
  if (m_curGutTalkTableList.empty()) return false;
  out = m_curGutTalkTableList.front();
  m_curGutTalkTableList.pop_front();
  return true;
}

SCorrespondControlMng& GetCorrespondControlMng() {
  static SCorrespondControlMng manager;
  return manager;
}

#include "game/dialogs/main/SCorrespondControlMng.h"

#include "game/dialogs/main/TutorialScreen.h"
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

CTutorialScreen& IdleScreen() {
  static CTutorialScreen screen;
  return screen;
}

// During the battle screen only these types may run.
bool RunsInBattle(uint8_t type) { return type == 0 || type == 2; }

}  // namespace

SCorrespondControlMng::SCorrespondControlMng() : m_pScreen(&IdleScreen()) {}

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
  m_CurNewHandTaskMap[GetTaskOrderKey(type)] = type;
}

void SCorrespondControlMng::AddGutTalk(const SExcelGutTalkTableListInfo& talk) { m_curGutTalkTableList.push_back(talk); }

bool SCorrespondControlMng::IsWaitOtherTask() {
  if (m_pScreen->IsBattleVisible()) {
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
  CTutorialScreen& screen = *m_pScreen;
  if (m_bNewHandRunning || m_bStoryBusy) return;
  if (screen.IsNoticeVisible() || screen.IsInsertingMenu()) return;
  if (!m_curGutTalkTableList.empty()) {
    const SExcelGutTalkTableListInfo talk = m_curGutTalkTableList.front();
    m_curGutTalkTableList.pop_front();
    screen.StartQueuedTalk(talk);
    return;
  }
  if (screen.IsGutTalkVisible() || screen.IsBgDlgVisible() || screen.IsBattleMission() || screen.IsLoadingVisible()) {
    return;
  }
  if (screen.IsBattleVisible()) {
    for (auto task = m_CurNewHandTaskMap.begin(); task != m_CurNewHandTaskMap.end(); ++task) {
      if (RunsInBattle(task->second)) {
        RunTask(task);
        break;
      }
    }
    return;
  }
  if (screen.IsEliteMissionSelVisible() || m_CurNewHandTaskMap.empty()) return;
  RunTask(m_CurNewHandTaskMap.begin());
}

void SCorrespondControlMng::RunTask(std::map<uint8_t, uint8_t>::iterator task) {
  const uint8_t type = task->second;
  m_CurNewHandTaskMap.erase(task);
  m_pScreen->RunNewHandTask(type);
}

void SCorrespondControlMng::SetScreen(CTutorialScreen* screen) { m_pScreen = screen != nullptr ? screen : &IdleScreen(); }

void SCorrespondControlMng::Reset() {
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

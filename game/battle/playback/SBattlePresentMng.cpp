/*
 * Plays back a battle from received messages on a scaled clock. OnBattleBegin fills both rows of
 * fighters and opens the screen, OnBattleInTotal starts the course, and OnBattleResult brings the
 * outcome. Update hands each due event to PlayEvent, which changes the rows before the hooks show
 * it. The course and the result may come in either order: m_bResultInHand, m_bAwaitingResult and
 * m_bFinishedEarly record what is still due and keep an early result from finishing the same
 * battle twice.
 */
#include "game/battle/playback/SBattlePresentMng.h"

#include "game/battle/playback/CBattlePresentHooks.h"
#include "game/data/ResourceName.h"
#include "game/data/TextConvert.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"
#include "gx/labels/GxLabelProtocol.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

#include <algorithm>
#include <cmath>

SBattlePresentMng g_BattlePresentMng;

namespace {

// Without a battle screen the playback still runs its clock and finishes.
class CNoBattleScreen final : public CBattlePresentHooks {
 public:
  void ShowBattleScreen() override {}
  void OnPresentStarted() override {}
  void PlayBgMusic(const char* /*name*/, bool /*loop*/) override {}
  float GetThirdBoutShowDuration() override { return 0.0f; }
  gx::GxLabelProtocol* GetNumberLabel(int /*side*/, int /*slot*/) override { return nullptr; }
  void PlayEvent(const SBattlePresentEvent& /*event*/) override {}
  void HideWaitingBox() override {}
  bool IsStageQuickEndAllowed() override { return false; }
  void ShowQuickEndButton() override {}
  void OnBattleFinished(const SGodBattle_Result& /*result*/) override {}
  void OnBattleShowLeft(bool /*returning*/, const SGodBattle_Result& /*result*/) override {}
  void RequestActivityInfo(int /*activityId*/) override {}
};

// Built on first use, so the constructor of the global g_BattlePresentMng can take it during
// static initialisation. SetHooks turns null into it too, so the code here calls m_pHooks without
// a test.
CBattlePresentHooks& SilentHooks() {
  static CNoBattleScreen hooks;
  return hooks;
}

// A damage number counts up for this long (times the time scale).
constexpr float kNumberCountTime = 0.01f;
// The activity asked for again after an elite stage battle.
constexpr int kEliteActivityID = 10002;

void FillFighters(const std::vector<SActBuddyInfo>& buddies, std::vector<STempFightInfo>& fighters) {
  fighters.clear();
  for (const SActBuddyInfo& buddy : buddies) {
    STempFightInfo fighter;
    fighter.m_CurHP = fighter.m_MaxHP = buddy.m_Attr.GetAttr(0);
    fighter.m_strName = GB18030ToUTF8(buddy.m_strTexts[1]);
    fighter.m_strCardHead = buddy.m_strTexts[0];
    if (!fighter.m_strCardHead.empty() && !IsPlainFileName(fighter.m_strCardHead)) {
      gx::GxLog("battle fighter: card head \"%s\" is not a plain name, not shown",
                LoggableName(fighter.m_strCardHead).c_str());
      // Only the picture's name is cleared; the fighter is still added, so indexes into the row
      // keep matching the message.
      fighter.m_strCardHead.clear();
    }
    fighter.m_Element = buddy.m_Byte1;
    fighter.m_Placement2 = buddy.m_Byte2;
    fighters.push_back(std::move(fighter));
  }
}

}  // namespace

float UsableBattleTimeScale(float timeScale) {
  // Update divides by the scale, so zero, negative, infinite, NaN and subnormal values all give
  // way to 1.
  if (std::isnormal(timeScale) && timeScale > 0) return timeScale;
  gx::GxLog("battle time scale %g refused: the playback runs at 1", static_cast<double>(timeScale));
  return 1.0f;
}

SBattlePresentMng::SBattlePresentMng() : m_pHooks(&SilentHooks()) {}

SBattlePresentMng::~SBattlePresentMng() = default;

void SBattlePresentMng::Init() {
  if (!gx::GxDirector::hasSharedDirector()) {
    return;
  }
  if (gx::GxScheduler* scheduler = gx::GxDirector::sharedDirector()->getScheduler()) {
    scheduler->scheduleSelector(static_cast<gx::SEL_SCHEDULE>(&SBattlePresentMng::Update), this, 0.0f,
                                gx::kGxRepeatForever, 0.0f, false);
  }
}

void SBattlePresentMng::SetHooks(CBattlePresentHooks* hooks) { m_pHooks = hooks ? hooks : &SilentHooks(); }

bool SBattlePresentMng::ReceiveBattleBegin(const void* data, unsigned long length) {
  if (!ReadFromSerializeBufferEx(m_FightBegin, data, length, "g_BattlePresentMng.m_FightBegin", __FILE__,
                                 __LINE__)) {
    return false;
  }
  OnBattleBegin();
  return true;
}

bool SBattlePresentMng::ReceiveBattleInTotal(const void* data, unsigned long length) {
  if (!ReadFromSerializeBufferEx(m_FightInTotal, data, length, "g_BattlePresentMng.m_FightInTotal", __FILE__,
                                 __LINE__)) {
    return false;
  }
  OnBattleInTotal();
  return true;
}

bool SBattlePresentMng::ReceiveBattleResult(const void* data, unsigned long length) {
  // Read into a local first, so a message that fails to read leaves m_Result as it was.
  SGodBattle_Result result;
  if (!ReadFromSerializeBufferEx(result, data, length, "SGodBattle_Result", __FILE__, __LINE__)) {
    return false;
  }
  OnBattleResult(result);
  return true;
}

void SBattlePresentMng::OnBattleBegin() {
  FillFighters(m_FightBegin.m_Side0, m_Side0);
  FillFighters(m_FightBegin.m_Side1, m_Side1);
  // A begin that arrives during a playback leaves the running battle's result state alone. For a
  // story battle Clear has just wiped the kind set by SetStoryBattle, so it is written again; its
  // result counts as in hand, and the end of the playback can finish the battle with no result
  // message.
  if (!m_bPlaying) {
    m_Result.Clear();
    m_bResultInHand = false;
    m_bAwaitingResult = false;
    m_bFinishedEarly = false;
    if (m_bStoryBattle) {
      m_Result.m_Kind = eGodBattle_Story;
      m_bResultInHand = true;
    }
  }
  m_bBattleOpen = true;
  m_pHooks->ShowBattleScreen();
}

void SBattlePresentMng::OnBattleInTotal() { StartPresent(); }

void SBattlePresentMng::OnBattleResult(const SGodBattle_Result& result) {
  m_Result = result;
  m_bResultInHand = true;
  if (!m_bPlaying) {
    // True when the result overtakes the course. Worked out before FinishBattle, which clears both
    // flags read here, and stored after it, since FinishBattle also resets m_bFinishedEarly.
    const bool courseToCome = m_bBattleOpen && !m_bAwaitingResult;
    m_pHooks->HideWaitingBox();
    FinishBattle();
    m_bFinishedEarly = courseToCome;
  }
  if (m_Result.m_Kind == eGodBattle_Stage && m_pHooks->IsStageQuickEndAllowed()) {
    m_pHooks->ShowQuickEndButton();
  }
}

void SBattlePresentMng::Update(float dt) {
  // Written as a negation so that NaN is refused as well. A frame longer than 1 s is skipped
  // whole, number counters included, so the clock does not leap over a run of events.
  if (!(dt <= 1.0f)) {
    return;
  }
  if (m_bPlaying) {
    // A smaller scale plays faster: at 0.5 a frame of 0.02 s moves the clock by 0.04 s.
    m_fClock += dt / m_fTimeScale;
    while (m_NextEvent >= 0 && static_cast<size_t>(m_NextEvent) < m_Events.size() &&
           m_Events[m_NextEvent].m_fTime <= m_fClock) {
      // Copied: showing an event may change the list (a skip empties it).
      const SBattlePresentEvent event = m_Events[m_NextEvent];
      ++m_NextEvent;
      PlayEvent(event);
    }
    // Tested again because showing an event may have ended the playback.
    if (m_bPlaying && (m_NextEvent < 0 || static_cast<size_t>(m_NextEvent) >= m_Events.size())) {
      EndPlayback();
    }
  }
  AdvanceNumCounters(dt / m_fTimeScale);
}

void SBattlePresentMng::AdvanceNumCounters(float t) {
  for (auto it = m_NumCounters.begin(); it != m_NumCounters.end();) {
    it->Advance(t);
    it = it->IsDead() ? m_NumCounters.erase(it) : std::next(it);
  }
}

// Ends in one of three ways: an early result has already finished the battle and only the playing
// state is dropped; the result is in hand and finishes it now; or the manager waits and
// OnBattleResult finishes it on arrival.
void SBattlePresentMng::EndPlayback() {
  if (m_bFinishedEarly) {
    m_bPlaying = false;
    m_bFinishedEarly = false;
    return;
  }
  if (m_bResultInHand) {
    FinishBattle();
    return;
  }
  m_bPlaying = false;
  m_bAwaitingResult = true;
}

void SBattlePresentMng::PlayEvent(const SBattlePresentEvent& event) {
  switch (event.m_Type) {
    case eBattleEvent_ThirdBoutSetUp:
      ApplyKicks(3);
      m_fTimeScale = 1.0f;
      break;
    case eBattleEvent_BoutLineUp:
      if (event.m_C == 2 || event.m_C == 3) ApplyKicks(static_cast<uint8_t>(event.m_C));
      break;
    case eBattleEvent_Damage:
      ApplyDamage(event);
      break;
    default:
      break;
  }
  // Called last, so the hooks find the fighters as they stand after the kicks or the damage.
  m_pHooks->PlayEvent(event);
}

// The pointer goes into the row itself and holds only until the row is refilled or ApplyKicks
// rebuilds it.
const STempFightInfo* SBattlePresentMng::GetFighter(int side, int index) const {
  if (side != 0 && side != 1) return nullptr;
  const std::vector<STempFightInfo>& fighters = side == 0 ? m_Side0 : m_Side1;
  return index >= 0 && static_cast<size_t>(index) < fighters.size() ? &fighters[index] : nullptr;
}

void SBattlePresentMng::ApplyKicks(uint8_t bout) {
  if (bout != 2 && bout != 3) return;
  const auto kick = m_KickData.find(bout);
  if (kick == m_KickData.end()) return;
  // Leavers are indexes into the row as it was before, hence the rebuilding: from A, B, C, D the
  // leavers 0 and 2 leave B, D, whereas erasing 0 in place would shift D to index 2.
  const auto drop = [](std::vector<STempFightInfo>& fighters, const std::vector<uint8_t>& leavers) {
    std::vector<STempFightInfo> kept;
    for (size_t i = 0; i < fighters.size(); ++i) {
      if (std::find(leavers.begin(), leavers.end(), i) == leavers.end()) kept.push_back(std::move(fighters[i]));
    }
    fighters = std::move(kept);
  };
  drop(m_Side0, kick->second.m_Side0Leavers);
  drop(m_Side1, kick->second.m_Side1Leavers);
}

void SBattlePresentMng::ApplyDamage(const SBattlePresentEvent& event) {
  if (gx::GxLabelProtocol* label = m_pHooks->GetNumberLabel(event.m_B, event.m_A)) {
    label->setString("0");
    SNumShowControl counter;
    counter.m_fDuration = kNumberCountTime * m_fTimeScale;
    counter.m_Value = event.m_C;
    counter.m_pLabel = label;
    m_NumCounters.push_back(counter);
  }
  std::vector<STempFightInfo>& fighters = event.m_B == 0 ? m_Side0 : m_Side1;
  if ((event.m_B == 0 || event.m_B == 1) && event.m_A >= 0 && static_cast<size_t>(event.m_A) < fighters.size()) {
    // A negative damage heals, never above the maximum.
    STempFightInfo& fighter = fighters[event.m_A];
    // 64 bits keep the subtraction from overflowing. At 100 of 120 a damage of -50 gives 150, held
    // to 120, and one of 130 gives -30, held to 0. The inner max keeps the upper bound from
    // falling below the lower, which clamp does not allow.
    const int64_t left = static_cast<int64_t>(fighter.m_CurHP) - event.m_C;
    fighter.m_CurHP = static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::max(fighter.m_MaxHP, 0)));
  }
}

void SBattlePresentMng::SetSpeed(float timeScale, int32_t quick) {
  m_fTimeScale = UsableBattleTimeScale(timeScale);
  m_Quick = quick;
}

void SBattlePresentMng::SetStoryBattle() {
  m_Result.m_Kind = eGodBattle_Story;
  m_bStoryBattle = true;
  m_bResultInHand = true;
}

void SBattlePresentMng::ExitBattleShow(bool returning) {
  // While a playback runs, the emptied list makes Update end it through EndPlayback.
  m_NumCounters.clear();
  m_Events.clear();
  m_pHooks->OnBattleShowLeft(returning, m_Result);
  if (m_JingYingOpen != 0) {
    S_C_GS_OpenJingYingMessionDlg open;
    SendMsgClientToGameServer(NMSG_C_GS_OpenJingYingMissionDlg, open, false);
    m_pHooks->RequestActivityInfo(kEliteActivityID);
  }
  if (m_ActivityOpen != 0 && m_ActivityID != -1) {
    S_C_GS_OpenActivityMissionDlg open;
    open.m_Activity = m_ActivityID;
    SendMsgClientToGameServer(NMSG_C_GS_OpenActivityMissionDlg, open, false);
    m_ActivityOpen = 0;
    if (m_Result.m_Won != 0) m_pHooks->RequestActivityInfo(m_ActivityID);
  }
  m_JingYingOpen = 0;
}

void SBattlePresentMng::FinishBattle() {
  m_LoseCount = m_Result.m_Won != 0 ? 0 : m_LoseCount + 1;
  // The state is reset before the hook runs, so the flags of a battle begun from the hook are not
  // overwritten here. m_Result stays, as ExitBattleShow still reads it.
  m_bPlaying = false;
  m_bBattleOpen = false;
  m_bResultInHand = false;
  m_bAwaitingResult = false;
  m_bFinishedEarly = false;
  m_bStoryBattle = false;
  m_pHooks->OnBattleFinished(m_Result);
  // No step follows a result of an unknown kind: the view is left at once.
  if (m_Result.m_Kind < eGodBattle_Stage || m_Result.m_Kind > eGodBattle_Story) ExitBattleShow(false);
}

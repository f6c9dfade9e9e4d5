// The server's dynamic activities: their definitions and the player's
// progress kept in the game state, the dialog's content and list refreshed;
// the activity factors and their badges; the silver-for-ingots info; the
// activity information for the activity window; the cook-pill records; the
// activity points lottery's state.
#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/CookPillRecords.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/SwardPointRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"

namespace {

// The two values of m_Command that OnActivityInfo acts on: 0 handles the whole list, 1 refreshes
// only the selected activity.
constexpr uint8_t kActivityList = 0;
constexpr uint8_t kOneActivity = 1;
constexpr int kWishTreeActivity = 10004;
// Ids from here up add to the runs-left sum in OnActivityInfo; 10004, one below, only sets the
// wish-tree flag.
constexpr int kFirstCountedActivity = 10005;

// The player's progress in an activity; null when none is held.
SDynamicActivityData* HeldProgress(uint32_t activityID) {
  auto& held = g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities;
  // A lookup with find leaves the map unchanged, so a message about an unknown activity adds no
  // empty entry. The pointer goes into the map itself: use it at once, before an entry is removed
  // or the whole record is read anew.
  const auto found = held.find(activityID);
  return found != held.end() ? &found->second : nullptr;
}

}  // namespace

// Returns true for an id it has a case for, even when the record could not be read, so that
// DispatchOwnCase stops there. False passes the id on to the rewards dispatcher and, after that,
// to ApplyToGameState.
bool CSmGameLayer::DispatchActivitiesCase(uint16_t id, const NFX30::MPackHeader& header) {
  SGameData& data = g_GameData;
  switch (id) {
    case NMSG_GS_C_DynamicActivityRefresh: {
      SDynamicActivityToClientGroup group;
      if (Read(group, header, "sCurRefreshInfo", __LINE__)) OnDynamicActivityRefresh(group);
      return true;
    }
    case NMSG_GS_C_DynamicActivityClientMng:
      // Reads straight into the game state, in place of the progress held so far; no dialog is
      // refreshed from here.
      Read(data.m_sDynamicActivityPlayerDataMng, header, "g_GameData.m_sDynamicActivityPlayerDataMng", __LINE__);
      return true;
    case NMSG_GS_C_DynamicActivitySubDone:
    case NMSG_GS_C_DynamicActivityRewardGone: {
      SDynamicActivitySyncSubDone done;
      if (!Read(done, header, "sCurDoneInfo", __LINE__)) return true;
      // Both messages carry the same record, so the id alone decides the stored state: 1 for
      // SubDone, 0 for RewardGone. Only the first redraws the shown activity.
      const bool claimable = id == NMSG_GS_C_DynamicActivitySubDone;
      if (SDynamicActivityData* held = HeldProgress(done.m_ActivityID)) held->m_SubStates[done.m_SubID] = claimable ? 1 : 0;
      if (claimable) RefreshShownActivity();
      return true;
    }
    case NMSG_GS_C_DynamicActivityRelativeCount: {
      SDynamicActivitySyncRelativeCount count;
      if (!Read(count, header, "sCurRelativeCount", __LINE__)) return true;
      if (SDynamicActivityData* held = HeldProgress(count.m_ActivityID)) held->m_Progress = count.m_Progress;
      RefreshShownActivity();
      return true;
    }
    case NMSG_GS_C_DynamicActivityGetRewardNum: {
      SDynamicActivitySyncGetRewardNum claims;
      if (!Read(claims, header, "sGetRewardNum", __LINE__)) return true;
      // The count is stored only for an activity already held, but the redraw below runs either
      // way.
      if (SDynamicActivityData* held = HeldProgress(claims.m_ActivityID)) {
        held->m_ClaimCounts[claims.m_SubID] = claims.m_ClaimCount;
      }
      RefreshShownActivity();
      return true;
    }
    case NMSG_GS_C_PlayerCoff:
      // OnDynamicActivityCoff takes no argument, so the factors have to be in the game state
      // before it is called.
      if (Read(data.m_sPlayerDynamicActivityCoff, header, "g_GameData.m_sPlayerDynamicActivityCoff", __LINE__)) {
        OnDynamicActivityCoff();
      }
      return true;
    case NMSG_GS_C_DynamicActivityData: {
      SDynamicActivityData activity;
      if (!Read(activity, header, "sCurActivity", __LINE__)) return true;
      // Unlike the progress updates above, this adds the activity when it is not held yet and
      // replaces it when it is. The list may thus have gained an entry, so the list is refreshed
      // and not just the content.
      data.m_sDynamicActivityPlayerDataMng.m_Activities[activity.m_ActivityID] = activity;
      GetUIRoot().m_DynamicActivityDlg.RefreshActivityList();
      return true;
    }
    case NMSG_GS_C_ACTIVITY_RemoveDynamicActivity: {
      SSimpleComMsg msg;
      // The removal runs only after a good read, and the list is refreshed only when
      // RemoveDynamicActivity returns true.
      if (Read(msg, header, "sInfo", __LINE__) && data.RemoveDynamicActivity(msg)) {
        GetUIRoot().m_DynamicActivityDlg.RefreshActivityList();
      }
      return true;
    }
    case NMSG_GS_C_CookPill: {
      // The record is read and then dropped; returning true still marks the id as handled.
      SCookPillCmd discarded;
      Read(discarded, header, "sCookPillCmd", __LINE__);
      return true;
    }
    case NMSG_GS_C_GetCookPillSystemVariable:
      Read(data.m_CookPillVariables, header, "sGetCookPillSystemVariableCmd", __LINE__);
      return true;
    case NMSG_GS_C_ZhaoCaiShenFu: {
      S_GS_C_ZhaoCaiShenFu info;
      if (Read(info, header, "sZhaoCaiShenFu", __LINE__)) GetUIRoot().m_UIMain.OnZhaoCaiShenFu(info);
      return true;
    }
    case NMSG_GS_C_GetActivityInfo: {
      SGetActivityInfoCmd info;
      if (Read(info, header, "sGetActivityInfoCmd", __LINE__)) OnActivityInfo(info);
      return true;
    }
    case NMSG_GS_C_ActiveSwardPointInfo: {
      SActiveSwardPointInfo info;
      if (Read(info, header, "sActivityRewardPoint", __LINE__)) GetUIRoot().m_ActivityRewardDlg.SetPointInfo(info);
      return true;
    }
    default:
      return false;
  }
}

void CSmGameLayer::RefreshShownActivity() {
  CSmDynamicActivityDlg& dialog = GetUIRoot().m_DynamicActivityDlg;
  // A hidden dialog is left alone; the new progress is already in the game state by the time this
  // is called.
  if (dialog.isVisible()) dialog.RefreshActivityContent();
}

void CSmGameLayer::OnActivityInfo(const SGetActivityInfoCmd& info) {
  // Stored before anything is refreshed, because RefreshSelectedInfo and RefreshActivityList are
  // given no data. This and closing the waiting box happen for any command, also one that is
  // neither 0 nor 1.
  g_GameData.m_ActivityInfo = info;
  ShowWaiting(false);
  if (info.m_Command == kOneActivity) {
    GetUIRoot().m_UIActivitySelWnd.RefreshSelectedInfo();
    return;
  }
  if (info.m_Command != kActivityList) return;
  CSmUIActivitySelWnd& window = GetUIRoot().m_UIActivitySelWnd;
  // The runs left today of the counted activities, summed modulo 2^32 and
  // passed on modulo 256.
  uint32_t runsLeft = 0;
  for (const SGetActivityInfoCmd::SActivityInfo& activity : info.m_Activities) {
    if (activity.m_ActivityID >= kFirstCountedActivity) {
      // Unsigned arithmetic keeps a used count above the total well defined: it lowers the sum.
      // With totals 5 and 1 and used counts 3 and 2, the terms are 2 and 2^32 - 1, and the sum is
      // 1.
      runsLeft += static_cast<uint32_t>(activity.m_TotalCount) - static_cast<uint32_t>(activity.m_UsedCount);
    }
    if (activity.m_ActivityID == kWishTreeActivity) window.SetWishTreeFlag(activity.m_bFlag);
  }
  // Only the low byte gets through: 300 runs left are passed on as 44, and 256 as 0.
  GetUIRoot().m_UIMain.OnActivityInfoHook(static_cast<int>(runsLeft & 0xFF));
  // Only a list with a zero m_SecondInt opens the window. With another value the stored info, the
  // wish-tree flag and the main screen's count are still updated, but the window is neither opened
  // nor refreshed.
  if (info.m_SecondInt == 0) {
    window.setVisible(true);
    window.RefreshActivityList();
  }
}

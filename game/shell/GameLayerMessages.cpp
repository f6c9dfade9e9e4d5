#include <cctype>
#include <map>
#include <string>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CTextTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/battle/CBattleRelive.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/social/TeamNotices.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/CommonTipsRecords.h"
#include "game/protocol/CookPillRecords.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmScene.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DeviceIdentitySource.h"
#include "game/state/GameData.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"

namespace {

constexpr uint8_t kOpeningPanels[] = {5, 0, 22, 23};
constexpr uint8_t kVipPackages = 2;
constexpr int kCommonTipsNotice = 2;
constexpr float kStoryStepDelay = 1.1f;
const char kIngotShort[] = "元宝不足！";

size_t DigitRun(const std::string& text, size_t from) {
  size_t end = from;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
    ++end;
  }
  return end - from;
}

// The text of "&name<k>": a text parameter first, else a text-id parameter.
bool FindNameText(const SCommonTipsInfo& tips, const std::string& digits, std::string& out) {
  if (digits.size() > 3) {
    return false;
  }
  const int key = std::stoi(digits);
  if (auto it = tips.m_TextParams.find(static_cast<uint8_t>(key)); key <= 255 && it != tips.m_TextParams.end()) {
    out = it->second;
    return true;
  }
  if (auto it = tips.m_TextIDParams.find(static_cast<uint8_t>(key)); key <= 255 && it != tips.m_TextIDParams.end()) {
    out = GetTextByID(it->second);
    return true;
  }
  return false;
}

}  // namespace

std::string FormatCommonTips(const SCommonTipsInfo& tips) {
  static const std::string kName = "&name";
  const std::string text = GetTextByID(tips.m_TextID);
  std::string result;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t amp = text.find('&', pos);
    if (amp == std::string::npos) {
      break;
    }
    result.append(text, pos, amp - pos);
    pos = amp;
    std::string value;
    if (text.compare(amp, kName.size(), kName) == 0) {
      // "&name" with its whole digit run, so "&name1" never matches inside "&name10".
      const size_t digits = DigitRun(text, amp + kName.size());
      if (digits > 0 && FindNameText(tips, text.substr(amp + kName.size(), digits), value)) {
        result += value;
        pos = amp + kName.size() + digits;
        continue;
      }
    } else if (DigitRun(text, amp + 1) >= 3) {
      // A number placeholder is always three digits: "&007", "&042", "&150".
      const int key = std::stoi(text.substr(amp + 1, 3));
      if (auto it = tips.m_NumParams.find(static_cast<uint8_t>(key)); key <= 255 && it != tips.m_NumParams.end()) {
        result += std::to_string(it->second);
        pos = amp + 4;
        continue;
      }
    }
    result += '&';
    ++pos;
  }
  if (pos < text.size()) {
    result.append(text, pos, std::string::npos);
  }
  return result;
}

void CSmGameLayer::OnFormulaPara() {
  S_C_GS_ClientInfo info;
  CDeviceIdentitySource& device = GetDeviceIdentitySource();
  info.m_strDeviceID = device.GetDeviceId();
  info.m_strIP = device.GetIpAddress();
  info.m_strMac = device.GetMacAddress();
  SendMsgClientToGameServer(NMSG_C_GS_ClientInfo, info, false);
  for (uint8_t panel : kOpeningPanels) {
    SCC2GS_ApplyPanelItem apply;
    apply.m_Panel = panel;
    SendMsgClientToGameServer(NMSG_C_GS_ApplyPanelItem, apply, false);
  }
  SCookPillCmd cookPill;
  cookPill.m_Command = 1;
  SendMsgClientToGameServer(NMSG_C_GS_CookPill, cookPill, false);
  // Show flag 0: the reply is kept, the arena's log is not rebuilt.
  SPlayerEventLogCmd eventLog;
  eventLog.m_Command = 1;
  eventLog.m_ShowFlag = 0;
  SendMsgClientToGameServer(NMSG_C_GS_PlayerEventLog, eventLog, false);
  if (!m_PlayerInfo.m_CharInfo.IsNewCreate() && m_pScene->GetSceneID().m_CopyNumber != kNewHandMissionID) {
    GetUIRoot().m_UIGongGaoDlg.ShowDlg(true);
  }
  // The team system learns the own player and tells its notices.
  CClientTeam* team = GetTeamClientSystem();
  team->SetSelfInfo(m_PlayerInfo.GetGID(), m_PlayerInfo.m_CharInfo.m_strName);
  team->SetNotifyCallBackFun(&OnTeamNotice);
  SCC2GS_RequestPackageInclude package;
  package.m_Kind = kVipPackages;
  SendMsgClientToGameServer(NMSG_C_GS_RequestPackageInclude, package, false);
  GetUIRoot().m_UIDayTaskDlg.RequestDayTask();
}

void CSmGameLayer::OnCommonTips(const SCommonTipsInfo& tips) {
  m_Screens.AddSystemNotice(FormatCommonTips(tips), kCommonTipsNotice);
}

void CSmGameLayer::OnServerMsg(const SSimpleComMsg& msg) {
  int kind = -1;
  msg.GetInt(1, kind);
}

void CSmGameLayer::OnDynamicActivityRefresh(const SDynamicActivityToClientGroup& group) {
  g_GameData.ApplyDynamicActivityGroup(group);
}

void CSmGameLayer::OnDynamicActivityCoff() { m_Screens.ShowFactorBadges(g_GameData.m_sPlayerDynamicActivityCoff); }

void CSmGameLayer::OnTxpRelive(const SGS2CC_TxpReliveR& answer) {
  ShowWaiting(false);
  if (answer.m_Mode == 0 && answer.m_Result != 2) {
    // The refusal's OK ends the mission or restarts the team battle.
    ShowMsgBox(UTF8ToGB18030(kIngotShort), false, [] { GetBattleRelive().ReliveCancel(); });
  } else if (answer.m_Mode == 1 && answer.m_Result != 2) {
    m_Screens.ShowTip(kIngotShort);
  } else {
    GetBattleRelive().ReliveSelf();
  }
}

void CSmGameLayer::ShowStoryStep(int kind) {
  CSmUIBase& root = GetUIRoot();
  CSmUIGutTalk& talk = root.m_UIGutTalk;
  switch (kind) {
    case 2:
      // Prepared while the camp choice goes out (OnSimpleMsg lets it go).
      talk.HoldHoleText();
      break;
    case 1:
      talk.setVisible(false);
      break;
    case 0:
      talk.HideSpeakers();
      CSmUIGutTalk::s_bMainAfterTalk = CSmUIGutTalk::s_bBarAfterTalk = false;
      root.m_UIMain.setVisible(false);
      root.m_UIMainUp.SetBarHidden(true, false);
      break;
    default:
      break;
  }
}

void CSmGameLayer::OnSimpleMsg(const SSimpleComMsg& msg) {
  int kind = -1;
  msg.GetInt(1, kind);
  switch (kind) {
    case 2: {
      msg.GetInt(2, m_nNewGutStep);
      ShowStoryStep(kind);
      S_C_GS_GodCamp_SelCamp camp;
      camp.m_Camp = 1;
      SendMsgClientToGameServer(NMSG_C_GS_GodCampSelCamp, camp, false);
      SendNewGutStepGoNext();
      ShowWaiting(true);
      GetUIRoot().m_UIGutTalk.ReleaseHoldHoleText();
      break;
    }
    case 1:
      msg.GetInt(3, m_nNewGutStep);
      GetCorrespondControlMng().SetStoryBusy(true);
      ShowStoryStep(kind);
      g_BattlePresentMng.SetStoryBattle();
      EnterMission(kNewHandMissionID, 0, false);
      break;
    case 0: {
      int person = -1;
      msg.GetInt(2, person);
      msg.GetInt(3, m_nNewGutStep);
      if (m_pScene->GetPersonByTag(static_cast<uint32_t>(person)) != nullptr) {
        GetCorrespondControlMng().SetStoryBusy(true);
        runAction(gx::GxSequence::create(gx::GxActionInterval::create(kStoryStepDelay),
                                         gx::GxCallFunc::create(this, gx::gxSelector(&CSmGameLayer::SendNewGutStepGoNext)),
                                         nullptr));
      }
      ShowStoryStep(kind);
      break;
    }
    default:
      break;
  }
}

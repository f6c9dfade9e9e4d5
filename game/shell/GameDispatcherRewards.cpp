// The rewards' messages: the main screen's system prizes, reward-centre mark,
// vigor and online rewards; the reward centre's list and claims; the
// welfare's sign-in and chests; the login-day claims; the little aide's list;
// the battle-speed factor, the VIP day counters and the extra-run prices; the
// box-opening texts. Each record read goes to the game state or its screen; a
// record that cannot be read is dropped.
#include <string>

#include "game/data/TextConvert.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"

bool CSmGameLayer::DispatchRewardsCase(uint16_t id, const NFX30::MPackHeader& header) {
  SGameData& data = g_GameData;
  switch (id) {
    case NMSG_GS_C_SysPrizeCmd: {
      SSysPrizeCmd record;
      if (Read(record, header, "sSysPrizeCmd", __LINE__)) GetUIRoot().m_UIMain.SetSysPrizeList(record.m_All);
      return true;
    }
    case NMSG_GS_C_COMMON_CompensateExp: {
      SCompensateExp record;
      Read(record, header, "sCompensateExp", __LINE__);
      return true;
    }
    case NMSG_GS_C_JiangLiNumber: {
      S_GS_C_JiangLiNumber record;
      // The reward centre's button is marked while a reward can be claimed.
      if (Read(record, header, "sJiangLiNumber", __LINE__)) {
        GetUIRoot().m_UIMain.SetJingJiMark(record.m_ReadyCount > 0 ? 1 : 0);
      }
      return true;
    }
    case NMSG_GS_C_JiangLiList: {
      S_GS_C_JiangLiList record;
      if (!Read(record, header, "sJiangLiList", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_UIJiangLi.SetList(record.m_Rewards);
      return true;
    }
    case NMSG_GS_C_JiangLiAward: {
      S_GS_C_JiangLiAward record;
      if (!Read(record, header, "sJiangLiAward", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_UIJiangLi.OnAward(record);
      return true;
    }
    case NMSG_GS_C_BATTLE_Speed: {
      SSimpleComMsg msg;
      float factor = 0;
      if (!Read(msg, header, "sInfo", __LINE__) || !msg.GetFloat(1, factor)) return true;
      gFormulaPara_Orlyx.m_fBattleSpeed = factor;
      SSimpleComMsg answer;
      SendMsgClientToGameServer(NMSG_C_GS_BATTLE_SpeedAck, answer, false);
      return true;
    }
    case NMSG_GS_C_VIP_DayCounter: {
      SSimpleComMsg msg;
      if (Read(msg, header, "sInfo", __LINE__) && data.ApplyVipDayCounter(msg)) m_Screens.RefreshVipCounters();
      return true;
    }
    case NMSG_GS_C_MISSION_ExtraRunPrice: {
      SSimpleComMsg msg;
      int key = 0;
      int value = 0;
      if (Read(msg, header, "sInfo", __LINE__) && msg.GetInt(1, key) && msg.GetInt(2, value)) {
        data.m_ExtraRunPrices[static_cast<uint32_t>(key)] = static_cast<uint32_t>(value);
      }
      return true;
    }
    case NMSG_GS_C_Vigor: {
      S_GS_C_Vigor record;
      if (!Read(record, header, "sRewardVigor", __LINE__)) return true;
      GetUIRoot().m_UIMain.SetVigorReward(record);
      data.m_VigorReward = 1;
      return true;
    }
    case NMSG_GS_C_GodQianDaoAtrr: {
      SGodQianDaoAtrr record;
      if (!Read(record, header, "sGodQianDaoAtrr", __LINE__)) return true;
      data.ApplyQianDao(record);
      GetUIRoot().m_UIFuLiDlg.OnQianDaoResult();
      return true;
    }
    case NMSG_GS_C_GodFuLiFlag: {
      SGodFuLiFlag record;
      if (!Read(record, header, "sGodFuLiFlag", __LINE__)) return true;
      data.m_FuLiData.m_FuLiFlag = record;
      GetUIRoot().m_UIFuLiDlg.RefreshChests();
      m_Screens.ShowMessage(GB18030ToUTF8(record.m_Message));
      return true;
    }
    case NMSG_GS_C_GodOnlineReward: {
      SGodOnlineRewardAtrr record;
      if (!Read(record, header, "sGodOnlineRewardAtrr", __LINE__)) return true;
      // The main screen counts the time left down in the kept record.
      data.m_FuLiData.m_OnlineReward = record;
      GetUIRoot().m_UIMain.SetOnlineRewardButton(record);
      return true;
    }
    case NMSG_GS_C_FULI_ClearRewardFlag: {
      SSimpleComMsg msg;
      if (!Read(msg, header, "sGetNewRt", __LINE__)) return true;
      if (data.ApplyFuLiClearRewardFlag(msg)) GetUIRoot().m_UIFuLiNewDlg.ShowDlg();
      if (std::string text; msg.GetString(1, text)) m_Screens.ShowTip(GB18030ToUTF8(text));
      return true;
    }
    case NMSG_GS_C_LittleHelperInfo: {
      SLittleHelperInfo record;
      if (Read(record, header, "sLittleHelperInfo", __LINE__)) data.m_LittleHelperInfo = record;
      return true;
    }
    case NMSG_GS_C_OpenBox: {
      S_GS_C_OpenBoxRt record;
      if (Read(record, header, "sOpenBoxRt", __LINE__)) m_Screens.ShowMessage(GB18030ToUTF8(record.m_Text));
      return true;
    }
    default:
      return false;
  }
}

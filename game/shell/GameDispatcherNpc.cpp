// The game-server messages of NPCs: their offers open a stage dialog or the
// NPC talk, the big-hero and elite-stage records reach their dialogs, and
// the NPC shop is filled and closed; a record that cannot be read is
// dropped.
#include "game/protocol/BigHeroRecords.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"

bool CSmGameLayer::DispatchNpcCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_NpcInfo:
    case NMSG_GS_C_NpcJingYing:
    case NMSG_GS_C_NpcActivity:
    case NMSG_GS_C_NpcTeamExpedition:
    case NMSG_GS_C_NpcBigHero: {
      SGS2CCNpcInfo info;
      // The expedition's offer goes under its own spelling in the log.
      const char* label = id == NMSG_GS_C_NpcTeamExpedition ? "sNpcInfolist" : "sNpcInfoList";
      if (!Read(info, header, label, __LINE__)) return true;
      // The first stage offer opens the dialog of the id; only the talking
      // NPC's offers go to the talk without one.
      const SGodTaskMissionStruct* mission = info.GetFirstMission();
      if (mission == nullptr) {
        if (id == NMSG_GS_C_NpcInfo) GetUIRoot().m_UINpcDlg.OnNpcInfo(info);
        return true;
      }
      if (id == NMSG_GS_C_NpcInfo) GetUIRoot().m_UIMissionSelDlg.ShowDlg(*mission);
      if (id == NMSG_GS_C_NpcJingYing) GetUIRoot().m_UIJingYingMissionSelDlg.ShowDlg(*mission);
      if (id == NMSG_GS_C_NpcActivity) GetUIRoot().m_UIActivityMissionDlg.ShowDlg(*mission, info.m_bFlag);
      if (id == NMSG_GS_C_NpcTeamExpedition) GetUIRoot().m_UITeamEyptSel.GetEypteWnd()->SetTaskMission(*mission);
      if (id == NMSG_GS_C_NpcBigHero) GetUIRoot().m_UIBigHeroDlg.OpenBigHeroMissionDlg(*mission);
      return true;
    }
    case NMSG_GS_C_AllBigHeroInfo: {
      SAllBigHeroInfo heroes;
      if (Read(heroes, header, "sBigHeroInfo", __LINE__)) GetUIRoot().m_UIBigHeroDlg.UpdateBigHeroInfo(heroes);
      return true;
    }
    case NMSG_GS_C_UseHeroExpItemRt: {
      SGS2CC_UseHeroExpItemRt result;
      if (Read(result, header, "sUseExpItemRt", __LINE__)) GetUIRoot().m_UIBigHeroDlg.UseBigHeroExpRt(result);
      return true;
    }
    case NMSG_GS_C_JingYingItemSel: {
      SGS2CCJingYingItemSel selection;
      if (Read(selection, header, "sJingYingItemSel", __LINE__)) {
        GetUIRoot().m_UIJingYingMissionSelDlg.ShowSelMission(selection);
      }
      return true;
    }
    case NMSG_GS_C_NormalShopRet: {
      SGS2CC_NormalShopRet reply;
      if (!Read(reply, header, "sNormalShopTradeRet", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_UINpcShop.OnShopRet(reply);
      return true;
    }
    case NMSG_GS_C_NormalShopClose: {
      // The server closes the shop; the record itself changes nothing.
      SGS2CC_NormalShopRet reply;
      if (Read(reply, header, "sNormalShopReq", __LINE__)) GetUIRoot().m_UINpcShop.Close(false);
      return true;
    }
    default:
      return false;
  }
}

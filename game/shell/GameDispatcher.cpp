// The game-server dispatcher's entry: a message id goes by its route to the
// team, mail or skill system, or to the layer's own cases, which try each
// area's dispatcher file in turn (companions, missions, battles, then the
// scene, items, chat, main screen, NPCs, competition, shops, activities and
// rewards). The cases kept here: the story step, simple messages, the player
// record and formula parameters, entering a room, packet unites, common tips,
// the relive answer, the timed bulletins and server messages; the other ids
// of the table only update the game state.

#include <algorithm>
#include <array>

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/dialogs/main/CSmBulletinManage.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/net/PacketUnite.h"
#include "game/protocol/BulletinRecords.h"
#include "game/protocol/CommonTipsRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/VipRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/shell/GameDispatchTable.h"
#include "game/state/GameData.h"

bool CSmGameLayer::DispatchNetMessage(uint16_t id, const uint8_t* payload, uint32_t length,
                                      const NFX30::MPackHeader& header) {
  switch (GetGameMessageRoute(id)) {
    case EGameMessageRoute::eTeam:
      GetTeamClientSystem()->OnRecvTeamMsg(id, &header);
      return false;
    case EGameMessageRoute::eMail:
      GetClientMailSystem().OnNetMessage(id, header);
      return true;
    case EGameMessageRoute::eSkill:
      GetClientSkillSystem().HandleSkillMessage(id, payload, length);
      return true;
    case EGameMessageRoute::eNone:
      return true;
    case EGameMessageRoute::eCase:
      break;
  }
  DispatchOwnCase(id, payload, length, header);
  return true;
}

void CSmGameLayer::DispatchOwnCase(uint16_t id, const uint8_t* payload, uint32_t length,
                                   const NFX30::MPackHeader& header) {
  if (DispatchCompanionCase(id, header)) return;
  if (DispatchMissionCase(id, header)) return;
  if (DispatchBattleCase(id, header)) return;
  switch (id) {
    case NMSG_GS_C_NewGutStep: {
      SSToCNewGutStep step;
      if (Read(step, header, "sNewGutStep", __LINE__)) {
        SetNewGutStep(step.m_Step);
      }
      return;
    }
    case NMSG_GS_C_COMMON_SimpleMsg: {
      SSimpleComMsg msg;
      if (Read(msg, header, "sSimpleMsg", __LINE__)) {
        OnSimpleMsg(msg);
      }
      return;
    }
    case NMSG_GS_C_PlayerInfo: {
      SActPlayerInfo info;
      if (Read(info, header, "sPlayerInfo", __LINE__)) {
        OnPlayerInfo(info);
      }
      return;
    }
    case NMSG_GS_C_FormulaPara:
      if (Read(gFormulaPara_Orlyx, header, "gFormulaPara_Orlyx", __LINE__)) {
        OnFormulaPara();
      }
      return;
    case NMSG_GS_C_SCENE_EnterRoom:
      OnEnterRoom(payload, length);
      return;
    case NMSG_GS_C_COMMON_PacketUnite: {
      SPacketUniteSystem unite;
      if (Read(unite, header, "sPacketUnite", __LINE__)) {
        m_Poll.OnPacketUnite(unite, header);
      }
      return;
    }
    case NMSG_GS_C_COMMON_CommonTips:
    case NMSG_GS_C_COMMON_CommonTipsEx: {
      SCommonTipsInfo tips;
      if (Read(tips, header, "sCommonMsg", __LINE__)) {
        OnCommonTips(tips);
      }
      return;
    }
    case NMSG_GS_C_RELIVE_TxpReliveR: {
      SGS2CC_TxpReliveR answer;
      if (Read(answer, header, "sGS2CC_TxpReliveR", __LINE__)) {
        OnTxpRelive(answer);
      }
      return;
    }
    case NMSG_GS_C_BULLETIN_FixTimeBulletinList: {
      SGS2CCCBulletinListInfo bulletins;
      if (Read(bulletins, header, "sFixTimeBulletinList", __LINE__)) {
        CSmBulletinManage::SetFixTimeBulletinList(bulletins.m_List);
      }
      return;
    }
    case NMSG_GS_C_COMMON_ServerMsg: {
      SSimpleComMsg msg;
      if (Read(msg, header, "sMsg", __LINE__)) {
        OnServerMsg(msg);
      }
      return;
    }
    default:
      if (DispatchSceneCase(id, header)) return;
      if (DispatchItemCase(id, header)) return;
      if (DispatchChatCase(id, header)) return;
      if (DispatchMainCase(id, header)) return;
      if (DispatchNpcCase(id, header)) return;
      if (DispatchCompetitionCase(id, header)) return;
      if (DispatchShopsCase(id, header)) return;
      if (DispatchActivitiesCase(id, header)) return;
      if (DispatchRewardsCase(id, header)) return;
      break;
  }
  // The other ids of the table: the game state keeps the records it knows;
  // nothing else in the client takes them.
  ApplyToGameState(id, header);
}

void CSmGameLayer::ApplyToGameState(uint16_t id, const NFX30::MPackHeader& header) {
  SGameData& data = g_GameData;
  switch (id) {
    case NMSG_GS_C_VipTypeInitInfo:
      if (SGS2CC_VipTypeInitInfo info; Read(info, header, "g_GameData.m_sVipTypeInitInfo", __LINE__)) {
        data.ApplyVipTypeInitInfo(info);
      }
      break;
    case NMSG_GS_C_VIP_KeyCounter:
      if (SSimpleComMsg msg; Read(msg, header, "sInfo", __LINE__)) data.ApplyVipKeyCounter(msg);
      break;
    case NMSG_GS_C_FirstWoInfo:
      Read(gFormulaPara_Orlyx.m_WoInfo, header, "gFormulaPara_Orlyx.m_WoInfo", __LINE__);
      break;
    case NMSG_GS_C_MINGGE_SoulData:
    case NMSG_GS_C_MINGGE_SummonMask:
    case NMSG_GS_C_MINGGE_OpenSlots:
    case NMSG_GS_C_MINGGE_SummonResult:
    case NMSG_GS_C_MINGGE_DevourResult:
      if (SSimpleComMsg msg; Read(msg, header, "sInfo", __LINE__)) OnMingGeMessage(id, msg);
      break;
    case NMSG_GS_C_FuLiRewardInfoNewTotal:
      Read(data.m_sFuLiRewardInfoNewTotal, header, "g_GameData.m_sFuLiRewardInfoNewTotal", __LINE__);
      break;
    case NMSG_GS_C_PointConsumeInfo:
      Read(data.m_sPointConsumeInfo, header, "g_GameData.m_sPointConsumeInfo", __LINE__);
      break;
    default:
      break;
  }
}

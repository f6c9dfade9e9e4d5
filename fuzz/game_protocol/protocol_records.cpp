// Reads arbitrary bytes as one of the scene-object, field-combat, skill-data,
// battle-unit command, generic, tip, bulletin, system-message, mail, team
// and centre-server records; the first
// byte picks the record. A record that reads whole must write bytes that read
// back into a record writing the same bytes, except records whose links may
// hold items, which must only write.
#include <cstddef>
#include <cstdint>

#include "fuzz/game_protocol/RecordRoundTrip.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/protocol/BulletinRecords.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/CommonTipsRecords.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/MailRecords.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/PayOrderRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/SkillRequestRecords.h"
#include "game/protocol/TeamMessageRecords.h"
#include "game/protocol/TeamTerraceRecords.h"
#include "game/protocol/VoiceChatRecords.h"
#include "game/protocol/WorldBossRecords.h"

namespace {

// Pairs each record type with the test it must pass; the entry point hands the raw input to
// RunPickedChecker, which calls one table entry on the bytes after the first. Check writes the
// record it read, reads that back through ReadFromSerializeBufferEx and aborts unless a second
// write gives the same length and bytes. ReadThenWrite stops after the first write and compares
// nothing. In both, a record that fails its first read ends the run quietly. An entry's position
// is part of the input format, so inserting or moving one makes stored inputs exercise other
// types.
constexpr RecordChecker kCheckers[] = {
    Check<SGS2CC_GSActiveObj>,
    Check<SGS2CC_GSDisableActiveObj>,
    Check<SGS2CC_GSDestroyObj>,
    Check<SObjUpdatePropMsgInfo>,
    Check<SReceiveCommandMsgInfo>,
    Check<SCC2GS_GSObjectCmd>,
    Check<SGS2CC_EnterRoom>,
    Check<SCC2GS_EnterRoomReturn>,
    Check<S_C_GS_ClientSceneLoadOK>,
    Check<S_C_GS_GoMap>,
    Check<SNewSync_Move>,
    Check<SNewSync_UseSkill>,
    Check<SNewSync_Damage>,
    Check<SRefreshNewNpcObj>,
    Check<SRefreshObjState>,
    Check<SRefreshNewObjAttr>,
    Check<SRefreshNewActivitySync>,
    Check<PlayerHitBossInfo>,
    Check<PlayerHitBossFrontList>,
    Check<SHitBossSortInfo>,
    Check<SCC2GS_TxpReLive>,
    Check<SGS2CC_TxpReliveR>,
    Check<SCompensateExp>,
    Check<S_GS_C_DynamicSceneShowRule>,
    Check<S_GS_C_Chg_Ectype_Ping_State>,
    Check<SSkillDataInfo_SwardSoul>,
    Check<SBattleUnitBuffer_SwordSoul>,
    Check<SCC2GS_LearnSkill>,
    Check<SCC2GS_PracticeSkill>,
    Check<SCC2GS_Puton_skill>,
    Check<SGS2CC_LearnSkillRT>,
    Check<SGS2CC_PracticeSkillRT>,
    Check<SGS2CC_Puton_rt>,
    Check<SSimpleComMsg>,
    Check<SCommonTipsInfo>,
    Check<SGS2CCCBulletinInfo>,
    Check<SGS2CCCBulletinListInfo>,
    Check<SHyperlinkData>,
    Check<SBaseAccessoryData>,
    ReadThenWrite<SGS2CC_SystemMsg>,  // links may hold items
    Check<SGS2CC_ConsoleMsg>,
    Check<SCC2GS_GMCmd>,
    Check<SActActiveGMRightInfo>,
    Check<SGS2CC_ActiveGmRightReturn>,
    Check<S_C_GS_GetVoiceChatData>,
    Check<S_GS_C_GetVoiceChatData>,
    ReadThenWrite<SCC2CS_ChanelChat>,  // links may hold items
    ReadThenWrite<SCS2CC_ChanelChat>,  // links may hold items
    Check<SCC2CS_QueryRoleCreditBoardInfo>,
    Check<SCC2CS_CreditBoardFight>,
    Check<SCreditBoardRoleInfo>,
    Check<SCS2CC_QueryRoleCreditBoardInfoRet>,
    Check<SCC2CS_RequestTeamTerraceInfo_ZhaoMu>,
    Check<SCS2CC_ReturnTeamTerraceInfo_ZhaoMu>,
    Check<SCS2C_PayWo_Request_OrderNumRt>,
    Check<SRefreshNewPlayer>,
    Check<SAttackDataInfo>,
    Check<SDamageDataInfo>,
    Check<SSkillBulletData>,
    Check<SRoleBigStateChange>,
    Check<SBeginIntonate>,
    Check<SEffectBufferInfo>,
    Check<SOnePageMailRequest>,
    Check<SOnePageMailReturn>,
    Check<SReadMailRequest>,
    Check<SDeleteMail>,
    Check<SDeleteMailReturn>,
    Check<SAttachmentRecvRequest>,
    Check<SMail_MailNum>,
    Check<SMailResult>,
    Check<SLinkManList>,
    Check<SAddLinkManReturn>,
    Check<SDelLinkManReturn>,
    ReadThenWrite<SRecvNewMail>,           // items, and day numbers kept as seconds
    ReadThenWrite<SReadMailReturn>,        // the same
    ReadThenWrite<SAttachmentRecvReturn>,  // items
    Check<STeamDataInfo>,
    Check<STeamPlayerInfo>,
    Check<SCreateTeamRequest>,
    Check<SInviteTeamRequest>,
    Check<STeamResultReturn>,
    Check<SApplyTeamRequest>,
    Check<SApplyTeamReturn>,
    Check<SLeaveTeamRequest>,
    Check<STeamC2CCmd>,
    Check<STeamEnterRoom>,
    Check<SCreateTeamReturn>,
    Check<SInviteTeamIncept>,
    Check<SApplyTeamIncept>,
    Check<SUptoCaptionIncept>,
    Check<STeamUpdataClient>,
    Check<STeamChangePosReturn>,
    Check<STeammateDie>,
    Check<STeamSceneUpdataInfo>,
    Check<STeamScenePlayerPos>,
    Check<STeamRoomReadyNotify>,
    Check<STeamRoomReadyReturn>,
    Check<STeamAttackCore>,
};

}  // namespace

// The input is one pick byte and a payload: the bytes 01 AA BB run
// Check<SGS2CC_GSDisableActiveObj> on AA BB. The record and the buffer it is read from are locals
// of the checker, built anew for each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The table goes in as a reference to an array, so its length is deduced and follows the
  // entries. The pick is the first byte modulo that length: with 98 entries, 0, 98 and 196 all
  // reach the first one, and 255 reaches index 59. One byte can tell apart at most 256 entries.
  // Empty input returns before the pick is read, and a single byte gives the checker a size of 0.
  RunPickedChecker(kCheckers, data, size);
  // Refused and accepted records both end here with 0; a mismatch does not, because Check aborts
  // the process first, which libFuzzer reports as a crash.
  return 0;
}

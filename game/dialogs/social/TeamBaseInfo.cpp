/*
 * Fills team member records from the player records that the scene hooks look up. Both entry
 * points share one helper for the common fields, and the own player's record gets further ones.
 * When no player is found they return false and leave the output untouched.
 */
#include "game/dialogs/social/CClientTeam.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"

namespace {

// What a member record takes from a player record.
void FillBase(const SActPlayerInfo& player, STeamPlayerInfo& out) {
  const SActCharacterInfo& character = player.m_CharInfo;
  out.m_PlayerID = player.GetGID();
  out.m_Name = character.m_strName;
  out.m_Info = character.m_Value3;
  out.m_Level = static_cast<uint16_t>(character.GetClientShowLevel());
  out.m_Kind1 = character.m_Byte1;
  out.m_Kind2 = character.m_Sex;
  out.m_Kind3 = character.m_ZhiYe;
}

}  // namespace

bool GetSelfBaseInfo(STeamPlayerInfo& out) {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player == nullptr) return false;
  FillBase(*player, out);
  const SActCharacterInfo& character = player->m_CharInfo;
  out.m_SceneID = character.m_SceneID;
  out.m_Name2 = character.m_strText2;
  out.m_ShowValue = character.m_ModelValue;
  CSmBuddyMng* buddies = GetMyBuddyMng();
  // Both the buddy manager and a buddy at position 0 may be missing; the value is then set to 0,
  // so nothing stale stays in the caller's record.
  const SActBuddyInfo* first = buddies != nullptr ? buddies->GetBuddyInfoByPos(0) : nullptr;
  out.m_Values[0] = first != nullptr ? first->m_Attr.GetAttr(0) : 0;
  return true;
}

// Sets only the common fields: the scene, second name, show value and first value keep what the
// caller's record held.
bool GetPlayerBaseInfo(uint32_t id, STeamPlayerInfo& out) {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfoByGID(id);
  if (player == nullptr) return false;
  FillBase(*player, out);
  return true;
}

#include "game/shell/GameStateLink.h"

#include "game/dialogs/social/CClientChat.h"
#include "game/scene/SceneAccessors.h"
#include "game/shell/CSmGameLayer.h"
#include "game/state/CSmBuddyMng.h"

SGodLineupSInfo CGameStateLink::GetOwnLineup() {
  const CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr ? own->GetLineupInfo() : SGodLineupSInfo();
}

uint32_t CGameStateLink::GetSelfBuddyExcelID() {
  const CSmGameLayer* game = GetGame();
  return game != nullptr ? static_cast<uint32_t>(game->GetSelfBuddyExcelID()) : SActBuddyInfo::kNoBuddy;
}

void CGameStateLink::AddSystemChatMsg(const std::string& text) { GetClientChatSystem()->AddSystemMsg("%s", text.c_str()); }

#include "tools/sample/servers/SampleGameHud.h"

#include <algorithm>
#include <memory>

#include "game/protocol/FieldSyncRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

// The hero's magic attack and defence and its hit rate: enough for its
// strikes to hit and fell the encounter's monsters; a defence low enough
// that the camp's bandits (magic attack 426), striking a hero who stands
// still among them, fell it within seconds.
constexpr int kHeroMagicAttack = 540;
constexpr int kHeroMagicDefence = 300;
constexpr int kHeroHitRate = 9000;

// The own figure's attributes: the entering character's hero with its life
// and the attributes its strikes need.
std::pair<uint16_t, nettest::Bytes> OwnAttributes(const nettest::SGameScript& script) {
  SRefreshNewPlayer own;
  own.m_ObjID = kSampleSelfObject;
  own.m_GlobalID = script.character.globalID;
  own.m_PlayerData.m_UpdateType = eBuddyInfo_Full;
  own.m_PlayerData.m_ExcelID = SampleHeroID(script);
  own.m_PlayerData.m_Level = script.character.level;
  SActRoleAttrBlock& attr = own.m_PlayerData.m_Attr;
  attr.m_Attr[0] = sample::kHeroLife;
  attr.m_Attr[2] = kHeroMagicAttack;
  attr.m_Attr[4] = kHeroMagicDefence;
  attr.m_Attr[7] = kHeroHitRate;
  return {NMSG_GS_C_SYNC_NewPlayerAttr, ServerPayload(own)};
}

// Puts the entering character's attributes last among the scene messages,
// in place of the ones put there before.
void PutOwnAttributes(nettest::SGameScript& script, std::pair<uint16_t, nettest::Bytes>& sent) {
  std::erase(script.sceneMessages, sent);
  sent = OwnAttributes(script);
  script.sceneMessages.push_back(sent);
}

}  // namespace

void AddSampleHud(nettest::SGameScript& script) {
  auto sent = std::make_shared<std::pair<uint16_t, nettest::Bytes>>();
  PutOwnAttributes(script, *sent);
  // The character that enters may be another than the first.
  script.onEnter = [previous = script.onEnter, sent](nettest::SGameScript& entered) {
    if (previous) previous(entered);
    PutOwnAttributes(entered, *sent);
  };
}

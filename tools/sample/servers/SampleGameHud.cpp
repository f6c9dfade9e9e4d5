#include "tools/sample/servers/SampleGameHud.h"

#include <utility>
#include <vector>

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
// (the hero record's, what it wears included) and the attributes its strikes
// need.
std::pair<uint16_t, nettest::Bytes> OwnAttributes(const nettest::SGameScript& script, const SSampleRoleOf& role) {
  SRefreshNewPlayer own;
  own.m_ObjID = kSampleSelfObject;
  own.m_GlobalID = script.character.globalID;
  own.m_PlayerData.m_UpdateType = eBuddyInfo_Full;
  own.m_PlayerData.m_ExcelID = SampleHeroID(script);
  own.m_PlayerData.m_Level = script.character.level;
  SActRoleAttrBlock& attr = own.m_PlayerData.m_Attr;
  attr.m_Attr[0] = SampleHeroLife(role, script);
  attr.m_Attr[2] = kHeroMagicAttack;
  attr.m_Attr[4] = kHeroMagicDefence;
  attr.m_Attr[7] = kHeroHitRate;
  return {NMSG_GS_C_SYNC_NewPlayerAttr, ServerPayload(own)};
}

}  // namespace

void AddSampleHud(nettest::SGameScript& script, const SSampleRoleOf& role) {
  // Every built map brings the attributes of the character that entered,
  // after the role's, the purse's and the bag's messages.
  script.onSceneBuilt = [previous = script.onSceneBuilt, role](nettest::SGameScript& built,
                                                         std::vector<std::pair<uint16_t, nettest::Bytes>>& messages) {
    if (previous) previous(built, messages);
    messages.push_back(OwnAttributes(built, role));
  };
}

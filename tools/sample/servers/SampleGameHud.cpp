#include "tools/sample/servers/SampleGameHud.h"

#include <algorithm>
#include <memory>

#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kHpAttribute = 0;

// The own figure's attributes: the entering character's hero with its life.
std::pair<uint16_t, nettest::Bytes> OwnAttributes(const nettest::SGameScript& script) {
  SRefreshNewPlayer own;
  own.m_ObjID = kSampleSelfObject;
  own.m_GlobalID = script.character.globalID;
  own.m_PlayerData.m_UpdateType = eBuddyInfo_Full;
  own.m_PlayerData.m_ExcelID = SampleHeroID(script);
  own.m_PlayerData.m_Level = script.character.level;
  own.m_PlayerData.m_Attr.m_Attr[0] = sample::kHeroLife;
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

Messages BanditHpAfterStrike(int& banditHp) {
  banditHp = std::max(banditHp - sample::kStrikeDamage, 0);
  SRefreshNewObjAttr hp;
  hp.m_ObjID = sample::kEncounterObject;
  hp.m_AttrNum = kHpAttribute;
  hp.m_Value = banditHp;
  return {{NMSG_GS_C_SYNC_ObjAttr, ServerPayload(hp)}};
}

void AddSampleHud(nettest::SGameScript& script) {
  auto sent = std::make_shared<std::pair<uint16_t, nettest::Bytes>>();
  PutOwnAttributes(script, *sent);
  // The character that enters may be another than the first.
  script.onEnter = [previous = script.onEnter, sent](nettest::SGameScript& entered) {
    if (previous) previous(entered);
    PutOwnAttributes(entered, *sent);
  };
  // The bandit's HP, shared by the copies of the script.
  auto banditHp = std::make_shared<int>(sample::kBanditHp);
  script.replies[NMSG_C_GS_SYNC_UseSkill] = [banditHp](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SNewSync_UseSkill use;
    if (!ReadFromSerializeBufferEx(use, msg.payload.data(), msg.payload.size(), "sUseSkill", __FILE__, __LINE__) ||
        use.m_ObjID != kSampleSelfObject) {
      return Messages();
    }
    return BanditHpAfterStrike(*banditHp);
  };
}

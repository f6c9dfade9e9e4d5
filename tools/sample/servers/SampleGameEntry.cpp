#include "tools/sample/servers/SampleGameEntry.h"

#include <memory>
#include <mutex>
#include <vector>

#include "game/net/RecordBytes.h"
#include "game/protocol/CreateInfoRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SceneObjectRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

// One map unit is 128 points.
constexpr float kMapUnit = 128;

// The activation of a player's figure at a map position (map units).
nettest::Bytes ActivePlayer(uint32_t objectId, const nettest::SLoginCharacter& character, float x, float y) {
  SGS2CC_GSActiveObj record;
  record.m_ObjID = objectId;
  auto* soldier = static_cast<SGSCreateInfoSoldier*>(record.NewCreateInfo(eObjKind_Player));
  soldier->m_PosX = x;
  soldier->m_PosY = y;
  soldier->m_GID = character.globalID;
  soldier->m_strName = character.name;
  soldier->m_Profession = character.profession;
  soldier->m_Sex = character.sex;
  const CMemoryBuffer bytes = WriteRecord(record);
  return nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

// True for the activation of one of the two figures the sample stands.
bool IsSampleFigure(const std::pair<uint16_t, nettest::Bytes>& message) {
  if (message.first != NMSG_GS_C_SCENE_ActiveObj) return false;
  SGS2CC_GSActiveObj record;
  return ReadFromSerializeBufferEx(record, message.second.data(), message.second.size(), "figure", __FILE__,
                                   __LINE__) &&
         (record.m_ObjID == kSampleSelfObject || record.m_ObjID == kSampleSelfObject + 1);
}

// The two figures of a built map stood for the character that plays it: the
// figures stood at the last entry are the last entering character's, so the
// session of the character beside it (a second player of the world) stands
// the two the other way round.
void StandFiguresFor(const nettest::SLoginCharacter& playing,
                     std::vector<std::pair<uint16_t, nettest::Bytes>>& messages) {
  auto self = messages.end();
  auto beside = messages.end();
  SGS2CC_GSActiveObj records[2];
  for (auto it = messages.begin(); it != messages.end(); ++it) {
    if (!IsSampleFigure(*it)) continue;
    SGS2CC_GSActiveObj record;
    ReadFromSerializeBufferEx(record, it->second.data(), it->second.size(), "figure", __FILE__, __LINE__);
    const bool isSelf = record.m_ObjID == kSampleSelfObject;
    (isSelf ? self : beside) = it;
    records[isSelf ? 0 : 1] = std::move(record);
  }
  const SGSCreateInfoSoldier* stood = records[0].GetInfoSoldier();
  const SGSCreateInfoSoldier* other = records[1].GetInfoSoldier();
  if (self == messages.end() || beside == messages.end() || stood == nullptr || other == nullptr ||
      other->m_GID != playing.globalID)
    return;
  // The places stay: only who stands on each changes.
  const auto character = [](const SGSCreateInfoSoldier& soldier) {
    nettest::SLoginCharacter c;
    c.globalID = soldier.m_GID;
    c.name = soldier.m_strName;
    c.profession = soldier.m_Profession;
    c.sex = soldier.m_Sex;
    return c;
  };
  self->second = ActivePlayer(kSampleSelfObject, character(*other), stood->m_PosX, stood->m_PosY);
  beside->second = ActivePlayer(kSampleSelfObject + 1, character(*stood), other->m_PosX, other->m_PosY);
}

// The character that entered last, shared by the two servers' threads.
struct SEntering {
  std::mutex mutex;
  bool known = false;
  nettest::SLoginCharacter character;
  bool hasBeside = false;
  nettest::SLoginCharacter beside;
};

}  // namespace

void StandSampleFigures(nettest::SGameScript& script, const nettest::SLoginCharacter* beside) {
  const float width = sample::kMapWidth * sample::kTileSize;
  const float height = sample::kMapHeight * sample::kTileSize;
  std::erase_if(script.sceneMessages, IsSampleFigure);
  std::vector<std::pair<uint16_t, nettest::Bytes>> figures;
  figures.push_back({NMSG_GS_C_SCENE_ActiveObj, ActivePlayer(kSampleSelfObject, script.character,
                                                             width / 2 / kMapUnit, height / 4 / kMapUnit)});
  if (beside != nullptr) {
    figures.push_back({NMSG_GS_C_SCENE_ActiveObj, ActivePlayer(kSampleSelfObject + 1, *beside,
                                                               width * 0.75f / kMapUnit, height * 0.3f / kMapUnit)});
  }
  script.sceneMessages.insert(script.sceneMessages.begin(), figures.begin(), figures.end());
}

void ShareEnteringCharacter(nettest::SLoginScript& login, nettest::SGameScript& game) {
  auto entering = std::make_shared<SEntering>();
  login.onEnter = [entering](const nettest::SLoginAccount& account, const nettest::SLoginCharacter& character) {
    std::lock_guard lock(entering->mutex);
    entering->known = true;
    entering->character = character;
    // Beside it the account's second character (the one that speaks), or
    // the first when the second is the one entering.
    const auto& all = account.characters;
    const size_t beside = all.size() > 1 && all[1].slot != character.slot ? 1 : 0;
    entering->hasBeside = beside < all.size() && all[beside].slot != character.slot;
    if (entering->hasBeside) entering->beside = all[beside];
  };
  game.onSceneBuilt = [previous = game.onSceneBuilt](nettest::SGameScript& script,
                                                     std::vector<std::pair<uint16_t, nettest::Bytes>>& messages) {
    if (previous) previous(script, messages);
    StandFiguresFor(script.character, messages);
  };
  game.onEnter = [entering](nettest::SGameScript& script) {
    std::lock_guard lock(entering->mutex);
    if (!entering->known) return;
    script.character = entering->character;
    StandSampleFigures(script, entering->hasBeside ? &entering->beside : nullptr);
  };
}

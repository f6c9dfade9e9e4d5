#include "tools/sample/servers/SampleGameEntry.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

// The character that entered last through the login server, which the game
// server's next entry plays, and the character beside each that entered.
struct SEntering {
  std::mutex mutex;
  bool known = false;
  nettest::SLoginCharacter character;
  std::map<uint32_t, std::optional<nettest::SLoginCharacter>> beside;  // by global id
};

// The two figures of a built map: the playing character in the map's
// middle, the one beside it (if any) a little to the right.
std::vector<std::pair<uint16_t, nettest::Bytes>> Figures(const nettest::SLoginCharacter& self,
                                                         const nettest::SLoginCharacter* beside) {
  const float width = sample::kMapWidth * sample::kTileSize;
  const float height = sample::kMapHeight * sample::kTileSize;
  std::vector<std::pair<uint16_t, nettest::Bytes>> figures;
  figures.push_back({NMSG_GS_C_SCENE_ActiveObj, ActivePlayer(kSampleSelfObject, self, width / 2 / kMapUnit,
                                                             height / 4 / kMapUnit)});
  if (beside != nullptr) {
    figures.push_back({NMSG_GS_C_SCENE_ActiveObj, ActivePlayer(kSampleSelfObject + 1, *beside,
                                                               width * 0.75f / kMapUnit, height * 0.3f / kMapUnit)});
  }
  return figures;
}

void ReplaceFigures(std::vector<std::pair<uint16_t, nettest::Bytes>>& messages, const nettest::SLoginCharacter& self,
                    const nettest::SLoginCharacter* beside) {
  std::erase_if(messages, IsSampleFigure);
  const auto figures = Figures(self, beside);
  messages.insert(messages.begin(), figures.begin(), figures.end());
}

}  // namespace

void StandSampleFigures(nettest::SGameScript& script, const nettest::SLoginCharacter* beside) {
  ReplaceFigures(script.sceneMessages, script.character, beside);
}

SampleBeside ShareEnteringCharacter(nettest::SLoginScript& login, nettest::SGameScript& game,
                                    std::optional<nettest::SLoginCharacter> scripted) {
  auto entering = std::make_shared<SEntering>();
  login.onEnter = [entering](const nettest::SLoginAccount& account, const nettest::SLoginCharacter& character) {
    std::lock_guard lock(entering->mutex);
    entering->known = true;
    entering->character = character;
    // Beside it the account's second character (the one that speaks), or
    // the first when the second is the one entering.
    const auto& all = account.characters;
    const size_t beside = all.size() > 1 && all[1].slot != character.slot ? 1 : 0;
    std::optional<nettest::SLoginCharacter>& besideIt = entering->beside[character.globalID];
    besideIt.reset();
    if (beside < all.size() && all[beside].slot != character.slot) besideIt = all[beside];
  };
  // Each session's map stands its own character in the middle.
  game.onSceneBuilt = [previous = game.onSceneBuilt, entering](
                          nettest::SGameScript& script, std::vector<std::pair<uint16_t, nettest::Bytes>>& messages) {
    if (previous) previous(script, messages);
    std::lock_guard lock(entering->mutex);
    const auto beside = entering->beside.find(script.character.globalID);
    // A character that never entered through the login server plays the
    // figures the script stands.
    if (beside == entering->beside.end()) return;
    ReplaceFigures(messages, script.character, beside->second ? &*beside->second : nullptr);
  };
  game.onEnter = [entering](nettest::SGameScript& script) {
    std::lock_guard lock(entering->mutex);
    if (entering->known) script.character = entering->character;
  };
  return [entering, scripted = std::move(scripted)](const nettest::SGameScript& script) {
    std::lock_guard lock(entering->mutex);
    const auto beside = entering->beside.find(script.character.globalID);
    return beside != entering->beside.end() ? beside->second : scripted;
  };
}

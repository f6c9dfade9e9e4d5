/*
 * Lets a character take the figure beside its own off the map and bring it back. Two hooks share
 * one SHiders: the scene hook notes the figure's message and drops it if the character is hiding,
 * and the request hook flips the choice and answers from that note. Showing can therefore only
 * restore a figure that an earlier built map carried.
 */
#include "tools/sample/servers/SampleGameSettings.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "game/net/RecordBytes.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleGame.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// The other player's figure beside the own one.
constexpr uint32_t kBesideObject = kSampleSelfObject + 1;

// By character (global id): whether it hides the other players, and the
// figure beside it as the last built map stood it.
struct SHiders {
  std::mutex m_Mutex;
  // A character without an entry counts as showing, since operator[] adds false.
  std::map<uint32_t, bool> m_Hiding;
  std::map<uint32_t, nettest::Bytes> m_Beside;
};

// Checks the message id first, so only object records are parsed; one that fails to read counts as
// no match and stays in the list.
bool IsBesideFigure(const std::pair<uint16_t, nettest::Bytes>& message) {
  if (message.first != NMSG_GS_C_SCENE_ActiveObj) return false;
  SGS2CC_GSActiveObj record;
  return ReadFromSerializeBufferEx(record, message.second.data(), message.second.size(), "figure", __FILE__,
                                   __LINE__) &&
         record.m_ObjID == kBesideObject;
}

nettest::Bytes Gone() {
  SGS2CC_GSDisableActiveObj gone;
  gone.m_ObjID = kBesideObject;
  const CMemoryBuffer bytes = WriteRecord(gone);
  return nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

}  // namespace

void AddSampleHidePlayers(nettest::SGameScript& script) {
  auto hiders = std::make_shared<SHiders>();
  script.onSceneBuilt = [previous = script.onSceneBuilt, hiders](nettest::SGameScript& current, Messages& messages) {
    if (previous) previous(current, messages);
    std::lock_guard lock(hiders->m_Mutex);
    const uint32_t character = current.character.globalID;
    // Notes the figure before the erase below; the other way round, a hiding character would lose
    // the message it needs to show the figure again.
    for (const auto& message : messages) {
      if (IsBesideFigure(message)) hiders->m_Beside[character] = message.second;
    }
    if (hiders->m_Hiding[character]) std::erase_if(messages, IsBesideFigure);
  };
  script.replies[NMSG_C_GS_SETTING_HideOtherPlayers] = [hiders](nettest::SGameScript& current,
                                                                const nettest::SClientMsg& msg) {
    SSimpleComMsg choice;
    if (!ReadFromSerializeBufferEx(choice, msg.payload.data(), msg.payload.size(), "hide players", __FILE__,
                                   __LINE__) ||
        choice.m_IntList.empty()) {
      return Messages{};
    }
    std::lock_guard lock(hiders->m_Mutex);
    const uint32_t character = current.character.globalID;
    const bool hide = choice.m_IntList.front() != 0;
    bool& hiding = hiders->m_Hiding[character];
    // A repeat of the current choice gets no answer; a first request to show is such a repeat.
    if (hide == hiding) return Messages{};
    hiding = hide;
    if (hide) return Messages{{NMSG_GS_C_SCENE_DisableActiveObj, Gone()}};
    const auto beside = hiders->m_Beside.find(character);
    if (beside == hiders->m_Beside.end()) return Messages{};
    return Messages{{NMSG_GS_C_SCENE_ActiveObj, beside->second}};
  };
}

/*
 * Turns each client message into the bytes a game server would write back, following a script that
 * several sessions share. Answer lends the session's own character and silver to the script, lets
 * AnswerMessage choose the reply by message id, and takes the changed values back. The key check
 * of the entry opens a session; after it and the first built map, Pending hands over what other
 * sessions left for this character, and End takes the session out of the count. Nothing here
 * locks, so the caller must let only one session at a time touch the script.
 */
#include "game/net/tests/support/GameConversation.h"

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/tests/support/TaggedWriter.h"

namespace nettest {

namespace {

constexpr uint16_t kEnterGame = 30151;
constexpr uint16_t kGoMap = 30141;
constexpr uint16_t kSceneLoaded = 30923;
constexpr uint16_t kPlayerInfo = 35153;
constexpr uint16_t kFormulaPara = 35154;
constexpr uint16_t kEnterRoom = 35158;
constexpr uint8_t kCharacterRecord = 2;
// The longest payload that fits one packet of the client's (512 bytes with
// both headers); longer ones travel as big messages.
constexpr size_t kMaxPlainPayload = 439;

// The formula parameters with the client's own defaults, but for the
// revive's factor, the foster parameters, the world boss's wait and the
// ingots of finishing daily tasks.
Bytes FormulaPara(const SGameScript& script) {
  // The order and width of these calls are the record's layout, so a value added, dropped or
  // widened shifts what the client reads after it.
  CTagged t;
  for (int i = 0; i < 4; ++i) t.ULong(1000 + i);  // own hero ids by profession
  for (uint16_t param : script.fosterParams) t.UShort(param);
  t.UChar(0);
  for (int i = 0; i < 3; ++i) t.UShort(0xFFFF);
  t.Float(1.0f).ULong(0).ULong(15).UChar(255).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF);
  t.Int(script.finishTaskIngots[0]).Int(script.finishTaskIngots[1]);
  t.Int(script.reliveFactor).ULong(0).ULong(0);
  t.Int(0).Int(0).Int(script.bossWait);
  t.ULong(20).Float(1.5f).Float(1.0f).Float(0.05f);
  return t.Get();
}

}  // namespace

std::vector<std::pair<uint16_t, Bytes>> BuiltMapMessages(SGameScript& script) {
  // A copy, so what the hook appends lasts for this one map. Appending to the script's own list
  // would send the additions again, doubled, on the next map.
  std::vector<std::pair<uint16_t, Bytes>> messages = script.sceneMessages;
  if (script.onSceneBuilt) script.onSceneBuilt(script, messages);
  return messages;
}

std::vector<std::pair<uint16_t, Bytes>> FirstBuiltMapMessages(SGameScript& script) {
  std::vector<std::pair<uint16_t, Bytes>> messages = BuiltMapMessages(script);
  messages.insert(messages.end(), script.firstSceneMessages.begin(), script.firstSceneMessages.end());
  // Runs last, so the hook sees the complete list, including what the other hook added.
  if (script.onFirstSceneBuilt) script.onFirstSceneBuilt(script, messages);
  return messages;
}

Bytes CGameConversation::Answer(const SClientMsg& msg) {
  // Another session may have left its own character in the script since the last answer. If A owns
  // 50 silver and B 80, A's purchase after an answer to B would be paid from the 80 without this
  // step.
  if (m_bEntered) {
    m_Script.character = m_Character;
    m_Script.silver = m_Silver;
  }
  // An entry sets m_bEntered inside this call, so the flag is tested again afterwards, and the
  // entry's own answer reaches onAnswered too.
  Bytes answer = AnswerMessage(msg);
  // What the reply changed (the ingots a purchase took) stays the session's.
  if (m_bEntered) {
    m_Character = m_Script.character;
    m_Silver = m_Script.silver;
    if (m_Script.onAnswered) m_Script.onAnswered(m_Script);
  }
  return answer;
}

Bytes CGameConversation::Pending() {
  // Until the session has entered and built a map, the messages stay in the script and are not
  // lost.
  if (!m_bEntered || !m_bSceneBuilt) return {};
  const auto waiting = m_Script.pushes.find(m_Character.globalID);
  if (waiting == m_Script.pushes.end()) return {};
  // Moved out before the erase, which destroys the entry. Each push is therefore written once, by
  // the first session of that character to ask.
  const std::vector<std::pair<uint16_t, Bytes>> messages = std::move(waiting->second);
  m_Script.pushes.erase(waiting);
  return Packets(messages);
}

void CGameConversation::End() {
  if (!m_bEntered) return;
  // Cleared first, so a second End cannot lower the count again.
  m_bEntered = false;
  const auto playing = m_Script.playing.find(m_Character.globalID);
  // With two sessions on one character the count goes from 2 to 1 and the entry stays; at 0 it is
  // erased, so the map lists only characters being played.
  if (playing != m_Script.playing.end() && --playing->second <= 0) m_Script.playing.erase(playing);
}

Bytes CGameConversation::AnswerMessage(const SClientMsg& msg) {
  switch (msg.id) {
    case kEnterGame:
      return OnEnterGame(msg.payload);
    case kGoMap: {
      CMemoryBuffer buffer(msg.payload.data(), msg.payload.size());
      CSerializer in;
      in.BeginReading(buffer, true);
      uint32_t scene = 0;
      in >> scene;
      // Only the low 16 bits name the map: 0x00010005 leads to map 5. A payload too short to read
      // gets no answer.
      return in.IsFailed() ? Bytes() : EnterRoom(static_cast<uint16_t>(scene & 0xFFFF));
    }
    case kSceneLoaded: {
      const std::vector<std::pair<uint16_t, Bytes>> messages =
          m_bSceneBuilt ? BuiltMapMessages(m_Script) : FirstBuiltMapMessages(m_Script);
      // Set after the choice above, and never reset, so neither a change of map nor a second entry
      // brings the first-map messages again.
      m_bSceneBuilt = true;
      return Packets(messages);
    }
    default: {
      const auto reply = m_Script.replies.find(msg.id);
      if (reply == m_Script.replies.end()) return {};
      return Packets(reply->second(m_Script, msg));
    }
  }
}

Bytes CGameConversation::Packets(const std::vector<std::pair<uint16_t, Bytes>>& messages) {
  std::vector<Bytes> packets;
  for (const auto& [id, payload] : messages) {
    if (payload.size() <= kMaxPlainPayload) {
      packets.push_back(LPack({MPack(id, payload)}));
      continue;
    }
    // Too long for one packet: a big message, one piece a packet.
    for (const Bytes& piece : BigPieces(id, payload, m_nNextSendID++)) packets.push_back(LPack({piece}));
  }
  return Concat(packets);
}

Bytes CGameConversation::OnEnterGame(const Bytes& payload) {
  CMemoryBuffer buffer(payload.data(), payload.size());
  CSerializer in;
  in.BeginReading(buffer, true);
  uint8_t flag = 0;
  uint32_t valueA = 0;
  uint32_t valueB = 0;
  uint32_t part1 = 0;
  uint16_t part2 = 0;
  uint16_t part3 = 0;
  std::array<uint8_t, 8> part4{};
  // The client sends the login reply's two values crossed over.
  in >> flag >> valueB >> valueA >> part1 >> part2 >> part3;
  // The 16 key bytes arrive as one 32-bit number, two 16-bit numbers and a block of 8 bytes, so
  // the block is read raw.
  if (in.IsFailed() || !in.ReadBlock(part4.data(), part4.size())) {
    return {};
  }
  const auto& k = m_Script.gameKey;
  // The numbers are rebuilt from the key with the lowest byte first: bytes 1, 2, 3, 4 give
  // 0x04030201. The fourth byte is widened to unsigned before its shift, since shifting it as an
  // int could reach the sign bit.
  const bool keyMatches =
      valueA == m_Script.keyA && valueB == m_Script.keyB &&
      part1 == (static_cast<uint32_t>(k[0] | k[1] << 8 | k[2] << 16) | static_cast<uint32_t>(k[3]) << 24) &&
      part2 == static_cast<uint16_t>(k[4] | k[5] << 8) && part3 == static_cast<uint16_t>(k[6] | k[7] << 8) &&
      std::equal(part4.begin(), part4.end(), k.begin() + 8);
  if (!keyMatches) {
    return {};
  }
  // The hook may pick the character, so it runs before the copy and the count below. End must come
  // before the copy as well, because it finds the old count by the old character's id.
  if (m_Script.onEnter) m_Script.onEnter(m_Script);
  End();  // a second entry in one session plays the character that enters now
  m_bEntered = true;
  m_Character = m_Script.character;
  m_Silver = m_Script.silver;
  ++m_Script.playing[m_Character.globalID];
  return Concat({LPack({MPack(kPlayerInfo, CharacterRecord(m_Script.character))}),
                 LPack({MPack(kFormulaPara, FormulaPara(m_Script))}),
                 EnterRoom(m_Script.firstMap)});
}

Bytes CharacterRecord(const SLoginCharacter& character) {
  CTagged player;
  player.UChar(kCharacterRecord).UChar(0).Add(ServerCharacter(character));
  return player.Get();
}

Bytes CGameConversation::EnterRoom(uint16_t map) const {
  CTagged room;
  // The first map and every later one use the same birth point from the script.
  room.UChar(1).ULong(map).ULong(0xFFFFFFFF).Float(m_Script.birthX).Float(m_Script.birthY).Float(0);
  return LPack({MPack(kEnterRoom, room.Get())});
}

}  // namespace nettest

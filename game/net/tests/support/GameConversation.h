#pragma once

// The game server's side of the opening of a game session, driven by a
// script of plain data, so that tests and the local server play it alike.
// Replies are written with CTagged, apart from the client's record code.
//
//   30151 enter the game (the key from the login server) -> 35153 the own
//         player's record, 35154 the formula parameters, 35158 the first map
//         (after the script's entry hook, which may change the character)
//   30141 go to a map                                    -> 35158 that map
//   30923 the map is built                               -> the script's scene messages and
//                                                           what its built-map hook adds (the
//                                                           session's first: then its
//                                                           first-scene messages and what
//                                                           its first-map hook adds)
//   any id with a reply in the script                    -> what that reply gives
// A message too long for one packet goes out as a big message.
// A 30151 with another key is recorded and left unanswered, like any other id.
// Once a session has entered, its character and silver are the script's
// whenever it answers: two sessions over one script each play their own
// character, and what the script pushes for a character reaches its session.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/net/tests/support/LoginConversation.h"
#include "game/net/tests/support/LoopbackServer.h"

namespace nettest {

struct SGameScript {
  SLoginCharacter character{0, 1, 1001, "hero", 1, 1, 1};
  // The key the login server handed out with the game server's address.
  std::array<uint8_t, 16> gameKey{};
  uint32_t keyA = 0;
  uint32_t keyB = 0;
  uint16_t firstMap = 1;
  float birthX = 10;
  float birthY = 10;
  // Ingots of a revive, times the revives before it plus one (35154).
  int reliveFactor = 0;
  // A foster's ingots in the second mode, the ingot base of the third and
  // the ZhanHun base (35154).
  std::array<uint16_t, 3> fosterParams{};
  // Seconds of the world boss's re-entry wait (35154).
  int bossWait = 0;
  // Ingots of finishing the current daily task at once and of finishing all
  // of the day's (35154); -1: none given.
  std::array<int, 2> finishTaskIngots{-1, -1};
  // The character's silver as the server keeps it: the replies that pay or
  // earn silver change it, as they change the character's ingots.
  long long silver = 0;
  // Sent (id, payload) whenever the client reports a built map: the
  // figures that stand on it.
  std::vector<std::pair<uint16_t, Bytes>> sceneMessages;
  // Sent once a session, after the scene messages of the first map the
  // client reports built: what happens once however often the player
  // changes maps (the ranking board's lists).
  std::vector<std::pair<uint16_t, Bytes>> firstSceneMessages;
  // Run once a session, after the messages of the first map the client
  // reports built are listed (the session's character in the script): it
  // adds what happens once however often the player changes maps (what a
  // figure beside the player says).
  std::function<void(SGameScript& script, std::vector<std::pair<uint16_t, Bytes>>& messages)> onFirstSceneBuilt;
  // Run on the server's thread whenever the client reports a built map,
  // after the scene messages are listed: it adds the messages written from
  // what the server keeps now (the bag, the purse), so that a later map
  // brings what play has changed, not what the character entered with.
  std::function<void(SGameScript& script, std::vector<std::pair<uint16_t, Bytes>>& messages)> onSceneBuilt;
  // Replies by request id: the messages (id, payload) to send back for one
  // client message, each in a packet of its own. They run on the server's
  // thread and may change the script (what later replies or sessions see).
  using Reply = std::function<std::vector<std::pair<uint16_t, Bytes>>(SGameScript& script, const SClientMsg& msg)>;
  std::map<uint16_t, Reply> replies;
  // Run on the server's thread when a client enters with the right key,
  // before the answer is written: it may change the script (which character
  // enters, what stands on the map).
  std::function<void(SGameScript& script)> onEnter;
  // Run on the server's thread after each answer of a session that has
  // entered (its character and silver in the script), before the answer is
  // written: it may keep what the answer changed.
  std::function<void(SGameScript& script)> onAnswered;
  // The characters (global ids) that sessions play now, with their count of
  // sessions, and the messages waiting for a character's session: it writes
  // them once its map is built, so that what one player does reaches another
  // (a team invitation).
  std::map<uint32_t, int> playing;
  std::map<uint32_t, std::vector<std::pair<uint16_t, Bytes>>> pushes;
};

// What every built map brings: the scene messages and what the built-map
// hook adds to them.
std::vector<std::pair<uint16_t, Bytes>> BuiltMapMessages(SGameScript& script);
// What a session's first built map brings: those of every built map, the
// first map's own messages and what the first-map hook adds.
std::vector<std::pair<uint16_t, Bytes>> FirstBuiltMapMessages(SGameScript& script);

// The own player's whole character record (35153 of the character kind), as
// an entry brings it: it replaces every field the client holds.
Bytes CharacterRecord(const SLoginCharacter& character);

class CGameConversation {
 public:
  explicit CGameConversation(SGameScript& script) : m_Script(script) {}

  // The bytes to write back for one client message; empty for no answer.
  Bytes Answer(const SClientMsg& msg);
  // What waits for the session's character once its map is built (taken
  // from the script); empty for nothing.
  Bytes Pending();
  // The connection ended: the character no longer plays in this session.
  void End();

 private:
  Bytes AnswerMessage(const SClientMsg& msg);
  Bytes OnEnterGame(const Bytes& payload);
  Bytes EnterRoom(uint16_t map) const;
  // One packet a message; big-message pieces for a long one.
  Bytes Packets(const std::vector<std::pair<uint16_t, Bytes>>& messages);

  SGameScript& m_Script;
  uint32_t m_nNextSendID = 1;
  bool m_bSceneBuilt = false;
  bool m_bEntered = false;
  SLoginCharacter m_Character;  // the one that entered in this session
  long long m_Silver = 0;       // its silver
};

}  // namespace nettest

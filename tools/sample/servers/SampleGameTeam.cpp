/*
 * Wires a shared team server into the game script and returns two callbacks over it: one lists a
 * player's team mates, the other issues an invitation. The replies, the expedition teams and both
 * callbacks share that one server, which the callbacks keep alive by capturing it. They touch its
 * members and its self record only under its mutex.
 */
#include "tools/sample/servers/SampleGameTeam.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/tests/TeamScript.h"
#include "tools/sample/servers/SampleGameExpedition.h"

SSampleTeam AddSampleTeam(nettest::SGameScript& script, const nettest::SLoginScript& login,
                          const SampleFightPowerOf& fightPower) {
  auto server = std::make_shared<teamtest::STeamServer>();
  teamtest::AddTeamReplies(script, server);
  AddSampleExpeditionTeams(script, server, fightPower);
  STeamPlayerInfo captain;
  // Only the first account counts, and index 1 needs at least two characters. With fewer, the
  // captain stays blank and an invite answers nothing.
  const bool hasOther = !login.accounts.empty() && login.accounts.front().characters.size() > 1;
  if (hasOther) {
    const nettest::SLoginCharacter& other = login.accounts.front().characters[1];
    captain.m_PlayerID = other.globalID;
    captain.m_Name = other.name;
    captain.m_Level = other.level;
    captain.m_Kind3 = other.profession;
    captain.m_SceneID = SCENE_ID(script.firstMap, 0);
  }
  SSampleTeam team;
  team.m_Mates = [server](uint32_t player) {
    std::lock_guard<std::mutex> lock(server->m_Mutex);
    std::vector<uint32_t> mates;
    for (const STeamPlayerInfo& member : server->m_Members) mates.push_back(member.m_PlayerID);
    // The list includes the asking player. With members 7 and 9, asking for 9 gives both, while
    // asking for 5 gives none.
    if (std::find(mates.begin(), mates.end(), player) == mates.end()) mates.clear();
    return mates;
  };
  team.m_Invite = [server, captain, hasOther, fightPower](nettest::SGameScript& current, const std::string&) -> teamtest::Messages {
    if (!hasOther) return {};
    // Another client plays the account's other character: the player
    // invites that one into his own team, its invitation waiting for its
    // session, and its acceptance joins it there.
    if (current.playing.count(captain.m_PlayerID) != 0 && current.character.globalID != captain.m_PlayerID) {
      // Copied from the captain so that the first map's scene stays set; the player's own details
      // then replace the rest.
      STeamPlayerInfo host = captain;
      host.m_PlayerID = current.character.globalID;
      host.m_Name = current.character.name;
      host.m_Level = current.character.level;
      host.m_Kind3 = current.character.profession;
      {
        std::lock_guard<std::mutex> lock(server->m_Mutex);
        server->m_Self = captain;
      }
      // Queued under the other character's ID, since the returned answer would go to the player
      // who asked.
      auto& waiting = current.pushes[captain.m_PlayerID];
      for (auto& invitation : teamtest::Invite(*server, host, host.m_Name + UTF8ToGB18030("的队伍")))
        waiting.push_back(std::move(invitation));
      return {};
    }
    {
      // The player entering the game is the one the team server knows.
      std::lock_guard<std::mutex> lock(server->m_Mutex);
      server->m_Self.m_PlayerID = current.character.globalID;
      server->m_Self.m_Name = current.character.name;
      server->m_Self.m_Level = current.character.level;
      // Worked out anew at each invite and with the mutex held, so the fight power callback must
      // not lock it again.
      server->m_Self.m_ShowValue = static_cast<int>(fightPower(current).Total());
    }
    return teamtest::Invite(*server, captain, captain.m_Name + UTF8ToGB18030("的队伍"));
  };
  return team;
}

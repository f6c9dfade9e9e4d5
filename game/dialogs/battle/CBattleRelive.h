#pragma once

#include <cstdint>

// The paid revive of the own player after it fell in field combat on a
// mission map: the question with the price, the request to the server
// (30702) with the waiting box, the way out when the player declines or is
// short of ingots (the team battle restarted, or the mission aborted), and
// the revive itself. The story mission revives at once and free.
class CBattleRelive {
 public:
  // The buffer a revived player gets (a skill-effect id).
  static constexpr uint32_t kReliveBuffer = 608700;

  // The question, by the kind of the map's show rule: the team scene's and
  // the common one in the message box, the countdown box for kind 4.
  void AskRelive();
  void ReliveOk();
  void ReliveCancel();
  void TeamReliveOk();
  void TeamReliveCancel();
  // Full hit points, the normal state, the revive effect and buffer; the
  // field-combat controls and the tip layer's counters come back.
  void ReliveSelf();

  // The revive base price × (the player's revive count + 1).
  static long long GetRelivePrice();
  // The player's ingots reach the price.
  static bool CanAffordRelive();
};

CBattleRelive& GetBattleRelive();

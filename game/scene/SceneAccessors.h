#pragma once

#include <cstdint>

class CSmBattleUnit;
class CSmBuddyMng;
class CSmPerson;

// The own player's figure on the one scene; null before the scene exists and
// while it has no own figure.
CSmPerson* GetMyPlayer();
// The own player's figure as a battle unit, and the battle unit of an object
// id on the scene's person layer; null when there is none.
CSmBattleUnit* GetMyBattleUnit();
CSmBattleUnit* GetBattleUnitByTag(uint32_t tag);

// Whether the figure is a player whose global id, which a player figure
// carries as its node's user data, is the own player record's; false for null
// and without a game layer.
bool IsMyPlayer(const CSmPerson* person);

// The scene's companion managers: the own player's and an inspected
// player's; null before the scene exists.
CSmBuddyMng* GetMyBuddyMng();
CSmBuddyMng* GetCheckBuddyMng();

#pragma once

class CSmBuddyMng;
class CSmPerson;

// The own player's figure on the one scene; null before the scene exists and
// while it has no own figure.
CSmPerson* GetMyPlayer();

// Whether the figure is a player whose global id, which a player figure
// carries as its node's user data, is the own player record's; false for null
// and without a game layer.
bool IsMyPlayer(const CSmPerson* person);

// The scene's companion managers: the own player's and an inspected
// player's; null before the scene exists.
CSmBuddyMng* GetMyBuddyMng();
CSmBuddyMng* GetCheckBuddyMng();

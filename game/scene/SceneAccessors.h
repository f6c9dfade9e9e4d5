#pragma once

class CSmPerson;

// The own player's figure on the one scene; null before the scene exists and
// while it has no own figure.
CSmPerson* GetMyPlayer();

#pragma once

struct SGLItemInfo;
class CSmUIRoleWnd;

// Puts a bag item on in its equipment slot: asks the server to move it there
// (30304) or to swap it with the worn one (30303), makes the same move in the
// role window's lists at once, and sets the menu badge to the companions that
// need refining. The item is left in its new place.
void EquipFromBag(CSmUIRoleWnd& role, SGLItemInfo& item);

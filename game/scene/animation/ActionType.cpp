/*
 * Turns an action type into its name by using the value as a table index, so the names must keep
 * the enum's order; values outside the table give an empty string, not null.
 */
#include "game/scene/animation/ActionType.h"

namespace {

const char* const kActionNames[OBJ_ACTION_TYPE_COUNT] = {
    "idle",   "peaceidle", "down",   "win",    "behit",  "hit",    "run",     "peacerun", "xiuxian",
    "hit2",   "hit3",      "hit4",   "skill1", "skill2", "skill3", "skill4",  "skill5",   "skill6",
    "skill7", "skill8",    "skill9", "skill10", "hit5",  "hit6",   "hit7",    "hit8"};

}  // namespace

const char* GetActStr(OBJ_ACTION_TYPE_ENUM type) {
  if (type < 0 || type >= OBJ_ACTION_TYPE_COUNT) return "";
  return kActionNames[type];
}

#pragma once

#include "game/scene/animation/ActionType.h"

#include <cstdint>
#include <map>
#include <vector>

class CAtFileCursor;

// One event of an action: at a frame, show an effect (type 1), play a sound
// (2), shake the screen (3), switch the colour flash (4 on, 5 off) or the
// trade-model display (6 on, 7 off). The parameters' meaning depends on the
// type; p6 to p9 are carried only.
struct SAtActionEventInfo {
  int32_t m_nFrame = 0;
  int32_t m_nType = 0;
  int32_t m_nID = 0;  // effect id (type 1) or sound id (type 2)
  float m_fParam[10] = {};
};

// One action of a definition: its sprite sheet (frame figures) and events.
struct SAtActionInfo {
  int32_t m_nReserved = 0;
  int32_t m_nPlistID = 0;  // id in the sprite-sheet index
  std::vector<SAtActionEventInfo> m_Events;

  // Version, reserved, sheet, event count and the events (seven values each,
  // thirteen from version 1 on). False, with the reason in the cursor, when the
  // bytes run out or the count is larger than they can hold.
  bool Read(CAtFileCursor& in);
};

// One skin light of an equipment variant; type 0 holds no light.
struct SAtEquipLight {
  char m_szBone[256] = {};
  char m_szFile[256] = {};  // particle file of the light
  int32_t m_nType = 0;
  float m_fValue = 1.0f;
};

// An equipment variant of an armature figure: a replacement texture, an effect
// hung on the figure and up to five skin lights.
struct SAtChangeEquipInfo {
  int32_t m_nID = 0;
  char m_szTexture[256] = {};  // image file in the attack folder
  int32_t m_nEffectID = -1;    // 0 or less: none
  int32_t m_nEffectX = 0;
  int32_t m_nEffectY = 0;
  float m_fEffectScale = 1.0f;  // times the definition's scale
  SAtEquipLight m_Lights[5];

  // Version, id, texture, effect and, from version 1, the lights (with their
  // values from version 2). A texture or light file that is not a plain file
  // name is emptied, so it is skipped like a missing file.
  bool Read(CAtFileCursor& in);
};

// One attack definition: how a figure is drawn and its actions.
struct SAtAttack {
  int32_t m_nID = -1;
  int32_t m_nArmatureID = -1;  // skeletal export in the sprite-sheet index; -1: frame figure
  float m_fScale = 1.0f;
  int32_t m_nWidth = 100;
  int32_t m_nHeight = 100;
  int32_t m_nHeadX = 0;
  int32_t m_nFlip = 0;  // non-zero: the art faces the other way
  std::map<int32_t, SAtActionInfo> m_Actions;
  std::map<int32_t, SAtChangeEquipInfo> m_Equips;

  // The defaults above; both maps emptied.
  void Clear();
  // The action of that type, or null.
  const SAtActionInfo* GetActionInfo(int32_t type) const;
  // Reads an attack definition file (versions 0 to 7) into this record; an
  // action type or variant id met twice keeps its first record. False, with
  // the reason in the cursor, for a file shorter than its fields and counts.
  bool Read(CAtFileCursor& in);
};

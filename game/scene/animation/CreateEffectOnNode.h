#pragma once

#include "gx/base/GxGeometry.h"

class CAtEffectPlayer;
namespace gx {
class GxNode;
}

// Creates an effect player for the effect, builds it, places it at the
// position and plays it once (as authored, leaving its parent when done),
// then adds it to the parent. Null, creating nothing, for effect id -1 or a
// null parent; an effect the store does not know gives an empty player.
CAtEffectPlayer* CreateEffectOnNode(const gx::GxPoint& position, int zOrder, int effectId, gx::GxNode* parent);
// The same, with the player added to the parent before it starts.
CAtEffectPlayer* CreateEffectOnNodeAttachFirst(const gx::GxPoint& position, int zOrder, int effectId,
                                               gx::GxNode* parent);

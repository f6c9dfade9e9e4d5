#include "game/scene/animation/CreateEffectOnNode.h"

#include "game/scene/animation/CAtEffectPlayer.h"

namespace {

// A player built for the effect (an effect that cannot be built leaves it
// empty) at the position; null for effect id -1 or no parent.
CAtEffectPlayer* BuildAt(const gx::GxPoint& position, int effectId, gx::GxNode* parent) {
  if (effectId == -1 || !parent) return nullptr;
  CAtEffectPlayer* player = CAtEffectPlayer::create();
  if (!player) return nullptr;
  player->Build(effectId);
  player->setPosition(position);
  return player;
}

}  // namespace

CAtEffectPlayer* CreateEffectOnNode(const gx::GxPoint& position, int zOrder, int effectId, gx::GxNode* parent) {
  CAtEffectPlayer* player = BuildAt(position, effectId, parent);
  if (!player) return nullptr;
  player->Play(zOrder, true, 1);
  parent->addChild(player);
  return player;
}

CAtEffectPlayer* CreateEffectOnNodeAttachFirst(const gx::GxPoint& position, int zOrder, int effectId,
                                               gx::GxNode* parent) {
  CAtEffectPlayer* player = BuildAt(position, effectId, parent);
  if (!player) return nullptr;
  parent->addChild(player);
  player->Play(zOrder, true, 1);
  return player;
}

/*
 * Hangs an effect on a node under a tag, so that a later call can find it and replace or remove
 * it. ResetNodeEffect clears the old one and leaves making the new one to AddCentredEffect.
 */
#include "game/ui/NodeEffect.h"

#include "game/ui/DialogHooks.h"
#include "gx/scene/GxNode.h"

void ResetNodeEffect(gx::GxNode* node, int effectId, int zOrder, int tag) {
  if (!node) return;
  // With zOrder 10 the tag becomes 101110.
  if (tag < 0) tag = 101100 + zOrder;
  gx::GxNode* old = node->getChildByTag(tag);
  if (effectId == -1) {
    if (old) {
      old->setVisible(false);
      node->removeChild(old, true);
    }
    return;
  }
  // Removed before the new effect is made, so if that fails the node is left with none.
  if (old) node->removeChild(old, true);
  AddCentredEffect(node, effectId, zOrder, tag);
}

gx::GxNode* AddCentredEffect(gx::GxNode* node, int effectId, int zOrder, int tag) {
  gx::GxNode* effect = GetDialogEffectHooks().CreateEffect(effectId);
  if (!effect) return nullptr;
  node->addChild(effect, zOrder, tag);
  effect->setPosition(gx::GxPoint(node->getContentSize().width / 2, node->getContentSize().height / 2));
  return effect;
}

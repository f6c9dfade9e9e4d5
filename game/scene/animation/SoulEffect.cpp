/*
 * Finds the node's effect child again by its tag, so no state is kept between calls.
 */
#include "game/scene/animation/SoulEffect.h"

#include "game/scene/animation/CSmEffectForever.h"

namespace {
constexpr int kSoulEffectTag = 100010;
}

void SetSoulEffect(const std::string& name, gx::GxNode* node) {
  if (!node) return;
  gx::GxNode* child = node->getChildByTag(kSoulEffectTag);
  if (name.empty()) {
    // Hidden, not removed, so a later name can reuse the child.
    if (child) child->setVisible(false);
    return;
  }
  if (auto* effect = dynamic_cast<CSmEffectForever*>(child)) {
    effect->ChangeEffect(name);
  } else {
    // A child of another class gives up the tag, which would otherwise belong to two children.
    if (child) node->removeChild(child, true);
    CSmEffectForever* created = CSmEffectForever::create();
    created->setAnchorPoint(gx::GxPoint(0, 0));
    const gx::GxSize size = node->getContentSize();
    created->SetPos(gx::GxPoint(size.width / 2, size.height / 2));
    created->PlayEffect(name);
    node->addChild(created, 50, kSoulEffectTag);
    child = created;
  }
  // Undoes the hiding by an earlier empty name.
  child->setVisible(true);
}

/*
 * Cuts an item's icon out of its picture file and stretches it to a square on a sprite.
 */
#include "game/dialogs/activities/RewardIcon.h"

#include "game/ui/ItemIcon.h"
#include "gx/sprites/GxSprite.h"
#include "gx/render/GxTextureCache.h"

void SetSpriteItemIcon(gx::GxSprite* sprite, const std::string& file, float points) {
  if (sprite == nullptr) return;
  gx::GxTexture2D* texture = gx::GxTextureCache::sharedTextureCache()->addImage(file.c_str());
  if (texture == nullptr) return;
  sprite->initWithTexture(texture, g_ItemIconRect);
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
  const gx::GxSize size = sprite->getContentSize();
  // Each side scales separately, 44 by 88 at 88 points giving 2 and 1; an empty side is skipped to
  // avoid dividing by zero.
  if (size.width > 0) sprite->setScaleX(points / size.width);
  if (size.height > 0) sprite->setScaleY(points / size.height);
}

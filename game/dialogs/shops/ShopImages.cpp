/*
 * Puts an imageset picture, looked up by its address, on a sprite. The window call only finds the
 * window's sprite and passes it on; the sprite call looks the picture up and has the texture call
 * cut its rectangle.
 */
#include "game/dialogs/shops/ShopImages.h"

#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/GUIImage.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/sprites/GxSprite.h"

void SetSpriteInsetTexture(gx::GxSprite* sprite, const SmGUIImage& image) {
  sprite->setTexture(image.m_pTexture);
  // A 32 by 32 picture at (0, 64) gives the rectangle (1, 65, 30, 30).
  sprite->setTextureRect(
      gx::GxRect(image.m_Pos.x + 1, image.m_Pos.y + 1, image.m_Size.width - 2, image.m_Size.height - 2));
}

SmGUIImage* SetSpriteInsetImage(gx::GxSprite* sprite, const std::string& address, const gx::GxPoint& anchor) {
  if (sprite == nullptr) return nullptr;
  SmGUIImage* image = GetImagesetMng()->GetImage(address);
  if (image == nullptr || image->m_pTexture == nullptr) return nullptr;
  SetSpriteInsetTexture(sprite, *image);
  sprite->setPosition(gx::GxPoint(0, 0));
  sprite->setScale(1.0f);
  sprite->setAnchorPoint(anchor);
  return image;
}

SmGUIImage* SetWindowInsetImage(gx::GxNode* window, const std::string& address, const gx::GxPoint& anchor) {
  return SetSpriteInsetImage(GetWindowSprite(window), address, anchor);
}

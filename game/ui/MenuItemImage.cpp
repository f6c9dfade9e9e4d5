/*
 * Swaps the pictures of a menu button's states from the imageset manager. SetMenuItemImage runs
 * through the normal, selected and disabled addresses and passes those that aren't empty to
 * SetMenuItemStateImage, which rebuilds the existing sprite in place.
 */
#include "game/ui/MenuItemImage.h"

#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmUIXMLBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"

bool SetMenuItemStateImage(gx::GxMenuItem* item, const std::string& address, int state) {
  if (!item || state < 0 || state > 2) return false;
  // State 1, for example, is the child with tag 2, and its picture the grandchild with tag 111.
  gx::GxNode* stateNode = item->getChildByTag(1 + state);
  auto* sprite = stateNode ? dynamic_cast<gx::GxSprite*>(stateNode->getChildByTag(110 + state)) : nullptr;
  if (!sprite) return false;
  // Read before the sprite is rebuilt below, since the new frame can change its size.
  const gx::GxSize shown = sprite->getContentSize();
  // The sprite's name records the address it shows, so asking for the same picture again costs no
  // lookup.
  if (sprite->getName() == address) return true;
  SmGUIImage* image = GetImagesetMng()->GetImage(address);
  if (!image || !image->m_pTexture) return false;
  gx::GxSpriteFrame* frame = gx::GxSpriteFrame::createWithTexture(
      image->m_pTexture, gx::GxRect(image->m_Pos.x, image->m_Pos.y, image->m_Size.width, image->m_Size.height));
  if (!frame || !sprite->initWithSpriteFrame(frame)) return false;
  // A button shown 100 wide with an image 50 wide gets an x scale of 2.
  sprite->setScaleX(shown.width / image->m_Size.width);
  sprite->setScaleY(shown.height / image->m_Size.height);
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
  sprite->setContentSize(shown);
  sprite->setName(address);
  return true;
}

bool CSmUIXMLBase::SetMenuItemImage(gx::GxMenuItem* item, const std::string& normal, const std::string& selected,
                                    const std::string& disabled) {
  const std::string* addresses[] = {&normal, &selected, &disabled};
  for (int state = 0; state < 3; ++state) {
    if (!addresses[state]->empty()) SetMenuItemStateImage(item, *addresses[state], state);
  }
  // True even when a state could not be changed; the single results are dropped.
  return true;
}

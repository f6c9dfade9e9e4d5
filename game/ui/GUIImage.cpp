/*
 * Turns imageset addresses into sprite frames and puts them on sprites. Lookups go through
 * GetGUIImageFrame, and its null travels outward, so callers stop before they scale, place or show
 * a sprite. One group of functions works on the sprite a window already has, the other finds or
 * makes a child by tag. SetElementIcon builds on the first group, choosing an address from a
 * table.
 */
#include "game/ui/GUIImage.h"

#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/SmGUIImageset.h"
#include "game/ui/WndKind.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"

gx::GxSprite* GetWindowSprite(gx::GxNode* window) {
  return window ? dynamic_cast<gx::GxSprite*>(window->getChildByTag(kImageSpriteTag)) : nullptr;
}

gx::GxSpriteFrame* GetGUIImageFrame(const std::string& address) {
  SmGUIImage* image = GetImagesetMng()->GetImage(address);
  if (!image || !image->m_pTexture) return nullptr;
  return gx::GxSpriteFrame::createWithTexture(
      image->m_pTexture, gx::GxRect(image->m_Pos.x, image->m_Pos.y, image->m_Size.width, image->m_Size.height));
}

gx::GxSprite* CreateSpriteFromGUIImage(const std::string& address) {
  gx::GxSpriteFrame* frame = GetGUIImageFrame(address);
  return frame ? gx::GxSprite::createWithSpriteFrame(frame) : nullptr;
}

gx::GxSprite* SetSpriteGUIImage(gx::GxSprite* sprite, const std::string& address) {
  gx::GxSpriteFrame* frame = sprite ? GetGUIImageFrame(address) : nullptr;
  if (!frame) return nullptr;
  // The existing sprite object is initialised again instead of being replaced, so pointers to it
  // stay valid.
  sprite->initWithSpriteFrame(frame);
  return sprite;
}

void SetNodeGUIImage(gx::GxNode* window, const std::string& address, int, int margin) {
  gx::GxSprite* sprite = GetWindowSprite(window);
  if (!sprite || !SetSpriteGUIImage(sprite, address)) return;
  const gx::GxSize& size = window->getContentSize();
  // Read after the new picture is set, so the scale fits that picture and not the previous one.
  // The margin is the total for both sides: a window 100 wide with margin 10 and a picture 45 wide
  // gives scale 2.
  const gx::GxSize& own = sprite->getContentSize();
  sprite->setScaleX((size.width - margin) / own.width);
  sprite->setScaleY((size.height - margin) / own.height);
  sprite->setPosition(gx::GxPoint(size.width / 2, size.height / 2));
  sprite->setVisible(true);
}

void SetNodeGUIImageFit(gx::GxNode* window, const std::string& address, int) {
  gx::GxSprite* sprite = GetWindowSprite(window);
  if (!sprite || !SetSpriteGUIImage(sprite, address)) return;
  // The reverse of SetNodeGUIImage: the window adapts to the picture, while the sprite's scale and
  // position are not set here.
  window->setContentSize(sprite->getContentSize());
  sprite->setVisible(true);
}

gx::GxSprite* SetChildGUIImage(gx::GxNode* node, const std::string& address, int zOrder, int tag, bool* made) {
  *made = false;
  auto* child = dynamic_cast<gx::GxSprite*>(node->getChildByTag(tag));
  // Tested before the lookup because the results differ: an empty address hides the child, a
  // missing picture leaves it showing what it had.
  if (address.empty()) {
    if (child) child->setVisible(false);
    return nullptr;
  }
  gx::GxSpriteFrame* frame = GetGUIImageFrame(address);
  if (!frame) return nullptr;
  if (child) {
    child->initWithSpriteFrame(frame);
    return child;
  }
  child = gx::GxSprite::createWithSpriteFrame(frame);
  if (!child) return nullptr;
  node->addChild(child, zOrder, tag);
  *made = true;
  return child;
}

void SetChildImage(gx::GxNode* node, const std::string& address, const gx::GxPoint& position, int zOrder, int tag) {
  if (!node) return;
  // A z-order of 5 gives tag 102005. Calls without a tag but with the same z-order on one node
  // therefore share one child.
  if (tag < 0) tag = 102000 + zOrder;
  bool made = false;
  gx::GxSprite* child = SetChildGUIImage(node, address, zOrder, tag, &made);
  if (!child) return;
  // A child that already exists stays where it is, and the position argument is ignored for it.
  if (made) child->setPosition(position);
  child->setVisible(true);
}

void SetElementIcon(gx::GxNode* window, unsigned char element, int style) {
  static const char* const kPictures[2][5] = {
      {"set:NewCommon_01 image:pic_jin", "set:NewCommon_01 image:pic_mu", "set:NewCommon_01 image:pic_shui",
       "set:NewCommon_01 image:pic_huo", "set:NewCommon_01 image:pic_tu"},
      {"set:All_text_1 image:pic_gold_hui_Normal", "set:All_text_1 image:pic_wood_hui_Normal",
       "set:All_text_1 image:pic_water_hui_Normal", "set:All_text_1 image:pic_fire_hui_Normal",
       "set:All_text_1 image:pic_dust_hui_Normal"}};
  // Elements count from 1 and the table from 0, so this check must come before the indexing:
  // element 3 with style 0 reads kPictures[0][2]. The window must not be null.
  if (element < 1 || element > 5 || style < 0 || style > 1) {
    window->setVisible(false);
    return;
  }
  window->setVisible(true);
  SetNodeGUIImage(window, kPictures[style][element - 1], 200, 0);
}

void SetElementMark(gx::GxNode* node, unsigned char) {
  if (node) node->setVisible(false);
}

void SetNodeZOrder(gx::GxNode* node, int zOrder) {
  if (!node) return;
  // Stored on the node first, so the value is kept even when there is no parent to sort it.
  node->_setZOrder(zOrder);
  if (gx::GxNode* parent = node->getParent()) parent->reorderChild(node, zOrder);
}

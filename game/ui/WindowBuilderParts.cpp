/*
 * Derives sizes, order, font and alignment from a window record and makes sprites out of imageset
 * pictures. The address form of MakeLayoutSprite looks the picture up, checks its texture and
 * passes it to the image form, which cuts the rectangle out of the texture.
 */
#include "game/ui/WindowBuilderParts.h"

#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/ScreenOneToOne.h"
#include "gx/platform/GxLog.h"
#include "gx/render/GxTexture2D.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"

namespace {

float FontSizeOf(const std::string& font) {
  if (font == "1_Biggest") return 38;
  if (font == "2_Big") return 34;
  if (font == "4_Small") return 26;
  if (font == "5_Smallest") return 22;
  // Any other name, an empty one included, gives the middle size.
  return 30;
}

}  // namespace

SWndSettings ReadWndSettings(const SmGUIWndCell& cell) {
  // The struct has no defaults, so every field must be set here.
  SWndSettings settings;
  settings.W = cell.m_Size.width;
  settings.H = cell.m_Size.height;
  settings.zOrder = cell.m_bAlwaysOnTop ? 20 : 10;
  settings.fontSize = FontSizeOf(cell.m_strFont);
  settings.horizontalAlignment = cell.m_strHorzFormat == "HorzCentred" ? 1 : cell.m_strHorzFormat == "RightAligned" ? 2 : 0;
  // Unknown names fall back to 1 vertically, but to 0 horizontally.
  settings.verticalAlignment = cell.m_strVertFormat == "TopAligned" ? 0 : cell.m_strVertFormat == "BottomAligned" ? 2 : 1;
  // Leaves 4 points on each side: a width of 100 gives a text box of 92 starting at 4.
  settings.labelSize = gx::GxSize(settings.W - 8, settings.H - 8);
  settings.labelPosition = gx::GxPoint(4, 4);
  return settings;
}

SmGUIImage* FindLayoutImage(const std::string& address) { return GetImagesetMng()->GetImage(address); }

gx::GxSprite* MakeLayoutSprite(const SmGUIImage& image, const char* spriteFailText) {
  gx::GxSpriteFrame* frame = gx::GxSpriteFrame::createWithTexture(
      image.m_pTexture, gx::GxRect(image.m_Pos.x, image.m_Pos.y, image.m_Size.width, image.m_Size.height));
  if (!frame) {
    gx::GxLog("frame null!");
    return nullptr;
  }
  gx::GxSprite* sprite = gx::GxSprite::createWithSpriteFrame(frame);
  if (!sprite) {
    gx::GxLog("%s", spriteFailText);
    return nullptr;
  }
  // The filter belongs to the texture, so it also affects other sprites that share it.
  if (g_bScreenOneToOne && sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
  return sprite;
}

gx::GxSprite* MakeLayoutSprite(const std::string& address, const char* spriteFailText, SmGUIImage** found) {
  SmGUIImage* image = FindLayoutImage(address);
  if (!image || !image->m_pTexture) {
    gx::GxLog("pGUIImage null!<%s>", address.c_str());
    return nullptr;
  }
  // Set before the sprite is made, so found can be filled even when the result is null.
  if (found) *found = image;
  return MakeLayoutSprite(*image, spriteFailText);
}

/*
 * Draws an item's icon as tagged children of one node, looking each child up by its tag so that
 * repeated calls update or replace it instead of piling up more. SetItemIconInfo drives the rest:
 * the picture first, then frame and glow, which need a picture child, then texts, marks and plate.
 * The mark helpers turn a number into an imageset address, and an empty address hides the mark.
 * From back to front the order is plate 2, picture 5, frame 10, marks 11, glow 20 and texts 1005.
 */
#include "game/ui/ItemIcon.h"

#include <functional>

#include "game/data/TextFormat.h"
#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/IconParts.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeEffect.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"

const gx::GxRect g_ItemIconRect(0, 0, 87, 87);

// The number is padded to three digits: 7 gives item_007.png, while 1234 gives item_1234.png.
std::string ItemIconFile(int icon) { return FormatToString("Images/god_res/item_icon/item_%03d.png", icon); }

namespace {

constexpr int kPlateTag = 10023;
constexpr int kFrameTag = 100021;
constexpr int kItemEffectTag = 100023;
constexpr int kCountTag = 100011;
constexpr int kItemLevelTag = 100012;
constexpr int kEquipUpTag = 100050;
constexpr int kFormationTag = 100051;
constexpr int kUnidentifiedTag = 100052;
constexpr int kGemTag = 100053;
constexpr int kStarTag = 100054;
constexpr int kMarkZOrder = 11;
constexpr const char* kItemLevelFont = "Images/ui_datafiles/fonts/Orlyx_ArialBlack_Yellow.fnt";
constexpr const char* kPlate = "set:NewCommon_06 image:pic_item_di";

gx::GxSize SizeOf(gx::GxNode* node) { return node->getContentSize(); }

// The item picture child: made from the file on first use, given the file's
// picture later (a missing file keeps the old one). Null when none exists.
gx::GxSprite* ShowItemPicture(int icon, gx::GxNode* node) {
  const std::string path = ItemIconFile(icon);
  auto* sprite = dynamic_cast<gx::GxSprite*>(node->getChildByTag(kIconPictureTag));
  // No child yet means first use. If the file is missing then, no child is added and the next call
  // tries again.
  if (!sprite) {
    sprite = gx::GxSprite::create(path.c_str(), g_ItemIconRect);
    if (!sprite) return nullptr;
    node->addChild(sprite, 5, kIconPictureTag);
  } else if (gx::GxTexture2D* texture = gx::GxTextureCache::sharedTextureCache()->addImage(path.c_str())) {
    // The same sprite takes the new picture, so its tag and its place among the children stay.
    sprite->initWithTexture(texture, g_ItemIconRect);
  }
  return sprite;
}

// A child sprite of an imageset picture, placed and shown; see SetChildGUIImage.
void ShowChildPicture(gx::GxNode* node, const std::string& address, int zOrder, int tag,
                      const std::function<void(gx::GxSprite*)>& place) {
  bool made = false;
  gx::GxSprite* child = SetChildGUIImage(node, address, zOrder, tag, &made);
  if (!child) return;
  // Placing runs on every call, not only the first, so the child follows a node whose size has
  // changed.
  place(child);
  child->setVisible(true);
}

void ShowMark(gx::GxNode* node, const std::string& address, int tag, const gx::GxPoint& position) {
  if (!node) return;
  ShowChildPicture(node, address, kMarkZOrder, tag, [&](gx::GxSprite* sprite) { sprite->setPosition(position); });
}

// The item picture of the number, centred on its anchor; -1 hides it. Null
// when hidden or missing.
gx::GxSprite* ItemPictureOf(int icon, gx::GxNode* node) {
  if (icon == -1) {
    // The child is only hidden, so a later icon number reuses it.
    if (gx::GxNode* picture = node->getChildByTag(kIconPictureTag)) picture->setVisible(false);
    return nullptr;
  }
  gx::GxSprite* sprite = ShowItemPicture(icon, node);
  // With the anchor in the middle, a position at the node's centre centres the picture at any
  // scale.
  if (sprite) sprite->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  return sprite;
}

}  // namespace

void SetCenterChildImage(gx::GxNode* node, const std::string& address, int zOrder, int margin, int tag, bool scale) {
  if (!node) return;
  // With zOrder 10 the tag becomes 101010, so two pictures without a tag at the same zOrder share
  // one child.
  if (tag < 0) tag = 101000 + zOrder;
  ShowChildPicture(node, address, zOrder, tag, [&](gx::GxSprite* sprite) {
    if (scale) {
      const gx::GxSize own = sprite->getContentSize();
      // A negative margin makes the picture larger than the node: a node 87 wide with margin -6
      // gives 93 points.
      sprite->setScaleX((SizeOf(node).width - margin) / own.width);
      sprite->setScaleY((SizeOf(node).height - margin) / own.height);
    }
    sprite->setPosition(IconCentreOf(node));
  });
}

void SetItemIcon(int icon, gx::GxNode* node, uint16_t, bool scaleTo87, bool scaleToNode) {
  if (!node) return;
  gx::GxSprite* sprite = ItemPictureOf(icon, node);
  if (!sprite) return;
  const gx::GxSize own = sprite->getContentSize();
  if (scaleTo87) {
    sprite->setScaleX(87 / own.width);
    sprite->setScaleY(87 / own.height);
  }
  // When both flags are set the node's size wins, because its scale is written last. A node 104
  // wide and a picture 87 wide give a scale of about 1.2.
  if (scaleToNode) {
    sprite->setScaleX(SizeOf(node).width / own.width);
    sprite->setScaleY(SizeOf(node).height / own.height);
  }
  sprite->setPosition(IconCentreOf(node));
  sprite->setVisible(true);
}

void SetItemIconWithQuality(int icon, gx::GxNode* node, unsigned char quality, bool scaleToNode) {
  if (!node) return;
  gx::GxSprite* sprite = ItemPictureOf(icon, node);
  if (!sprite) return;
  // The frame reaches 3 points past each edge of the node, while the scaled picture below stops 1
  // point inside it, so the frame covers the picture's border.
  SetCenterChildImage(node, GetQualityFrameImage(quality), 10, -6, kFrameTag, true);
  if (scaleToNode) {
    const gx::GxSize own = sprite->getContentSize();
    sprite->setScaleX((SizeOf(node).width - 2) / own.width);
    sprite->setScaleY((SizeOf(node).height - 2) / own.height);
  }
  sprite->setPosition(IconCentreOf(node));
  sprite->setVisible(true);
}

void SetNodeEffect(gx::GxNode* node, int effectId, int zOrder, int, int tag, int) {
  if (!node) return;
  if (tag < 0) tag = 101000 + zOrder;
  gx::GxNode* old = node->getChildByTag(tag);
  if (effectId == -1) {
    if (old) old->setVisible(false);
    return;
  }
  // The old effect must go before the new one is added under the same tag, or a later lookup could
  // find the wrong one.
  if (old) node->removeChild(old, true);
  AddCentredEffect(node, effectId, zOrder, tag);
}

void SetItemCount(gx::GxNode* node, int count, int offset) {
  if (!node) return;
  auto* label = dynamic_cast<CSmLabel*>(node->getChildByTag(kCountTag));
  if (!label) {
    // No label is made for a count that would stay hidden.
    if (count <= 1) return;
    label = CSmLabel::create(FormatToBuffer("%d", count), "", 22);
    if (!label) return;
    node->addChild(label, kIconTextZOrder);
    // On a node 87 wide, offset 0 puts the label at 62, 20 and offset 5 puts it at 67, 15. The
    // position is set only here, so a later call with another offset does not move the label.
    label->setPosition(gx::GxPoint(SizeOf(node).width - 25 + static_cast<float>(offset), 20 - static_cast<float>(offset)));
    label->setTag(kCountTag);
    label->SetShadow(true);
    label->ApplyString();
    return;
  }
  if (count < 2) {
    label->setVisible(false);
    return;
  }
  label->setVisible(true);
  SetLabelText(label, "%d", count);
}

void SetItemStrengthenLevel(gx::GxNode* node, int level) {
  if (!node) return;
  auto* label = dynamic_cast<gx::GxLabelBMFont*>(node->getChildByTag(kItemLevelTag));
  if (!label) {
    if (level <= 0) return;
    label = gx::GxLabelBMFont::create(FormatToBuffer("%d", level), kItemLevelFont, -1, 1);
    if (!label) return;
    node->addChild(label, kIconTextZOrder, kItemLevelTag);
    // This is 10 points lower than a count without offset. SetItemIconInfo sets the level for
    // equipment and the count for other items.
    label->setPosition(gx::GxPoint(SizeOf(node).width - 25, 10));
    return;
  }
  if (level < 1) {
    label->setVisible(false);
    return;
  }
  label->setVisible(true);
  label->setString(FormatToBuffer("%d", level));
}

void GetFormationImage(unsigned char formation, std::string& address) {
  // The picture numbers do not follow the formation numbers: formation 1 takes pic_quan5 and
  // formation 3 takes pic_quan1, so the order of this table matters.
  static const char* const kCircles[] = {"set:UI_YL_ZhenFa image:pic_quan5", "set:UI_YL_ZhenFa image:pic_quan4",
                                         "set:UI_YL_ZhenFa image:pic_quan1", "set:UI_YL_ZhenFa image:pic_quan3",
                                         "set:UI_YL_ZhenFa image:pic_quan2"};
  address = formation >= 1 && formation <= 5 ? kCircles[formation - 1] : "";
}

void GetStarFrameImage(uint16_t stars, std::string& address) {
  static const char* const kFrames[] = {
      "set:NewCommon_02 image:pic_starup_baidi", "set:NewCommon_02 image:pic_starback_2",
      "set:NewCommon_02 image:pic_starup_landi", "set:NewCommon_02 image:pic_starup_zidi",
      "set:NewCommon_02 image:pic_starup_chengdi"};
  if (stars == 0) {
    address.clear();
    return;
  }
  // Every 14 stars raise the tier by one: 13 stars give 1, 14 give 2 and 30 give 3, the third
  // picture. From 56 stars on the tier is held at 5, which keeps the index inside the table.
  const int tier = stars / 14 + 1;
  address = kFrames[(tier > 5 ? 5 : tier) - 1];
}

void GetGemMarkImage(unsigned char gemKind, unsigned char gemLevel, std::string& address) {
  // Only kinds 0, 1 and 4 have pictures; any other kind clears the address.
  const char* base = gemKind == 0   ? "set:NewCommon_02 image:pic_gem_xue_"
                     : gemKind == 1 ? "set:NewCommon_02 image:pic_gem_gong_"
                     : gemKind == 4 ? "set:NewCommon_02 image:pic_gem_fang_"
                                    : nullptr;
  if (!base) {
    address.clear();
    return;
  }
  // Up to level 11 three levels share a picture: level 7 gives step 2, so kind 1 gets
  // pic_gem_gong_2. Levels from 12 up give step 4.
  const int step = gemLevel < 3 ? 0 : gemLevel < 6 ? 1 : gemLevel < 9 ? 2 : gemLevel < 12 ? 3 : 4;
  address = base + std::to_string(step);
}

void SetEquipUpMark(gx::GxNode* node, bool better) {
  if (!node) return;
  ShowMark(node, better ? "set:UI_YL_BeiBao image:pic_equip_up" : "", kEquipUpTag,
           gx::GxPoint(SizeOf(node).width - 20, 20));
}

void SetFormationMark(gx::GxNode* node, unsigned char formation) {
  if (!node) return;
  std::string address;
  GetFormationImage(formation, address);
  // The top right corner, 62, 62 on a node of 87 by 87, is also where the star mark sits.
  ShowMark(node, address, kFormationTag, gx::GxPoint(SizeOf(node).width - 25, SizeOf(node).height - 25));
}

void SetUnidentifiedMark(gx::GxNode* node, bool unidentified) {
  if (!node) return;
  const float w = SizeOf(node).width;
  // A node exactly 104 wide gets the mark at 79, 25; one 87 wide gets it at 72, 15.
  const gx::GxPoint position = w == 104.0f ? gx::GxPoint(w - 25, 25) : gx::GxPoint(w - 15, 15);
  ShowMark(node, "set:NewCommon_02 image:pic_wenhao", kUnidentifiedTag, position);
  // ShowMark has just made the mark visible, as its address is not empty, so the flag must be
  // applied after it.
  if (gx::GxNode* mark = node->getChildByTag(kUnidentifiedTag)) mark->setVisible(unidentified);
}

void SetStarMark(gx::GxNode* node, uint16_t stars) {
  if (!node) return;
  std::string address;
  GetStarFrameImage(stars, address);
  ShowMark(node, address, kStarTag, gx::GxPoint(SizeOf(node).width - 25, SizeOf(node).height - 25));
}

void SetGemMark(gx::GxNode* node, unsigned char gemLevel, unsigned char gemKind) {
  if (!node) return;
  std::string address;
  GetGemMarkImage(gemKind, gemLevel, address);
  ShowMark(node, address, kGemTag, gx::GxPoint(25, SizeOf(node).height - 25));
}

void SetItemIconInfo(gx::GxNode* node, const SGLItemInfo* item, int count) {
  if (!item) {
    SetItemIcon(-1, node, 0, false, false);
    // Hiding the picture leaves its child in place, so this still finds it on a node that has
    // shown an item before.
    if (node->getChildByTag(kIconPictureTag)) {
      SetCenterChildImage(node, "", 10, 0, kFrameTag, false);
      SetNodeEffect(node, -1, 20, 0, kItemEffectTag, 0);
    }
    SetItemCount(node, 0, 0);
    SetItemStrengthenLevel(node, 0);
    if (gx::GxNode* plate = node->getChildByTag(kPlateTag)) plate->setVisible(false);
    SetEquipUpMark(node, false);
    SetFormationMark(node, 0);
    SetUnidentifiedMark(node, false);
    SetStarMark(node, 0);
    // Kind 255 has no picture, so the gem mark is hidden.
    SetGemMark(node, 0, 255);
    return;
  }
  SetItemIcon(static_cast<int>(item->m_Icon), node, 0, true, false);
  // The child is missing when its file could not be loaded on first use; frame and glow are then
  // left out.
  if (node->getChildByTag(kIconPictureTag)) {
    const bool framed = item->m_Kind == kItemKind_Equip || item->m_Kind == kItemKind_Gem || item->m_Kind == kItemKind_Goods;
    if (framed) {
      const unsigned char quality = GetItemQuality(*item);
      SetCenterChildImage(node, GetQualityFrameImage(quality), 10, 0, kFrameTag, false);
      // A quality without a glow gives -1, which hides the glow of the item shown before.
      SetNodeEffect(node, GetQualityEffectId(quality), 20, 0, kItemEffectTag, 0);
    }
  }
  if (item->m_Kind == kItemKind_Equip) {
    SetItemStrengthenLevel(node, item->m_StrengthenLevel);
    SetUnidentifiedMark(node, item->m_Identified != 0 && item->m_IdentifyByte == 0);
    SetStarMark(node, item->m_StarLevel);
    // Starting at 255 means no gem mark is shown unless GetEquipTopGemLevel sets a kind that has a
    // picture.
    uint8_t gemKind = 255;
    const uint8_t gemLevel = GetEquipTopGemLevel(*item, gemKind);
    SetGemMark(node, gemLevel, gemKind);
  } else {
    SetUnidentifiedMark(node, false);
    SetStarMark(node, 0);
    SetItemCount(node, count, 0);
  }
  SetEquipUpMark(node, item->m_BetterThanEquipped);
  if (item->m_Kind == kItemKind_Gem) SetFormationMark(node, item->m_CarveElement);
  // The plate comes last in the code but lies behind the picture because of its lower zOrder.
  SetCenterChildImage(node, kPlate, 2, 0, kPlateTag, false);
}

/*
 * Puts skill pictures, card heads and companion icons on nodes that already exist. Each picture is
 * a child sprite found by a fixed tag: the first call creates it, later calls give it a new image,
 * and hiding keeps it for reuse. SetBuddyIcon combines a frame image, a card head and a count.
 */
#include "game/ui/SkillIcon.h"

#include "game/data/CardHeadName.h"
#include "game/data/TextFormat.h"
#include "game/protocol/BuddyInfo.h"
#include "game/ui/GUIImage.h"
#include "game/ui/IconParts.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemQuality.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrameCache.h"

namespace {

constexpr int kCardHeadTag = 100005;
constexpr float kSkillIconSize = 68;
constexpr const char* kSkillFolder = "Images/god_res/skill_icon/";

}  // namespace

void SetSkillIcon(int icon, gx::GxNode* node, bool scale) {
  if (!node) return;
  auto* sprite = dynamic_cast<gx::GxSprite*>(node->getChildByTag(kIconPictureTag));
  if (icon == -1) {
    if (sprite) sprite->setVisible(false);
    return;
  }
  // The number is padded to three digits, so icon 7 opens skill_007.png in the skill folder.
  const std::string path = FormatToString("%sskill_%03d.png", kSkillFolder, icon);
  const gx::GxRect rect(0, 0, kSkillIconSize, kSkillIconSize);
  if (!sprite) {
    sprite = gx::GxSprite::create(path.c_str(), rect);
    if (!sprite) return;
    node->addChild(sprite, 5, kIconPictureTag);
  } else if (gx::GxTexture2D* texture = gx::GxTextureCache::sharedTextureCache()->addImage(path.c_str())) {
    // Reached only when the texture loaded; otherwise the sprite keeps its earlier picture and is
    // still placed and shown below.
    sprite->initWithTexture(texture, rect);
  }
  sprite->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  if (scale) {
    sprite->setScaleX(kSkillIconSize / sprite->getContentSize().width);
    sprite->setScaleY(kSkillIconSize / sprite->getContentSize().height);
  }
  // The sprite is anchored at its middle, so this point becomes the picture's centre.
  sprite->setPosition(IconCentreOf(node));
  sprite->setVisible(true);
}

gx::GxSprite* FindCardHead(gx::GxNode* node) {
  return node ? dynamic_cast<gx::GxSprite*>(node->getChildByTag(kCardHeadTag)) : nullptr;
}

gx::GxSprite* SetCardHead(const std::string& name, unsigned char frameIndex, gx::GxNode* node, int margin,
                          int zOrder, bool scale) {
  if (!node) return nullptr;
  gx::GxSprite* sprite = FindCardHead(node);
  if (name.empty()) {
    // The hidden sprite stays a child of the node, so a later name finds it by its tag and reuses
    // it. The caller gets null even though a sprite exists.
    if (sprite) sprite->setVisible(false);
    return nullptr;
  }
  const std::string sheet = CardHeadPath(name, ".plist");
  const std::string texture = CardHeadPath(name, ".png");
  // An empty path means the name was not accepted; a card head already on the node is left
  // unchanged.
  if (sheet.empty() || texture.empty()) return nullptr;
  gx::GxSpriteFrameCache* cache = gx::GxSpriteFrameCache::sharedSpriteFrameCache();
  // The sheet has to be in the cache before one of its frames can be looked up by name.
  cache->addSpriteFramesWithFile(sheet.c_str(), texture.c_str());
  // Frame names are built from the sheet's name: "abc" with frame 2 looks for "abc_2.png".
  gx::GxSpriteFrame* frame = cache->spriteFrameByName(FormatToBuffer("%s_%d.png", name.c_str(), frameIndex));
  if (!frame) return nullptr;
  if (!sprite) {
    sprite = gx::GxSprite::createWithSpriteFrame(frame);
    if (!sprite) return nullptr;
    // zOrder counts only here; a reused sprite keeps the order it was first added with.
    node->addChild(sprite, zOrder, kCardHeadTag);
  } else {
    sprite->initWithSpriteFrame(frame);
  }
  sprite->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  if (scale) {
    const gx::GxSize& size = node->getContentSize();
    // The margin is the total for both sides: a node 80 wide with margin 4 and a frame 152 wide
    // gives a scale of 0.5. The axes are scaled separately, so proportions can change.
    sprite->setScaleX((size.width - margin) / sprite->getContentSize().width);
    sprite->setScaleY((size.height - margin) / sprite->getContentSize().height);
  }
  sprite->setPosition(IconCentreOf(node));
  sprite->setVisible(true);
  return sprite;
}

void SetBuddyIcon(gx::GxNode* node, const SActBuddyInfo* buddy, unsigned char frameKind, int count) {
  if (!node) return;
  // The frame image and the count are set with or without a companion; only the card head depends
  // on it.
  SetNodeGUIImage(node, GetLineupFrameImage(frameKind), 5, 0);
  if (!buddy) {
    SetCardHead("", 0, node, 0, 5, false);
    if (gx::GxNode* head = node->getChildByTag(kCardHeadTag)) SetCenterChildImage(head, "", 10, 0, 100021, false);
  } else {
    SetCardHead(buddy->m_strTexts[0], 0, node, 0, 5, false);
  }
  SetItemCount(node, count, 0);
}

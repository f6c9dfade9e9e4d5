/*
 * Shows a fate soul on a node as tagged children: a looping effect, a name label and a level
 * label. SetIconLevelName compares the call with what g_IconItemMap holds for the node, finds the
 * presentation row by the item's picture number, then hands over to SetSoulEffect, ShowName and
 * ShowLevel. Each of these looks its child up by tag first, so later calls change the existing
 * child instead of adding another.
 */
#include "game/ui/SoulIcon.h"

#include "game/data/CExcelHunPoPresentTable.h"
#include "game/data/ResourceName.h"
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/DialogHooks.h"
#include "game/ui/IconParts.h"
#include "game/ui/LabelText.h"
#include "gx/labels/GxLabelBMFont.h"

std::map<gx::GxNode*, SIconItemKey> g_IconItemMap;

namespace {

constexpr int kNameTag = 100007;
constexpr int kSoulLevelTag = 100008;
constexpr const char* kSoulLevelFont = "Images/ui_datafiles/fonts/Orlyx_HunPo.fnt";

void ShowLevel(gx::GxNode* node, const SGLItemInfo& item) {
  const std::string text = FormatToString("Lv%d", item.m_SoulLevel);
  // The cast gives null both for a missing child and for a child of another type.
  if (auto* label = dynamic_cast<gx::GxLabelBMFont*>(node->getChildByTag(kSoulLevelTag))) {
    SetLabelBMFontText(label, "%s", text.c_str());
    return;
  }
  gx::GxLabelBMFont* label = gx::GxLabelBMFont::create(GB18030ToUTF8(text).c_str(), kSoulLevelFont, 150, 0);
  if (!label) return;
  node->addChild(label, kIconTextZOrder);
  label->setAnchorPoint(gx::GxPoint(0.5f, 0));
  label->setPosition(gx::GxPoint(46, 10));
  label->setTag(kSoulLevelTag);
}

void ShowName(gx::GxNode* node, const SGLItemInfo& item, bool showName) {
  auto* label = dynamic_cast<CSmLabel*>(node->getChildByTag(kNameTag));
  if (!showName) {
    // The label is emptied, not removed, so a later call with showName can fill it again.
    if (label) label->setString("");
    return;
  }
  const std::string name = GB18030ToUTF8(item.m_strName);
  if (label) {
    label->setString(name.c_str());
    return;
  }
  label = CSmLabel::create(name.c_str(), "", 22, gx::GxSize(103, 45), 1);
  if (!label) return;
  node->addChild(label, kIconTextZOrder);
  label->setAnchorPoint(gx::GxPoint(0, 0));
  // With its lower left corner at -47, a box 45 high ends at -2, just below the node.
  label->setPosition(gx::GxPoint(0, -47));
  label->setTag(kNameTag);
  label->setColor(gx::_gxColor3B{255, 255, 255});
  label->SetShadow(true);
  label->ApplyString();
}

}  // namespace

void SetSoulEffect(const std::string& name, gx::GxNode* node) {
  if (!node) return;
  gx::GxNode* effect = node->getChildByTag(kSoulEffectTag);
  // The effect is only hidden here; it stays a child, ready to be changed to another name later.
  if (name.empty() || !IsPlainFileName(name)) {
    if (effect) effect->setVisible(false);
    return;
  }
  CDialogEffectHooks& effects = GetDialogEffectHooks();
  if (!effect) {
    const gx::GxSize& size = node->getContentSize();
    effect = effects.CreateLoopEffect(name, gx::GxPoint(size.width / 2, size.height / 2));
    if (!effect) return;
    node->addChild(effect, 50, kSoulEffectTag);
  } else {
    effects.ChangeLoopEffect(effect, name);
  }
  // Needed on the reuse path, because an earlier empty name may have hidden the effect.
  effect->setVisible(true);
}

void SetIconLevelName(gx::GxNode* node, const SGLItemInfo* item, bool useCache, bool showName) {
  if (!node) return;
  if (useCache) {
    // The remaining members keep their defaults, which stand for "no item".
    SIconItemKey key{node->getId()};
    if (item) key = {node->getId(), item, true, item->m_ItemID, item->m_Icon};
    auto [entry, added] = g_IconItemMap.try_emplace(node, key);
    // The same record with the same item on the same node: only its level is
    // set again.
    if (!added && entry->second == key) {
      // The level can change while the key stays equal, so it is set even on a match.
      if (item) ShowLevel(node, *item);
      return;
    }
    // A new entry already holds the key; this matters for an entry that held another one.
    entry->second = key;
  }
  if (!item) {
    SetSoulEffect("", node);
    if (auto* name = dynamic_cast<CSmLabel*>(node->getChildByTag(kNameTag))) name->setString("");
    if (auto* level = dynamic_cast<gx::GxLabelBMFont*>(node->getChildByTag(kSoulLevelTag))) level->setString("");
    return;
  }
  const SExcelHunPoPresent* row = g_ExcelHunPoPresentTable.GetHunPoPresent(item->m_Icon);
  if (!row) return;
  SetSoulEffect(row->m_strAnimation, node);
  ShowName(node, *item, showName);
  ShowLevel(node, *item);
}

// The fate-soul tip: its lines placed from the bottom up.
#include "game/dialogs/heroes/CSmUIMingGeTip.h"

#include <string>

#include "game/data/AttrName.h"
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/NodePlacement.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// Heights count upward from the tip's lower edge; kBottom is where the first line goes.
constexpr float kBottom = 20;
constexpr float kGap = 10;
constexpr float kNameDrop = 8;
constexpr float kGradeMarkRise = 4;

// Shows the UTF-8 line at y and moves the running height past it.
void PlaceLine(CSmLabel* label, const std::string& utf8, float& h) {
  // A missing label takes up no height, so the lines above it close the gap.
  if (label == nullptr) return;
  label->setString(utf8.c_str());
  label->setVisible(true);
  SetY(label, h);
  // Measured after the text is set, since the height can depend on it.
  h += HeightOf(label) + kGap;
}

}  // namespace

bool CSmUIMingGeTip::BuildDlg() {
  if (!BuildByXml("ui_MingGeTip.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pGradeMark = FindWnd("pic_pinjie");
  return true;
}

// With all labels 20 high, experience sits at 20, effect at 50 and level at 80. The running height
// is then 110, so the name goes to 102 and the grade mark to 114, and the tip ends up 140 high.
void CSmUIMingGeTip::ShowMingGeTip(const SGLItemInfo& soul) {
  m_ItemInfo = soul;
  const float w = LayoutWidth();
  float h = kBottom;
  for (const char* button : {"bt_equip", "bt_unequip", "bt_drop", "bt_sell"}) {
    SetNodeShown(GetMenuItem(button), false);
  }
  SetNodeShown(GetLabel("label_price"), false);

  CSmLabel* expLine = GetLabel("label_equip_attr_1");
  if (soul.m_Quality == kCrystalQuality) {
    // The height does not move for a crystal, so the effect line takes the lowest place.
    SetNodeShown(expLine, false);
  } else {
    PlaceLine(expLine, FormatToString("经验值:  %u / %d", soul.m_Exp, soul.m_ExpNeeded), h);
  }
  // This tests the attribute kind, not the quality tested above; the two are separate fields that
  // both use 100. The attribute's name is converted because the rest of the line is UTF-8.
  const std::string effect =
      soul.m_EffectAttr == kExpCrystalAttr
          ? FormatToString("吞噬效果:  魂魄经验+%d", soul.m_EffectValue)
          : FormatToString("效果:  %s+%d",
                           GB18030ToUTF8(GetAttrID_Def(static_cast<uint32_t>(soul.m_EffectAttr))).c_str(),
                           soul.m_EffectValue);
  PlaceLine(GetLabel("label_equip_attr_0"), effect, h);
  PlaceLine(GetLabel("label_equip_level"), FormatToString("等级:  %d", soul.m_SoulLevel), h);

  CSmLabel* name = GetLabel("label_name");
  if (name != nullptr) {
    name->setString(GB18030ToUTF8(soul.m_strName).c_str());
    name->setColor(GetQualityColor(soul.m_Quality));
    name->setVisible(true);
    SetY(name, h - kNameDrop);
  }
  SetElementMark(m_pGradeMark, soul.m_Quality);
  SetY(m_pGradeMark, h + kGradeMarkRise);
  h += HeightOf(name) + kGap;

  // Lines of the layout that a soul has no use for.
  for (const char* hidden :
       {"label_equip_limit_2", "label_equip_limit_0", "label_equip_limit_1", "label_equip_attr_2", "bar_2", "bar_1"}) {
    SetNodeShown(FindWnd(hidden), false);
  }
  // Only now is the full height known.
  SetWndSize(gx::GxSize(w, h));
  setVisible(true);
}

void CSmUIMingGeTip::ShowMingGeTipAt(const SGLItemInfo& soul, const gx::GxPoint& at) {
  ShowMingGeTip(soul);
  setPosition(at);
}

void CSmUIMingGeTip::gxTouchEnded(gx::GxTouch*, gx::GxEvent*) { setVisible(false); }

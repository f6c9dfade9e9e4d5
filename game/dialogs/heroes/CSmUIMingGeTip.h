#pragma once

#include "game/dialogs/role/CSmUIItemTip.h"
#include "gx/base/GxGeometry.h"

// The fate-soul tip ("ui_MingGeTip.layout"): a soul's name in its quality
// colour, level, the attribute it gives (for an experience crystal the
// experience it gives when devoured) and its experience towards the next
// level, laid out upward and sized to its lines. It offers no actions; the
// soul dialogs place it after showing it, and any ended touch hides it.
class CSmUIMingGeTip : public CSmUIItemTip {
 public:
  // Quality of a soul crystal, and attribute kind of an experience crystal.
  static constexpr uint8_t kCrystalQuality = 100;
  static constexpr int kExpCrystalAttr = 100;

  bool BuildDlg() override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  // Copies the soul, rewrites every line from the bottom up and shows the tip.
  virtual void ShowMingGeTip(const SGLItemInfo& soul);
  // Shown for the soul and placed at the point of its parent.
  void ShowMingGeTipAt(const SGLItemInfo& soul, const gx::GxPoint& at);

 private:
  gx::GxNode* m_pGradeMark = nullptr;
};

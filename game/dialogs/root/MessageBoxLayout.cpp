/*
 * Holds the shared steps of building and laying out a message box. PlaceBoxButtons comes first and
 * returns the y that FitBoxToText needs for the label and the box's height.
 */
#include "game/dialogs/root/MessageBoxLayout.h"

#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr float kButtonRowY = 40;
constexpr float kTextAboveButtons = 20;
constexpr float kTextGap = 10;
// Below the text: 20, 10 and 20 points to the box's top.
constexpr float kAboveText = 50;

float WidthOf(gx::GxNode* node) { return node ? node->getContentSize().width : 0; }

}  // namespace

bool BuildBox(CSmUIXMLBase* box, const char* layout, gx::SEL_CALLFUNC onClose, gx::SEL_CALLFUNC onCancel,
              gx::SEL_CALLFUNC onOk) {
  if (!box->BuildByXml(layout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  box->RegisterCallFunc("bt_close", onClose);
  box->RegisterCallFunc("bt_cancel", onCancel);
  box->RegisterCallFunc("bt_ok", onOk);
  return true;
}

bool PrepareToShow(CSmUIXMLBase* box, const char* caller, int zOrder) {
  if (!box->IsBuild()) {
    gx::GxLog("%s: not built", caller);
    return false;
  }
  // Skips the reorder when the box already has this z-order.
  if (box->getZOrder() != zOrder) box->setZOrder(zOrder);
  return true;
}

// The x values are left edges. In a box 400 wide with two buttons of 80, the gap is (400 - 80 -
// 80) / 3 = 80, so ok goes to 80 and cancel to 240. A shown ok 30 high gives a text line at 40 +
// 20 + 30 + 10 = 100.
float PlaceBoxButtons(CSmUIXMLBase* box, bool showOk, bool showCancel) {
  gx::GxMenuItem* ok = box->GetMenuItem("bt_ok");
  gx::GxMenuItem* cancel = box->GetMenuItem("bt_cancel");
  float y = kButtonRowY;
  if (ok) {
    ok->setPositionY(kButtonRowY);
    ok->setVisible(showOk);
    if (showOk) y += kTextAboveButtons + ok->getContentSize().height;
  }
  if (cancel) {
    cancel->setPositionY(kButtonRowY);
    cancel->setVisible(showCancel);
  }
  const float width = box->getContentSize().width;
  const bool okShown = ok && showOk;
  const bool cancelShown = cancel && showCancel;
  if (okShown && cancelShown) {
    const float gap = (width - WidthOf(ok) - WidthOf(cancel)) / 3;
    ok->setPositionX(gap);
    cancel->setPositionX(gap + WidthOf(ok) + gap);
  } else if (okShown || cancelShown) {
    gx::GxMenuItem* only = okShown ? ok : cancel;
    only->setPositionX((width - WidthOf(only)) / 2);
  }
  return y + kTextGap;
}

// With y at 100 and a label 60 high the box becomes 100 + 60 + 50 = 210 high. Without a label the
// text counts as 0 high.
void FitBoxToText(CSmUIXMLBase* box, CSmLabel* label, float y) {
  float textHeight = 0;
  if (label) {
    label->setPositionY(y);
    textHeight = label->getContentSize().height;
  }
  box->SetWndSize(gx::GxSize(box->getContentSize().width, y + textHeight + kAboveText));
}

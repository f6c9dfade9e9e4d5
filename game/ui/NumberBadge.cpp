/*
 * Shows a count on a window through a badge layout that is built once and then found again by its
 * tag. Later calls only switch the parts' visibility and the number's text.
 */
#include "game/ui/NumberBadge.h"

#include <algorithm>

#include "game/data/TextFormat.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/DialogHooks.h"
#include "game/ui/WndKind.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kBadgeTag = 100030;

void Show(gx::GxNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

void SetNumberBadge(CSmUIXMLBase* window, int count, bool) {
  if (!window) return;
  auto* badge = dynamic_cast<CSmUIXMLBase*>(window->getChildByTag(kBadgeTag));
  if (!badge) {
    // The layout is built even for a count below 1; the parts are then hidden.
    if (!BuildByXmlToNode("ui_quan_dlg.layout", window, window, true)) {
      gx::GxLog("BuildByXmlToNode failed!");
      return;
    }
    badge = dynamic_cast<CSmUIXMLBase*>(window->getChildByTag(kRootWndTag));
    if (!badge) return;
    // The new layout's root arrives under the general root tag; retagging it lets the next call
    // find it instead of building a second badge.
    badge->setTag(kBadgeTag);
  }
  gx::GxLabelBMFont* number = badge->GetLabelBMFont("number");
  gx::GxNode* one = badge->GetImage("bg_0");
  gx::GxNode* two = badge->GetImage("bg_1");
  if (count < 1) {
    Show(number, false);
    Show(one, false);
    Show(two, false);
  } else {
    const bool single = count <= 9;
    Show(number, true);
    Show(one, single);
    Show(two, !single);
    // 7 shows as 7 on the first background, 42 on the second, and 150 shows as 99.
    if (number) number->setString(FormatToBuffer("%d", std::min(count, 99)));
  }
  // A negative count hides the badge but leaves the icon effect running.
  if (count == 0 && window->GetIconEffect()) {
    GetDialogEffectHooks().StopEffect(window->GetIconEffect());
  }
}

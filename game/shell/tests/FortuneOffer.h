#pragma once

// The UI root's silver-for-ingots dialog built from a small layout (its
// offer text), so that a test reads the offer it draws: the free uses left
// by the VIP day counter 13 and the silver gained.

#include <string>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/tests/LayoutXml.h"
#include "gx/testing/TempFolder.h"

namespace shelltest {

// Builds the root's dialog, hidden; false when it cannot.
inline bool BuildFortuneOffer(const TempFolder& folder, CSmUIBase& root) {
  shopstest::WriteLayouts(folder);
  dialogkit::WriteLayout(folder, "ui_find_money_dlg.layout",
                         {dialog_test::Plain("find_money", 300, 200, 660, 440,
                                             {dialog_test::Image("pic_tree", 20, 20, 260, 180),
                                              dialog_test::Text("fond_money_text_1", 20, 180, 340, 230)})});
  if (!GetImagesetMng()->LoadImagesets() || !root.m_UIZhaoCaiShenFuDlg.BuildDlg()) return false;
  root.m_UIZhaoCaiShenFuDlg.setVisible(false);
  return true;
}

// The offer as the dialog shows it.
inline std::string FortuneOffer(CSmUIBase& root) {
  CSmLabel* text = root.m_UIZhaoCaiShenFuDlg.GetLabel("fond_money_text_1");
  return text != nullptr ? text->getString() : "";
}

}  // namespace shelltest

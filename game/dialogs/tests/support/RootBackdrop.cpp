/*
 * Gives a test a UI root whose common background and tip line exist and can be read as strings.
 * CBackdropRoot makes the root with the build steps asked for, restores the test's dialog hooks,
 * then builds the two dialogs from layouts written here. Both start hidden, so whatever shows
 * later was asked for by the code under test.
 */
#include "game/dialogs/tests/support/RootBackdrop.h"

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/DialogHooks.h"
#include "gx/scene/GxScene.h"

namespace dialogkit {

using dialog_test::Plain;
using dialog_test::Text;

void BuildBackdropAndTip(const TempFolder& folder, CSmUIBase& ui) {
  WriteLayout(folder, "ui_CommonFull_BG_dlg.layout",
              {Plain("wnd_bg", 0, 0, 960, 640,
                     {Plain("pic_Xiao_bg", 200, 100, 760, 540), Plain("pic_Da_bg", 40, 20, 920, 620)})});
  WriteLayout(folder, "ui_MessageTip.layout",
              {Plain("wnd_tip", 280, 300, 680, 340, {Text("label_text", 0, 0, 400, 40)})});
  // Either may have been added by a build step without its layout.
  const auto add = [&ui](auto& dialog, int zOrder) {
    // Parent and build state are tested apart, since a dialog may already have the first without
    // the second.
    if (dialog.getParent() == nullptr) ui.addChild(&dialog, zOrder);
    if (!dialog.IsBuild()) dialog.BuildDlg();
    dialog.setPosition(gx::GxPoint(0, 0));
    dialog.setAnchorPoint(gx::GxPoint(0, 0));
    dialog.setVisible(false);
  };
  add(ui.m_UICommonBgDlg, 1);
  add(ui.m_UIMessageTip, 21);
}

// "small" is the fallback: it is returned whenever the large picture is hidden or missing, without
// a look at the small one.
std::string Backdrop(CSmUIBase& ui) {
  CSmUICommonBgDlg& bg = ui.m_UICommonBgDlg;
  if (!bg.isVisible()) return "hidden";
  gx::GxNode* large = bg.FindWnd("pic_Da_bg");
  return large != nullptr && large->isVisible() ? "large" : "small";
}

std::string TipLine(CSmUIBase& ui) {
  CSmLabel* label = ui.m_UIMessageTip.GetLabel("label_text");
  return label != nullptr && ui.m_UIMessageTip.isVisible() ? label->getString() : "";
}

// The equipment tip is tried first and wins if both show.
CSmUIItemTip* ShownItemTip(CSmUIBase& ui) {
  for (CSmUIItemTip* tip : {static_cast<CSmUIItemTip*>(&ui.m_UIEquipTip), &ui.m_UIItemTip}) {
    if (tip->isVisible()) return tip;
  }
  return nullptr;
}

namespace {

// The dialog hooks as a test installed them, put back once the root that
// replaced them is made.
class CKeptHooks {
 public:
  // Keeps the address, not a copy, so the test's hooks object has to outlive the root's
  // construction.
  CKeptHooks() : m_pDialog(&GetDialogHooks()) {}
  void PutBack() { SetDialogHooks(m_pDialog); }

 private:
  CDialogHooks* m_pDialog;
};

}  // namespace

CBackdropRoot::CBackdropRoot(CDialogStage& stage, std::initializer_list<int> steps) {
  // Must stand before the root is made: taken later, it would keep the root's own hooks.
  CKeptHooks kept;
  m_pRoot = std::make_unique<CTestRoot>(stage.Stage(), stage.Scene(), steps);
  kept.PutBack();
  BuildBackdropAndTip(stage.Resources(), **m_pRoot);
}

CBackdropRoot::~CBackdropRoot() = default;

}  // namespace dialogkit

#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "game/dialogs/tests/support/TestRoot.h"

class CSmUIBase;
class CSmUIItemTip;
class TempFolder;

namespace dialogkit {

class CDialogStage;

// The UI root's common background and tip line, built from small layouts of
// their own and added to the root as its build steps add them, so that a
// test sees what a dialog asks of them.
void BuildBackdropAndTip(const TempFolder& folder, CSmUIBase& ui);
// The common background as it shows: "hidden", "small" or "large".
std::string Backdrop(CSmUIBase& ui);
// The tip line's text in UTF-8; empty before any tip.
std::string TipLine(CSmUIBase& ui);
// The root's equipment or item tip that shows; null when neither does.
CSmUIItemTip* ShownItemTip(CSmUIBase& ui);

// The UI root of a dialog test that watches the common background and the
// tip line: in the stage's running scene, with the dialogs of the build
// steps named and the two above. The dialog hooks the test installed
// before stay the test's: the root's own entry does not replace them.
class CBackdropRoot {
 public:
  explicit CBackdropRoot(CDialogStage& stage, std::initializer_list<int> steps = {});
  ~CBackdropRoot();
  CBackdropRoot(const CBackdropRoot&) = delete;
  CBackdropRoot& operator=(const CBackdropRoot&) = delete;

  CSmUIBase& UI() const { return **m_pRoot; }
  CSmUIBase& operator*() const { return UI(); }
  CSmUIBase* operator->() const { return &UI(); }
  std::string Backdrop() const { return dialogkit::Backdrop(UI()); }
  std::string TipLine() const { return dialogkit::TipLine(UI()); }

 private:
  std::unique_ptr<CTestRoot> m_pRoot;
};

}  // namespace dialogkit

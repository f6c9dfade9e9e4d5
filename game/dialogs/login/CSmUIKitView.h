#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/login/KitFieldBox.h"
#include "game/ui/CSmUIXMLBase.h"

class VelnorBaseController;
class VelnorNavigationController;

// An engine-drawn view of the account kit's stack of screens: it shows the
// stack while the top screen is of the kind it draws, and each frame draws
// that screen. When another screen comes on top (a push, a pop), it hides and
// hands the stack back to the kit's presenter, which shows it in the view
// that draws it. While the top screen shows its window-wide waiting box the
// view has it drawn over everything (CSmUIKitWaiting), and reports it hidden
// once the screen hid it.
class CSmUIKitView : public CSmUIXMLBase {
 public:
  // Shows the stack when this view draws its top screen; false, showing
  // nothing, for any other.
  bool ShowScreens(std::shared_ptr<VelnorNavigationController> screens);
  // The stack went: the view hides (nothing for another stack).
  void HideScreens(const VelnorNavigationController& screens);
  // Scheduled while shown: draws the top screen, or hands the stack on.
  void Refresh(float = 0);

 protected:
  virtual bool Draws(VelnorBaseController* top) const = 0;
  // The stack was just taken (the top screen may not have appeared yet).
  virtual void Shown() {}
  // The view's edit boxes: shown with the view and hidden with it (a hidden
  // dialog's box would still take touches).
  virtual std::vector<SKitFieldBox*> Boxes() = 0;
  virtual void Draw() = 0;
  // The top screen while this view draws it, else null.
  VelnorBaseController* Top() const;
  // Shows a UTF-8 text in a label of a window (nothing for a null window or
  // a missing label).
  static void ShowWindowText(CSmUIXMLBase* window, const std::string& label, const std::string& utf8);

 private:
  // The top screen's window-wide waiting box.
  static void DrawWindowLoading(VelnorBaseController& top);

  std::shared_ptr<VelnorNavigationController> m_pScreens;
};

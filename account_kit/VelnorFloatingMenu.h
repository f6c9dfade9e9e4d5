#pragma once

#include "account_kit/VelnorPresenter.h"

// The kit's floating menu over the game: a 44-point logo button in a top
// corner of the key window (top right for menu location 1, else top left) that
// unfolds a bar of five items (game centre, forum, personal centre, payment or
// about, service) along the top edge. It takes the location, area id and pay
// remark from the kit's configuration. Main thread only.
class VelnorFloatingMenu {
 public:
  static constexpr int kButtonTag = 201;
  static constexpr int kBarTag = 202;
  static constexpr int kFirstItemTag = 203;
  static constexpr int kFoldTag = 208;

  static VelnorFloatingMenu& shared();

  // Builds the button once, places the menu and shows it.
  void show();
  // Hides the button and the bar.
  void hide();
  // Folds the bar back off the screen.
  void foldMenu();
  // The button or the bar's fold button was tapped: unfold or fold.
  void menuClick();
  // Places the button (and the unfolded bar) for the current orientation.
  void doRotate();

  bool isUnfolded() const { return m_unfolded; }

 private:
  VelnorFloatingMenu() = default;
  bool rightHand() const;
  void buildBar(const SVelnorKeyWindow& window);
  SVelnorPlacement barPlacement(const SVelnorKeyWindow& window, float shift, bool folded) const;

  bool m_unfolded = false;  // process-wide, like the views it describes
};

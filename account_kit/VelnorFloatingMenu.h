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

  // Observes the device's turns with doRotate, builds the button once, places
  // the menu and shows it.
  void show();
  // Hides the button and the bar.
  void hide();
  // Folds the bar back off the screen.
  void foldMenu();
  // The button or the bar's fold button was tapped: menuClickRight for a
  // menu at the top right, else menuClickLeft.
  void menuClick();
  // Folds an unfolded bar; else unfolds it, building it the first time laid
  // out from its side, and rocks it when it stops.
  void menuClickRight();
  void menuClickLeft();
  // Places the menu for the status-bar orientation: showMenuRightTop for a
  // menu at the top right, else showMenuLeftTop.
  void doRotate();
  // The button in that corner of the key window, below the status bar, turned
  // to the status-bar orientation; the unfolded bar along the same edge.
  void showMenuLeftTop(const SVelnorKeyWindow& window);
  void showMenuRightTop(const SVelnorKeyWindow& window);
  // Once the bar is out: 20 points further in 0.1 s (rock1), then back in
  // 0.1 s (rock2), both linear.
  void rock1();
  void rock2();

  bool isUnfolded() const { return m_unfolded; }

 private:
  VelnorFloatingMenu() = default;
  bool rightHand() const;
  void unfoldOrFold(bool right);
  void placeMenu(const SVelnorKeyWindow& window, bool right);
  void buildBar(const SVelnorKeyWindow& window, bool right);
  SVelnorPlacement barPlacement(const SVelnorKeyWindow& window, float shift, bool folded,
                                bool right) const;

  bool m_unfolded = false;  // process-wide, like the views it describes
};

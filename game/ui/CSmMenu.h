#pragma once

#include "gx/menus/GxMenu.h"

// The menu that holds a dialog's buttons. It registers at the negated touch
// weight of its place in the tree (GetTouchPriority). Swallowing (the
// default), it follows the finger from item to item; otherwise touches also
// reach the layers underneath, and the pressed item is dropped once the
// finger moves more than 10 points. A released item with sound plays the
// click.
class CSmMenu : public gx::GxMenu {
 public:
  // The items up to a null pointer, autoreleased; null on failure.
  static CSmMenu* create(gx::GxMenuItem* item, ...) __attribute__((sentinel));

  // The swallow flag counts from the next registration, the move rules at once.
  void SetMoveSwallow(bool swallow) { m_bMoveSwallow = swallow; }

  void registerWithTouchDispatcher() override;
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;

  // "anniu.wav", when sound effects are on.
  virtual void PlayClickSound();

 private:
  bool m_bMoveSwallow = true;
  bool m_bMoved = false;
  gx::GxPoint m_BeginPos;
};

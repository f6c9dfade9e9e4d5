#pragma once

#include <cstdarg>

#include "gx/scene/GxLayer.h"
#include "gx/scene/GxRGBAProtocol.h"

namespace gx {

class GxArray;
class GxMenuItem;

enum { kGxMenuStateWaiting = 0, kGxMenuStateTrackingTouch = 1 };

// A layer of menu items that follows one finger: the item under it is
// selected while the finger is on it and activated when the finger is lifted
// over it. Registered as a swallowing targeted touch delegate with the
// layer's touch priority. Fills the window, centred.
class GxMenu : public GxLayer, public GxRGBAProtocol {
 public:
  // The items up to a null pointer (none: an empty menu), autoreleased; null
  // when the menu cannot be made.
  static GxMenu* create(GxMenuItem* item, ...) __attribute__((sentinel));

  bool initWithItems(GxMenuItem* item, va_list items);
  // Each item becomes a child with its index as z order.
  bool initWithArray(GxArray* items);

  void registerWithTouchDispatcher() override;
  // Changes the menu's priority in the touch dispatcher.
  void setHandlerPriority(int priority);

  bool gxTouchBegan(GxTouch* touch, GxEvent* event) override;
  void gxTouchMoved(GxTouch* touch, GxEvent* event) override;
  void gxTouchEnded(GxTouch* touch, GxEvent* event) override;
  void gxTouchCancelled(GxTouch* touch, GxEvent* event) override;
  void onExit() override;

  // Stacks the children from the top down, centred on the menu's origin,
  // padding points apart (5 by default).
  void alignItemsVertically();
  void alignItemsVerticallyWithPadding(float padding);

  // Passed on to every child with a colour.
  _gxColor3B getColor() const override { return m_tColor; }
  void setColor(const _gxColor3B& color) override;
  unsigned char getOpacity() const override { return m_cOpacity; }
  void setOpacity(unsigned char opacity) override;
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

  virtual bool isEnabled() const { return m_bEnabled; }
  virtual void setEnabled(bool enabled) { m_bEnabled = enabled; }

  // The first visible, enabled item whose box holds the touch, or null.
  GxMenuItem* itemForTouch(GxTouch* touch);

 protected:
  // A new T holding the items up to a null pointer, autoreleased; null when
  // it cannot be made.
  template <class T>
  static T* createWithItems(GxMenuItem* item, va_list items) {
    auto* menu = new T();
    if (!menu->initWithItems(item, items)) {
      menu->release();
      return nullptr;
    }
    menu->autorelease();
    return menu;
  }

  // Menus with touch rules of their own track the finger in these.
  bool m_bEnabled = false;
  int m_eState = kGxMenuStateWaiting;
  GxMenuItem* m_pSelectedItem = nullptr;

 private:
  _gxColor3B m_tColor{255, 255, 255};
  unsigned char m_cOpacity = 0;
};

}  // namespace gx

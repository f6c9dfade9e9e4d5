#pragma once

#include "extensions/gui/GxInvocation.h"
#include "gx/scene/GxLayer.h"
#include "gx/scene/GxRGBAProtocol.h"

namespace gx {
class GxArray;
class GxDictionary;
}

namespace gx::extension {

// A control is in exactly one state; the values key per-state tables.
enum GxControlState : unsigned int {
  kGxControlStateNormal = 1 << 0,
  kGxControlStateHighlighted = 1 << 1,
  kGxControlStateDisabled = 1 << 2,
  kGxControlStateSelected = 1 << 3,
};

// Control events, bit flags that may be combined when registering handlers.
enum : unsigned int {
  kGxControlEventTouchDown = 1 << 0,
  kGxControlEventTouchDragInside = 1 << 1,
  kGxControlEventTouchDragOutside = 1 << 2,
  kGxControlEventTouchDragEnter = 1 << 3,
  kGxControlEventTouchDragExit = 1 << 4,
  kGxControlEventTouchUpInside = 1 << 5,
  kGxControlEventTouchUpOutside = 1 << 6,
  kGxControlEventTouchCancel = 1 << 7,
  kGxControlEventValueChanged = 1 << 8,
};
inline constexpr unsigned int kGxControlEventTotalNumber = 9;

// Base of the GUI controls: a layer with a state, enabled, selected and
// highlighted flags, a colour and an opacity passed on to its children, and a
// table of handlers per control event. It takes touches as a swallowing
// targeted delegate with its default touch priority (1).
class GxControl : public GxLayer, public GxRGBAProtocol {
 public:
  GxControl();
  ~GxControl() override;

  bool init() override;

  unsigned char getOpacity() const override { return m_cOpacity; }
  void setOpacity(unsigned char opacity) override;
  _gxColor3B getColor() const override { return m_tColor; }
  void setColor(const _gxColor3B& color) override;
  bool isOpacityModifyRGB() const override { return m_bIsOpacityModifyRGB; }
  void setOpacityModifyRGB(bool value) override;

  virtual int getDefaultTouchPriority() const { return m_nDefaultTouchPriority; }
  // Takes effect at the next registration.
  virtual void setDefaultTouchPriority(int priority) { m_nDefaultTouchPriority = priority; }
  virtual GxControlState getState() const { return m_eState; }
  // The state becomes normal, or disabled.
  virtual void setEnabled(bool enabled);
  virtual bool isEnabled() const { return m_bEnabled; }
  virtual void setSelected(bool selected);
  virtual bool isSelected() const { return m_bSelected; }
  virtual void setHighlighted(bool highlighted);
  virtual bool isHighlighted() const { return m_bHighlighted; }
  // Redraws the control for its state; nothing here.
  virtual void needsLayout() {}

  // Invokes the handlers of every event in `events`, lowest bit first, each
  // event's in registration order, with this control as the sender.
  virtual void sendActionsForControlEvents(unsigned int events);
  virtual void addTargetWithActionForControlEvents(GxObject* target, SEL_ControlHandler action,
                                                   unsigned int events);
  // A null target or action matches any; both null empty the events' lists.
  virtual void removeTargetWithActionForControlEvents(GxObject* target,
                                                      SEL_ControlHandler action,
                                                      unsigned int events);
  // The same for one event: appends a handler to its list, or removes
  // handlers from it.
  void addTargetWithActionForControlEvent(GxObject* target, SEL_ControlHandler action,
                                          unsigned int controlEvent);
  void removeTargetWithActionForControlEvent(GxObject* target, SEL_ControlHandler action,
                                             unsigned int controlEvent);
  // The touch in this control's own space.
  virtual GxPoint getTouchLocation(GxTouch* touch);
  // The touch lies within the bounding box.
  virtual bool isTouchInside(GxTouch* touch);

  void registerWithTouchDispatcher() override;

 protected:
  // The handlers of one event, made empty on first use.
  GxArray* dispatchListForControlEvent(unsigned int controlEvent);

  unsigned char m_cOpacity = 0;
  _gxColor3B m_tColor{0, 0, 0};
  bool m_bIsOpacityModifyRGB = false;
  int m_nDefaultTouchPriority = 0;
  GxControlState m_eState = kGxControlStateNormal;
  bool m_bEnabled = false;
  bool m_bSelected = false;
  bool m_bHighlighted = false;
  GxDictionary* m_pDispatchTable = nullptr;

 private:
  template <class Operation>
  void forEachColouredChild(Operation operation);
};

}  // namespace gx::extension

#pragma once

#include "gx/scene/GxNode.h"
#include "gx/scene/GxRGBAProtocol.h"

namespace gx {

class GxTouch;

// A member function of a GxObject subclass that receives a touch.
using SEL_TOUCHFUNC = void (GxObject::*)(GxTouch*);

// Tag of the zoom action of label items.
inline constexpr int kGxZoomActionTag = static_cast<int>(0xC0C05002u);

// A button of a menu: highlighted while a finger is on it, activated when the
// finger is lifted over it. Beyond its target and selector it tells a touch
// listener of the raw touch at begin, move and end, keeps the touch of its
// last activation, and carries the play-sound and enable-action flags the
// game's menus read. Target and listener are not retained.
class GxMenuItem : public GxNode {
 public:
  // Autoreleased.
  static GxMenuItem* create();
  static GxMenuItem* create(GxObject* target, SEL_OBJECTFUNC selector);

  GxMenuItem();
  ~GxMenuItem() override;

  bool initWithTarget(GxObject* target, SEL_OBJECTFUNC selector);

  // When enabled: keeps the touch and calls the selector with this item.
  virtual void activate(GxTouch* touch);
  virtual void selected() { m_bSelected = true; }
  virtual void unselected() { m_bSelected = false; }
  // The script function told of taps (0: none); letting go of it tells the
  // installed script engine, if any.
  virtual void registerScriptTapHandler(int handler);
  virtual void unregisterScriptTapHandler();
  virtual bool isEnabled() const { return m_bEnabled; }
  // Passes the value on to the linked node when that is a menu item.
  virtual void setEnabled(bool enabled);
  virtual bool isSelected() const { return m_bSelected; }

  // The item's box in its parent's space.
  GxRect rect() const;

  // Tell the touch listener, when it has the callback in question.
  void onToucheBegin(GxTouch* touch) { callListener(m_pfnTouchBegin, touch); }
  void onTouchMove(GxTouch* touch) { callListener(m_pfnTouchMove, touch); }
  void onTouchEnd(GxTouch* touch) { callListener(m_pfnTouchEnd, touch); }

  void setTouchLister(GxObject* listener) { m_pTouchListener = listener; }
  void setTouchBeginCallback(SEL_TOUCHFUNC callback) { m_pfnTouchBegin = callback; }
  void setTouchMoveCallback(SEL_TOUCHFUNC callback) { m_pfnTouchMove = callback; }
  void setTouchEndCallback(SEL_TOUCHFUNC callback) { m_pfnTouchEnd = callback; }
  // The touch of the last activation (retained), or null.
  GxTouch* getCurTouch() const { return m_pCurTouch; }
  bool isPlayerSound() const { return m_bPlaySound; }
  void setPlayerSound(bool playSound) { m_bPlaySound = playSound; }
  void setEnableAction(bool enableAction) { m_bEnableAction = enableAction; }

 protected:
  bool m_bSelected = false;
  bool m_bEnabled = false;
  bool m_bEnableAction = true;

 private:
  void callListener(SEL_TOUCHFUNC callback, GxTouch* touch);

  bool m_bPlaySound = true;
  GxObject* m_pTarget = nullptr;
  SEL_OBJECTFUNC m_pfnSelector = nullptr;
  int m_nScriptTapHandler = 0;
  GxTouch* m_pCurTouch = nullptr;
  GxObject* m_pTouchListener = nullptr;
  SEL_TOUCHFUNC m_pfnTouchBegin = nullptr;
  SEL_TOUCHFUNC m_pfnTouchEnd = nullptr;
  SEL_TOUCHFUNC m_pfnTouchMove = nullptr;
  // Set while the value is being passed along the linked nodes, so that a
  // ring of linked items ends.
  bool m_bPassingEnabled = false;
};

// An item showing a label (any node with a colour): it grows while pressed
// and greys out while disabled.
class GxMenuItemLabel : public GxMenuItem, public GxRGBAProtocol {
 public:
  // Autoreleased.
  static GxMenuItemLabel* create(GxNode* label, GxObject* target, SEL_OBJECTFUNC selector);

  bool initWithLabel(GxNode* label, GxObject* target, SEL_OBJECTFUNC selector);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  using GxMenuItem::activate;
  // Stops the zoom, puts the resting scale back and activates without touch.
  virtual void activate();

  virtual _gxColor3B getDisabledColor() const { return m_tDisabledColor; }
  virtual void setDisabledColor(const _gxColor3B& color) { m_tDisabledColor = color; }
  virtual GxNode* getLabel() const { return m_pLabel; }
  // Adds the label as a child anchored at its lower-left corner, takes its
  // size and removes the previous one.
  virtual void setLabel(GxNode* label);

  // Forwarded to the label.
  void setOpacity(unsigned char opacity) override;
  unsigned char getOpacity() const override;
  void setColor(const _gxColor3B& color) override;
  _gxColor3B getColor() const override;
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

 private:
  GxRGBAProtocol* labelColour() const;

  _gxColor3B m_tDisabledColor{126, 126, 126};
  GxNode* m_pLabel = nullptr;
  _gxColor3B m_tColorBackup{255, 255, 255};
  float m_fOriginalScale = 1.0f;
};

// An item showing one of three images (nodes): normal, selected and disabled.
// While pressed the selected image shows; with enable action on it grows a
// little and the normal image springs back when released.
class GxMenuItemSprite : public GxMenuItem, public GxRGBAProtocol {
 public:
  // Autoreleased.
  static GxMenuItemSprite* create(GxNode* normal, GxNode* selected, GxNode* disabled,
                                  GxObject* target, SEL_OBJECTFUNC selector);

  bool initWithNormalSprite(GxNode* normal, GxNode* selected, GxNode* disabled,
                            GxObject* target, SEL_OBJECTFUNC selector);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

  virtual GxNode* getNormalImage() const { return m_pNormalImage; }
  // Child with tag 1 anchored at its lower-left corner; the item takes its size.
  virtual void setNormalImage(GxNode* image);
  virtual GxNode* getSelectedImage() const { return m_pSelectedImage; }
  // Child with tag 2.
  virtual void setSelectedImage(GxNode* image);
  virtual GxNode* getDisabledImage() const { return m_pDisabledImage; }
  // Child with tag 3.
  virtual void setDisabledImage(GxNode* image);

  // To every image; read from the normal image.
  void setColor(const _gxColor3B& color) override;
  _gxColor3B getColor() const override;
  void setOpacity(unsigned char opacity) override;
  unsigned char getOpacity() const override;
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

  // Enabled: the normal image; disabled: the disabled image when there is one,
  // else the normal image.
  virtual void updateImagesVisibility();

 private:
  // Replaces *slot by image as a child with the tag.
  void replaceImage(GxNode** slot, GxNode* image, int tag);

  GxNode* m_pNormalImage = nullptr;
  GxNode* m_pSelectedImage = nullptr;
  GxNode* m_pDisabledImage = nullptr;
};

}  // namespace gx

#pragma once

#include "extensions/gui/GxControl.h"

namespace gx {
class GxDictionary;
class GxSpriteFrame;
class GxString;
}  // namespace gx

namespace gx::extension {

class GxScale9Sprite;

// A button: a title label over a nine-part background. Each control state
// may have its own title, title colour, label and background; a state
// without one shows the normal state's. The button sizes itself around them
// with margins (8 points across, 2 up and down) unless a preferred size is
// set. A held touch highlights it and, with zoom on, scales it to 1.1.
class GxControlButton : public GxControl {
 public:
  // The zoom action's tag.
  static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001);

  // All autoreleased; null when initialisation fails.
  static GxControlButton* create();
  static GxControlButton* create(GxNode* label, GxScale9Sprite* backgroundSprite);
  static GxControlButton* create(const char* title, const char* fontName, float fontSize);
  static GxControlButton* create(GxScale9Sprite* sprite);

  GxControlButton();
  ~GxControlButton() override;

  // An empty "Helvetica" 12 label over an empty background.
  bool init() override;
  // The label must be a label (text) with a colour.
  virtual bool initWithLabelAndBackgroundSprite(GxNode* label, GxScale9Sprite* backgroundSprite);
  virtual bool initWithTitleAndFontNameAndFontSize(const char* title, const char* fontName,
                                                   float fontSize);
  // An empty "Arial" 30 label over the sprite.
  virtual bool initWithBackgroundSprite(GxScale9Sprite* sprite);

  virtual GxString* getCurrentTitle() const { return m_currentTitle; }
  virtual _gxColor3B getCurrentTitleColor() const { return m_currentTitleColor; }
  virtual GxNode* getTitleLabel() const { return m_titleLabel; }
  virtual void setTitleLabel(GxNode* label);
  virtual GxScale9Sprite* getBackgroundSprite() const { return m_backgroundSprite; }
  virtual void setBackgroundSprite(GxScale9Sprite* sprite);
  virtual const GxSize& getPreferredSize() const { return m_preferredSize; }
  // (0, 0) sizes the background around the title again; any other size is
  // given to every background.
  virtual void setPreferredSize(const GxSize& size);
  virtual bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
  virtual void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
  virtual const GxPoint& getLabelAnchorPoint() const { return m_labelAnchorPoint; }
  virtual void setLabelAnchorPoint(const GxPoint& point);
  virtual GxDictionary* getTitleDispatchTable() const { return m_titleDispatchTable; }
  virtual void setTitleDispatchTable(GxDictionary* table);
  virtual GxDictionary* getTitleColorDispatchTable() const { return m_titleColorDispatchTable; }
  virtual void setTitleColorDispatchTable(GxDictionary* table);
  virtual GxDictionary* getTitleLabelDispatchTable() const { return m_titleLabelDispatchTable; }
  virtual void setTitleLabelDispatchTable(GxDictionary* table);
  virtual GxDictionary* getBackgroundSpriteDispatchTable() const {
    return m_backgroundSpriteDispatchTable;
  }
  virtual void setBackgroundSpriteDispatchTable(GxDictionary* table);
  virtual int getVerticalMargin() const { return m_marginV; }
  virtual int getHorizontalOrigin() const { return m_marginH; }
  virtual void setMargins(int marginH, int marginV);
  void setAdjustBackgroundImage(bool adjust);
  bool doesAdjustBackgroundImage() const { return m_doesAdjustBackgroundImage; }
  bool isPushed() const { return m_isPushed; }

  // Per state, falling back to the normal state's.
  virtual GxString* getTitleForState(GxControlState state);
  virtual void setTitleForState(GxString* title, GxControlState state);
  virtual _gxColor3B getTitleColorForState(GxControlState state);
  virtual void setTitleColorForState(const _gxColor3B& color, GxControlState state);
  virtual GxNode* getTitleLabelForState(GxControlState state);
  virtual void setTitleLabelForState(GxNode* label, GxControlState state);
  virtual void setTitleTTFForState(const char* fontName, GxControlState state);
  virtual const char* getTitleTTFForState(GxControlState state);
  virtual void setTitleTTFSizeForState(float size, GxControlState state);
  virtual float getTitleTTFSizeForState(GxControlState state);
  virtual void setTitleBMFontForState(const char* fntFile, GxControlState state);
  virtual const char* getTitleBMFontForState(GxControlState state);
  virtual GxScale9Sprite* getBackgroundSpriteForState(GxControlState state);
  virtual void setBackgroundSpriteForState(GxScale9Sprite* sprite, GxControlState state);
  virtual void setBackgroundSpriteFrameForState(GxSpriteFrame* frame, GxControlState state);

  unsigned char getOpacity() const override { return m_cOpacity; }
  void setOpacity(unsigned char opacity) override;
  void setEnabled(bool enabled) override;
  void setSelected(bool selected) override;
  void setHighlighted(bool highlighted) override;
  // Shows the title, colour, label and background of the state and sizes
  // the button around them.
  void needsLayout() override;

  bool gxTouchBegan(GxTouch* touch, GxEvent* event) override;
  void gxTouchMoved(GxTouch* touch, GxEvent* event) override;
  void gxTouchEnded(GxTouch* touch, GxEvent* event) override;
  void gxTouchCancelled(GxTouch* touch, GxEvent* event) override;

 protected:
  GxString* m_currentTitle = nullptr;
  _gxColor3B m_currentTitleColor{255, 255, 255};
  bool m_doesAdjustBackgroundImage = false;
  GxNode* m_titleLabel = nullptr;
  GxScale9Sprite* m_backgroundSprite = nullptr;
  GxSize m_preferredSize;
  bool m_zoomOnTouchDown = false;
  GxPoint m_labelAnchorPoint;
  bool m_isPushed = false;
  bool m_bParentInited = false;
  GxDictionary* m_titleDispatchTable = nullptr;
  GxDictionary* m_titleColorDispatchTable = nullptr;
  GxDictionary* m_titleLabelDispatchTable = nullptr;
  GxDictionary* m_backgroundSpriteDispatchTable = nullptr;
  int m_marginV = 2;
  int m_marginH = 8;

 private:
  // The state's entry of the table, else the normal state's, else null.
  static GxObject* entryForState(GxDictionary* table, GxControlState state);
  static void replaceTable(GxDictionary** slot, GxDictionary* table);
};

}  // namespace gx::extension

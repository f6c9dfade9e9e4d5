/*
 * Implements a push button whose look is chosen by control state. Four tables hold titles,
 * colours, labels and backgrounds by state. Storing an entry lays the button out again only if its
 * state is the current one; needsLayout then takes the entries for m_eState, shows their nodes and
 * fits the button around them. When a touch changes the highlight, m_eState is set first, then
 * setHighlighted lays out and zooms, and the control event is sent last. An init method must
 * succeed before entries are stored, since it makes the tables.
 */
#include "extensions/gui/GxControlButton.h"

#include <algorithm>

#include "extensions/gui/GxColor3bObject.h"
#include "extensions/gui/GxScale9Sprite.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxObject.h"
#include "gx/base/GxString.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/labels/GxLabelProtocol.h"
#include "gx/labels/GxLabelTTF.h"

namespace gx::extension {

namespace {

constexpr float kZoomDuration = 0.05f;
constexpr float kZoomedScale = 1.1f;

// The node's bounding box, or the empty rectangle at the origin.
GxRect boxOf(GxNode* node) { return node ? node->boundingBox() : GxRect(); }

}  // namespace

GxControlButton* GxControlButton::create() {
  auto* button = new GxControlButton();
  return autoreleasedIfInitialised(button, button->init());
}

GxControlButton* GxControlButton::create(GxNode* label, GxScale9Sprite* backgroundSprite) {
  auto* button = new GxControlButton();
  return autoreleasedIfInitialised(button, button->initWithLabelAndBackgroundSprite(label, backgroundSprite));
}

GxControlButton* GxControlButton::create(const char* title, const char* fontName,
                                         float fontSize) {
  auto* button = new GxControlButton();
  return autoreleasedIfInitialised(button, button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize));
}

GxControlButton* GxControlButton::create(GxScale9Sprite* sprite) {
  auto* button = new GxControlButton();
  return autoreleasedIfInitialised(button, button->initWithBackgroundSprite(sprite));
}

GxControlButton::GxControlButton() = default;

GxControlButton::~GxControlButton() {
  // The casts give the list one element type, and the null check covers a button whose init failed
  // before the tables were made.
  for (GxObject* object : {static_cast<GxObject*>(m_titleDispatchTable),
                           static_cast<GxObject*>(m_titleColorDispatchTable),
                           static_cast<GxObject*>(m_titleLabelDispatchTable),
                           static_cast<GxObject*>(m_backgroundSpriteDispatchTable),
                           static_cast<GxObject*>(m_backgroundSprite),
                           static_cast<GxObject*>(m_titleLabel),
                           static_cast<GxObject*>(m_currentTitle)}) {
    if (object) object->release();
  }
}

bool GxControlButton::init() {
  return initWithLabelAndBackgroundSprite(GxLabelTTF::create("", "Helvetica", 12),
                                          GxScale9Sprite::create());
}

bool GxControlButton::initWithTitleAndFontNameAndFontSize(const char* title, const char* fontName,
                                                          float fontSize) {
  return initWithLabelAndBackgroundSprite(GxLabelTTF::create(title, fontName, fontSize),
                                          GxScale9Sprite::create());
}

bool GxControlButton::initWithBackgroundSprite(GxScale9Sprite* sprite) {
  return initWithLabelAndBackgroundSprite(GxLabelTTF::create("", "Arial", 30), sprite);
}

bool GxControlButton::initWithLabelAndBackgroundSprite(GxNode* label,
                                                       GxScale9Sprite* backgroundSprite) {
  if (!GxControl::init()) return false;
  auto* text = dynamic_cast<GxLabelProtocol*>(label);
  auto* coloured = dynamic_cast<GxRGBAProtocol*>(label);
  // A dynamic_cast of a null label gives null, so this rejects a missing label, one without text
  // or colour, and a missing background, before any of them is stored.
  if (!text || !coloured || !backgroundSprite) return false;
  // From here on needsLayout does its work. On a first init it has returned at once until now,
  // though GxControl::init called it through setEnabled, setSelected and setHighlighted.
  m_bParentInited = true;
  // The tables come before the calls below, because setOpacity walks the background table and the
  // state setters write to theirs without a null check.
  setTitleDispatchTable(GxDictionary::create());
  setTitleColorDispatchTable(GxDictionary::create());
  setTitleLabelDispatchTable(GxDictionary::create());
  setBackgroundSpriteDispatchTable(GxDictionary::create());
  setTouchEnabled(true);
  m_isPushed = false;
  m_zoomOnTouchDown = true;
  if (m_currentTitle) m_currentTitle->release();
  m_currentTitle = nullptr;
  setAdjustBackgroundImage(true);
  setPreferredSize(GxSize(0, 0));
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(GxPoint(0.5f, 0.5f));
  setTitleLabel(label);
  setBackgroundSprite(backgroundSprite);
  setColor(_gxColor3B{255, 255, 255});
  setOpacity(255);
  setOpacityModifyRGB(true);
  setTitleForState(GxString::create(text->getString()), kGxControlStateNormal);
  setTitleColorForState(coloured->getColor(), kGxControlStateNormal);
  setTitleLabelForState(label, kGxControlStateNormal);
  setBackgroundSpriteForState(backgroundSprite, kGxControlStateNormal);
  setLabelAnchorPoint(GxPoint(0.5f, 0.5f));
  // The layouts run by the setters above used the earlier label anchor point, so one more is
  // needed with the centred one.
  needsLayout();
  return true;
}

// Tables

void GxControlButton::replaceTable(GxDictionary** slot, GxDictionary* table) {
  // Retained before the old table is released, so that passing the table already held does not
  // destroy it.
  if (table) table->retain();
  if (*slot) (*slot)->release();
  *slot = table;
}

void GxControlButton::setTitleDispatchTable(GxDictionary* table) {
  replaceTable(&m_titleDispatchTable, table);
}

void GxControlButton::setTitleColorDispatchTable(GxDictionary* table) {
  replaceTable(&m_titleColorDispatchTable, table);
}

void GxControlButton::setTitleLabelDispatchTable(GxDictionary* table) {
  replaceTable(&m_titleLabelDispatchTable, table);
}

void GxControlButton::setBackgroundSpriteDispatchTable(GxDictionary* table) {
  replaceTable(&m_backgroundSpriteDispatchTable, table);
}

GxObject* GxControlButton::entryForState(GxDictionary* table, GxControlState state) {
  if (!table) return nullptr;
  if (GxObject* entry = table->objectForKey(static_cast<intptr_t>(state))) return entry;
  return table->objectForKey(static_cast<intptr_t>(kGxControlStateNormal));
}

// Gives an empty string only while there is no table; with a table that has neither entry it gives
// null, which callers have to check.
GxString* GxControlButton::getTitleForState(GxControlState state) {
  if (!m_titleDispatchTable) return GxString::create("");
  return static_cast<GxString*>(entryForState(m_titleDispatchTable, state));
}

void GxControlButton::setTitleForState(GxString* title, GxControlState state) {
  // Removing first lets a null title clear the state's own entry, after which a state other than
  // normal shows the normal title.
  m_titleDispatchTable->removeObjectForKey(static_cast<intptr_t>(state));
  if (title) m_titleDispatchTable->setObject(title, static_cast<intptr_t>(state));
  if (getState() == state) needsLayout();
}

_gxColor3B GxControlButton::getTitleColorForState(GxControlState state) {
  auto* colour = static_cast<GxColor3bObject*>(entryForState(m_titleColorDispatchTable, state));
  return colour ? colour->value : _gxColor3B{255, 255, 255};
}

void GxControlButton::setTitleColorForState(const _gxColor3B& color, GxControlState state) {
  auto* colour = new GxColor3bObject(color);
  colour->autorelease();
  m_titleColorDispatchTable->removeObjectForKey(static_cast<intptr_t>(state));
  m_titleColorDispatchTable->setObject(colour, static_cast<intptr_t>(state));
  if (getState() == state) needsLayout();
}

GxNode* GxControlButton::getTitleLabelForState(GxControlState state) {
  return static_cast<GxNode*>(entryForState(m_titleLabelDispatchTable, state));
}

void GxControlButton::setTitleLabelForState(GxNode* label, GxControlState state) {
  const auto key = static_cast<intptr_t>(state);
  // Looks up the exact key without the fallback: giving a state its first own label must not
  // remove the normal state's label, which is still in use.
  if (auto* old = static_cast<GxNode*>(m_titleLabelDispatchTable->objectForKey(key))) {
    removeChild(old, true);
    m_titleLabelDispatchTable->removeObjectForKey(key);
  }
  m_titleLabelDispatchTable->setObject(label, key);
  // Stays hidden until needsLayout picks it, since the labels of all states are children at once
  // and only one may show.
  label->setVisible(false);
  label->setAnchorPoint(GxPoint(0.5f, 0.5f));
  // Order 1 puts the labels above the backgrounds, which are added with the default order.
  addChild(label, 1);
  if (getState() == state) needsLayout();
}

void GxControlButton::setTitleTTFForState(const char* fontName, GxControlState state) {
  GxString* title = getTitleForState(state);
  // The new label starts at size 12, so a size set earlier is lost and setTitleTTFSizeForState has
  // to follow this call.
  setTitleLabelForState(GxLabelTTF::create(title ? title->getCString() : "", fontName, 12), state);
}

const char* GxControlButton::getTitleTTFForState(GxControlState state) {
  auto* label = dynamic_cast<GxLabelTTF*>(getTitleLabelForState(state));
  return label ? label->getFontName() : "";
}

void GxControlButton::setTitleTTFSizeForState(float size, GxControlState state) {
  // For a state without its own label this is the normal state's label, so the size changes for
  // every state that falls back to it.
  if (auto* label = dynamic_cast<GxLabelTTF*>(getTitleLabelForState(state))) {
    label->setFontSize(size);
  }
}

float GxControlButton::getTitleTTFSizeForState(GxControlState state) {
  auto* label = dynamic_cast<GxLabelTTF*>(getTitleLabelForState(state));
  return label ? label->getFontSize() : 0;
}

void GxControlButton::setTitleBMFontForState(const char* fntFile, GxControlState state) {
  GxString* title = getTitleForState(state);
  setTitleLabelForState(GxLabelBMFont::create(title ? title->getCString() : "", fntFile), state);
}

const char* GxControlButton::getTitleBMFontForState(GxControlState state) {
  auto* label = dynamic_cast<GxLabelBMFont*>(getTitleLabelForState(state));
  return label ? label->getFntFile() : "";
}

GxScale9Sprite* GxControlButton::getBackgroundSpriteForState(GxControlState state) {
  return static_cast<GxScale9Sprite*>(entryForState(m_backgroundSpriteDispatchTable, state));
}

void GxControlButton::setBackgroundSpriteForState(GxScale9Sprite* sprite, GxControlState state) {
  const auto key = static_cast<intptr_t>(state);
  if (auto* old = static_cast<GxNode*>(m_backgroundSpriteDispatchTable->objectForKey(key))) {
    removeChild(old, true);
    m_backgroundSpriteDispatchTable->removeObjectForKey(key);
  }
  m_backgroundSpriteDispatchTable->setObject(sprite, key);
  sprite->setVisible(false);
  sprite->setAnchorPoint(GxPoint(0.5f, 0.5f));
  addChild(sprite);
  // A background added after setPreferredSize has missed that call, so it gets the size here.
  if (m_preferredSize.width != 0 || m_preferredSize.height != 0) {
    // A changed size first, so that the sprite lays itself out again.
    sprite->setPreferredSize(GxSize(m_preferredSize.width + 1, m_preferredSize.height + 1));
    // With a preferred size of 100 by 40 the sprite gets 101 by 41 and then 100 by 40.
    sprite->setPreferredSize(m_preferredSize);
  }
  if (getState() == state) needsLayout();
}

void GxControlButton::setBackgroundSpriteFrameForState(GxSpriteFrame* frame,
                                                       GxControlState state) {
  // If no sprite can be made from the frame, the state keeps its present background.
  if (GxScale9Sprite* sprite = GxScale9Sprite::createWithSpriteFrame(frame)) {
    setBackgroundSpriteForState(sprite, state);
  }
}

// Shown nodes and sizes

void GxControlButton::setTitleLabel(GxNode* label) {
  if (label) label->retain();
  if (m_titleLabel) m_titleLabel->release();
  m_titleLabel = label;
}

void GxControlButton::setBackgroundSprite(GxScale9Sprite* sprite) {
  if (sprite) sprite->retain();
  if (m_backgroundSprite) m_backgroundSprite->release();
  m_backgroundSprite = sprite;
}

void GxControlButton::setAdjustBackgroundImage(bool adjust) {
  m_doesAdjustBackgroundImage = adjust;
  needsLayout();
}

void GxControlButton::setPreferredSize(const GxSize& size) {
  if (size.width == 0 && size.height == 0) {
    m_doesAdjustBackgroundImage = true;
  } else {
    m_doesAdjustBackgroundImage = false;
    // The hidden backgrounds of the other states get the size as well, so that each is ready when
    // its state comes up.
    for (const auto& element : *m_backgroundSpriteDispatchTable) {
      static_cast<GxScale9Sprite*>(element.getObject())->setPreferredSize(size);
    }
  }
  m_preferredSize = size;
  needsLayout();
}

void GxControlButton::setLabelAnchorPoint(const GxPoint& point) {
  // Does not lay out: needsLayout calls this method, so a layout here would recurse without end.
  m_labelAnchorPoint = point;
  if (m_titleLabel) m_titleLabel->setAnchorPoint(point);
}

void GxControlButton::setMargins(int marginH, int marginV) {
  m_marginV = marginV;
  m_marginH = marginH;
  needsLayout();
}

void GxControlButton::setOpacity(unsigned char opacity) {
  GxControl::setOpacity(opacity);
  for (const auto& element : *m_backgroundSpriteDispatchTable) {
    static_cast<GxScale9Sprite*>(element.getObject())->setOpacity(opacity);
  }
}

void GxControlButton::setEnabled(bool enabled) {
  GxControl::setEnabled(enabled);
  needsLayout();
}

void GxControlButton::setSelected(bool selected) {
  GxControl::setSelected(selected);
  needsLayout();
}

void GxControlButton::setHighlighted(bool highlighted) {
  // Leaves m_eState alone: the touch methods set it before this call, since the layout below reads
  // it.
  GxControl::setHighlighted(highlighted);
  // Stops a zoom still running, so that a quick press and release does not leave two scale actions
  // working against each other.
  stopActionByTag(kZoomActionTag);
  needsLayout();
  if (m_zoomOnTouchDown) {
    const float scale = isHighlighted() && isEnabled() && !isSelected() ? kZoomedScale : 1.0f;
    GxAction* zoom = GxScaleTo::create(kZoomDuration, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
  }
}

void GxControlButton::needsLayout() {
  if (!m_bParentInited) return;
  if (m_titleLabel) m_titleLabel->setVisible(false);
  if (m_backgroundSprite) m_backgroundSprite->setVisible(false);
  setLabelAnchorPoint(m_labelAnchorPoint);

  GxString* title = getTitleForState(m_eState);
  if (title) title->retain();
  if (m_currentTitle) m_currentTitle->release();
  m_currentTitle = title;
  m_currentTitleColor = getTitleColorForState(m_eState);
  setTitleLabel(getTitleLabelForState(m_eState));

  const GxSize& size = getContentSize();
  const GxPoint centre(size.width / 2, size.height / 2);
  if (m_titleLabel) {
    if (auto* text = dynamic_cast<GxLabelProtocol*>(m_titleLabel); text && m_currentTitle) {
      text->setString(m_currentTitle->getCString());
    }
    if (auto* coloured = dynamic_cast<GxRGBAProtocol*>(m_titleLabel)) {
      coloured->setColor(m_currentTitleColor);
    }
    m_titleLabel->setPosition(centre);
  }
  setBackgroundSprite(getBackgroundSpriteForState(m_eState));
  if (m_backgroundSprite) m_backgroundSprite->setPosition(centre);

  const GxSize titleSize = m_titleLabel ? m_titleLabel->boundingBox().size : GxSize();
  if (m_backgroundSprite) {
    if (m_doesAdjustBackgroundImage) {
      // A 60 by 20 title with the default margins of 8 and 2 gives a background of 60 + 16 = 76 by
      // 20 + 4 = 24.
      m_backgroundSprite->setContentSize(GxSize(titleSize.width + 2.0f * m_marginH,
                                                titleSize.height + 2.0f * m_marginV));
    } else {
      // A side that is zero or less takes the title's: a preferred 120 by 0 with a title 20 high
      // gives 120 by 20.
      GxSize preferred = m_backgroundSprite->getPreferredSize();
      if (preferred.width <= 0) preferred.width = titleSize.width;
      if (preferred.height <= 0) preferred.height = titleSize.height;
      m_backgroundSprite->setContentSize(preferred);
    }
  }

  const GxRect titleBox = boxOf(m_titleLabel);
  const GxRect background = boxOf(m_backgroundSprite);
  // The button covers the union of both boxes, so a title wider than a fixed background still
  // counts. A 76 by 24 background around a 60 by 20 title on the same centre gives 76 by 24.
  const float left = std::min(titleBox.getMinX(), background.getMinX());
  const float right = std::max(titleBox.getMaxX(), background.getMaxX());
  const float bottom = std::min(titleBox.getMinY(), background.getMinY());
  const float top = std::max(titleBox.getMaxY(), background.getMaxY());
  setContentSize(GxSize(right - left, top - bottom));

  const GxSize& laidOut = getContentSize();
  // The nodes were centred for the old size, so they move to the middle of the new one, (38, 12)
  // for 76 by 24.
  const GxPoint newCentre(laidOut.width / 2, laidOut.height / 2);
  if (m_titleLabel) {
    m_titleLabel->setPosition(newCentre);
    m_titleLabel->setVisible(true);
  }
  if (m_backgroundSprite) {
    m_backgroundSprite->setPosition(newCentre);
    m_backgroundSprite->setVisible(true);
  }
}

// Touches

bool GxControlButton::gxTouchBegan(GxTouch* touch, GxEvent*) {
  if (!isTouchInside(touch) || !isEnabled() || !isVisible()) return false;
  m_eState = kGxControlStateHighlighted;
  m_isPushed = true;
  setHighlighted(true);
  // Sent last because a handler may release the button; no member is touched after it.
  sendActionsForControlEvents(kGxControlEventTouchDown);
  return true;
}

void GxControlButton::gxTouchMoved(GxTouch* touch, GxEvent*) {
  // Covers a button disabled or selected while held, for example by a handler: the highlight goes
  // and no drag event is sent.
  if (!isEnabled() || !isPushed() || isSelected()) {
    if (isHighlighted()) setHighlighted(false);
    return;
  }
  const bool inside = isTouchInside(touch);
  // The highlight flag tells whether the touch was inside at the previous step. A finger that goes
  // down, moves inside, leaves, stays outside and returns sends DragInside, DragExit, DragOutside
  // and DragEnter in turn.
  if (inside && !isHighlighted()) {
    m_eState = kGxControlStateHighlighted;
    setHighlighted(true);
    sendActionsForControlEvents(kGxControlEventTouchDragEnter);
  } else if (inside && isHighlighted()) {
    sendActionsForControlEvents(kGxControlEventTouchDragInside);
  } else if (!inside && isHighlighted()) {
    m_eState = kGxControlStateNormal;
    setHighlighted(false);
    sendActionsForControlEvents(kGxControlEventTouchDragExit);
  } else {
    sendActionsForControlEvents(kGxControlEventTouchDragOutside);
  }
}

void GxControlButton::gxTouchEnded(GxTouch* touch, GxEvent*) {
  m_eState = kGxControlStateNormal;
  m_isPushed = false;
  setHighlighted(false);
  // The touch is tested after the highlight is dropped, so against the bounding box of the normal
  // state's layout.
  sendActionsForControlEvents(isTouchInside(touch) ? kGxControlEventTouchUpInside
                                                   : kGxControlEventTouchUpOutside);
}

// Resets the button as gxTouchEnded does but does not test the position, so neither touch-up event
// is sent.
void GxControlButton::gxTouchCancelled(GxTouch*, GxEvent*) {
  m_eState = kGxControlStateNormal;
  m_isPushed = false;
  setHighlighted(false);
  sendActionsForControlEvents(kGxControlEventTouchCancel);
}

}  // namespace gx::extension

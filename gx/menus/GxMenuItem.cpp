/*
 * Gives menu items their callback and their look under the finger. The base class keeps target,
 * selector and last touch, and activate() fires the callback; the label item adds a zoom and a
 * disabled colour, the sprite item switches between up to three child images. A menu calls
 * selected() when the finger comes onto an item, unselected() when it leaves or lifts, then
 * activate() if it lifted there. Both subclasses rely on initWithTarget() having set the enabled
 * flag before they set up their children.
 */
#include "gx/menus/GxMenuItem.h"

#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxObject.h"
#include "gx/base/GxScriptEngine.h"
#include "gx/input/GxTouch.h"

namespace gx {

namespace {

constexpr float kZoomDuration = 0.1f;
// A factor on the item's resting scale: an item at 1.5 grows to 1.8.
constexpr float kLabelZoom = 1.2f;
// An absolute scale, not a factor: the images are taken to rest at 1.
constexpr float kImageZoom = 1.05f;

enum { kNormalImageTag = 1, kSelectedImageTag = 2, kDisabledImageTag = 3 };

}  // namespace

// GxMenuItem

GxMenuItem* GxMenuItem::create() { return create(nullptr, nullptr); }

GxMenuItem* GxMenuItem::create(GxObject* target, SEL_OBJECTFUNC selector) {
  auto* item = new GxMenuItem();
  return autoreleasedIfInitialised(item, item->initWithTarget(target, selector));
}

GxMenuItem::GxMenuItem() = default;

GxMenuItem::~GxMenuItem() {
  unregisterScriptTapHandler();
  if (m_pCurTouch) m_pCurTouch->release();
}

// The target is stored without a retain, so it must still exist whenever the item is activated.
bool GxMenuItem::initWithTarget(GxObject* target, SEL_OBJECTFUNC selector) {
  setAnchorPoint(GxPoint(0.5f, 0.5f));
  m_pTarget = target;
  m_pfnSelector = selector;
  m_bEnabled = true;
  m_bSelected = false;
  return true;
}

void GxMenuItem::activate(GxTouch* touch) {
  if (!m_bEnabled) return;
  // Retained before the old touch is released, so that passing the touch already held cannot free
  // it in between. A null touch just drops the old one.
  if (touch) touch->retain();
  if (m_pCurTouch) m_pCurTouch->release();
  m_pCurTouch = touch;
  // Runs last, so the callback, which gets the item as its sender, already finds the new touch
  // stored in it.
  if (m_pTarget && m_pfnSelector) (m_pTarget->*m_pfnSelector)(this);
}

void GxMenuItem::registerScriptTapHandler(int handler) {
  // Must come before the assignment: it removes whichever handler the field holds, which
  // afterwards would be the new one.
  unregisterScriptTapHandler();
  m_nScriptTapHandler = handler;
}

void GxMenuItem::unregisterScriptTapHandler() {
  GxScriptEngineManager::sharedManager()->removeScriptHandler(m_nScriptTapHandler);
}

void GxMenuItem::setEnabled(bool enabled) {
  m_bEnabled = enabled;
  auto* linked = dynamic_cast<GxMenuItem*>(getLinkedNode());
  // The flag ends the recursion when two items are linked to each other: A passes the value to B,
  // B passes it back to A, and A stores it and stops here.
  if (!linked || m_bPassingEnabled) return;
  m_bPassingEnabled = true;
  linked->setEnabled(enabled);
  m_bPassingEnabled = false;
}

// The box in the parent's coordinates, with the item's scale left out. A size of 100 by 40
// anchored at its middle and positioned at (200, 100) gives the origin (150, 80).
GxRect GxMenuItem::rect() const {
  const GxSize& size = getContentSize();
  const GxPoint& anchor = getAnchorPoint();
  const GxPoint& position = getPosition();
  return GxRect(position.x - size.width * anchor.x, position.y - size.height * anchor.y,
                size.width, size.height);
}

void GxMenuItem::callListener(SEL_TOUCHFUNC callback, GxTouch* touch) {
  if (m_pTouchListener && callback) (m_pTouchListener->*callback)(touch);
}

// GxMenuItemLabel

GxMenuItemLabel* GxMenuItemLabel::create(GxNode* label, GxObject* target,
                                         SEL_OBJECTFUNC selector) {
  auto* item = new GxMenuItemLabel();
  return autoreleasedIfInitialised(item, item->initWithLabel(label, target, selector));
}

bool GxMenuItemLabel::initWithLabel(GxNode* label, GxObject* target, SEL_OBJECTFUNC selector) {
  initWithTarget(target, selector);
  m_fOriginalScale = 1.0f;
  m_tColorBackup = {255, 255, 255};
  m_tDisabledColor = {126, 126, 126};
  setLabel(label);
  return true;
}

// The item takes the label's size, which is also its touch box. Null removes the label but leaves
// the size as it was. Setting the same label again must return early, or the removal below would
// take out the label just added.
void GxMenuItemLabel::setLabel(GxNode* label) {
  if (label == m_pLabel) return;
  if (label) {
    addChild(label);
    // Puts the label's lower left corner on the item's origin, so the label fills the item's box.
    label->setAnchorPoint(GxPoint(0, 0));
    setContentSize(label->getContentSize());
  }
  if (m_pLabel) removeChild(m_pLabel, true);
  m_pLabel = label;
}

void GxMenuItemLabel::selected() {
  if (!m_bEnabled) return;
  GxMenuItem::selected();
  // A zoom still running keeps the resting scale it started from.
  if (GxAction* zoom = getActionByTag(kGxZoomActionTag)) {
    stopAction(zoom);
  } else {
    m_fOriginalScale = getScale();
  }
  // From a resting scale of 1 this grows to 1.2. Had the scale been read in mid-zoom, say at 1.1,
  // the target would be 1.32 and the item would later settle at 1.1.
  GxAction* zoomIn = GxScaleTo::create(kZoomDuration, m_fOriginalScale * kLabelZoom);
  zoomIn->setTag(kGxZoomActionTag);
  runAction(zoomIn);
}

void GxMenuItemLabel::unselected() {
  if (!m_bEnabled) return;
  GxMenuItem::unselected();
  // Two zooms running at once would both set the scale. The new one carries the same tag, so a
  // selected() arriving before it ends knows that the current scale is not the resting one.
  stopActionByTag(kGxZoomActionTag);
  GxAction* zoomOut = GxScaleTo::create(kZoomDuration, m_fOriginalScale);
  zoomOut->setTag(kGxZoomActionTag);
  runAction(zoomOut);
}

// Jumps to the resting scale instead of zooming, so the callback sees the item at its normal size.
// Every action on the item is stopped, not just the zoom.
void GxMenuItemLabel::activate() {
  if (!m_bEnabled) return;
  stopAllActions();
  setScale(m_fOriginalScale);
  GxMenuItem::activate(nullptr);
}

void GxMenuItemLabel::setEnabled(bool enabled) {
  // Only a real change touches the colours: disabling twice would otherwise save the disabled
  // colour as the one to restore.
  if (m_bEnabled != enabled) {
    if (GxRGBAProtocol* colour = labelColour()) {
      if (enabled) {
        colour->setColor(m_tColorBackup);
      } else {
        m_tColorBackup = colour->getColor();
        colour->setColor(m_tDisabledColor);
      }
    }
  }
  // Called last because it overwrites the flag compared above. It runs even without a change, so a
  // linked item still receives the value.
  GxMenuItem::setEnabled(enabled);
}

// Null when there is no label or when the label has no colour; the getters then answer opaque
// white and the setters do nothing.
GxRGBAProtocol* GxMenuItemLabel::labelColour() const {
  return dynamic_cast<GxRGBAProtocol*>(m_pLabel);
}

void GxMenuItemLabel::setOpacity(unsigned char opacity) {
  if (GxRGBAProtocol* colour = labelColour()) colour->setOpacity(opacity);
}

unsigned char GxMenuItemLabel::getOpacity() const {
  const GxRGBAProtocol* colour = labelColour();
  return colour ? colour->getOpacity() : 255;
}

void GxMenuItemLabel::setColor(const _gxColor3B& color) {
  if (GxRGBAProtocol* colour = labelColour()) colour->setColor(color);
}

_gxColor3B GxMenuItemLabel::getColor() const {
  const GxRGBAProtocol* colour = labelColour();
  return colour ? colour->getColor() : _gxColor3B{255, 255, 255};
}

// GxMenuItemSprite

GxMenuItemSprite* GxMenuItemSprite::create(GxNode* normal, GxNode* selected, GxNode* disabled,
                                           GxObject* target, SEL_OBJECTFUNC selector) {
  auto* item = new GxMenuItemSprite();
  return autoreleasedIfInitialised(item,
                      item->initWithNormalSprite(normal, selected, disabled, target, selector));
}

bool GxMenuItemSprite::initWithNormalSprite(GxNode* normal, GxNode* selected, GxNode* disabled,
                                            GxObject* target, SEL_OBJECTFUNC selector) {
  // Comes first because the image setters choose what to show from the enabled flag it sets.
  initWithTarget(target, selector);
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
  return true;
}

// Callers must rule out an image that is already in the slot, since it would be added and then
// removed. A null image just empties the slot.
void GxMenuItemSprite::replaceImage(GxNode** slot, GxNode* image, int tag) {
  if (image) {
    addChild(image, 0, tag);
    image->setAnchorPoint(GxPoint(0, 0));
  }
  if (*slot) removeChild(*slot, true);
  *slot = image;
}

void GxMenuItemSprite::setNormalImage(GxNode* image) {
  if (image == m_pNormalImage) return;
  replaceImage(&m_pNormalImage, image, kNormalImageTag);
  if (image) setContentSize(image->getContentSize());
  updateImagesVisibility();
}

void GxMenuItemSprite::setSelectedImage(GxNode* image) {
  // The normal image cannot serve here too: a node can be a child only once, and pressing the item
  // hides one image while showing the other. Such a call is ignored and the slot keeps its image.
  if (image == m_pNormalImage || image == m_pSelectedImage) return;
  replaceImage(&m_pSelectedImage, image, kSelectedImageTag);
  updateImagesVisibility();
}

void GxMenuItemSprite::setDisabledImage(GxNode* image) {
  if (image == m_pNormalImage || image == m_pDisabledImage) return;
  replaceImage(&m_pDisabledImage, image, kDisabledImageTag);
  updateImagesVisibility();
}

// Sets the look of an item that is not pressed. A disabled item without a disabled image goes on
// showing the normal one.
void GxMenuItemSprite::updateImagesVisibility() {
  const bool showDisabled = !m_bEnabled && m_pDisabledImage;
  if (m_pNormalImage) m_pNormalImage->setVisible(!showDisabled);
  if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
  if (m_pDisabledImage) m_pDisabledImage->setVisible(showDisabled);
}

void GxMenuItemSprite::setEnabled(bool enabled) {
  // Without a change nothing is passed to a linked item either, unlike in the label item.
  if (m_bEnabled == enabled) return;
  GxMenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void GxMenuItemSprite::selected() {
  GxMenuItem::selected();
  if (!m_pNormalImage) return;
  if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
  if (!m_pSelectedImage) {
    m_pNormalImage->setVisible(true);
    return;
  }
  m_pNormalImage->setVisible(false);
  m_pSelectedImage->setVisible(true);
  // The setters anchor images at their corner, so a zoom would grow up and to the right. Anchored
  // at the middle, (50, 20) for an item of 100 by 40, the image grows evenly.
  const GxPoint centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
  m_pSelectedImage->setAnchorPoint(GxPoint(0.5f, 0.5f));
  m_pSelectedImage->setPosition(centre);
  m_pSelectedImage->stopAllActions();
  if (m_bEnableAction) {
    // The normal image is centred as well, because unselected() shrinks it from the enlarged size.
    m_pNormalImage->setAnchorPoint(GxPoint(0.5f, 0.5f));
    m_pNormalImage->setPosition(centre);
    m_pSelectedImage->runAction(GxScaleTo::create(kZoomDuration, kImageZoom, kImageZoom));
  }
}

void GxMenuItemSprite::unselected() {
  GxMenuItem::unselected();
  if (!m_pNormalImage) return;
  m_pNormalImage->setVisible(true);
  if (m_bEnableAction) {
    // Starts at the size the selected image grew to, so the swap does not show as a jump, then
    // shrinks back to 1.
    m_pNormalImage->setScaleX(kImageZoom);
    m_pNormalImage->setScaleY(kImageZoom);
    m_pNormalImage->runAction(GxScaleTo::create(kZoomDuration, 1.0f, 1.0f));
  }
  if (m_pSelectedImage) {
    m_pSelectedImage->setScaleX(1.0f);
    m_pSelectedImage->setScaleY(1.0f);
    m_pSelectedImage->setVisible(false);
  }
  if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
}

void GxMenuItemSprite::setColor(const _gxColor3B& color) {
  // An empty slot or an image without colour fails the cast and is skipped.
  for (GxNode* image : {m_pNormalImage, m_pSelectedImage, m_pDisabledImage}) {
    if (auto* colour = dynamic_cast<GxRGBAProtocol*>(image)) colour->setColor(color);
  }
}

// The normal image answers for all three, since setColor() gives them the same colour.
_gxColor3B GxMenuItemSprite::getColor() const {
  auto* colour = dynamic_cast<GxRGBAProtocol*>(m_pNormalImage);
  return colour ? colour->getColor() : _gxColor3B{255, 255, 255};
}

void GxMenuItemSprite::setOpacity(unsigned char opacity) {
  for (GxNode* image : {m_pNormalImage, m_pSelectedImage, m_pDisabledImage}) {
    if (auto* colour = dynamic_cast<GxRGBAProtocol*>(image)) colour->setOpacity(opacity);
  }
}

unsigned char GxMenuItemSprite::getOpacity() const {
  auto* colour = dynamic_cast<GxRGBAProtocol*>(m_pNormalImage);
  return colour ? colour->getOpacity() : 255;
}

}  // namespace gx

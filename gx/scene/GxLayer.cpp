/*
 * Ties a scene node's running state to the input sources it listens to. Each enabled flag is kept
 * whether or not the layer is running. The setters touch a dispatcher only on a running layer,
 * onEnter registers what is enabled by then, and onExit takes it back. An override of onEnter or
 * onExit therefore has to call this one.
 */
#include "gx/scene/GxLayer.h"

#include "gx/input/GxKeypadDispatcher.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/platform/GxAccelerometer.h"
#include "gx/scene/GxDirector.h"

namespace gx {

GxLayer* GxLayer::create() {
  auto* layer = new GxLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

GxLayer::GxLayer() {
  // The centre anchor makes rotation and scale act about the middle, while the ignore flag lets
  // the position still place the lower-left corner.
  setAnchorPoint(GxPoint(0.5f, 0.5f));
  ignoreAnchorPointForPosition(true);
}

GxLayer::~GxLayer() = default;

bool GxLayer::init() {
  setContentSize(GxDirector::sharedDirector()->getWinSize());
  m_bTouchEnabled = false;
  m_bAccelerometerEnabled = false;
  return true;
}

bool GxLayer::gxTouchBegan(GxTouch*, GxEvent*) { return true; }

void GxLayer::didAccelerate(GxAcceleration*) {}

void GxLayer::registerWithTouchDispatcher() {
  GxTouchDispatcher* dispatcher = GxDirector::sharedDirector()->getTouchDispatcher();
  if (m_eTouchMode == kGxTouchesOneByOne) {
    dispatcher->addTargetedDelegate(this, m_nTouchPriority, true);
  } else {
    dispatcher->addStandardDelegate(this, 0);
  }
}

void GxLayer::setTouchEnabled(bool enabled) {
  if (m_bTouchEnabled == enabled) {
    return;
  }
  m_bTouchEnabled = enabled;
  // Off stage only the flag changes, and the next onEnter acts on it.
  if (isRunning()) {
    if (enabled) {
      registerWithTouchDispatcher();
    } else {
      GxDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
  }
}

void GxLayer::setAccelerometerEnabled(bool enabled) {
  if (m_bAccelerometerEnabled == enabled) {
    return;
  }
  m_bAccelerometerEnabled = enabled;
  if (isRunning()) {
    GxDirector::sharedDirector()->getAccelerometer()->setDelegate(enabled ? this : nullptr);
  }
}

void GxLayer::setKeypadEnabled(bool enabled) {
  if (m_bKeypadEnabled == enabled) {
    return;
  }
  m_bKeypadEnabled = enabled;
  if (isRunning()) {
    GxKeypadDispatcher* dispatcher = GxDirector::sharedDirector()->getKeypadDispatcher();
    if (enabled) {
      dispatcher->addDelegate(this);
    } else {
      dispatcher->removeDelegate(this);
    }
  }
}

void GxLayer::onEnter() {
  GxDirector* director = GxDirector::sharedDirector();
  // A parent registers before its children enter.
  if (m_bTouchEnabled) {
    registerWithTouchDispatcher();
  }
  GxNode::onEnter();
  if (m_bAccelerometerEnabled) {
    director->getAccelerometer()->setDelegate(this);
  }
  if (m_bKeypadEnabled) {
    director->getKeypadDispatcher()->addDelegate(this);
  }
}

void GxLayer::onExit() {
  GxDirector* director = GxDirector::sharedDirector();
  if (m_bTouchEnabled) {
    director->getTouchDispatcher()->removeDelegate(this);
  }
  if (m_bAccelerometerEnabled) {
    // Passes null without asking which layer is the current delegate.
    director->getAccelerometer()->setDelegate(nullptr);
  }
  if (m_bKeypadEnabled) {
    director->getKeypadDispatcher()->removeDelegate(this);
  }
  GxNode::onExit();
}

void GxLayer::onEnterTransitionDidFinish() {
  if (m_bAccelerometerEnabled) {
    // Set a second time because another layer's onExit, run after this layer's onEnter, would have
    // replaced the delegate with null.
    GxDirector::sharedDirector()->getAccelerometer()->setDelegate(this);
  }
  GxNode::onEnterTransitionDidFinish();
}

}  // namespace gx

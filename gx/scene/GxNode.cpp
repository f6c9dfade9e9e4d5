/*
 * Keeps the scene graph: each node owns a child list, a cached transform to its parent, and links
 * to a scheduler and an action manager. Setters only mark the transform or the child order as out
 * of date, and the work is done when visit or a conversion asks for it. visit sorts the children,
 * multiplies the node's transform onto the matrix stack and draws the subtree. Entering, exiting
 * and cleanup run down the tree, and they start, pause or drop each node's schedules and actions.
 * The shared scheduler, the action manager and the two counters are file-wide state without locks.
 */
#include "gx/scene/GxNode.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxGeometry.h"
#include "gx/base/GxScriptEngine.h"
#include "gx/input/GxTouch.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/scene/GxActionManager.h"
#include "gx/scene/GxCamera.h"
#include "gx/scene/GxGridBase.h"
#include "gx/scene/GxScheduler.h"

#include <cmath>

namespace gx {

namespace {

GxScheduler* g_pSharedScheduler = nullptr;
GxActionManager* g_pSharedActionManager = nullptr;
// Tie-break among siblings of equal z order: handed out by addChild and
// reorderChild, reset to 0 for every node drawn.
unsigned int g_uOrderOfArrival = 1;

int nextOrderOfArrival() { return static_cast<int>(g_uOrderOfArrival++); }

// One counter for all nodes, so equal stamps mean the same node in the same state. The first stamp
// handed out is 1, which leaves 0 free to mean "nothing seen yet".
uint64_t g_uChildrenStamp = 0;

uint64_t nextChildrenStamp() { return ++g_uChildrenStamp; }


GxNode* childAt(const GxArray* children, unsigned int index) {
  return static_cast<GxNode*>(children->objectAtIndex(index));
}

}  // namespace

GxNode* GxNode::create() {
  auto* node = new GxNode();
  node->autorelease();
  return node;
}

void GxNode::setSharedScheduler(GxScheduler* scheduler) { g_pSharedScheduler = scheduler; }

void GxNode::setSharedActionManager(GxActionManager* actionManager) {
  g_pSharedActionManager = actionManager;
}

GxNode::GxNode()
    : m_uChildrenStamp(nextChildrenStamp()),
      m_pActionManager(g_pSharedActionManager),
      m_pScheduler(g_pSharedScheduler) {
  if (m_pActionManager) m_pActionManager->retain();
  if (m_pScheduler) m_pScheduler->retain();
}

GxNode::~GxNode() {
  unregisterScriptHandler();
  if (m_pActionManager) m_pActionManager->release();
  if (m_pScheduler) m_pScheduler->release();
  if (m_pCamera) m_pCamera->release();
  if (m_pGrid) m_pGrid->release();
  if (m_pShaderProgram) m_pShaderProgram->release();
  if (m_pUserObject) m_pUserObject->release();
  if (m_pChildren) {
    // A child held elsewhere outlives this node, so its parent pointer is cleared before the list
    // goes. No onExit or cleanup is sent from here.
    for (GxObject* child : *m_pChildren) static_cast<GxNode*>(child)->setParent(nullptr);
    m_pChildren->release();
  }
}

// Two flags, because the transform and its inverse are rebuilt separately, each on demand.
// Descendants need no mark: their cached transforms reach only to their own parent.
void GxNode::markTransformDirty() {
  m_bTransformDirty = true;
  m_bInverseDirty = true;
}

void GxNode::setZOrder(int z) {
  // Stored first so that a node without a parent keeps the value too. With a parent, reorderChild
  // also hands out a new arrival number, so even an unchanged z moves the node behind siblings of
  // equal z.
  _setZOrder(z);
  if (m_pParent) m_pParent->reorderChild(this, z);
}

void GxNode::setRotation(float degrees) {
  m_fRotationX = m_fRotationY = degrees;
  markTransformDirty();
}

void GxNode::setRotationX(float degrees) {
  m_fRotationX = degrees;
  markTransformDirty();
}

void GxNode::setRotationY(float degrees) {
  m_fRotationY = degrees;
  markTransformDirty();
}

void GxNode::setScaleX(float scale) {
  m_fScaleX = scale;
  markTransformDirty();
}

void GxNode::setScaleY(float scale) {
  m_fScaleY = scale;
  markTransformDirty();
}

void GxNode::setScale(float scale) {
  m_fScaleX = m_fScaleY = scale;
  markTransformDirty();
}

void GxNode::setPosition(const GxPoint& position) {
  m_tPosition = position;
  markTransformDirty();
}

void GxNode::getPosition(float* x, float* y) const {
  *x = getPosition().x;
  *y = getPosition().y;
}

// The float forms go through the virtual point setter, so a subclass overriding that one sees
// these changes as well.
void GxNode::setPosition(float x, float y) { setPosition(GxPoint(x, y)); }

void GxNode::setPositionX(float x) { setPosition(GxPoint(x, getPosition().y)); }

void GxNode::setPositionY(float y) { setPosition(GxPoint(getPosition().x, y)); }

void GxNode::setSkewX(float degrees) {
  m_fSkewX = degrees;
  markTransformDirty();
}

void GxNode::setSkewY(float degrees) {
  m_fSkewY = degrees;
  markTransformDirty();
}

unsigned int GxNode::getChildrenCount() const { return m_pChildren ? m_pChildren->count() : 0; }

void GxNode::setVisible(bool visible) {
  m_bVisible = visible;
  // The linked node passes the value on in turn, so the links must not form a loop.
  if (GxNode* linked = getLinkedNode()) linked->setVisible(visible);
}

void GxNode::setAnchorPoint(const GxPoint& point) {
  if (point.equals(m_tAnchorPoint)) return;
  m_tAnchorPoint = point;
  // Anchor (0.5, 0.5) on a 200 x 100 node gives (100, 50). setContentSize works it out again,
  // since the fraction stays and the points change.
  m_tAnchorPointInPoints = GxPoint(point.x * m_tContentSize.width, point.y * m_tContentSize.height);
  markTransformDirty();
}

void GxNode::setContentSize(const GxSize& size) {
  if (size.equals(m_tContentSize)) return;
  m_tContentSize = size;
  m_tAnchorPointInPoints =
      GxPoint(m_tAnchorPoint.x * size.width, m_tAnchorPoint.y * size.height);
  markTransformDirty();
}

void GxNode::ignoreAnchorPointForPosition(bool ignore) {
  if (ignore == m_bIgnoreAnchorPointForPosition) return;
  m_bIgnoreAnchorPointForPosition = ignore;
  markTransformDirty();
}

void GxNode::setUserObject(GxObject* object) {
  if (object == m_pUserObject) return;
  // Retained before the old object is released, in case the old one holds the last reference to
  // the new one.
  if (object) object->retain();
  if (m_pUserObject) m_pUserObject->release();
  m_pUserObject = object;
}

void GxNode::setShaderProgram(GxGLProgram* program) {
  if (program == m_pShaderProgram) return;
  if (program) program->retain();
  if (m_pShaderProgram) m_pShaderProgram->release();
  m_pShaderProgram = program;
}

GxActionManager* GxNode::getActionManager() const {
  // A node made before the director reaches the director's action manager
  // when it first needs one.
  if (!m_pActionManager && g_pSharedActionManager) {
    m_pActionManager = g_pSharedActionManager;
    m_pActionManager->retain();
  }
  return m_pActionManager;
}

GxScheduler* GxNode::getScheduler() const {
  if (!m_pScheduler && g_pSharedScheduler) {
    m_pScheduler = g_pSharedScheduler;
    m_pScheduler->retain();
  }
  return m_pScheduler;
}

void GxNode::setActionManager(GxActionManager* actionManager) {
  if (actionManager == m_pActionManager) return;
  // Must come before the release, which may destroy the old manager. The node's actions are not
  // carried over to the new one.
  if (m_pActionManager) m_pActionManager->removeAllActionsFromTarget(this);
  if (actionManager) actionManager->retain();
  if (m_pActionManager) m_pActionManager->release();
  m_pActionManager = actionManager;
}

void GxNode::setScheduler(GxScheduler* scheduler) {
  if (scheduler == m_pScheduler) return;
  if (m_pScheduler) m_pScheduler->unscheduleAllForTarget(this);
  if (scheduler) scheduler->retain();
  if (m_pScheduler) m_pScheduler->release();
  m_pScheduler = scheduler;
}

// Life cycle

void GxNode::forEachChild(void (GxNode::*operation)()) {
  // By index, re-reading the count: a child may change the list.
  for (unsigned int i = 0; m_pChildren && i < m_pChildren->count(); ++i) {
    (childAt(m_pChildren, i)->*operation)();
  }
}

void GxNode::onEnter() {
  // This node does not count as running yet, so addChild sends no onEnter to a child added during
  // the pass. The loop reaches that child itself because it reads the count again.
  forEachChild(&GxNode::onEnter);
  resumeSchedulerAndActions();
  m_bRunning = true;
}

void GxNode::onEnterTransitionDidFinish() { forEachChild(&GxNode::onEnterTransitionDidFinish); }

void GxNode::onExitTransitionDidStart() { forEachChild(&GxNode::onExitTransitionDidStart); }

void GxNode::onExit() {
  // The field is used rather than getScheduler, because a node that never took a scheduler has
  // nothing to pause.
  if (m_pScheduler) m_pScheduler->pauseTarget(this);
  if (m_pActionManager) m_pActionManager->pauseTarget(this);
  // Cleared before the children exit, so a child that removes itself in its own onExit does not
  // get a second one from detachChild.
  m_bRunning = false;
  forEachChild(&GxNode::onExit);
}

void GxNode::registerScriptHandler(int handler) {
  unregisterScriptHandler();
  m_nScriptHandler = handler;
}

void GxNode::unregisterScriptHandler() {
  GxScriptEngineManager::sharedManager()->removeScriptHandler(m_nScriptHandler);
}

void GxNode::cleanup() {
  stopAllActions();
  if (m_pScheduler) m_pScheduler->unscheduleAllForTarget(this);
  forEachChild(&GxNode::cleanup);
}

// Children

void GxNode::addChild(GxNode* child) {
  // The short forms end in the virtual three-argument overload, so overriding that one also
  // catches adds made through them. The null test comes first because the child's own fields are
  // read here.
  if (child) addChild(child, child->m_nZOrder, child->m_nTag);
}

void GxNode::addChild(GxNode* child, int zOrder) {
  if (child) addChild(child, zOrder, child->m_nTag);
}

void GxNode::addChild(GxNode* child, int zOrder, int tag) {
  if (!child) return;
  if (!m_pChildren) {
    m_pChildren = new GxArray();
    m_pChildren->initWithCapacity(4);
  }
  m_bReorderChildDirty = true;
  m_pChildren->addObject(child);
  m_uChildrenStamp = nextChildrenStamp();
  child->_setZOrder(zOrder);
  child->setTag(tag);
  child->setParent(this);
  child->setOrderOfArrival(nextOrderOfArrival());
  // A running parent has already passed its onEnter on, so a late child gets the events here.
  // Otherwise the child waits for the parent's own onEnter.
  if (m_bRunning) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void GxNode::setTag(int tag) {
  m_nTag = tag;
  // The stamp belongs to the parent, because a lookup such as getChildByTag gives a different
  // answer once a child's tag changes.
  if (m_pParent) m_pParent->m_uChildrenStamp = nextChildrenStamp();
}

void GxNode::setName(const std::string& name) {
  m_strName = name;
  if (m_pParent) m_pParent->m_uChildrenStamp = nextChildrenStamp();
}

// Looks at direct children only, in the list's present order. If two share a tag, the answer can
// change with sorting: with z 2 added before z 1, the z 2 child is found until the sort puts the
// other first.
GxNode* GxNode::getChildByTag(int tag) const {
  if (!m_pChildren) return nullptr;
  for (GxObject* object : *m_pChildren) {
    auto* child = static_cast<GxNode*>(object);
    if (child && child->m_nTag == tag) return child;
  }
  return nullptr;
}

// The child's callbacks run while its parent pointer is still set and it is still in the list; the
// callers take it out afterwards. Without cleanup its schedules and actions stay, paused if it was
// running, and resume when it enters again.
void GxNode::detachChild(GxNode* child, bool cleanup) {
  if (m_bRunning) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->setParent(nullptr);
}

void GxNode::removeChild(GxNode* child, bool cleanup) {
  if (!m_pChildren || !child || !m_pChildren->containsObject(child)) return;
  detachChild(child, cleanup);
  m_pChildren->removeObject(child);
  m_uChildrenStamp = nextChildrenStamp();
}

void GxNode::removeFromParentAndCleanup(bool cleanup) {
  if (m_pParent) m_pParent->removeChild(this, cleanup);
}

void GxNode::removeAllChildrenWithCleanup(bool cleanup) {
  if (!m_pChildren) return;
  for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
    detachChild(childAt(m_pChildren, i), cleanup);
  }
  m_pChildren->removeAllObjects();
  m_uChildrenStamp = nextChildrenStamp();
}

void GxNode::reorderChild(GxNode* child, int zOrder) {
  if (!child) return;
  // Only marks the list; the order changes at the next sortAllChildren, so many changes between
  // two frames cost one sort.
  m_bReorderChildDirty = true;
  child->setOrderOfArrival(nextOrderOfArrival());
  child->_setZOrder(zOrder);
}

void GxNode::sortAllChildren() {
  if (!m_bReorderChildDirty) return;
  // Stable insertion sort by z order, then order of arrival.
  GxObject** items = m_pChildren ? m_pChildren->begin() : nullptr;
  const unsigned int count = getChildrenCount();
  for (unsigned int i = 1; i < count; ++i) {
    GxObject* moving = items[i];
    const GxNode* node = static_cast<GxNode*>(moving);
    unsigned int j = i;
    // Shifts larger items right until the slot is found. With z orders 0, 0, 5, -1 the last item
    // passes three others and lands at index 0. A list already in order costs one comparison per
    // item.
    for (; j > 0; --j) {
      const GxNode* before = static_cast<GxNode*>(items[j - 1]);
      const bool after = before->m_nZOrder > node->m_nZOrder ||
                         (before->m_nZOrder == node->m_nZOrder &&
                          before->m_nOrderOfArrival > node->m_nOrderOfArrival);
      // Equal items must stay put: siblings drawn in the last frame all have arrival number 0, so
      // between equal z orders only this stability keeps their order.
      if (!after) break;
      items[j] = items[j - 1];
    }
    items[j] = moving;
  }
  m_bReorderChildDirty = false;
  m_uChildrenStamp = nextChildrenStamp();
}

// Drawing

void GxNode::draw() {}

GxCamera* GxNode::getCamera() {
  if (!m_pCamera) m_pCamera = new GxCamera();
  return m_pCamera;
}

void GxNode::setGrid(GxGridBase* grid) {
  // Setting the same grid again is not filtered out, so the retain has to come first or the
  // release could destroy it.
  if (grid) grid->retain();
  if (m_pGrid) m_pGrid->release();
  m_pGrid = grid;
}

void GxNode::visit() {
  if (!m_bVisible) return;
  gxMatrixPush();
  // Runs before transform, so beforeDraw sees the parent's matrix, not this node's.
  GxGridBase* grid = beginGrid();
  transform();
  if (getChildrenCount() > 0) {
    sortAllChildren();
    unsigned int i = 0;
    // Children with a negative z order are drawn before this node.
    for (; i < m_pChildren->count(); ++i) {
      GxNode* child = childAt(m_pChildren, i);
      // Relies on the sort: with z orders -2, -1, 0, 3 this loop draws the first two, then the
      // node draws itself, then the second loop draws 0 and 3.
      if (!child || child->m_nZOrder >= 0) break;
      child->visit();
    }
    draw();
    // Goes on from where the first loop stopped. The count is read on each step because drawing
    // may change the list.
    for (; i < m_pChildren->count(); ++i) {
      if (GxNode* child = childAt(m_pChildren, i)) child->visit();
    }
  } else {
    draw();
  }
  // Drawn: later additions of equal z order go after this node.
  m_nOrderOfArrival = 0;
  // Has to come before the pop, so afterDraw still has this node's transform on the stack.
  endGrid(grid);
  gxMatrixPop();
}

GxGridBase* GxNode::beginGrid() {
  // A grid stays for the whole visit even when the drawing replaces it.
  GxGridBase* grid = m_pGrid && m_pGrid->isActive() ? m_pGrid : nullptr;
  if (grid) {
    grid->retain();
    grid->beforeDraw();
  }
  return grid;
}

void GxNode::endGrid(GxGridBase* grid) {
  if (!grid) return;
  grid->afterDraw(this);
  grid->release();
}

void GxNode::transform() {
  GxMat4 matrix;
  CGAffineToGL(nodeToParentTransform(), matrix.m);
  // Element 14 is the z translation of a column-major GL matrix. It is written on every call,
  // which is why setVertexZ does not mark the transform dirty.
  matrix.m[14] = m_fVertexZ;
  gxMatrixMultiply(matrix);
  // The camera looks at the node about its anchor point; an active grid
  // places the camera itself.
  if (!m_pCamera || (m_pGrid && m_pGrid->isActive())) return;
  const GxPoint anchor = m_tAnchorPointInPoints;
  const bool aboutAnchor = anchor.x != 0.0f || anchor.y != 0.0f;
  if (aboutAnchor) gxMatrixTranslate(anchor.x, anchor.y, 0);
  m_pCamera->locate();
  // Undoes the shift, so that drawing still counts from the node's lower-left corner.
  if (aboutAnchor) gxMatrixTranslate(-anchor.x, -anchor.y, 0);
}

void GxNode::transformAncestors() {
  if (!m_pParent) return;
  // Recurses to the top before multiplying anything. Called on a button in a panel in a scene, it
  // applies the scene, then the panel; the button's own transform is left to the caller.
  m_pParent->transformAncestors();
  m_pParent->transform();
}

void GxNode::updateTransform() { forEachChild(&GxNode::updateTransform); }

// Transforms

GxRect GxNode::boundingBox() {
  // Covers the node's own content size, not its children. With anchor (0, 0), position (10, 20),
  // scale 2 and size 30 x 40 the result is (10, 20, 60, 80).
  const GxRect rect(0.0f, 0.0f, m_tContentSize.width, m_tContentSize.height);
  return GxRectApplyAffineTransform(rect, nodeToParentTransform());
}

GxAffineTransform GxNode::nodeToParentTransform() {
  if (!m_bTransformDirty) return m_tTransform;

  float x = m_tPosition.x;
  float y = m_tPosition.y;
  if (m_bIgnoreAnchorPointForPosition) {
    // Cancels the anchor offset taken off below. A 480 x 320 layer at (0, 0) with a centre anchor
    // starts from x = 240 and ends at 0 with scale 1. With scale 2 it ends at 240 - 480 = -240,
    // growing evenly about its middle.
    x += m_tAnchorPointInPoints.x;
    y += m_tAnchorPointInPoints.y;
  }

  float cx = 1.0f, sx = 0.0f, cy = 1.0f, sy = 0.0f;
  if (m_fRotationX != 0.0f || m_fRotationY != 0.0f) {
    // Negated because node angles run clockwise and cos and sin count anticlockwise. At 90 degrees
    // the sine is -1, so the point (1, 0) turns to (0, -1), which is down.
    const float rx = -m_fRotationX * kRadiansPerDegree;
    const float ry = -m_fRotationY * kRadiansPerDegree;
    cx = std::cos(rx);
    sx = std::sin(rx);
    cy = std::cos(ry);
    sy = std::sin(ry);
  }

  const bool needsSkew = m_fSkewX != 0.0f || m_fSkewY != 0.0f;
  const float ax = m_tAnchorPointInPoints.x;
  const float ay = m_tAnchorPointInPoints.y;
  const bool hasAnchor = ax != 0.0f || ay != 0.0f;

  // Without skew the anchor offset folds into the translation.
  if (!needsSkew && hasAnchor) {
    x += cy * -ax * m_fScaleX + -sx * -ay * m_fScaleY;
    y += sy * -ax * m_fScaleX + cx * -ay * m_fScaleY;
  }

  // The y rotation turns the node's x axis and the x rotation turns its y axis. Equal angles give
  // a plain rotation, different ones slant the node.
  m_tTransform = GxAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY,
                                       cx * m_fScaleY, x, y);

  if (needsSkew) {
    const GxAffineTransform skew =
        GxAffineTransformMake(1.0f, std::tan(m_fSkewY * kRadiansPerDegree),
                              std::tan(m_fSkewX * kRadiansPerDegree), 1.0f, 0.0f, 0.0f);
    // Skew acts first, then scale and rotation. A skewX of 45 degrees has tangent 1, so (0, 10)
    // becomes (10, 10) before the rest applies. The anchor offset must go through the skew too, so
    // it is added after this step instead of being folded in above.
    m_tTransform = GxAffineTransformConcat(skew, m_tTransform);
    if (hasAnchor) m_tTransform = GxAffineTransformTranslate(m_tTransform, -ax, -ay);
  }

  m_bTransformDirty = false;
  return m_tTransform;
}

GxAffineTransform GxNode::parentToNodeTransform() {
  if (m_bInverseDirty) {
    m_tInverse = GxAffineTransformInvert(nodeToParentTransform());
    m_bInverseDirty = false;
  }
  return m_tInverse;
}

GxAffineTransform GxNode::nodeToWorldTransform() {
  GxAffineTransform t = nodeToParentTransform();
  for (GxNode* p = m_pParent; p; p = p->m_pParent) {
    // Joined from the node outwards. A child at (5, 5) in a parent at (10, 0) with scale 2 and no
    // anchor has its origin at (20, 10). The walk is repeated on each call, as a moved ancestor
    // does not notify its descendants. Cameras and vertex z take no part.
    t = GxAffineTransformConcat(t, p->nodeToParentTransform());
  }
  return t;
}

GxAffineTransform GxNode::worldToNodeTransform() {
  return GxAffineTransformInvert(nodeToWorldTransform());
}

GxPoint GxNode::convertToNodeSpace(const GxPoint& worldPoint) {
  return GxPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

GxPoint GxNode::convertTouchToNodeSpace(GxTouch* touch) {
  return convertToNodeSpace(touch->getLocation());
}

GxPoint GxNode::convertToWorldSpace(const GxPoint& nodePoint) {
  return GxPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

// Actions

GxAction* GxNode::runAction(GxAction* action) {
  GxActionManager* actionManager = getActionManager();
  // An action given to a node off stage is added paused and starts when onEnter resumes the node.
  // The action is handed back even if there was no manager to take it.
  if (action && actionManager) actionManager->addAction(action, this, !m_bRunning);
  return action;
}

void GxNode::stopAllActions() {
  // This and the calls below use the field directly: a node that never took a manager has no
  // actions, and stopping should not make it take one.
  if (m_pActionManager) m_pActionManager->removeAllActionsFromTarget(this);
}

void GxNode::stopAction(GxAction* action) {
  if (m_pActionManager) m_pActionManager->removeAction(action);
}

void GxNode::stopActionByTag(int tag) {
  if (m_pActionManager) m_pActionManager->removeActionByTag(tag, this);
}

GxAction* GxNode::getActionByTag(int tag) {
  return m_pActionManager ? m_pActionManager->getActionByTag(tag, this) : nullptr;
}

unsigned int GxNode::numberOfRunningActions() {
  return m_pActionManager ? m_pActionManager->numberOfRunningActionsInTarget(this) : 0;
}

// Schedules

void GxNode::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void GxNode::scheduleUpdateWithPriority(int priority) {
  // Uses the getter, so a node made before the shared scheduler existed picks it up here.
  if (GxScheduler* scheduler = getScheduler())
    scheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void GxNode::unscheduleUpdate() {
  if (m_pScheduler) m_pScheduler->unscheduleUpdateForTarget(this);
}

void GxNode::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f); }

void GxNode::schedule(SEL_SCHEDULE selector, float interval) {
  if (GxScheduler* scheduler = getScheduler())
    scheduler->scheduleSelector(selector, this, interval, !m_bRunning);
}

void GxNode::unschedule(SEL_SCHEDULE selector) {
  if (selector && m_pScheduler) m_pScheduler->unscheduleSelector(selector, this);
}

void GxNode::resumeSchedulerAndActions() {
  // The counterpart of the pauses in onExit; it also starts whatever was added while the node was
  // not running.
  if (m_pScheduler) m_pScheduler->resumeTarget(this);
  if (m_pActionManager) m_pActionManager->resumeTarget(this);
}

}  // namespace gx

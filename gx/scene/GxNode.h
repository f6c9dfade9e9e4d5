#pragma once

#include "gx/base/GxAffineTransform.h"
#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"

#include <cstdint>
#include <string>

namespace gx {

class GxAction;
class GxActionManager;
class GxArray;
class GxCamera;
class GxGLProgram;
class GxGridBase;
class GxScheduler;
class GxTouch;

// The element of the scene graph: a transform (position, rotation, scale,
// skew, anchor point), a content size, children ordered by z order and order
// of arrival, a tag and a name. visit() draws the subtree back to front through
// the model-view matrix stack (which must be the selected one). Main thread
// only.
class GxNode : public GxObject {
 public:
  // A new node, autoreleased.
  static GxNode* create();

  // The scheduler and action manager that nodes made from now on take (and
  // retain). The director sets both when it makes them and clears them when
  // it ends; they are not retained here.
  static void setSharedScheduler(GxScheduler* scheduler);
  static void setSharedActionManager(GxActionManager* actionManager);

  GxNode();
  GxNode(const GxNode&) = delete;
  GxNode& operator=(const GxNode&) = delete;
  ~GxNode() override;

  virtual int getZOrder() const { return m_nZOrder; }
  // Stores the z order only.
  void _setZOrder(int z) { m_nZOrder = z; }
  // Stores the z order and has the parent re-sort this node.
  void setZOrder(int z);
  virtual float getVertexZ() const { return m_fVertexZ; }
  virtual void setVertexZ(float vertexZ) { m_fVertexZ = vertexZ; }

  // Degrees, clockwise. setRotation sets both x and y; getRotation gives x.
  virtual void setRotation(float degrees);
  virtual float getRotation() const { return m_fRotationX; }
  virtual void setRotationX(float degrees);
  virtual float getRotationX() const { return m_fRotationX; }
  virtual void setRotationY(float degrees);
  virtual float getRotationY() const { return m_fRotationY; }

  virtual float getScaleX() const { return m_fScaleX; }
  virtual void setScaleX(float scale);
  virtual float getScaleY() const { return m_fScaleY; }
  virtual void setScaleY(float scale);
  float getScale() const { return m_fScaleX; }
  virtual void setScale(float scale);

  // In the parent's space, in points.
  virtual const GxPoint& getPosition() const { return m_tPosition; }
  virtual void setPosition(const GxPoint& position);
  void getPosition(float* x, float* y) const;
  void setPosition(float x, float y);
  float getPositionX() const { return getPosition().x; }
  float getPositionY() const { return getPosition().y; }
  void setPositionX(float x);
  void setPositionY(float y);

  virtual float getSkewX() const { return m_fSkewX; }
  virtual void setSkewX(float degrees);
  virtual float getSkewY() const { return m_fSkewY; }
  virtual void setSkewY(float degrees);

  // Null until the first child is added.
  virtual GxArray* getChildren() const { return m_pChildren; }
  // The node's camera, made on the first call and owned by the node.
  virtual GxCamera* getCamera();
  // A grid that captures the node's drawing while active; retained.
  virtual GxGridBase* getGrid() const { return m_pGrid; }
  virtual void setGrid(GxGridBase* grid);
  unsigned int getChildrenCount() const;
  // A stamp that changes whenever a child is added or removed, the children
  // are sorted or a child's tag or name changes, and that no other node and
  // no earlier state of this one ever had: what is worked out from the
  // children can be kept while the stamp stays.
  uint64_t getChildrenStamp() const { return m_uChildrenStamp; }

  virtual bool isVisible() const { return m_bVisible; }
  // Passes the value on to the linked node, if any (so a chain follows).
  virtual void setVisible(bool visible);

  // Normalised (0..1); equal values (within float epsilon) change nothing.
  virtual const GxPoint& getAnchorPoint() const { return m_tAnchorPoint; }
  virtual void setAnchorPoint(const GxPoint& point);
  virtual const GxPoint& getAnchorPointInPoints() const { return m_tAnchorPointInPoints; }
  virtual const GxSize& getContentSize() const { return m_tContentSize; }
  virtual void setContentSize(const GxSize& size);
  bool isIgnoreAnchorPointForPosition() const { return m_bIgnoreAnchorPointForPosition; }
  // When set, the position places the lower-left corner, not the anchor.
  virtual void ignoreAnchorPointForPosition(bool ignore);

  virtual GxNode* getParent() const { return m_pParent; }
  virtual void setParent(GxNode* parent) { m_pParent = parent; }
  // -1 means no tag.
  virtual int getTag() const { return m_nTag; }
  virtual void setTag(int tag);
  // Not owned.
  virtual void* getUserData() const { return m_pUserData; }
  virtual void setUserData(void* userData) { m_pUserData = userData; }
  // The node whose visibility follows this one's; not retained.
  virtual GxNode* getLinkedNode() const { return m_pLinkedNode; }
  virtual void setLinkedNode(GxNode* node) { m_pLinkedNode = node; }
  // Retained.
  virtual GxObject* getUserObject() const { return m_pUserObject; }
  virtual void setUserObject(GxObject* object);
  // The program the node draws with; retained.
  virtual GxGLProgram* getShaderProgram() const { return m_pShaderProgram; }
  virtual void setShaderProgram(GxGLProgram* program);
  const std::string& getName() const { return m_strName; }
  void setName(const std::string& name);
  // Kept for the game; the engine never reads it.
  bool GetSelState() const { return m_bSelState; }
  void setSelState(bool selected) { m_bSelState = selected; }

  virtual int getOrderOfArrival() const { return m_nOrderOfArrival; }
  virtual void setOrderOfArrival(int order) { m_nOrderOfArrival = order; }
  // GL state flags for the drawing code; 8 is blending.
  virtual int getGLServerState() const { return m_nGLServerState; }
  virtual void setGLServerState(int state) { m_nGLServerState = state; }

  // Changing either first drops this node's actions (or selectors) from the
  // old one.
  // The director's, shared by every node, unless another was set; a node made
  // before the director takes the director's when it first needs one.
  virtual GxActionManager* getActionManager() const;
  virtual void setActionManager(GxActionManager* actionManager);
  virtual GxScheduler* getScheduler() const;
  virtual void setScheduler(GxScheduler* scheduler);

  bool isRunning() const { return m_bRunning; }
  // Children first, then this node's schedules and actions resume.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  // This node's schedules and actions pause, then the children's onExit.
  virtual void onExit();

  // The script function bound to the node's events (0: none). Registering
  // lets go of the previous one; letting go tells the installed script
  // engine, if any. Nothing in the client installs one.
  virtual void registerScriptHandler(int handler);
  virtual void unregisterScriptHandler();

  // Uses the child's own z order and tag.
  virtual void addChild(GxNode* child);
  virtual void addChild(GxNode* child, int zOrder);
  virtual void addChild(GxNode* child, int zOrder, int tag);
  // The first child with the tag (-1 finds untagged children), or null.
  GxNode* getChildByTag(int tag) const;
  // Nothing when the child is not ours.
  virtual void removeChild(GxNode* child, bool cleanup);
  void removeFromParentAndCleanup(bool cleanup);
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(GxNode* child, int zOrder);
  // Sorts by z order, then order of arrival; only after a change.
  virtual void sortAllChildren();
  // Stops this node's actions and selectors, then the children's.
  virtual void cleanup();

  // Draws this node alone; the base draws nothing.
  virtual void draw();
  virtual void visit();
  // Multiplies the current model-view matrix by this node's transform.
  void transform();
  // The ancestors' transforms, root first.
  void transformAncestors();
  virtual void updateTransform();

  // The rectangle (0, 0, width, height) in the parent's space.
  GxRect boundingBox();
  virtual GxAffineTransform nodeToParentTransform();
  virtual GxAffineTransform parentToNodeTransform();
  virtual GxAffineTransform nodeToWorldTransform();
  virtual GxAffineTransform worldToNodeTransform();
  GxPoint convertToNodeSpace(const GxPoint& worldPoint);
  GxPoint convertToWorldSpace(const GxPoint& nodePoint);
  // The touch's GL location in this node's space.
  GxPoint convertTouchToNodeSpace(GxTouch* touch);

  // Actions through the action manager; paused while the node is not running.
  GxAction* runAction(GxAction* action);
  void stopAllActions();
  void stopAction(GxAction* action);
  void stopActionByTag(int tag);
  GxAction* getActionByTag(int tag);
  unsigned int numberOfRunningActions();

  // Schedules through the scheduler; paused while the node is not running.
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  // Every interval seconds (0: every frame), for ever, without delay.
  void schedule(SEL_SCHEDULE selector);
  void schedule(SEL_SCHEDULE selector, float interval);
  void unschedule(SEL_SCHEDULE selector);
  void resumeSchedulerAndActions();

 protected:
  void markTransformDirty();
  // The grid's before-draw step when the node's grid is active; returns that
  // grid, held until endGrid runs its after-draw step, or null.
  GxGridBase* beginGrid();
  void endGrid(GxGridBase* grid);

  int m_nZOrder = 0;
  float m_fVertexZ = 0.0f;
  float m_fRotationX = 0.0f;
  float m_fRotationY = 0.0f;
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  GxPoint m_tPosition;
  float m_fSkewX = 0.0f;
  float m_fSkewY = 0.0f;
  GxArray* m_pChildren = nullptr;
  uint64_t m_uChildrenStamp;
  bool m_bVisible = true;
  GxPoint m_tAnchorPoint;
  GxPoint m_tAnchorPointInPoints;
  GxSize m_tContentSize;
  bool m_bRunning = false;
  GxNode* m_pParent = nullptr;
  bool m_bIgnoreAnchorPointForPosition = false;
  int m_nTag = -1;
  void* m_pUserData = nullptr;
  bool m_bSelState = false;
  std::string m_strName;
  GxNode* m_pLinkedNode = nullptr;
  GxObject* m_pUserObject = nullptr;
  GxCamera* m_pCamera = nullptr;
  GxGridBase* m_pGrid = nullptr;
  GxGLProgram* m_pShaderProgram = nullptr;
  int m_nOrderOfArrival = 0;
  int m_nGLServerState = 8;
  // Mutable: taken from the director when first needed (see getScheduler).
  mutable GxActionManager* m_pActionManager = nullptr;
  mutable GxScheduler* m_pScheduler = nullptr;
  GxAffineTransform m_tTransform;
  GxAffineTransform m_tInverse;
  bool m_bTransformDirty = true;
  bool m_bInverseDirty = true;
  bool m_bReorderChildDirty = false;
  int m_nScriptHandler = 0;

 private:
  void forEachChild(void (GxNode::*operation)());
  void detachChild(GxNode* child, bool cleanup);
};

}  // namespace gx

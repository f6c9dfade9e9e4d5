/*
 * Checks the scene graph node: drawing order, transforms, visibility, ownership of children and
 * the ties to the scheduler and action manager. The tests build small trees by hand, call visit or
 * tick, and compare a log, a matrix or a counter. Visiting applies the node's transform to the
 * matrix stack, draws children with a negative z order, the node and then the other children, and
 * restores the stack. Entering and leaving start and pause a node's actions and timers, while
 * cleanup removes them.
 */
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxArray.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/scene/GxCamera.h"
#include "gx/scene/GxGridBase.h"
#include "gx/scene/GxNode.h"
#include "gx/scene/GxNodeRGBA.h"
#include "gx/testing/SceneFixture.h"
#include "gx/testing/ScriptEngineProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace gx;
using gx::test::RecordingNode;

namespace {

class GxNodeTest : public gx::test::SceneFixture {
 protected:
  // Nodes made here share the fixture's log and write their name to it when drawn.
  RecordingNode* node(const std::string& name) { return RecordingNode::create(&m_log, name); }

  std::vector<std::string> drawn(GxNode* root) {
    // Cleared first, so the result holds this one drawing and nothing from earlier ones; the
    // caller gets a copy.
    m_log.clear();
    root->visit();
    return m_log;
  }

  std::vector<std::string> m_log;
};

// Exposes the transform cache flags.
class ProbeNode : public GxNode {
 public:
  // Reads the flag without asking for a transform, which would clear it.
  bool transformDirty() const { return m_bTransformDirty; }
  bool inverseDirty() const { return m_bInverseDirty; }
};

class TickingNode : public GxNode {
 public:
  static TickingNode* create() {
    auto* n = new TickingNode();
    n->autorelease();
    return n;
  }
  // Counts calls; the elapsed time is ignored.
  void tick(float) { ++m_nTicks; }
  int m_nTicks = 0;
};

void expectTransform(const GxAffineTransform& t, const GxAffineTransform& e) {
  EXPECT_NEAR(t.a, e.a, 1e-5f);
  EXPECT_NEAR(t.b, e.b, 1e-5f);
  EXPECT_NEAR(t.c, e.c, 1e-5f);
  EXPECT_NEAR(t.d, e.d, 1e-5f);
  // Translations are larger numbers than the other terms and lose more to float rounding, hence
  // the wider tolerance.
  EXPECT_NEAR(t.tx, e.tx, 1e-4f);
  EXPECT_NEAR(t.ty, e.ty, 1e-4f);
}

}  // namespace

// Drawing sets a child's order of arrival back to 0, so after a frame equal children rely on the
// sort leaving ties in place. A child added or reordered later gets a higher number and goes
// behind them.
TEST_F(GxNodeTest, EqualZOrdersDrawInOrderOfArrivalAcrossFrames) {
  GxNode* parent = node("P");
  GxNode* a = node("A");
  parent->addChild(a, 0);
  parent->addChild(node("B"), 0);
  EXPECT_EQ(drawn(parent), (std::vector<std::string>{"P", "A", "B"}));

  // Added after a frame: comes after both drawn children.
  parent->addChild(node("C"), 0);
  EXPECT_EQ(drawn(parent), (std::vector<std::string>{"P", "A", "B", "C"}));

  // Reordered with the same z order after C was drawn: moves behind B and C.
  parent->reorderChild(a, 0);
  EXPECT_EQ(drawn(parent), (std::vector<std::string>{"P", "B", "C", "A"}));
}

// Below 0 means before the parent, 0 and above after it; equal values keep the order of adding.
// The second row sorts to -3, -1, parent, 1, 2.
TEST_F(GxNodeTest, ZOrderPlacesChildrenAroundTheParent) {
  struct Row {
    std::vector<std::pair<std::string, int>> children;
    std::vector<std::string> expected;
  } rows[] = {
      {{{"a", -1}, {"b", 0}}, {"a", "P", "b"}},
      {{{"a", 2}, {"b", 1}, {"c", -3}, {"d", -1}}, {"c", "d", "P", "b", "a"}},
      {{{"a", 1}, {"b", -1}, {"c", 1}, {"d", -1}}, {"b", "d", "P", "a", "c"}},
  };
  for (const Row& row : rows) {
    GxNode* parent = node("P");
    for (const auto& [name, z] : row.children) parent->addChild(node(name), z);
    EXPECT_EQ(drawn(parent), row.expected);
  }
}

TEST_F(GxNodeTest, SetZOrderResortsAmongSiblings) {
  GxNode* parent = node("P");
  GxNode* a = node("A");
  parent->addChild(a, 1);
  parent->addChild(node("B"), 0);
  // The setter has to reach the parent's list as well: -2 moves A from behind the parent to in
  // front of it in drawing order.
  a->setZOrder(-2);
  EXPECT_EQ(a->getZOrder(), -2);
  EXPECT_EQ(drawn(parent), (std::vector<std::string>{"A", "P", "B"}));
}

TEST_F(GxNodeTest, InvisibleNodeSkipsItsSubtreeAndKeepsItsChildrensArrival) {
  GxNode* root = node("R");
  GxNode* hidden = node("H");
  GxNode* child = node("C");
  root->addChild(hidden);
  hidden->addChild(child);
  hidden->setVisible(false);
  EXPECT_EQ(drawn(root), (std::vector<std::string>{"R"}));
  // Visiting a hidden node returns before it touches its children's numbers, so this one survives
  // until the drawing that follows setVisible(true).
  EXPECT_NE(child->getOrderOfArrival(), 0);
  hidden->setVisible(true);
  EXPECT_EQ(drawn(root), (std::vector<std::string>{"R", "H", "C"}));
  EXPECT_EQ(child->getOrderOfArrival(), 0);
}

// Setting a node passes the value on to the node it links to, and so down the chain. Nothing goes
// back: hiding b hides c and leaves a shown.
TEST_F(GxNodeTest, VisibilityFollowsTheLinkedChainOneWay) {
  GxNode* a = GxNode::create();
  GxNode* b = GxNode::create();
  GxNode* c = GxNode::create();
  a->setLinkedNode(b);
  b->setLinkedNode(c);
  a->setVisible(false);
  EXPECT_FALSE(b->isVisible());
  EXPECT_FALSE(c->isVisible());
  a->setVisible(true);
  EXPECT_TRUE(c->isVisible());
  b->setVisible(false);
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(c->isVisible());
}

TEST_F(GxNodeTest, CreatedNodeDefaults) {
  GxNode* n = GxNode::create();
  EXPECT_EQ(n->getScaleX(), 1.0f);
  EXPECT_EQ(n->getScaleY(), 1.0f);
  EXPECT_EQ(n->getTag(), -1);
  EXPECT_TRUE(n->isVisible());
  EXPECT_FALSE(n->isRunning());
  EXPECT_EQ(n->getGLServerState(), 8);
  EXPECT_EQ(n->getChildrenCount(), 0u);
  // A node made while the shared scheduler and action manager are set takes them from there.
  EXPECT_EQ(n->getScheduler(), m_pScheduler);
  EXPECT_EQ(n->getActionManager(), m_pActionManager);
}

// The engine hears of a bound script function once, when a new one replaces
// it, when it is unregistered or when the node dies.
TEST_F(GxNodeTest, ScriptHandlersAreLetGoOfOnceEach) {
  gx::test::RecordingScriptEngine engine;
  GxNode* kept = GxNode::create();
  // Nothing is bound yet, so the engine hears nothing. After that 7 replaces 5, the next
  // unregister reports 7, the one after it has nothing left, and 9 goes with the dying node.
  kept->unregisterScriptHandler();
  kept->registerScriptHandler(5);
  kept->registerScriptHandler(7);
  kept->unregisterScriptHandler();
  kept->unregisterScriptHandler();
  // Not autoreleased, so the release below destroys it at once.
  auto* dying = new GxNode();
  dying->registerScriptHandler(9);
  dying->release();
  EXPECT_EQ(engine.m_removedHandlers, (std::vector<int>{5, 7, 9}));
}

TEST_F(GxNodeTest, SameAnchorOrSizeKeepsTheCachedTransform) {
  auto* n = new ProbeNode();
  n->setContentSize(GxSize(10, 10));
  n->setAnchorPoint(GxPoint(0.5f, 0.5f));
  // The inverse is built from the forward transform, so this one call fills both caches.
  n->parentToNodeTransform();
  ASSERT_FALSE(n->transformDirty());
  ASSERT_FALSE(n->inverseDirty());
  // Equal values must leave the caches alone, or a repeated setter call would cost a new matrix.
  n->setAnchorPoint(GxPoint(0.5f, 0.5f));
  n->setContentSize(GxSize(10, 10));
  n->ignoreAnchorPointForPosition(false);
  EXPECT_FALSE(n->transformDirty());
  EXPECT_FALSE(n->inverseDirty());
  // The anchor in points depends on the size, 0.5 * 20 = 10, so the transforms do too.
  n->setContentSize(GxSize(20, 10));
  EXPECT_TRUE(n->transformDirty());
  EXPECT_TRUE(n->inverseDirty());
  EXPECT_EQ(n->getAnchorPointInPoints().x, 10.0f);
  n->release();
}

// The translation is the position minus the turned and scaled anchor. For the rotation about the
// anchor: half of 10 by 20 is (5, 10), a clockwise quarter turn gives (10, -5), and (100, 100)
// less that is (90, 105).
TEST_F(GxNodeTest, NodeToParentTransformMatchesHandComputedValues) {
  struct Row {
    const char* what;
    GxPoint position, anchor;
    GxSize size;
    float rotation, scaleX, scaleY, skewX, skewY;
    bool ignoreAnchor;
    // Listed as a, b, c, d, tx, ty, with x' = a * x + c * y + tx and y' = b * x + d * y + ty.
    GxAffineTransform expected;
  } rows[] = {
      {"position", {10, 20}, {0, 0}, {0, 0}, 0, 1, 1, 0, 0, false, {1, 0, 0, 1, 10, 20}},
      {"anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 0, 1, 1, 0, 0, false, {1, 0, 0, 1, -40, -5}},
      {"ignored anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 0, 1, 1, 0, 0, true,
       {1, 0, 0, 1, 10, 20}},
      {"rotation clockwise", {0, 0}, {0, 0}, {0, 0}, 90, 1, 1, 0, 0, false, {0, -1, 1, 0, 0, 0}},
      {"rotation about the anchor", {100, 100}, {0.5f, 0.5f}, {10, 20}, 90, 1, 1, 0, 0, false,
       {0, -1, 1, 0, 90, 105}},
      {"scale about the anchor", {0, 0}, {0.5f, 0.5f}, {10, 10}, 0, 2, 3, 0, 0, false,
       {2, 0, 0, 3, -10, -15}},
      {"skew x", {0, 0}, {0, 0}, {0, 0}, 0, 1, 1, 45, 0, false, {1, 0, 1, 1, 0, 0}},
      {"skew y about the anchor", {0, 0}, {0.5f, 0.5f}, {10, 10}, 0, 1, 1, 0, 45, false,
       {1, 1, 0, 1, -5, -10}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    GxNode* n = GxNode::create();
    n->setContentSize(r.size);
    n->setAnchorPoint(r.anchor);
    n->setPosition(r.position);
    n->setRotation(r.rotation);
    n->setScaleX(r.scaleX);
    n->setScaleY(r.scaleY);
    n->setSkewX(r.skewX);
    n->setSkewY(r.skewY);
    n->ignoreAnchorPointForPosition(r.ignoreAnchor);
    expectTransform(n->nodeToParentTransform(), r.expected);
    // The anchor always lands on the position (on the corner when ignored).
    const GxPoint anchor =
        GxPointApplyAffineTransform(n->getAnchorPointInPoints(), n->nodeToParentTransform());
    // When ignored, the anchor is merely moved along by the position: (10, 20) + (50, 25) = (60,
    // 45).
    const GxPoint lands = r.ignoreAnchor ? r.position + n->getAnchorPointInPoints() : r.position;
    EXPECT_NEAR(anchor.x, lands.x, 1e-4f);
    EXPECT_NEAR(anchor.y, lands.y, 1e-4f);
  }
}

TEST_F(GxNodeTest, WorldTransformsFollowTheParentChain) {
  GxNode* root = GxNode::create();
  root->setPosition(GxPoint(50, 50));
  root->setRotation(90);
  GxNode* middle = GxNode::create();
  middle->setPosition(GxPoint(10, 0));
  middle->setScale(2);
  GxNode* leaf = GxNode::create();
  leaf->setPosition(GxPoint(1, 2));
  root->addChild(middle);
  middle->addChild(leaf);

  // leaf (0,0) -> middle (1,2) -> scaled (2,4) + (10,0) = (12,4) -> root
  // turns it clockwise: (4,-12) + (50,50).
  expectTransform(leaf->nodeToWorldTransform(), {0, -2, 2, 0, 54, 38});
  // With the matrix above, (1, 0) goes to x = 54 + 0 * 1 = 54 and y = 38 - 2 * 1 = 36.
  const GxPoint world = leaf->convertToWorldSpace(GxPoint(1, 0));
  EXPECT_NEAR(world.x, 54, 1e-4f);
  EXPECT_NEAR(world.y, 36, 1e-4f);
  const GxPoint back = leaf->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 1, 1e-4f);
  EXPECT_NEAR(back.y, 0, 1e-4f);

  // The box is in the parent's space, so the node's own scale counts, 5 * 2 by 3 * 2, and the
  // root's turn does not.
  const GxRect box = [&] {
    middle->setContentSize(GxSize(5, 3));
    return middle->boundingBox();
  }();
  EXPECT_NEAR(box.origin.x, 10, 1e-4f);
  EXPECT_NEAR(box.size.width, 10, 1e-4f);
  EXPECT_NEAR(box.size.height, 6, 1e-4f);
}

TEST_F(GxNodeTest, VisitDrawsWithTheAccumulatedModelViewMatrix) {
  RecordingNode* parent = node("P");
  parent->setPosition(GxPoint(100, 0));
  parent->setScale(2);
  RecordingNode* child = node("C");
  child->setPosition(GxPoint(10, 10));
  child->setVertexZ(3);
  parent->addChild(child);
  gxMatrixTranslate(0, 0, -1);  // what the director put on the stack

  parent->visit();

  // The child's offset is scaled by the parent: 100 + 2 * 10 = 120 and 0 + 2 * 10 = 20. The
  // parent's scale leaves z alone.
  const GxMat4& m = child->drawMatrix();
  EXPECT_FLOAT_EQ(m.m[0], 2);
  EXPECT_FLOAT_EQ(m.m[5], 2);
  EXPECT_FLOAT_EQ(m.m[12], 120);
  EXPECT_FLOAT_EQ(m.m[13], 20);
  EXPECT_FLOAT_EQ(m.m[14], 2);  // vertex z 3 on top of the director's -1
  EXPECT_FLOAT_EQ(parent->drawMatrix().m[12], 100);
  // The visit has popped what it pushed, leaving the base matrix with its -1.
  EXPECT_EQ(gxMatrixStackDepth(GxMatrixKind::ModelView), 1);
  EXPECT_FLOAT_EQ(gxMatrixCurrent(GxMatrixKind::ModelView).m[14], -1);
}

// A grid that records its steps around the node's drawing.
class RecordingGrid : public GxGridBase {
 public:
  // The log is borrowed. The active flag stays fixed for the grid's life and decides whether the
  // node calls the two steps.
  RecordingGrid(std::vector<std::string>* log, bool active) : m_pLog(log), m_bActive(active) {}
  bool isActive() const override { return m_bActive; }
  void beforeDraw() override { m_pLog->push_back("before"); }
  void afterDraw(GxNode* target) override { m_pLog->push_back("after " + target->getName()); }

 private:
  std::vector<std::string>* m_pLog;
  bool m_bActive;
};

// The model-view matrix a node of this placement draws with, camera or not.
GxMat4 placedDrawMatrix(RecordingNode* n) {
  // This placement puts the anchor at (0.5 * 20, 0.5 * 10) = (10, 5) in points, the offset the
  // camera test applies by hand.
  n->setPosition(GxPoint(100, 50));
  n->setContentSize(GxSize(20, 10));
  n->setAnchorPoint(GxPoint(0.5f, 0.5f));
  n->visit();
  return n->drawMatrix();
}

TEST_F(GxNodeTest, TheCameraLooksAtTheNodeAboutItsAnchorPoint) {
  RecordingNode* plain = node("plain");
  RecordingNode* filmed = node("filmed");
  GxCamera* camera = filmed->getCamera();
  EXPECT_EQ(filmed->getCamera(), camera);  // made once, kept
  EXPECT_EQ(node("other")->getCamera()->retainCount(), 1u);  // owned by its node
  camera->setEye(3, 2, 5);
  camera->setCenter(1, 0, 0);

  // The expected matrix is built by hand: the plain node's transform, then the look-at between a
  // move to the anchor point and a move back.
  gxMatrixLoad(placedDrawMatrix(plain));
  gxMatrixTranslate(10, 5, 0);
  gxMatrixMultiply(gxMat4LookAt(3, 2, 5, 1, 0, 0, 0, 1, 0));
  gxMatrixTranslate(-10, -5, 0);
  const GxMat4 expected = gxMatrixCurrent(GxMatrixKind::ModelView);
  // The filmed node has to start from the same identity as the plain one did.
  gxMatrixLoadIdentity();

  const GxMat4 drawn = placedDrawMatrix(filmed);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(drawn.m[i], expected.m[i], 1e-4) << i;
  // Drawing brings the camera's matrix up to date, which leaves the flag clear.
  EXPECT_FALSE(camera->isDirty());
}

TEST_F(GxNodeTest, AnActiveGridWrapsTheDrawingAndTakesTheCameraStep) {
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active);
    RecordingNode* plain = node("plain");
    RecordingNode* n = node("n");
    // An eye moved off its default place makes the camera step show in the matrix.
    n->getCamera()->setEye(3, 2, 5);
    auto* grid = new RecordingGrid(&m_log, active);
    n->setGrid(grid);
    EXPECT_EQ(n->getGrid(), grid);
    // One reference is the creator's and one the node's; after the release below the node is the
    // owner.
    EXPECT_EQ(grid->retainCount(), 2u);
    grid->release();

    // Drawn before the log is cleared, since the plain node logs too.
    const GxMat4 without = placedDrawMatrix(plain);
    m_log.clear();
    const GxMat4 with = placedDrawMatrix(n);
    EXPECT_EQ(m_log, active ? std::vector<std::string>({"before", "n", "after n"})
                            : std::vector<std::string>({"n"}));
    // The camera step runs only without an active grid.
    bool same = true;
    for (int i = 0; i < 16; ++i) same = same && std::abs(with.m[i] - without.m[i]) < 1e-4f;
    EXPECT_EQ(same, active);
    n->setGrid(nullptr);
  }
}

TEST_F(GxNodeTest, ChildrenByTagAndRemoval) {
  GxNode* parent = node("P");
  GxNode* a = node("A");
  GxNode* b = node("B");
  parent->addChild(a, 0, 7);
  parent->addChild(b);
  EXPECT_EQ(parent->getChildByTag(7), a);
  EXPECT_EQ(parent->getChildByTag(-1), b);  // untagged
  EXPECT_EQ(parent->getChildByTag(8), nullptr);

  GxNode* stranger = node("S");
  parent->removeChild(stranger, true);  // not a child: nothing happens
  EXPECT_EQ(parent->getChildrenCount(), 2u);

  // Removal drops the parent's reference; this one keeps the node for the check that follows.
  a->retain();
  a->removeFromParentAndCleanup(true);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  a->release();

  b->retain();
  parent->removeAllChildrenWithCleanup(true);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  EXPECT_EQ(b->getParent(), nullptr);
  b->release();
}

// The children's stamp changes with the children, their order, their tags
// and names, and with nothing else; a new node never repeats an older stamp.
TEST_F(GxNodeTest, ChildrenStampFollowsTheChildrenTheirOrderAndTags) {
  struct SCase {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the rows capture nothing.
    void (*change)(GxNode* parent, GxNode* first, GxNode* second);
    bool changes;
  };
  const SCase cases[] = {
      {"add", [](GxNode* p, GxNode*, GxNode*) { p->addChild(GxNode::create()); }, true},
      {"remove", [](GxNode* p, GxNode* a, GxNode*) { p->removeChild(a, true); }, true},
      {"remove all", [](GxNode* p, GxNode*, GxNode*) { p->removeAllChildrenWithCleanup(true); }, true},
      {"child's tag", [](GxNode*, GxNode* a, GxNode*) { a->setTag(9); }, true},
      {"child's name", [](GxNode*, GxNode* a, GxNode*) { a->setName("renamed"); }, true},
      {"sort after a reorder", [](GxNode* p, GxNode* a, GxNode*) {
         // Reordering leaves the stamp as it is until the children are sorted, as the row for a
         // reorder alone shows.
         p->reorderChild(a, 5);
         p->sortAllChildren();
       }, true},
      {"reorder alone", [](GxNode* p, GxNode* a, GxNode*) { p->reorderChild(a, 5); }, false},
      {"sort without a change", [](GxNode* p, GxNode*, GxNode*) { p->sortAllChildren(); }, false},
      {"look-up", [](GxNode* p, GxNode*, GxNode*) { p->getChildByTag(7); }, false},
      {"grandchild", [](GxNode*, GxNode* a, GxNode*) { a->addChild(GxNode::create()); }, false},
      {"child moved", [](GxNode*, GxNode*, GxNode* b) { b->setPosition(3, 4); }, false},
      {"removing a stranger", [](GxNode* p, GxNode*, GxNode*) { p->removeChild(GxNode::create(), true); }, false},
  };
  for (const SCase& c : cases) {
    GxNode* parent = GxNode::create();
    GxNode* first = GxNode::create();
    GxNode* second = GxNode::create();
    parent->addChild(first, 0, 7);
    parent->addChild(second);
    // Settles the order first, so that the row that sorts without a change has no pending work.
    parent->sortAllChildren();
    const uint64_t before = parent->getChildrenStamp();
    c.change(parent, first, second);
    EXPECT_EQ(parent->getChildrenStamp() != before, c.changes) << c.what;
    // Stamps grow across nodes, so a new node at a reused address cannot be taken for the old one
    // by its stamp.
    EXPECT_GT(GxNode::create()->getChildrenStamp(), parent->getChildrenStamp()) << c.what;
  }
}

TEST_F(GxNodeTest, RemovingWithCleanupStopsActionsAndSelectors) {
  GxNode* parent = GxNode::create();
  parent->onEnter();
  TickingNode* child = TickingNode::create();
  parent->addChild(child);
  child->runAction(GxMoveBy::create(10, GxPoint(10, 0)));
  child->schedule(gxSelector(&TickingNode::tick));
  ASSERT_EQ(child->numberOfRunningActions(), 1u);

  child->retain();
  parent->removeChild(child, true);
  EXPECT_FALSE(child->isRunning());
  EXPECT_EQ(child->numberOfRunningActions(), 0u);
  // Two ticks, because a timer's first update only starts its clock and a single tick would show 0
  // either way.
  tick(0.1f);
  tick(0.1f);
  EXPECT_EQ(child->m_nTicks, 0);
  EXPECT_EQ(child->retainCount(), 2u);  // the pool's and ours: nothing else holds it
  child->release();
  parent->onExit();
}

TEST_F(GxNodeTest, RemovingWithoutCleanupKeepsActionsPaused) {
  GxNode* parent = GxNode::create();
  parent->onEnter();
  GxNode* child = GxNode::create();
  parent->addChild(child);
  child->runAction(GxMoveBy::create(1, GxPoint(10, 0)));
  child->retain();
  // Leaving the running parent pauses the child, but its action stays with the manager.
  parent->removeChild(child, false);
  tick(0.5f);
  tick(0.5f);
  EXPECT_EQ(child->numberOfRunningActions(), 1u);
  EXPECT_EQ(child->getPositionX(), 0.0f);
  // The manager holds a target while it has actions, so they are stopped here to let the child go.
  child->stopAllActions();
  child->release();
  parent->onExit();
}

TEST_F(GxNodeTest, RunningStateGatesActionsAndSchedules) {
  TickingNode* n = TickingNode::create();
  n->runAction(GxMoveBy::create(1, GxPoint(10, 0)));
  n->schedule(gxSelector(&TickingNode::tick));
  tick(0.5f);
  tick(0.5f);
  EXPECT_EQ(n->getPositionX(), 0.0f);  // paused until the node runs
  EXPECT_EQ(n->m_nTicks, 0);

  n->onEnter();
  EXPECT_TRUE(n->isRunning());
  tick(0.5f);  // first step of the move
  // Half of the one-second move, so x becomes 0.5 * 10 = 5.
  tick(0.5f);
  EXPECT_FLOAT_EQ(n->getPositionX(), 5.0f);
  EXPECT_EQ(n->m_nTicks, 1);  // a timer's first update only starts its clock

  // Leaving pauses the action and the timer but keeps them; the cleanup at the end removes them.
  n->onExit();
  EXPECT_FALSE(n->isRunning());
  tick(0.5f);
  EXPECT_FLOAT_EQ(n->getPositionX(), 5.0f);
  n->cleanup();
}

// The order of creation does not matter: a node made while no director
// exists takes the director's scheduler and action manager when it needs them.
TEST_F(GxNodeTest, NodeMadeBeforeTheDirectorRunsActionsAndUpdates) {
  // Clears the shared pointers so that the node is made with neither; they are set again before it
  // needs them.
  GxNode::setSharedScheduler(nullptr);
  GxNode::setSharedActionManager(nullptr);
  TickingNode* n = TickingNode::create();
  GxNode::setSharedScheduler(m_pScheduler);
  GxNode::setSharedActionManager(m_pActionManager);

  n->onEnter();
  n->runAction(GxMoveBy::create(1, GxPoint(10, 0)));
  n->schedule(gxSelector(&TickingNode::tick));
  EXPECT_EQ(n->getScheduler(), m_pScheduler);
  EXPECT_EQ(n->getActionManager(), m_pActionManager);
  tick(0.5f);
  tick(0.5f);
  EXPECT_FLOAT_EQ(n->getPositionX(), 5.0f);
  EXPECT_EQ(n->m_nTicks, 1);
  n->onExit();
  n->cleanup();
}

TEST_F(GxNodeTest, ChildAddedToARunningParentEntersAtOnce) {
  // The hooks write their entry after the base call. The log is borrowed and must outlive the
  // node, whose removal writes the last entries.
  class Logging : public GxNode {
   public:
    explicit Logging(std::vector<std::string>* log) : m_pLog(log) {}
    void onEnter() override {
      GxNode::onEnter();
      m_pLog->push_back("enter");
    }
    void onEnterTransitionDidFinish() override {
      GxNode::onEnterTransitionDidFinish();
      m_pLog->push_back("finish");
    }
    void onExitTransitionDidStart() override {
      GxNode::onExitTransitionDidStart();
      m_pLog->push_back("start exit");
    }
    void onExit() override {
      GxNode::onExit();
      m_pLog->push_back("exit");
    }
    void cleanup() override {
      GxNode::cleanup();
      m_pLog->push_back("cleanup");
    }
    std::vector<std::string>* m_pLog;
  };
  std::vector<std::string> log;
  GxNode* parent = GxNode::create();
  parent->onEnter();
  auto* child = new Logging(&log);
  parent->addChild(child);
  // From here the parent owns the child, so the removal below may destroy it, and just the log is
  // read afterwards.
  child->release();
  EXPECT_TRUE(child->isRunning());
  parent->removeChild(child, true);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "finish", "start exit", "exit", "cleanup"}));
  parent->onExit();
}

TEST_F(GxNodeTest, OpacityAndColourReachEveryColouredDescendant) {
  RecordingNode* parent = node("P");
  RecordingNode* child = node("C");
  RecordingNode* grandchild = node("G");
  // A node without opacity or colour among the children, which the spreading has to pass over.
  GxNode* plain = GxNode::create();
  parent->addChild(child);
  parent->addChild(plain);
  child->addChild(grandchild);
  // The values below reach the descendants although cascading is off.
  ASSERT_FALSE(parent->isCascadeOpacityEnabled());

  parent->setOpacity(128);
  parent->setColor({10, 20, 30});
  parent->setOpacityModifyRGB(false);
  // The grandchild is checked as well, since the child has to hand the values on.
  for (RecordingNode* n : {child, grandchild}) {
    EXPECT_EQ(n->getOpacity(), 128);
    EXPECT_EQ(n->getDisplayedOpacity(), 128);
    EXPECT_EQ(n->getColor().g, 20);
    EXPECT_EQ(n->getDisplayedColor().b, 30);
    EXPECT_FALSE(n->isOpacityModifyRGB());
  }
}

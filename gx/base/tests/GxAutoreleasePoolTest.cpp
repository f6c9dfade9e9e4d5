/*
 * Tests the stack of autorelease pools: when an autoreleased object is let go, in what order, and
 * what happens if it dies earlier. Probes record their deaths by name in m_deaths, and the tests
 * push and pop pools through the shared manager. Because that manager outlives a single test, the
 * fixture purges it on both sides of each one.
 */
#include "gx/base/GxAutoreleasePool.h"

#include <gtest/gtest.h>

#include "gx/testing/Probe.h"

namespace gx {
namespace {

using test::Probe;
using Names = std::vector<std::string>;

class GxAutoreleasePoolTest : public testing::Test {
 protected:
  // Each test counts pools from an empty stack, whatever an earlier test of
  // the process left pushed.
  void SetUp() override { GxPoolManager::purgePoolManager(); }
  // Releases leftovers while m_deaths can still take their names.
  void TearDown() override { GxPoolManager::purgePoolManager(); }

  Probe* make(const std::string& name) { return new Probe(&m_deaths, name); }
  GxPoolManager* manager() { return GxPoolManager::sharedPoolManager(); }

  Names m_deaths;
};

TEST_F(GxAutoreleasePoolTest, PopReleasesInReverseOrderOfAutorelease) {
  manager()->push();
  make("a")->autorelease();
  Probe* b = make("b");
  b->autorelease();
  // The second reference outlives the pop, so b is missing from the deaths although the pool
  // released it between c and a.
  b->retain();  // b is kept by somebody else
  make("c")->autorelease();
  manager()->pop();
  EXPECT_EQ(m_deaths, (Names{"c", "a"}));
  EXPECT_EQ(b->retainCount(), 1u);
  b->release();
}

TEST_F(GxAutoreleasePoolTest, AnObjectAutoreleasedTwiceIsReleasedTwice) {
  manager()->push();
  Probe* a = make("a");
  // Two references for two autoreleases: the pool's first release leaves the probe alive and the
  // second ends it.
  a->retain();
  a->autorelease();
  a->autorelease();
  EXPECT_TRUE(m_deaths.empty());
  manager()->pop();
  EXPECT_EQ(m_deaths, Names{"a"});
}

TEST_F(GxAutoreleasePoolTest, InnerPoolsDrainFirstAndTheBottomPoolStays) {
  manager()->push();
  GxAutoreleasePool* bottom = manager()->getCurrentPool();
  make("outer")->autorelease();
  manager()->push();
  make("inner")->autorelease();
  manager()->pop();
  EXPECT_EQ(m_deaths, Names{"inner"});
  // The inner pop brings back the very pool that was current before, not a new one.
  EXPECT_EQ(manager()->getCurrentPool(), bottom);
  manager()->pop();  // only one pool left: cleared and kept
  EXPECT_EQ(m_deaths, (Names{"inner", "outer"}));
  EXPECT_EQ(manager()->getCurrentPool(), bottom);
  // Shows that the bottom pool still works after being cleared.
  make("next")->autorelease();
  manager()->pop();
  EXPECT_EQ(m_deaths.back(), "next");
}

TEST_F(GxAutoreleasePoolTest, PopBeforeAnyPushDoesNothing) {
  manager()->pop();
  EXPECT_EQ(manager()->getCurrentPool(), nullptr);
}

TEST_F(GxAutoreleasePoolTest, AutoreleaseBeforeAnyPushMakesTheFirstPool) {
  make("a")->autorelease();
  // No push came before, so the autorelease itself must have made this pool.
  ASSERT_NE(manager()->getCurrentPool(), nullptr);
  manager()->pop();
  EXPECT_EQ(m_deaths, Names{"a"});
}

TEST_F(GxAutoreleasePoolTest, ADyingObjectLeavesItsPool) {
  manager()->push();
  Probe* doomed = make("doomed");
  doomed->autorelease();
  // The pool now lists the probe twice, and its death must remove both entries.
  doomed->autorelease();
  make("kept")->autorelease();
  delete doomed;  // e.g. a create function discarding its failed result
  manager()->pop();  // must not touch the dead object (ASan would fail)
  // doomed is recorded once, at the delete; a leftover entry would have released a dead object.
  EXPECT_EQ(m_deaths, (Names{"doomed", "kept"}));
}

TEST_F(GxAutoreleasePoolTest, ADyingObjectLeavesAnOlderPool) {
  manager()->push();
  Probe* doomed = make("doomed");
  doomed->autorelease();
  manager()->push();
  // The probe sits in the lower pool while another is current, so looking only in the current pool
  // would miss it.
  delete doomed;
  manager()->pop();
  manager()->pop();
  EXPECT_EQ(m_deaths, Names{"doomed"});
}

// A destructor that autoreleases while the pool is being cleared.
class Spawner : public Probe {
 public:
  using Probe::Probe;
  // Hands a new probe to the pool system in the middle of the clearing that destroys this object.
  ~Spawner() override { (new Probe(m_pDeaths, "spawned"))->autorelease(); }
};

TEST_F(GxAutoreleasePoolTest, ObjectsAutoreleasedDuringAClearLiveUntilTheNextOne) {
  manager()->push();
  (new Spawner(&m_deaths, "spawner"))->autorelease();
  manager()->pop();
  // The spawned probe is absent here: it joined during the clear and waits for the next pop.
  EXPECT_EQ(m_deaths, Names{"spawner"});
  manager()->pop();
  EXPECT_EQ(m_deaths, (Names{"spawner", "spawned"}));
}

TEST_F(GxAutoreleasePoolTest, PurgeClearsEveryPool) {
  manager()->push();
  make("a")->autorelease();
  manager()->push();
  make("b")->autorelease();
  GxPoolManager::purgePoolManager();
  // The order shows the pools being cleared from the oldest to the newest, unlike nested pops.
  EXPECT_EQ(m_deaths, (Names{"a", "b"}));
}

}  // namespace
}  // namespace gx

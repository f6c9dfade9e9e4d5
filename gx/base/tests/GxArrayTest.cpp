/*
 * Tests power-of-two rounding, the raw pointer array and GxArray. The GxArray tests fill arrays
 * with named probes that write their name to m_deaths when they die, so the list shows both which
 * objects were released for good and in what order. Retain counts cover the cases where an object
 * must survive.
 */
#include "gx/base/GxArray.h"

#include <gtest/gtest.h>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxNextPOT.h"
#include "gx/testing/Probe.h"

namespace gx {
namespace {

using test::Probe;
using Names = std::vector<std::string>;

TEST(gxNextPOT, RoundsUpToAPowerOfTwo) {
  // Covers exact powers, which must stay as they are, values just above one, and the highest power
  // that 32 bits hold.
  const struct {
    unsigned int x, pot;
  } cases[] = {{1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {1000, 1024}, {0x80000000u, 0x80000000u}};
  for (const auto& c : cases) {
    EXPECT_EQ(gxNextPOT(c.x), c.pot) << c.x;
  }
}

TEST(gxCArray, GrowsRightAfterTheAppendThatFillsIt) {
  gxCArray* array = gxCArrayNew(2);
  int a = 0, b = 0, c = 0;
  gxCArrayAppendValue(array, &a);
  EXPECT_EQ(array->max, 2u);
  gxCArrayAppendValue(array, &b);
  EXPECT_EQ(array->max, 4u);
  // Three items stay below the capacity of 4, so nothing grows here. The order becomes c, a, b,
  // and removing a leaves c, b.
  gxCArrayInsertValueAtIndex(array, &c, 0);
  gxCArrayRemoveValue(array, &a);
  gxCArrayRemoveValue(array, &a);  // absent: nothing
  ASSERT_EQ(array->num, 2u);
  EXPECT_EQ(array->arr[0], &c);
  EXPECT_EQ(array->arr[1], &b);
  EXPECT_FALSE(gxCArrayContainsValue(array, &a));
  gxCArrayFree(array);
  EXPECT_EQ(array, nullptr);
  gxCArrayFree(array);  // null: ignored
}

class GxArrayTest : public testing::Test {
 protected:
  // Runs while m_deaths still exists: a probe that dies as the pools are purged writes its name
  // there.
  void TearDown() override { GxPoolManager::purgePoolManager(); }

  // The caller owns the new probe's first reference and must release it, usually right after an
  // array has retained it.
  Probe* make(const std::string& name) { return new Probe(&m_deaths, name); }
  static Names names(const GxArray* array) {
    Names result;
    for (GxObject* object : *array) {
      result.push_back(static_cast<Probe*>(object)->name());
    }
    return result;
  }

  Names m_deaths;
};

TEST_F(GxArrayTest, CapacityStartsAtOneAndDoubles) {
  EXPECT_EQ(GxArray::createWithCapacity(0)->capacity(), 1u);
  GxArray* array = GxArray::createWithCapacity(4);
  // The fifth object no longer fits the 4 slots, which doubles the capacity to 8.
  for (int i = 0; i < 5; ++i) {
    Probe* probe = make("p");
    array->addObject(probe);
    probe->release();
  }
  EXPECT_EQ(array->capacity(), 8u);
}

// Room made ahead grows as adding would, and never shrinks.
TEST_F(GxArrayTest, ReserveDoublesToTheRoomAskedAndNeverShrinks) {
  GxArray* array = GxArray::createWithCapacity(4);
  Probe* probe = make("p");
  array->addObject(probe);
  probe->release();
  // The rows run on the same array, so each starts from the capacity the one before left: asking
  // for 20 at capacity 8 goes through 16 to 32, and the smaller requests after it change nothing.
  const struct {
    unsigned int asked, capacity;
  } cases[] = {{3, 4}, {5, 8}, {20, 32}, {2, 32}, {0, 32}};
  for (const auto& c : cases) {
    array->reserve(c.asked);
    EXPECT_EQ(array->capacity(), c.capacity) << c.asked;
  }
  EXPECT_EQ(names(array), Names{"p"});
}

TEST_F(GxArrayTest, KeepsOrderThroughInsertsAndRemovals) {
  auto* array = new GxArray();
  Probe* a = make("a");
  Probe* b = make("b");
  Probe* c = make("c");
  array->addObject(a);
  array->addObject(c);
  array->insertObject(b, 1);
  // c is now in the array twice and retained for each place, which lets the removal below show
  // that just the first one goes.
  array->insertObject(c, 0);
  EXPECT_EQ(names(array), (Names{"c", "a", "b", "c"}));
  EXPECT_EQ(array->indexOfObject(c), 0u);
  array->removeObject(c);  // the first occurrence only
  EXPECT_EQ(names(array), (Names{"a", "b", "c"}));
  // Takes b out of a, b, c; the removal of the last object then takes c.
  array->removeObjectAtIndex(1);
  array->removeLastObject();
  EXPECT_EQ(names(array), Names{"a"});
  EXPECT_EQ(array->indexOfObject(b), kGxInvalidIndex);
  EXPECT_FALSE(array->containsObject(c));
  EXPECT_EQ(array->lastObject(), a);
  // Drops the test's own references. The array still holds a, so b and c die here and a dies with
  // the array.
  for (Probe* p : {a, b, c}) {
    p->release();
  }
  EXPECT_EQ(m_deaths, (Names{"b", "c"}));
  array->release();
  EXPECT_EQ(m_deaths, (Names{"b", "c", "a"}));
}

TEST_F(GxArrayTest, RemovingWithoutReleaseLeavesTheCountAlone) {
  GxArray* array = GxArray::create();
  Probe* a = make("a");
  array->addObject(a);
  array->removeObjectAtIndex(0, false);
  // One reference is the test's, the other the one the array took and did not give back; the test
  // has to release both.
  EXPECT_EQ(a->retainCount(), 2u);
  a->release();
  a->release();
  EXPECT_EQ(array->lastObject(), nullptr);
}

TEST_F(GxArrayTest, RemoveAllReleasesTheLastMemberFirst) {
  auto* array = new GxArray();
  for (const char* name : {"a", "b", "c"}) {
    Probe* probe = make(name);
    array->addObject(probe);
    // Leaves the array as the only owner, so removal from it is what kills the probe.
    probe->release();
  }
  array->removeAllObjects();
  EXPECT_EQ(m_deaths, (Names{"c", "b", "a"}));
  EXPECT_EQ(array->count(), 0u);
  array->release();
}

TEST_F(GxArrayTest, CreateWithObjectsNeedsAFirstObject) {
  Probe* a = make("a");
  Probe* b = make("b");
  // The null ends the argument list at once, so a is never reached and no array is made.
  EXPECT_EQ(GxArray::createWithObjects(nullptr, a, nullptr), nullptr);
  GxArray* array = GxArray::createWithObjects(a, b, nullptr);
  EXPECT_EQ(names(array), (Names{"a", "b"}));
  a->release();
  b->release();
}

TEST_F(GxArrayTest, CopiesAreDeepAndInitWithArrayIsShallow) {
  Probe* a = make("a");
  GxArray* source = GxArray::createWithObjects(a, nullptr);
  a->release();

  GxArray* deep = GxArray::createWithArray(source);
  // A copied probe carries its source's name with an apostrophe added, which tells it from a
  // retained original.
  EXPECT_EQ(names(deep), Names{"a'"});
  EXPECT_EQ(deep->objectAtIndex(0)->retainCount(), 1u);

  auto* shallow = new GxArray();
  shallow->initWithArray(source);
  EXPECT_EQ(shallow->objectAtIndex(0), a);
  // The source array and the shallow one hold a reference each, as the test has released its own.
  EXPECT_EQ(a->retainCount(), 2u);
  // Here the members to take are the ones being replaced, so they must survive the exchange with
  // unchanged counts.
  shallow->initWithArray(shallow);  // re-initialised from itself: members kept
  EXPECT_EQ(a->retainCount(), 2u);
  shallow->release();
  EXPECT_EQ(a->retainCount(), 1u);
}

}  // namespace
}  // namespace gx

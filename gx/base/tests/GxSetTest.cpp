/*
 * Checks the set's iteration order and its reference counting, using stack objects for the first
 * and a probe that records its own destruction for the second.
 */
#include "gx/base/GxSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "gx/testing/Probe.h"

namespace gx {
namespace {

using test::Probe;
using Names = std::vector<std::string>;

TEST(GxSet, IteratesInAscendingAddressOrder) {
  GxObject objects[4];
  GxSet set;
  // Array elements have ascending addresses, so this shuffled insertion shows that order comes
  // from the address, not from the time of adding.
  for (int i : {2, 0, 3, 1}) {
    set.addObject(&objects[i]);
  }
  std::vector<GxObject*> seen(set.begin(), set.end());
  EXPECT_EQ(seen, (std::vector<GxObject*>{&objects[0], &objects[1], &objects[2], &objects[3]}));
  set.removeObject(&objects[1]);
  EXPECT_FALSE(set.containsObject(&objects[1]));
  EXPECT_EQ(set.count(), 3u);
  // Walks a copy, since removing members from the set being iterated could invalidate its
  // iterators.
  for (GxObject* member : std::vector<GxObject*>(set.begin(), set.end())) {
    set.removeObject(member);  // give the stack objects back their single reference
  }
}

TEST(GxSet, MembersAreRetainedOnceWhateverTheAdds) {
  Names deaths;
  auto* probe = new Probe(&deaths, "p");
  {
    GxSet set;
    set.addObject(probe);
    set.addObject(probe);
    set.addObject(nullptr);
    EXPECT_EQ(set.count(), 1u);
    // One reference is the test's own and one the set's; the second add took none.
    EXPECT_EQ(probe->retainCount(), 2u);
    std::unique_ptr<GxSet, void (*)(GxSet*)> copied(set.copy(), [](GxSet* s) { s->release(); });
    EXPECT_EQ(probe->retainCount(), 3u);
    EXPECT_TRUE(copied->containsObject(probe));
    // Leaves only the two sets' references, which end with the scope.
    probe->release();
  }
  EXPECT_EQ(deaths, Names{"p"});
}

}  // namespace
}  // namespace gx

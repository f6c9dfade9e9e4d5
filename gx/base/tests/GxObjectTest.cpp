#include "gx/base/GxObject.h"

#include <gtest/gtest.h>

#include "gx/base/GxScriptEngine.h"
#include "gx/testing/Probe.h"
#include "gx/testing/ScriptEngineProbe.h"

namespace gx {
namespace {

using test::Probe;

TEST(GxObject, IdsGrowByOnePerObjectOfAnyClass) {
  auto* a = new GxObject();
  auto* b = new Probe(nullptr, "b");
  auto* c = new GxObject();
  EXPECT_EQ(b->getId(), a->getId() + 1);
  EXPECT_EQ(c->getId(), a->getId() + 2);
  a->release();
  b->release();
  c->release();
}

TEST(GxObject, LastReleaseDestroys) {
  std::vector<std::string> deaths;
  auto* probe = new Probe(&deaths, "p");
  EXPECT_EQ(probe->retainCount(), 1u);
  probe->retain();
  probe->release();
  EXPECT_TRUE(deaths.empty());
  probe->release();
  EXPECT_EQ(deaths, std::vector<std::string>{"p"});
}

TEST(GxObject, EqualityIsIdentityAndTheBaseDoesNotCopy) {
  GxObject a;
  GxObject b;
  EXPECT_TRUE(a.isEqual(&a));
  EXPECT_FALSE(a.isEqual(&b));
  EXPECT_EQ(a.copy(), nullptr);
}

// Copying or assigning an object's value must not carry over its identity,
// count or pool membership: a shared count would free the object too early or
// never, and the pool would keep a pointer to a dead object.
TEST(GxObject, CopiesKeepTheirOwnIdentityAndCount) {
  GxObject source;
  source.retain();
  GxObject copied(source);
  EXPECT_NE(copied.getId(), source.getId());
  EXPECT_EQ(copied.retainCount(), 1u);

  GxObject target;
  const unsigned int id = target.getId();
  target = source;
  EXPECT_EQ(target.getId(), id);
  EXPECT_EQ(target.retainCount(), 1u);
}

TEST(GxObject, OnlyAnEngineThatTracksEveryObjectHearsOfDeaths) {
  for (int type : {0, 1, GxScriptEngine::kTracksEveryObject}) {
    test::RecordingScriptEngine engine(type);
    auto* object = new GxObject();
    object->release();
    if (type == GxScriptEngine::kTracksEveryObject) {
      EXPECT_EQ(engine.m_forgotten, std::vector<GxObject*>{object});
    } else {
      EXPECT_TRUE(engine.m_forgotten.empty()) << "type " << type;
    }
  }
}

}  // namespace
}  // namespace gx

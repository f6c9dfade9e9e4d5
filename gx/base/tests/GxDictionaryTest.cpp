/*
 * Tests the dictionary, which keeps insertion order and takes either string or integer keys. Most
 * values are probes owned by the dictionary alone, so m_deaths shows when and in what order it
 * lets them go. The tests cover replacement, long and wide keys, refused calls, missing keys,
 * clearing and deep copies.
 */
#include "gx/base/GxDictionary.h"

#include <gtest/gtest.h>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxInteger.h"
#include "gx/base/GxString.h"
#include "gx/testing/Probe.h"

namespace gx {
namespace {

using test::Probe;
using Names = std::vector<std::string>;

class GxDictionaryTest : public testing::Test {
 protected:
  // Purges while m_deaths is still there for probes that die with an autoreleased dictionary.
  void TearDown() override { GxPoolManager::purgePoolManager(); }

  // Stores a new probe under the key and leaves the dictionary its only owner.
  template <class Key>
  Probe* put(GxDictionary* dictionary, Key key, const std::string& name) {
    auto* probe = new Probe(&m_deaths, name);
    dictionary->setObject(probe, key);
    probe->release();
    // The pointer is borrowed: it is good only while the dictionary keeps the value.
    return probe;
  }
  static Names keys(const GxDictionary* dictionary) {
    Names result;
    for (const GxDictElement& element : *dictionary) {
      result.push_back(element.getStrKey());
    }
    return result;
  }

  Names m_deaths;
};

TEST_F(GxDictionaryTest, ReplacingMovesTheKeyToTheEndAndReleasesTheOldValue) {
  GxDictionary* dictionary = GxDictionary::create();
  put(dictionary, "a", "1");
  Probe* second = put(dictionary, "b", "2");
  put(dictionary, "c", "3");
  EXPECT_EQ(keys(dictionary), (Names{"a", "b", "c"}));

  // Storing the object already held must neither move the key to the end nor change the retain
  // count.
  dictionary->setObject(second, "b");  // the same object: nothing changes
  EXPECT_EQ(keys(dictionary), (Names{"a", "b", "c"}));
  EXPECT_EQ(second->retainCount(), 1u);

  // The key exists with another object, so the old probe dies and "a" moves behind "c", while the
  // count stays at 3.
  put(dictionary, "a", "1 again");
  EXPECT_EQ(m_deaths, Names{"1"});
  EXPECT_EQ(keys(dictionary), (Names{"b", "c", "a"}));
  EXPECT_EQ(static_cast<Probe*>(dictionary->objectForKey("a"))->name(), "1 again");
  EXPECT_EQ(dictionary->count(), 3u);
}

TEST_F(GxDictionaryTest, LongKeysAreKnownByTheirLast256Characters) {
  GxDictionary* dictionary = GxDictionary::create();
  const std::string tail(256, 't');
  // The key has 1 + 43 + 256 = 300 characters, and the first 44 are cut off.
  Probe* value = put(dictionary, "x" + std::string(43, 'h') + tail, "long");
  EXPECT_EQ(dictionary->objectForKey(tail), value);
  EXPECT_EQ(dictionary->objectForKey("other prefix" + tail), value);
  // With 255 characters this key is shorter than the limit, so it is compared as it stands and
  // does not match.
  EXPECT_EQ(dictionary->objectForKey(tail.substr(1)), nullptr);
  // The shortened key is what gets stored, not the full one.
  EXPECT_EQ(std::string(dictionary->begin()->getStrKey()), tail);
}

// Integer keys are pointer-sized: keys that share their low four bytes are
// still different keys.
TEST_F(GxDictionaryTest, IntegerKeysAreComparedWhole) {
  GxDictionary* dictionary = GxDictionary::create();
  const intptr_t low = 7;
  // The two keys differ only in bit 40, so a comparison cut to 32 bits would take both for 7.
  const intptr_t high = (intptr_t{1} << 40) + 7;
  Probe* a = put(dictionary, low, "low");
  Probe* b = put(dictionary, high, "high");
  EXPECT_EQ(dictionary->count(), 2u);
  EXPECT_EQ(dictionary->objectForKey(low), a);
  EXPECT_EQ(dictionary->objectForKey(high), b);
  dictionary->removeObjectForKey(high);
  // Removing the high key must not take the low one with it.
  EXPECT_EQ(dictionary->objectForKey(low), a);
  EXPECT_EQ(m_deaths, Names{"high"});
}

TEST_F(GxDictionaryTest, OneDictionaryKeepsOneKindOfKey) {
  GxDictionary* dictionary = GxDictionary::create();
  auto* value = new GxInteger(1);
  // The refusals are reported on standard output, which is captured to check that each gives its
  // own message.
  testing::internal::CaptureStdout();
  // The first stored key fixes the kind for this dictionary; the string keys that follow are
  // turned away.
  dictionary->setObject(value, intptr_t{0x3132});
  dictionary->setObject(value, "12");  // refused: integer-keyed dictionary
  dictionary->setObject(nullptr, intptr_t{5});  // refused: nothing to store
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("string key refused"), std::string::npos) << log;
  EXPECT_NE(log.find("null object refused"), std::string::npos) << log;
  EXPECT_EQ(dictionary->count(), 1u);
  EXPECT_EQ(dictionary->objectForKey("12"), nullptr);
  // Removing by the wrong kind of key leaves the integer entry in place.
  dictionary->removeObjectForKey("12");
  EXPECT_EQ(dictionary->count(), 1u);
  EXPECT_EQ(dictionary->getKeyKind(), GxDictionary::kKeyInteger);
  value->release();
}

TEST_F(GxDictionaryTest, LookupsOnMissingKeys) {
  GxDictionary* dictionary = GxDictionary::create();
  EXPECT_EQ(dictionary->objectForKey("x"), nullptr);
  EXPECT_EQ(dictionary->objectForKey(intptr_t{1}), nullptr);
  dictionary->removeObjectForKey("x");  // nothing stored yet: nothing happens
  // valueForKey gives a string object even for a missing key, so its result can be read without a
  // null check.
  EXPECT_STREQ(dictionary->valueForKey("x")->getCString(), "");

  dictionary->setObject(GxString::create("v"), "s");
  put(dictionary, "probe", "p");
  EXPECT_STREQ(dictionary->valueForKey("s")->getCString(), "v");
  // A value of another class is not read as a string.
  EXPECT_STREQ(dictionary->valueForKey("probe")->getCString(), "");
  EXPECT_STREQ(dictionary->valueForKey("missing")->getCString(), "");
}

TEST_F(GxDictionaryTest, RemoveAllReleasesInInsertionOrder) {
  auto* dictionary = new GxDictionary();
  // Keys 3, 1, 2 are in neither ascending nor descending order, so the deaths can match only the
  // order of insertion.
  put(dictionary, intptr_t{3}, "three");
  put(dictionary, intptr_t{1}, "one");
  put(dictionary, intptr_t{2}, "two");
  dictionary->removeAllObjects();
  EXPECT_EQ(m_deaths, (Names{"three", "one", "two"}));
  EXPECT_EQ(dictionary->count(), 0u);
  // A cleared dictionary takes new entries, and its own end releases them.
  put(dictionary, intptr_t{4}, "four");
  dictionary->release();
  EXPECT_EQ(m_deaths.back(), "four");
}

TEST_F(GxDictionaryTest, CopiesAreDeepAndKeepKeysAndOrder) {
  // Runs the same checks for both kinds of key.
  for (bool integerKeys : {false, true}) {
    auto* source = new GxDictionary();
    for (int i = 0; i < 3; ++i) {
      const std::string name = std::to_string(i);
      // Integer keys go in as 10, 9, 8, so a copy that sorted them would fail the comparison
      // below.
      integerKeys ? put(source, intptr_t{10 - i}, name) : put(source, name, name);
    }
    GxDictionary* copied = GxDictionary::createWithDictionary(source);
    ASSERT_EQ(copied->count(), 3u);
    // Walks the copy in step with the source, so equal keys at each step also prove equal order.
    auto it = copied->begin();
    for (const GxDictElement& element : *source) {
      EXPECT_EQ(std::string(it->getStrKey()), element.getStrKey());
      EXPECT_EQ(it->getIntKey(), element.getIntKey());
      // The values are new objects, and the apostrophe added to the name marks them as copies of
      // the right probes.
      EXPECT_NE(it->getObject(), element.getObject());
      EXPECT_EQ(static_cast<Probe*>(it->getObject())->name(),
                static_cast<Probe*>(element.getObject())->name() + "'");
      ++it;
    }
    EXPECT_EQ(copied->getKeyKind(), source->getKeyKind());
    source->release();
  }
}

}  // namespace
}  // namespace gx

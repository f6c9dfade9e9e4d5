/*
 * Checks string conversion, comparison, formatting, creation from bytes and copying. Strings from
 * the static create functions are used without being released, so the fixture purges the pool
 * manager after each test. A copy, by contrast, belongs to the caller, who releases it.
 */
#include "gx/base/GxString.h"

#include <gtest/gtest.h>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxInteger.h"

namespace gx {
namespace {

class GxStringTest : public testing::Test {
 protected:
  void TearDown() override { GxPoolManager::purgePoolManager(); }
};

// Only the empty text, "0" and "false" are false, matched exactly: "False", "0.0" and "no" are all
// true. Numbers skip leading spaces and stop at the first unfit character, so "  -7.5x" gives -7
// and -7.5. An integer too large is held at 2147483647, while the float keeps its magnitude.
TEST_F(GxStringTest, ReadsNumbersAndTruthFromTheText) {
  const struct {
    const char* text;
    int integer;
    float real;
    bool truth;
  } cases[] = {
      {"", 0, 0.0f, false},          {"0", 0, 0.0f, false},
      {"false", 0, 0.0f, false},     {"False", 0, 0.0f, true},
      {"0.0", 0, 0.0f, true},        {"no", 0, 0.0f, true},
      {"12abc", 12, 12.0f, true},    {"abc", 0, 0.0f, true},
      {"  -7.5x", -7, -7.5f, true},  {"+3", 3, 3.0f, true},
      {"99999999999", 2147483647, 99999999999.0f, true},
  };
  for (const auto& c : cases) {
    GxString string(c.text);
    EXPECT_EQ(string.intValue(), c.integer) << '"' << c.text << '"';
    EXPECT_FLOAT_EQ(string.floatValue(), c.real) << '"' << c.text << '"';
    EXPECT_EQ(string.boolValue(), c.truth) << '"' << c.text << '"';
  }
}

TEST_F(GxStringTest, EqualityComparesTextOfStringsOnly) {
  GxString a("x");
  GxString b("x");
  GxString c("y");
  GxInteger i(0);
  EXPECT_TRUE(a.isEqual(&b));
  EXPECT_FALSE(a.isEqual(&c));
  // An object of another class is unequal, whatever its value, and so is null.
  EXPECT_FALSE(a.isEqual(&i));
  EXPECT_FALSE(a.isEqual(nullptr));
}

TEST_F(GxStringTest, FormatsShortAndVeryLongTexts) {
  EXPECT_STREQ(GxString::createWithFormat("%s-%d", "id", 42)->getCString(), "id-42");
  // Longer than any fixed buffer: the whole text is kept.
  const std::string big(300000, 'z');
  GxString* formatted = GxString::createWithFormat("<%s>", big.c_str());
  EXPECT_EQ(formatted->getCString(), "<" + big + ">");
}

// The length is an upper limit: 4 bytes give "ab" because of the zero byte, and a length of 1
// gives "a". Null data gives a null string, not an empty one.
TEST_F(GxStringTest, DataEndsAtTheFirstNulByte) {
  const unsigned char bytes[] = {'a', 'b', 0, 'c'};
  EXPECT_STREQ(GxString::createWithData(bytes, sizeof bytes)->getCString(), "ab");
  EXPECT_STREQ(GxString::createWithData(bytes, 1)->getCString(), "a");
  EXPECT_EQ(GxString::createWithData(nullptr, 4), nullptr);
}

TEST_F(GxStringTest, CopyIsANewStringWithTheSameText) {
  GxString source("text");
  GxObject* copied = source.copy();
  EXPECT_NE(copied, &source);
  EXPECT_TRUE(source.isEqual(copied));
  copied->release();
}

}  // namespace
}  // namespace gx

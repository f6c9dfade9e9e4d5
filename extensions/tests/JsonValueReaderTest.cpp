/*
 * Reads one small JSON document through the shared reader and checks what comes back when a member
 * is present, missing, null or of another type. The typed reads return the caller's default
 * instead of failing, while sub-value lookups return null. A lookup's result can therefore be
 * passed straight into another read, as a null parent is accepted too.
 */
#include "extensions/json/JsonValueReader.h"

#include <gtest/gtest.h>

#include <string>

#include "rapidjson/document.h"

namespace gx::extension {
namespace {

class JsonValueReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* text = R"({"i":7,"f":2.5,"big":1e20,"b":false,"s":"hi","n":null,
      "arr":["a",3,null],"obj":{"k":1},"wrong":"12"})";
    // A fatal failure here keeps the test body from running on a document that did not parse.
    ASSERT_FALSE(doc.Parse(text).HasParseError());
  }
  // Owns the parsed values, so pointers obtained from the reader must not outlive it.
  rapidjson::Document doc;
  JsonValueReader& r = JsonValueReader::sharedReader();
};

TEST_F(JsonValueReaderTest, TypedReadsFallBackToTheDefault) {
  EXPECT_EQ(r.getIntValue(&doc, "i", -1), 7);
  EXPECT_EQ(r.getIntValue(&doc, "f", -1), 2);     // a fraction is truncated
  EXPECT_EQ(r.getIntValue(&doc, "big", -1), -1);  // out of range
  // The text "12" is not converted to a number.
  EXPECT_EQ(r.getIntValue(&doc, "wrong", -1), -1);
  EXPECT_EQ(r.getIntValue(&doc, "n", -1), -1);
  EXPECT_EQ(r.getIntValue(&doc, "missing", -1), -1);
  EXPECT_EQ(r.getIntValue(nullptr, "i", -1), -1);
  EXPECT_FLOAT_EQ(r.getFloatValue(&doc, "f", 0), 2.5f);
  EXPECT_FLOAT_EQ(r.getFloatValue(&doc, "i", 0), 7.0f);
  EXPECT_FLOAT_EQ(r.getFloatValue(&doc, "s", 9), 9.0f);
  EXPECT_FALSE(r.getBooleanValue(&doc, "b", true));
  EXPECT_TRUE(r.getBooleanValue(&doc, "i", true));
  EXPECT_STREQ(r.getStringValue(&doc, "s", nullptr), "hi");
  EXPECT_EQ(r.getStringValue(&doc, "i", nullptr), nullptr);
  EXPECT_EQ(r.getArrayCount(&doc, "arr", 0), 3);
  // An object is not counted as an array, so the default comes back.
  EXPECT_EQ(r.getArrayCount(&doc, "obj", -1), -1);
}

TEST_F(JsonValueReaderTest, ArrayElementsAndSubObjects) {
  EXPECT_STREQ(r.getStringValueFromArray(&doc, "arr", 0, nullptr), "a");
  EXPECT_EQ(r.getStringValueFromArray(&doc, "arr", 1, nullptr), nullptr);  // not text
  EXPECT_EQ(r.getStringValueFromArray(&doc, "arr", 2, nullptr), nullptr);  // null
  EXPECT_EQ(r.getStringValueFromArray(&doc, "arr", 3, nullptr), nullptr);  // past the end
  EXPECT_EQ(r.getStringValueFromArray(&doc, "arr", -1, nullptr), nullptr);
  // Despite the method's name, an array is returned as well as an object.
  const JsonValue* arr = r.getSubDictionary(&doc, "arr");
  ASSERT_NE(arr, nullptr);
  // Element 1 is the number 3: a value that is not null is returned whatever its type, while the
  // null element 2 gives a null pointer.
  EXPECT_NE(r.getSubDictionary(arr, 1), nullptr);
  EXPECT_EQ(r.getSubDictionary(arr, 2), nullptr);
  EXPECT_NE(r.getSubDictionary(&doc, "arr", 0), nullptr);
  EXPECT_EQ(r.getSubDictionary(&doc, "obj", 0), nullptr);  // not an array
  EXPECT_EQ(r.getIntValue(r.getSubDictionary(&doc, "obj"), "k", 0), 1);
  EXPECT_EQ(r.getSubDictionary(&doc, "n"), nullptr);
}

// A member holding null counts as existing, although the typed reads treat it like a missing one.
// A null parent or an array parent gives false; rapidjson's own member lookup asserts that it is
// called on an object.
TEST_F(JsonValueReaderTest, CheckObjectExistSeesNullMembers) {
  EXPECT_TRUE(r.checkObjectExist(&doc, "n"));
  EXPECT_FALSE(r.checkObjectExist(&doc, "missing"));
  EXPECT_FALSE(r.checkObjectExist(nullptr, "n"));
  EXPECT_FALSE(r.checkObjectExist(r.getSubDictionary(&doc, "arr"), "n"));
}

}  // namespace
}  // namespace gx::extension

/*
 * Builds a tree of engine objects from an XML property list. The bytes are first parsed into a
 * libxml2 document, then readDictionary and readValue call each other down the elements, so
 * nesting in the file becomes nesting of objects. New objects start with one reference, which
 * passes to the container or the caller. Values that cannot be read are left out without failing
 * the rest.
 */
#include "gx/platform/GxPropertyList.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/linux/GxXmlLibrary.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace gx {
namespace {

bool named(const xmlNode* node, const char* name) {
  return std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Returns the node itself when it already is an element, so callers pass node->next to move on.
// White space and comments between elements are skipped this way.
const xmlNode* nextElement(const xmlNode* node) {
  while (node && node->type != XML_ELEMENT_NODE) node = node->next;
  return node;
}

std::string nodeText(const xmlNode* node) {
  std::string text;
  gxXmlNodeText(node, &text);
  return text;
}

// The number's text as the number itself prints; false for text that is none.
bool integerText(const std::string& text, std::string* out) {
  // strtoll reports overflow through errno and leaves it alone on success, so an old ERANGE would
  // otherwise refuse a good number.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str() || errno == ERANGE) return false;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  // " 007 " gives "7", while "12px" stops at the p and is refused.
  if (*end) return false;
  *out = std::to_string(value);
  return true;
}

bool realText(const std::string& text, std::string* out) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return false;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  if (*end) return false;
  char buffer[64];
  // Gives the shortest text that reads back as the same double: "1.50" becomes "1.5" and "2.0"
  // becomes "2".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  *out = std::string(buffer, result.ptr);
  return true;
}

GxDictionary* readDictionary(const xmlNode* element);

// A new object (count 1) for a value element, or null for a kind that is skipped.
GxObject* readValue(const xmlNode* element) {
  if (named(element, "dict")) return readDictionary(element);
  if (named(element, "string")) return new GxString(nodeText(element));
  if (named(element, "true")) return new GxString("1");
  if (named(element, "false")) return new GxString("0");
  std::string number;
  // An integer or real whose text is no number falls through to the null at the end, like an
  // unknown element.
  if (named(element, "integer") && integerText(nodeText(element), &number))
    return new GxString(number);
  if (named(element, "real") && realText(nodeText(element), &number)) return new GxString(number);
  if (named(element, "array")) {
    auto* array = new GxArray();
    for (const xmlNode* item = nextElement(element->children); item;
         item = nextElement(item->next)) {
      // A skipped item leaves no gap: string, date, string gives an array of two.
      if (GxObject* value = readValue(item)) {
        array->addObject(value);
        value->release();
      }
    }
    return array;
  }
  return nullptr;
}

// Children alternate <key> and a value; a key without a value is dropped.
GxDictionary* readDictionary(const xmlNode* element) {
  auto* dictionary = new GxDictionary();
  const xmlNode* node = nextElement(element->children);
  while (node) {
    if (!named(node, "key")) {
      node = nextElement(node->next);
      continue;
    }
    const std::string key = nodeText(node);
    const xmlNode* value = nextElement(node->next);
    if (!value || named(value, "key")) {
      // The second of two keys in a row is looked at again as a key: key a, key b, string 1 stores
      // just b.
      node = value;
      continue;
    }
    if (GxObject* object = readValue(value)) {
      dictionary->setObject(object, key);
      object->release();
    }
    // Steps past the value even when it was skipped, so the next key is not mistaken for its
    // partner.
    node = nextElement(value->next);
  }
  return dictionary;
}

struct DocumentDeleter {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

}  // namespace

GxDictionary* gxDictionaryFromPropertyList(const unsigned char* data, unsigned long length) {
  // xmlReadMemory takes the length as an int.
  if (!data || length == 0 || length > INT_MAX) return nullptr;
  gxXmlLibraryInit();
  std::unique_ptr<xmlDoc, DocumentDeleter> document(
      xmlReadMemory(reinterpret_cast<const char*>(data), static_cast<int>(length), nullptr,
                    nullptr, gxXmlReadOptions()));
  const xmlNode* top = document ? xmlDocGetRootElement(document.get()) : nullptr;
  // The dictionary stands inside <plist> (or alone).
  if (top && named(top, "plist")) top = nextElement(top->children);
  if (!top || !named(top, "dict")) return nullptr;
  return readDictionary(top);
}

GxDictionary* gxDictionaryFromPropertyListFile(const char* fullPath) {
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(
      GxFileUtils::sharedFileUtils()->getFileData(fullPath, "rb", &size));
  return data ? gxDictionaryFromPropertyList(data.get(), size) : nullptr;
}

}  // namespace gx

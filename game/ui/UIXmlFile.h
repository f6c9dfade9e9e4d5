#pragma once

#include <map>
#include <string>

namespace gx {
class GxSAXDelegator;
}

// What the readers of the UI's XML files (layouts, imagesets) share.

// Runs a SAX parser set up for UTF-8 over the file at a full path with the
// reader as its delegator. False, without a log line, when the file is
// missing, empty or not well-formed XML: the reader's caller logs the failure.
bool ParseUIXmlFile(gx::GxSAXDelegator* reader, const std::string& fullPath);

// A new reader of type T that has read the resource at path through its
// initWithGUIFile, autoreleased; null when that fails.
template <class T>
T* ReadUIXmlResource(const char* path) {
  auto* reader = new T();
  if (!path || !reader->initWithGUIFile(path)) {
    reader->release();
    return nullptr;
  }
  reader->autorelease();
  return reader;
}

// The attributes of an element (null, or name/value pairs ended by a null
// name) by name; when a name repeats the first value counts.
std::map<std::string, std::string> CollectAttributes(const char** atts);

// The value under name, empty when there is none.
const std::string& AttributeOf(const std::map<std::string, std::string>& attributes, const std::string& name);

// A whole decimal number read as atoi reads it: leading blanks, one sign,
// digits up to the first other character; no digits give 0. Numbers beyond
// the int range give the nearest limit.
int ReadWholeNumber(const std::string& text);

#pragma once

#include "game/ui/SmGUIImageset.h"
#include "gx/base/GxObject.h"
#include "gx/platform/GxSAXParser.h"

#include <string>

// Reads one imageset file (XML: an "Imageset" element naming the set and its
// texture, "Image" elements naming rectangles of it).
class CSmGUIImagesetParser : public gx::GxObject, public gx::GxSAXDelegator {
 public:
  // A reader that has read the whole file (a resource path), autoreleased;
  // null, logging nothing (the caller logs), when the file cannot be read or is
  // no well-formed XML.
  static CSmGUIImagesetParser* formatWithGUIFile(const char* path);

  bool initWithGUIFile(const char* path);
  bool parseXMLFile(const std::string& fullPath);

  void startElement(void* ctx, const char* name, const char** atts) override;
  void endElement(void*, const char*) override {}
  void textHandler(void*, const char*, int) override {}

  const SmGUIImageset& GetImageset() const { return m_Imageset; }

 private:
  std::string m_FileName;
  SmGUIImageset m_Imageset;
};

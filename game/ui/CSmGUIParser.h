#pragma once

#include "game/ui/SmGUIWndBase.h"
#include "gx/base/GxObject.h"
#include "gx/platform/GxSAXParser.h"

#include <string>

// Reads one layout file (XML in the layout editor's format) into a tree of
// window records, each window's rectangle turned into a position and a size
// in points with y upwards. Only the windows inside the window named "Root"
// are kept.
class CSmGUIParser : public gx::GxObject, public gx::GxSAXDelegator {
 public:
  // A reader that has read the whole layout (a resource path), autoreleased;
  // null, logging nothing (the caller logs), when the file cannot be read or is
  // no well-formed XML.
  static CSmGUIParser* formatWithGUIFile(const char* path);

  bool initWithGUIFile(const char* path);
  bool parseXMLFile(const std::string& fullPath);

  void startElement(void* ctx, const char* name, const char** atts) override;
  void endElement(void* ctx, const char* name) override;
  void textHandler(void*, const char*, int) override {}

  const SmGUIWndBase& GetRootWnd() const { return m_RootWnd; }

 private:
  void StartWindow(const std::string& name, const std::string& type);
  void SetProperty(const std::string& name, const std::string& value);
  void SetAreaRect(const std::string& value);

  std::string m_FileName;
  SmGUIWndBase m_RootWnd;
  SmGUIWndBase* m_pCurWnd = nullptr;
};

// The colour of a layout colour value: the hexadecimal digits at its end as
// alpha, red, green, blue (alpha unused); black when it ends in no such digit.
gx::_gxColor3B ReadLayoutColour(const std::string& text);

/*
 * Builds a tree of window records while the XML parser walks a layout file. m_pCurWnd is the
 * cursor: an opening Window moves it down into a new record, the closing one moves it back to the
 * parent, and Property elements write into the record it points at. While it is null, properties
 * and windows other than "Root" are skipped. File order matters, because a child's rectangle is
 * computed from the height its parent has at that moment.
 */
#include "game/ui/CSmGUIParser.h"

#include "game/data/CommonFunctions.h"
#include "game/data/TextConvert.h"
#include "game/ui/UIXmlFile.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/scene/GxDirector.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

struct STypeKind {
  std::string_view type;
  int kind;
};

constexpr STypeKind kTypeKinds[] = {
    {"DefaultWindow", wnd_type_RootWindow},
    {"WindowsLook/StaticWindow", wnd_type_Window},
    {"WindowsLook/StaticImage", wnd_type_Image},
    {"WindowsLook/HorizontalScrollbar", wnd_type_HorzBar},
    {"WindowsLook/VerticalScrollbar", wnd_type_VertBar},
    {"WindowsLook/StaticText", wnd_type_StaticText},
    {"WindowsLook/ImageButton", wnd_type_ImageButton},
    {"WindowsLook/Button", wnd_type_Button},
    {"WindowsLook/Editbox", wnd_type_EditBox},
    {"WindowsLook/Titlebar", wnd_type_TextHolder},
};

// Compares the whole name, case included. An unlisted type gives wnd_type_None, and the window
// still enters the tree with its properties and children.
int KindOfType(const std::string& type) {
  for (const STypeKind& entry : kTypeKinds) {
    if (entry.type == type) return entry.kind;
  }
  return wnd_type_None;
}

// The variant a kind turns into when the window does not inherit alpha.
int KindWithoutInheritedAlpha(int kind) {
  // None of the resulting kinds is itself a case here, so a repeated InheritsAlpha property
  // changes nothing further.
  switch (kind) {
    case wnd_type_Button: return wnd_type_TextButton;
    case wnd_type_Window: return wnd_type_ScrollWindow;
    case wnd_type_StaticText: return wnd_type_StaticText_BMFont;
    default: return kind;
  }
}

}  // namespace

gx::_gxColor3B ReadLayoutColour(const std::string& text) {
  // The mask drops the alpha byte: "FFFF8000" becomes 0xFF8000.
  return SM_MAKE_CCC(static_cast<uint32_t>(HexStringToInt(text)) & 0xFFFFFF);
}

CSmGUIParser* CSmGUIParser::formatWithGUIFile(const char* path) {
  return ReadUIXmlResource<CSmGUIParser>(path);
}

bool CSmGUIParser::initWithGUIFile(const char* path) {
  m_FileName = gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
  // Cleared before parsing, so nothing is recorded until a window named "Root" opens.
  m_pCurWnd = nullptr;
  return parseXMLFile(m_FileName);
}

bool CSmGUIParser::parseXMLFile(const std::string& fullPath) { return ParseUIXmlFile(this, fullPath); }

void CSmGUIParser::startElement(void*, const char* name, const char** atts) {
  const std::string element = name ? name : "";
  if (element == "Window") {
    const auto attributes = CollectAttributes(atts);
    StartWindow(AttributeOf(attributes, "Name"), AttributeOf(attributes, "Type"));
  } else if (element == "Property" && m_pCurWnd) {
    const auto attributes = CollectAttributes(atts);
    SetProperty(AttributeOf(attributes, "Name"), AttributeOf(attributes, "Value"));
  }
}

void CSmGUIParser::endElement(void*, const char* name) {
  // The root has no parent, so closing it leaves the cursor null and whatever follows is ignored
  // until another "Root" opens.
  if (m_pCurWnd && name && std::string_view(name) == "Window") m_pCurWnd = m_pCurWnd->m_pParent;
}

void CSmGUIParser::StartWindow(const std::string& name, const std::string& type) {
  if (name == "Root") {
    m_RootWnd.Clear();
    m_pCurWnd = &m_RootWnd;
  } else if (m_pCurWnd) {
    // The record is filled in place, and both the cursor and the m_pParent of its own children
    // point at it. m_ChildList must therefore keep its elements at the same address when siblings
    // are added.
    SmGUIWndBase& child = m_pCurWnd->m_ChildList.emplace_back();
    child.m_pParent = m_pCurWnd;
    m_pCurWnd = &child;
  } else {
    return;  // outside the root window: ignored with all it holds
  }
  m_pCurWnd->m_Cell.m_strName = name;
  // Set at the opening tag, ahead of the properties, because InheritsAlpha later converts the kind
  // stored here.
  m_pCurWnd->m_Cell.m_nWndType = KindOfType(type);
}

void CSmGUIParser::SetProperty(const std::string& name, const std::string& value) {
  // Needs a current window, which startElement checks before calling. Property names not handled
  // below are ignored.
  SmGUIWndCell& cell = m_pCurWnd->m_Cell;
  if (name == "UnifiedAreaRect") {
    SetAreaRect(value);
  } else if (name == "Image") {
    cell.m_strImage = value;
  } else if (name == "NormalImage") {
    cell.m_strNormalImage = value;
  } else if (name == "PushedImage") {
    cell.m_strPushedImage = value;
  } else if (name == "DisabledImage") {
    cell.m_strDisabledImage = value;
  } else if (name == "Text") {
    cell.m_strText = value;
  } else if (name == "Tooltip") {
    cell.m_strTooltip = value;
  } else if (name == "VertFormatting") {
    cell.m_strVertFormat = value;
  } else if (name == "Font") {
    cell.m_strFont = value;
  } else if (name == "HorzFormatting") {
    if (value == "WordWrapLeftAligned" || value == "WordWrapRightAligned") {
      // "WordWrapLeftAligned" is stored as "LeftAligned" with the wrap flag set, so the format
      // field holds the plain alignment.
      cell.m_strHorzFormat = value.substr(std::string_view("WordWrap").size());
      cell.m_bWordWrap = true;
    } else {
      cell.m_strHorzFormat = value;
    }
  } else if (name == "InheritsAlpha") {
    // Anything but the exact text "True" counts as not inheriting.
    if (value != "True") cell.m_nWndType = KindWithoutInheritedAlpha(cell.m_nWndType);
  } else if (name == "AlwaysOnTop") {
    cell.m_bAlwaysOnTop = value == "True";
  } else if (name == "Alpha") {
    cell.m_fAlpha = static_cast<float>(std::strtod(value.c_str(), nullptr));
  } else if (name == "ClippedByParent") {
    // Stored inverted: just the exact text "False" lifts the clipping, and other values leave the
    // window clipped.
    cell.m_bNotClipped = value == "False";
  } else if (name == "TextColours") {
    // Takes the first colour of a list of corner colours, the part between the first colon and the
    // first blank. In "tl:FF00FF00 tr:FF0000FF" the colon is at 2 and the blank at 11, so
    // characters 3 to 10, "FF00FF00", are read. A value with neither is read whole.
    const std::size_t colon = value.find(':');
    const std::size_t begin = colon == std::string::npos ? 0 : colon + 1;
    const std::size_t blank = value.find(' ');
    const std::size_t end = blank == std::string::npos ? value.size() : blank;
    cell.m_TextColor = ReadLayoutColour(end > begin ? value.substr(begin, end - begin) : std::string());
  } else if (name == "NormalTextColour") {
    cell.m_NormalTextColor = ReadLayoutColour(value);
  } else if (name == "PushedTextColour") {
    cell.m_PushedTextColor = ReadLayoutColour(value);
  } else if (name == "DisabledTextColour") {
    cell.m_DisabledTextColor = ReadLayoutColour(value);
  }
}

// "{{sl,L},{st,T},{sr,R},{sb,B}}": the offsets of the left, top, right and
// bottom edges from the parent's left and top edges; the scales are not used.
// A value with fewer than four edges leaves the rectangle as it was.
void CSmGUIParser::SetAreaRect(const std::string& value) {
  std::array<float, 4> edges{};
  std::size_t from = 0;
  // Each pass reads the number between a closing brace and the comma before it, then continues
  // behind that brace. "{{0,10},{0,20},{0,110},{0,50}}" yields 10, 20, 110 and 50. The window is
  // written after the loop, so an early return leaves it untouched.
  for (float& edge : edges) {
    const std::size_t brace = value.find('}', from);
    if (brace == std::string::npos) return;
    const std::size_t comma = value.rfind(',', brace);
    const std::size_t begin = comma == std::string::npos ? 0 : comma + 1;
    edge = static_cast<float>(ReadWholeNumber(value.substr(begin, brace - begin)));
    from = brace + 1;
  }
  const auto [left, top, right, bottom] = edges;
  // The parent's own UnifiedAreaRect has to come before its child windows in the file, or the flip
  // below uses a stale height. The root is measured against the director's window size.
  const float parentHeight = m_pCurWnd->m_pParent ? m_pCurWnd->m_pParent->m_Cell.m_Size.height
                                                  : gx::GxDirector::sharedDirector()->getWinSize().height;
  SmGUIWndCell& cell = m_pCurWnd->m_Cell;
  // Flips y and gives the lower left corner. With a parent 320 high, top 20 and bottom 50, y is
  // 320 - 20 - 30 = 270 and the height is 30.
  cell.m_Pos = gx::GxPoint(left, parentHeight - top - (bottom - top));
  cell.m_Size = gx::GxSize(right - left, bottom - top);
}

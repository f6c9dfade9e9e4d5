/*
 * Builds a dialog's node tree from a layout and finds windows and buttons in it by name.
 * BuildByXml has the parser read the layout, passes each top window to BuildWnd and takes over the
 * root window's size. The lookups start from GetRootWnd, so on a dialog they search inside the
 * root window and not among the dialog's own children. Buttons are searched in the root window's
 * menu, which MenuOfRoot makes on demand.
 */
#include "game/ui/CSmUIXMLBase.h"

#include <climits>
#include <vector>

#include "game/data/TextFormat.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmGUIParser.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr const char* kLayoutFolder = "Images/ui_datafiles/layouts/";

CSmGUIParser* ReadLayout(const char* layoutName) {
  return CSmGUIParser::formatWithGUIFile(FormatToBuffer("%s%s", kLayoutFolder, layoutName));
}

}  // namespace

CSmUIXMLBase* CSmUIXMLBase::create() {
  auto* node = new CSmUIXMLBase();
  node->autorelease();
  return node;
}

CSmUIXMLBase::CSmUIXMLBase() = default;
CSmUIXMLBase::~CSmUIXMLBase() = default;

bool CSmUIXMLBase::BuildByXml(const char* layoutName) {
  CSmGUIParser* parser = ReadLayout(layoutName);
  if (!parser) {
    gx::GxLog("CSmGUIParser::formatWithGUIFile failed!");
    return false;
  }
  // From here on GetRootWnd looks for the tagged child instead of giving the dialog itself. The
  // flag stays set when no such child was built, so lookups then find nothing.
  m_bMainWnd = true;
  for (const SmGUIWndBase& wnd : parser->GetRootWnd().m_ChildList) BuildWnd(this, wnd);
  gx::GxNode* root = GetRootWnd();
  if (!root) return false;
  // CSmUIScrollWnd and CSmUIThreeScrollWnd space their pages by this size, so a page must be built
  // before its width is read.
  setContentSize(root->getContentSize());
  m_strLayoutName = layoutName;
  m_bBuild = true;
  return true;
}

bool BuildByXmlToNode(const char* layoutName, CSmUIXMLBase* dialog, gx::GxNode* parent,
                      bool resetPosition) {
  CSmGUIParser* parser = ReadLayout(layoutName);
  if (!parser || !parent || !dialog) {
    gx::GxLog("CSmGUIParser::formatWithGUIFile failed!");
    return false;
  }
  for (const SmGUIWndBase& top : parser->GetRootWnd().m_ChildList) {
    if (!resetPosition) {
      dialog->BuildWnd(parent, top);
      continue;
    }
    // The parser's record is const, so the position is cleared in a copy.
    SmGUIWndBase wnd = top;
    wnd.m_Cell.m_Pos = gx::GxPoint(0, 0);
    dialog->BuildWnd(parent, wnd);
  }
  return true;
}

gx::GxNode* CSmUIXMLBase::GetRootWnd() {
  return m_bMainWnd ? getChildByTag(kRootWndTag) : this;
}

CSmMenu* CSmUIXMLBase::MenuOfRoot(CSmMenu* CSmUIXMLBase::*slot, int zOrder, bool swallow) {
  // The menu pointer lives in the root window, not in the dialog, so the slot is read and written
  // there. A root that is not a CSmUIXMLBase has no slot and gives null.
  auto* root = dynamic_cast<CSmUIXMLBase*>(GetRootWnd());
  if (!root) return nullptr;
  if (!(root->*slot)) {
    CSmMenu* menu = CSmMenu::create(nullptr, nullptr);
    if (!menu) return nullptr;
    menu->setPosition(gx::GxPoint(0, 0));
    menu->setAnchorPoint(gx::GxPoint(0, 0));
    if (!swallow) menu->SetMoveSwallow(false);
    root->addChild(menu, zOrder);
    root->*slot = menu;
  }
  return root->*slot;
}

CSmMenu* CSmUIXMLBase::GetMenu(bool swallow) { return MenuOfRoot(&CSmUIXMLBase::m_pMenu, 40, swallow); }

CSmMenu* CSmUIXMLBase::GetMenuBack(bool swallow) {
  return MenuOfRoot(&CSmUIXMLBase::m_pMenu_Back, 38, swallow);
}

gx::GxNode* CSmUIXMLBase::FindWnd(const std::string& name) {
  gx::GxNode* root = GetRootWnd();
  if (!root) {
    gx::GxLog("pMenu null!");
    return nullptr;
  }
  return getChildByName(root, name);
}

gx::GxMenuItem* CSmUIXMLBase::GetMenuItem(const std::string& name) {
  // Looking for a button makes an empty menu when the root window has none yet, and that menu
  // keeps the swallow setting given here whatever later calls ask for.
  CSmMenu* menu = GetMenu(true);
  if (!menu) {
    gx::GxLog("pMenu null!");
    return nullptr;
  }
  return dynamic_cast<gx::GxMenuItem*>(getChildByName(menu, name));
}

gx::GxNode* CSmUIXMLBase::FindWndOfKind(const std::string& name, int kind, int otherKind) {
  gx::GxNode* wnd = FindWnd(name);
  const int found = GetWndKind(wnd);
  // A second kind of 0 means there is none, so it must not match a window whose own kind is 0.
  return wnd && (found == kind || (otherKind != 0 && found == otherKind)) ? wnd : nullptr;
}

CSmUIXMLBase* CSmUIXMLBase::GetWindow(const std::string& name) {
  // Kind and class must both fit: a node of the right kind but another class gives null too, as in
  // the other lookups that cast.
  return dynamic_cast<CSmUIXMLBase*>(FindWndOfKind(name, wnd_type_Window));
}

CSmUIXMLScrollBase* CSmUIXMLBase::GetScrollWindow(const std::string& name) {
  return dynamic_cast<CSmUIXMLScrollBase*>(FindWndOfKind(name, wnd_type_ScrollWindow));
}

gx::GxNode* CSmUIXMLBase::GetImage(const std::string& name) { return FindWndOfKind(name, wnd_type_Image); }

CSmUIImageZoom* CSmUIXMLBase::GetImageZoom(const std::string& name) {
  return dynamic_cast<CSmUIImageZoom*>(FindWndOfKind(name, wnd_type_HorzBar, wnd_type_VertBar));
}

CSmLabel* CSmUIXMLBase::GetLabel(const std::string& name) {
  return dynamic_cast<CSmLabel*>(FindWndOfKind(name, wnd_type_StaticText));
}

gx::GxLabelBMFont* CSmUIXMLBase::GetLabelBMFont(const std::string& name) {
  return dynamic_cast<gx::GxLabelBMFont*>(FindWndOfKind(name, wnd_type_StaticText_BMFont));
}

CSmEditBox* CSmUIXMLBase::GetTextInput(const std::string& name) {
  return dynamic_cast<CSmEditBox*>(FindWndOfKind(name, wnd_type_EditBox));
}

namespace {

// The target of a path in one window: a "PIC" window among its children,
// else a button of its menu.
gx::GxNode* FindPathTarget(gx::GxNode* node, const std::string& target) {
  auto* window = dynamic_cast<CSmUIXMLBase*>(node);
  if (!window) return nullptr;
  // A "PIC" name that matches no child window falls through to the menu, so a button with such a
  // name is still found.
  if (target.find("PIC") != std::string::npos) {
    if (gx::GxNode* found = window->FindWnd(target)) return found;
  }
  return window->GetMenuItem(target);
}

}  // namespace

gx::GxNode* CSmUIXMLBase::GetNodeByPath(const std::string& path) {
  gx::GxNode* current = GetRootWnd();
  if (!current) {
    gx::GxLog("pMenu null!");
    return nullptr;
  }
  std::vector<std::string> segments;
  // The rest after the last slash is always added: "a/b" gives a and b, "a/" gives a and an empty
  // name, and a path without a slash is its own target.
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    segments.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  const std::string& target = segments.back();
  // This window is tried first, so a target lying directly in it is found whatever names stand
  // before it in the path.
  if (gx::GxNode* found = FindPathTarget(this, target)) return found;
  for (const std::string& segment : segments) {
    gx::GxNode* child = getChildByName(current, segment);
    // An unmatched name is skipped and the next one is looked up from the same node, so a path may
    // hold names that are not in this tree.
    if (!child) continue;
    if (child->getName() == target) return FindPathTarget(child, target);
    current = child;
    // The target is tried in each window on the way down, so it may lie higher than the path says.
    if (gx::GxNode* found = FindPathTarget(current, target)) return found;
  }
  return nullptr;
}

int CSmUIXMLBase::GetNameIndex(gx::GxNode* node) {
  if (!node) return 0;
  const std::string& name = node->getName();
  size_t start = name.size();
  while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
  // A run of digits beyond the int range gives the largest int.
  int value = 0;
  // Only the digits at the very end count: item2_07 gives 7.
  for (size_t i = start; i < name.size(); ++i) {
    const int digit = name[i] - '0';
    // Tested before multiplying, because signed overflow is undefined. With a 32-bit int,
    // 2147483647 still passes, while the last digit of 2147483648 ends here.
    if (value > (INT_MAX - digit) / 10) return INT_MAX;
    value = value * 10 + digit;
  }
  return value;
}

void CSmUIXMLBase::SetTouchEnable(bool enable) {
  m_bTouchEnable = enable;
  setTouchEnabled(enable);
}

#pragma once

#include "game/ui/SmGUIWndCell.h"

#include <list>

// One layout window with its child windows in file order. The parent link
// serves the layout reader while it builds the tree; a copy keeps the
// source's link.
struct SmGUIWndBase {
  SmGUIWndCell m_Cell;
  std::list<SmGUIWndBase> m_ChildList;
  SmGUIWndBase* m_pParent = nullptr;

  void Clear() {
    m_Cell.Clear();
    m_ChildList.clear();
    m_pParent = nullptr;
  }
};

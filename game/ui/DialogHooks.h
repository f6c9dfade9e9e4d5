#pragma once

#include <functional>
#include <string>

#include "game/ui/SmGUIWndBase.h"

namespace gx {
class GxNode;
}

class CSmUIXMLBase;

// What the dialog framework asks of the parts of the game built on top of it:
// the tutorial and the main screen's menu (the UI root), the effect player
// (the world scene) and the scroll window with its table view. Each part
// installs its entry when it starts; an empty entry is skipped as described.
struct SDialogHooks {
  // A button of dialog was clicked (its control name); the tutorial may clear
  // allow. Empty: nobody is told.
  std::function<void(const std::string& name, bool& allow, CSmUIXMLBase* dialog)> m_OnControlTouched;
  // True while the main screen's menu animation is inserted: clicks run no
  // handler then. Empty: never.
  std::function<bool()> m_IsInsertMenuGif;
  // A new effect player for the effect id, built and playing (z-order 100,
  // kept when done); null when it cannot be made. Empty: no effect is shown.
  std::function<gx::GxNode*(int effectId)> m_CreateEffect;
  // A new scroll window node, and the set-up of its table view, which takes
  // the record's first child out as the cell template. Empty: a scroll window
  // becomes a plain window without a table view, its cell template unbuilt.
  std::function<CSmUIXMLBase*()> m_CreateScrollWnd;
  std::function<void(CSmUIXMLBase* scrollWnd, SmGUIWndBase& wnd, CSmUIXMLBase* dialog)>
      m_BuildTableView;
};

SDialogHooks& GetDialogHooks();

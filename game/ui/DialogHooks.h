#pragma once

#include <functional>
#include <string>

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
}

class CAtEffectPlayer;
class CSmUIXMLBase;

// What the dialog framework asks of the parts of the game built on top of it:
// the tutorial and the main screen's menu (the UI root) and the effect
// players (the world scene). Each part installs its entry when it starts; an
// empty entry is skipped as described.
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
  // Stops a playing effect player. Empty: it plays on.
  std::function<void(CAtEffectPlayer* player)> m_StopEffect;
  // A new named frame effect looping with its effect point at point (anchor
  // (0, 0)); null when it cannot be made. Empty: no effect is shown.
  std::function<gx::GxNode*(const std::string& name, const gx::GxPoint& point)> m_CreateLoopEffect;
  // Loops another named effect on a node that m_CreateLoopEffect made.
  std::function<void(gx::GxNode* effect, const std::string& name)> m_ChangeLoopEffect;
};

SDialogHooks& GetDialogHooks();

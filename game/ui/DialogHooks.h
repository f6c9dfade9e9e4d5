#pragma once

#include <string>

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
}

class CAtEffectPlayer;
class CSmUIXMLBase;

// What the dialog framework asks of the UI root above it: the tutorial is
// told of touched controls, and clicks wait while the top bar's menu
// animation is inserted. The UI root installs its answers while it exists.
class CDialogHooks {
 public:
  virtual ~CDialogHooks() = default;

  // A button of dialog was clicked (its control name); the tutorial may
  // clear allow.
  virtual void OnControlTouched(const std::string& name, bool& allow, CSmUIXMLBase* dialog) = 0;
  // True while the top bar's menu animation is inserted: clicks run no
  // handler then.
  virtual bool IsInsertMenuGif() = 0;
};

// What the dialog framework asks of the world scene's effect players. The
// scene's set is installed while it exists.
class CDialogEffectHooks {
 public:
  virtual ~CDialogEffectHooks() = default;

  // A new effect player for the effect id, built and playing (z-order 100,
  // kept when done); null when it cannot be made.
  virtual gx::GxNode* CreateEffect(int effectId) = 0;
  // Stops a playing effect player.
  virtual void StopEffect(CAtEffectPlayer* player) = 0;
  // A new named frame effect looping with its effect point at point (anchor
  // (0, 0)); null when it cannot be made.
  virtual gx::GxNode* CreateLoopEffect(const std::string& name, const gx::GxPoint& point) = 0;
  // Loops another named effect on a node that CreateLoopEffect made.
  virtual void ChangeLoopEffect(gx::GxNode* effect, const std::string& name) = 0;
};

// The installed sets. Until others are installed (and once null is
// installed) the answers are a client's without a UI root and a scene: no
// tutorial, no menu animation, no effect.
CDialogHooks& GetDialogHooks();
void SetDialogHooks(CDialogHooks* hooks);
CDialogEffectHooks& GetDialogEffectHooks();
void SetDialogEffectHooks(CDialogEffectHooks* hooks);

#pragma once

#include "gx/base/GxObject.h"

// The dialogs the game layer drives through an installed implementation: the
// displays a message refreshes (it calls its start-up, loading, message and
// quit screens directly). The game layer drives its own screens
// (CSmGameLayerUi) unless another is installed; the operations this base
// leaves empty belong to dialogs that join the UI root later.
class CGameLayerUi {
 public:
  virtual ~CGameLayerUi() = default;

  // The own player's money, level and experience displays, and the foster
  // dialog's purse while it shows (35153).
  virtual void RefreshOwnPlayerDisplays() {}
  // The skill dialog's page in view redrawn, shown or not (the own honour changed).
  virtual void RefreshSkillDlgPage() {}
  // The arena's own standing redrawn, shown or not (the own honour changed).
  virtual void OnArenaPlayerInfoChanged() {}
  // The dynamic activity dialog: whether it is up; its shown activity
  // rebuilt from the game state; its name list reloaded (also while hidden).
  virtual bool IsDynamicActivityVisible() { return false; }
  virtual void RefreshActivityContent() {}
  virtual void RefreshActivityList() {}
  // The activity window's selected activity's details redrawn.
  virtual void RefreshSelectedInfo() {}
};

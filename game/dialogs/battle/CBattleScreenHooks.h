#pragma once

#include "game/battle/playback/CBattlePresentHooks.h"

class CSmUIBattle;

// The battle screen's side of the playback: the screen opens for a battle,
// hands out its damage-number labels and its skip button, and the waiting
// box hides through the game layer.
class CBattleScreenHooks : public CBattlePresentHooks {
 public:
  explicit CBattleScreenHooks(CSmUIBattle& screen) : m_Screen(screen) {}

  // Fight state 2, shown, every slot hidden until the line-up places them.
  void ShowBattleScreen() override;
  gx::GxLabelProtocol* GetNumberLabel(int side, int slot) override;
  void HideWaitingBox() override;
  void ShowQuickEndButton() override;

 private:
  CSmUIBattle& m_Screen;
};

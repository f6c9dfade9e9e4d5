#pragma once

#include "game/protocol/WorldBossRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// The world boss fight panel ("ui_BossNeiBu.layout"): the ten leading
// damage entries and the player's own rank and damage, filled from the
// server's lists during the fight. It folds aside to a strip (left by the
// width of its background less 35 points) and unfolds with a short move.
class CSmUIBossInner : public CSmUIXMLBase {
 public:
  static constexpr unsigned kRows = 10;

  bool BuildDlg();
  // The leading list (37231): its ten rows reloaded, the panel shown.
  void SetFrontList(const PlayerHitBossFrontList& list);
  // The own entry (37233); the panel's visibility stays.
  void SetSelfInfo(const PlayerHitBossInfo& self);
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;

  void OnZuoClicked();
  void OnNiuClicked();

  int GetOpenX() const { return m_nOpenX; }
  int GetFoldedX() const { return m_nFoldedX; }
  const PlayerHitBossFrontList& GetFrontList() const { return m_FrontList; }

 private:
  PlayerHitBossFrontList m_FrontList;
  int m_nOpenX = 0;
  int m_nFoldedX = 0;
};

#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CAtEffectPlayer;
class CSmUIImageZoom;

// The screen that covers entering the world and map changes: a bar that only
// moves forward (pushed by the game layer and the scene, and by itself 5 % a
// second unless switched off), a tip from the text table, the logo with its
// effect and one of two advertising pictures, chosen at random.
class CSmUILoading : public CSmUIXMLBase {
 public:
  ~CSmUILoading() override;

  // "ui_Loading.layout"; the own progress runs every second from here on.
  bool BuildDlg();
  // Showing starts again at 5 % with a new tip and picture.
  void setVisible(bool visible) override;
  // Ignores a value below the current one; caps at 100.
  void SetProgress(int percent);
  void AddProgress(int step) { SetProgress(m_nProgress + step); }
  void setNoAutoProgress(bool noAutoProgress) { m_bNoAutoProgress = noAutoProgress; }
  void OnAutoProgress(float dt);

  int GetProgress() const { return m_nProgress; }
  CAtEffectPlayer* GetEndMarker() const { return m_pEndMarker; }

 private:
  void ShowTip();

  int m_nProgress = 0;
  bool m_bNoAutoProgress = false;
  CSmUIImageZoom* m_pBar = nullptr;
  // Retained: the marker's effect may end and leave the bar.
  CAtEffectPlayer* m_pEndMarker = nullptr;
};

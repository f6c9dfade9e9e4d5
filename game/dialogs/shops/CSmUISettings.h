#pragma once

#include "game/ui/CSmUIXMLBase.h"

// The settings dialog ("ui_settings_dlg.layout"): three switches, each a
// pair of buttons of which the one matching the switch shows. Music and
// effects take effect at the tap and are kept in the settings file
// ("bg_music", "sound_effect"); the choice to hide other players is held for
// the run and told to the game server (30167) when the dialog closes with it
// changed.
class CSmUISettings : public CSmUIXMLBase {
 public:
  CSmUISettings();

  bool BuildDlg();
  // Follows the full-screen background and hides the top bar while shown;
  // hiding reports a changed hide-players choice.
  void setVisible(bool show) override;
  // Shows each switch's button from the game settings.
  void RefreshButtons();

  void OnCloseClicked() { setVisible(false); }
  void OnYinYueOnClicked();
  void OnYinYueOffClicked();
  void OnYinXiaoOnClicked();
  void OnYinXiaoOffClicked();
  void OnPBWJOnClicked();
  void OnPBWJOffClicked();

  int GetPendingHidePlayers() const { return m_nPendingHidePlayers; }

 private:
  // Shows the one button and hides the other.
  void ShowSwitch(const char* shown, const char* hidden);
  // The same in the other order: the one hidden first.
  void HideAndShow(const char* hidden, const char* shown);

  int m_nPendingHidePlayers = 0;
};

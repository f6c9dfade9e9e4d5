#pragma once

// The player's sound switches and display choice (non-zero means on).
struct SGameSettingsInfo {
  SGameSettingsInfo() { Clear(); }
  void Clear() {
    m_nMusicOn = 1;
    m_nSoundEffectOn = 1;
    m_nHideOtherPlayers = 0;
  }

  int m_nMusicOn;
  int m_nSoundEffectOn;
  int m_nHideOtherPlayers;
};

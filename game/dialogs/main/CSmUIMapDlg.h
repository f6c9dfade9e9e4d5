#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmPlayer;

// The world map ("ui_map_dlg.layout"): up to five map buttons, each with
// the map id its layout gives, and on the current map's button a small copy
// of the player's figure. Choosing another map walks the figure across to
// that button, then asks the server to move the player there with the
// loading screen up.
class CSmUIMapDlg : public CSmUIXMLBase {
 public:
  static constexpr int kMapButtons = 5;
  static constexpr int kAvatarTag = 1010;

  CSmUIMapDlg();
  ~CSmUIMapDlg() override;

  bool BuildDlg();
  // A change of visibility switches the large full-screen background and
  // the top bar.
  void setVisible(bool visible) override;
  // Takes a touch only while shown and inside its root window.
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;

  // Stands the figure on the current map's button.
  void RefreshMap();
  void OnMapButton(gx::GxObject* sender);
  // Asks for the chosen map, with the loading screen up, and hides.
  void GoMap();
  // The button of the map id (0 to 4), or -1.
  int FindMapIndex(int mapId) const;

  int GetTargetMap() const { return m_nTargetMap; }
  int GetMapID(int index) const { return m_nMapID[index]; }
  gx::GxMenuItem* GetMapButton(int index) const { return m_pMapBtn[index]; }
  CSmPlayer* GetAvatar() const { return m_pAvatar; }

 private:
  void OnClose();
  int CurrentMap() const;

  int m_nTargetMap = 0;
  CSmPlayer* m_pAvatar = nullptr;
  gx::GxMenuItem* m_pCloseBtn = nullptr;
  int m_nMapID[kMapButtons] = {};
  gx::GxMenuItem* m_pMapBtn[kMapButtons] = {};
};

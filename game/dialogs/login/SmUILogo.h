#pragma once

#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxSprite;
}

// The logo screen, from the start of the client until the login dialog: the
// distribution channel's logo (stretched over the screen) fades in and out,
// then the game's logo (centred) fades in and stays while the update and the
// start-up loading run in front of it. No layout, no buttons. A picture that
// does not exist is left out.
class CSmUILogo : public CSmUIXMLBase {
 public:
  CSmUILogo();
  ~CSmUILogo() override;

  // Makes the sprites of the pictures that exist. True.
  bool BuildDlg();
  // Sets the visibility; showing starts the fades (hiding leaves them running).
  void ShowLogo(bool show);

  gx::GxSprite* GetChannelLogo() const { return m_pChannelLogo; }
  gx::GxSprite* GetGameLogo() const { return m_pGameLogo; }

 private:
  gx::GxSprite* m_pChannelLogo = nullptr;
  gx::GxSprite* m_pGameLogo = nullptr;
};

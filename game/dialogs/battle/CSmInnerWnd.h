#pragma once

#include "game/ui/CSmUIXMLBase.h"

// The banner that tells the player the own character fights by itself
// ("ui_GuaJiZhong.layout"): the auto-fight picture ("pic_gua", kind 0) or
// the path-finding one ("pic_xun", any other kind), then three marks that
// hop in a wave once a second while the banner shows.
class CSmInnerWnd : public CSmUIXMLBase {
 public:
  CSmInnerWnd() = default;
  ~CSmInnerWnd() override = default;

  // Builds the layout and starts the once-a-second hop; false, with
  // nothing scheduled, when the layout cannot be built.
  bool BuildDlg();
  // Shows or hides the banner with the picture of the kind.
  void SetAutoFightMark(bool show, unsigned char kind);
  // One wave of hops, only while the banner shows.
  virtual void UpdateMarks(float dt);
};

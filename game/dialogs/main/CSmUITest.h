#pragma once

#include "game/ui/CSmUIXMLBase.h"

// A layout under development tried inside the running client: built from
// the layout that the imageset list names under "TestUIName" and shown in
// place of the login dialog. It
// has a close button and two buttons without function.
class CSmUITest : public CSmUIXMLBase {
 public:
  // False (logged) when the name is empty, not a plain layout name, or does
  // not build.
  bool BuildDlg();

 private:
  void OnClose() { setVisible(false); }
  void OnNothing() {}
};

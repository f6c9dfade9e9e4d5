#pragma once

#include <string>

#include "game/ui/DialogHooks.h"

class CSmUIBase;

// The dialog framework's view of the UI root: a touched control goes to the
// tutorial guide, and clicks wait while the top bar's or the main screen's
// menu animation flies in.
class CRootDialogLink : public CDialogHooks {
 public:
  explicit CRootDialogLink(CSmUIBase& root) : m_Root(root) {}

  void OnControlTouched(const std::string& name, bool& allow, CSmUIXMLBase* dialog) override;
  bool IsInsertMenuGif() override;

 private:
  CSmUIBase& m_Root;
};

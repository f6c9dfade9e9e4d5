#pragma once

#include <string>

#include "game/ui/DialogHooks.h"

class CSmUIBase;

// The dialog framework's view of the UI root: a touched control goes to the
// tutorial guide, and clicks run no handler while the top bar flies a newly
// opened menu button into its panel.
class CRootDialogLink : public CDialogHooks {
 public:
  explicit CRootDialogLink(CSmUIBase& root) : m_Root(root) {}

  void OnControlTouched(const std::string& name, bool& allow, CSmUIXMLBase* dialog) override;
  bool IsInsertMenuGif() override;

 private:
  CSmUIBase& m_Root;
};

#pragma once

#include "game/state/ChatLineRecords.h"

// The item-link picker that the chat window's link button opens; the
// feature that builds it installs it (CChatTotalDlg::SetItemLinkPicker).
class CChatItemLinkPicker {
 public:
  virtual ~CChatItemLinkPicker() = default;
  // 0: the choice goes to the chat window.
  virtual void SetOpenType(int type) = 0;
  virtual void Show() = 0;
  // The bag item chosen last.
  virtual const SItemLinkInfo& GetLinkInfo() = 0;
};

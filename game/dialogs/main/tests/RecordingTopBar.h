#pragma once

#include <utility>
#include <vector>

#include "game/dialogs/main/MainScreenHooks.h"
#include "gx/scene/GxNode.h"

namespace maintest {

// The top bar as the backgrounds see it: records each SetBarHidden call and
// keeps the bar's state, ignoring a checked show while the blocking node (the
// first full-screen background) is visible.
class CRecordingTopBar {
 public:
  explicit CRecordingTopBar(gx::GxNode*& blocking) : m_rBlocking(blocking) {
    GetMainScreenHooks().m_SetBarHidden = [this](bool hide, bool check) {
      m_Calls.emplace_back(hide, check);
      if (!hide && check && m_rBlocking && m_rBlocking->isVisible()) return;
      m_bHidden = hide;
    };
  }
  ~CRecordingTopBar() { GetMainScreenHooks().m_SetBarHidden = nullptr; }
  CRecordingTopBar(const CRecordingTopBar&) = delete;
  CRecordingTopBar& operator=(const CRecordingTopBar&) = delete;

  std::vector<std::pair<bool, bool>> m_Calls;  // (hide, check)
  bool m_bHidden = false;

 private:
  gx::GxNode*& m_rBlocking;
};

}  // namespace maintest

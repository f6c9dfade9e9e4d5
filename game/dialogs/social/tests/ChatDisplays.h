#pragma once

// The chat manager's displays as the client has them: a test UI root whose
// chat window and main screen are built from the chat tests' layouts, and a
// voice device that keeps the clips it plays; for the tests that see what
// the manager shows.

#include <cstdint>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/ChatVoiceDevice.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/social/tests/SilentVoiceDevice.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/TempFolder.h"

namespace chattest {

// Keeps each clip it is asked to play.
class CKeptClipsDevice : public CSilentVoiceDevice {
 public:
  void PlayVoiceAmr(const uint8_t* bytes, int32_t length) override { m_Played.emplace_back(bytes, bytes + length); }

  std::vector<std::vector<uint8_t>> m_Played;
};

// Builds the root's chat window (hidden, on the world tab) and main screen
// (shown) from the chat tests' layouts written into the bundle folder, both
// measuring with the measurer given; false when a file or a build fails.
inline bool BuildChatDisplays(const TempFolder& folder, CSmUIBase& ui, CChatTextMeasurer& measurer) {
  dialogkit::WriteImageset(folder);
  chatwnd::WriteEmoticons(folder);
  if (!GetImagesetMng()->LoadImagesets()) return false;
  dialogkit::WriteLayout(folder, "ui_chat_dlg.layout", chatwnd::ChatLayout());
  dialogkit::WriteLayout(folder, "ui_Main.layout", chatwnd::MainChatLayout());
  CSmUIMain& main = ui.m_UIMain;
  ui.addChild(&main, 0);
  if (!main.BuildDlg()) return false;
  main.SetChatMeasurer(&measurer);
  main.CSmUIXMLBase::setVisible(true);
  CChatTotalDlg& window = ui.m_ChatTotalDlg;
  ui.addChild(&window, 2);
  if (!window.BuildDlg()) return false;
  window.SetMeasurer(&measurer);
  window.setVisible(false);
  return true;
}

// The window lays out row `index` of its tab's list in its first cell, as
// when the list scrolls to it: the row's node is then cached.
inline void ShowWindowRow(CSmUIBase& ui, int index) {
  CChatTotalDlg& window = ui.m_ChatTotalDlg;
  window.OnScrollWndScroll(dialogkit::CellWindow(window.GetChatList(), 0), static_cast<unsigned>(index));
}

// A display keeps a node of the line.
inline bool KeepsLine(const std::vector<SChatControlInfo>& controls, int lineID) {
  for (const SChatControlInfo& control : controls) {
    if (control.m_nLineID == lineID) return true;
  }
  return false;
}

// The UI root in the stage's running scene with its chat window and main
// screen built as above on fixed widths, and the clip keeper as the voice
// device, for the object's life. Only one root may live at a time: a test
// with a root of its own builds the two on it with BuildChatDisplays.
class CChatDisplays {
 public:
  explicit CChatDisplays(dialogkit::CDialogStage& stage) : m_Root(stage.Stage(), stage.Scene()) {
    m_bBuilt = BuildChatDisplays(stage.Resources(), *m_Root, m_Measurer);
    SetChatVoiceDevice(&m_Voice);
  }
  ~CChatDisplays() { SetChatVoiceDevice(nullptr); }
  CChatDisplays(const CChatDisplays&) = delete;
  CChatDisplays& operator=(const CChatDisplays&) = delete;

  bool IsBuilt() const { return m_bBuilt; }
  CSmUIBase& UI() const { return *m_Root; }
  CChatTotalDlg& Window() const { return m_Root->m_ChatTotalDlg; }
  CSmUIMain& Main() const { return m_Root->m_UIMain; }

  void ShowWindowRow(int index) const { chattest::ShowWindowRow(UI(), index); }
  // The window or the strip keeps a node of the line.
  bool WindowKeepsLine(int lineID) const { return KeepsLine(Window().GetLineControls(), lineID); }
  bool StripKeepsLine(int lineID) const { return KeepsLine(Main().GetChatControls(), lineID); }
  // The chat button's new-line mark runs an action (blinking); StillHint
  // stops it, as before any notice.
  bool HintRuns() const { return Hint() != nullptr && Hint()->numberOfRunningActions() > 0; }
  void StillHint() const {
    if (Hint() != nullptr) Hint()->stopAllActions();
  }
  // The rows the window's list holds since its last refresh.
  int WindowRows() const { return Window().GetChatList()->GetCellCount(); }

  CKeptClipsDevice m_Voice;

 private:
  gx::GxNode* Hint() const {
    gx::GxNode* button = Main().Find("bt_chat");
    gx::GxNode* image = button != nullptr ? button->getChildByTag(1) : nullptr;
    return image != nullptr ? image->getChildByTag(110) : nullptr;
  }

  CFixedChatMeasurer m_Measurer;
  dialogkit::CTestRoot m_Root;
  bool m_bBuilt = false;
};

}  // namespace chattest

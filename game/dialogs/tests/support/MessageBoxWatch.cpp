/*
 * Reports what the root's message box shows and lets a test answer it. The constructor makes sure
 * that the box is built, then hooks its show events; each show passes the label's text and the
 * button state to the listener. The answering methods act only while the box is visible.
 */
#include "game/dialogs/tests/support/MessageBoxWatch.h"

#include <filesystem>
#include <utility>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/ui/CSmLabel.h"

namespace dialogkit {

// Shared with the callback on the box, which may outlive the watch; it then finds the listener
// empty and returns.
struct CMessageBoxWatch::SState {
  Listener m_Listener;
};

CMessageBoxWatch::CMessageBoxWatch(const TempFolder& folder, CSmUIBase& ui, Listener listener)
    : m_UI(ui), m_pState(std::make_shared<SState>()) {
  m_pState->m_Listener = std::move(listener);
  CSmUIMessageBox& box = ui.m_UIMessageBox;
  if (!box.IsBuild()) {
    // A test's own layout of the box stays.
    if (!std::filesystem::exists(std::filesystem::path(folder.path()) / "Images/ui_datafiles/layouts/ui_MessageBox.layout")) {
      WriteLayout(folder, "ui_MessageBox.layout",
                  {dialog_test::Plain("box", 240, 220, 720, 420, {dialog_test::Text("label_text", 40, 20, 440, 60)})});
    }
    // The root's build step puts the box at this z-order.
    if (box.getParent() == nullptr) ui.addChild(&box, 499);
    box.BuildDlg();
    // Hidden before the watch is attached, so that building the box is not heard as a message.
    box.setVisible(false);
  }
  WatchShows(box, [&box, state = m_pState](bool shown) {
    if (!shown || !state->m_Listener) return;
    CSmLabel* label = box.GetLabel("label_text");
    state->m_Listener(label != nullptr ? label->getString() : "", box.HaveButton());
  });
}

// Only silences the callback; the box itself stays in the root as it is.
CMessageBoxWatch::~CMessageBoxWatch() { m_pState->m_Listener = nullptr; }

bool CMessageBoxWatch::IsShown() const { return m_UI.m_UIMessageBox.isVisible(); }

bool CMessageBoxWatch::HasButtons() const { return IsShown() && m_UI.m_UIMessageBox.HaveButton(); }

bool CMessageBoxWatch::Ok() {
  if (!IsShown()) return false;
  m_UI.m_UIMessageBox.OnOk();
  return true;
}

bool CMessageBoxWatch::Cancel() {
  if (!IsShown()) return false;
  m_UI.m_UIMessageBox.OnCancel();
  return true;
}

void CMessageBoxWatch::Hide() { m_UI.m_UIMessageBox.setVisible(false); }

}  // namespace dialogkit

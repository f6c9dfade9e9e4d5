#include "game/dialogs/tests/support/TopBarWatch.h"

#include <filesystem>
#include <utility>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "gx/menus/GxMenuItem.h"

namespace dialogkit {

bool IsCloseOnShownBar(CSmUIBase& ui) {
  const CSmUIMainUp& bar = ui.m_UIMainUp;
  const gx::GxMenuItem* toggle = bar.GetMainMenuBtn();
  return !bar.IsBarHidden() && bar.IsCloseShown() && toggle != nullptr && toggle->isVisible();
}

struct CTopBarWatch::SState {
  std::function<void(const std::string& line)> m_Listener;
  // The last question the bar asked of the dialogs it stays hidden under
  // found neither up: the show that follows is a checked one.
  bool m_bCheckedShow = false;
};

// Stands in for one of the dialogs under which the bar stays hidden: it
// answers what the dialog answers and notes that the bar asked.
class CTopBarWatch::CBlockingWatch : public gx::GxNode {
 public:
  CBlockingWatch(gx::GxNode& dialog, std::shared_ptr<SState> state) : m_Dialog(dialog), m_pState(std::move(state)) {}
  bool isVisible() const override {
    const bool up = m_Dialog.isVisible();
    m_pState->m_bCheckedShow = !up;
    return up;
  }

 private:
  gx::GxNode& m_Dialog;
  std::shared_ptr<SState> m_pState;
};

CTopBarWatch::CTopBarWatch(const TempFolder& folder, CSmUIBase& ui, std::function<void(const std::string& line)> listener)
    : m_UI(ui), m_pState(std::make_shared<SState>()) {
  m_pState->m_Listener = std::move(listener);
  CSmUIMainUp& bar = ui.m_UIMainUp;
  if (!bar.IsBuild()) {
    using dialog_test::Plain;
    // A test's own layout of the bar stays.
    if (!std::filesystem::exists(std::filesystem::path(folder.path()) / "Images/ui_datafiles/layouts/ui_Main_up.layout")) {
      WriteLayout(folder, "ui_Main_up.layout",
                {Plain("main_up", 0, 0, 960, 640,
                       {dialog_test::Button("bt_main_menu", 900, 0, 960, 60),
                        Plain("ui_act_down", 500, 0, 900, 80,
                              {dialog_test::Button("bt_qianghua", 0, 0, 60, 60,
                                                   {Plain("label_qianghua_number_pos", 30, 0, 50, 20)})}),
                        Plain("ui_act_right", 900, 60, 960, 400)})});
    }
    if (bar.getParent() == nullptr) ui.addChild(&bar, 14);
    bar.BuildDlg();
    bar.setVisible(false);
  }
  // Unbuilt, the two stand hidden, as the root's build steps leave them.
  CSmUIXMLBase& battle = ui.m_UIBattle;
  CSmUIXMLBase& fullBg = ui.m_UICommonFullBgDlg;
  for (CSmUIXMLBase* dialog : {&battle, &fullBg}) {
    if (!dialog->IsBuild()) dialog->gx::GxNode::setVisible(false);
  }
  m_pBattle = new CBlockingWatch(ui.m_UIBattle, m_pState);
  m_pFullBg = new CBlockingWatch(ui.m_UICommonFullBgDlg, m_pState);
  bar.SetBlockingDlgs(m_pBattle, m_pFullBg);
  if (auto* panel = dynamic_cast<CSmUIXMLBase*>(bar.GetActDown())) {
    WatchShows(*panel, [state = m_pState](bool shown) {
      const bool checked = state->m_bCheckedShow;
      state->m_bCheckedShow = false;
      if (!state->m_Listener) return;
      state->m_Listener(!shown ? "bar hidden" : checked ? "bar shown checked" : "bar shown");
    });
  }
}

CTopBarWatch::~CTopBarWatch() {
  m_pState->m_Listener = nullptr;
  m_UI.m_UIMainUp.SetBlockingDlgs(&m_UI.m_UIBattle, &m_UI.m_UICommonFullBgDlg);
  m_pBattle->release();
  m_pFullBg->release();
}

}  // namespace dialogkit

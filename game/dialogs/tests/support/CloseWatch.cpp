/*
 * Folds the log lines that one close of the feature dialogs adds into a single line. Three show
 * watches share one state: the background's hide notes the log's length, the ranking board's hide
 * takes that length as the start, and the 360 helper's hide cuts the log back to it and appends
 * the made line.
 */
#include "game/dialogs/tests/support/CloseWatch.h"

#include <memory>
#include <optional>
#include <utility>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/ShowWatch.h"

namespace dialogkit {
namespace {

struct SFeatureCloseState {
  std::vector<std::string>* m_pLog = nullptr;
  std::function<std::string()> m_Line;
  size_t m_nBackgroundHidden = 0;  // the log's length at the background's last hide
  std::optional<size_t> m_Begin;   // the log's length before the close that runs
};

}  // namespace

void WatchFeatureClose(CSmUIBase& ui, std::vector<std::string>& log, std::function<std::string()> line) {
  auto state = std::make_shared<SFeatureCloseState>();
  state->m_pLog = &log;
  state->m_Line = std::move(line);
  WatchShows(ui.m_UICommonBgDlg, [state](bool shown) {
    if (!shown) state->m_nBackgroundHidden = state->m_pLog->size();
  });
  WatchShows(ui.m_UICreditBaord, [state](bool shown) {
    if (!shown) state->m_Begin = state->m_nBackgroundHidden;
  });
  WatchShows(ui.m_UI360Helper, [state](bool shown) {
    if (shown || !state->m_Begin) return;
    // Only ever shrinks: if the test emptied the log meanwhile, growing it back would add blank
    // lines.
    if (*state->m_Begin <= state->m_pLog->size()) state->m_pLog->resize(*state->m_Begin);
    state->m_pLog->push_back(state->m_Line());
    state->m_Begin.reset();
  });
}

}  // namespace dialogkit

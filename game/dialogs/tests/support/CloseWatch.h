#pragma once

#include <functional>
#include <string>
#include <vector>

class CSmUIBase;

namespace dialogkit {

// The UI root's close of its feature dialogs (CSmUIBase::CloseFeatureDlgs,
// which the top bar's CloseAllDlgs runs) watched in a test's log: each close
// stands there as one line, made by `line` once the close has ended, in
// place of the lines that the close's own hides added (what it hides, and in
// which order, is the root's tests' business). The watch knows a close by
// the first dialog it hides, the ranking board, which first hides the common
// background it holds, and by the last, the 360 helper. The log outlives the
// root.
void WatchFeatureClose(CSmUIBase& ui, std::vector<std::string>& log, std::function<std::string()> line);

}  // namespace dialogkit

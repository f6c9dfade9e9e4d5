#pragma once

#include <string>
#include <vector>

class CSmUIBase;

namespace dialogkit {

// The UI root's hero and strengthening dialogs that the top bar opens, as a
// test logs them, one line each in a fixed order, for those shown:
// "strengthening on tab N", "skills on page N", "big heroes on page N",
// "soul summoning".
std::vector<std::string> ShownHeroDialogs(CSmUIBase& ui);
// Those dialogs hidden as nodes, without their closing effects.
void HideHeroDialogs(CSmUIBase& ui);

}  // namespace dialogkit

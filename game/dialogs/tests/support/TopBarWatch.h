#pragma once

#include <functional>
#include <memory>
#include <string>

class CSmUIBase;
class TempFolder;

namespace dialogkit {

// The root's bar is up with its toggle as Close: the way out of the dialog
// over the small background that asked for it.
bool IsCloseOnShownBar(CSmUIBase& ui);

// The UI root's top bar watched: the listener hears every hide and show the
// bar makes of its panels, in order, whether or not it changes anything, as
// "bar hidden", "bar shown" or "bar shown checked" (a show that first asked
// whether the battle screen or the first full-screen background is up; while
// one is, the bar ignores the show and the listener hears nothing). A test
// sees which dialogs hide the bar and ask it back, and when, among its other
// records. A bar no build step built is built from the test's layout, else
// from a small one of the watch's own (its toggle, its two panels and the
// strengthening button with its badge's place). The battle screen and the
// first full-screen background, unbuilt, are hidden as the root's build steps
// leave them. The watch goes before the root.
class CTopBarWatch {
 public:
  CTopBarWatch(const TempFolder& folder, CSmUIBase& ui, std::function<void(const std::string& line)> listener);
  ~CTopBarWatch();
  CTopBarWatch(const CTopBarWatch&) = delete;
  CTopBarWatch& operator=(const CTopBarWatch&) = delete;

 private:
  class CBlockingWatch;
  struct SState;

  CSmUIBase& m_UI;
  std::shared_ptr<SState> m_pState;
  CBlockingWatch* m_pBattle;
  CBlockingWatch* m_pFullBg;
};

}  // namespace dialogkit

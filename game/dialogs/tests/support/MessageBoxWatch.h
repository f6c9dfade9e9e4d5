#pragma once

#include <functional>
#include <memory>
#include <string>

class CSmUIBase;
class TempFolder;

namespace dialogkit {

// The UI root's common message box watched: the listener hears every
// message the box shows, in order, as its UTF-8 text and whether it shows
// OK and Cancel; a message that comes while the box shows is dropped by the
// box and not heard. A test answers the box as its buttons do. A box no
// build step built is built from the test's layout, else from a small one of
// the watch's own (the text only), and left hidden. The watch goes before
// the root.
class CMessageBoxWatch {
 public:
  using Listener = std::function<void(const std::string& text, bool okCancel)>;
  CMessageBoxWatch(const TempFolder& folder, CSmUIBase& ui, Listener listener);
  ~CMessageBoxWatch();
  CMessageBoxWatch(const CMessageBoxWatch&) = delete;
  CMessageBoxWatch& operator=(const CMessageBoxWatch&) = delete;

  // The box shows a message; it shows OK and Cancel.
  bool IsShown() const;
  bool HasButtons() const;
  // Answers the box that shows as its OK or Cancel button does (the box
  // hides, then runs the answer); false when no message shows.
  bool Ok();
  bool Cancel();
  // Hides the box without an answer, as a notice that has floated away.
  void Hide();

 private:
  struct SState;

  CSmUIBase& m_UI;
  std::shared_ptr<SState> m_pState;
};

}  // namespace dialogkit

/*
 * Adds a child node to a dialog and has the dialog pass its shows and hides on to it; the node
 * then calls the test's listener. The VIP variant builds on this and reads the page at the moment
 * of the show.
 */
#include "game/dialogs/tests/support/ShowWatch.h"

#include <utility>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmUIXMLBase.h"

namespace dialogkit {
namespace {

// A node of the dialog's show-inheriting list: the dialog passes it each
// show and hide.
class CShowWatch : public gx::GxNode {
 public:
  explicit CShowWatch(std::function<void(bool shown)> listener) : m_Listener(std::move(listener)) {}
  void setVisible(bool visible) override {
    gx::GxNode::setVisible(visible);
    m_Listener(visible);
  }

 private:
  std::function<void(bool shown)> m_Listener;
};

}  // namespace

void WatchShows(CSmUIXMLBase& dialog, std::function<void(bool shown)> listener) {
  auto* watch = new CShowWatch(std::move(listener));
  dialog.addChild(watch);
  // The dialog took its own reference in addChild, so the one from new is given up here and the
  // watch lives as long as its parent keeps it.
  watch->release();
  dialog.RegisterShowInheritNode(watch);
}

void WatchVipPages(CSmUIBase& ui, std::function<void(int page)> listener) {
  CSmUINewVipRightsShow& rights = ui.m_UINewVipRightsShow;
  rights.SetVipShowLv(kKeptVipPage);
  WatchShows(rights, [&rights, listener = std::move(listener)](bool shown) {
    if (shown) listener(rights.GetVipShowLv());
  });
}

}  // namespace dialogkit

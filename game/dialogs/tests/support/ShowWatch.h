#pragma once

#include <functional>

class CSmUIBase;
class CSmUIXMLBase;

namespace dialogkit {

// Tells the listener of every show (true) and hide (false) the dialog is
// given from now on, in order, whether or not it changes anything: a test
// sees which of the UI root's dialogs the code under test opened or closed,
// and when, among its other records. The watch is a child of the dialog
// that follows its visibility, and goes with it.
void WatchShows(CSmUIXMLBase& dialog, std::function<void(bool shown)> listener);

// The page the UI root's VIP privileges are left on before a watch: a show
// that keeps its page shows this one.
constexpr int kKeptVipPage = 7;
// Tells the listener the page of every show of the UI root's VIP
// privileges, which are left on kKeptVipPage first.
void WatchVipPages(CSmUIBase& ui, std::function<void(int page)> listener);

}  // namespace dialogkit

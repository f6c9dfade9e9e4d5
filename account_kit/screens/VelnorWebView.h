#pragma once

#include <string>

// The web view of a kit page. The kit has no browser of its own: loading
// hands the address to the system's opener (VelnorPresenter::openUrl), and
// only addresses VelnorUtil::isOpenableUrl allows. The site keeps its own
// history there, so going back here has nothing to do.
class VelnorWebView {
 public:
  // False (nothing opened, the address kept) for an address that may not be opened.
  bool load(const std::string& url);
  bool goBack() { return false; }
  // Opens the current address again.
  bool refresh();
  const std::string& url() const { return m_url; }
  bool scalesPageToFit = true;

 private:
  std::string m_url;
};

#pragma once

#include <string>

// The web view of a kit page. The kit has no browser of its own: loading
// hands the address to the system's opener (VelnorPresenter::openUrl), and
// only addresses VelnorUtil::isOpenableUrl allows. The site keeps its own
// history there, so going back here has nothing to do.
class VelnorWebView {
 public:
  static constexpr char kRefusedAddress[] = "不支持的URL";
  static constexpr char kNotOpened[] = "无法打开网页";

  // False (nothing opened, the address kept) for an address that may not be
  // opened or that the system's opener did not open; errorDescription says which.
  bool load(const std::string& url);
  bool goBack() { return false; }
  // Opens the current address again.
  bool refresh();
  const std::string& url() const { return m_url; }
  // Why the last load failed (empty after one that succeeded).
  const std::string& errorDescription() const { return m_error; }
  bool scalesPageToFit = true;

 private:
  std::string m_url;
  std::string m_error;
};

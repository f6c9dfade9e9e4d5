/*
 * Turns a page load into a call to the system's opener, keeping the address before any check so
 * that refresh can try again even one that was refused.
 */
#include "account_kit/screens/VelnorWebView.h"

#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorUtil.h"

bool VelnorWebView::load(const std::string& url) {
  m_url = url;
  m_error.clear();
  if (!VelnorUtil::isOpenableUrl(url)) {
    VelnorLoger::log("a page address that may not be opened was refused");
    m_error = kRefusedAddress;
    return false;
  }
  if (VelnorPresenter::shared().openUrl(url)) return true;
  m_error = kNotOpened;
  return false;
}

bool VelnorWebView::refresh() { return !m_url.empty() && load(m_url); }

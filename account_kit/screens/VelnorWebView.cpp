#include "account_kit/screens/VelnorWebView.h"

#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorUtil.h"

bool VelnorWebView::load(const std::string& url) {
  m_url = url;
  if (!VelnorUtil::isOpenableUrl(url)) {
    VelnorLoger::log("a page address that may not be opened was refused");
    return false;
  }
  return VelnorPresenter::shared().openUrl(url);
}

bool VelnorWebView::refresh() { return !m_url.empty() && load(m_url); }

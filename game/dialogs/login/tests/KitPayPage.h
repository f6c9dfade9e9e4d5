#pragma once

#include <string>
#include <vector>

#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"

// The kit's payment page as a test sees it: while it lives, the kit names a
// game and a payment site, and the page records the addresses it was asked
// to open and the delegate it tells when the player closes it.
struct SKitPayPage : VelnorPresenter {
  SKitPayPage() {
    VelnorSdkConfig& kit = VelnorSdkConfig::defaultSdkConfig();
    m_Before = {kit.gameId, kit.adverInfo, kit.payServiceUrl};
    kit.gameId = "964";
    kit.adverInfo = "rw";
    kit.payServiceUrl = "https://pay.test/";
    VelnorPresenter::setShared(this);
  }
  ~SKitPayPage() override {
    VelnorPresenter::setShared(nullptr);
    VelnorSdkConfig& kit = VelnorSdkConfig::defaultSdkConfig();
    kit.gameId = m_Before[0];
    kit.adverInfo = m_Before[1];
    kit.payServiceUrl = m_Before[2];
  }
  bool presentPay(VelnorSdkDelegate* delegate, const std::string& url) override {
    m_Urls.push_back(url);
    m_pDelegate = delegate;
    return true;
  }
  void Close() {
    if (m_pDelegate != nullptr) m_pDelegate->velnorSDK_PayFinish();
  }

  std::vector<std::string> m_Urls;
  VelnorSdkDelegate* m_pDelegate = nullptr;

 private:
  std::vector<std::string> m_Before;
};

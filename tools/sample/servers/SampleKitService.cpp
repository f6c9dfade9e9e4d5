#include "tools/sample/servers/SampleKitService.h"

#include "tools/sample/tree/SampleKit.h"

std::unique_ptr<kittest::CKitTestServer> SampleKitService(uint16_t port) {
  using namespace sample::kit;
  auto service = std::make_unique<kittest::CKitTestServer>(
      kittest::SKitSettings{kAppKey, kGameId, kRemark, kAesIv, kSignKey}, port);
  service->AddAccount(kAccount, kPassword, kPhone);
  // The first quick registration finds the keys expired: the kit fetches new
  // ones and the player tries again (the road's stop "register").
  service->ExpireKeysAtFirst("phoneregist");
  return service;
}

SamplePaySite SampleKitPaySite(const kittest::CKitTestServer& kit) {
  return [&kit] { return kit.Payments(); };
}

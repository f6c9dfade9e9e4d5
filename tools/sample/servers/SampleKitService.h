#pragma once

#include <cstdint>
#include <memory>

#include "account_kit/tests/support/KitTestServer.h"
#include "tools/sample/servers/SampleGamePay.h"

// The account kit's service of the sample world on 127.0.0.1:port (0: an
// ephemeral port), with the sample deployment's keys and the kit account
// "orlyx" / "orlyx1" with its bound phone (an account kept in the data
// folder, KeepSampleKitService, takes its place). A forgotten password is reset as
// a service does: the code sent for the account is accepted once, a wrong
// one is refused with its reason, and after the reset the old password is
// refused and the new one signs in. Throws std::runtime_error when the port
// cannot be had.
std::unique_ptr<kittest::CKitTestServer> SampleKitService(uint16_t port);
// The service's payment page as the game server's payment site: the
// addresses of the page's visits.
SamplePaySite SampleKitPaySite(const kittest::CKitTestServer& kit);

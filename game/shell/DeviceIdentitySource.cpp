/*
 * Keeps one process-wide pointer to the source that answers identity queries. It starts at a
 * built-in source with empty answers and is never null, so the getter can dereference it
 * unchecked.
 */
#include "game/shell/DeviceIdentitySource.h"

namespace {

// Without the device's answer, no identity is known.
class CNoDeviceIdentity final : public CDeviceIdentitySource {
 public:
  std::string GetDeviceId() override { return {}; }
  std::string GetIpAddress() override { return {}; }
  std::string GetMacAddress() override { return {}; }
};

CNoDeviceIdentity g_DefaultDeviceIdentity;
CDeviceIdentitySource* g_pDeviceIdentity = &g_DefaultDeviceIdentity;

}  // namespace

void SetDeviceIdentitySource(CDeviceIdentitySource* source) {
  // Only the address is kept, with no ownership taken: an installed source must stay alive until
  // another one, or null, replaces it.
  g_pDeviceIdentity = source != nullptr ? source : &g_DefaultDeviceIdentity;
}

CDeviceIdentitySource& GetDeviceIdentitySource() { return *g_pDeviceIdentity; }

/*
 * Passes each identity query to the CSmJni behind GetJni(), which must exist when a query is made.
 */
#include "app/client/DeviceIdentityOnDevice.h"

#include "app/device/SmJni.h"

std::string CDeviceIdentityOnDevice::GetDeviceId() { return GetJni()->GetDeviceId(); }
std::string CDeviceIdentityOnDevice::GetIpAddress() { return GetJni()->GetIpAddress(); }
std::string CDeviceIdentityOnDevice::GetMacAddress() { return GetJni()->GetMacAddress(); }

/*
 * Passes the network query to the live CSmJni behind GetJni().
 */
#include "app/client/NetworkStatusOnDevice.h"

#include "app/device/SmJni.h"

int CNetworkStatusOnDevice::GetNetworkStatus() { return GetJni()->GetNetworkStatus(); }

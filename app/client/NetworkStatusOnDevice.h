#pragma once

#include "game/dialogs/login/NetworkStatusSource.h"

// The update screen's network kind: the device bridge's.
class CNetworkStatusOnDevice : public CNetworkStatusSource {
 public:
  int GetNetworkStatus() override;
};

#pragma once

#include "game/net/SmNet.h"

// The main game layer: owner of the game-server connection (the centre
// server's messages travel on it too). One exists for the process; GetGame
// reaches it.
class SmGameLayer {
 public:
  SmGameLayer();
  SmGameLayer(const SmGameLayer&) = delete;
  SmGameLayer& operator=(const SmGameLayer&) = delete;
  virtual ~SmGameLayer();

  CSmNet& GetNet() { return m_Net; }

 private:
  CSmNet m_Net;
};

// The layer registered by its constructor; null before and after it.
SmGameLayer* GetGame();

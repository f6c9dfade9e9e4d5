#pragma once

#include "game/net/GameConnection.h"
#include "game/ui/GameLayerOps.h"
#include "gx/scene/GxLayer.h"

// The main game layer: owner of the game-server connection, the map scene and
// the UI root for the life of the process. One exists; GetGame reaches it.
class CSmGameLayer : public gx::GxLayer, public CGameLayerOps {
 public:
  CSmGameLayer();
  CSmGameLayer(const CSmGameLayer&) = delete;
  CSmGameLayer& operator=(const CSmGameLayer&) = delete;
  ~CSmGameLayer() override;

  CSmNet& GetNet() override { return m_Connection.GetNet(); }

 private:
  CGameConnection m_Connection;
};

// The layer registered by its constructor; null before and after it.
CSmGameLayer* GetGame();

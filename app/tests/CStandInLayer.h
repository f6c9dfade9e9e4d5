#pragma once

#include "gx/scene/GxLayer.h"

class CColorPanel;

// The test application's layer: coloured panels on a dark
// background, one turning, one swinging from side to side, and a marker that
// jumps to where the player touches.
class CStandInLayer : public gx::GxLayer {
 public:
  static CStandInLayer* create();
  bool init() override;

  void gxTouchesBegan(gx::GxSet* touches, gx::GxEvent* event) override;
  void gxTouchesMoved(gx::GxSet* touches, gx::GxEvent* event) override;

  CColorPanel* GetMarker() const { return m_pMarker; }

 private:
  void MoveMarker(gx::GxSet* touches);

  CColorPanel* m_pMarker = nullptr;
};

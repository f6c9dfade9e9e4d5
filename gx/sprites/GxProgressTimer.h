#pragma once

#include <vector>

#include "gx/base/GxColor.h"
#include "gx/render/GxQuad.h"
#include "gx/scene/GxNode.h"
#include "gx/scene/GxRGBAProtocol.h"
#include "gx/sprites/GxProgressGeometry.h"

namespace gx {

class GxSprite;

// One vertex a progress timer draws (20 bytes).
struct GxProgressVertex {
  float x, y;
  _gxColor4B colour;
  float u, v;
};

// Shows the part of a sprite that a percentage asks for: a pie sweeping about
// the midpoint (radial) or a bar (see GxProgressGeometry.h for the kinds).
// The timer draws the sprite's texture itself; the sprite is not a child.
class GxProgressTimer : public GxNode, public GxRGBAProtocol {
 public:
  // Autoreleased; radial, at 0 %.
  static GxProgressTimer* create(GxSprite* sprite);

  GxProgressTimer() = default;
  ~GxProgressTimer() override;

  bool initWithSprite(GxSprite* sprite);

  // Colour and opacity are the sprite's.
  void setColor(const _gxColor3B& color) override;
  _gxColor3B getColor() const override;
  unsigned char getOpacity() const override;
  void setOpacity(unsigned char opacity) override;
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }
  // In the sprite's unit square; stored clamped to [0, 1].
  virtual GxPoint getMidpoint() const { return m_tMidpoint; }
  virtual void setMidpoint(const GxPoint& midpoint);
  virtual GxPoint getBarChangeRate() const { return m_tBarChangeRate; }
  virtual void setBarChangeRate(const GxPoint& rate) { m_tBarChangeRate = rate; }

  void draw() override;

  GxSprite* getSprite() const { return m_pSprite; }
  // The timer takes the sprite's content size.
  void setSprite(GxSprite* sprite);
  int getType() const { return m_nType; }
  void setType(int type);
  bool isReverseDirection() const { return m_bReverseDirection; }
  // Radial: counter-clockwise; bars: the part outside the bar.
  void setReverseDirection(bool reverse);
  float getPercentage() const { return m_fPercentage; }
  // Stored clamped to [0, 100].
  void setPercentage(float percentage);
  // What draw() draws: a fan (radial), one strip (bar) or two strips of four
  // (reversed bar); empty without a sprite or for an unknown type.
  const std::vector<GxProgressVertex>& getVertexData() const { return m_vVertexData; }

 private:
  void updateProgress();
  void updateColor();
  GxProgressVertex vertexAt(const GxPoint& alpha) const;

  int m_nType = kGxProgressTimerTypeRadial;
  float m_fPercentage = 0.0f;
  GxSprite* m_pSprite = nullptr;
  std::vector<GxProgressVertex> m_vVertexData;
  GxPoint m_tMidpoint;
  GxPoint m_tBarChangeRate;
  bool m_bReverseDirection = false;
};

}  // namespace gx

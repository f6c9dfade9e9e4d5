#pragma once

#include "gx/actions/GxActionInterval.h"
#include "gx/base/GxColor.h"

namespace gx {

// Fades the target in: its opacity goes from 0 to 255. Does nothing to a
// target without colour and opacity.
class GxFadeIn : public GxActionInterval {
 public:
  static GxFadeIn* create(float duration);

  GxObject* copyWithZone(GxZone* zone) override;
  void update(float time) override;
  GxFiniteTimeAction* reverse() override;
};

// Fades the target out: its opacity goes from 255 to 0.
class GxFadeOut : public GxActionInterval {
 public:
  static GxFadeOut* create(float duration);

  GxObject* copyWithZone(GxZone* zone) override;
  void update(float time) override;
  GxFiniteTimeAction* reverse() override;
};

// Tints the target from its colour at the start to a colour.
class GxTintTo : public GxActionInterval {
 public:
  static GxTintTo* create(float duration, unsigned char red, unsigned char green,
                          unsigned char blue);

  bool initWithDuration(float duration, unsigned char red, unsigned char green,
                        unsigned char blue);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void update(float time) override;

 private:
  _gxColor3B m_to{};
  _gxColor3B m_from{};
};

}  // namespace gx

#pragma once

#include "gx/actions/GxActionInterval.h"
#include "gx/base/GxGeometry.h"

namespace gx {

// Turns the target to an angle in degrees, the shorter way round.
class GxRotateTo : public GxActionInterval {
 public:
  static GxRotateTo* create(float duration, float angle);

  bool initWithDuration(float duration, float angle);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void update(float time) override;

 private:
  float m_fDstAngle = 0.0f;
  float m_fStartAngle = 0.0f;
  float m_fDiffAngle = 0.0f;
};

// Turns the target by an angle in degrees.
class GxRotateBy : public GxActionInterval {
 public:
  static GxRotateBy* create(float duration, float angle);

  bool initWithDuration(float duration, float angle);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void update(float time) override;
  GxFiniteTimeAction* reverse() override;

 private:
  float m_fAngle = 0.0f;
  float m_fStartAngle = 0.0f;
};

// Moves the target to a position.
class GxMoveTo : public GxActionInterval {
 public:
  static GxMoveTo* create(float duration, const GxPoint& position);

  bool initWithDuration(float duration, const GxPoint& position);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void update(float time) override;

 protected:
  GxPoint m_endPosition;
  GxPoint m_startPosition;
  GxPoint m_delta;
};

// Moves the target by an offset, kept in the delta.
class GxMoveBy : public GxMoveTo {
 public:
  static GxMoveBy* create(float duration, const GxPoint& offset);

  bool initWithDuration(float duration, const GxPoint& offset);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  GxFiniteTimeAction* reverse() override;
};

// Moves the target by an offset in a number of parabolic jumps.
class GxJumpBy : public GxActionInterval {
 public:
  static GxJumpBy* create(float duration, const GxPoint& offset, float height,
                          unsigned int jumps);

  bool initWithDuration(float duration, const GxPoint& offset, float height, unsigned int jumps);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void update(float time) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  GxPoint m_startPosition;
  GxPoint m_delta;
  float m_fHeight = 0.0f;
  unsigned int m_uJumps = 0;
};

// Jumps to a position: each start turns the destination into the offset from
// where the target stands then.
class GxJumpTo : public GxJumpBy {
 public:
  static GxJumpTo* create(float duration, const GxPoint& position, float height,
                          unsigned int jumps);

  bool initWithDuration(float duration, const GxPoint& position, float height,
                        unsigned int jumps);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;

 private:
  GxPoint m_destination;
};

// A cubic curve: the end position and two control points.
struct _gxBezierConfig {
  GxPoint endPosition;
  GxPoint controlPoint1;
  GxPoint controlPoint2;
};

// Moves the target along a cubic curve whose points are relative to the start.
class GxBezierBy : public GxActionInterval {
 public:
  static GxBezierBy* create(float duration, const _gxBezierConfig& config);

  bool initWithDuration(float duration, const _gxBezierConfig& config);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void update(float time) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  _gxBezierConfig m_sConfig;
  GxPoint m_startPosition;
};

// Moves the target along a cubic curve given in absolute points: each start
// makes them relative to where the target stands then.
class GxBezierTo : public GxBezierBy {
 public:
  static GxBezierTo* create(float duration, const _gxBezierConfig& config);

  bool initWithDuration(float duration, const _gxBezierConfig& config);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;

 private:
  _gxBezierConfig m_sToConfig;
};

// Scales the target to a scale (x and y).
class GxScaleTo : public GxActionInterval {
 public:
  static GxScaleTo* create(float duration, float scale);
  static GxScaleTo* create(float duration, float scaleX, float scaleY);

  bool initWithDuration(float duration, float scaleX, float scaleY);

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void update(float time) override;

 private:
  float m_fStartScaleX = 0.0f;
  float m_fStartScaleY = 0.0f;
  float m_fEndScaleX = 0.0f;
  float m_fEndScaleY = 0.0f;
  float m_fDeltaX = 0.0f;
  float m_fDeltaY = 0.0f;
};

}  // namespace gx

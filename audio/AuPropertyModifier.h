#pragma once

#include <cstdint>

namespace gxaudio {

class AuLongAudioSource;
class AuSoundEngine;
class AuSoundSource;

enum AuInterpolationType : int32_t { kAuInterpolationLinear = 0, kAuInterpolationSCurve = 1, kAuInterpolationExponential = 2 };

class AuFloatInterpolator {
 public:
  AuFloatInterpolator(int32_t type, float startValue, float endValue);
  // The value at t (0 start, 1 and above the end).
  float interpolate(float t) const;

  float start;
  float end;
  int32_t interpolationType;
};

// Drives one property of a target from a start value to an end value as the
// caller feeds it t from 0 to 1. Targets are not owned: they must outlive it.
class AuPropertyModifier {
 public:
  AuPropertyModifier(int32_t interpolationType, float startValue, float endValue);
  virtual ~AuPropertyModifier() = default;

  // Below 1 sets the interpolated value; from 1 on the end value, then stops
  // the target when asked to.
  void modify(float t);

  float startValue() const { return m_interpolator.start; }
  void setStartValue(float value) { m_interpolator.start = value; }
  float endValue() const { return m_interpolator.end; }
  void setEndValue(float value) { m_interpolator.end = value; }
  bool stopTargetWhenComplete() const { return m_stopTargetWhenComplete; }
  void setStopTargetWhenComplete(bool stop) { m_stopTargetWhenComplete = stop; }

 protected:
  virtual void setTargetProperty(float) {}
  virtual void stopTarget() {}

 private:
  AuFloatInterpolator m_interpolator;
  bool m_stopTargetWhenComplete = false;
};

class AuSoundSourceFader : public AuPropertyModifier {
 public:
  AuSoundSourceFader(AuSoundSource* target, int32_t type, float startValue, float endValue);

 protected:
  void setTargetProperty(float value) override;
  void stopTarget() override;

 private:
  AuSoundSource* m_target;
};

class AuSoundSourcePanner : public AuPropertyModifier {
 public:
  AuSoundSourcePanner(AuSoundSource* target, int32_t type, float startValue, float endValue);

 protected:
  void setTargetProperty(float value) override;
  void stopTarget() override;

 private:
  AuSoundSource* m_target;
};

class AuSoundSourcePitchBender : public AuPropertyModifier {
 public:
  AuSoundSourcePitchBender(AuSoundSource* target, int32_t type, float startValue, float endValue);

 protected:
  void setTargetProperty(float value) override;
  void stopTarget() override;

 private:
  AuSoundSource* m_target;
};

class AuSoundEngineFader : public AuPropertyModifier {
 public:
  AuSoundEngineFader(AuSoundEngine* target, int32_t type, float startValue, float endValue);

 protected:
  void setTargetProperty(float value) override;
  void stopTarget() override;

 private:
  AuSoundEngine* m_target;
};

class AuLongAudioSourceFader : public AuPropertyModifier {
 public:
  AuLongAudioSourceFader(AuLongAudioSource* target, int32_t type, float startValue, float endValue);

 protected:
  void setTargetProperty(float value) override;
  void stopTarget() override;

 private:
  AuLongAudioSource* m_target;
};

}  // namespace gxaudio

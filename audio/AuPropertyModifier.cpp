/*
 * Turns a progress value t into a property value and writes it to a sound source, the engine or a
 * long audio source. modify asks the interpolator for the value and hands it to the virtual
 * setTargetProperty, which each subclass maps to one setter of its target. Nothing here keeps
 * time: the caller supplies every t.
 */
#include "audio/AuPropertyModifier.h"

#include "audio/AuLongAudioSource.h"
#include "audio/AuSoundEngine.h"
#include "audio/AuSoundSource.h"

#include <cmath>

namespace gxaudio {

AuFloatInterpolator::AuFloatInterpolator(int32_t type, float startValue, float endValue)
    : start(startValue), end(endValue), interpolationType(type) {}

float AuFloatInterpolator::interpolate(float t) const {
  // Returns the exact end value, as the exponential curves only come close to it.
  if (t >= 1.0f) return end;
  const float d = end - start;
  switch (interpolationType) {
    case kAuInterpolationLinear: return start + d * t;
    // Slow at both ends: from 0 to 1, t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    case kAuInterpolationSCurve: return start + d * t * t * (3.0f - 2.0f * t);
    case kAuInterpolationExponential:
      // Falling values drop fast, then level off: from 1 to 0, t = 0.5 gives 0.03125.
      if (end <= start) return start + d * (1.0f - std::pow(2.0f, -10.0f * t));
      // Rising values start slowly: from 0 to 1, t = 0.5 gives 0.03125 - 0.001 = 0.03025. At t = 0
      // the formula would fall slightly below start, hence the separate case.
      return start + d * (t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)) - 0.001f);
    default: return 0.0f;
  }
}

AuPropertyModifier::AuPropertyModifier(int32_t interpolationType, float startValue, float endValue)
    : m_interpolator(interpolationType, startValue, endValue) {}

void AuPropertyModifier::modify(float t) {
  if (t < 1.0f) {
    setTargetProperty(m_interpolator.interpolate(t));
    return;
  }
  setTargetProperty(m_interpolator.end);
  // Runs on each call with t at 1 or more, not just the first.
  if (m_stopTargetWhenComplete) stopTarget();
}

AuSoundSourceFader::AuSoundSourceFader(AuSoundSource* target, int32_t type, float startValue, float endValue)
    : AuPropertyModifier(type, startValue, endValue), m_target(target) {}
void AuSoundSourceFader::setTargetProperty(float value) { m_target->setGain(value); }
void AuSoundSourceFader::stopTarget() { m_target->stop(); }

AuSoundSourcePanner::AuSoundSourcePanner(AuSoundSource* target, int32_t type, float startValue, float endValue)
    : AuPropertyModifier(type, startValue, endValue), m_target(target) {}
void AuSoundSourcePanner::setTargetProperty(float value) { m_target->setPan(value); }
void AuSoundSourcePanner::stopTarget() { m_target->stop(); }

AuSoundSourcePitchBender::AuSoundSourcePitchBender(AuSoundSource* target, int32_t type, float startValue,
                                                   float endValue)
    : AuPropertyModifier(type, startValue, endValue), m_target(target) {}
void AuSoundSourcePitchBender::setTargetProperty(float value) { m_target->setPitch(value); }
void AuSoundSourcePitchBender::stopTarget() { m_target->stop(); }

AuSoundEngineFader::AuSoundEngineFader(AuSoundEngine* target, int32_t type, float startValue, float endValue)
    : AuPropertyModifier(type, startValue, endValue), m_target(target) {}
void AuSoundEngineFader::setTargetProperty(float value) { m_target->setMasterGain(value); }
void AuSoundEngineFader::stopTarget() { m_target->stopAllSounds(); }

AuLongAudioSourceFader::AuLongAudioSourceFader(AuLongAudioSource* target, int32_t type, float startValue,
                                               float endValue)
    : AuPropertyModifier(type, startValue, endValue), m_target(target) {}
void AuLongAudioSourceFader::setTargetProperty(float value) { m_target->setVolume(value); }
// Pauses rather than stops, so the source's paused() reports true afterwards.
void AuLongAudioSourceFader::stopTarget() { m_target->pause(); }

}  // namespace gxaudio

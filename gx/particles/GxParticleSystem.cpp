/*
 * Simulates a particle emitter on the CPU: set up from a property list or a bare particle count,
 * it emits, moves, fades and retires particles in update. The live particles are packed at the
 * front of one array, so a birth appends and a death moves the last one into the gap.
 * initWithTotalParticles has to run before the settings are read, because it allocates the array
 * and resets blend, position type and mode. Drawing is left to overrides of updateQuadWithParticle
 * and postStep, which update calls with the results.
 */
#include "gx/particles/GxParticleSystem.h"

#include "gx/base/GxBase64.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxGeometry.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxCompressedData.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxImage.h"
#include "gx/platform/GxLog.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace gx {
namespace {

// Fade times at or below this are off.
constexpr float kShortestFade = 0.1f;

// A fresh random number in [-1, 1]: one call of rand() each.
float randomMinus1To1() {
  // Assumes that RAND_MAX is 2^31 − 1: rand() is scaled to 0..1, doubled and shifted. For example
  // 1073741824 gives 0.5 and so 0. The largest value rounds up to 2147483648 as a float, so 1
  // itself can occur.
  return static_cast<float>(std::rand()) * (1.0f / 2147483648.0f) * 2.0f - 1.0f;
}

// value ± variance with a fresh random number.
float vary(float value, float variance) { return value + variance * randomMinus1To1(); }

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float floatForKey(GxDictionary* dictionary, const char* key) {
  return dictionary->valueForKey(key)->floatValue();
}

int intForKey(GxDictionary* dictionary, const char* key) {
  return dictionary->valueForKey(key)->intValue();
}

}  // namespace

GxParticleSystem::GxParticleSystem() = default;

GxParticleSystem::~GxParticleSystem() {
  unscheduleUpdate();
  // The array comes from calloc, so it goes back through free and not delete.
  std::free(m_pParticles);
  if (m_pTexture) m_pTexture->release();
}

bool GxParticleSystem::initWithFile(const char* plistFile) {
  // The path is stored first because readTexture looks up the texture file relative to it.
  SetPlistFile(plistFile);
  GxDictionary* dictionary = GxDictionary::createWithContentsOfFileThreadSafe(m_sPlistFile.c_str());
  const bool ok = initWithDictionary(dictionary);
  dictionary->release();
  return ok;
}

void GxParticleSystem::SetPlistFile(const char* name) {
  m_sPlistFile = GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(name);
}

void GxParticleSystem::SetFadeTime(float fadeIn, float fadeOut) {
  m_fFadeInTime = fadeIn;
  m_fFadeOutTime = fadeOut;
}

bool GxParticleSystem::initWithDictionary(GxDictionary* dictionary) {
  if (!dictionary) return false;
  const int maxParticles = intForKey(dictionary, "maxParticles");
  // Checked before the cast to unsigned, where −1 would turn into 4294967295 and pass as a request
  // for the maximum.
  if (maxParticles < 0) {
    GxLog("particle file %s: maxParticles %d is negative", m_sPlistFile.c_str(), maxParticles);
    return false;
  }
  // This also schedules the update and sets defaults for blend and mode, which readSettings then
  // overwrites; the reverse order would lose the file's values.
  if (!initWithTotalParticles(static_cast<unsigned int>(maxParticles))) return false;
  if (readSettings(dictionary)) return true;
  // A half-made system is not left scheduled: its creator releases it.
  unscheduleUpdate();
  return false;
}

bool GxParticleSystem::readSettings(GxDictionary* dictionary) {
  m_fAngle = floatForKey(dictionary, "angle");
  m_fAngleVar = floatForKey(dictionary, "angleVariance");
  m_fDuration = floatForKey(dictionary, "duration");
  // While there is no texture the blend function is just stored. setTexture, reached at the end
  // through readTexture, fits it to the texture's alpha.
  setBlendFunc({static_cast<unsigned int>(intForKey(dictionary, "blendFuncSource")),
                static_cast<unsigned int>(intForKey(dictionary, "blendFuncDestination"))});

  // Builds the four keys from a prefix: "startColor" reads "startColorRed", "startColorGreen" and
  // so on.
  const auto readColor = [dictionary](const char* prefix) {
    const std::string name = prefix;
    return _gxColor4F{floatForKey(dictionary, (name + "Red").c_str()),
                      floatForKey(dictionary, (name + "Green").c_str()),
                      floatForKey(dictionary, (name + "Blue").c_str()),
                      floatForKey(dictionary, (name + "Alpha").c_str())};
  };
  m_tStartColor = readColor("startColor");
  m_tStartColorVar = readColor("startColorVariance");
  m_tEndColor = readColor("finishColor");
  m_tEndColorVar = readColor("finishColorVariance");

  m_fStartSize = floatForKey(dictionary, "startParticleSize");
  m_fStartSizeVar = floatForKey(dictionary, "startParticleSizeVariance");
  m_fEndSize = floatForKey(dictionary, "finishParticleSize");
  m_fEndSizeVar = floatForKey(dictionary, "finishParticleSizeVariance");

  // This places the node itself. Births are spread around m_tSourcePosition, which is not read
  // from the file.
  setPosition(floatForKey(dictionary, "sourcePositionx"), floatForKey(dictionary, "sourcePositiony"));
  m_tPosVar = GxPoint(floatForKey(dictionary, "sourcePositionVariancex"),
                      floatForKey(dictionary, "sourcePositionVariancey"));

  m_fStartSpin = floatForKey(dictionary, "rotationStart");
  m_fStartSpinVar = floatForKey(dictionary, "rotationStartVariance");
  m_fEndSpin = floatForKey(dictionary, "rotationEnd");
  m_fEndSpinVar = floatForKey(dictionary, "rotationEndVariance");

  m_nEmitterMode = intForKey(dictionary, "emitterType");
  if (m_nEmitterMode == kGxParticleModeGravity) {
    m_tGravity = GxPoint(floatForKey(dictionary, "gravityx"), floatForKey(dictionary, "gravityy"));
    m_fSpeed = floatForKey(dictionary, "speed");
    m_fSpeedVar = floatForKey(dictionary, "speedVariance");
    m_fRadialAccel = floatForKey(dictionary, "radialAcceleration");
    m_fRadialAccelVar = floatForKey(dictionary, "radialAccelVariance");
    m_fTangentialAccel = floatForKey(dictionary, "tangentialAcceleration");
    m_fTangentialAccelVar = floatForKey(dictionary, "tangentialAccelVariance");
  } else if (m_nEmitterMode == kGxParticleModeRadius) {
    // The file's maximum is the radius at birth and its minimum the one at death, so particles
    // usually circle inwards.
    m_fStartRadius = floatForKey(dictionary, "maxRadius");
    m_fStartRadiusVar = floatForKey(dictionary, "maxRadiusVariance");
    m_fEndRadius = floatForKey(dictionary, "minRadius");
    m_fEndRadiusVar = 0;
    m_fRotatePerSecond = floatForKey(dictionary, "rotatePerSecond");
    m_fRotatePerSecondVar = floatForKey(dictionary, "rotatePerSecondVariance");
  } else {
    return false;
  }

  m_fLife = floatForKey(dictionary, "particleLifespan");
  m_fLifeVar = floatForKey(dictionary, "particleLifespanVariance");
  m_fEmissionRate = floatForKey(dictionary, "emissionRate");
  // Without a usable rate, one is chosen that keeps the system full: 100 particles living 4 s need
  // 25 per second. The negated test also catches NaN.
  if (!(m_fEmissionRate > 0)) m_fEmissionRate = static_cast<float>(m_uTotalParticles) / m_fLife;
  return readTexture(dictionary);
}

// Tries the named file first and the image data embedded in the description second. Having neither
// is no failure: the system is then left without a new texture.
bool GxParticleSystem::readTexture(GxDictionary* dictionary) {
  m_bOpacityModifyRGB = false;
  const std::string name = dictionary->valueForKey("textureFileName")->getCString();
  const std::string path =
      GxFileUtils::sharedFileUtils()->fullPathFromRelativeFile(name.c_str(), m_sPlistFile.c_str());
  if (!name.empty()) {
    // Notices are off during the lookup because a missing file may still be made good by embedded
    // data; the caller's setting is put back afterwards.
    const bool notify = GxFileUtils::isPopupNotify();
    GxFileUtils::setPopupNotify(false);
    GxTexture2D* texture = GxTextureCache::sharedTextureCache()->addImage(path.c_str());
    GxFileUtils::setPopupNotify(notify);
    if (texture) {
      setTexture(texture);
      return true;
    }
  }
  const std::string data = dictionary->valueForKey("textureImageData")->getCString();
  if (data.empty()) return true;
  // The data is base64 text around a compressed image file, so it is decoded, inflated and then
  // parsed. The unique_ptrs own both buffers, so each early return frees them.
  unsigned char* decoded = nullptr;
  const int decodedLength = base64Decode(reinterpret_cast<const unsigned char*>(data.data()),
                                         static_cast<unsigned int>(data.size()), &decoded);
  std::unique_ptr<unsigned char[]> packed(decoded);
  if (!packed) return false;
  unsigned char* inflated = nullptr;
  const int length =
      gxInflateMemory(packed.get(), static_cast<unsigned int>(decodedLength), &inflated);
  std::unique_ptr<unsigned char[]> bytes(inflated);
  if (!bytes) return false;
  auto* image = new GxImage();
  bool ok = image->initWithImageData(bytes.get(), length, kGxImageFormat_Unknown, 0, 0, 8);
  if (ok) {
    // Without a file name the image is known by the description that holds it.
    const std::string& key = name.empty() ? m_sPlistFile : path;
    setTexture(GxTextureCache::sharedTextureCache()->addUIImage(image, key.c_str()));
  }
  // Gives up the reference from new, whether or not the parse worked.
  image->release();
  return ok;
}

bool GxParticleSystem::initWithTotalParticles(unsigned int n) {
  if (n > kMaxParticles) {
    GxLog("particle system: %u particles asked, %u kept", n, kMaxParticles);
    n = kMaxParticles;
  }
  m_uTotalParticles = n;
  std::free(m_pParticles);
  // At least one slot is asked for, since calloc may return null for a size of zero and that would
  // be taken for a failure.
  m_pParticles = static_cast<gxParticle*>(std::calloc(std::max(n, 1u), sizeof(gxParticle)));
  if (!m_pParticles) {
    m_uAllocatedParticles = 0;
    m_uTotalParticles = 0;
    return false;
  }
  m_uAllocatedParticles = n;
  m_bIsActive = true;
  m_tBlendFunc = kGxBlendPremultiplied;
  m_nPositionType = kGxPositionTypeFree;
  m_nEmitterMode = kGxParticleModeGravity;
  m_bIsAutoRemoveOnFinish = false;
  m_bTransformSystemDirty = false;
  scheduleUpdateWithPriority(1);
  return true;
}

// The array is not grown, so the limit stays within what was allocated. Lowering it below the live
// count ends no particle; births just wait until enough have died.
void GxParticleSystem::setTotalParticles(unsigned int total) {
  m_uTotalParticles = std::min(total, m_uAllocatedParticles);
}

bool GxParticleSystem::addParticle() {
  if (m_uParticleCount >= m_uTotalParticles) return false;
  // The slot at the count is the first one past the live particles; raising the count afterwards
  // makes it live.
  initParticle(&m_pParticles[m_uParticleCount]);
  ++m_uParticleCount;
  return true;
}

// Each vary takes one number from rand(), so with a fixed seed the order of these steps decides
// which value gets which number.
void GxParticleSystem::initParticle(gxParticle* particle) {
  particle->timeToLive = std::max(0.0f, vary(m_fLife, m_fLifeVar));
  particle->age = 0;

  particle->pos.x = vary(m_tSourcePosition.x, m_tPosVar.x);
  particle->pos.y = vary(m_tSourcePosition.y, m_tPosVar.y);

  const auto varyColor = [](const _gxColor4F& color, const _gxColor4F& variance) {
    _gxColor4F result;
    result.r = clamp01(vary(color.r, variance.r));
    result.g = clamp01(vary(color.g, variance.g));
    result.b = clamp01(vary(color.b, variance.b));
    result.a = clamp01(vary(color.a, variance.a));
    return result;
  };
  const _gxColor4F start = varyColor(m_tStartColor, m_tStartColorVar);
  const _gxColor4F end = varyColor(m_tEndColor, m_tEndColorVar);
  const float life = particle->timeToLive;
  particle->color = start;
  particle->baseAlpha = start.a;
  // Rates are per second, so that after its whole life the particle has reached the end colour:
  // red from 1 to 0 over 2 s is −0.5. A life of 0 makes these divisions meaningless, but update
  // retires such a particle before reading them.
  particle->deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life,
                          (end.b - start.b) / life, (end.a - start.a) / life};

  particle->size = std::max(0.0f, vary(m_fStartSize, m_fStartSizeVar));
  // The marker is compared with the plain setting, before any variance, and means that the size
  // stays as it was at birth.
  if (m_fEndSize == kGxParticleStartSizeEqualToEndSize) {
    particle->deltaSize = 0;
  } else {
    const float endSize = std::max(0.0f, vary(m_fEndSize, m_fEndSizeVar));
    particle->deltaSize = (endSize - particle->size) / life;
  }

  const float startSpin = vary(m_fStartSpin, m_fStartSpinVar);
  const float endSpin = vary(m_fEndSpin, m_fEndSpinVar);
  particle->rotation = startSpin;
  particle->deltaRotation = (endSpin - startSpin) / life;

  // Remembers where the emitter stood at birth, in the same space that emitterPosition uses;
  // update needs the difference of the two. For other position types startPos is neither set nor
  // read.
  if (m_nPositionType == kGxPositionTypeFree)
    particle->startPos = convertToWorldSpace(GxPointZero);
  else if (m_nPositionType == kGxPositionTypeRelative)
    particle->startPos = getPosition();

  const float angle = vary(m_fAngle, m_fAngleVar) * kRadiansPerDegree;
  if (m_nEmitterMode == kGxParticleModeGravity) {
    const float speed = vary(m_fSpeed, m_fSpeedVar);
    // An angle of 90 degrees and a speed of 100 give a velocity of about (0, 100).
    particle->modeA.dir = GxPoint(std::cos(angle) * speed, std::sin(angle) * speed);
    particle->modeA.radialAccel = vary(m_fRadialAccel, m_fRadialAccelVar);
    particle->modeA.tangentialAccel = vary(m_fTangentialAccel, m_fTangentialAccelVar);
  } else {
    const float startRadius = vary(m_fStartRadius, m_fStartRadiusVar);
    const float endRadius = vary(m_fEndRadius, m_fEndRadiusVar);
    particle->modeB.radius = startRadius;
    particle->modeB.deltaRadius = m_fEndRadius == kGxParticleStartRadiusEqualToEndRadius
                                      ? 0
                                      : (endRadius - startRadius) / life;
    particle->modeB.angle = angle;
    // Despite its name the field holds radians per second, as update adds it straight to an angle
    // in radians.
    particle->modeB.degreesPerSecond =
        vary(m_fRotatePerSecond, m_fRotatePerSecondVar) * kRadiansPerDegree;
  }
}

// Ends emission only: particles already alive go on until their time runs out. Clearing the
// counter keeps saved-up time from causing births after a restart.
void GxParticleSystem::stopSystem() {
  m_bIsActive = false;
  m_fElapsed = m_fDuration;
  m_fEmitCounter = 0;
}

void GxParticleSystem::resetSystem() {
  m_bIsActive = true;
  m_fElapsed = 0;
  // Particles are not removed here; with no time left they are retired by the next update that
  // runs while the node is visible.
  for (m_uParticleIdx = 0; m_uParticleIdx < m_uParticleCount; ++m_uParticleIdx)
    m_pParticles[m_uParticleIdx].timeToLive = 0;
}

void GxParticleSystem::setScale(float scale) {
  m_bTransformSystemDirty = true;
  GxNode::setScale(scale);
}

void GxParticleSystem::setRotation(float degrees) {
  m_bTransformSystemDirty = true;
  GxNode::setRotation(degrees);
}

void GxParticleSystem::setScaleX(float scale) {
  m_bTransformSystemDirty = true;
  GxNode::setScaleX(scale);
}

void GxParticleSystem::setScaleY(float scale) {
  m_bTransformSystemDirty = true;
  GxNode::setScaleY(scale);
}

bool GxParticleSystem::isBlendAdditive() const { return m_tBlendFunc == kGxBlendAdditive; }

// Has to choose the space by the same rules as initParticle does for startPos, or their difference
// in update would mix coordinates.
GxPoint GxParticleSystem::emitterPosition() {
  if (m_nPositionType == kGxPositionTypeFree) return convertToWorldSpace(GxPointZero);
  if (m_nPositionType == kGxPositionTypeRelative) return getPosition();
  return GxPointZero;
}

void GxParticleSystem::update(float dt) {
  if (m_bIsActive && m_fEmissionRate != 0) {
    // This is the time between births. At 50 per second it is 0.02, so a step of 0.05 from an
    // empty counter gives two births and leaves 0.01 for the next step.
    const float rate = 1.0f / m_fEmissionRate;
    // A full system saves no time, so freed slots are not filled in one burst.
    if (m_uParticleCount < m_uTotalParticles) m_fEmitCounter += dt;
    while (m_uParticleCount < m_uTotalParticles && m_fEmitCounter > rate) {
      addParticle();
      m_fEmitCounter -= rate;
    }
    m_fElapsed += dt;
    if (m_fDuration != kGxParticleDurationInfinity && m_fDuration < m_fElapsed) stopSystem();
  }

  m_uParticleIdx = 0;
  const GxPoint currentPosition = emitterPosition();
  // While hidden, particles neither move nor age, though births above go on up to the limit.
  if (isVisible()) {
    while (m_uParticleIdx < m_uParticleCount) {
      gxParticle* p = &m_pParticles[m_uParticleIdx];
      p->timeToLive -= dt;
      p->age += dt;
      if (p->timeToLive > 0) {
        if (m_nEmitterMode == kGxParticleModeGravity) {
          GxPoint radial;
          // A particle exactly at the origin has no outward direction, and normalizing it would
          // mean dividing by a length of zero.
          if (p->pos.x != 0 || p->pos.y != 0) radial = p->pos.normalize();
          // The outward direction turned a quarter left: (1, 0) becomes (0, 1). It is taken before
          // radial is scaled, so that each acceleration applies to a unit vector.
          GxPoint tangential(-radial.y, radial.x);
          tangential = tangential * p->modeA.tangentialAccel;
          radial = radial * p->modeA.radialAccel;
          // The velocity is advanced first and the new one moves the particle, so swapping these
          // two lines changes the path.
          p->modeA.dir = p->modeA.dir + (radial + tangential + m_tGravity) * dt;
          p->pos = p->pos + p->modeA.dir * dt;
        } else {
          p->modeB.angle += p->modeB.degreesPerSecond * dt;
          p->modeB.radius += p->modeB.deltaRadius * dt;
          // The minus signs put the particle opposite its angle: angle 0 and radius 10 give (−10,
          // 0).
          p->pos.x = -std::cos(p->modeB.angle) * p->modeB.radius;
          p->pos.y = -std::sin(p->modeB.angle) * p->modeB.radius;
        }
        p->color.r += p->deltaColor.r * dt;
        p->color.g += p->deltaColor.g * dt;
        p->color.b += p->deltaColor.b * dt;
        p->baseAlpha += p->deltaColor.a * dt;
        // The fade is applied to baseAlpha afresh each time, so it does not compound. With base
        // 0.8, a fade-in of 2 s and age 0.5 the alpha is 0.2. Where both fades apply, the fade-in
        // wins.
        if (m_fFadeInTime > kShortestFade && p->age < m_fFadeInTime)
          p->color.a = p->baseAlpha * p->age / m_fFadeInTime;
        else if (m_fFadeOutTime > kShortestFade && p->timeToLive < m_fFadeOutTime)
          p->color.a = p->baseAlpha * p->timeToLive / m_fFadeOutTime;
        else
          p->color.a = p->baseAlpha;
        p->size = std::max(0.0f, p->size + p->deltaSize * dt);
        p->rotation += p->deltaRotation * dt;

        GxPoint drawn = p->pos;
        // Takes back the emitter's movement since the birth, so the particle does not follow it.
        // Born at x 100 with offset 5, and the emitter now at 130, it is drawn at 5 − 30 = −25,
        // which is still 105 overall.
        if (m_nPositionType == kGxPositionTypeFree || m_nPositionType == kGxPositionTypeRelative)
          drawn = p->pos - (currentPosition - p->startPos);
        updateQuadWithParticle(p, drawn);
        ++m_uParticleIdx;
      } else {
        // The last live particle takes the dead one's place.
        if (m_uParticleIdx != m_uParticleCount - 1) *p = m_pParticles[m_uParticleCount - 1];
        --m_uParticleCount;
        if (m_uParticleCount == 0 && m_bIsAutoRemoveOnFinish) {
          unscheduleUpdate();
          if (GxNode* parent = getParent()) parent->removeChild(this, true);
          // The parent may have held the last reference, so no member may be touched after the
          // removal.
          return;
        }
      }
    }
    m_bTransformSystemDirty = false;
  }
  postStep();
}

// A step of zero length ages and moves nothing but passes the live particles to
// updateQuadWithParticle again, which refreshes them after a change of position or transform.
void GxParticleSystem::updateWithNoTime() { update(0); }

void GxParticleSystem::updateQuadWithParticle(gxParticle*, const GxPoint&) {}

void GxParticleSystem::postStep() {}

void GxParticleSystem::setTexture(GxTexture2D* texture) {
  if (texture == m_pTexture) return;
  // The new texture is retained before the old one is released, and the blend is fitted only once
  // m_pTexture holds the new one.
  if (texture) texture->retain();
  if (m_pTexture) m_pTexture->release();
  m_pTexture = texture;
  updateBlendFunc();
}

void GxParticleSystem::setBlendFunc(_gxBlendFunc blendFunc) {
  if (blendFunc == m_tBlendFunc) return;
  m_tBlendFunc = blendFunc;
  updateBlendFunc();
}

// No texture counts as premultiplied here; updateBlendFunc corrects that when one without
// premultiplied alpha is set.
void GxParticleSystem::setBlendAdditive(bool additive) {
  if (additive)
    m_tBlendFunc = kGxBlendAdditive;
  else if (!m_pTexture || m_pTexture->hasPremultipliedAlpha())
    m_tBlendFunc = kGxBlendPremultiplied;
  else
    m_tBlendFunc = kGxBlendNonPremultiplied;
}

void GxParticleSystem::updateBlendFunc() {
  if (!m_pTexture) return;
  m_bOpacityModifyRGB = false;
  // Only the premultiplied blend is fitted to the texture; others stay as chosen. The switch goes
  // one way: once changed to non-premultiplied, a later premultiplied texture does not change it
  // back.
  if (m_tBlendFunc == kGxBlendPremultiplied) {
    if (m_pTexture->hasPremultipliedAlpha())
      m_bOpacityModifyRGB = true;
    else
      m_tBlendFunc = kGxBlendNonPremultiplied;
  }
}

}  // namespace gx

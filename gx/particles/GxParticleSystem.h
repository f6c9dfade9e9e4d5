#pragma once

#include <string>

#include "gx/render/GxDrawingPrimitives.h"
#include "gx/render/GxProtocols.h"
#include "gx/scene/GxNode.h"

namespace gx {

class GxDictionary;
class GxTexture2D;

// One live particle.
struct gxParticle {
  GxPoint pos;       // in the system's space, before the position-type shift
  GxPoint startPos;  // the emitter's position at birth
  _gxColor4F color;  // as drawn; a is the alpha after fading
  _gxColor4F deltaColor;
  float size;
  float deltaSize;
  float rotation;
  float deltaRotation;
  float timeToLive;
  unsigned int atlasIndex;
  struct {  // gravity mode
    GxPoint dir;
    float radialAccel;
    float tangentialAccel;
  } modeA;
  struct {  // radius mode
    float angle;  // radians
    float degreesPerSecond;  // radians per second
    float radius;
    float deltaRadius;
  } modeB;
  float baseAlpha;  // alpha before fading
  float age;
};

enum GxParticlePositionType {
  kGxPositionTypeFree = 0,      // particles stay where they were emitted in the world
  kGxPositionTypeRelative = 1,  // particles follow the emitter's parent
  kGxPositionTypeGrouped = 2,   // particles move with the emitter
};

enum GxParticleEmitterMode {
  kGxParticleModeGravity = 0,
  kGxParticleModeRadius = 1,
};

// Duration and end size or radius values with a meaning of their own.
inline constexpr float kGxParticleDurationInfinity = -1;
inline constexpr float kGxParticleStartSizeEqualToEndSize = -1;
inline constexpr float kGxParticleStartRadiusEqualToEndRadius = -1;

// An emitter node configured from a particle property list: emits particles
// at a rate, moves them in gravity or radius mode, and interpolates colour,
// size and spin over their lives, with an optional fade in and out of alpha by
// age. Random variances use the C library's rand(), so srand() makes a run
// repeatable. Subclasses draw the particles (GxParticleSystemQuad). Main
// thread only.
class GxParticleSystem : public GxNode, public GxTextureProtocol {
 public:
  // Most particles one system holds: its quads are drawn with 16-bit indices,
  // four vertices a particle.
  static constexpr unsigned int kMaxParticles = 65536 / 4;

  GxParticleSystem();
  ~GxParticleSystem() override;

  // Reads the particle file (a property list) and initialises from it.
  bool initWithFile(const char* plistFile);
  // The file the dictionary came from, when the caller read it itself: names
  // inside it are relative to that file.
  void SetPlistFile(const char* name);
  bool initWithDictionary(GxDictionary* dictionary);
  // Seconds over which each particle's alpha rises after its birth and falls
  // before its death; 0.1 or less turns a fade off.
  void SetFadeTime(float fadeIn, float fadeOut);

  // Emits one particle; false when the system is full.
  bool addParticle();
  void initParticle(gxParticle* particle);
  // Stops emitting; live particles finish their lives.
  void stopSystem();
  // Kills every live particle (on the next update) and emits again.
  void resetSystem();

  // The node that would draw the particles in an atlas of its own. No such
  // node exists in this engine: drawing never reads it, and every quad
  // belongs to the system itself.
  virtual GxNode* getBatchNode() const { return m_pBatchNode; }
  virtual void setBatchNode(GxNode* batchNode) { m_pBatchNode = batchNode; }
  virtual unsigned int getAtlasIndex() const { return m_uAtlasIndex; }
  virtual void setAtlasIndex(unsigned int index) { m_uAtlasIndex = index; }
  virtual unsigned int getParticleCount() const { return m_uParticleCount; }

  virtual float getDuration() const { return m_fDuration; }
  virtual void setDuration(float duration) { m_fDuration = duration; }
  virtual const GxPoint& getSourcePosition() const { return m_tSourcePosition; }
  virtual void setSourcePosition(const GxPoint& position) { m_tSourcePosition = position; }
  virtual const GxPoint& getPosVar() const { return m_tPosVar; }
  virtual void setPosVar(const GxPoint& variance) { m_tPosVar = variance; }
  virtual float getLife() const { return m_fLife; }
  virtual void setLife(float life) { m_fLife = life; }
  virtual float getLifeVar() const { return m_fLifeVar; }
  virtual void setLifeVar(float variance) { m_fLifeVar = variance; }
  virtual float getAngle() const { return m_fAngle; }
  virtual void setAngle(float degrees) { m_fAngle = degrees; }
  virtual float getAngleVar() const { return m_fAngleVar; }
  virtual void setAngleVar(float degrees) { m_fAngleVar = degrees; }

  // Gravity mode.
  virtual const GxPoint& getGravity() const { return m_tGravity; }
  virtual void setGravity(const GxPoint& gravity) { m_tGravity = gravity; }
  virtual float getSpeed() const { return m_fSpeed; }
  virtual void setSpeed(float speed) { m_fSpeed = speed; }
  virtual float getSpeedVar() const { return m_fSpeedVar; }
  virtual void setSpeedVar(float variance) { m_fSpeedVar = variance; }
  virtual float getTangentialAccel() const { return m_fTangentialAccel; }
  virtual void setTangentialAccel(float accel) { m_fTangentialAccel = accel; }
  virtual float getTangentialAccelVar() const { return m_fTangentialAccelVar; }
  virtual void setTangentialAccelVar(float variance) { m_fTangentialAccelVar = variance; }
  virtual float getRadialAccel() const { return m_fRadialAccel; }
  virtual void setRadialAccel(float accel) { m_fRadialAccel = accel; }
  virtual float getRadialAccelVar() const { return m_fRadialAccelVar; }
  virtual void setRadialAccelVar(float variance) { m_fRadialAccelVar = variance; }

  // Radius mode.
  virtual float getStartRadius() const { return m_fStartRadius; }
  virtual void setStartRadius(float radius) { m_fStartRadius = radius; }
  virtual float getStartRadiusVar() const { return m_fStartRadiusVar; }
  virtual void setStartRadiusVar(float variance) { m_fStartRadiusVar = variance; }
  virtual float getEndRadius() const { return m_fEndRadius; }
  virtual void setEndRadius(float radius) { m_fEndRadius = radius; }
  virtual float getEndRadiusVar() const { return m_fEndRadiusVar; }
  virtual void setEndRadiusVar(float variance) { m_fEndRadiusVar = variance; }
  virtual float getRotatePerSecond() const { return m_fRotatePerSecond; }
  virtual void setRotatePerSecond(float degrees) { m_fRotatePerSecond = degrees; }
  virtual float getRotatePerSecondVar() const { return m_fRotatePerSecondVar; }
  virtual void setRotatePerSecondVar(float degrees) { m_fRotatePerSecondVar = degrees; }

  // The four mark the emitter's transform as changed.
  void setScale(float scale) override;
  void setRotation(float degrees) override;
  void setScaleX(float scale) override;
  void setScaleY(float scale) override;

  virtual bool isActive() const { return m_bIsActive; }
  // Additive: (source alpha, one).
  virtual bool isBlendAdditive() const;
  virtual void setBlendAdditive(bool additive);

  virtual float getStartSize() const { return m_fStartSize; }
  virtual void setStartSize(float size) { m_fStartSize = size; }
  virtual float getStartSizeVar() const { return m_fStartSizeVar; }
  virtual void setStartSizeVar(float variance) { m_fStartSizeVar = variance; }
  virtual float getEndSize() const { return m_fEndSize; }
  virtual void setEndSize(float size) { m_fEndSize = size; }
  virtual float getEndSizeVar() const { return m_fEndSizeVar; }
  virtual void setEndSizeVar(float variance) { m_fEndSizeVar = variance; }
  virtual const _gxColor4F& getStartColor() const { return m_tStartColor; }
  virtual void setStartColor(const _gxColor4F& color) { m_tStartColor = color; }
  virtual const _gxColor4F& getStartColorVar() const { return m_tStartColorVar; }
  virtual void setStartColorVar(const _gxColor4F& color) { m_tStartColorVar = color; }
  virtual const _gxColor4F& getEndColor() const { return m_tEndColor; }
  virtual void setEndColor(const _gxColor4F& color) { m_tEndColor = color; }
  virtual const _gxColor4F& getEndColorVar() const { return m_tEndColorVar; }
  virtual void setEndColorVar(const _gxColor4F& color) { m_tEndColorVar = color; }
  virtual float getStartSpin() const { return m_fStartSpin; }
  virtual void setStartSpin(float degrees) { m_fStartSpin = degrees; }
  virtual float getStartSpinVar() const { return m_fStartSpinVar; }
  virtual void setStartSpinVar(float degrees) { m_fStartSpinVar = degrees; }
  virtual float getEndSpin() const { return m_fEndSpin; }
  virtual void setEndSpin(float degrees) { m_fEndSpin = degrees; }
  virtual float getEndSpinVar() const { return m_fEndSpinVar; }
  virtual void setEndSpinVar(float degrees) { m_fEndSpinVar = degrees; }
  virtual float getEmissionRate() const { return m_fEmissionRate; }
  virtual void setEmissionRate(float rate) { m_fEmissionRate = rate; }
  virtual unsigned int getTotalParticles() const { return m_uTotalParticles; }
  // At most the particles allocated (the quad system grows them).
  virtual void setTotalParticles(unsigned int total);

  // Retained; a new texture fits the blend function to its alpha.
  GxTexture2D* getTexture() override { return m_pTexture; }
  void setTexture(GxTexture2D* texture) override;
  _gxBlendFunc getBlendFunc() override { return m_tBlendFunc; }
  // Stores the pair when it changes and fits it to the texture.
  void setBlendFunc(_gxBlendFunc blendFunc) override;

  virtual bool isOpacityModifyRGB() const { return m_bOpacityModifyRGB; }
  virtual void setOpacityModifyRGB(bool modify) { m_bOpacityModifyRGB = modify; }
  virtual int getPositionType() const { return m_nPositionType; }
  virtual void setPositionType(int type) { m_nPositionType = type; }
  virtual bool isAutoRemoveOnFinish() const { return m_bIsAutoRemoveOnFinish; }
  virtual void setAutoRemoveOnFinish(bool remove) { m_bIsAutoRemoveOnFinish = remove; }
  virtual int getEmitterMode() const { return m_nEmitterMode; }
  virtual void setEmitterMode(int mode) { m_nEmitterMode = mode; }

  // Allocates room for n particles (at most kMaxParticles) and sets the
  // defaults; schedules the per-frame update.
  virtual bool initWithTotalParticles(unsigned int n);
  // Called by update for each live particle with its drawing position.
  virtual void updateQuadWithParticle(gxParticle* particle, const GxPoint& newPosition);
  // Called once at the end of each update.
  virtual void postStep();
  virtual void updateWithNoTime();
  // With a texture: premultiplied textures draw with (one, one minus source
  // alpha) and the colours multiplied by alpha, others with (source alpha, one
  // minus source alpha); a pair other than the first is kept.
  virtual void updateBlendFunc();

  // One simulation step of dt seconds.
  void update(float dt) override;

  const std::string& getPlistFile() const { return m_sPlistFile; }
  float getFadeInTime() const { return m_fFadeInTime; }
  float getFadeOutTime() const { return m_fFadeOutTime; }

 protected:
  // Everything of the file after the particle count; false when it cannot be used.
  bool readSettings(GxDictionary* dictionary);
  // The image file named by the description, or else the image it embeds
  // (base64 of a gzip or zlib stream); true without either.
  bool readTexture(GxDictionary* dictionary);
  // The emitter's position that particles are emitted from and drawn
  // relative to, by position type.
  GxPoint emitterPosition();

  std::string m_sPlistFile;
  float m_fElapsed = 0;
  GxPoint m_tGravity;
  float m_fSpeed = 0, m_fSpeedVar = 0;
  float m_fTangentialAccel = 0, m_fTangentialAccelVar = 0;
  float m_fRadialAccel = 0, m_fRadialAccelVar = 0;
  float m_fStartRadius = 0, m_fStartRadiusVar = 0;
  float m_fEndRadius = 0, m_fEndRadiusVar = 0;
  float m_fRotatePerSecond = 0, m_fRotatePerSecondVar = 0;
  gxParticle* m_pParticles = nullptr;
  float m_fEmitCounter = 0;
  // During an update the next live particle; after it, the quads to draw.
  unsigned int m_uParticleIdx = 0;
  GxNode* m_pBatchNode = nullptr;  // not retained
  unsigned int m_uAtlasIndex = 0;
  bool m_bTransformSystemDirty = false;
  unsigned int m_uAllocatedParticles = 0;
  bool m_bIsActive = true;
  unsigned int m_uParticleCount = 0;
  float m_fDuration = 0;
  GxPoint m_tSourcePosition;
  GxPoint m_tPosVar;
  float m_fLife = 0, m_fLifeVar = 0;
  float m_fAngle = 0, m_fAngleVar = 0;
  float m_fStartSize = 0, m_fStartSizeVar = 0;
  float m_fEndSize = 0, m_fEndSizeVar = 0;
  _gxColor4F m_tStartColor{}, m_tStartColorVar{};
  _gxColor4F m_tEndColor{}, m_tEndColorVar{};
  float m_fStartSpin = 0, m_fStartSpinVar = 0;
  float m_fEndSpin = 0, m_fEndSpinVar = 0;
  float m_fEmissionRate = 0;
  unsigned int m_uTotalParticles = 0;
  GxTexture2D* m_pTexture = nullptr;
  _gxBlendFunc m_tBlendFunc = kGxBlendPremultiplied;
  bool m_bOpacityModifyRGB = false;
  int m_nPositionType = kGxPositionTypeFree;
  bool m_bIsAutoRemoveOnFinish = false;
  int m_nEmitterMode = kGxParticleModeGravity;
  float m_fFadeInTime = 0;
  float m_fFadeOutTime = 0;
};

}  // namespace gx

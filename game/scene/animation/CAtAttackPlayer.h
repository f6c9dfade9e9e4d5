#pragma once

#include "game/scene/animation/ActionType.h"
#include "gx/base/GxColor.h"
#include "gx/render/GxQuad.h"
#include "gx/scene/GxLayer.h"

#include <map>
#include <string>

namespace gx {
class GxSprite;
namespace extension {
class GxArmature;
}
}  // namespace gx

class CAtEffectPlayer;
class CSmActionCtrlForever;
struct SAtActionEventInfo;
struct SAtAttack;

// Draws one figure from an attack definition and plays its actions: a frame
// figure shows one sprite sheet per action type, an armature figure plays the
// movements of one armature. Frame events show effects, play sounds, shake
// the scene and switch the armature's colour flash and trade-model display.
// On top run a colour flash, a fade-out or a highlighted drawing, and an
// armature figure can wear equipment variants.
class CAtAttackPlayer : public gx::GxLayer {
 public:
  static constexpr int kActionCount = OBJ_ACTION_TYPE_COUNT;

  // A new unbuilt player, autoreleased.
  static CAtAttackPlayer* create();

  ~CAtAttackPlayer() override;

  // Builds the figure of the attack definition. Without preload the player
  // updates every frame; with preload every frame set is loaded hidden and the
  // event effects made, and nothing updates. False when already built or the
  // definition is unknown.
  bool Build(int attackId, bool preload);
  // Plays an action type (0 to 25) facing left (direction 0) or right (any
  // other value), looping or once. False when the figure cannot play it, its
  // sheet cannot be loaded included; the current action then plays on.
  bool PlayAction(int type, int direction, bool loop);
  // Whether the figure can play the action type.
  bool HasAction(int type) const;
  // Whether the current action has played through once.
  bool IsActionDoneOnce() const;

  // Tints the figure from white to the colour over inTime and back over outTime.
  void Flash(float inTime, unsigned char red, unsigned char green, unsigned char blue, float outTime);
  // Fades the figure out over the time, then calls the callback on its target
  // (once; never for a time of 0.001 s or less). The callback may remove the
  // figure.
  void FadeOut(float time, gx::SEL_CALLFUNC callback, gx::GxObject* target);
  // Draws the figure highlighted for the time.
  void HighLight(float time);
  // The armature's pulsing colour flash; nothing for frame figures.
  void SetColorEffect(bool on, const gx::_gxColor4B& color, float period, float strength);
  // Dresses an armature figure in an equipment variant; an id the definition
  // lacks takes the worn one off. False for frame figures and when the
  // variant's texture cannot be loaded.
  bool ChangeEquip(int variantId);
  void Clear() {}

  bool IsBuild() const { return m_bBuilt; }
  int GetCurDir() const { return m_nDirection; }
  int GetPlayAttackType() const { return m_nCurAction; }
  const gx::GxSize& GetContentSize() const { return m_tBoundSize; }
  gx::GxPoint GetHeadPosition() const { return m_tHeadPoint; }
  int GetBoundBoxWidth() const { return m_nBoundBoxWidth; }
  // 0 none, 2 fading out, 3 highlighted.
  int GetFade() const { return m_nFadeMode; }
  void SetIsSelfPlayer(bool self) { m_bSelfPlayer = self; }
  int GetAttackID() const { return m_nAttackID; }
  int GetEquipID() const { return m_nEquipID; }
  // The drawn armature, or null; the sprite of an action type, or null.
  gx::extension::GxArmature* GetArmature() const { return m_pArmature; }
  gx::GxSprite* GetActionSprite(int type) const;

  void cleanup() override;
  // The per-frame update.
  virtual void UpdateAction(float dt);

 private:
  const SAtAttack* Attack() const;
  bool LoadAction(int type, bool hidden);
  void MakeControl(int type);
  void MirrorSprite(int type) const;
  void RunEvents(const SAtAttack& attack, int fromFrame, int toFrame);
  void RunEvent(const SAtAttack& attack, const SAtActionEventInfo& event);
  CAtEffectPlayer* GetEventEffect(int effectId);
  // The sprite of the current action, when loaded.
  gx::GxSprite* CurrentSprite() const;
  void UpdateFlash(float dt);
  void UpdateFade(float dt);
  void ApplyColor(const gx::_gxColor3B& color);
  void ApplyOpacity(unsigned char opacity);
  void ApplyHighLight(bool on);
  void TakeOffEquip();
  void BuildArmature(const SAtAttack& attack);
  void RemoveNodes();

  gx::SEL_CALLFUNC m_pFadeCallback = nullptr;
  gx::GxObject* m_pFadeTarget = nullptr;
  bool m_bBuilt = false;
  bool m_bArmatureMode = false;
  gx::GxSprite* m_pSprites[kActionCount] = {};
  CSmActionCtrlForever* m_pControls[kActionCount] = {};
  gx::extension::GxArmature* m_pArmature = nullptr;
  int m_nFrameCounts[kActionCount] = {};
  int m_nDirection = 1;
  int m_nAttackID = -1;
  int m_nCurAction = 0;
  int m_nLastFrame = -1;
  unsigned m_nLastPass = 0;  // passes of the current action's control seen by the update
  std::map<int, CAtEffectPlayer*> m_EventEffects;
  gx::GxSize m_tBoundSize;
  float m_fFlashRemaining = 0;
  float m_fFlashIn = 0;
  float m_fFlashOut = 0;
  gx::_gxColor3B m_tFlashColor{255, 255, 255};
  int m_nFadeMode = 0;
  float m_fFadeRemaining = 0;
  float m_fFadeTotal = 0;
  bool m_bSelfPlayer = false;
  bool m_bPlayedOnce = false;
  int m_nBoundBoxWidth = 100;
  gx::GxPoint m_tHeadPoint;
  int m_nEquipID = -1;
  CAtEffectPlayer* m_pEquipEffect = nullptr;
  std::string m_strArmaturePath;  // export registered by Build
};

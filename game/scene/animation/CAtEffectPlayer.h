#pragma once

#include "game/scene/animation/SEffectyPlayCtrl.h"
#include "gx/scene/GxLayer.h"

#include <vector>

// Plays one composed effect of the effect store: each part (a particle system
// or a looping frame animation) starts at its time, moves, fades and ends;
// the player stops itself once every part has ended and more than a second
// has passed since Play and since the last particle part started. Built once,
// played as often as wanted; with remove-when-done it leaves its parent when
// it stops.
class CAtEffectPlayer : public gx::GxLayer {
 public:
  // A new unbuilt player, autoreleased.
  static CAtEffectPlayer* create();
  ~CAtEffectPlayer() override;

  // Builds the parts of the effect, hidden, and schedules the update. False
  // when already built or the effect is unknown. A part whose sheet is not in
  // the sheet index, whose property list cannot be read, or whose frames are
  // missing is left out.
  bool Build(int effectId);
  // Starts the effect from time 0 with the z order among the player's
  // siblings; direction 1 plays it as authored, any other value mirrors it.
  // False when not built.
  bool Play(int zOrder, bool removeWhenDone, int direction);
  // Stops and hides every part; with remove-when-done the player leaves its
  // parent (it stays alive until the current frame ends).
  void Stop();
  bool IsBuild() const { return m_bBuilt; }
  bool IsPlay() const { return m_bPlaying; }
  // The effect of the last Build that found it in the store; -1 before.
  int GetEffectID() const { return m_nEffectID; }
  bool HasParticleParts() const;
  // From now on a clean-up keeps the built parts and their frame controls
  // (for an effect pool), so that Rewind can make the player ready to play
  // again.
  void KeepPartsOnCleanup();
  // A built player that kept its parts, cleaned up and out of the tree,
  // made as Build left it: stopped, its parts hidden at their places on
  // their first frames, at the origin with z order 0, its update scheduled.
  void Rewind();

  void cleanup() override;
  // The per-frame update.
  virtual void UpdateEffect(float dt);

  const std::vector<SEffectyPlayCtrl>& GetParts() const { return m_Parts; }

 private:
  void BuildPart(const SEffectPlistCtrl& part);
  void StartPart(SEffectyPlayCtrl& part);
  void PlacePart(const SEffectyPlayCtrl& part, int x, int y);
  // Moves and fades a started part; true when it has ended.
  bool UpdatePart(SEffectyPlayCtrl& part);
  void RemoveParts();

  bool m_bBuilt = false;
  bool m_bPlaying = false;
  bool m_bRemoveWhenDone = false;
  bool m_bKeepParts = false;
  gx::GxPoint m_tOrigin;
  int m_nEffectID = -1;
  float m_fElapsed = 0;
  float m_fStopNotBefore = 1.0f;
  std::vector<SEffectyPlayCtrl> m_Parts;
  int m_nDirection = 1;
};

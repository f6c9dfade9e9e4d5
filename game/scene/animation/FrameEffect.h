#pragma once

#include <string>

namespace gx {
class GxAnimation;
class GxSpriteFrame;
}  // namespace gx

// A named frame effect of the effect layers: the sheet
// "Images/god_res/Effect/<name>.plist" with its ".png", frames "<name>_0000.png"
// on (or from 0001 when there is no 0000).
struct SFrameEffect {
  gx::GxSpriteFrame* m_pFirstFrame = nullptr;
  // Shared by every layer of the name, 1/16 s per frame; kept until the
  // director's purge empties the sprite-frame cache.
  gx::GxAnimation* m_pAnimation = nullptr;
};

// Adds the effect's sheet to the sprite-frame cache once, finds its first
// frame and makes (once) its animation of at most 50 frames. False, changing
// nothing, when the name is not a plain file name (logged) or the sheet has
// neither frame 0 nor frame 1.
bool LoadFrameEffect(const std::string& name, SFrameEffect& effect);

// Seconds per frame of the named frame effects.
inline constexpr float kFrameEffectDelay = 0.0625f;

/*
 * Turns an effect name into its first frame and a shared animation by way of two maps: the sheets
 * already added and the animations already made. A call checks the name, adds the sheet if it is
 * new, looks for the first frame and only then finds or builds the animation. Both maps stand for
 * what the sprite-frame cache holds, so the purge empties them together.
 */
#include "game/scene/animation/FrameEffect.h"

#include "game/data/ResourceName.h"
#include "game/ui/LoadedPlistMap.h"
#include "gx/base/GxArray.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteFrameCache.h"

#include <cstdio>
#include <map>

namespace {

const char kEffectFolder[] = "Images/god_res/Effect/";
constexpr int kMostFrames = 50;

// Every frame effect's animation by name, retained for the process's life.
std::map<std::string, gx::GxAnimation*> g_EffectAnimationMap;

// A purge of the director empties the sprite-frame cache: the sheets must be
// added again and the animations made again from their new frames.
void PurgeFrameEffects() {
  for (auto& [name, animation] : g_EffectAnimationMap) animation->release();
  g_EffectAnimationMap.clear();
  // An entry left here would make the next load skip adding its sheet, and its frames would not be
  // found in the emptied cache.
  g_LoadedPlistMap.clear();
}

gx::GxSpriteFrame* Frame(const std::string& name, int number) {
  char frame[300];
  // Number 7 of "fire" gives "fire_0007.png"; a result over 299 characters is cut to fit the
  // buffer.
  std::snprintf(frame, sizeof frame, "%s_%04d.png", name.c_str(), number);
  return gx::GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
}

}  // namespace

bool LoadFrameEffect(const std::string& name, SFrameEffect& effect) {
  // Checked before the name becomes part of a path and before either map is touched.
  if (!IsPlainFileName(name)) {
    gx::GxLog("%s: effect name \"%s\" is not a plain file name, not shown", kEffectFolder,
              LoggableName(name).c_str());
    return false;
  }
  const std::string sheet = kEffectFolder + name + ".plist";
  gx::GxDirector::registerCachePurge(gx::GxCachePurgeRank::SheetRegistries, &PurgeFrameEffects);
  if (g_LoadedPlistMap.find(sheet) == g_LoadedPlistMap.end()) {
    const std::string texture = kEffectFolder + name + ".png";
    gx::GxSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet.c_str(), texture.c_str());
    g_LoadedPlistMap[sheet] = 0;
  }
  int first = 0;
  gx::GxSpriteFrame* firstFrame = Frame(name, 0);
  if (!firstFrame) {
    first = 1;
    firstFrame = Frame(name, 1);
  }
  if (!firstFrame) {
    gx::GxLog("%s: has neither frame %s_0000.png nor %s_0001.png, effect not shown", sheet.c_str(),
              name.c_str(), name.c_str());
    return false;
  }
  auto cached = g_EffectAnimationMap.find(name);
  if (cached == g_EffectAnimationMap.end()) {
    gx::GxArray* frames = gx::GxArray::create();
    // Ends at the first gap: with frames 0 to 11 and 13, the animation has 12 frames. Counting
    // from 1, the last number tried is 50.
    for (int i = first; i < first + kMostFrames; ++i) {
      gx::GxSpriteFrame* frame = Frame(name, i);
      if (!frame) break;
      frames->addObject(frame);
    }
    gx::GxAnimation* animation = gx::GxAnimation::createWithSpriteFrames(frames, kFrameEffectDelay);
    // The map's own reference, which PurgeFrameEffects gives back.
    animation->retain();
    cached = g_EffectAnimationMap.emplace(name, animation).first;
  }
  effect.m_pFirstFrame = firstFrame;
  // Lent, not handed over: a caller that needs the animation beyond a purge must retain it.
  effect.m_pAnimation = cached->second;
  return true;
}

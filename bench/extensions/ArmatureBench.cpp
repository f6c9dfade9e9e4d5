// 20 armatures of 30 bones each, animated and drawn every frame, beside the
// same 600 pictures as plain sprites moved and drawn in one batch node. A
// third figure is the armatures' animation alone, without drawing. Each drawn
// frame clears, draws and waits for the GL.
//
// Compare the figures side by side with --benchmark_repetitions=N
// --benchmark_enable_random_interleaving: the renderer's speed drifts with
// the machine's load.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxArmatureAnimation.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxDataReaderHelper.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/render/GxTexture2D.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteBatchNode.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteFrameCache.h"
#include "gx/testing/GxTestStage.h"

namespace {

using gx::extension::GxArmature;

constexpr int kArmatures = 20;
constexpr int kBones = 30;
constexpr float kFrame = 1.0f / 60;

// One off-screen surface for the program: skins keep their atlases for the
// life of the process.
gx::GxTestStage& stage() {
  static auto* s = new gx::GxTestStage(960, 640);
  return *s;
}

// A 256 x 16 texture cut into 30 frames "part<i>.png" of 8 x 16.
void loadFrames() {
  std::vector<std::uint8_t> pixels(256 * 16 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
  auto* texture = new gx::GxTexture2D();
  texture->initWithData(pixels.data(), gx::kGxTexture2DPixelFormat_RGBA8888, 256, 16,
                        gx::GxSize(256, 16));
  texture->autorelease();
  gx::GxDictionary* frames = gx::GxDictionary::create();
  for (int i = 0; i < kBones; ++i) {
    gx::GxDictionary* frame = gx::GxDictionary::create();
    std::string rect = "{{" + std::to_string(8 * i) + ",0},{8,16}}";
    frame->setObject(gx::GxString::create(rect.c_str()), "frame");
    frame->setObject(gx::GxString::create("{0,0}"), "offset");
    frame->setObject(gx::GxString::create("{8,16}"), "sourceSize");
    frames->setObject(frame, "part" + std::to_string(i) + ".png");
  }
  gx::GxDictionary* metadata = gx::GxDictionary::create();
  metadata->setObject(gx::GxString::create("2"), "format");
  gx::GxDictionary* sheet = gx::GxDictionary::create();
  sheet->setObject(frames, "frames");
  sheet->setObject(metadata, "metadata");
  gx::GxSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(sheet, texture);
}

// A skeleton whose bone i hangs from bone (i - 1) / 2 and shows part i, and a
// looping movement of 30 frames that turns and moves every bone.
void loadSkeleton() {
  std::string bones, tracks;
  for (int i = 0; i < kBones; ++i) {
    std::string name = "\"bone" + std::to_string(i) + "\"";
    if (i) bones += ",", tracks += ",";
    bones += "{\"name\": " + name + (i ? ", \"parent\": \"bone" + std::to_string((i - 1) / 2) + "\"" : "") +
             ", \"x\": 6, \"z\": " + std::to_string(i) +
             ", \"display_data\": [{\"name\": \"part" + std::to_string(i) + ".png\"}]}";
    tracks += "{\"name\": " + name + ", \"frame_data\": [{\"fi\": 0, \"kX\": 0.2, \"kY\": -0.2},"
              "{\"fi\": 15, \"x\": 2, \"kX\": -0.3, \"kY\": 0.3, \"twE\": 2}, {\"fi\": 29}]}";
  }
  std::string json = R"({"armature_data": [{"name": "figure", "version": 1.2, "bone_data": [)" +
                     bones + R"(]}], "animation_data": [{"name": "figure", "mov_data": [
      {"name": "run", "dr": 30, "to": 0, "mov_bone_data": [)" + tracks + "]}]}]}";
  gx::extension::GxDataReaderHelper::addDataFromJsonCache(json.data(), json.size());
}

struct Crowd {
  Crowd() {
    loadFrames();
    loadSkeleton();
    for (int i = 0; i < kArmatures; ++i) {
      GxArmature* armature = GxArmature::create("figure");
      armature->retain();
      armature->setPosition(gx::GxPoint(60.0f + 170 * (i % 5), 100.0f + 140 * (i / 5)));
      armature->getAnimation()->play("run");
      armature->update(kFrame * i);  // not all in step
      armatures.push_back(armature);
    }
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  ~Crowd() {
    for (GxArmature* armature : armatures) armature->release();
    gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
  }
  std::vector<GxArmature*> armatures;
};

void clearFrame() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool isOpen(benchmark::State& state) {
  if (stage().isOpen()) return true;
  state.SkipWithError("no off-screen GL surface");
  return false;
}

void BM_Armatures20x30AnimatedAndDrawn(benchmark::State& state) {
  if (!isOpen(state)) return;
  Crowd crowd;
  for (auto _ : state) {
    for (GxArmature* armature : crowd.armatures) armature->update(kFrame);
    clearFrame();
    for (GxArmature* armature : crowd.armatures) armature->visit();
    glFinish();
  }
}

void BM_Armatures20x30AnimatedOnly(benchmark::State& state) {
  if (!isOpen(state)) return;
  Crowd crowd;
  for (auto _ : state) {
    for (GxArmature* armature : crowd.armatures) armature->update(kFrame);
  }
}

// The same 600 pictures as sprites in one batch node, each moved and turned
// every frame.
void BM_Sprites600MovedAndDrawn(benchmark::State& state) {
  if (!isOpen(state)) return;
  Crowd crowd;  // the frames
  gx::GxSpriteFrameCache* cache = gx::GxSpriteFrameCache::sharedSpriteFrameCache();
  gx::GxSpriteBatchNode* batch = gx::GxSpriteBatchNode::createWithTexture(
      cache->spriteFrameByName("part0.png")->getTexture(), kArmatures * kBones);
  batch->retain();
  std::vector<gx::GxSprite*> sprites;
  for (int i = 0; i < kArmatures * kBones; ++i) {
    std::string name = "part" + std::to_string(i % kBones) + ".png";
    gx::GxSprite* sprite = gx::GxSprite::createWithSpriteFrame(cache->spriteFrameByName(name.c_str()));
    batch->addChild(sprite);
    sprites.push_back(sprite);
  }
  gx::GxPoolManager::sharedPoolManager()->pop();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kArmatures * kBones; ++i) {
      sprites[i]->setPosition(gx::GxPoint(static_cast<float>((i * 37 + frame) % 900),
                                          static_cast<float>((i * 13) % 600)));
      sprites[i]->setRotation(static_cast<float>((frame + i) % 360));
    }
    clearFrame();
    batch->visit();
    glFinish();
  }
  batch->release();
}

BENCHMARK(BM_Armatures20x30AnimatedAndDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sprites600MovedAndDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Armatures20x30AnimatedOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

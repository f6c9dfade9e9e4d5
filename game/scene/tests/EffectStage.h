#pragma once

#include "game/data/CAtEffectMng.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "gx/base/GxArray.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The engine on an off-screen stage with a running scene, a resource bundle
// of the test's own and an effect store loaded from it. Sheets, particle
// files and effect files are written by the tests.
class EffectStage : public testing::Test {
 protected:
  static constexpr int kSize = 128;

  // A fixture that needs a larger picture sets the stage's size in its constructor.
  EffectStage(int width = kSize, int height = kSize) : m_nWidth(width), m_nHeight(height) {}

  void SetUp() override {
    m_pStage = std::make_unique<gx::GxTestStage>(m_nWidth, m_nHeight);
    ASSERT_TRUE(m_pStage->isOpen());
    gx::GxDirector::sharedDirector()->setProjection(gx::kGxDirectorProjection2D);
    gx::gxSetBundleFolder(m_Bundle.path());
    m_pScene = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pScene);
    m_pStage->frame(0);
  }
  void TearDown() override {
    m_pStage.reset();
    gx::gxSetBundleFolder("");
  }

  void WriteSheet(const std::string& folder, const std::string& base, int first, int count,
                  const char* pattern = "%s_%d.png",
                  const std::vector<std::vector<unsigned char>>& colours = {{255, 0, 0, 255}}) {
    ::WriteSheet(m_Bundle, folder, base, first, count, pattern, colours);
  }
  void WriteParticles(const std::string& path) { ::WriteParticles(m_Bundle, path); }
  // Writes the effect folder and loads a fresh store from it.
  void LoadEffects(const std::map<int, std::string>& sheets,
                   const std::map<int, std::vector<SEffectPlistCtrl>>& effects) {
    WriteEffects(m_Bundle, sheets, effects);
    m_pStore = std::make_unique<CAtEffectMng>();
    ASSERT_TRUE(m_pStore->Load());
  }

  static SEffectPlistCtrl Part(int32_t sheet, float delay = 0, float life = 0) {
    SEffectPlistCtrl part;
    part.m_nPlistID = sheet;
    part.m_fStartDelay = delay;
    part.m_fLifeTime = life;
    return part;
  }

  // The effect players among the node's children.
  static std::vector<CAtEffectPlayer*> Effects(gx::GxNode* node) {
    std::vector<CAtEffectPlayer*> effects;
    for (gx::GxObject* child : *node->getChildren())
      if (auto* effect = dynamic_cast<CAtEffectPlayer*>(child)) effects.push_back(effect);
    return effects;
  }

  void Frames(int count, double seconds = 1.0 / 60) { m_pStage->frames(count, seconds); }

  // What the stage shows, also written as a PNG file of that name in the
  // test's temporary folder for a person to look at.
  std::vector<std::uint8_t> SavePicture(const std::string& name) const {
    const std::vector<std::uint8_t> pixels = m_pStage->pixels();
    const gx::test::Bytes png = gx::test::pngFile(m_nWidth, m_nHeight, gx::test::Bytes(pixels.begin(), pixels.end()));
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
    std::printf("picture: %s\n", path.c_str());
    return pixels;
  }
  // The RGBA of the pixel at (x, y) in points from the bottom left.
  std::vector<int> Pixel(const std::vector<std::uint8_t>& pixels, int x, int y) const {
    const std::uint8_t* p = &pixels[((m_nHeight - 1 - y) * m_nWidth + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  const int m_nWidth;
  const int m_nHeight;
  TempFolder m_Bundle;
  std::unique_ptr<gx::GxTestStage> m_pStage;
  gx::GxScene* m_pScene = nullptr;
  std::unique_ptr<CAtEffectMng> m_pStore;
};

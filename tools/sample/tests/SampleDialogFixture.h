#pragma once

// The sample dialogs' tests: the generated tree written into the stage's own
// folder and read as the client's bundle with its imagesets loaded, a
// 960 × 640 off-screen stage, its pixels and its pictures (written to
// ORLYX_SAMPLE_DIALOGS_PNG's folder when that names one).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/CAtEffectMng.h"

#include "game/dialogs/tests/support/DialogStage.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "tools/sample/tests/ScreenPng.h"
#include "tools/sample/servers/BuiltSampleTree.h"

class SampleDialogFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    ASSERT_TRUE(CopyBuiltSampleTree(m_Stage.Resources().path(), SSamplePorts{}));
    gx::gxSetBundleFolder(m_Stage.Resources().file(kSampleResources));
    ASSERT_TRUE(m_Stage.LoadImagesets());
  }
  void TearDown() override { gx::gxSetBundleFolder(""); }

  // The RGB of the pixel at (x, y), from the top left as in the layouts.
  std::vector<int> Pixel(int x, int y) { return sampletest::StagePixel(m_Stage.Stage().pixels(), x, y); }
  // The tree's effect store, for the dialogs' effect players.
  void LoadEffects() {
    m_pEffects = std::make_unique<CAtEffectMng>();
    ASSERT_TRUE(m_pEffects->Load());
  }
  void WritePng(const char* name) {
    EXPECT_TRUE(m_Stage.WritePng(sampletest::DialogPngPath(m_Stage.Resources().path(), name)));
  }

  dialogkit::CDialogStage m_Stage;
  std::unique_ptr<CAtEffectMng> m_pEffects;
};

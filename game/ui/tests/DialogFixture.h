#pragma once

// Dialog tests: the imageset and layouts of LayoutXml.h in a resource folder,
// read under a 960 × 640 stage whose running scene holds the dialogs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/state/GameData.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/tests/LayoutXml.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

namespace dialog_test {

class DialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.isOpen());
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;  // button clicks stay silent
    gx::gxSetBundleFolder(m_Folder.path());
    WriteTestImageset(m_Folder);
    ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
    m_pScene = gx::GxScene::create();
    m_Stage.director()->runWithScene(m_pScene);
    m_Stage.frame();
  }
  void TearDown() override {
    gx::GxPoolManager::sharedPoolManager()->pop();
    gx::gxSetBundleFolder("");
  }

  void WriteLayout(const std::string& name, const std::vector<SWnd>& tops) {
    m_Folder.write("Images/ui_datafiles/layouts/" + name, LayoutXml(tops));
  }
  // A new dialog in the running scene, built from a layout of these windows.
  CSmUIXMLBase* Build(const std::vector<SWnd>& tops) {
    WriteLayout("test.layout", tops);
    auto* dialog = CSmUIXMLBase::create();
    m_pScene->addChild(dialog);
    EXPECT_TRUE(dialog->BuildByXml("test.layout"));
    return dialog;
  }

  // The colour of the stage pixel at (x, y), counted from the bottom left.
  std::vector<int> Pixel(int x, int y) {
    const std::vector<std::uint8_t> pixels = m_Stage.pixels();
    const std::uint8_t* p = &pixels[((639 - y) * 960 + x) * 4];
    return {p[0], p[1], p[2]};
  }

  gx::GxTestStage m_Stage;
  TempFolder m_Folder;
  gx::GxScene* m_pScene = nullptr;
};

inline const std::vector<int> kRed{255, 0, 0};
inline const std::vector<int> kGreen{0, 255, 0};
inline const std::vector<int> kBlue{0, 0, 255};
inline const std::vector<int> kBlack{0, 0, 0};

}  // namespace dialog_test

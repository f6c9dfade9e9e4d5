#include "game/data/CSmFileUtils.h"
#include "game/data/TextConvert.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/dialogs/root/CSmUIMessageBox.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/BuiltSampleTree.h"
#include "tools/sample/tests/SampleDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The RGB of the pixel at (x, y) in points from the bottom left of 960 × 640.
std::vector<int> Pixel(const std::vector<std::uint8_t>& pixels, int x, int y) {
  const std::uint8_t* p = &pixels[((640 - 1 - y) * 960 + x) * 4];
  return {p[0], p[1], p[2]};
}

// A two-button question of the sample tree's message box on a 960 × 640
// off-screen stage. With ORLYX_SAMPLE_MESSAGEBOX_PNG set the frame is
// written there, to be looked at.
TEST(SampleMessageBox, ATwoButtonQuestionShowsFramedWithBothButtons) {
  gx::GxTestStage stage(960, 640);
  ASSERT_TRUE(stage.isOpen());
  gx::GxDirector::sharedDirector()->setProjection(gx::kGxDirectorProjection2D);
  TempFolder tree;
  ASSERT_TRUE(CopyBuiltSampleTree(tree.path(), SSamplePorts{}));
  gx::gxSetDataFolder(SampleDataFolder().path());
  ASSERT_NE(gx::CSmFileUtils::sharedSmFileUtils(), nullptr);
  gx::gxSetBundleFolder(tree.file(kSampleResources));
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());

  gx::GxScene* scene = gx::GxScene::create();
  stage.director()->runWithScene(scene);
  auto* box = new CSmUIMessageBox();
  scene->addChild(box, 499);
  box->release();
  ASSERT_TRUE(box->BuildDlg());
  box->setVisible(false);
  box->ShowMsg(UTF8ToGB18030("背包已满，是否前往整理？整理后可以继续拾取战利品。"), true, nullptr, nullptr, nullptr, false);
  box->stopAllActions();  // hold the box in place for the picture
  stage.frames(3);

  const std::vector<std::uint8_t> pixels = stage.pixels();
  if (const char* path = std::getenv("ORLYX_SAMPLE_MESSAGEBOX_PNG"); path && *path) {
    gx::test::Bytes opaque(pixels.begin(), pixels.end());
    for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    const gx::test::Bytes png = gx::test::pngFile(960, 640, opaque);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
  }
  // The panel spans x 240 to 720 from y 220 up; the buttons (160 × 48) lie
  // on its row at y 40, spread with three equal gaps of 53 points; their
  // captions start at their left edges.
  const std::vector<int> ok = Pixel(pixels, 240 + 53 + 150, 220 + 40 + 24);
  const std::vector<int> cancel = Pixel(pixels, 240 + 53 + 160 + 53 + 150, 220 + 40 + 24);
  for (const auto& button : {ok, cancel}) {
    EXPECT_GT(button[0], 150);  // the buttons' red
    EXPECT_LT(button[1], 80);
  }
  const std::vector<int> panel = Pixel(pixels, 480, 220 + 20);
  EXPECT_GT(panel[0], 20);  // the frame's brown, not the black around it
  EXPECT_EQ(Pixel(pixels, 100, 100), (std::vector<int>{0, 0, 0}));
  EXPECT_GT(box->getContentSize().height, 40 + 20 + 48 + 10 + 50);

  scene->removeAllChildrenWithCleanup(true);
  gx::gxSetBundleFolder("");
  gx::GxPoolManager::sharedPoolManager()->pop();
}

}  // namespace

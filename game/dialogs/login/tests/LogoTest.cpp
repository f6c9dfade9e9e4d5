/*
 * Checks how the logo screen fades its two pictures, by opacity sampled at chosen times. A case
 * writes its pictures into the bundle folder, then Show builds the dialog and starts the fades,
 * and RunTo steps the stage to each sample time. Pictures must therefore be written before Show.
 * The stage, the scene and the elapsed time are shared through the fixture.
 */
#include "game/dialogs/login/SmUILogo.h"

#include "game/ui/ScreenFitting.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The logo screen on a 960 × 640 stage with the pictures a case asks for,
// written in the form the client reads (".pvr" for a ".png" name).
class Logo : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.isOpen());
    g_ScreenSize = gx::GxSize(960, 640);
    g_ScreenOffset = gx::GxPoint(0, 0);
    gx::gxSetBundleFolder(m_Folder.path());
    m_pScene = gx::GxScene::create();
    m_Stage.director()->runWithScene(m_pScene);
    m_Stage.frame(0);
  }
  // The bundle folder is a global setting that outlasts the fixture, so it is cleared here.
  void TearDown() override { gx::gxSetBundleFolder(""); }

  void WritePicture(const std::string& name, unsigned width, unsigned height) {
    const gx::test::Bytes rgba(static_cast<size_t>(width) * height * 4, 200);
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, width, height, rgba);
    m_Folder.write("Images/ui_datafiles/imagesets/" + name, std::string(pvr.begin(), pvr.end()));
  }
  // The scene keeps the logo after release, so the returned pointer is good only until the logo is
  // removed from it. Resetting m_dElapsed lets one test show several logos in turn.
  CSmUILogo* Show() {
    auto* logo = new CSmUILogo();
    m_pScene->addChild(logo, 0);
    logo->release();
    logo->BuildDlg();
    logo->ShowLogo(true);
    m_Stage.frame(0);  // the actions take their first step at time 0
    m_dElapsed = 0;
    return logo;
  }
  // Runs frames of 1/20 s up to the time t since the logo was shown.
  void RunTo(double t) {
    // The tolerance absorbs the rounding of repeated 0.05 steps, which could otherwise add a
    // frame: RunTo(0.25) from 0 runs five. Time only moves forward, so an earlier t runs nothing.
    while (m_dElapsed + 1e-9 < t) {
      m_Stage.frame(0.05);
      m_dElapsed += 0.05;
    }
  }
  // A missing sprite gives -1, outside the opacity range of 0 to 255.
  static int Opacity(gx::GxSprite* sprite) { return sprite ? sprite->getOpacity() : -1; }

  gx::GxTestStage m_Stage;
  TempFolder m_Folder;
  gx::GxScene* m_pScene = nullptr;
  double m_dElapsed = 0;
};

TEST_F(Logo, ChannelLogoThenGameLogo) {
  WritePicture("qudaologo.pvr", 64, 32);
  WritePicture("login_logo.pvr", 256, 128);
  CSmUILogo* logo = Show();
  gx::GxSprite* channel = logo->GetChannelLogo();
  gx::GxSprite* game = logo->GetGameLogo();
  ASSERT_NE(channel, nullptr);
  ASSERT_NE(game, nullptr);
  // The channel logo covers the screen from the bottom left; the game logo is centred.
  EXPECT_FLOAT_EQ(channel->getScaleX(), 960.0f / 64);
  // The axes stretch independently: 960 / 64 = 15 across, 640 / 32 = 20 up.
  EXPECT_FLOAT_EQ(channel->getScaleY(), 640.0f / 32);
  EXPECT_FLOAT_EQ(game->getPosition().x, 480);
  EXPECT_FLOAT_EQ(game->getPosition().y, 320);
  // The channel logo is half faded in at 0.25 s and gone by 3.0 s; only then does the game logo
  // start, reaching half at 3.5 s. Times must ascend.
  struct SStep {
    double t;
    int channel, game;
  } steps[] = {{0.25, 127, 0}, {1.0, 255, 0}, {2.5, 255, 0}, {3.0, 0, 0}, {3.5, 0, 127}, {4.5, 0, 255}, {9.0, 0, 255}};
  for (const SStep& step : steps) {
    RunTo(step.t);
    EXPECT_NEAR(Opacity(channel), step.channel, 3) << step.t;
    EXPECT_NEAR(Opacity(game), step.game, 3) << step.t;
  }
}

TEST_F(Logo, OnePictureAlone) {
  struct SCase {
    const char* what;
    bool channel, game;
    // Alone, the game logo starts at once instead of waiting 3 s: at 0.55 s it is already about
    // half opaque.
    std::vector<std::pair<double, int>> opacities;  // of the picture present
  } cases[] = {
      {"game logo only", false, true, {{0.05, 10}, {0.55, 137}, {1.05, 255}, {5.0, 255}}},
      {"channel logo only", true, false, {{0.25, 127}, {2.0, 255}, {2.75, 127}, {3.05, 0}}},
  };
  for (const SCase& c : cases) {
    TempFolder folder;
    // A fresh folder for each case keeps the previous case's picture from being found.
    gx::gxSetBundleFolder(folder.path());
    const std::string name = c.game ? "login_logo.pvr" : "qudaologo.pvr";
    const gx::test::Bytes rgba(32 * 32 * 4, 200);
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 32, 32, rgba);
    folder.write("Images/ui_datafiles/imagesets/" + name, std::string(pvr.begin(), pvr.end()));
    CSmUILogo* logo = Show();
    EXPECT_EQ(logo->GetGameLogo() != nullptr, c.game) << c.what;
    EXPECT_EQ(logo->GetChannelLogo() != nullptr, c.channel) << c.what;
    gx::GxSprite* sprite = c.game ? logo->GetGameLogo() : logo->GetChannelLogo();
    for (const auto& [t, opacity] : c.opacities) {
      RunTo(t);
      EXPECT_NEAR(Opacity(sprite), opacity, 6) << c.what << " at " << t;
    }
    m_pScene->removeChild(logo, true);
  }
}

TEST_F(Logo, WithoutPicturesOnlyTheVisibilityChanges) {
  CSmUILogo* logo = Show();
  EXPECT_EQ(logo->GetGameLogo(), nullptr);
  EXPECT_EQ(logo->GetChannelLogo(), nullptr);
  EXPECT_EQ(logo->getChildrenCount(), 0u);
  EXPECT_TRUE(logo->isVisible());
  logo->ShowLogo(false);
  EXPECT_FALSE(logo->isVisible());
}

TEST_F(Logo, HidingDuringTheFadesIsImmediate) {
  WritePicture("login_logo.pvr", 32, 32);
  CSmUILogo* logo = Show();
  RunTo(0.5);
  // The game logo is still about half faded in here; the further frame checks that the fade does
  // not show the dialog again.
  logo->ShowLogo(false);
  EXPECT_FALSE(logo->isVisible());
  RunTo(0.55);
  EXPECT_FALSE(logo->isVisible());
}

}  // namespace

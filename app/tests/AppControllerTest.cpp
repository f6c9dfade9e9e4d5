#include "app/client/AppController.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/tests/CStandInApp.h"
#include "app/client/ClientOptions.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/scene/GxDirector.h"

namespace {

// The RGBA pixel at (x, y), top-left origin, of a PNG file; empty on failure.
std::vector<int> PixelOf(const char* path, int x, int y, int* width, int* height) {
  // libpng's simplified reader needs a zeroed struct with the version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) {
    return {};
  }
  // Makes libpng convert whatever the file holds to 4 bytes a pixel, which the index below relies
  // on.
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    return {};
  }
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  // Rows follow each other without gaps: in a picture 1136 wide, (4, 4) is pixel 4548 and starts
  // at byte 18192. The point must lie inside the picture, as it is not checked.
  const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(AppController, HeadlessRunWritesThePictureOfTheLastFrame) {
  CStandInApp app;
  SClientOptions options;
  options.m_bWindowed = false;
  options.m_uFrames = 4;
  options.m_nWidth = 1136;  // wider than 3:2: the design widens to keep the frame's aspect
  options.m_strPngPath = "last_frame.png";
  AppController controller;
  ASSERT_EQ(controller.Run(options), 0);
  // Run must take down the director and the surface before it returns, or the next test would
  // start with the old ones.
  EXPECT_FALSE(gx::GxDirector::hasSharedDirector());
  EXPECT_EQ(gx::GxGLSurface::shared(), nullptr);

  int width = 0;
  int height = 0;
  // The background fills the corners, the turning panel the centre.
  EXPECT_EQ(PixelOf("last_frame.png", 4, 4, &width, &height),
            (std::vector<int>{24, 40, 72, 255}));
  EXPECT_EQ(width, 1136);
  EXPECT_EQ(height, 640);
  // Half of 1136 by 640. The panel turns about this point, so it is covered at any angle.
  EXPECT_EQ(PixelOf("last_frame.png", 568, 320, &width, &height),
            (std::vector<int>{240, 150, 40, 255}));
  std::remove("last_frame.png");
}

// A width of 0 stands for a surface that cannot be made: the run ends with 1 and logs the reason.
TEST(AppController, TellsTheSurfaceSizeOrThatNoSurfaceCanBeHad) {
  const struct {
    int width;
    int result;
    const char* line;
  } cases[] = {{800, 0, "Gx: gx: surface size: 800x640\n"}, {0, 1, "Gx: OpenGL ES 2.O is required.\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    CStandInApp app;
    SClientOptions options;
    options.m_bWindowed = false;
    options.m_uFrames = 1;
    options.m_nWidth = c.width;
    AppController controller;
    // Capture has to begin before Run, since the line is printed during it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.Run(options), c.result);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
  }
}

TEST(AppController, UnwritablePictureFailsTheRun) {
  CStandInApp app;
  SClientOptions options;
  options.m_bWindowed = false;
  options.m_uFrames = 1;
  // The folder does not exist, so the file cannot be opened and the run must give 1 although the
  // frame was drawn.
  options.m_strPngPath = "no_such_folder/frame.png";
  AppController controller;
  EXPECT_EQ(controller.Run(options), 1);
}

// Only frames wider than 3:2 widen the design: 2048x1024 gives 640 * 2048 / 1024 = 1280, while
// 1024x768 keeps 960.
TEST(CStandInApp, DesignSizeKeepsTheFrameAspectWhenWiderThanThreeToTwo) {
  const struct {
    float frameWidth, frameHeight, width, height;
  } cases[] = {{960, 640, 960, 640}, {1136, 640, 1136, 640}, {1024, 768, 960, 640},
               {2048, 1024, 1280, 640}};
  for (const auto& c : cases) {
    float width = 0;
    float height = 0;
    CStandInApp::DesignSizeFor(c.frameWidth, c.frameHeight, &width, &height);
    EXPECT_FLOAT_EQ(width, c.width) << c.frameWidth;
    EXPECT_FLOAT_EQ(height, c.height) << c.frameWidth;
  }
}

}  // namespace

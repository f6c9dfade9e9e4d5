/*
 * Opens GL surfaces without a window, draws through GxGL and checks the pixels that come back, the
 * GL state after reopening, and what happens without a display or with an empty size. One surface
 * is current at a time: open makes it, shared returns it, another open replaces it, and after
 * close shared returns null.
 */
#include "gx/platform/linux/GxGLSurface.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "gx/render/GxGL.h"

namespace {

using gx::GxGL;
using gx::GxGLSurface;

TEST(GxHeadlessSurface, ClearedFrameReadsBackTheClearColour) {
  ASSERT_TRUE(GxGLSurface::open({64, 32, false, "test"}));
  GxGLSurface* surface = GxGLSurface::shared();
  EXPECT_FALSE(surface->isWindowed());
  EXPECT_EQ(surface->getWidth(), 64);
  EXPECT_EQ(surface->getHeight(), 32);
  int depthBits = 0;
  GxGL::getIntegerv(GL_DEPTH_BITS, &depthBits);
  EXPECT_EQ(depthBits, 16);

  // Bottom half red, top half blue (GL counts rows from the bottom).
  GxGL::clearColor(0.0f, 0.0f, 1.0f, 1.0f);
  GxGL::clear(GL_COLOR_BUFFER_BIT);
  GxGL::enable(GL_SCISSOR_TEST);
  // With the scissor test on, clear touches just rows 0 to 15 from the bottom, so the blue above
  // them stays.
  GxGL::scissor(0, 0, 64, 16);
  GxGL::clearColor(1.0f, 0.0f, 0.0f, 1.0f);
  GxGL::clear(GL_COLOR_BUFFER_BIT);
  GxGL::disable(GL_SCISSOR_TEST);

  // Has to be on before the swap, which is when the frame is kept for lastFrame.
  surface->setKeepFrames(true);
  surface->swapBuffers();
  const std::vector<std::uint8_t>& frame = surface->lastFrame();
  ASSERT_EQ(frame.size(), 64u * 32u * 4u);
  const std::uint8_t* top = &frame[0];
  // The kept frame starts with the top row, the reverse of GL's order. (31 * 64 + 63) * 4 = 8188
  // is the last pixel, at the bottom right.
  const std::uint8_t* bottom = &frame[(31 * 64 + 63) * 4];
  EXPECT_EQ((std::vector<int>{top[0], top[1], top[2], top[3]}), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ((std::vector<int>{bottom[0], bottom[1], bottom[2], bottom[3]}),
            (std::vector<int>{255, 0, 0, 255}));
  GxGLSurface::close();
  EXPECT_EQ(GxGLSurface::shared(), nullptr);
}

// The off-screen context outlives its surface; the next surface must find it
// as a new context is, whatever the last one left.
TEST(GxHeadlessSurface, ASurfaceOpenedAgainStartsFromANewContextsState) {
  ASSERT_TRUE(GxGLSurface::open({64, 32, false, "test"}));
  GxGL::clearColor(1.0f, 0.0f, 0.0f, 1.0f);
  GxGL::clear(GL_COLOR_BUFFER_BIT);
  GxGL::enable(GL_SCISSOR_TEST);
  GxGL::scissor(0, 0, 8, 8);
  GxGL::enable(GL_BLEND);
  GxGL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  GxGL::viewport(0, 0, 8, 8);
  // Drops any older error, so that the one raised next is the one left pending.
  GxGL::getError();
  GxGL::enable(0x1234);  // leaves an error pending
  ASSERT_TRUE(GxGLSurface::open({16, 16, false, "test"}));  // another size between
  ASSERT_TRUE(GxGLSurface::open({64, 32, false, "test"}));

  EXPECT_EQ(GxGL::getError(), static_cast<unsigned>(GL_NO_ERROR));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLint value[4] = {};
  // GL's initial state has a source factor of one and a viewport that covers the surface.
  glGetIntegerv(GL_BLEND_SRC_RGB, value);
  EXPECT_EQ(value[0], GL_ONE);
  glGetIntegerv(GL_VIEWPORT, value);
  EXPECT_EQ((std::vector<int>{value[0], value[1], value[2], value[3]}), (std::vector<int>{0, 0, 64, 32}));
  // Nothing has been drawn since the surface was opened, so the red of the earlier clear must not
  // show.
  const std::vector<std::uint8_t> frame = GxGLSurface::shared()->readPixels();
  ASSERT_EQ(frame.size(), 64u * 32u * 4u);
  EXPECT_EQ((std::vector<int>{frame[0], frame[1], frame[2], frame[3]}), (std::vector<int>{0, 0, 0, 0}));
  GxGLSurface::close();
}

TEST(GxHeadlessSurface, WindowAskedForWithoutDisplayFallsBackToHeadless) {
  const char* display = std::getenv("DISPLAY");
  // Copied because unsetenv may invalidate the pointer that getenv returned.
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const bool opened = GxGLSurface::open({32, 16, true, "test"});
  if (!saved.empty()) {
    setenv("DISPLAY", saved.c_str(), 1);
  }
  // Checked after DISPLAY is set again, as a failed ASSERT leaves the test at once.
  ASSERT_TRUE(opened);
  EXPECT_FALSE(GxGLSurface::shared()->isWindowed());
  EXPECT_EQ(GxGLSurface::shared()->getWidth(), 32);
  GxGLSurface::close();
}

TEST(GxHeadlessSurface, RefusesAnEmptySize) { EXPECT_FALSE(GxGLSurface::open({0, 10, false, "t"})); }

}  // namespace

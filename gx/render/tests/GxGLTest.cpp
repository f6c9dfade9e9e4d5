/*
 * Tests the counters and error report of the GxGL wrapper on a small surface of its own. The
 * surface is opened once for the suite, while the counters are static and are reset before each
 * test.
 */
#include "gx/render/GxGL.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "gx/platform/linux/GxGLSurface.h"

namespace {

using gx::GxGL;
using gx::GxGLCall;

class GxGLTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(gx::GxGLSurface::open({16, 16, false, "test"})); }
  static void TearDownTestSuite() { gx::GxGLSurface::close(); }
  void SetUp() override { GxGL::resetCounts(); }
};

TEST_F(GxGLTest, CountsDrawsStateChangesAndCallsByKind) {
  GxGL::clearColor(0, 0, 0, 1);
  GxGL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  GxGL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  GxGL::clear(GL_COLOR_BUFFER_BIT);
  // Draws with zero vertices need no buffers or program, yet count as draws.
  GxGL::drawArrays(GL_TRIANGLES, 0, 0);
  GxGL::drawElements(GL_TRIANGLES, 0, GL_UNSIGNED_SHORT, nullptr);

  EXPECT_EQ(GxGL::count(GxGLCall::BlendFunc), 2u);
  EXPECT_EQ(GxGL::count(GxGLCall::Clear), 1u);
  EXPECT_EQ(GxGL::count(GxGLCall::UseProgram), 0u);
  EXPECT_EQ(GxGL::count(GxGLCall::kCount), 0u);
  EXPECT_EQ(GxGL::draws(), 2u);
  // The clear colour and both blend calls; the wrapper counts repeats. With one clear and two
  // draws that makes the six calls below.
  EXPECT_EQ(GxGL::stateChanges(), 3u);
  EXPECT_EQ(GxGL::calls(), 6u);

  GxGL::resetCounts();
  EXPECT_EQ(GxGL::draws(), 0u);
  EXPECT_EQ(GxGL::count(GxGLCall::BlendFunc), 0u);
}

TEST_F(GxGLTest, StatisticsDrawCounterIsKeptApartFromTestCounts) {
  GxGL::resetDrawsSinceStats();
  GxGL::drawArrays(GL_POINTS, 0, 0);
  GxGL::resetCounts();
  GxGL::drawArrays(GL_POINTS, 0, 0);
  // Resetting the test counts between the draws leaves this counter at 2, while draws() below sees
  // just the later one.
  EXPECT_EQ(GxGL::drawsSinceStats(), 2u);
  GxGL::resetDrawsSinceStats();
  EXPECT_EQ(GxGL::drawsSinceStats(), 0u);
  EXPECT_EQ(GxGL::draws(), 1u);
}

TEST_F(GxGLTest, ReportsThePendingError) {
  // Takes away an error left from before, which would otherwise be reported instead.
  GxGL::getError();
  GxGL::enable(0x1234);  // not a capability
  testing::internal::CaptureStdout();
  GxGL::logPendingError("enable", 7);
  // The first report consumed the error, so this one prints nothing.
  GxGL::logPendingError("enable", 8);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: OpenGL error 0x0500 in enable 7\n");
}

}  // namespace

/*
 * Checks that the state cache passes a GL call on when the state changes and drops it when it does
 * not. Each test makes calls through the cache and compares the number that reached GxGL. Several
 * tests do not reset the counts themselves and so need to start from zero with no matching state
 * cached.
 */
#include "gx/render/GxGLStateCache.h"

#include <GLES2/gl2.h>

#include <functional>

#include "gx/testing/GLFixture.h"

namespace {

using gx::GxGL;
using gx::GxGLCall;

class GxGLStateCacheTest : public gx::test::GLFixture {};

// A state-setting call, paired with the GL call kind by which its effect is counted.
struct RedundantCase {
  const char* what;
  std::function<void()> call;
  GxGLCall counted;
};

TEST_F(GxGLStateCacheTest, RepeatedStateReachesTheGLOnceUntilTheCacheIsInvalidated) {
  unsigned texture = 0;
  GxGL::genTextures(1, &texture);
  const RedundantCase cases[] = {
      {"blend", [] { gx::gxGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }, GxGLCall::BlendFunc},
      {"texture", [&] { gx::gxGLBindTexture2D(texture); }, GxGLCall::BindTexture},
      {"program", [] { gx::gxGLUseProgram(0); }, GxGLCall::UseProgram},
      {"blending", [] { gx::gxGLEnable(gx::kGxGLServerState_AlphaBlend); }, GxGLCall::Enable},
  };
  for (const RedundantCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, state left by an earlier case could make the first call below be skipped, and
    // the count would be 0.
    gx::gxGLInvalidateStateCache();
    GxGL::resetCounts();
    c.call();
    c.call();
    EXPECT_EQ(GxGL::count(c.counted), 1u);
    gx::gxGLInvalidateStateCache();
    c.call();
    // The third call repeats the same value, so it reaches the GL just because the record was
    // dropped.
    EXPECT_EQ(GxGL::count(c.counted), 2u);
  }
  GxGL::deleteTextures(1, &texture);
}

TEST_F(GxGLStateCacheTest, AnotherValueReachesTheGL) {
  gx::gxGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Changes only the source factor, and the next call only the destination, so a cache that
  // compared one of the two would miss a call.
  gx::gxGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gx::gxGLBlendFunc(GL_SRC_ALPHA, GL_ONE);
  EXPECT_EQ(GxGL::count(GxGLCall::BlendFunc), 3u);
  int source = 0, destination = 0;
  // Asks the GL itself, which shows that the last values arrived and were not merely counted.
  GxGL::getIntegerv(GL_BLEND_SRC_RGB, &source);
  GxGL::getIntegerv(GL_BLEND_DST_RGB, &destination);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(destination, GL_ONE);

  gx::gxGLEnable(gx::kGxGLServerState_AlphaBlend);
  gx::gxGLEnable(gx::kGxGLServerState_None);
  // Blending is already off by now, so this adds no second disable.
  gx::gxGLEnable(gx::kGxGLServerState_None);
  EXPECT_EQ(GxGL::count(GxGLCall::Enable), 1u);
  EXPECT_EQ(GxGL::count(GxGLCall::Disable), 1u);
}

TEST_F(GxGLStateCacheTest, DeletingTheBoundTextureForgetsItsBinding) {
  unsigned texture = 0;
  GxGL::genTextures(1, &texture);
  gx::gxGLBindTexture2D(texture);
  gx::gxGLDeleteTexture(texture);
  // The GL may hand out the same number again: the bind must not be skipped.
  gx::gxGLBindTexture2D(texture);
  EXPECT_EQ(GxGL::count(GxGLCall::BindTexture), 2u);
  EXPECT_EQ(GxGL::count(GxGLCall::DeleteTextures), 1u);
}

TEST_F(GxGLStateCacheTest, DeletingTheCurrentProgramForgetsIt) {
  // The program has no shaders and is never linked, as the test looks just at the number of calls.
  const unsigned program = GxGL::createProgram();
  gx::gxGLUseProgram(program);
  gx::gxGLDeleteProgram(program);
  gx::gxGLUseProgram(program);
  EXPECT_EQ(GxGL::count(GxGLCall::UseProgram), 2u);
}

TEST_F(GxGLStateCacheTest, VertexAttribArraysFollowTheFlags) {
  gx::gxGLEnableVertexAttribs(gx::kGxVertexAttribFlag_PosColorTex);
  gx::gxGLEnableVertexAttribs(gx::kGxVertexAttribFlag_PosColorTex);
  // Position, colour and texture each enable one array, and the repeated call adds none.
  EXPECT_EQ(GxGL::count(GxGLCall::EnableVertexAttribArray), 3u);
  gx::gxGLEnableVertexAttribs(gx::kGxVertexAttribFlag_Position);
  // Going down to position alone turns off the other two and leaves the first as it was.
  EXPECT_EQ(GxGL::count(GxGLCall::DisableVertexAttribArray), 2u);
  int enabled[3] = {};
  for (unsigned i = 0; i < 3; ++i) {
    // Calls the GL directly, so the answer does not depend on the cache's own record.
    glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled[i]);
  }
  EXPECT_EQ(enabled[0], GL_TRUE);
  EXPECT_EQ(enabled[1], GL_FALSE);
  EXPECT_EQ(enabled[2], GL_FALSE);
}

}  // namespace

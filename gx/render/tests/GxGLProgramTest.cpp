/*
 * Exercises the shader cache, single programs and solid polygon drawing on a real GL surface.
 * Results are judged in three ways: by the GL calls that GxGL counts, by pixels read back, and by
 * text captured from standard output. The shader cache and the matrix stacks are shared state, so
 * tests that change matrices free them at the end, and counts are reset right before the calls
 * being measured.
 */
#include "gx/render/GxGLProgram.h"

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "gx/base/GxGeometry.h"
#include "gx/render/GxDrawingPrimitives.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/render/GxShaderCache.h"
#include "gx/testing/GLFixture.h"

namespace {

using gx::GxGL;
using gx::GxGLCall;
using gx::GxGLProgram;
using gx::GxShaderCache;

class GxGLProgramTest : public gx::test::GLFixture {};

constexpr const char* kKeys[] = {
    gx::kGxShader_PositionTextureColor, gx::kGxShader_PositionTextureColorAlphaTest,
    gx::kGxShader_PositionColor,        gx::kGxShader_PositionTexture,
    gx::kGxShader_PositionTexture_uColor, gx::kGxShader_PositionTextureA8Color,
    gx::kGxShader_Position_uColor,
};

TEST_F(GxGLProgramTest, BuiltInProgramsLinkAndStayTheSameUntilPurged) {
  // Failed compiles and links are reported on standard output, so an empty capture shows that
  // creating the cache produced no such report.
  testing::internal::CaptureStdout();
  GxShaderCache* cache = GxShaderCache::sharedShaderCache();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  std::vector<GxGLProgram*> programs;
  for (const char* key : kKeys) {
    SCOPED_TRACE(key);
    GxGLProgram* program = cache->programForKey(key);
    // An assertion and not an expectation, because the pointer is used on the next lines.
    ASSERT_NE(program, nullptr);
    int linked = GL_FALSE;
    GxGL::getProgramiv(program->getProgram(), GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    EXPECT_NE(program->getMVPMatrixLocation(), -1);
    // Asking again must give the same object, not a newly built program.
    EXPECT_EQ(cache->programForKey(key), program);
    programs.push_back(program);
  }
  EXPECT_EQ(cache->programForKey("NoSuchShader"), nullptr);

  // The extra reference also keeps the old address occupied, so the program made after the purge
  // cannot happen to get the same pointer and spoil the comparison. The other pointers in the list
  // are not used after the purge.
  programs[0]->retain();  // a node keeps its program across a purge
  GxShaderCache::purgeSharedShaderCache();
  EXPECT_NE(GxShaderCache::sharedShaderCache()->programForKey(kKeys[0]), programs[0]);
  programs[0]->release();
}

TEST_F(GxGLProgramTest, UnchangedUniformValuesAreNotSentAgain) {
  GxGLProgram* program =
      GxShaderCache::sharedShaderCache()->programForKey(gx::kGxShader_Position_uColor);
  // GL sets uniforms on the program in use, so this must come before the setters.
  program->use();
  const int colour = GxGL::getUniformLocation(program->getProgram(), gx::kGxUniformColor);
  GxGL::resetCounts();

  program->setUniformsForBuiltins();
  program->setUniformsForBuiltins();
  // The first call sends the matrix and the second finds it unchanged. The translation below
  // changes the matrix, so the third call sends it again and the count becomes 2.
  EXPECT_EQ(GxGL::count(GxGLCall::UniformMatrix4fv), 1u);
  gx::gxMatrixTranslate(1, 0, 0);
  program->setUniformsForBuiltins();
  EXPECT_EQ(GxGL::count(GxGLCall::UniformMatrix4fv), 2u);
  gx::gxMatrixFreeAll();

  // Two vectors, red and then green. Passing a count of 1 uses just the red one.
  const float red[8] = {1, 0, 0, 1, 0, 1, 0, 1};
  program->setUniformLocationWith4fv(colour, red, 1);
  program->setUniformLocationWith4fv(colour, red, 1);
  // A longer value with the same first vector is a change.
  program->setUniformLocationWith4fv(colour, red, 2);
  // The first and third calls are sent; the repeated one in between is not.
  EXPECT_EQ(GxGL::count(GxGLCall::Uniform4fv), 2u);

  const int pointSize = GxGL::getUniformLocation(program->getProgram(), gx::kGxUniformPointSize);
  program->setUniformLocationWith1f(pointSize, 2.0f);
  program->setUniformLocationWith1f(pointSize, 2.0f);
  program->setUniformLocationWith1f(pointSize, 3.0f);
  // The value 2 is sent once and 3 once.
  EXPECT_EQ(GxGL::count(GxGLCall::Uniform1f), 2u);
}

// The compiles flag is the result expected from the initialiser. Where it is true, the failure has
// to come from linking instead.
struct BrokenCase {
  const char* what;
  const char* vertex;
  const char* fragment;
  bool compiles;
  const char* logged;
};

TEST_F(GxGLProgramTest, CompileAndLinkFailuresAreReportedWithTheLog) {
  const char* vertex = "attribute vec4 a_position; void main() { gl_Position = a_position; }";
  const char* fragment = "void main() { gl_FragColor = vec4(1.0); }";
  // Each case spoils one thing and keeps the rest valid, so the message shows which stage failed.
  // The last has no fragment shader, which passes the compile stage and fails in link.
  const BrokenCase cases[] = {
      {"vertex does not compile", "void main() { nonsense; }", fragment, false,
       "Gx: ERROR: Failed to compile vertex shader: "},
      {"fragment does not compile", vertex, "void main() { gl_FragColor = 1; }", false,
       "Gx: ERROR: Failed to compile fragment shader: "},
      {"no fragment shader to link", vertex, nullptr, true, "Gx: ERROR: Failed to link program "},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* program = new GxGLProgram();
    // The capture spans both compiling and linking, since the message may come from either.
    testing::internal::CaptureStdout();
    EXPECT_EQ(program->initWithVertexShaderByteArray(c.vertex, c.fragment), c.compiles);
    if (c.compiles) {
      EXPECT_FALSE(program->link());
    }
    const std::string log = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(log.rfind(c.logged, 0), 0u) << log;
    // More than one character must follow the prefix, so a bare line end is not enough.
    EXPECT_GT(log.size(), std::string(c.logged).size() + 1) << "the GL's own log follows";
    program->release();
  }
}

TEST_F(GxGLProgramTest, SolidPolygonFillsItsAreaInOneColour) {
  gx::gxMatrixSelect(gx::GxMatrixKind::Projection);
  // One unit equals one pixel, so the polygon's corners below can be read as pixel positions.
  gx::gxMatrixLoad(gx::gxMat4Orthographic(0, kSurfaceSize, 0, kSurfaceSize, -1, 1));
  gx::gxMatrixSelect(gx::GxMatrixKind::ModelView);
  GxGL::viewport(0, 0, kSurfaceSize, kSurfaceSize);
  GxGL::clearColor(0, 0, 0, 1);
  GxGL::clear(GL_COLOR_BUFFER_BIT);
  GxGL::resetCounts();

  // The left half of the surface.
  const gx::GxPoint square[] = {{0, 0}, {32, 0}, {32, 64}, {0, 64}};
  gx::gxDrawSolidPoly(square, 4, {0, 1, 0, 1});
  EXPECT_EQ(GxGL::draws(), 1u);

  const std::vector<std::uint8_t> pixels = gx::GxGLSurface::shared()->readPixels();
  // Four bytes a pixel, row by row: on a surface 64 wide, at(10, 20) starts at byte (20 * 64 + 10)
  // * 4 = 5160.
  auto at = [&](int x, int y) {
    const std::uint8_t* p = &pixels[(y * kSurfaceSize + x) * 4];
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  // The first point lies inside the polygon, which ends at x = 32. The second lies outside and
  // must still show the clear colour.
  EXPECT_EQ(at(10, 20), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(at(50, 20), (std::vector<int>{0, 0, 0, 255}));
  gx::gxMatrixFreeAll();
}

// "u_color" and "u_pointSize" are looked up in the one-colour program once,
// and once more in the program of a shader cache made after a purge.
TEST_F(GxGLProgramTest, SolidPolygonLooksItsUniformsUpOncePerShaderCache) {
  gx::gxMatrixSelect(gx::GxMatrixKind::Projection);
  gx::gxMatrixLoad(gx::gxMat4Orthographic(0, kSurfaceSize, 0, kSurfaceSize, -1, 1));
  gx::gxMatrixSelect(gx::GxMatrixKind::ModelView);
  GxGL::viewport(0, 0, kSurfaceSize, kSurfaceSize);
  const gx::GxPoint square[] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
  // The second round has a new cache and another colour, so uniform locations or values kept from
  // the purged program would show up in the count or the pixel.
  for (const gx::_gxColor4F colour : {gx::_gxColor4F{1, 0, 0, 1}, gx::_gxColor4F{0, 0, 1, 1}}) {
    GxShaderCache::purgeSharedShaderCache();
    // Creates the cache before the counts are reset, so that any lookups made while building it
    // are left out.
    GxShaderCache::sharedShaderCache();
    GxGL::resetCounts();
    for (int i = 0; i < 3; ++i) gx::gxDrawSolidPoly(square, 4, colour);
    // Three draws but two lookups, one for each uniform name.
    EXPECT_EQ(GxGL::count(GxGLCall::GetUniformLocation), 2u);
    // The polygon covers the whole surface, so no clear is needed. A component of 1 reads back as
    // 255.
    EXPECT_EQ(pixelAt(32, 32), (std::vector<int>{static_cast<int>(colour.r * 255), 0,
                                                 static_cast<int>(colour.b * 255), 255}));
  }
  gx::gxMatrixFreeAll();
}

}  // namespace

#include "gx/render/GxDrawingPrimitives.h"

#include <GLES2/gl2.h>

#include "gx/base/GxGeometry.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxShaderCache.h"

namespace gx {

static_assert(sizeof(GxPoint) == 2 * sizeof(float), "points are fed to the GL as they are");

namespace {

// The uniform locations of the one-colour program, looked up once for each
// shader cache: a purge and rebuild of the cache makes new programs.
struct SolidPolyUniforms {
  unsigned generation = 0;
  int colour = -1;
  int pointSize = -1;
};

}  // namespace

void gxDrawSolidPoly(const GxPoint* points, unsigned count, _gxColor4F colour) {
  static SolidPolyUniforms s_uniforms;
  GxShaderCache* cache = GxShaderCache::sharedShaderCache();
  GxGLProgram* program = cache->programForKey(kGxShader_Position_uColor);
  if (s_uniforms.generation != cache->getGeneration()) {
    s_uniforms.generation = cache->getGeneration();
    s_uniforms.colour = GxGL::getUniformLocation(program->getProgram(), kGxUniformColor);
    s_uniforms.pointSize = GxGL::getUniformLocation(program->getProgram(), kGxUniformPointSize);
  }
  program->use();
  program->setUniformsForBuiltins();
  program->setUniformLocationWith4fv(s_uniforms.colour, &colour.r, 1);
  gxGLEnableVertexAttribs(kGxVertexAttribFlag_Position);
  GxGL::vertexAttribPointer(kGxVertexAttrib_Position, 2, GL_FLOAT, false, 0, points);
  GxGL::drawArrays(GL_TRIANGLE_FAN, 0, static_cast<int>(count));
}

}  // namespace gx

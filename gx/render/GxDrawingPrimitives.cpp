#include "gx/render/GxDrawingPrimitives.h"

#include <GLES2/gl2.h>

#include "gx/base/GxGeometry.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxShaderCache.h"

namespace gx {

static_assert(sizeof(GxPoint) == 2 * sizeof(float), "points are fed to the GL as they are");

void gxDrawSolidPoly(const GxPoint* points, unsigned count, _gxColor4F colour) {
  // The program is looked up for every draw: the shader cache may have been
  // purged and rebuilt since the last one.
  GxGLProgram* program =
      GxShaderCache::sharedShaderCache()->programForKey(kGxShader_Position_uColor);
  const int colourLocation = GxGL::getUniformLocation(program->getProgram(), kGxUniformColor);
  program->use();
  program->setUniformsForBuiltins();
  program->setUniformLocationWith4fv(colourLocation, &colour.r, 1);
  gxGLEnableVertexAttribs(kGxVertexAttribFlag_Position);
  GxGL::vertexAttribPointer(kGxVertexAttrib_Position, 2, GL_FLOAT, false, 0, points);
  GxGL::drawArrays(GL_TRIANGLE_FAN, 0, static_cast<int>(count));
}

}  // namespace gx

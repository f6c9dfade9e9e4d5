#pragma once

#include <GLES2/gl2.h>

#include "gx/render/GxGL.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/render/GxQuad.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureAtlas.h"

namespace gx::test {

// A white quad over [left, right] × [bottom, top] in GL clip coordinates
// showing the whole texture (its top row at the top).
inline gxQuad clipQuad(float left, float bottom, float right, float top) {
  const _gxColor4B white{255, 255, 255, 255};
  return {{left, top, 0, white, 0, 0},
          {left, bottom, 0, white, 0, 1},
          {right, top, 0, white, 1, 0},
          {right, bottom, 0, white, 1, 1}};
}

// Clears to opaque black and draws the atlas with the texture-colour program,
// identity matrices and no blending, with nearest filtering.
inline void drawAtlas(GxTextureAtlas* atlas) {
  gxMatrixFreeAll();
  GxGL::viewport(0, 0, 64, 64);
  GxGL::clearColor(0, 0, 0, 1);
  GxGL::clear(GL_COLOR_BUFFER_BIT);
  atlas->getTexture()->setAliasTexParameters();
  GxGLProgram* program =
      GxShaderCache::sharedShaderCache()->programForKey(kGxShader_PositionTextureColor);
  program->use();
  program->setUniformsForBuiltins();
  gxGLEnable(kGxGLServerState_None);
  atlas->drawQuads();
}

// Draws the texture over the whole surface.
inline void drawTexture(GxTexture2D* texture) {
  GxTextureAtlas* atlas = GxTextureAtlas::create(texture, 1);
  const gxQuad quad = clipQuad(-1, -1, 1, 1);
  atlas->updateQuad(&quad, 0);
  drawAtlas(atlas);
}

}  // namespace gx::test

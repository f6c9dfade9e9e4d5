/*
 * Remembers the program, blend factors, texture and attribute arrays last requested, and forwards
 * a request to GL only when it differs. All functions share g_state, which they update together
 * with the GL call. Deletions pass through here too, because GL can reuse a deleted name and a
 * stale entry would make the new object look bound.
 */
#include "gx/render/GxGLStateCache.h"

#include <GLES2/gl2.h>

#include "gx/render/GxGL.h"
#include "gx/render/GxMatrixStack.h"

namespace gx {
namespace {

constexpr int kTextureUnits = 16;
// Zero could not mark an unknown value, since 0 is a real argument that unbinds a texture or
// program. The fields are long so that they can hold -1 beside unsigned names.
constexpr long kUnknown = -1;

// Every value starts unknown, so the first call of each kind reaches the GL.
struct StateCache {
  long program = kUnknown;
  long boundTextures[kTextureUnits] = {kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
                                       kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
                                       kUnknown, kUnknown, kUnknown, kUnknown};
  int activeUnit = 0;
  long blendSource = kUnknown;
  long blendDestination = kUnknown;
  unsigned serverState = 0;
  bool attribPosition = false;
  bool attribColor = false;
  bool attribTexCoords = false;
};

StateCache g_state;

void setAttribArray(bool wanted, bool* current, unsigned index) {
  if (wanted == *current) return;
  if (wanted) {
    GxGL::enableVertexAttribArray(index);
  } else {
    GxGL::disableVertexAttribArray(index);
  }
  *current = wanted;
}

}  // namespace

void gxGLInvalidateStateCache() {
  gxMatrixFreeAll();
  g_state = StateCache{};
}

void gxGLUseProgram(unsigned program) {
  if (program != g_state.program) {
    g_state.program = program;
    GxGL::useProgram(program);
  }
}

void gxGLDeleteProgram(unsigned program) {
  // GL keeps a program that is in use alive until another replaces it; forgetting it here makes
  // the next gxGLUseProgram reach GL.
  if (program == g_state.program) g_state.program = kUnknown;
  GxGL::deleteProgram(program);
}

void gxGLBlendFunc(unsigned source, unsigned destination) {
  // GL takes both factors in one call, so a change of either one sends the pair.
  if (source != g_state.blendSource || destination != g_state.blendDestination) {
    g_state.blendSource = source;
    g_state.blendDestination = destination;
    GxGL::blendFunc(source, destination);
  }
}

void gxGLBindTexture2D(unsigned texture) {
  long& bound = g_state.boundTextures[g_state.activeUnit];
  if (texture != bound) {
    bound = texture;
    GxGL::bindTexture(GL_TEXTURE_2D, texture);
  }
}

void gxGLDeleteTexture(unsigned texture) {
  long& bound = g_state.boundTextures[g_state.activeUnit];
  // GL itself falls back to texture 0 when a bound texture is deleted. Marking the slot unknown
  // makes the next bind go through, whatever its name.
  if (texture == bound) bound = kUnknown;
  GxGL::deleteTextures(1, &texture);
}

// The flags are the whole wanted state, not an addition to it: after a call with the blend flag, a
// call with 0 turns blending off.
void gxGLEnable(unsigned flags) {
  const bool blend = (flags & kGxGLServerState_AlphaBlend) != 0;
  if (blend != ((g_state.serverState & kGxGLServerState_AlphaBlend) != 0)) {
    if (blend) {
      GxGL::enable(GL_BLEND);
      g_state.serverState |= kGxGLServerState_AlphaBlend;
    } else {
      GxGL::disable(GL_BLEND);
      g_state.serverState &= ~static_cast<unsigned>(kGxGLServerState_AlphaBlend);
    }
  }
}

// Arrays whose flag is absent are switched off. Going from 7 (all three) to 5 (position and
// texture coordinates) makes one GL call, which disables the colour array.
void gxGLEnableVertexAttribs(unsigned flags) {
  setAttribArray((flags & kGxVertexAttribFlag_Position) != 0, &g_state.attribPosition,
                 kGxVertexAttrib_Position);
  setAttribArray((flags & kGxVertexAttribFlag_Color) != 0, &g_state.attribColor,
                 kGxVertexAttrib_Color);
  setAttribArray((flags & kGxVertexAttribFlag_TexCoords) != 0, &g_state.attribTexCoords,
                 kGxVertexAttrib_TexCoords);
}

void gxSetProjectionMatrixDirty() {}

}  // namespace gx

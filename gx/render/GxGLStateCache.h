#pragma once

namespace gx {

// Vertex attribute slots, the same in every program.
enum {
  kGxVertexAttrib_Position = 0,
  kGxVertexAttrib_Color = 1,
  kGxVertexAttrib_TexCoords = 2,
};

// Flags of gxGLEnableVertexAttribs: which of the three attribute arrays are on.
enum {
  kGxVertexAttribFlag_None = 0,
  kGxVertexAttribFlag_Position = 1 << 0,
  kGxVertexAttribFlag_Color = 1 << 1,
  kGxVertexAttribFlag_TexCoords = 1 << 2,
  kGxVertexAttribFlag_PosColorTex =
      kGxVertexAttribFlag_Position | kGxVertexAttribFlag_Color | kGxVertexAttribFlag_TexCoords,
};

// Flags of gxGLEnable: the server state a node draws with.
enum {
  kGxGLServerState_None = 0,
  kGxGLServerState_AlphaBlend = 1 << 3,
};

// The GL state cache: these functions remember what they last set and skip
// GL calls that would change nothing. They only know what went through them,
// so every change of these states must use them. Main thread only.

// Forgets everything (the next call of each kind reaches the GL) and resets
// the matrix stacks.
void gxGLInvalidateStateCache();
void gxGLUseProgram(unsigned program);
void gxGLDeleteProgram(unsigned program);
void gxGLBlendFunc(unsigned source, unsigned destination);
// Binds a 2-D texture on the active unit (always unit 0).
void gxGLBindTexture2D(unsigned texture);
void gxGLDeleteTexture(unsigned texture);
// Only the blending flag is handled.
void gxGLEnable(unsigned flags);
void gxGLEnableVertexAttribs(unsigned flags);
// Nothing to do: no projection state is cached.
void gxSetProjectionMatrixDirty();

}  // namespace gx

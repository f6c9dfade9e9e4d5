/*
 * Writes the index pattern of quads and puts quads and indices into GL buffers behind one vertex
 * array object, so that a draw only has to bind that object.
 */
#include "gx/render/GxQuadBuffers.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "gx/render/GxGL.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxQuad.h"

namespace gx {

// Quad 1 starts at vertex 4 and gets 4, 5, 6, 7, 6, 5. Indices are 16 bits wide, so they can
// address at most 16384 quads; the last of these uses vertices 65532 to 65535.
void gxFillQuadIndices(unsigned short* indices, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    const auto first = static_cast<unsigned short>(i * 4);
    unsigned short* index = indices + i * 6;
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first + 3;
    index[4] = first + 2;
    index[5] = first + 1;
  }
}

void gxSetupQuadBuffers(unsigned* vao, unsigned buffers[2], const gxQuad* quads,
                        const unsigned short* indices, unsigned count, int positionSize) {
  GxGL::genVertexArrays(1, vao);
  GxGL::bindVertexArray(*vao);
  GxGL::genBuffers(2, buffers);

  GxGL::bindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  GxGL::bufferData(GL_ARRAY_BUFFER, static_cast<long>(sizeof(gxQuad)) * count, quads,
                   GL_DYNAMIC_DRAW);
  constexpr int kStride = sizeof(gxQuadVertex);
  GxGL::enableVertexAttribArray(kGxVertexAttrib_Position);
  GxGL::vertexAttribPointer(kGxVertexAttrib_Position, positionSize, GL_FLOAT, false, kStride,
                            reinterpret_cast<const void*>(offsetof(gxQuadVertex, x)));
  GxGL::enableVertexAttribArray(kGxVertexAttrib_Color);
  // Normalised: a colour byte of 255 reaches the shader as 1.0.
  GxGL::vertexAttribPointer(kGxVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, true, kStride,
                            reinterpret_cast<const void*>(offsetof(gxQuadVertex, colour)));
  GxGL::enableVertexAttribArray(kGxVertexAttrib_TexCoords);
  GxGL::vertexAttribPointer(kGxVertexAttrib_TexCoords, 2, GL_FLOAT, false, kStride,
                            reinterpret_cast<const void*>(offsetof(gxQuadVertex, u)));

  GxGL::bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  GxGL::bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<long>(sizeof(unsigned short)) * 6 * count,
                   indices, GL_STATIC_DRAW);
  // The element buffer binding is part of the bound vertex array object, so the object is unbound
  // first; clearing that binding before it would leave the object without its indices.
  GxGL::bindVertexArray(0);
  GxGL::bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  GxGL::bindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace gx

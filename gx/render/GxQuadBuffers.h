#pragma once

namespace gx {

struct gxQuad;

// Six indices a quad, two triangles: (top-left, bottom-left, top-right) and
// (bottom-right, top-right, bottom-left).
void gxFillQuadIndices(unsigned short* indices, unsigned count);

// Makes a vertex array object over two new buffers: `count` quads (dynamic)
// and their six indices each (static), with the position (`positionSize`
// floats of each vertex), colour and texture-coordinate attributes bound.
void gxSetupQuadBuffers(unsigned* vao, unsigned buffers[2], const gxQuad* quads,
                        const unsigned short* indices, unsigned count, int positionSize);

}  // namespace gx

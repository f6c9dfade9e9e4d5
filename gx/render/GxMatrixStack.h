#pragma once

namespace gx {

struct GxMat4;

// The two process-wide matrix stacks that drawing reads (main thread only).
// Each starts with one identity matrix; the calls below act on the top of the
// selected stack.
enum class GxMatrixKind { Projection, ModelView };

void gxMatrixSelect(GxMatrixKind kind);
void gxMatrixLoadIdentity();
void gxMatrixLoad(const GxMat4& matrix);
// top = top × matrix (the matrix acts first on drawn vertices).
void gxMatrixMultiply(const GxMat4& matrix);
void gxMatrixTranslate(float x, float y, float z);
// Pushes a copy of the top; popping never removes the bottom matrix.
void gxMatrixPush();
void gxMatrixPop();
const GxMat4& gxMatrixCurrent(GxMatrixKind kind);
int gxMatrixStackDepth(GxMatrixKind kind);
// Back to one identity matrix on each stack, model-view selected.
void gxMatrixFreeAll();

}  // namespace gx

/*
 * Holds the projection and model-view stacks and applies changes to the top of the one selected
 * last. Reads name their stack, so they do not depend on the selection. Neither stack is ever
 * empty, which every back() here relies on.
 */
#include "gx/render/GxMatrixStack.h"

#include "gx/render/GxMat4.h"

#include <vector>

namespace gx {

namespace {

struct Stacks {
  std::vector<GxMat4> projection{gxMat4Identity()};
  std::vector<GxMat4> modelView{gxMat4Identity()};
  // Points into this same object, so a copied Stacks would still select a stack of the original.
  std::vector<GxMat4>* selected = &modelView;

  std::vector<GxMat4>& of(GxMatrixKind kind) {
    return kind == GxMatrixKind::Projection ? projection : modelView;
  }
};

// Built on first use, so it is ready even for calls made during static initialization.
Stacks& stacks() {
  static Stacks s;
  return s;
}

GxMat4& top() { return stacks().selected->back(); }

}  // namespace

void gxMatrixSelect(GxMatrixKind kind) { stacks().selected = &stacks().of(kind); }

void gxMatrixLoadIdentity() { top() = gxMat4Identity(); }

void gxMatrixLoad(const GxMat4& matrix) { top() = matrix; }

void gxMatrixMultiply(const GxMat4& matrix) { top() = gxMat4Multiply(top(), matrix); }

void gxMatrixTranslate(float x, float y, float z) {
  gxMatrixMultiply(gxMat4Translation(x, y, z));
}

void gxMatrixPush() {
  std::vector<GxMat4>& stack = *stacks().selected;
  const GxMat4 copy = stack.back();
  stack.push_back(copy);
}

void gxMatrixPop() {
  std::vector<GxMat4>& stack = *stacks().selected;
  if (stack.size() > 1) stack.pop_back();
}

// The reference is to the live top: later changes show through it, and a push or gxMatrixFreeAll
// can leave it dangling.
const GxMat4& gxMatrixCurrent(GxMatrixKind kind) { return stacks().of(kind).back(); }

int gxMatrixStackDepth(GxMatrixKind kind) { return static_cast<int>(stacks().of(kind).size()); }

void gxMatrixFreeAll() {
  Stacks& s = stacks();
  s.projection.assign(1, gxMat4Identity());
  s.projection.shrink_to_fit();
  s.modelView.assign(1, gxMat4Identity());
  s.modelView.shrink_to_fit();
  s.selected = &s.modelView;
}

}  // namespace gx

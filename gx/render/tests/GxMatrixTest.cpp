#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"

#include <gtest/gtest.h>

#include <array>

using namespace gx;

namespace {

// Applies m to the column vector (x, y, z, 1) and divides by w.
std::array<float, 3> apply(const GxMat4& m, float x, float y, float z) {
  float out[4];
  for (int row = 0; row < 4; ++row)
    out[row] = m.m[row] * x + m.m[4 + row] * y + m.m[8 + row] * z + m.m[12 + row];
  return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

void expectPoint3(const std::array<float, 3>& p, float x, float y, float z) {
  EXPECT_NEAR(p[0], x, 1e-4f);
  EXPECT_NEAR(p[1], y, 1e-4f);
  EXPECT_NEAR(p[2], z, 1e-4f);
}

GxMat4 scale(float s) {
  GxMat4 m = gxMat4Identity();
  m.m[0] = m.m[5] = m.m[10] = s;
  return m;
}

class GxMatrixStackTest : public testing::Test {
 protected:
  void SetUp() override { gxMatrixFreeAll(); }
  void TearDown() override { gxMatrixFreeAll(); }
};

}  // namespace

TEST(GxMat4, MultiplyAppliesTheRightHandMatrixFirst) {
  const GxMat4 m = gxMat4Multiply(gxMat4Translation(10, 20, 0), scale(2));
  expectPoint3(apply(m, 1, 1, 1), 12, 22, 2);
  expectPoint3(apply(gxMat4Multiply(scale(2), gxMat4Translation(10, 20, 0)), 1, 1, 1), 22, 42, 2);
}

TEST(GxMat4, OrthographicMapsTheBoxOntoTheUnitCube) {
  const GxMat4 m = gxMat4Orthographic(0, 960, 0, 640, -1024, 1024);
  struct Row {
    float x, y, z, ex, ey, ez;
  } rows[] = {
      {0, 0, 1024, -1, -1, -1},
      {960, 640, -1024, 1, 1, 1},
      {480, 320, 0, 0, 0, 0},
  };
  for (const Row& r : rows) expectPoint3(apply(m, r.x, r.y, r.z), r.ex, r.ey, r.ez);
}

TEST(GxMat4, PerspectiveMapsNearAndFarPlanes) {
  const GxMat4 m = gxMat4Perspective(90, 2, 1, 10);
  expectPoint3(apply(m, 2, 1, -1), 1, 1, -1);     // top-right corner of the near plane
  expectPoint3(apply(m, -20, 0, -10), -1, 0, 1);  // left edge of the far plane
}

TEST(GxMat4, LookAtMovesTheEyeToTheOrigin) {
  // The node camera's resting eye sits a hair in front of the centre: almost identity.
  const GxMat4 camera = gxMat4LookAt(0, 0, 1.1920929e-7f, 0, 0, 0, 0, 1, 0);
  expectPoint3(apply(camera, 3, 4, 0), 3, 4, 0);

  // The director's 3-D view of a 960 × 640 window.
  const float zEye = 640 / 1.1566f;
  const GxMat4 view = gxMat4LookAt(480, 320, zEye, 480, 320, 0, 0, 1, 0);
  expectPoint3(apply(view, 480, 320, 0), 0, 0, -zEye);
  expectPoint3(apply(view, 490, 300, 0), 10, -20, -zEye);

  // Looking down the x axis from the side: x turns into depth.
  const GxMat4 side = gxMat4LookAt(0, 0, 0, 1, 0, 0, 0, 1, 0);
  expectPoint3(apply(side, 5, 0, 0), 0, 0, -5);
  expectPoint3(apply(side, 0, 0, 1), 1, 0, 0);
}

TEST_F(GxMatrixStackTest, PushCopiesAndPopRestores) {
  gxMatrixSelect(GxMatrixKind::ModelView);
  gxMatrixTranslate(1, 2, 3);
  gxMatrixPush();
  gxMatrixMultiply(scale(2));
  expectPoint3(apply(gxMatrixCurrent(GxMatrixKind::ModelView), 1, 1, 1), 3, 4, 5);
  EXPECT_EQ(gxMatrixStackDepth(GxMatrixKind::ModelView), 2);
  gxMatrixPop();
  expectPoint3(apply(gxMatrixCurrent(GxMatrixKind::ModelView), 1, 1, 1), 2, 3, 4);
}

TEST_F(GxMatrixStackTest, StacksAreSeparateAndTheBottomStays) {
  gxMatrixSelect(GxMatrixKind::Projection);
  gxMatrixLoad(gxMat4Orthographic(0, 2, 0, 2, -1, 1));
  gxMatrixPop();  // only one matrix: stays
  EXPECT_EQ(gxMatrixStackDepth(GxMatrixKind::Projection), 1);
  expectPoint3(apply(gxMatrixCurrent(GxMatrixKind::Projection), 2, 2, 0), 1, 1, 0);
  expectPoint3(apply(gxMatrixCurrent(GxMatrixKind::ModelView), 2, 2, 0), 2, 2, 0);

  gxMatrixPush();
  gxMatrixLoadIdentity();
  gxMatrixFreeAll();
  EXPECT_EQ(gxMatrixStackDepth(GxMatrixKind::Projection), 1);
  expectPoint3(apply(gxMatrixCurrent(GxMatrixKind::Projection), 2, 2, 0), 2, 2, 0);
  gxMatrixTranslate(5, 0, 0);  // model-view is selected again
  expectPoint3(apply(gxMatrixCurrent(GxMatrixKind::ModelView), 0, 0, 0), 5, 0, 0);
}

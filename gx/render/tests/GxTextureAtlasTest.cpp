/*
 * Fills texture atlases with recognisable quads, then checks the order of the slots, the limits on
 * indexes and the GL calls made when drawing. Changes to quads stay in the atlas's own array until
 * a draw uploads them, which the call counters of GxGL make visible. The fixture's texture is
 * shared by reference: an atlas retains it while it lives.
 */
#include "gx/render/GxTextureAtlas.h"

#include "gx/base/GxNotificationCenter.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/tests/TextureDrawing.h"
#include "gx/testing/GLFixture.h"

namespace {

using gx::GxGL;
using gx::GxGLCall;
using gx::GxTextureAtlas;
using gx::gxQuad;
using gx::test::clipQuad;

// A quad told apart by its first x coordinate.
gxQuad marked(float mark) { return clipQuad(mark, 0, 1, 1); }

// Reads back the slots in use, up to getTotalQuads and not the capacity, as the marks given by
// marked. Comparing the whole list checks both order and count.
std::vector<float> marks(GxTextureAtlas* atlas) {
  std::vector<float> result;
  const gxQuad* quads = atlas->getQuads();
  for (unsigned i = 0; i < atlas->getTotalQuads(); ++i) result.push_back(quads[i].tl.x);
  return result;
}

class GxTextureAtlasTest : public gx::test::GLFixture {
 protected:
  // The base fixture goes first here and last in TearDown, because creating and releasing the
  // texture both need GL.
  void SetUp() override {
    GLFixture::SetUp();
    // Two texels in one row, red on the left and green on the right, so a drawn quad also shows
    // which way round it is mapped.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255};
    m_texture = new gx::GxTexture2D();
    m_texture->initWithData(pixels, gx::kGxTexture2DPixelFormat_RGBA8888, 2, 1, {2, 1});
  }
  void TearDown() override {
    m_texture->release();
    GLFixture::TearDown();
  }
  gx::GxTexture2D* m_texture = nullptr;
};

TEST_F(GxTextureAtlasTest, KeepsQuadsInTheirSlots) {
  auto* atlas = new GxTextureAtlas();
  ASSERT_TRUE(atlas->initWithTexture(m_texture, 10));
  EXPECT_EQ(atlas->getCapacity(), 10u);
  const gxQuad five = marked(5);
  // Writing slot 5 of an empty atlas raises the total to 5 + 1 = 6, although slots 0 to 4 were not
  // written.
  atlas->updateQuad(&five, 5);
  EXPECT_EQ(atlas->getTotalQuads(), 6u);

  atlas->removeAllQuads();
  for (float mark : {1.0f, 2.0f, 3.0f}) {
    const gxQuad quad = marked(mark);
    atlas->insertQuad(&quad, atlas->getTotalQuads());
  }
  const gxQuad zero = marked(0);
  // Inserting at 0 moves the three quads already there up by one slot.
  atlas->insertQuad(&zero, 0);
  EXPECT_EQ(marks(atlas), (std::vector<float>{0, 1, 2, 3}));
  // Later quads move down and keep their order, which is their drawing order; filling the gap with
  // the last quad would give 0, 3, 2.
  atlas->removeQuadAtIndex(1);
  EXPECT_EQ(marks(atlas), (std::vector<float>{0, 2, 3}));
  atlas->removeQuadAtIndex(2);
  EXPECT_EQ(marks(atlas), (std::vector<float>{0, 2}));

  // Slots 2 to 5 get the marks 20 to 50, so shrinking to 4 slots must drop 40 and 50 and lower the
  // total from 6 to 4.
  for (unsigned i = 2; i < 6; ++i) {
    const gxQuad quad = marked(static_cast<float>(i) * 10);
    atlas->updateQuad(&quad, i);
  }
  ASSERT_TRUE(atlas->resizeCapacity(4));
  EXPECT_EQ(atlas->getCapacity(), 4u);
  EXPECT_EQ(marks(atlas), (std::vector<float>{0, 2, 20, 30}));
  ASSERT_TRUE(atlas->resizeCapacity(8));
  EXPECT_EQ(atlas->getTotalQuads(), 4u);
  EXPECT_EQ(atlas->getQuads()[7].br.u, 0.0f) << "the new slots are zeroed";
  atlas->release();
}

// A slot the atlas does not have changes nothing: after a growth it could
// not make, an atlas holds fewer slots than its users think.
TEST_F(GxTextureAtlasTest, IndexesOutOfRangeChangeNothing) {
  auto* atlas = new GxTextureAtlas();
  ASSERT_TRUE(atlas->initWithTexture(m_texture, 3));
  for (float mark : {1.0f, 2.0f}) {
    const gxQuad quad = marked(mark);
    atlas->insertQuad(&quad, atlas->getTotalQuads());
  }
  const gxQuad nine = marked(9);
  // Index 2 is within the capacity of 3 but past the two quads in use, so there is nothing to
  // remove.
  atlas->removeQuadAtIndex(2);
  atlas->removeQuadAtIndex(7);
  atlas->insertQuad(&nine, 3);
  atlas->updateQuad(&nine, 3);
  EXPECT_EQ(marks(atlas), (std::vector<float>{1, 2}));
  // An index equal to the total appends and fills the last slot. The next insert has a valid index
  // but no free slot, and must not push out the last quad.
  atlas->insertQuad(&nine, 2);
  atlas->insertQuad(&nine, 0);
  EXPECT_EQ(marks(atlas), (std::vector<float>{1, 2, 9})) << "a full atlas takes no more";
  atlas->release();
}

TEST_F(GxTextureAtlasTest, DrawsItsQuadsInOneCallUploadingOnlyChanges) {
  GxTextureAtlas* atlas = GxTextureAtlas::create(m_texture, 4);
  ASSERT_NE(atlas, nullptr);
  // The right half of the surface shows the two texels side by side.
  const gxQuad quad = clipQuad(0, -1, 1, 1);
  atlas->updateQuad(&quad, 0);
  // Reset after updateQuad, so the single upload counted below belongs to the draw.
  GxGL::resetCounts();
  gx::test::drawAtlas(atlas);
  EXPECT_EQ(GxGL::draws(), 1u);
  EXPECT_EQ(GxGL::count(GxGLCall::BufferSubData), 1u);
  // Columns 40 and 56 fall in the red and green halves of the quad; column 16 lies left of it and
  // keeps the background.
  EXPECT_EQ(pixelAt(40, 32), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(56, 32), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(pixelAt(16, 32), (std::vector<int>{0, 0, 0, 255}));

  gx::test::drawAtlas(atlas);
  EXPECT_EQ(GxGL::count(GxGLCall::BufferSubData), 1u) << "nothing changed";
  EXPECT_EQ(GxGL::draws(), 2u);
}

TEST_F(GxTextureAtlasTest, WithoutTextureNothingIsDrawnOrUploaded) {
  GxTextureAtlas* atlas = GxTextureAtlas::create(nullptr, 2);
  const gxQuad quad = clipQuad(-1, -1, 1, 1);
  atlas->updateQuad(&quad, 0);
  GxGL::resetCounts();
  atlas->drawQuads();
  // With a texture set, the second draw can only be stopped by its count of 0, so each call tests
  // a different early return. The quad written above is still waiting for upload, yet no GL call
  // may happen.
  atlas->setTexture(m_texture);
  atlas->drawNumberOfQuads(0, 0);
  EXPECT_EQ(GxGL::calls(), 0u);
}

TEST_F(GxTextureAtlasTest, WatchesForTheReturnToTheForegroundWhileItLives) {
  auto* centre = gx::GxNotificationCenter::sharedNotificationCenter();
  auto* atlas = new GxTextureAtlas();
  ASSERT_TRUE(atlas->initWithTexture(m_texture, 1));
  EXPECT_NE(centre->findObserver(atlas, "event_come_to_foreground"), nullptr);
  EXPECT_EQ(m_texture->retainCount(), 2u);
  atlas->release();
  // The atlas is gone, and its address serves only as the key of the search. An observer left
  // behind would have the notification call a destroyed object.
  EXPECT_EQ(centre->findObserver(atlas, "event_come_to_foreground"), nullptr);
  EXPECT_EQ(m_texture->retainCount(), 1u);
}

}  // namespace

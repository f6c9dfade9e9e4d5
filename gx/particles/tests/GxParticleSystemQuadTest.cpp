/*
 * Checks the quad system at three levels: the vertices it keeps in memory, the pixels it puts on a
 * GL surface, and the textures it loads from particle files. The drawing tests take a system from
 * still(), which emits nothing by itself, add particles by hand, call updateWithNoTime() so the
 * quads follow them without ageing, and then read back what drawAlone() left on the surface.
 * Systems and textures are autoreleased, so they stay usable through a test body and are let go
 * when TearDown() pops the pool.
 */
#include "gx/particles/GxParticleSystemQuad.h"

#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxNotificationCenter.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/render/GxQuad.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureCache.h"
#include "gx/scene/GxDirector.h"
#include "gx/testing/GLFixture.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/PackFixture.h"
#include "gx/testing/ParticleFixture.h"
#include "gx/testing/TempFolder.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gx::test {
namespace {

struct Corner {
  float x, y;
};

// A quarter turn worked out in floats need not land exactly on whole numbers, so corners match
// within 1e-4. The name tells which corner of the quad failed.
void expectCorner(const gxQuadVertex& vertex, Corner expected, const char* name) {
  EXPECT_NEAR(vertex.x, expected.x, 1e-4) << name;
  EXPECT_NEAR(vertex.y, expected.y, 1e-4) << name;
}

class ParticleSystemQuadTest : public GLFixture {
 protected:
  // The pool is popped first, so that the autoreleased systems and textures are released before
  // the GL fixture's own teardown runs.
  void TearDown() override {
    GxPoolManager::sharedPoolManager()->pop();
    GLFixture::TearDown();
  }

  // A texture of one opaque colour, not premultiplied.
  static GxTexture2D* texture(unsigned width, unsigned height) {
    // Four bytes a pixel, each 255, make opaque white, so a drawn pixel shows the particle's own
    // colour unchanged.
    const std::vector<unsigned char> pixels(width * height * 4, 255);
    auto* texture = new GxTexture2D();
    texture->initWithData(pixels.data(), kGxTexture2DPixelFormat_RGBA8888, width, height,
                          GxSize(static_cast<float>(width), static_cast<float>(height)));
    texture->autorelease();
    return texture;
  }

  // A still emitter of opaque white particles of the given size, emitting
  // nothing by itself.
  static GxParticleSystemQuad* still(unsigned total, float size) {
    auto* system = new GxParticleSystemQuad();
    system->autorelease();
    const std::string sizeText = std::to_string(size);
    // Start and finish values are equal, so size and colour hold still over the ten-second life.
    // The blend numbers are GL_ONE and GL_ONE_MINUS_SRC_ALPHA.
    EXPECT_TRUE(system->initWithDictionary(particleDictionary(
        {{"maxParticles", std::to_string(total)}, {"duration", "-1"},
         {"blendFuncSource", "1"}, {"blendFuncDestination", "771"},
         {"particleLifespan", "10"}, {"startParticleSize", sizeText},
         {"finishParticleSize", sizeText}, {"startColorRed", "1"}, {"startColorGreen", "1"},
         {"startColorBlue", "1"}, {"startColorAlpha", "1"}, {"finishColorRed", "1"},
         {"finishColorGreen", "1"}, {"finishColorBlue", "1"}, {"finishColorAlpha", "1"}})));
    // This has to follow the init, which sets a rate of capacity over life when the file gives
    // none: 50 particles over 10 s would emit 5 a second.
    system->setEmissionRate(0);
    return system;
  }

  // Draws with identity matrices: points are GL clip coordinates.
  static void drawAlone(GxParticleSystemQuad* system) {
    gxMatrixFreeAll();
    GxGL::viewport(0, 0, kSurfaceSize, kSurfaceSize);
    // The clear colour is opaque black, so a pixel no particle covers reads back as 0, 0, 0, 255.
    GxGL::clearColor(0, 0, 0, 1);
    GxGL::clear(GL_COLOR_BUFFER_BIT);
    system->draw();
  }
};

TEST_F(ParticleSystemQuadTest, TextureCoordinatesCoverTheRectangle) {
  const struct {
    float scale;
    bool whole;
    GxRect rect;
    float left, upper, right, lower;
  } cases[] = {
      {1, true, {}, 0, 0, 1, 1},
      {1, false, {16, 8, 32, 16}, 0.25f, 0.25f, 0.75f, 0.75f},
      {0.5f, true, {}, 0, 0, 1, 1},
      {0.5f, false, {8, 4, 16, 8}, 0.0625f, 0.0625f, 0.1875f, 0.1875f},
  };
  // The rectangle is scaled from points to pixels, then divided by the 64 × 32 texture. At scale
  // 1, x runs from 16/64 = 0.25 to 48/64 = 0.75. At scale 0.5 the rectangle 8, 4, 16, 8 becomes 4,
  // 2, 8, 4 in pixels, so x runs from 4/64 = 0.0625 to 12/64 = 0.1875. The upper edge has the
  // smaller v.
  for (const auto& c : cases) {
    GxDirector::sharedDirector()->setContentScaleFactor(c.scale);
    GxParticleSystemQuad* system = still(3, 10);
    if (c.whole)
      system->setTexture(texture(64, 32));
    else
      system->setTextureWithRect(texture(64, 32), c.rect);
    // No particle has been added, yet the three quads must have their coordinates: they are
    // written for the whole capacity, not just for live particles.
    for (unsigned i = 0; i < 3; ++i) {
      const gxQuad& quad = system->getQuads()[i];
      EXPECT_FLOAT_EQ(quad.tl.u, c.left);
      EXPECT_FLOAT_EQ(quad.tl.v, c.upper);
      EXPECT_FLOAT_EQ(quad.br.u, c.right);
      EXPECT_FLOAT_EQ(quad.br.v, c.lower);
      EXPECT_FLOAT_EQ(quad.tr.u, c.right);
      EXPECT_FLOAT_EQ(quad.bl.v, c.lower);
    }
  }
}

TEST_F(ParticleSystemQuadTest, QuadCornersAndColoursFollowTheParticle) {
  const struct {
    float rotation;
    bool opacityModifiesRGB;
    Corner bl, br, tl, tr;
    _gxColor4B colour;
  } cases[] = {
      {0, false, {95, 45}, {105, 45}, {95, 55}, {105, 55}, {255, 127, 0, 127}},
      // A quarter turn clockwise: each corner takes its clockwise neighbour's place.
      {90, false, {95, 55}, {95, 45}, {105, 55}, {105, 45}, {255, 127, 0, 127}},
      {0, true, {95, 45}, {105, 45}, {95, 55}, {105, 55}, {127, 63, 0, 127}},
  };
  // Size 10 around (100, 50) reaches 5 to each side, giving 95 to 105 and 45 to 55. Colour bytes
  // are cut, not rounded: 0.5 × 255 = 127.5 becomes 127. When opacity modifies RGB, green is 0.5 ×
  // 0.5 × 255 = 63.75 and becomes 63.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    GxParticleSystemQuad* system = still(1, 10);
    // No texture is set in this test, so the flag is given by hand; setTexture() would choose it
    // to suit the texture.
    system->setOpacityModifyRGB(c.opacityModifiesRGB);
    gxParticle particle{};
    particle.size = 10;
    particle.rotation = c.rotation;
    particle.color = {1, 0.5f, 0, 0.5f};
    // The particle is a local one that was never added to the system; with no live particles the
    // result lands in the first quad.
    system->updateQuadWithParticle(&particle, GxPoint(100, 50));
    const gxQuad& quad = system->getQuads()[0];
    expectCorner(quad.bl, c.bl, "bottom-left");
    expectCorner(quad.br, c.br, "bottom-right");
    expectCorner(quad.tl, c.tl, "top-left");
    expectCorner(quad.tr, c.tr, "top-right");
    for (const gxQuadVertex* vertex : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
      EXPECT_EQ(vertex->colour.r, c.colour.r);
      EXPECT_EQ(vertex->colour.g, c.colour.g);
      EXPECT_EQ(vertex->colour.b, c.colour.b);
      EXPECT_EQ(vertex->colour.a, c.colour.a);
    }
  }
}

TEST_F(ParticleSystemQuadTest, DrawsEveryLiveParticleInOneCall) {
  // Clip space is 2 units wide, so a size of 0.5 covers a quarter of the surface's width. The
  // square around -0.5 spans -0.75 to -0.25 and stays well inside its own quarter.
  GxParticleSystemQuad* system = still(4, 0.5f);
  system->setTexture(texture(4, 4));
  system->setPosVar(GxPointZero);
  system->setSourcePosition(GxPoint(-0.5f, 0.5f));  // top-left quarter
  system->addParticle();
  system->setSourcePosition(GxPoint(0.5f, -0.5f));  // bottom-right quarter
  system->addParticle();
  system->updateWithNoTime();
  // Counting starts after the setup, so the single draw call found below belongs to the two
  // particles together.
  GxGL::resetCounts();
  drawAlone(system);
  EXPECT_EQ(GxGL::draws(), 1u);
  // Rows count from the top here: the particle at (-0.5, 0.5) shows at (16, 16). The other two
  // quarters must stay black, which would catch a stretched or misplaced quad.
  EXPECT_EQ(pixelAt(16, 16), (std::vector<int>{255, 255, 255, 255}));
  EXPECT_EQ(pixelAt(48, 48), (std::vector<int>{255, 255, 255, 255}));
  EXPECT_EQ(pixelAt(48, 16), (std::vector<int>{0, 0, 0, 255}));
  EXPECT_EQ(pixelAt(16, 48), (std::vector<int>{0, 0, 0, 255}));
}

// The emitter keeps the batch node it is given; the quad system, which no
// batch node draws, keeps none and goes on drawing its own quads.
TEST_F(ParticleSystemQuadTest, NoBatchNodeDrawsTheQuads) {
  GxNode* batch = GxNode::create();
  // The plain emitter is the control case, showing that the base class does store the node. It is
  // not autoreleased, hence the release below.
  auto* emitter = new GxParticleSystem();
  EXPECT_EQ(emitter->getBatchNode(), nullptr);
  emitter->setBatchNode(batch);
  EXPECT_EQ(emitter->getBatchNode(), batch);
  emitter->release();

  GxParticleSystemQuad* system = still(1, 2);
  system->setTexture(texture(4, 4));
  system->addParticle();
  // The call goes through the base type, so it passes only if the override is reached by virtual
  // dispatch.
  static_cast<GxParticleSystem*>(system)->setBatchNode(batch);
  EXPECT_EQ(system->getBatchNode(), nullptr);
  system->updateWithNoTime();
  GxGL::resetCounts();
  drawAlone(system);
  EXPECT_EQ(GxGL::draws(), 1u);
  EXPECT_EQ(pixelAt(32, 32), (std::vector<int>{255, 255, 255, 255}));
}

TEST_F(ParticleSystemQuadTest, MakesNewBuffersWhenBackInTheForeground) {
  GxParticleSystemQuad* system = still(1, 2);
  system->setTexture(texture(4, 4));
  system->addParticle();
  // The system's own selector is called instead of posting the event, so no other observer runs
  // and the counts below are this system's alone.
  GxNotificationObserver* observer = GxNotificationCenter::sharedNotificationCenter()
      ->findObserver(system, "event_come_to_foreground");
  ASSERT_NE(observer, nullptr);
  GxGL::resetCounts();
  (observer->getTarget()->*observer->getSelector())(nullptr);
  EXPECT_EQ(GxGL::count(GxGLCall::GenVertexArrays), 1u);
  // The vertex and index buffers come from a single call that generates both names.
  EXPECT_EQ(GxGL::count(GxGLCall::GenBuffers), 1u);
  system->updateWithNoTime();
  drawAlone(system);
  EXPECT_EQ(pixelAt(32, 32), (std::vector<int>{255, 255, 255, 255}));
}

TEST_F(ParticleSystemQuadTest, GrowingClearsTheParticlesAndShrinkingOnlyLowersTheLimit) {
  GxParticleSystemQuad* system = still(50, 2);
  system->setTexture(texture(4, 4));
  for (int i = 0; i < 50; ++i) system->addParticle();
  system->updateWithNoTime();

  // The capacity made for 50 stays in place, so quad 40 may still be read although it lies past
  // the new limit of 30.
  system->setTotalParticles(30);
  EXPECT_EQ(system->getTotalParticles(), 30u);
  EXPECT_FLOAT_EQ(system->getQuads()[40].br.u, 1);  // untouched

  // Going past the 50 slots made at the start is what counts as growing and clears the contents.
  system->setTotalParticles(80);
  EXPECT_EQ(system->getTotalParticles(), 80u);
  EXPECT_FLOAT_EQ(system->getQuads()[0].br.u, 0);  // cleared, coordinates too
  system->updateWithNoTime();
  EXPECT_EQ(system->getParticleCount(), 0u);  // the cleared particles had no life left
  // The new capacity is exact: 80 particles fit and the 81st is refused.
  for (int i = 0; i < 80; ++i) EXPECT_TRUE(system->addParticle());
  EXPECT_FALSE(system->addParticle());

  // Too large a total is capped, not rejected. Indices are 16-bit and a quad has four vertices, so
  // one buffer can address no more than 65536 / 4 = 16384 quads.
  system->setTotalParticles(100000);
  EXPECT_EQ(system->getTotalParticles(), GxParticleSystem::kMaxParticles);
}

TEST_F(ParticleSystemQuadTest, ReadsTheTextureEmbeddedInTheFile) {
  TempFolder folder;
  const Bytes png = pngFile(2, 2, Bytes(16, 255));
  const std::string embedded = base64Of(gzipOf(std::string(png.begin(), png.end())));
  // Loading undoes base64, then the compression, then the PNG encoding. Each failing case stops at
  // a different one of these stages, and a failure there makes create() return null.
  const struct {
    const char* what;
    std::string data;
    bool loads;
  } cases[] = {
      {"gzip of a PNG", embedded, true},
      {"zlib of a PNG", base64Of(zlibOf(std::string(png.begin(), png.end()))), true},
      {"not base64", "!!!!", false},
      {"not compressed", base64Of(std::string(png.begin(), png.end())), false},
      {"not an image", base64Of(gzipOf("no picture here")), false},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Textures are cached by name: each file names its own.
    const std::string name = "p" + std::to_string(index++);
    const std::string path = folder.write(
        name + ".plist",
        particlePlist({{"maxParticles", "5"}, {"blendFuncSource", "1"},
                       {"blendFuncDestination", "771"}, {"textureFileName", name + ".png"},
                       {"textureImageData", c.data}}));
    GxParticleSystemQuad* system = GxParticleSystemQuad::create(path.c_str());
    EXPECT_EQ(system != nullptr, c.loads);
    if (system) {
      ASSERT_NE(system->getTexture(), nullptr);
      EXPECT_EQ(system->getTexture()->getPixelsWide(), 2u);
      EXPECT_TRUE(system->isOpacityModifyRGB());  // decoded PNGs are premultiplied
    }
  }
}

TEST_F(ParticleSystemQuadTest, EmbeddedTexturesWithoutANameStayApart) {
  TempFolder folder;
  std::vector<GxParticleSystemQuad*> systems;
  // The two sizes tell the textures apart. Both systems are loaded before either is checked, so a
  // shared cache entry would show up as equal widths.
  for (unsigned side : {2u, 4u}) {
    const Bytes png = pngFile(side, side, Bytes(side * side * 4, 255));
    const std::string path = folder.write(
        "s" + std::to_string(side) + ".plist",
        particlePlist({{"maxParticles", "5"},
                       {"textureImageData", base64Of(gzipOf(std::string(png.begin(), png.end())))}}));
    systems.push_back(GxParticleSystemQuad::create(path.c_str()));
    ASSERT_NE(systems.back(), nullptr);
  }
  EXPECT_EQ(systems[0]->getTexture()->getPixelsWide(), 2u);
  EXPECT_EQ(systems[1]->getTexture()->getPixelsWide(), 4u);
}

TEST_F(ParticleSystemQuadTest, ReadsTheTextureFileNextToTheDescription) {
  TempFolder folder;
  const Bytes png = pngFile(8, 4, Bytes(8 * 4 * 4, 255));
  folder.write("effects/spark.png", std::string(png.begin(), png.end()));
  // The description names only "spark.png", so the image is found through the folder of the plist
  // itself.
  const std::string path = folder.write(
      "effects/spark.plist",
      particlePlist({{"maxParticles", "5"}, {"textureFileName", "spark.png"}}));
  GxParticleSystemQuad* system = GxParticleSystemQuad::create(path.c_str());
  ASSERT_NE(system, nullptr);
  ASSERT_NE(system->getTexture(), nullptr);
  EXPECT_EQ(system->getTexture()->getPixelsWide(), 8u);

  // A file that names no texture is still usable: the system is created and its texture stays
  // null.
  const std::string none = folder.write("plain.plist", particlePlist({{"maxParticles", "5"}}));
  system = GxParticleSystemQuad::create(none.c_str());
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->getTexture(), nullptr);
}

TEST_F(ParticleSystemQuadTest, BlendFunctionFollowsTheTexture) {
  GxParticleSystemQuad* system = still(1, 2);
  // Until a texture is set, the blend pair read from the dictionary stands.
  EXPECT_EQ(system->getBlendFunc(), kGxBlendPremultiplied);
  system->setTexture(texture(4, 4));  // not premultiplied
  EXPECT_EQ(system->getBlendFunc(), kGxBlendNonPremultiplied);
  EXPECT_FALSE(system->isOpacityModifyRGB());
  system->setBlendAdditive(true);
  EXPECT_TRUE(system->isBlendAdditive());
  // Turning additive blending off goes back to the pair that suits the current texture, not to the
  // one from the dictionary.
  system->setBlendAdditive(false);
  EXPECT_EQ(system->getBlendFunc(), kGxBlendNonPremultiplied);
}

}  // namespace
}  // namespace gx::test

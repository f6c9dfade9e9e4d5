/*
 * Tests sprites on the small off-screen surface of SpriteStage, from the numbers in their quads to
 * the pixels they leave. Textures are mostly made in memory, a sprite is built on them and changed
 * through its setters, and the quad's corners, texture coordinates and colours are compared with
 * values worked out by hand. Where the drawing itself matters, the sprite is rendered and single
 * pixels are read back, with y counted from the bottom. The last group switches a sprite to
 * sub-quad mode, in which word records supply the quads that are drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gx/platform/GxImage.h"
#include "gx/render/GxProtocols.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxFlipX.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/tests/SpriteStage.h"
#include "gx/testing/ImageFixtures.h"

namespace {

using gx::GxPoint;
using gx::gxQuad;
using gx::GxRect;
using gx::GxSize;
using gx::GxSprite;
using gx::GxSpriteFrame;
using gx::GxTexture2D;
using gx::WordInfo;

// A sprite whose word records a test can fill, as the label does.
class WordSprite : public GxSprite {
 public:
  // The order matters: the texture gives the sprite its rect, then the records and the mode are
  // put in place, and last the rect is set again to its own value so that what depends on it is
  // worked out with the words known. The sprite is autoreleased, so a test does not release it.
  static WordSprite* create(GxTexture2D* texture, std::vector<WordInfo> words) {
    auto* sprite = new WordSprite();
    sprite->initWithTexture(texture);
    sprite->autorelease();
    sprite->m_vWordInfos = std::move(words);
    sprite->setMultiQuad(true);
    sprite->setTextureRect(sprite->getTextureRect());
    return sprite;
  }
  // Gives the sprite's own records, not a copy, so a test sees what later setters have written
  // into them.
  const std::vector<WordInfo>& words() const { return m_vWordInfos; }
};

WordInfo word(int line, GxRect rect, gx::_gxColor4B colour) {
  WordInfo info;
  info.line = line;
  info.rect = rect;
  info.colour = colour;
  return info;
}

class GxSpriteTest : public gx::test::SpriteStage {};

struct CoordsCase {
  const char* name;
  bool rotated;
  bool flipX;
  bool flipY;
  float scale;
  // u, v of bottom-left, bottom-right, top-left, top-right
  std::vector<float> uv;
};

// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would add a second Test base.
class SpriteTextureCoords : public GxSpriteTest, public testing::WithParamInterface<CoordsCase> {};

// A 64 × 32 texture showing the rect (8, 4, 16, 8) in points.
TEST_P(SpriteTextureCoords, FollowRotationFlipAndScale) {
  const CoordsCase& c = GetParam();
  // Set before the sprite is made, so that all its coordinates are worked out at this scale.
  gx::GxDirector::sharedDirector()->setContentScaleFactor(c.scale);
  GxSprite* sprite = GxSprite::createWithTexture(solidTexture(64, 32, {255, 255, 255, 255}));
  sprite->setFlipX(c.flipX);
  sprite->setFlipY(c.flipY);
  // The flips are already set when the rect is given, so the coordinates read below must reflect
  // both.
  sprite->setTextureRect(GxRect(8, 4, 16, 8), c.rotated, GxSize(16, 8));
  const gxQuad& q = *sprite->getQuadPtr();
  // Exact comparison of floats works here because the expected values are all multiples of 1/8,
  // which binary floats hold without rounding.
  EXPECT_EQ((std::vector<float>{q.bl.u, q.bl.v, q.br.u, q.br.v, q.tl.u, q.tl.v, q.tr.u, q.tr.v}),
            c.uv);
}

// Plain: u runs from 8/64 = .125 to 24/64 = .375 and v from 4/32 = .125 to 12/32 = .375, with the
// larger v at the bottom since v grows downwards. At scale 2 the points double to pixels first, so
// u runs from 16/64 to 48/64. Rotated, the area in the texture is 8 wide and 16 high: u ends at
// 16/64 = .25 and v at 20/32 = .625, and going from left to right in the sprite moves along v.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTextureCoords,
    testing::Values(CoordsCase{"Plain",
                               false,
                               false,
                               false,
                               1,
                               {.125f, .375f, .375f, .375f, .125f, .125f, .375f, .125f}},
                    CoordsCase{"FlipX",
                               false,
                               true,
                               false,
                               1,
                               {.375f, .375f, .125f, .375f, .375f, .125f, .125f, .125f}},
                    CoordsCase{"FlipY",
                               false,
                               false,
                               true,
                               1,
                               {.125f, .125f, .375f, .125f, .125f, .375f, .375f, .375f}},
                    CoordsCase{"PlainAtScale2",
                               false,
                               false,
                               false,
                               2,
                               {.25f, .75f, .75f, .75f, .25f, .25f, .75f, .25f}},
                    CoordsCase{"Rotated",
                               true,
                               false,
                               false,
                               1,
                               {.125f, .125f, .125f, .625f, .25f, .125f, .25f, .625f}},
                    // A rotated frame flipped in x swaps top and bottom, not left and right.
                    CoordsCase{"RotatedFlipX",
                               true,
                               true,
                               false,
                               1,
                               {.125f, .625f, .125f, .125f, .25f, .625f, .25f, .125f}},
                    CoordsCase{"RotatedFlipY",
                               true,
                               false,
                               true,
                               1,
                               {.25f, .125f, .25f, .625f, .125f, .125f, .125f, .625f}}),
    [](const testing::TestParamInfo<CoordsCase>& info) { return info.param.name; });

// The trimmed picture is centred in the original size and then moved by the offset: x = (100 - 60)
// / 2 + 3 = 23 and y = (80 - 40) / 2 - 2 = 18. The top right corner adds the 60 × 40 rect, giving
// (83, 58). Flipping in x negates the x offset, so x becomes 20 - 3 = 17.
TEST_F(GxSpriteTest, TrimmedFrameIsPlacedByItsOffset) {
  GxTexture2D* texture = solidTexture(128, 128, {255, 255, 255, 255});
  GxSpriteFrame* frame =
      GxSpriteFrame::create(texture, GxRect(0, 0, 60, 40), false, GxPoint(3, -2), GxSize(100, 80));
  GxSprite* sprite = GxSprite::createWithSpriteFrame(frame);
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->getContentSize().equals(GxSize(100, 80)));
  EXPECT_TRUE(sprite->getOffsetPosition().equals(GxPoint(23, 18)));
  const gxQuad& q = *sprite->getQuadPtr();
  EXPECT_EQ((std::vector<float>{q.bl.x, q.bl.y, q.tr.x, q.tr.y}),
            (std::vector<float>{23, 18, 83, 58}));
  sprite->setFlipX(true);
  EXPECT_TRUE(sprite->getOffsetPosition().equals(GxPoint(17, 18)));
  EXPECT_TRUE(sprite->isFrameDisplayed(frame));

  // Asked for while the sprite is flipped, the frame must still carry the unflipped offset (3,
  // -2), or showing it again would misplace the picture.
  GxSpriteFrame* shown = sprite->displayFrame();
  EXPECT_TRUE(shown->getRectInPixels().equals(frame->getRectInPixels()));
  EXPECT_TRUE(shown->getOffsetInPixels().equals(frame->getOffsetInPixels()));
  EXPECT_TRUE(shown->getOriginalSizeInPixels().equals(frame->getOriginalSizeInPixels()));
  EXPECT_EQ(shown->getTexture(), texture);
}

// With the flag on, the quad gets each channel times opacity / 255, cut to a whole number: 200 *
// 128 / 255 gives 100. getColor still answers the colour that was set, so repeated changes of
// opacity do not darken it step by step.
TEST_F(GxSpriteTest, OpacityModifiesTheColourWritten) {
  GxSprite* sprite = GxSprite::createWithTexture(solidTexture(4, 4, {255, 255, 255, 255}));
  sprite->setOpacityModifyRGB(true);
  sprite->setOpacity(128);
  sprite->setColor({200, 100, 50});
  EXPECT_EQ(rgba(sprite->getQuadPtr()->tr.colour), (std::vector<int>{100, 50, 25, 128}));
  EXPECT_EQ(sprite->getColor().r, 200);

  sprite->setOpacityModifyRGB(false);
  sprite->setColor({200, 100, 50});
  EXPECT_EQ(rgba(sprite->getQuadPtr()->bl.colour), (std::vector<int>{200, 100, 50, 128}));
}

// A texture made from raw pixels does not count as premultiplied, while the decoded PNG does; the
// sprite picks its blend function and its opacity flag from that.
TEST_F(GxSpriteTest, BlendingFollowsTheTextureUnlessAdditive) {
  GxSprite* plain = GxSprite::createWithTexture(solidTexture(4, 4, {255, 255, 255, 255}));
  EXPECT_TRUE(plain->getBlendFunc() == gx::kGxBlendNonPremultiplied);
  EXPECT_FALSE(plain->isOpacityModifyRGB());

  // Decoded images with alpha carry premultiplied colours.
  const gx::test::Bytes png = gx::test::pngFile(4, 4, gx::test::Bytes(4 * 4 * 4, 128));
  auto* image = new gx::GxImage();
  ASSERT_TRUE(image->initWithImageData(png.data(), static_cast<int>(png.size()),
                                       gx::kGxImageFormat_PNG, 0, 0, 8));
  GxTexture2D* premultiplied = gx::GxTextureCache::sharedTextureCache()->addUIImage(image, "p");
  // Gives up the reference from new; the texture made from the image is used on its own from here.
  image->release();
  ASSERT_TRUE(premultiplied && premultiplied->hasPremultipliedAlpha());
  GxSprite* sprite = GxSprite::createWithTexture(premultiplied);
  EXPECT_TRUE(sprite->getBlendFunc() == gx::kGxBlendPremultiplied);
  EXPECT_TRUE(sprite->isOpacityModifyRGB());
  // Additive blending replaces the function but leaves the opacity flag as the texture set it.
  sprite->updateBlendFunc(true);
  EXPECT_TRUE(sprite->getBlendFunc() == gx::kGxBlendAdditive);
  EXPECT_TRUE(sprite->isOpacityModifyRGB());
  sprite->updateBlendFunc(false);
  EXPECT_FALSE(sprite->getBlendFunc() == gx::kGxBlendAdditive);
}

TEST_F(GxSpriteTest, MissingInputsMakeNoSprite) {
  EXPECT_EQ(GxSprite::create("no/such/image.png"), nullptr);
  EXPECT_EQ(GxSprite::createWithSpriteFrame(nullptr), nullptr);

  // A failed re-init from a file keeps the picture.
  GxTexture2D* texture = solidTexture(8, 8, {255, 255, 255, 255});
  GxSprite* sprite = GxSprite::createWithTexture(texture, GxRect(0, 0, 4, 4));
  // The rect asked for differs from the current one, so a partial re-init would show in the checks
  // below.
  EXPECT_FALSE(sprite->initWithFile("no/such/image.png", GxRect(0, 0, 2, 2)));
  EXPECT_EQ(sprite->getTexture(), texture);
  EXPECT_TRUE(sprite->getTextureRect().equals(GxRect(0, 0, 4, 4)));

  // Nothing is shown for an animation the cache does not hold.
  sprite->setDisplayFrameWithAnimationName("none", 0);
  EXPECT_TRUE(sprite->getTextureRect().equals(GxRect(0, 0, 4, 4)));
}

TEST_F(GxSpriteTest, DrawsItsRectInOneCall) {
  // Left half red, right half blue.
  Pixels halves;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The casts are required: the values depend on x, and a braced list does not allow narrowing
      // from int.
      halves.insert(halves.end(), {static_cast<unsigned char>(x < 8 ? 255 : 0), 0,
                                   static_cast<unsigned char>(x < 8 ? 0 : 255), 255});
    }
  }
  GxSprite* sprite = GxSprite::createWithTexture(textureOf(16, 8, halves));
  sprite->setPosition(GxPoint(20, 10));  // covers x 12..28, y 6..14

  Pixels frame = render(sprite);
  // The counts are zeroed in SetUp and not by render, so this check has to come before the second
  // render.
  EXPECT_EQ(gx::GxGL::draws(), 1u);
  EXPECT_EQ(pixel(frame, 14, 10), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(frame, 26, 10), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(frame, 30, 10), (std::vector<int>{0, 0, 0, 0}));

  // The flip mirrors the picture within the same area: the sample points stay and their colours
  // change places.
  sprite->setFlipX(true);
  frame = render(sprite);
  EXPECT_EQ(pixel(frame, 14, 10), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(frame, 26, 10), (std::vector<int>{255, 0, 0, 255}));
}

// The actions are driven by hand, so the target must be set before step; one step of no time is
// enough to apply the flip.
TEST_F(GxSpriteTest, FlipXActionAndItsReverse) {
  GxSprite* sprite = GxSprite::createWithTexture(solidTexture(4, 4, {255, 255, 255, 255}));
  gx::GxFlipX* flip = gx::GxFlipX::create(true);
  flip->startWithTarget(sprite);
  flip->step(0);
  EXPECT_TRUE(sprite->isFlipX());
  gx::GxFiniteTimeAction* back = flip->reverse();
  back->startWithTarget(sprite);
  back->step(0);
  EXPECT_FALSE(sprite->isFlipX());
}

// Sub-quad mode: a white 32 × 16 texture holding two words side by side on
// line 1 and one below them on line 2, each word tinted by its record.
class GxSpriteSubQuadTest : public GxSpriteTest {
 protected:
  std::vector<WordInfo> threeWords() const {
    return {word(1, GxRect(0, 8, 10, 8), {255, 0, 0, 255}),
            word(1, GxRect(10, 8, 12, 8), {0, 255, 0, 255}),
            word(2, GxRect(0, 0, 16, 8), {0, 0, 255, 255})};
  }
};

TEST_F(GxSpriteSubQuadTest, DrawsEachWordInItsColour) {
  WordSprite* sprite = WordSprite::create(solidTexture(32, 16, {255, 255, 255, 255}), threeWords());
  sprite->setAnchorPoint(GxPoint(0, 0));
  sprite->setPosition(GxPoint(10, 20));
  // Two words, two joins, one word: one strip of 20 vertices.
  ASSERT_EQ(sprite->getSubQuads().size(), 5u);

  // With the corner at (10, 20), pixel (27, 32) is point (17, 12) of the sprite, inside the second
  // word. The two empty samples are points (26, 12) and (20, 4), which lie within the texture's
  // area but past the words.
  const Pixels frame = render(sprite);
  EXPECT_EQ(gx::GxGL::draws(), 1u);
  EXPECT_EQ(pixel(frame, 15, 32), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(frame, 27, 32), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(pixel(frame, 18, 24), (std::vector<int>{0, 0, 255, 255}));
  // Nothing after the end of line 1, nor after the last word.
  EXPECT_EQ(pixel(frame, 36, 32), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(pixel(frame, 30, 24), (std::vector<int>{0, 0, 0, 0}));
}

// The new alpha must reach both the records and the quads already built. Quad 4 is the third word,
// since quads 2 and 3 are the joins between the lines.
TEST_F(GxSpriteSubQuadTest, OpacitySetsOnlyTheWordsAlpha) {
  WordSprite* sprite = WordSprite::create(solidTexture(32, 16, {255, 255, 255, 255}), threeWords());
  sprite->setOpacity(100);
  ASSERT_EQ(sprite->words().size(), 3u);
  EXPECT_EQ(rgba(sprite->words()[0].colour), (std::vector<int>{255, 0, 0, 100}));
  EXPECT_EQ(rgba(sprite->words()[2].colour), (std::vector<int>{0, 0, 255, 100}));
  EXPECT_EQ(rgba(sprite->getSubQuads()[4].tl.colour), (std::vector<int>{0, 0, 255, 100}));
}

// Without word records the draw call is a strip of no vertices: nothing shows.
TEST_F(GxSpriteSubQuadTest, NoWordsDrawNothing) {
  WordSprite* sprite = WordSprite::create(solidTexture(32, 16, {255, 255, 255, 255}), {});
  sprite->setAnchorPoint(GxPoint(0, 0));
  sprite->setPosition(GxPoint(10, 20));
  const Pixels frame = render(sprite);
  EXPECT_EQ(gx::GxGL::draws(), 1u);
  // This is point (5, 8) of the sprite, which would be white if the whole texture were drawn as an
  // ordinary quad.
  EXPECT_EQ(pixel(frame, 15, 28), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace

/*
 * Checks how a nine-part sprite cuts its image into pieces and stretches them to a given size. A
 * generated 30 × 30 image gives each 10 × 10 cell its own colour, so a piece can be recognised by
 * its texture rectangle or by the pixels it draws. Most tests build a sprite from that image,
 * change its size, insets or colour, and read the pieces back. Pieces exist as soon as there is an
 * image, but their positions and scales follow a new size only at the next draw, so tests of
 * placement must run a frame first.
 */
#include "extensions/gui/GxScale9Sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gx/render/GxTexture2D.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteBatchNode.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/testing/GxTestStage.h"

namespace {

using gx::GxPoint;
using gx::GxRect;
using gx::GxSize;
using gx::GxSprite;
using gx::extension::GxScale9Sprite;

constexpr int kTexture = 32;  // holds a 30 × 30 image at its top left
constexpr int kImage = 30;

// The colour of the image's 10 × 10 cell at column c and row r (row 0 on top).
std::array<std::uint8_t, 4> cellColour(int c, int r) {
  // Red tells the column and green the row, in steps of 40, 120 and 200, so the nine cells all
  // differ. Column 2 of row 0 is (200, 40, 200, 255).
  return {static_cast<std::uint8_t>(40 + 80 * c), static_cast<std::uint8_t>(40 + 80 * r), 200,
          255};
}

// The image as it is, or turned a quarter clockwise as sheets store it.
gx::GxTexture2D* imageTexture(bool rotated) {
  // Starts as transparent black, which stays in the two columns and rows outside the image; a
  // piece that sampled there would show a wrong colour.
  std::vector<std::uint8_t> pixels(kTexture * kTexture * 4, 0);
  for (int ty = 0; ty < kImage; ++ty) {
    for (int tx = 0; tx < kImage; ++tx) {
      // Finds the image pixel that belongs at texture pixel (tx, ty). When turned, texture pixel
      // (29, 0) takes image pixel (0, 0): the top left corner moves to the top right, a quarter
      // turn clockwise.
      const int dx = rotated ? ty : tx;
      const int dy = rotated ? kImage - 1 - tx : ty;
      const auto colour = cellColour(dx / 10, dy / 10);
      // A row is kTexture pixels long, not kImage: pixel (1, 1) starts at byte (32 + 1) × 4 = 132.
      std::copy(colour.begin(), colour.end(), pixels.begin() + (ty * kTexture + tx) * 4);
    }
  }
  auto* texture = new gx::GxTexture2D();
  texture->initWithData(pixels.data(), gx::kGxTexture2DPixelFormat_RGBA8888, kTexture, kTexture,
                        GxSize(kTexture, kTexture));
  // Without smoothing, stretched cells keep their exact colours, which the pixel comparison needs.
  texture->setAliasTexParameters();
  // Hands the reference from new to the autorelease pool, so callers do not release the texture.
  texture->autorelease();
  return texture;
}

// No cap insets are given, so the image is split into thirds. As the image is square, the same
// rectangle serves the plain and the turned texture.
GxScale9Sprite* nineParts(bool rotated) {
  gx::GxSpriteFrame* frame = gx::GxSpriteFrame::create(
      imageTexture(rotated), GxRect(0, 0, kImage, kImage), rotated, GxPoint(0, 0),
      GxSize(kImage, kImage));
  return GxScale9Sprite::createWithSpriteFrame(frame);
}

class GxScale9SpriteTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
  }
  // Adds the sprite to the scene and draws one frame, which places the pieces.
  void draw(GxScale9Sprite* sprite) {
    // A test may draw the same sprite twice, and a node that already has a parent must not be
    // added again.
    if (!sprite->getParent()) scene->addChild(sprite);
    stage.frame();
  }

  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
};

struct PieceCase {
  std::string name;
  // A pointer to the getter of one piece, which lets a single test body check all nine.
  GxSprite* (GxScale9Sprite::*piece)() const;
  GxPoint position;
  float scaleX;
  float scaleY;
};

class GxScale9SpritePieceTest : public GxScale9SpriteTest,
                                public testing::WithParamInterface<PieceCase> {};

// 30 × 30 without cap insets at 100 × 40: corners of 10 × 10, the centre
// scaled by (80 ÷ 10, 20 ÷ 10), the edges along their length.
TEST_P(GxScale9SpritePieceTest, ThirtyByThirtyAtHundredByForty) {
  GxScale9Sprite* sprite = nineParts(false);
  sprite->setContentSize(GxSize(100, 40));
  draw(sprite);
  const PieceCase& c = GetParam();
  GxSprite* piece = (sprite->*c.piece)();
  // Stretching is held in the scale alone; the piece's own size stays that of its cell.
  EXPECT_EQ(piece->getContentSize().width, 10);
  EXPECT_EQ(piece->getContentSize().height, 10);
  // With the anchor at 0 a position means the lower left corner of the piece, so the right column
  // stands at 100 - 10 = 90 and the top row at 40 - 10 = 30.
  EXPECT_EQ(piece->getAnchorPoint().x, 0);
  EXPECT_FLOAT_EQ(piece->getPositionX(), c.position.x);
  EXPECT_FLOAT_EQ(piece->getPositionY(), c.position.y);
  EXPECT_FLOAT_EQ(piece->getScaleX(), c.scaleX);
  EXPECT_FLOAT_EQ(piece->getScaleY(), c.scaleY);
}

// Positions count y from the bottom, so the top pieces have the largest y, while the image's rows
// count from the top.
INSTANTIATE_TEST_SUITE_P(
    Pieces, GxScale9SpritePieceTest,
    testing::Values(PieceCase{"BottomLeft", &GxScale9Sprite::getBottomLeft, {0, 0}, 1, 1},
                    PieceCase{"Bottom", &GxScale9Sprite::getBottom, {10, 0}, 8, 1},
                    PieceCase{"BottomRight", &GxScale9Sprite::getBottomRight, {90, 0}, 1, 1},
                    PieceCase{"Left", &GxScale9Sprite::getLeft, {0, 10}, 1, 2},
                    PieceCase{"Centre", &GxScale9Sprite::getCentre, {10, 10}, 8, 2},
                    PieceCase{"Right", &GxScale9Sprite::getRight, {90, 10}, 1, 2},
                    PieceCase{"TopLeft", &GxScale9Sprite::getTopLeft, {0, 30}, 1, 1},
                    PieceCase{"Top", &GxScale9Sprite::getTop, {10, 30}, 8, 1},
                    PieceCase{"TopRight", &GxScale9Sprite::getTopRight, {90, 30}, 1, 1}),
    [](const testing::TestParamInfo<PieceCase>& info) { return info.param.name; });

TEST_F(GxScale9SpriteTest, PiecesComeFromTheirCellsOfTheImage) {
  GxScale9Sprite* sprite = nineParts(false);
  EXPECT_EQ(sprite->getOriginalSize().width, 30);
  // Texture rectangles have their origin at the image's top left, and they are right before
  // anything has been drawn.
  EXPECT_TRUE(sprite->getTopLeft()->getTextureRect().equals(GxRect(0, 0, 10, 10)));
  EXPECT_TRUE(sprite->getBottomRight()->getTextureRect().equals(GxRect(20, 20, 10, 10)));
  EXPECT_TRUE(sprite->getTop()->getTextureRect().equals(GxRect(10, 0, 10, 10)));
  EXPECT_EQ(sprite->getChildrenCount(), 1u);  // the batch node
  EXPECT_EQ(sprite->getAnchorPoint().x, 0.5f);
}

TEST_F(GxScale9SpriteTest, SmallerThanItsCornersMirrorsTheMiddleAndKeepsTheCorners) {
  GxScale9Sprite* sprite = nineParts(false);
  sprite->setContentSize(GxSize(15, 15));
  draw(sprite);
  // The corners need 20 of the 15 points, so the middle gets 15 - 20 = -5, and -5 ÷ 10 = -0.5
  // turns it over.
  EXPECT_FLOAT_EQ(sprite->getCentre()->getScaleX(), -0.5f);
  EXPECT_FLOAT_EQ(sprite->getCentre()->getScaleY(), -0.5f);
  // The right corners still end at the sprite's edge, 15 - 10 = 5, and so overlap the left ones,
  // which reach to 10.
  EXPECT_FLOAT_EQ(sprite->getTopRight()->getPositionX(), 5);
  EXPECT_EQ(sprite->getTopRight()->getScaleX(), 1);
}

TEST_F(GxScale9SpriteTest, PreferredSizeMovesThePiecesAtTheNextDraw) {
  GxScale9Sprite* sprite = nineParts(false);
  draw(sprite);
  sprite->setPreferredSize(GxSize(120, 50));
  // The size itself changes at once; it is the pieces that wait for the draw.
  EXPECT_EQ(sprite->getContentSize().width, 120);
  EXPECT_EQ(sprite->getPreferredSize().height, 50);
  EXPECT_FLOAT_EQ(sprite->getTopRight()->getPositionX(), 20);  // not yet
  draw(sprite);
  // 120 - 10 = 110 across and 50 - 10 = 40 up.
  EXPECT_FLOAT_EQ(sprite->getTopRight()->getPositionX(), 110);
  EXPECT_FLOAT_EQ(sprite->getTopRight()->getPositionY(), 40);
}

TEST_F(GxScale9SpriteTest, InsetsSetTheCentreAndAllZeroReturnsToTheMiddleThird) {
  GxScale9Sprite* sprite = nineParts(false);
  sprite->setContentSize(GxSize(100, 40));
  sprite->setInsetLeft(4);
  // The other three insets are 0, so the centre takes all that is left: 30 - 4 = 26 wide and the
  // full 30 high. The corners become 4 wide and 0 high.
  EXPECT_TRUE(sprite->getCentre()->getTextureRect().equals(GxRect(4, 0, 26, 30)));
  EXPECT_EQ(sprite->getTopLeft()->getContentSize().width, 4);
  EXPECT_EQ(sprite->getTopLeft()->getContentSize().height, 0);
  EXPECT_EQ(sprite->getContentSize().width, 100);  // the size is kept
  // Four zero insets count as no insets at all; otherwise the centre would be the whole image.
  sprite->setInsetLeft(0);
  EXPECT_TRUE(sprite->getCentre()->getTextureRect().equals(GxRect(10, 10, 10, 10)));
}

TEST_F(GxScale9SpriteTest, ColourSetAfterTheFirstImageSurvivesARebuild) {
  GxScale9Sprite* early = GxScale9Sprite::create();
  // The sprite stores the colour although it has no pieces yet, but the pieces built from the
  // first image do not receive it.
  early->setColor({1, 2, 3});
  early->setOpacity(50);
  EXPECT_EQ(early->getColor().b, 3);
  early->setSpriteFrame(gx::GxSpriteFrame::createWithTexture(imageTexture(false),
                                                             GxRect(0, 0, kImage, kImage)));
  EXPECT_EQ(early->getCentre()->getColor().r, 255);  // the first pieces keep their own
  EXPECT_EQ(early->getCentre()->getOpacity(), 255);

  GxScale9Sprite* sprite = nineParts(false);
  sprite->setColor({10, 20, 30});
  sprite->setOpacity(128);
  EXPECT_EQ(sprite->getTopRight()->getColor().g, 20);
  // New insets rebuild the pieces, so they are fetched again through the getters after this call;
  // a pointer kept from before may no longer be valid.
  sprite->setCapInsets(GxRect(5, 5, 20, 20));
  EXPECT_EQ(sprite->getTopRight()->getColor().g, 20);
  EXPECT_EQ(sprite->getCentre()->getOpacity(), 128);
  sprite->setSpriteFrame(gx::GxSpriteFrame::createWithTexture(imageTexture(false),
                                                              GxRect(0, 0, kImage, kImage)));
  EXPECT_EQ(sprite->getBottom()->getColor().b, 30);
}

TEST_F(GxScale9SpriteTest, WithoutAnImageNothingIsBuilt) {
  GxScale9Sprite* sprite = GxScale9Sprite::create();
  // The lines below use the sprite, so a null here has to stop the test.
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getCentre(), nullptr);
  sprite->setContentSize(GxSize(50, 50));
  draw(sprite);  // places nothing, draws nothing
  // An image that cannot be loaded gives no sprite, unlike create() without a name, which gives
  // one that has no pieces.
  EXPECT_EQ(GxScale9Sprite::create("no-such-image.pn_"), nullptr);
}

TEST_F(GxScale9SpriteTest, RotatedFrameDrawsTheSameAsTheImageItself) {
  GxScale9Sprite* plain = nineParts(false);
  GxScale9Sprite* rotated = nineParts(true);
  for (GxScale9Sprite* sprite : {plain, rotated}) {
    // The default anchor is the middle; at 0 the sprite's position is its lower left corner, and
    // the sample points below can be added to it directly.
    sprite->setAnchorPoint(GxPoint(0, 0));
    sprite->setContentSize(GxSize(100, 40));
  }
  plain->setPosition(100, 100);
  // The sprites are 40 high and 200 apart, so both fit into one frame without touching.
  rotated->setPosition(100, 300);
  scene->addChild(plain);
  scene->addChild(rotated);
  stage.frame();
  const std::vector<std::uint8_t> pixels = stage.pixels();
  const auto at = [&pixels](int x, int y) {
    // The buffer begins with the top row while y counts from the bottom of the 960 × 640 stage.
    // Point (105, 105) is in row 534, so it starts at byte (534 × 960 + 105) × 4 = 2050980.
    const std::size_t i = (static_cast<std::size_t>(639 - y) * 960 + x) * 4;
    return std::array<std::uint8_t, 4>{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  };
  // One point in each of the nine regions, from the bottom left.
  const int xs[] = {5, 50, 95};
  // The borders between the pieces lie at x 10 and 90 and at y 10 and 30, so these points stay
  // well inside their regions.
  const int ys[] = {5, 20, 35};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The loop climbs from the bottom while the cells count from the top: row 0 expects cell row
      // 2, whose green is 200.
      const auto expected = cellColour(column, 2 - row);
      EXPECT_EQ(at(100 + xs[column], 100 + ys[row]), expected) << column << "," << row;
      EXPECT_EQ(at(100 + xs[column], 300 + ys[row]), expected) << column << "," << row;
    }
  }
}

}  // namespace

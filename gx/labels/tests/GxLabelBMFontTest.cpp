/*
 * Builds bitmap-font labels over a tiny atlas and checks where each character's sprite lies, what
 * part of the atlas it shows and when it is reused or hidden. The character at position n of the
 * laid-out text is the child with tag n, and line feeds use up a tag too, so the tests find
 * sprites by counting characters. Sprite positions are centres, which makes a 20-wide letter at
 * the start of a line sit at x 10. The fixture opens a stage, writes the fonts and purges the font
 * cache after each test.
 */
#include "gx/labels/GxLabelBMFont.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gx/labels/GxBMFontConfiguration.h"
#include "gx/scene/GxDirector.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/CappedAtlas.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"

namespace {

using gx::GxLabelBMFont;
using gx::GxSprite;

// Letters 20 wide with an advance of 20, a space 10 wide, line height 32.
const char kFontFile[] =
    "info face=\"t\" size=32 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=32 base=26 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"atlas.pn_\"\n"
    "chars count=4\n"
    "char id=65 x=10 y=0 width=20 height=30 xoffset=0 yoffset=0 xadvance=20 page=0\n"
    "char id=66 x=30 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=20 page=0\n"
    "char id=32 x=0 y=40 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0\n"
    "char id=65535 x=40 y=40 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n";

// The same letters elsewhere in the atlas.
const char kOtherFont[] =
    "common lineHeight=32\n"
    "page id=0 file=\"atlas.pn_\"\n"
    "char id=65 x=0 y=32 width=20 height=30 xoffset=0 yoffset=0 xadvance=20\n";

// Gives each test an open stage and two fonts that share one atlas picture in a temporary folder.
class GxLabelBMFontTest : public testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_unique<gx::GxTestStage>(320, 240);
    ASSERT_TRUE(stage->isOpen());
    // The picture is 64 by 64 with four bytes of 255 for each pixel; the tests compare rectangles
    // and positions, not what is drawn.
    const gx::test::Bytes atlas = gx::test::pngFile(64, 64, gx::test::Bytes(64 * 64 * 4, 255));
    folder.write("fonts/atlas.pn_", std::string(atlas.begin(), atlas.end()));
    font = folder.write("fonts/t.fnt", kFontFile);
    otherFont = folder.write("fonts/other.fnt", kOtherFont);
  }
  void TearDown() override {
    stage.reset();
    // The cached configurations were read from files in this fixture's folder, so they are dropped
    // before the folder goes.
    GxLabelBMFont::purgeCachedData();
  }

  // Gives null both for a tag without a child and for a child that is hidden. A label keeps the
  // sprites it no longer needs and hides them, so a bare lookup by tag would find leftovers of an
  // earlier text.
  static GxSprite* child(GxLabelBMFont* label, int tag) {
    auto* sprite = static_cast<GxSprite*>(label->getChildByTag(tag));
    return sprite && sprite->isVisible() ? sprite : nullptr;
  }
  // The x positions for the given tags; -999, far from any position expected here, marks a
  // character that is not shown.
  static std::vector<float> xs(GxLabelBMFont* label, std::vector<int> tags) {
    std::vector<float> out;
    for (int tag : tags) out.push_back(child(label, tag) ? child(label, tag)->getPositionX() : -999);
    return out;
  }

  std::unique_ptr<gx::GxTestStage> stage;
  TempFolder folder;
  std::string font;
  std::string otherFont;
};

TEST_F(GxLabelBMFontTest, OneSpritePerCharacterFromTheNodesOrigin) {
  GxLabelBMFont* label = GxLabelBMFont::create("AB", font.c_str());
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->getString(), "AB");
  // The content size stays 0 wide, so the anchor of 0.5 does not shift the characters.
  EXPECT_EQ(label->getContentSize().width, 0);
  EXPECT_EQ(label->getAnchorPoint().x, 0.5f);
  ASSERT_NE(child(label, 0), nullptr);
  EXPECT_EQ(child(label, 0)->getTextureRect().origin.x, 10);
  EXPECT_EQ(child(label, 0)->getPositionX(), 10);
  // The centre is the line height less the y offset less half the glyph's height: 32 - 0 - 15 = 17
  // for A, and 32 - 2 - 15 = 15 for B further down.
  EXPECT_EQ(child(label, 0)->getPositionY(), 32 - 15);
  EXPECT_EQ(child(label, 1)->getPositionX(), 30);
  EXPECT_EQ(child(label, 1)->getPositionY(), 32 - 2 - 15);
}

TEST_F(GxLabelBMFontTest, MetricsActAsPointsAtHalfContentScale) {
  stage->director()->setContentScaleFactor(0.5f);
  GxLabelBMFont* label = GxLabelBMFont::create("A\nA", font.c_str());
  ASSERT_NE(label, nullptr);
  const gx::GxBMFontDef* def = label->getConfiguration()->getCharacterDefinition(65);
  // The configuration holds the halved metrics, 10 to 5, 20 to 10 and 32 to 16, while the sprites
  // below show the full values again.
  EXPECT_EQ(def->rect.origin.x, 5);
  EXPECT_EQ(def->rect.size.width, 10);
  EXPECT_EQ(label->getConfiguration()->getCommonHeight(), 16);
  // The sprite shows x 10, width 20 points of the atlas, lines 32 points apart.
  EXPECT_EQ(child(label, 0)->getTextureRect().origin.x, 10);
  EXPECT_EQ(child(label, 0)->getTextureRect().size.width, 20);
  EXPECT_EQ(child(label, 0)->getPositionX(), 10);
  // Tag 2 is the second A, since the line feed took tag 1.
  EXPECT_EQ(child(label, 0)->getPositionY() - child(label, 2)->getPositionY(), 32);
  // Put back so that the factor does not reach later tests.
  stage->director()->setContentScaleFactor(1.0f);
}

TEST_F(GxLabelBMFontTest, LineFeedsStartNewLinesAndTakeATag) {
  GxLabelBMFont* label = GxLabelBMFont::create("A\nB#A", font.c_str());
  EXPECT_EQ(child(label, 1), nullptr);
  ASSERT_NE(child(label, 2), nullptr);
  EXPECT_EQ(child(label, 2)->getPositionX(), 10);
  // Both are the letter A and have the same y offset, so the difference is exactly one line
  // height; B would add its offset of 2.
  EXPECT_EQ(child(label, 0)->getPositionY() - child(label, 4)->getPositionY(), 32);
  // A character the font lacks is not shown and takes no room.
  EXPECT_EQ(child(label, 3), nullptr);
  // B ends at 20 and the unknown character adds nothing, so the centre of A is at 20 + 10.
  EXPECT_EQ(child(label, 4)->getPositionX(), 30);
}

TEST_F(GxLabelBMFontTest, BytesThatStartNoCharacterShowTheReplacementGlyph) {
  // The literal is split because "\x80A" would be read as one hexadecimal escape. The text holds a
  // stray continuation byte, then A, then a three-byte character cut off after two bytes; the
  // glyph at x 40 of the atlas, id 65535, stands in for the broken ones.
  GxLabelBMFont* label = GxLabelBMFont::create("\x80" "A\xE4\xB8", font.c_str());
  ASSERT_NE(child(label, 0), nullptr);
  EXPECT_EQ(child(label, 0)->getTextureRect().origin.x, 40);
  EXPECT_EQ(child(label, 1)->getTextureRect().origin.x, 10);
  ASSERT_NE(child(label, 2), nullptr);
  EXPECT_EQ(child(label, 2)->getTextureRect().origin.x, 40);
}

// Sprites made ahead are the ones later texts show, placed and cut as a new
// label's, and a text within the reserve makes no sprite of its own.
TEST_F(GxLabelBMFontTest, CharactersReservedAheadShowTextsAsANewLabelDoes) {
  GxLabelBMFont* reserved = GxLabelBMFont::create("", font.c_str(), -1, 1);
  reserved->reserveCharacters(4);
  ASSERT_EQ(reserved->getChildrenCount(), 4u);
  std::vector<gx::GxNode*> made;
  // The reserved sprites exist as children but stay hidden until a text needs them.
  for (int tag = 0; tag < 4; ++tag) {
    made.push_back(reserved->getChildByTag(tag));
    EXPECT_EQ(child(reserved, tag), nullptr) << tag;
  }
  // Shorter texts follow longer ones, so that a sprite left over from the text before must be
  // hidden again; the empty text hides all four.
  for (const char* text : {"AB", "ABBA", "B A", "A\nB", ""}) {
    reserved->setString(text);
    GxLabelBMFont* fresh = GxLabelBMFont::create(text, font.c_str(), -1, 1);
    EXPECT_EQ(reserved->getChildrenCount(), 4u) << text;
    for (int tag = 0; tag < 4; ++tag) {
      EXPECT_EQ(reserved->getChildByTag(tag), made[static_cast<size_t>(tag)]) << text << " " << tag;
      // The new label may have no child at all where the reserved one has a hidden one; child()
      // gives null for both.
      ASSERT_EQ(child(reserved, tag) != nullptr, child(fresh, tag) != nullptr) << text << " " << tag;
      if (!child(fresh, tag)) continue;
      const GxSprite* shown = child(reserved, tag);
      const GxSprite* expected = child(fresh, tag);
      // Compared as one list, so that a failure prints position and rectangle together.
      EXPECT_EQ(std::vector<float>({shown->getPositionX(), shown->getPositionY(), shown->getTextureRect().origin.x,
                                    shown->getTextureRect().size.width}),
                std::vector<float>({expected->getPositionX(), expected->getPositionY(),
                                    expected->getTextureRect().origin.x, expected->getTextureRect().size.width}))
          << text << " " << tag;
    }
  }
}

TEST_F(GxLabelBMFontTest, LinesAreAlignedOnTheLabelsPosition) {
  GxLabelBMFont* label = GxLabelBMFont::create("AB\nA", font.c_str(), -1, 1);
  // AB is 40 wide and A is 20. Centred, the lines start at -20 and -10, which puts the letters at
  // -10, 10 and 0; aligned right they start at -40 and -20, aligned left at 0.
  EXPECT_EQ(xs(label, {0, 1, 3}), (std::vector<float>{-10, 10, 0}));
  label->setAlignment(2);
  EXPECT_EQ(xs(label, {0, 1, 3}), (std::vector<float>{-30, -10, -10}));
  label->setAlignment(0);
  EXPECT_EQ(xs(label, {0, 1, 3}), (std::vector<float>{10, 30, 10}));
}

TEST_F(GxLabelBMFontTest, WrapsAtWordsOrInsideThem) {
  // "AA " is 50 wide; the long word overflows at its first letter.
  GxLabelBMFont* label = GxLabelBMFont::create("AA AAAA", font.c_str(), 50);
  // Break at the word boundary: "AA" | "AAAA" (the word overflows).
  EXPECT_EQ(xs(label, {0, 1, 3, 4, 5, 6}), (std::vector<float>{10, 30, 10, 30, 50, 70}));
  const float firstLine = child(label, 0)->getPositionY();
  EXPECT_EQ(firstLine - child(label, 3)->getPositionY(), 32);
  // Inside words: "AA " | "AA" | "AA".
  label->setLineBreakWithoutSpace(true);
  EXPECT_EQ(xs(label, {0, 1, 4, 5, 7, 8}), (std::vector<float>{10, 30, 10, 30, 10, 30}));
  EXPECT_EQ(child(label, 0)->getPositionY() - child(label, 7)->getPositionY(), 64);
  // No width, no wrapping.
  label->setWidth(0);
  // Back on one line, "AA " takes 50, so the next letter is centred at 60 and the last, three
  // advances on, at 120.
  EXPECT_EQ(xs(label, {3, 6}), (std::vector<float>{60, 120}));
}

// The text shown as it is, unwrapped, is wrapped again by any scale set, the
// same one too.
TEST_F(GxLabelBMFontTest, SettingTheScaleWrapsAgain) {
  GxLabelBMFont* label = GxLabelBMFont::create("AA AAAA", font.c_str(), 50);
  // The second argument keeps the text on one line in spite of the width of 50 given above.
  label->setString("AA AAAA", true);
  EXPECT_EQ(xs(label, {0, 3}), (std::vector<float>{10, 60}));
  label->setScale(1);
  EXPECT_EQ(xs(label, {0, 3}), (std::vector<float>{10, 10}));
}

TEST_F(GxLabelBMFontTest, FontsAreSharedAndReplacedInPlace) {
  GxLabelBMFont* label = GxLabelBMFont::create("A", font.c_str());
  GxLabelBMFont* other = GxLabelBMFont::create("B", font.c_str());
  EXPECT_EQ(label->getConfiguration(), other->getConfiguration());
  GxSprite* sprite = child(label, 0);
  gx::GxBMFontConfiguration* configuration = label->getConfiguration();
  label->setFntFile(font.c_str());
  EXPECT_EQ(label->getConfiguration(), configuration);
  // A font from another file replaces the configuration but keeps the sprite, which only gets a
  // new rectangle: A lies at y 32 in this font and at 0 in the first.
  label->setFntFile(otherFont.c_str());
  EXPECT_STREQ(label->getFntFile(), otherFont.c_str());
  EXPECT_NE(label->getConfiguration(), configuration);
  EXPECT_EQ(child(label, 0), sprite);
  EXPECT_EQ(sprite->getTextureRect().origin.y, 32);
  EXPECT_EQ(GxLabelBMFont::create("A", folder.file("fonts/missing.fnt").c_str()), nullptr);
}

// Characters whose sprites the batch's atlas cannot grow to take go unseen;
// those before them show.
TEST_F(GxLabelBMFontTest, CharactersTheAtlasCannotTakeGoUnseen) {
  GxLabelBMFont* label = GxLabelBMFont::create("", font.c_str());
  // The capped atlas goes in while the label is empty, so every character of the text below has to
  // ask it for room.
  gx::test::CappedAtlas::install(label, 2, 2);
  // The output is caught and dropped; only the resulting sprites matter here.
  testing::internal::CaptureStdout();
  label->setString("ABABA");
  testing::internal::GetCapturedStdout();
  // The characters past the limit get no child at all, not a hidden one.
  EXPECT_EQ(label->getChildrenCount(), 2u);
  EXPECT_EQ(xs(label, {0, 1, 2}), (std::vector<float>{10, 30, -999}));
  EXPECT_EQ(label->getTextureAtlas()->getTotalQuads(), 2u);
}

TEST_F(GxLabelBMFontTest, ColourAndOpacityReachEveryCharacter) {
  GxLabelBMFont* label = GxLabelBMFont::create("AB", font.c_str());
  label->setColor({200, 100, 50});
  label->setOpacity(128);
  EXPECT_EQ(child(label, 1)->getColor().g, 100);
  EXPECT_EQ(child(label, 1)->getOpacity(), 128);
  // New characters take them too.
  label->setString("ABA");
  EXPECT_EQ(child(label, 2)->getOpacity(), 128);
  EXPECT_EQ(child(label, 2)->getColor().r, 200);
}

}  // namespace

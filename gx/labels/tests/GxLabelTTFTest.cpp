/*
 * Checks system-font labels in two ways: by the sizes, word records and line widths they report,
 * and by the pixels they leave on a small surface. Expected sizes come from the platform's own
 * text measurement instead of fixed numbers, so the tests do not depend on how wide the installed
 * font is. Plain labels show their text as it stands; in sub-quad mode the markup is stripped, and
 * with a box it becomes one record per word. Two tests also compare texture pointers to tell
 * whether a new text was drawn into the old texture or into a fresh one.
 */
#include "gx/labels/GxLabelTTF.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gx/platform/GxImage.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxTexture2D.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/GxTestStage.h"

namespace {

using gx::GxLabelTTF;
using gx::GxSize;
using gx::WordInfo;

constexpr int kLabelWidth = 320;
constexpr int kLabelHeight = 96;
// Used for points and for pixels alike, which is right only while the content scale is 1.
constexpr int kFontSize = 24;
const char kFontName[] = "Arial";
const char kChinese[] = "\xE4\xB8\xAD\xE6\x96\x87";  // 中文

// Measures through the same call as the label's own layout. The alignment argument is fixed
// because it does not change a size.
float widthOf(const std::string& text, int pixelSize = kFontSize) {
  float width = 0;
  float height = 0;
  gx::GxImage::measureString(text.c_str(), &width, &height, 0x11, kFontName, pixelSize);
  return width;
}

// One letter is enough, as the tests take every line of the font to be equally high.
float lineHeight() {
  float width = 0;
  float height = 0;
  gx::GxImage::measureString("x", &width, &height, 0x11, kFontName, kFontSize);
  return height;
}

std::vector<std::string> wordTexts(const GxLabelTTF* label) {
  std::vector<std::string> out;
  for (int i = 0; i < label->getWordInfoCount(); ++i) out.push_back(label->getWordInfo(i)->text);
  return out;
}

// The engine on a kLabelWidth × kLabelHeight surface with one point per pixel.
class GxLabelTTFTest : public testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_unique<gx::GxTestStage>(kLabelWidth, kLabelHeight);
    ASSERT_TRUE(stage->isOpen());
    // With this projection a point of the scene falls on a pixel of the surface, which the tests
    // that read pixels back rely on.
    gx::GxDirector::sharedDirector()->setProjection(gx::kGxDirectorProjection2D);
  }
  void TearDown() override { stage.reset(); }

  // A marked-up label: sub-quad mode on before the text is set.
  static GxLabelTTF* markedUp(const char* text, const GxSize& box,
                              int horizontal = gx::kGxTextAlignmentLeft,
                              int vertical = gx::kGxVerticalTextAlignmentTop) {
    // The label starts with "" because setString returns early when the text equals the one shown:
    // marked-up text passed to create would be kept with its tags, and setting it again after
    // turning the mode on would change nothing.
    GxLabelTTF* label = GxLabelTTF::create("", kFontName, kFontSize, box, horizontal, vertical);
    label->setMultiQuad(true);
    label->setString(text);
    return label;
  }

  // Clears to black, draws the node and reads the surface (rows top first).
  static std::vector<std::uint8_t> render(gx::GxNode* node) {
    gx::GxGL::clearColor(0, 0, 0, 1);
    gx::GxGL::clear(0x4000);
    // The node is visited directly, so it need not belong to a running scene.
    node->visit();
    return gx::GxGLSurface::shared()->readPixels();
  }

  std::unique_ptr<gx::GxTestStage> stage;
};

TEST_F(GxLabelTTFTest, PlainLabelIsItsTextsTexture) {
  GxLabelTTF* label = GxLabelTTF::create("Orlyx", kFontName, kFontSize);
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->getString(), "Orlyx");
  // Without a box the texture is as large as the text, and the label takes its size from it.
  EXPECT_EQ(label->getContentSize().width, widthOf("Orlyx"));
  EXPECT_EQ(label->getContentSize().height, lineHeight());
  EXPECT_EQ(label->getWordInfoCount(), 0);
  EXPECT_EQ(label->getHorizontalAlignment(), gx::kGxTextAlignmentCenter);
  // Outside sub-quad mode tags are text.
  label->setString("[color=ff0000ff]a[/color]");
  EXPECT_STREQ(label->getString(), "[color=ff0000ff]a[/color]");
  EXPECT_FALSE(label->isHaveColorWord());
}

TEST_F(GxLabelTTFTest, TheSameTextAgainDrawsNothingNew) {
  GxLabelTTF* label = GxLabelTTF::create("Orlyx", kFontName, kFontSize);
  gx::GxTexture2D* texture = label->getTexture();
  // Holding the old texture keeps its memory in use, so a new texture cannot get the same address
  // and the pointer comparison below means what it says.
  texture->retain();
  label->setString("Orlyx");
  EXPECT_EQ(label->getTexture(), texture);
  label->setString("Orlyx!");
  EXPECT_NE(label->getTexture(), texture);
  texture->release();
}

// Pixels with any ink in a drawing.
int inkedPixels(const std::vector<std::uint8_t>& pixels) {
  int inked = 0;
  // Four bytes make a pixel and the last is left out, as only colour counts as ink. The comparison
  // binds after the sums, so each pixel adds 0 or 1.
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) inked += pixels[i] + pixels[i + 1] + pixels[i + 2] > 0;
  return inked;
}

// A boxed label keeps its size whatever its text: the new text is drawn into
// the texture it alone holds; a texture someone else also holds keeps the
// pixels it has, and the label takes a new one.
TEST_F(GxLabelTTFTest, ABoxedLabelDrawsNewTextIntoTheTextureOnlyItHolds) {
  GxLabelTTF* label = GxLabelTTF::create("i", kFontName, kFontSize, GxSize(kLabelWidth, kLabelHeight),
                                         gx::kGxTextAlignmentLeft, gx::kGxVerticalTextAlignmentTop);
  // Puts the lower left corner of the label at the origin, so that a box as large as the surface
  // covers it exactly.
  label->setAnchorPoint(gx::GxPoint(0, 0));
  const int thin = inkedPixels(render(label));
  gx::GxTexture2D* texture = label->getTexture();
  label->setString("WWWWWW");
  // Only the label holds the texture, so its count is 1 and updateTexture draws into it again.
  EXPECT_EQ(label->getTexture(), texture);
  const int wide = inkedPixels(render(label));
  EXPECT_GT(wide, 4 * thin);
  label->setString("i");
  EXPECT_EQ(inkedPixels(render(label)), thin) << "nothing of the wider text is left";

  // A second holder raises the count to 2, and the next text must go into a new texture.
  texture->retain();
  label->setString("WWWWWW");
  EXPECT_NE(label->getTexture(), texture);
  EXPECT_EQ(inkedPixels(render(label)), wide);
  gx::GxSprite* kept = gx::GxSprite::createWithTexture(texture);
  kept->setAnchorPoint(gx::GxPoint(0, 0));
  // Drawn through a sprite of its own, the old texture still shows the thin text it had when it
  // was retained.
  EXPECT_EQ(inkedPixels(render(kept)), thin);
  texture->release();
}

TEST_F(GxLabelTTFTest, InitIsAnEmptyHelveticaLabel) {
  auto* label = new GxLabelTTF();
  ASSERT_TRUE(label->init());
  EXPECT_STREQ(label->getFontName(), "Helvetica");
  EXPECT_EQ(label->getFontSize(), 12);
  EXPECT_EQ(label->getHorizontalAlignment(), gx::kGxTextAlignmentLeft);
  // The text "" equals the label's initial string, so setString returns before any texture is
  // made.
  EXPECT_EQ(label->getTexture(), nullptr);
  EXPECT_EQ(label->getContentSize().width, 0);
  // Made with new and not through create, the label is not autoreleased and is released here.
  label->release();
}

TEST_F(GxLabelTTFTest, ColourWordsBecomeRecordsPlacedWhereTheWordsAreDrawn) {
  GxLabelTTF* label = GxLabelTTF::create("", kFontName, kFontSize, GxSize(300, 0),
                                         gx::kGxTextAlignmentLeft, gx::kGxVerticalTextAlignmentTop);
  // The colour is set before the text because the layout reads the sprite's colour for words
  // outside any tag; "text" gets it below.
  label->setColor({10, 20, 30});
  label->setMultiQuad(true);
  label->setString("[color=ff0000ff]red[/color] text");
  EXPECT_STREQ(label->getString(), "red text");
  EXPECT_TRUE(label->isHaveColorWord());
  // The space is a record of its own, so "text" has index 2.
  ASSERT_EQ(wordTexts(label), (std::vector<std::string>{"red", " ", "text"}));
  const WordInfo* red = label->getWordInfo(0);
  const WordInfo* text = label->getWordInfo(2);
  EXPECT_EQ(red->colour.r, 255);
  EXPECT_EQ(red->colour.g, 0);
  EXPECT_EQ(text->colour.r, 10);
  EXPECT_EQ(text->colour.b, 30);
  EXPECT_EQ(text->colour.a, 255);
  EXPECT_EQ(red->rect.origin.x, 0);
  EXPECT_EQ(red->rect.size.width, widthOf("red"));
  EXPECT_EQ(text->rect.origin.x, widthOf("red "));
  EXPECT_EQ(red->rect.size.height, lineHeight());
  // The texture is the box: 300 wide, one line high; the line at its top.
  EXPECT_EQ(label->getContentSize().width, 300);
  // Rectangles count y upwards from the bottom of the texture, so a line at the top starts one
  // line height below the content height, which is 0 for a single line.
  EXPECT_EQ(red->rect.origin.y, label->getContentSize().height - lineHeight());
  EXPECT_EQ(label->getWordInfo(3), nullptr);
  EXPECT_EQ(label->getWordInfo(-1), nullptr);
}

TEST_F(GxLabelTTFTest, WrappedChineseAndLatinLinesMatchTheTexture) {
  // Both characters are equally wide, so half the pair is the width of one.
  const float wide = widthOf(kChinese) / 2;
  // Five wide characters fit a line; the comma may not begin one.
  const std::string text = std::string(kChinese) + kChinese + "\xE4\xB8\xAD" +
                           "\xEF\xBC\x8C" + "Orlyx[br]ok";
  // The spare point makes sure that five characters still fit after the layout cuts the box width
  // to whole pixels. The comma would be the sixth and may not start a line, so the fifth character
  // moves down with it and four stay on the first line.
  GxLabelTTF* label = markedUp(text.c_str(), GxSize(5 * wide + 1, 0));
  const float h = lineHeight();
  EXPECT_EQ(label->getContentSize().height, 3 * h);
  std::vector<int> lines;
  for (int i = 0; i < label->getWordInfoCount(); ++i) lines.push_back(label->getWordInfo(i)->line);
  // 中文中文 | 中，Orlyx | ok
  EXPECT_EQ(lines, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 3}));
  // Record 4 is the character carried down with the comma; it starts the second of three lines,
  // one line height above the bottom.
  const WordInfo* carried = label->getWordInfo(4);
  EXPECT_EQ(carried->rect.origin.x, 0);
  EXPECT_EQ(carried->rect.origin.y, h);
  EXPECT_EQ(label->getWordInfo(6)->rect.origin.x, 2 * wide);
  // Line widths are kept as whole points, hence the casts.
  EXPECT_EQ(label->getLineIndexOfChar(0), static_cast<int>(4 * wide));
  EXPECT_EQ(label->getLineIndexOfChar(1), static_cast<int>(2 * wide + widthOf("Orlyx")));
  EXPECT_EQ(label->getLineIndexOfChar(2), static_cast<int>(widthOf("ok")));
  EXPECT_EQ(label->getLineIndexOfChar(3), -1);
  EXPECT_EQ(label->getLineIndexOfChar(-1), -1);
}

// Drawn through the sprite's sub-quads: each word shows in its own colour.
TEST_F(GxLabelTTFTest, RenderedWordsShowInTheirColours) {
  const std::string text = std::string("[color=ff0000ff]") + kChinese +
                           "[/color] [color=00ff00ff]Orlyx[/color] ok";
  GxLabelTTF* label = markedUp(text.c_str(), GxSize(kLabelWidth, 0));
  // Anchor and position at the origin make the word rectangles the same as surface coordinates, so
  // they can be used to look up pixels.
  label->setAnchorPoint(gx::GxPoint(0, 0));
  label->setPosition(gx::GxPoint(0, 0));
  ASSERT_EQ(wordTexts(label), (std::vector<std::string>{"\xE4\xB8\xAD", "\xE6\x96\x87", " ",
                                                        "Orlyx", " ", "ok"}));
  const std::vector<std::uint8_t> pixels = render(label);

  struct Expected {
    int word;
    bool red, green, blue;
  };
  // Words 2 and 4 are spaces without ink and are left out. The last word has no tag and shows in
  // the label's white, so all three channels must be lit.
  for (const Expected& e : {Expected{0, true, false, false}, Expected{1, true, false, false},
                            Expected{3, false, true, false}, Expected{5, true, true, true}}) {
    const gx::GxRect& box = label->getWordInfo(e.word)->rect;
    int inked = 0;
    int wrong = 0;
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
      for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
        // Rectangles count y from the bottom and the pixels are stored from the top row, so the
        // row is flipped: y 0 reads row 95 of 96.
        const std::uint8_t* p = &pixels[((kLabelHeight - 1 - y) * kLabelWidth + x) * 4];
        if (p[0] + p[1] + p[2] == 0) continue;
        ++inked;
        // Only whether a channel is lit is compared, not how strongly, so the dimmer edges of
        // smoothed letters pass too.
        wrong += (p[0] > 0) != e.red || (p[1] > 0) != e.green || (p[2] > 0) != e.blue;
      }
    }
    // Without a least amount of ink, a word that was not drawn at all would pass the colour check.
    EXPECT_GT(inked, 20) << e.word;
    EXPECT_EQ(wrong, 0) << e.word;
  }
}

TEST_F(GxLabelTTFTest, LayoutStringMeasuresCharacterByCharacter) {
  GxLabelTTF* label = GxLabelTTF::create("", kFontName, kFontSize);
  label->setMultiQuad(true);
  label->layoutString("a[color=ff0000ff]b[/color]\xE4\xB8\xAD");
  EXPECT_STREQ(label->getString(), "ab\xE4\xB8\xAD");
  // Without a box every character has a line of its own.
  ASSERT_EQ(wordTexts(label), (std::vector<std::string>{"a", "b", "\xE4\xB8\xAD"}));
  EXPECT_EQ(label->getWordInfo(2)->line, 3);
  EXPECT_EQ(label->getLineIndexOfChar(0), static_cast<int>(widthOf("a")));
  EXPECT_EQ(label->getLineIndexOfChar(2), static_cast<int>(widthOf("\xE4\xB8\xAD")));
  EXPECT_EQ(label->getWordInfo(1)->colour.r, 255);

  label->setDimensions(GxSize(300, 0));
  label->layoutString("ab cd");
  // The space counts as a character, so "ab cd" gives five records, all on one line now that there
  // is a box.
  EXPECT_EQ(label->getWordInfoCount(), 5);
  EXPECT_EQ(label->getLineIndexOfChar(0), static_cast<int>(widthOf("ab cd")));
}

TEST_F(GxLabelTTFTest, WithoutBoxMarkupIsStrippedButNoWordsAreBuilt) {
  // The words are laid out only for a box wider than 0; the stripping and the colour-word flag do
  // not depend on it.
  GxLabelTTF* label = markedUp("[color=ff0000ff]red[/color]", GxSize(0, 0));
  EXPECT_STREQ(label->getString(), "red");
  EXPECT_TRUE(label->isHaveColorWord());
  EXPECT_EQ(label->getWordInfoCount(), 0);
}

TEST_F(GxLabelTTFTest, ChangingTheFontLaysTheWordsOutAgain) {
  GxLabelTTF* label = markedUp("[color=ff0000ff]red[/color] text", GxSize(300, 0));
  const float before = label->getWordInfo(0)->rect.size.width;
  label->setFontSize(2 * kFontSize);
  // The font size is one of the inputs compared before a layout, so changing it replaces the
  // records even though the text is the same.
  EXPECT_EQ(label->getWordInfo(0)->rect.size.width, widthOf("red", 2 * kFontSize));
  EXPECT_GT(label->getWordInfo(0)->rect.size.width, before);
  EXPECT_EQ(label->getContentSize().height, label->getWordInfo(0)->rect.size.height);
}

TEST_F(GxLabelTTFTest, HalfContentScaleKeepsWordsInPoints) {
  gx::GxDirector::sharedDirector()->setContentScaleFactor(0.5f);
  GxLabelTTF* label = markedUp("ab [color=ff0000ff]cd[/color]", GxSize(300, 0));
  // Drawn at 12 pixels; sizes in points are twice the pixels.
  EXPECT_EQ(label->getWordInfo(2)->rect.size.width, 2 * widthOf("cd", kFontSize / 2));
  EXPECT_EQ(label->getWordInfo(2)->rect.origin.x, 2 * widthOf("ab ", kFontSize / 2));
  // The box of 300 points is drawn 150 pixels wide, while the label still reports 300.
  EXPECT_EQ(label->getTexture()->getPixelsWide(), 150u);
  EXPECT_EQ(label->getContentSize().width, 300);
  // The director is shared, so the factor would otherwise stay at 0.5 for whatever runs next.
  gx::GxDirector::sharedDirector()->setContentScaleFactor(1.0f);
}

}  // namespace

/*
 * Feeds small font descriptions to GxBMFontConfiguration and checks what it reads, scales, refuses
 * and caches. The first tests parse text straight from memory; the later ones write files to a
 * temporary folder and load them with create or through the cache behind FNTConfigLoadFile. That
 * cache outlives a single test, so the tests that use it also empty it before they pop the
 * autorelease pool. Refusals are checked by a null result and by the exact line printed to
 * standard output.
 */
#include "gx/labels/GxBMFontConfiguration.h"

#include <gtest/gtest.h>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/testing/TempFolder.h"

namespace {

using gx::GxBMFontConfiguration;
using gx::GxBMFontDef;

// The reader has to take several layouts here: fields padded with more than one space, a line
// ending in CR LF, a char line after the kernings block, and a last line without a line feed.
const char kFont[] =
    "info face=\"Orlyx\" size=32 bold=0 padding=1,2,3,4 spacing=1,1\n"
    "common lineHeight=32 base=26 scaleW=256 scaleH=128 pages=1 packed=0\n"
    "page id=0 file=\"digits.png\"\n"
    "chars count=3\n"
    "char id=48   x=10  y=20   width=20  height=30  xoffset=3  yoffset=-5 xadvance=21 page=0\n"
    "char id=49 x=31 y=20 width=9 height=30 xoffset=1 yoffset=4 xadvance=11 page=0\r\n"
    "kernings count=1\n"
    "kerning first=48 second=49 amount=-2\n"
    "char id=20013 x=0 y=64 width=32 height=32 xoffset=0 yoffset=0 xadvance=32";

// Expected metrics in the order a char line gives them, so that an expectation can be read off its
// line.
struct Def {
  float x, y, width, height;
  short xOffset, yOffset, xAdvance;
};

// A missing character ends only this helper, because ASSERT_NE returns from the function it stands
// in; the calling test goes on. The id is added to the messages since a failure points at these
// lines and not at the caller.
void expectDef(const GxBMFontConfiguration& config, unsigned id, const Def& expected) {
  const GxBMFontDef* def = config.getCharacterDefinition(id);
  ASSERT_NE(def, nullptr) << id;
  EXPECT_EQ(def->charID, id);
  EXPECT_EQ(def->rect.origin.x, expected.x) << id;
  EXPECT_EQ(def->rect.origin.y, expected.y) << id;
  EXPECT_EQ(def->rect.size.width, expected.width) << id;
  EXPECT_EQ(def->rect.size.height, expected.height) << id;
  EXPECT_EQ(def->xOffset, expected.xOffset) << id;
  EXPECT_EQ(def->yOffset, expected.yOffset) << id;
  EXPECT_EQ(def->xAdvance, expected.xAdvance) << id;
}

TEST(GxBMFontConfiguration, ReadsATypicalFile) {
  GxBMFontConfiguration config;
  config.parseConfigText(kFont, "fonts/digits.fnt", 1.0f);
  EXPECT_EQ(config.getCommonHeight(), 32);
  EXPECT_EQ(config.getPadding().top, 1);
  EXPECT_EQ(config.getPadding().right, 2);
  EXPECT_EQ(config.getPadding().bottom, 3);
  EXPECT_EQ(config.getPadding().left, 4);
  // The page name is taken relative to the folder of the description: "fonts/digits.fnt" and
  // "digits.png" give "fonts/digits.png". The picture need not exist for parsing alone.
  EXPECT_EQ(config.getAtlasName(), "fonts/digits.png");
  EXPECT_EQ(config.getCharacterCount(), 3u);
  expectDef(config, 48, {10, 20, 20, 30, 3, -5, 21});
  expectDef(config, 49, {31, 20, 9, 30, 1, 4, 11});
  expectDef(config, 20013, {0, 64, 32, 32, 0, 0, 32});
  EXPECT_EQ(config.getCharacterDefinition(50), nullptr);
  EXPECT_EQ(config.getKerningAmount(48, 49), -2);
  // Kerning belongs to an ordered pair: 48 then 49 has an amount, 49 then 48 has none and gives 0.
  EXPECT_EQ(config.getKerningAmount(49, 48), 0);
}

TEST(GxBMFontConfiguration, MetricsAreScaledByTheContentScaleFactor) {
  GxBMFontConfiguration config;
  // At 0.5, character 48 has an x offset of 3 that becomes 1.5 and then 1, a y offset of -5 that
  // becomes -2.5 and then -2, towards zero and not down to -3, and an advance of 21 that becomes
  // 10.
  config.parseConfigText(kFont, "fonts/digits.fnt", 0.5f);
  EXPECT_EQ(config.getCommonHeight(), 16);
  // Offsets and advances are truncated, rectangles keep their fractions.
  expectDef(config, 48, {5, 10, 10, 15, 1, -2, 10});
  expectDef(config, 49, {15.5f, 10, 4.5f, 15, 0, 2, 5});
  // Padding is read as it is.
  EXPECT_EQ(config.getPadding().left, 4);
}

TEST(GxBMFontConfiguration, MissingOddAndRepeatedValues) {
  GxBMFontConfiguration config;
  config.parseConfigText(
      "char id=65 x=4 width=8\n"
      "chars count=99\n"
      "info face=\"x\" padding=7,8\n"
      "something else entirely\n"
      "page id=0 file=no-quote-end.png\n"
      "char id=66 xoffset=99999 yoffset=-99999 xadvance=abc\n"
      "char id=65 x=40 y=1 width=80 height=9 xoffset=1 yoffset=2 xadvance=3\n"
      "common lineHeight=99999999999\n",
      "fonts/x.fnt", 1.0f);
  // The count is of distinct ids, 65 and 66: the repeated 65 adds nothing, and neither does the
  // "chars count=99" line.
  EXPECT_EQ(config.getCharacterCount(), 2u);
  // The later definition of an id is the one found.
  expectDef(config, 65, {40, 1, 80, 9, 1, 2, 3});
  // Values too large for a short stop at its limits instead of wrapping round; fields that are
  // absent or not a number read as 0.
  expectDef(config, 66, {0, 0, 0, 0, 32767, -32768, 0});
  EXPECT_EQ(config.getPadding().top, 7);
  EXPECT_EQ(config.getPadding().right, 8);
  // Padding with only two numbers fills top and right and leaves the rest 0.
  EXPECT_EQ(config.getPadding().bottom, 0);
  // A file name without quotes is not taken, so the atlas name stays empty.
  EXPECT_EQ(config.getAtlasName(), "");
  EXPECT_EQ(config.getCommonHeight(), 2147483647);
}

TEST(GxBMFontConfiguration, CacheKeepsOneConfigurationPerFileName) {
  TempFolder folder;
  const std::string path = folder.write("fonts/digits.fnt", kFont);
  // An empty picture is enough, as loading only needs the page to be there; without it the load
  // would be refused.
  folder.write("fonts/digits.png", "");
  GxBMFontConfiguration* first = gx::FNTConfigLoadFile(path.c_str());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getAtlasName(), folder.file("fonts/digits.png"));
  EXPECT_EQ(gx::FNTConfigLoadFile(path.c_str()), first);
  // Another form of the same path is another name: read again.
  const std::string other = folder.path() + "fonts/../fonts/digits.fnt";
  GxBMFontConfiguration* second = gx::FNTConfigLoadFile(other.c_str());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(gx::FNTConfigLoadFile(folder.file("missing.fnt").c_str()), nullptr);
  EXPECT_EQ(gx::FNTConfigLoadFile(nullptr), nullptr);

  // The cache lets go of what it held.
  const unsigned held = first->retainCount();
  gx::FNTConfigRemoveCache();
  // The count is read before the pool is popped below, while the object must still be alive after
  // the cache has dropped its own reference.
  EXPECT_EQ(first->retainCount(), held - 1);
  // Emptying a cache that is already empty must do no harm.
  gx::FNTConfigRemoveCache();
  gx::GxPoolManager::sharedPoolManager()->pop();
}

// A label draws every character from one atlas: a font of two pages would
// draw each character from the last page, so it is refused with a log line.
TEST(GxBMFontConfiguration, RefusesFontsOfSeveralPagesAndUnreadableFiles) {
  TempFolder folder;
  const std::string twoPages =
      "common lineHeight=32 base=26 scaleW=256 scaleH=256 pages=2 packed=0\n"
      "page id=0 file=\"a_0.png\"\npage id=1 file=\"a_1.png\"\n"
      "char id=65 x=0 y=0 width=9 height=9 xoffset=0 yoffset=0 xadvance=9 page=1\n";
  // Either sign of a second page is enough for a refusal: a second page line without any page
  // count, or a count of 2 with a single page line.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"two pages", twoPages},
      {"two page lines", "common lineHeight=32\npage id=0 file=\"a.png\"\npage id=1 file=\"b.png\"\n"},
      {"pages=2 alone", "common lineHeight=32 base=26 pages=2\npage id=0 file=\"a.png\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites the same file, which works because create reads it afresh instead of
    // answering from the cache.
    const std::string path = folder.write("paged.fnt", c.text);
    testing::internal::CaptureStdout();
    EXPECT_EQ(GxBMFontConfiguration::create(path.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Gx: font " + path + ": uses more than one atlas page; a label draws from one\n");
  }
  // The counterpart: one page line with pages=1 is accepted.
  GxBMFontConfiguration onePage;
  EXPECT_TRUE(onePage.parseConfigText(kFont, "fonts/digits.fnt", 1.0f));

  testing::internal::CaptureStdout();
  EXPECT_EQ(GxBMFontConfiguration::create(folder.file("missing.fnt").c_str()), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Gx: font " + folder.file("missing.fnt") + ": cannot be read\n");
  gx::GxPoolManager::sharedPoolManager()->pop();
}

// The font tools write XML, binary and JSON descriptions too: those, and text
// descriptions whose atlas page is not there, are refused with one line naming
// the file and the reason, and nothing is cached: a second load tries again,
// without another line for the same reason while the cache lives.
TEST(GxBMFontConfiguration, RefusesFontsItCannotDrawAndCachesNothing) {
  TempFolder folder;
  // The picture exists, so the XML and JSON cases that name it can be refused only for their form.
  folder.write("digits.png", "");
  // The length 9 is passed because the literal holds zero bytes; without it the string would end
  // at the first of them, after 6 bytes.
  const std::string binary = std::string("BMF\3\1\x0f\0\0\0", 9) + std::string(15, '\0');
  const struct {
    const char* what;
    std::string file;
    std::string reason;
  } cases[] = {
      {"XML",
       "<?xml version=\"1.0\"?>\n<font>\n  <common lineHeight=\"32\" pages=\"1\"/>\n"
       "  <pages><page id=\"0\" file=\"digits.png\"/></pages>\n</font>\n",
       "XML font description; only the text form is read"},
      {"XML after a byte-order mark", "\xEF\xBB\xBF<font></font>",
       "XML font description; only the text form is read"},
      {"binary", binary, "binary font description; only the text form is read"},
      {"JSON", "{\"pages\": [\"digits.png\"], \"chars\": []}",
       "JSON font description; only the text form is read"},
      {"no page line", "common lineHeight=32 pages=1\nchar id=48 x=0 y=0 width=8 height=8\n",
       "names no atlas page"},
      {"missing page picture", "common lineHeight=32 pages=1\npage id=0 file=\"gone.png\"\n",
       "atlas page picture is missing: " + folder.file("gone.png")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case has a file name of its own: a reason is logged once per file, and the two XML
    // cases share their reason, so under one name the second would print nothing.
    const std::string path = folder.write(std::string(c.what) + ".fnt", c.file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(gx::FNTConfigLoadFile(path.c_str()), nullptr);
    // The second load fails again but adds no line; the output compared below holds exactly one.
    EXPECT_EQ(gx::FNTConfigLoadFile(path.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: font " + path + ": " + c.reason + "\n");
  }
  const std::string missing = folder.file("missing.fnt");
  const std::string line = "Gx: font " + missing + ": cannot be read\n";
  testing::internal::CaptureStdout();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gx::FNTConfigLoadFile(missing.c_str()), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
  // A new cache logs it again.
  gx::FNTConfigRemoveCache();
  testing::internal::CaptureStdout();
  EXPECT_EQ(gx::FNTConfigLoadFile(missing.c_str()), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
  // Leaves no remembered failures behind for later tests.
  gx::FNTConfigRemoveCache();
  gx::GxPoolManager::sharedPoolManager()->pop();
}

}  // namespace

/*
 * Checks the two stages that turn imageset files into named images. The parser reads one XML file
 * into a set of named rectangles without textures; the manager reads the list file, runs the
 * parser on the listed files, attaches the textures and answers addresses such as "set:Common
 * image:bt_ok". The fixture writes its files into a temporary bundle folder and opens a GL context
 * for the textures. The manager is shared between tests, so what one load leaves behind matters to
 * the next.
 */
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmGUIImagesetParser.h"

#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/render/GxTextureCache.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<float> RectOf(const SmGUIImage& image) {
  // A plain vector lets one comparison cover position and size, and a failure prints the four
  // numbers.
  return {image.m_Pos.x, image.m_Pos.y, image.m_Size.width, image.m_Size.height};
}

std::string Imageset(const std::string& name, const std::string& texture, const std::string& images) {
  // The arguments go into the XML unescaped, so they must not contain quotes, ampersands or angle
  // brackets.
  return "<?xml version=\"1.0\"?><Imageset Name=\"" + name + "\" Imagefile=\"" + texture + "\">" + images +
         "</Imageset>";
}

std::string Image(const std::string& name, int x, int y, int w, int h) {
  return "<Image Name=\"" + name + "\" XPos=\"" + std::to_string(x) + "\" YPos=\"" + std::to_string(y) +
         "\" Width=\"" + std::to_string(w) + "\" Height=\"" + std::to_string(h) + "\"/>";
}

// The imageset list: a property list of string values.
std::string ImagesetList(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
  for (const auto& [key, value] : entries) xml += "<key>" + key + "</key><string>" + value + "</string>";
  return xml + "</dict></plist>";
}

// Imagesets in a bundle folder, textures through a GL context.
class ImagesetTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.isOpen());
    gx::gxSetBundleFolder(m_Folder.path());
    // A 4 × 4 picture with four bytes per pixel, 64 bytes in all, each 255.
    const gx::test::Bytes png = gx::test::pngFile(4, 4, gx::test::Bytes(4 * 4 * 4, 255));
    for (const char* name : {"common.png", "other.png"}) {
      m_Folder.write(std::string("Images/ui_datafiles/imagesets/") + name, std::string(png.begin(), png.end()));
    }
    // Both sets contain a bt_ok, so a lookup that ignored the set name would return the wrong
    // rectangle.
    Write("common.imageset", Imageset("Common", "common.png", Image("bt_ok", 1, 2, 3, 4) + Image("big one", 0, 0, 4, 4)));
    Write("other.imageset", Imageset("Other", "other.png", Image("bt_ok", 0, 0, 2, 2)));
  }
  void TearDown() override {
    gx::gxSetBundleFolder("");
    // The manager outlives the fixture, so the test dialog's name is reset by hand.
    GetImagesetMng()->m_TestUIName.clear();
    // The textures are dropped here while m_Stage, a member destroyed after TearDown, still keeps
    // the GL context open.
    gx::GxTextureCache::purgeSharedTextureCache();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  void Write(const std::string& name, const std::string& xml) {
    m_Folder.write("Images/ui_datafiles/imagesets/" + name, xml);
  }
  SmGUIImageset Read(const std::string& xml) {
    Write("test.imageset", xml);
    CSmGUIImagesetParser* reader =
        CSmGUIImagesetParser::formatWithGUIFile("Images/ui_datafiles/imagesets/test.imageset");
    // A fatal assertion cannot be used in a function that returns a value, so a failed read is
    // noted and an empty set handed back.
    EXPECT_NE(reader, nullptr);
    return reader ? reader->GetImageset() : SmGUIImageset();
  }
  // Overwrites the list file and loads it; a test may call this repeatedly to see what a later
  // load keeps or replaces.
  bool Load(const std::vector<std::pair<std::string, std::string>>& entries) {
    Write("imagesets.xml", ImagesetList(entries));
    return GetImagesetMng()->LoadImagesets();
  }

  gx::GxTestStage m_Stage;
  TempFolder m_Folder;
};

TEST_F(ImagesetTest, ReaderNamesRectanglesOfATexture) {
  // Numbers are read up to the first character that does not fit: 10.7 gives 10, "ab" gives 0, and
  // the missing Height gives 0 too. Element names must match exactly, so the lower-case image and
  // Imageset2 are ignored, and the latter does not rename the set.
  const SmGUIImageset set = Read(Imageset(
      "Common", "common.png",
      "<Image Name=\"a\" XPos=\"10.7\" YPos=\"-3\" Width=\"ab\"/>" + Image("b", 1, 1, 1, 1) +
          Image("b", 5, 6, 7, 8) + "<image Name=\"lower\"/><Imageset2 Name=\"x\"/>"));
  EXPECT_EQ(set.m_Name, "Common");
  EXPECT_EQ(set.m_ImageFile, "common.png");
  ASSERT_EQ(set.m_Images.size(), 2u);
  EXPECT_EQ(RectOf(set.m_Images.at("a")), (std::vector<float>{10, -3, 0, 0}));
  EXPECT_EQ(RectOf(set.m_Images.at("b")), (std::vector<float>{5, 6, 7, 8}));  // the later one wins
  // The parser leaves the texture null; attaching it is the manager's job.
  EXPECT_EQ(set.m_Images.at("a").m_pTexture, nullptr);
}

TEST_F(ImagesetTest, ASecondImagesetElementStartsAfresh) {
  // Images belong to the latest Imageset element before them, even when that element is already
  // closed. Starting B discards both "early" and "a", so a file yields only its last set.
  const SmGUIImageset set = Read("<Root>" + Image("early", 0, 0, 1, 1) + "<Imageset Name=\"A\" Imagefile=\"a.png\"/>" +
                                 Image("a", 0, 0, 1, 1) + "<Imageset Name=\"B\" Imagefile=\"b.png\"/>" +
                                 Image("b", 0, 0, 1, 1) + "</Root>");
  EXPECT_EQ(set.m_Name, "B");
  EXPECT_EQ(set.m_ImageFile, "b.png");
  ASSERT_EQ(set.m_Images.size(), 1u);
  EXPECT_EQ(set.m_Images.begin()->first, "b");

  // Without an Imageset element the images are still collected, under a set with no name and no
  // texture file.
  const SmGUIImageset bare = Read("<Images>" + Image("x", 1, 1, 1, 1) + "</Images>");
  EXPECT_TRUE(bare.m_Name.empty());
  EXPECT_TRUE(bare.m_ImageFile.empty());
  EXPECT_EQ(bare.m_Images.size(), 1u);
}

// The reader logs nothing of its own: the manager says that it failed.
TEST_F(ImagesetTest, UnreadableImagesetFilesGiveNullSilently) {
  Write("empty.imageset", "");
  // The element is left open, so the file as a whole is rejected although its first tag is
  // readable.
  Write("broken.imageset", "<Imageset Name=\"A\">");
  for (const char* name : {"empty.imageset", "broken.imageset", "missing.imageset"}) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(CSmGUIImagesetParser::formatWithGUIFile((std::string("Images/ui_datafiles/imagesets/") + name).c_str()),
              nullptr)
        << name;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << name;
  }
}

TEST_F(ImagesetTest, AddressesFindImagesWithTheirSharedTexture) {
  // Index 1 is missing from the list; the gap is skipped and ImageSet2 still loads.
  ASSERT_TRUE(Load({{"ImageSetsNumber", "3"}, {"ImageSet0", "common.imageset"}, {"ImageSet2", "other.imageset"}}));
  SmGUIImage* ok = GetImagesetMng()->GetImage("set:Common image:bt_ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(RectOf(*ok), (std::vector<float>{1, 2, 3, 4}));
  ASSERT_NE(ok->m_pTexture, nullptr);
  SmGUIImage* big = GetImagesetMng()->GetImage("x:Common y:big one");  // any words; blanks in the image name
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->m_pTexture, ok->m_pTexture);  // one texture per imageset file
  SmGUIImage* other = GetImagesetMng()->GetImage("set:Other image:bt_ok");
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other->m_pTexture, ok->m_pTexture);

  // An address needs two words that each have a colon, and the names after the colons are matched
  // with their case, so "set:common" does not find Common.
  for (const char* address : {"", "set:Common", "set:Common image", "setCommon imagebt_ok", "Common image:bt_ok",
                              "set:Common image:missing", "set:Missing image:bt_ok", "set:common image:bt_ok"}) {
    EXPECT_EQ(GetImagesetMng()->GetImage(address), nullptr) << '"' << address << '"';
  }
}

TEST_F(ImagesetTest, LaterImagesetsOfTheSameNameReplaceEarlierOnes) {
  Write("again.imageset", Imageset("Common", "other.png", Image("bt_ok", 9, 9, 9, 9)));
  ASSERT_TRUE(Load({{"ImageSetsNumber", "2"}, {"ImageSet0", "common.imageset"}, {"ImageSet1", "again.imageset"}}));
  SmGUIImage* ok = GetImagesetMng()->GetImage("set:Common image:bt_ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(RectOf(*ok), (std::vector<float>{9, 9, 9, 9}));
  // The later set replaces the earlier one as a whole. Were they merged, "big one" from the first
  // file would still be found.
  EXPECT_EQ(GetImagesetMng()->GetImage("set:Common image:big one"), nullptr);
}

TEST_F(ImagesetTest, LoadingStopsAtTheFirstImagesetThatCannotBeRead) {
  ASSERT_TRUE(Load({{"ImageSetsNumber", "1"}, {"ImageSet0", "other.imageset"}}));
  // A list that cannot be read changes nothing.
  m_Folder.write("Images/ui_datafiles/imagesets/imagesets.xml", "");
  EXPECT_FALSE(GetImagesetMng()->LoadImagesets());
  EXPECT_NE(GetImagesetMng()->GetImage("set:Other image:bt_ok"), nullptr);

  testing::internal::CaptureStdout();
  EXPECT_FALSE(Load({{"ImageSetsNumber", "3"},
                     {"ImageSet0", "common.imageset"},
                     {"ImageSet1", "missing.imageset"},
                     {"ImageSet2", "other.imageset"},
                     {"TestUIName", "test_dlg"}}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: CSmGUIImagesetParser::formatWithGUIFile failed!\n");
  EXPECT_NE(GetImagesetMng()->GetImage("set:Common image:bt_ok"), nullptr);
  // Once the list itself is readable, the sets of the previous load are cleared before the new
  // ones are read. The failure at index 1 therefore leaves Common from this load, while Other is
  // gone: its old copy was cleared and index 2 was not reached.
  EXPECT_EQ(GetImagesetMng()->GetImage("set:Other image:bt_ok"), nullptr);
  // The test dialog's name is not taken over when loading breaks off.
  EXPECT_TRUE(GetImagesetMng()->m_TestUIName.empty());
}

TEST_F(ImagesetTest, ListNamesOutsideTheFolderAreRefused) {
  // The file really exists, so the load fails because of the path in the list and not because
  // nothing is there.
  m_Folder.write("Images/ui_datafiles/outside.imageset", Imageset("Out", "other.png", Image("a", 0, 0, 1, 1)));
  EXPECT_FALSE(Load({{"ImageSetsNumber", "1"}, {"ImageSet0", "../outside.imageset"}}));
  EXPECT_EQ(GetImagesetMng()->GetImage("set:Out image:a"), nullptr);

  Write("escape.imageset", Imageset("Escape", "../../secret.png", Image("a", 0, 0, 1, 1)));
  ASSERT_TRUE(Load({{"ImageSetsNumber", "1"}, {"ImageSet0", "escape.imageset"}}));
  SmGUIImage* image = GetImagesetMng()->GetImage("set:Escape image:a");
  ASSERT_NE(image, nullptr);
  // A texture path leading out of the folder does not fail the load: the image is found with its
  // rectangle but without a texture, so callers must be ready for a null m_pTexture.
  EXPECT_EQ(image->m_pTexture, nullptr);
}

TEST_F(ImagesetTest, OnlyListedIndexesBelowTheCountAreRead) {
  // With this count, trying each index in turn would take over two thousand million steps, so the
  // listed keys have to drive the loading. ImageSet00 and ImageSet-1 do not count as indexes; if
  // they did, their missing file would make the load fail.
  ASSERT_TRUE(Load({{"ImageSetsNumber", "2147483647"},
                    {"ImageSet00", "missing.imageset"},
                    {"ImageSet-1", "missing.imageset"},
                    {"ImageSet5", "common.imageset"}}));
  EXPECT_NE(GetImagesetMng()->GetImage("set:Common image:bt_ok"), nullptr);
  // Index 1 is not below the count of 1, so its missing file is not touched. The load succeeds
  // with no sets, which also removes Common from the load before.
  EXPECT_TRUE(Load({{"ImageSetsNumber", "1"}, {"ImageSet1", "missing.imageset"}}));
  EXPECT_EQ(GetImagesetMng()->GetImage("set:Common image:bt_ok"), nullptr);
}

TEST_F(ImagesetTest, TheListNamesTheTestDialog) {
  ASSERT_TRUE(Load({{"ImageSetsNumber", "0"}, {"TestUIName", "test_dlg"}}));
  EXPECT_EQ(GetImagesetMng()->m_TestUIName, "test_dlg");
  ASSERT_TRUE(Load({{"ImageSetsNumber", "0"}, {"TestUIName", ""}}));
  EXPECT_TRUE(GetImagesetMng()->m_TestUIName.empty());
}

}  // namespace

// The pictures that carry words in the game's art (a name plate, a section's
// title, an activity's banner, a boss's picture) carry them in the sample
// tree too: their rectangles hold the strokes of a text, not a plain plate.
#include "tools/sample/tests/SampleTreeStage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "game/data/CExcelWorldBossActivityTable.h"
#include "gx/platform/GxImage.h"
#include "tools/sample/tree/SampleDialogs.h"

class SamplePictureWordsTest : public SampleTreeStage {
 protected:
  // A plate of a fill and a rim has two colours; a text's smoothed strokes
  // bring many more.
  static constexpr size_t kColoursOfWords = 8;

  static std::string TreeFileText(const std::string& name) {
    std::ifstream in(Resource(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The colours inside the image's rectangle of the imageset's picture; 0
  // when the imageset, the image or the picture cannot be had.
  static size_t ColoursOf(const std::string& imageset, const std::string& image) {
    const std::string set = TreeFileText(std::string(sample::kImagesetFolder) + imageset + ".imageset");
    std::smatch file, place;
    if (!std::regex_search(set, file, std::regex("Imagefile=\"([^\"]+)\""))) return 0;
    const std::regex at("<Image Name=\"" + image +
                        "\" XPos=\"(\\d+)\" YPos=\"(\\d+)\" Width=\"(\\d+)\" Height=\"(\\d+)\"");
    if (!std::regex_search(set, place, at)) return 0;
    const std::string png = TreeFileText(std::string(sample::kImagesetFolder) + file[1].str());
    gx::GxImage picture;
    if (!picture.initWithImageData(png.data(), static_cast<int>(png.size()), gx::kGxImageFormat_PNG, 0, 0, 8)) {
      return 0;
    }
    const int left = std::stoi(place[1]), top = std::stoi(place[2]);
    std::set<std::tuple<int, int, int, int>> colours;
    for (int y = top; y < top + std::stoi(place[4]) && y < picture.getHeight(); ++y) {
      for (int x = left; x < left + std::stoi(place[3]) && x < picture.getWidth(); ++x) {
        const unsigned char* p = picture.getData() + (static_cast<size_t>(y) * picture.getWidth() + x) * 4;
        colours.insert({p[0], p[1], p[2], p[3]});
      }
    }
    return colours.size();
  }
};

TEST_F(SamplePictureWordsTest, PicturesTheDialogsShowForWordsCarryThem) {
  const struct {
    const char* imageset;
    const char* image;
    const char* shows;
  } cases[] = {
      {"NewCommon_11", "pic_HDSJ_QIAN", "the dynamic activity's time section title"},
      {"NewCommon_11", "pic_JLMS_QIAN", "the dynamic activity's description section title"},
      {"NewCommon_11", "pic_HDJL_QIAN", "the dynamic activity's reward section title"},
      {"NewCommon_11", "pic_HDTS_QIAN", "the dynamic activity's notes section title"},
      {"UI_New_GuanQia_30", "pic_ming12", "the first big hero's name plate"},
      {"UI_New_GuanQia_30", "pic_ming11", "the second big hero's name plate"},
      {"UI_New_GuanQia_30", "pic_ming10", "the third big hero's name plate"},
  };
  for (const auto& c : cases) {
    EXPECT_GE(ColoursOf(c.imageset, c.image), kColoursOfWords) << c.shows << " (" << c.image << ")";
  }
}

TEST_F(SamplePictureWordsTest, EveryActivityOfTheActivityWindowHasABannerWithWords) {
  for (const char* id : {"10001", "10002", "10003", "10004", "10006", "10008", "10009"}) {
    EXPECT_GE(ColoursOf("GuanQia", std::string("pic_") + id), kColoursOfWords) << "activity " << id;
  }
}

TEST_F(SamplePictureWordsTest, EveryWorldBossRowPictureCarriesItsBossesName) {
  ASSERT_GT(g_WorldBossActivityTable.GetWorldBossActivityNum(), 0u);
  for (size_t n = 0; n < g_WorldBossActivityTable.GetWorldBossActivityNum(); ++n) {
    SWorldBossActivityInfo boss;
    ASSERT_TRUE(g_WorldBossActivityTable.GetActivityInfo(n, boss));
    std::smatch address;
    ASSERT_TRUE(std::regex_match(boss.m_strPicture, address, std::regex("set:(\\S+) image:(\\S+)")))
        << boss.m_strPicture;
    EXPECT_GE(ColoursOf(address[1], address[2]), kColoursOfWords) << "row " << n << ": " << boss.m_strPicture;
  }
}


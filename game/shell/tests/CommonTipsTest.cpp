#include <gtest/gtest.h>

#include "game/data/CTextTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/protocol/CommonTipsRecords.h"
#include "game/shell/CSmGameLayer.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

namespace {

struct CommonTips : testing::Test {
  void SetUp() override {
    gx::gxSetBundleFolder(bundle.path());
    std::string text;
    for (const auto& [id, line] : kTexts) text += std::to_string(id) + "\t" + line + "\r\n";
    bundle.write(std::string(kDataTableFolder) + "Text.tx_", text);
    GetTextTable().LoadTableFile((std::string(kDataTableFolder) + "Text.txt").c_str());
  }
  void TearDown() override {
    GetTextTable().Clear();
    gx::gxSetBundleFolder("");
  }

  static inline const std::pair<int, const char*> kTexts[] = {
      {1, "&name1 and &name10 met &name1"},
      {2, "&name1 gives &007 of &042, &150 left"},
      {3, "&name2 took &name1"},
      {4, "&name3 & &name &name9 &12"},
      {5, "sword"},
      {6, "&name01 &name1"},
  };
  TempFolder bundle;
};

TEST_F(CommonTips, TextsThenTextIdsThenNumbersFillTheirPlaceholders) {
  struct Case {
    uint32_t text;
    std::map<uint8_t, std::string> texts;
    std::map<uint8_t, uint32_t> textIds;
    std::map<uint8_t, int> numbers;
    std::string expected;
  };
  const Case cases[] = {
      // "&name1" never matches inside "&name10".
      {1, {{1, "Ann"}, {10, "Bo"}}, {}, {}, "Ann and Bo met Ann"},
      // Numbers: an ampersand and three digits.
      {2, {{1, "Ann"}}, {}, {{7, 5}, {42, 9}, {150, -3}}, "Ann gives 5 of 9, -3 left"},
      // A key already passed does not fill what a later key inserts.
      {3, {{1, "x"}, {2, "&name1"}}, {}, {}, "&name1 took x"},
      // A later key, a text id or a number fills a placeholder an earlier
      // replacement inserted.
      {3, {{1, "&name2"}, {2, "Bo"}}, {}, {}, "Bo took Bo"},
      {3, {{1, "&name4"}, {2, "Cy"}}, {{4, 5}}, {}, "Cy took sword"},
      {3, {{1, "&007 coins"}, {2, "Cy"}}, {}, {{7, 5}}, "Cy took 5 coins"},
      // A key matches its whole digit run: "&name01" is not key 1.
      {6, {{1, "x"}}, {}, {}, "&name01 x"},
      // Text-id parameters; a text parameter of the same key wins.
      {3, {{2, "Cy"}}, {{1, 5}, {2, 5}}, {}, "Cy took sword"},
      // Unknown keys, a lone ampersand, "&name" without digits and short numbers stay.
      {4, {{1, "x"}}, {}, {{12, 1}}, "&name3 & &name &name9 &12"},
  };
  for (const Case& c : cases) {
    SCommonTipsInfo tips;
    tips.m_TextID = c.text;
    tips.m_TextParams = c.texts;
    tips.m_TextIDParams = c.textIds;
    tips.m_NumParams = c.numbers;
    EXPECT_EQ(FormatCommonTips(tips), c.expected) << c.text;
  }
}

}  // namespace

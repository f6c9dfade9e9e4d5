// The gem carving page: its fee, the carve request and its refusals, and
// what a reply marks and stores.
#include "game/dialogs/role/CSmUIGemCarveDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/role/tests/GemFixture.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/ui/CSmLabel.h"

namespace roletest {
namespace {

using nettest::CTagged;

// Picks gems by touching rows of the page's list, presses carve and feeds replies in through the
// frame. The fee and the marks are read from the page, while the stored element is read from the
// role window's item record, so a reply has to reach both.
class GemCarvePageTest : public GemTest {
 protected:
  std::string Fee() { return Carve()->GetLabel("lib_mingzi1")->getString(); }
  uint8_t ElementOf(unsigned long long id) { return m_pRole->GetItemByID_ItemPanel(id)->m_CarveElement; }
  // Entry 0 stands for element 1; a 0 means that no effect runs on that image.
  std::vector<int> Marks() {
    std::vector<int> marks;
    for (int element = 1; element <= 5; ++element) marks.push_back(EffectOn(Carve()->GetElementImage(element)));
    return marks;
  }
};

TEST_F(GemCarvePageTest, TheCarveIsSentWhenSilverCoversTheFee) {
  Gem(31, 105, 2);  // carving fee 200
  OpenOn(4);
  // With no gem picked the fee is 0, so the refusal that follows is about the missing gem and not
  // about silver.
  EXPECT_EQ(Fee(), "0");
  Carve()->OnCarveClicked();
  EXPECT_EQ(Messages(), Log{"message 请先放入宝石，在进行雕琢！"});
  TouchRow(Carve()->GetGemSel(), 0);
  EXPECT_EQ(Fee(), "200");
  // One below the fee of 200 is refused; exactly 200, further down, is enough.
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 199;
  ClearLog();
  Carve()->OnCarveClicked();
  EXPECT_EQ(Messages(), Log{"message 银两不足，不能雕琢！"});
  EXPECT_TRUE(Sent().empty());
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 200;
  ClearLog();
  Carve()->OnCarveClicked();
  EXPECT_TRUE(Messages().empty());
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_GemCarveInfo);
  // The request carries the gem's ID and nothing else, neither fee nor element.
  EXPECT_EQ(sent[0].m_Payload, CTagged().ULongLong(31).Get());
}

// A success stores any element in the gem; only 1 to 5 mark an image.
TEST_F(GemCarvePageTest, ASuccessMarksAndStoresTheElementAFailureOnlyResets) {
  Gem(31, 105, 2);
  Gem(32, 105, 2);
  OpenOn(4);
  // The failure row carries element 3 and still expects 0 stored, so the element counts only with
  // a success. The element 3 row has to stay last: it leaves gem 31 carved and image 3 marked for
  // the checks after the loop.
  const struct {
    const char* name;
    uint8_t result;
    uint8_t element;
    std::vector<int> marks;
    uint8_t stored;
  } cases[] = {
      {"failure", 0, 3, {0, 0, 0, 0, 0}, 0},
      {"element 0", 1, 0, {0, 0, 0, 0, 0}, 0},
      {"element 6", 1, 6, {0, 0, 0, 0, 0}, 6},
      {"element 3", 1, 3, {0, 0, 66, 0, 0}, 3},
  };
  for (const auto& c : cases) {
    // The gem uncarved again, so that the list offers it.
    m_pRole->GetItemByID_ItemPanel(31)->m_CarveElement = 0;
    // The reset rebuilds the list from the records, so it must come after the element is cleared;
    // otherwise row 0 would not be gem 31.
    Carve()->ResetDlg();
    TouchRow(Carve()->GetGemSel(), 0);
    ASSERT_EQ(Carve()->GetSelGemID(), 31u) << c.name;
    SGS2CC_GemCarveInfoRt reply;
    reply.m_Result = c.result;
    reply.m_CarveElement = c.element;
    m_pFrame->OnGemCarveRt(reply);
    EXPECT_EQ(Marks(), c.marks) << c.name;
    EXPECT_EQ(ElementOf(31), c.stored) << c.name;
    EXPECT_EQ(Carve()->GetSelGemID(), CSmGemSelDlg::kNoGem) << c.name;
    EXPECT_EQ(Fee(), "0") << c.name;
  }
  EXPECT_EQ(Shown(Carve()->GetGemSel()), (std::vector<unsigned long long>{32})) << "a carved gem is not listed";
  TouchRow(Carve()->GetGemSel(), 0);
  // The mark of the last row, effect 66 on the third image, outlives the reply's reset and goes
  // when gem 32 is picked.
  EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0, 0, 0})) << "the next pick clears the mark";
}

}  // namespace
}  // namespace roletest

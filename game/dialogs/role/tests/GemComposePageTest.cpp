// The gem composition page: the slots the picks fill, the preview requests
// and labels, the compose request with its refusals, and the answer.
#include "game/dialogs/role/CSmUIGemComposeDlg.h"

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

// Works on the composition page of a frame opened on tab 3, with three interchangeable gems in the
// bag. Picks go through the page's own gem list, so the tests cover the path from a touched row to
// the slot it fills.
class GemComposePageTest : public GemTest {
 protected:
  void SetUp() override {
    GemTest::SetUp();
    // Table id, level and grade are the same for the three, so they may be composed together and
    // the list orders them by id: rows 0, 1 and 2 are gems 21, 22 and 23.
    for (unsigned long long id = 21; id <= 23; ++id) Gem(id, 105, 2);  // bonus 30, cost 100
    OpenOn(3);
  }
  CSmUIGemComposeDlg* Page() { return m_pFrame->GetGemComposeDlg(); }
  // A touch toggles its row, so naming a row that is already picked takes that gem back.
  void PickRows(std::initializer_list<unsigned> rows) {
    for (unsigned row : rows) TouchRow(Page()->GetGemSel(), row);
  }
  std::string Text(const char* name) { return Page()->GetLabel(name)->getString(); }
  std::vector<unsigned long long> Slots() {
    return {Page()->GetSlotGemID(0), Page()->GetSlotGemID(1), Page()->GetSlotGemID(2)};
  }
};

constexpr unsigned long long kEmpty = CSmGemSelDlg::kNoGem;

TEST_F(GemComposePageTest, EachPickFillsTheFirstEmptySlotAndAsksForTheNextLevel) {
  PickRows({0, 1, 2});
  EXPECT_EQ(Slots(), (std::vector<unsigned long long>{21, 22, 23}));
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  // The request goes out at each pick, not just when the slots are full. It asks for 106, the
  // table id of the picked gems plus one (105 + 1).
  for (const dialogkit::SSentMsg& msg : sent) {
    EXPECT_EQ(msg.m_nId, NMSG_C_GS_AskItemInfo);
    const SGLAskItemInfo asked = Read<SGLAskItemInfo>(msg);
    EXPECT_EQ(asked.m_Purpose, 2);
    EXPECT_EQ(asked.m_ExcelIDs, (std::vector<uint32_t>{106}));
  }
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(EffectOn(Page()->GetSlot(slot)), 0) << slot;
  // Taking back the gem of slot 0 leaves 22 and 23 where they are. The slots do not close up, and
  // the hint effect returns on the emptied one.
  PickRows({0});
  EXPECT_EQ(Slots(), (std::vector<unsigned long long>{kEmpty, 22, 23}));
  EXPECT_EQ(EffectOn(Page()->GetSlot(0)), CSmUIGemComposeDlg::kSlotHintEffect);
  EXPECT_FALSE(Page()->GetSlotIcon(0)->isVisible());
  PickRows({0});
  EXPECT_EQ(Slots(), (std::vector<unsigned long long>{21, 22, 23})) << "the next pick fills slot 0 again";
}

TEST_F(GemComposePageTest, ThePreviewShowsBothBonusesAndTheCost) {
  PickRows({0});
  SGS2CAskItemListRt answer;
  // The same purpose number as in the request the pick sent.
  answer.m_Purpose = 2;
  m_pFrame->OnGemComposeItemInfo(answer);  // an empty list is ignored
  EXPECT_EQ(Text("lib_zi3"), "");
  SGLItemInfo next;
  // Index 1 holds the bonus. The value 45 differs from the 40 that the fixture's formula gives for
  // level 3 (10 × 3 + 10), so the label can match only by reading the answer.
  next.m_FiveValues[1] = 45;
  answer.m_Items = {next};
  m_pFrame->OnGemComposeItemInfo(answer);
  // The current bonus and the cost of 100 are those the fixture gave the picked gem, at indexes 1
  // and 2 of its five values.
  EXPECT_EQ(Text("lib_mingzi2"), "攻击+30");
  EXPECT_EQ(Text("lib_zi3"), "攻击+45");
  EXPECT_EQ(Text("lib_mingzi1"), "100");
}

TEST_F(GemComposePageTest, ComposingNeedsThreeSlotGemsAndTheSilver) {
  PickRows({0, 1});
  Page()->OnShengpinClicked();
  EXPECT_EQ(Messages(), Log{"message 宝石不足，不能合成！"});
  PickRows({2});
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 99;
  ClearLog();
  Page()->OnShengpinClicked();
  EXPECT_EQ(Messages(), Log{"message 银两不足，不能合成！"});
  // Drops the preview requests of the three picks, so that the count below sees the compose
  // request alone.
  Sent();
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 100;
  ClearLog();
  Page()->OnShengpinClicked();
  EXPECT_TRUE(Messages().empty());
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_GemCompose);
  // The count comes first, then the gems in slot order with a byte of 1 after each id, and an
  // all-ones 64-bit value closes the payload.
  EXPECT_EQ(sent[0].m_Payload, CTagged()
                                   .UChar(3)
                                   .ULongLong(21)
                                   .UChar(1)
                                   .ULongLong(22)
                                   .UChar(1)
                                   .ULongLong(23)
                                   .UChar(1)
                                   .ULongLong(~0ULL)
                                   .Get());
}

TEST_F(GemComposePageTest, OnlyASuccessRemovesTheGemsAndResets) {
  PickRows({0, 1, 2});
  SGS2CC_GemCompseInfoRt answer;
  // Any change to the slots or the bag on this result would lose gems that were not composed.
  answer.m_Result = 2;
  m_pFrame->OnGemComposeRt(answer);
  EXPECT_EQ(Slots(), (std::vector<unsigned long long>{21, 22, 23}));
  EXPECT_EQ(m_pRole->GetItemPanel_ItemList().size(), 3u);
  answer.m_Result = 1;
  m_pFrame->OnGemComposeRt(answer);
  EXPECT_EQ(Slots(), (std::vector<unsigned long long>{kEmpty, kEmpty, kEmpty}));
  // The bag held nothing but the three gems, so both it and the list end up empty, and the pick
  // count is back at its full 3.
  EXPECT_TRUE(m_pRole->GetItemPanel_ItemList().empty());
  EXPECT_TRUE(Page()->GetGemSel().GetShowGems().empty());
  EXPECT_EQ(EffectOn(Page()->GetResultSlot()), CSmUIGemComposeDlg::kDoneEffect);
  EXPECT_EQ(Page()->GetGemSel().GetLeftPick(), 3);
}

}  // namespace
}  // namespace roletest

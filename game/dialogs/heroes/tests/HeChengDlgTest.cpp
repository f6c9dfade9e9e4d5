// The devour dialog: the list of worn and bag souls with its sort, the
// selection with its slot, pulse and experience bar, the bonus of a tap,
// the devour checks with the request they send byte for byte, the updates
// by id and the result's floating texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CExcelHunPoPresentTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/Random.h"
#include "game/dialogs/heroes/CSmUIMingGeHeCheng.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/heroes/tests/SoulRecords.h"
#include "game/dialogs/heroes/tests/SoulSummonLayouts.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/tests/DialogHooksDoubles.h"
#include "game/ui/NodeLookup.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/testing/GxTouchDriver.h"

namespace roletest {
namespace {

using namespace wire;
using H = CSmUIMingGeHeCheng;

// Runs the devour dialog on a small, fixed set of souls and compares its list, selection and
// outgoing bytes with exact values. SetUp fills the global soul data and replaces random draws and
// looping effects with scripted ones before it builds and shows the dialog. Some tests touch cells
// as a player would, where the first tap selects the devourer and a tap on another soul tries to
// devour it. Others call SelectSoul, UpdateSoul or TryDevour directly with souls they make up. The
// scripted sources refer to the fixture, so TearDown must detach them.
constexpr uint8_t kDevourBag = 23;
constexpr uint8_t kDevourWorn = 22;
// The tag under which a cell or the selected slot holds its soul icon, used by the tests to find
// it.
constexpr int kGridIconTag = 100010;

using dialog_test::DevourSoul;

// Worn at place 0: blue soul 9 (level 5). In the bag: purple soul 1 (level
// 2), a crystal 2, green soul 3 (level 3), green soul 4 (level 4). A bonus
// maximum of 101; draws scripted to the middle of their span.
class HeChengDlgTest : public HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_hunpohecheng_dlg.layout", dialog_test::HeChengLayout());
    // Every soul shows the looping effect "glow", an empty node here.
    const std::string table = kDataTableFolder + std::string("HunPoPresent.txt");
    // Written under the name the file utilities look for.
    m_Stage.Resources().write(gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(table.c_str()), "7\tglow\r\n");
    // Loads the one-row table just written: id 7 with the effect "glow". The check after it stops
    // SetUp early if the file was not found where it was written.
    g_ExcelHunPoPresentTable.LoadTableFile(table.c_str());
    ASSERT_NE(g_ExcelHunPoPresentTable.GetHunPoPresent(7), nullptr);
    m_EffectHooks.Install();
    // A plain node stands for the effect, so no effect files are needed.
    m_EffectHooks.m_CreateLoopEffect = [](const std::string&, const gx::GxPoint&) { return gx::GxNode::create(); };
    m_SavedData = g_GameData.m_MingGeData;
    m_SavedBonus = gFormulaPara_Orlyx.m_MaxDevourBonus;
    // An odd maximum makes rounding visible: half of 101 is 50.5.
    gFormulaPara_Orlyx.m_MaxDevourBonus = 101;
    // Each draw gives the same value and is counted, so a test can tell how many random numbers
    // the pulses used.
    SetRandSource([this] {
      ++m_nDraws;
      return 1 << 30;
    });
    SMingGeData& data = g_GameData.m_MingGeData;
    // Starts from empty data, so nothing left in the global state can join the list.
    data = SMingGeData();
    data.m_BagSize = 30;
    data.m_PagesOfFourteen = 6;
    data.m_SoulBag = {DevourSoul(1, kDevourBag, 0, 4, 2), DevourSoul(2, kDevourBag, 1, 100, 1), DevourSoul(3, kDevourBag, 2, 2, 3), DevourSoul(4, kDevourBag, 3, 2, 4)};
    // The worn souls live in the item centre, not in the soul data, and are filled in separately.
    // Both must be ready before the dialog is shown, since the tests read the list without
    // rebuilding it.
    Worn() = {DevourSoul(9, kDevourWorn, 0, 3, 5)};
    m_pDlg = m_Stage.Add<H>(2);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->SetCanDrag(true);
    m_pUI = &MakeRootWithSoulTip();
    m_pDlg->setVisible(true);
    ClearLog();
  }
  void TearDown() override {
    // The source captures this fixture and would refer to a destroyed object if it stayed
    // installed. The same holds for the effect hooks, which are a member.
    SetRandSource(nullptr);
    g_ExcelHunPoPresentTable.Clear();
    SetDialogEffectHooks(nullptr);
    // The worn list is a reference into the item centre and is not part of m_SavedData, so it has
    // to be emptied on its own.
    Worn().clear();
    g_GameData.m_MingGeData = m_SavedData;
    gFormulaPara_Orlyx.m_MaxDevourBonus = m_SavedBonus;
    HeroDialogTest::TearDown();
  }
  static std::vector<SGLItemInfo>& Worn() { return GetItemCenter()->GetItemList(kItemPanel_MingGeWorn, 0); }
  std::vector<unsigned long long> ListIDs() const {
    std::vector<unsigned long long> ids;
    for (const auto& [index, soul] : m_pDlg->GetSoulList()) ids.push_back(soul.m_ItemID);
    return ids;
  }
  // Touches the middle of the node in world coordinates, so the tap takes the normal touch path,
  // including what happens at its end.
  void Tap(gx::GxNode* node) {
    const gx::GxSize size = node->getContentSize();
    const gx::GxPoint at = node->convertToWorldSpace(gx::GxPoint(size.width / 2, size.height / 2));
    gx::test::TouchDriver touch;
    touch.begin(1, at.x, at.y);
    touch.end(1, at.x, at.y);
  }
  // A cell's soul icon; null when the cell shows none.
  gx::GxNode* Icon(int cell) const {
    gx::GxNode* icon = m_pDlg->GetCell(cell)->getChildByTag(kGridIconTag);
    return icon != nullptr && icon->isVisible() ? icon : nullptr;
  }
  std::vector<std::pair<uint16_t, Bytes>> SentMessages() {
    std::vector<std::pair<uint16_t, Bytes>> out;
    for (const auto& msg : Sent()) out.emplace_back(msg.m_nId, msg.m_Payload);
    return out;
  }
  // The expected request: the devourer's id comes before the victim's, and the bonus is the second
  // 32-bit value. Swapping the ids would name the wrong soul as the one consumed.
  static std::pair<uint16_t, Bytes> Devour(unsigned long long a, unsigned long long b, int bonus) {
    return {NMSG_C_GS_MINGGE_Devour,
            Cat({U8(9), U8(2), I32(0), I32(bonus), U8(2), I64(static_cast<long long>(a)), I64(static_cast<long long>(b))})};
  }

  H* m_pDlg = nullptr;
  CSmUIBase* m_pUI = nullptr;
  SMingGeData m_SavedData;
  uint32_t m_SavedBonus = 0;
  int m_nDraws = 0;
  CTestDialogEffects m_EffectHooks;
};

TEST_F(HeChengDlgTest, TheListPutsPlaceZerosWornSoulsFirstAndTheSortPutsCrystalsLast) {
  // The worn soul 9 leads, then the bag follows in its stored order.
  EXPECT_EQ(ListIDs(), (std::vector<unsigned long long>{9, 1, 2, 3, 4}));
  // The worn mark is numbered from 1, so cell 0 has pic_equip_1. Only the worn soul shows it, not
  // the bag soul beside it.
  EXPECT_TRUE(getChildByName(m_pDlg->GetCell(0), "pic_equip_1")->isVisible());
  EXPECT_FALSE(getChildByName(m_pDlg->GetCell(1), "pic_equip_2")->isVisible());
  // Equal quality and level: the lower table id, then the lower item id.
  g_GameData.m_MingGeData.m_SoulBag.push_back(DevourSoul(6, kDevourBag, 4, 2, 4, 400));
  g_GameData.m_MingGeData.m_SoulBag.push_back(DevourSoul(5, kDevourBag, 5, 2, 4, 400));
  // The two souls were added after the dialog was shown, so the list must be rebuilt before the
  // sort can include them.
  m_pDlg->RebuildSoulList();
  m_pDlg->OnSortClicked();
  // Quality goes from high to low: purple 1, blue 9, then the greens, where level 4 precedes level
  // 3. Souls 5 and 6 share table id 400, so the item id puts 5 first although 6 was added first.
  // Crystal 2 has the number 100 for quality and still comes last.
  EXPECT_EQ(ListIDs(), (std::vector<unsigned long long>{1, 9, 5, 6, 4, 3, 2}));
  EXPECT_EQ(m_pDlg->GetPage(), 1);
}

TEST_F(HeChengDlgTest, TheSelectedSoulLeavesItsCellAndEverySoulPulses) {
  EXPECT_TRUE(m_pDlg->GetLabel("lbl_desc")->isVisible());
  Tap(m_pDlg->GetSelectedSlot());  // nothing selected: nothing happens
  EXPECT_EQ(m_pDlg->GetSelectedID(), H::kNoSoul);
  Tap(m_pDlg->GetCell(1));
  EXPECT_EQ(m_pDlg->GetSelectedID(), 1u);
  EXPECT_EQ(Icon(1), nullptr) << "its cell stays empty";
  EXPECT_NE(m_pDlg->GetSelectedSlot()->getChildByTag(kGridIconTag), nullptr);
  EXPECT_FALSE(m_pDlg->GetLabel("lbl_desc")->isVisible());
  EXPECT_TRUE(m_pDlg->GetImage("pic_DJXX")->isVisible());
  // 30 of 120 gives a bar scale of 30 / 120 = 0.25.
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("lbl_hunpo_exp")), "30/120");
  EXPECT_FLOAT_EQ(m_pDlg->GetExpBar()->getScale(), 0.25f);
  // Four other souls pulse, each with two scripted draws.
  EXPECT_EQ(m_nDraws, 8);
  for (int cell : {0, 2, 3, 4}) EXPECT_GT(Icon(cell)->numberOfRunningActions(), 0u) << cell;
  // A tap on the slot puts the soul back and stills the grid.
  Tap(m_pDlg->GetSelectedSlot());
  EXPECT_EQ(m_pDlg->GetSelectedID(), H::kNoSoul);
  EXPECT_NE(Icon(1), nullptr);
  for (int cell : {0, 1, 2, 3, 4}) EXPECT_EQ(Icon(cell)->numberOfRunningActions(), 0u) << cell;
  // Stopping a pulse midway could leave an icon enlarged. The scale must return to 1, because a
  // tap reads its bonus from it.
  EXPECT_FLOAT_EQ(Icon(0)->getScale(), 1.0f);
}

TEST_F(HeChengDlgTest, ACrystalCannotDevourAndNextExperienceZeroReadsFull) {
  m_pUI->m_UIMingGeTip.setVisible(true);
  // Cell 2 holds the crystal, which is refused as a devourer and so never becomes the selection.
  Tap(m_pDlg->GetCell(2));
  EXPECT_EQ(m_Log, (std::vector<std::string>{"message 魂魄结晶无法吞噬其它魂魄"}));
  EXPECT_EQ(SoulTip(*m_pUI), "") << "the touch's end hides the soul tip";
  EXPECT_EQ(m_pDlg->GetSelectedID(), H::kNoSoul);
  SGLItemInfo top = DevourSoul(1, kDevourBag, 0, 4, 10);
  top.m_ExpNeeded = 0;
  // UpdateSoul goes by item id, so the soul is selected first for the bar and text to follow the
  // updates.
  m_pDlg->SelectSoul(top);
  m_pDlg->UpdateSoul(top);
  // With 0 experience needed there is nothing to divide by, and the bar reads full while the text
  // keeps "30/0".
  EXPECT_FLOAT_EQ(m_pDlg->GetExpBar()->getScale(), 1.0f);
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("lbl_hunpo_exp")), "30/0");
  // The bar is the experience over the next experience, also beyond it.
  top.m_ExpNeeded = 20;
  m_pDlg->UpdateSoul(top);
  // 30 / 20 = 1.5, so the scale is not held at 1.
  EXPECT_FLOAT_EQ(m_pDlg->GetExpBar()->getScale(), 1.5f);
}

TEST_F(HeChengDlgTest, TheBonusFollowsTheIconsScaleWithinZeroAndTheMaximum) {
  const struct {
    float scale;
    int bonus;
  } cases[] = {{0.9f, 0}, {1.15f, 51}, {1.4f, 101}, {0.5f, 0}, {3.0f, 101}};
  // The bonus grows evenly from 0 at scale 0.9 to the maximum at 1.4. 1.15 is halfway, 50.5, and
  // gives 51. Scales outside that span are held at 0 and 101.
  for (const auto& c : cases) EXPECT_EQ(H::BonusAtScale(c.scale), c.bonus) << c.scale;
  // A tap at the icon's scale of the moment sends that bonus.
  Tap(m_pDlg->GetCell(1));
  // The pulse is stopped before the scale is set, otherwise a running action could change it
  // before the tap. Soul 3 is a green of level 3 in the bag, so it is devoured without a question
  // and the request goes out at once.
  Icon(3)->stopAllActions();
  Icon(3)->setScale(1.15f);
  Tap(m_pDlg->GetCell(3));
  EXPECT_EQ(SentMessages(), (std::vector<std::pair<uint16_t, Bytes>>{Devour(1, 3, 51)}));
}

TEST_F(HeChengDlgTest, TheDevourChecksRefuseSendOrAsk) {
  // The rows also fix the order of the checks: a devourer at level 10 that is of lower quality too
  // gets the maximum-level message. A crystal is exempt from the quality comparison, 100 against
  // 4. A green bag soul goes without asking up to level 3, while level 4, blue quality or being
  // worn brings the question.
  const struct {
    const char* what;
    SGLItemInfo devourer, victim;
    const char* message;  // null: sent at once
    bool asks;
  } cases[] = {
      {"the same soul", DevourSoul(1, kDevourBag, 0, 4, 2), DevourSoul(1, kDevourBag, 0, 4, 2), "", false},
      {"a devourer at its maximum, of lower quality", DevourSoul(7, kDevourBag, 0, 2, 10), DevourSoul(8, kDevourBag, 1, 4, 2),
       "message 操作失败！该魂魄已到最大等级，无法吞噬", false},
      {"lower quality", DevourSoul(7, kDevourBag, 0, 2, 2), DevourSoul(8, kDevourBag, 1, 4, 2), "message 操作失败！低品质魂魄无法吞噬高品质魂魄",
       false},
      {"a green level-3 bag soul", DevourSoul(7, kDevourBag, 0, 4, 2), DevourSoul(8, kDevourBag, 1, 2, 3), nullptr, false},
      {"a crystal of higher quality", DevourSoul(7, kDevourBag, 0, 4, 2), DevourSoul(8, kDevourBag, 1, 100, 1), nullptr, false},
      {"a green level-4 soul", DevourSoul(7, kDevourBag, 0, 4, 2), DevourSoul(8, kDevourBag, 1, 2, 4), "message S7 lv2 将吞噬S8 lv4，是否确定？ ?",
       true},
      {"a blue soul", DevourSoul(7, kDevourBag, 0, 4, 2), DevourSoul(8, kDevourBag, 1, 3, 1), "message S7 lv2 将吞噬S8 lv1，是否确定？ ?", true},
      {"a worn green soul", DevourSoul(7, kDevourBag, 0, 4, 2), DevourSoul(8, kDevourWorn, 1, 2, 1), "message S7 lv2 将吞噬S8 lv1，是否确定？ ?",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    // Souls 7 and 8 are not in the list, so the checks work from the two arguments alone. No icon
    // was tapped, which is why the expected bonus is 0.
    m_pDlg->TryDevour(c.devourer, c.victim);
    const auto sent = SentMessages();
    if (c.message == nullptr) {
      EXPECT_TRUE(m_Log.empty());
      EXPECT_EQ(sent, (std::vector<std::pair<uint16_t, Bytes>>{Devour(7, 8, 0)}));
      continue;
    }
    EXPECT_TRUE(sent.empty());
    // An empty text in the row means no message at all: devouring itself is dropped silently.
    EXPECT_EQ(m_Log, std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    if (!c.asks) continue;
    // The request leaves only after OK, and must be the same as the one sent without a question.
    AnswerOk();
    EXPECT_EQ(SentMessages(), (std::vector<std::pair<uint16_t, Bytes>>{Devour(7, 8, 0)}));
  }
  // A name is shown as it stands, never read as a format.
  SGLItemInfo odd = DevourSoul(8, kDevourBag, 1, 3, 1);
  odd.m_strName = "%s%n";
  ClearLog();
  m_pDlg->TryDevour(DevourSoul(7, kDevourBag, 0, 4, 2), odd);
  EXPECT_EQ(m_Log, std::vector<std::string>{"message S7 lv2 将吞噬%s%n lv1，是否确定？ ?"});
}

TEST_F(HeChengDlgTest, UpdatesAndRemovalsFollowTheIdsAndTheResultFloats) {
  Tap(m_pDlg->GetCell(1));
  SGLItemInfo grown = DevourSoul(1, kDevourBag, 0, 4, 3);
  grown.m_Exp = 60;
  // The soul is matched by id 1, which is also the selected one, so the experience text follows at
  // once.
  m_pDlg->UpdateSoul(grown);
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("lbl_hunpo_exp")), "60/120");
  // The argument is an item id, not a cell. Soul 3 happens to sit in cell 3 as well, and soul 4
  // does not move up into the gap.
  m_pDlg->RemoveSoul(3);
  EXPECT_EQ(ListIDs(), (std::vector<unsigned long long>{9, 1, 2, 4}));
  EXPECT_EQ(Icon(3), nullptr) << "the grid is drawn at once: index 3 is gone";
  m_pDlg->ShowExpGain(40);
  m_pDlg->ShowLevelUp(3);
  CSmLabel* gain = m_pDlg->GetLabel("lbl_ExpAddDesc");
  CSmLabel* level = m_pDlg->GetLabel("lbl_ExpAddLvUpDesc");
  EXPECT_EQ(TextOf(gain), "Exp +40");
  EXPECT_EQ(TextOf(level), "魂魄等级提升为 3 级");
  EXPECT_TRUE(gain->isVisible());
  // Both actions must be running on the label at the same time.
  EXPECT_EQ(gain->numberOfRunningActions(), 2u);
}

}  // namespace
}  // namespace roletest

// The summon dialog: the lit levels, the costs with their factors, the
// refusals of a summon, a lighting and a batch with the requests they let
// through byte for byte, the free-count texts, the result text and the
// summoned soul's effect.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/data/CAtEffectMng.h"
#include "game/data/CExcelHunPoPresentTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/heroes/CSmUIMingGeZhaoHun.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/heroes/tests/SoulSummonLayouts.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/state/GameData.h"
#include "game/ui/SoulIcon.h"
#include "game/ui/tests/DialogHooksDoubles.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeLookup.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/scene/GxNode.h"
#include "gx/testing/GxTouchDriver.h"

namespace roletest {
namespace {

using namespace wire;
using Z = CSmUIMingGeZhaoHun;

// Builds a bag soul at level 1 of at most 10, so a test can make it full grown by raising
// m_SoulLevel alone. The position is the bag cell it lies in, counted from 0.
SGLItemInfo SummonSoul(unsigned long long id, uint16_t pos, uint8_t quality = 2) {
  SGLItemInfo soul;
  soul.m_ItemID = id;
  soul.m_Kind = kItemKind_MingGe;
  soul.m_Panel = Z::kBagPanel;
  soul.m_Pos = pos;
  soul.m_Quality = quality;
  soul.m_SoulLevel = 1;
  soul.m_SoulMaxLevel = 10;
  soul.m_strName = "S" + std::to_string(id);
  return soul;
}

// Levels 1 and 2 lit (mask bit 2), costs 1000 to 6000, 50 ingots to light
// level 4; a bag of ten holding two souls; 1000 silver and 100 ingots; no
// free summons or lightings and no VIP rights.
class ZhaoHunDlgTest : public HeroDialogTest {
 protected:
  // The order matters: the layout is written before BuildDlg reads it, the shared game data is
  // saved before it is overwritten, and the data is complete before the dialog is built from it.
  void SetUp() override {
    HeroDialogTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_junhungu_dlg.layout", dialog_test::ZhaoHunLayout());
    // These structures are global and outlive the test. gtest runs TearDown even when an ASSERT in
    // SetUp fails, so the copies must be taken before the first change.
    m_SavedData = g_GameData.m_MingGeData;
    m_SavedVip = g_GameData.m_sVipInfo;
    m_SavedCoff = g_GameData.m_sPlayerDynamicActivityCoff;
    SMingGeData& data = g_GameData.m_MingGeData;
    data = SMingGeData();
    // Bit n stands for level n, so this lights level 2. Level 1 needs no bit.
    data.m_SummonMask = 1 << 2;
    for (int i = 0; i < 6; ++i) data.m_SummonCosts[i] = 1000 * (i + 1);
    // The ingots that lighting level 4 costs before its factor is applied.
    data.m_NinthValue = 50;
    data.m_BagSize = 10;
    data.m_PagesOfNine = 2;
    data.m_CurPage = 1;
    data.m_SoulBag = {SummonSoul(1, 0), SummonSoul(2, 1)};
    g_GameData.m_sVipInfo = SPlayerVIPInfo();
    // SetCounter indexes this vector without a range check, so it must be long enough for both
    // free counters.
    g_GameData.m_sVipInfo.m_Counters.assign(13, SNumDayCount());
    g_GameData.m_sPlayerDynamicActivityCoff = SPlayerCoff();
    SetPurse(1000, 100);
    m_pDlg = m_Stage.Add<Z>(2);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    // The root's soul tip, built and hidden as its build step leaves it.
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_MingGeTip.layout", dialog_test::MingGeTipLayout());
    m_pUI = &*m_Root;
    WatchMessageBox(*m_Root);
    // The tip's layout has to be written before this step, which builds the tip.
    m_pUI->BuildStep(37);
    m_pUI->m_UIMingGeTip.setVisible(false);
    // The money boxes' OKs lead to the main screen's silver-for-ingots and
    // recharge, the root's dialogs.
    dialogkit::WatchShows(m_pUI->m_UIZhaoCaiShenFuDlg, [this](bool shown) {
      if (shown) m_Log.push_back("silver for ingots");
    });
    // The drag tests need this: they move souls between bag cells by touch.
    m_pDlg->SetCanDrag(true);
    m_pDlg->setVisible(true);
    // Comes last so that nothing logged while building counts against a test that expects an empty
    // log.
    ClearLog();
  }
  void TearDown() override {
    g_GameData.m_MingGeData = m_SavedData;
    g_GameData.m_sVipInfo = m_SavedVip;
    g_GameData.m_sPlayerDynamicActivityCoff = m_SavedCoff;
    HeroDialogTest::TearDown();
  }
  void SetPurse(long long silver, long long ingots) {
    m_Players.m_Own.m_CharInfo.m_Currency.m_llMoney = silver;
    m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = ingots;
  }
  // Slot 2 holds how many were used and slot 3 how many there are a day, so 1 used of 3 leaves 2.
  // Zeros in both mean the player has none.
  static void SetCounter(uint16_t counter, uint16_t used, uint16_t most) {
    g_GameData.m_sVipInfo.m_Counters[counter].m_Values[2] = used;
    g_GameData.m_sVipInfo.m_Counters[counter].m_Values[3] = most;
  }
  static void SetRight(int right, bool granted) {
    g_GameData.m_sVipInfo.m_TypeInfo.m_Privileges[right] = granted ? 1 : 0;
  }
  // Fills cells 0 to count - 1 without gaps, with ids from 100 on. The capacity m_BagSize stays as
  // it is, so FillBag(10) makes the fixture's bag exactly full.
  static void FillBag(int count) {
    std::vector<SGLItemInfo>& bag = g_GameData.m_MingGeData.m_SoulBag;
    bag.clear();
    for (int i = 0; i < count; ++i) bag.push_back(SummonSoul(100 + i, static_cast<uint16_t>(i)));
  }
  // This overload hides the base class's Press, hence the qualified call.
  void Press(const char* button) { RoleTest::Press(m_pDlg, m_pDlg->GetMenuItem(button)); }
  // What was sent: the id and the payload of each message.
  // What a money box's OK opened last: the silver-for-ingots shown, or the
  // recharge ("recharge" from the main screen, else "pay") asking for its
  // price list.
  std::string Opened() {
    // A recharge leaves no line in the log by itself, only a request for the price list, so each
    // such request is turned into a log line first. The dialog's origin then tells the two names
    // apart. If the OK opened nothing, the last line logged before comes back, or an empty string.
    for (const auto& msg : Sent()) {
      if (msg.m_nId != NMSG_C_GS_PayRequest) continue;
      m_Log.push_back(m_pUI->m_UIPayDlg.GetFrom() == CSmUIPayDlg::kFromMain ? "recharge" : "pay");
    }
    return m_Log.empty() ? "" : m_Log.back();
  }
  std::vector<std::pair<uint16_t, Bytes>> SentMessages() {
    std::vector<std::pair<uint16_t, Bytes>> out;
    for (const auto& msg : Sent()) out.emplace_back(msg.m_nId, msg.m_Payload);
    return out;
  }
  // The wire form of an integer list: a presence byte of 1, a count byte and the values as 32-bit
  // integers, or a single 0 byte for an empty list. Ints({2}) is 1, 1 and then the integer 2. The
  // count must fit in one byte.
  static Bytes Ints(std::initializer_list<int> values) {
    if (values.size() == 0) return U8(0);
    Bytes bytes = Cat({U8(1), U8(static_cast<uint8_t>(values.size()))});
    for (int v : values) bytes = Cat({bytes, I32(v)});
    return bytes;
  }

  Z* m_pDlg = nullptr;
  // The UI root, with the soul tip the bag shows and the VIP privileges the
  // refusals lead to, whose message box is watched.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  CSmUIBase* m_pUI = nullptr;
  SMingGeData m_SavedData;
  SPlayerVIPInfo m_SavedVip;
  SPlayerCoff m_SavedCoff;
};

TEST_F(ZhaoHunDlgTest, TheLitMaskShowsTheLevelButtons) {
  // Button i belongs to level i + 1 and so to bit i + 1. Bits 3 and 6 therefore show buttons 2 and
  // 5, and button 0 is shown even with an empty mask. A mask of -1 has all bits set.
  const struct {
    int mask;
    std::vector<bool> shown;
  } cases[] = {{0, {true, false, false, false, false, false}},
               {1 << 2, {true, true, false, false, false, false}},
               {(1 << 3) | (1 << 6), {true, false, true, false, false, true}},
               {-1, {true, true, true, true, true, true}}};
  for (const auto& c : cases) {
    g_GameData.m_MingGeData.m_SummonMask = c.mask;
    m_pDlg->RefreshLevelButtons();
    for (int i = 0; i < Z::kLevels; ++i) EXPECT_EQ(m_pDlg->GetLevelButton(i)->isVisible(), c.shown[i]) << c.mask << " " << i;
  }
}

TEST_F(ZhaoHunDlgTest, CostsFollowTheFactorKeptFiniteAndNonNegative) {
  const float inf = std::numeric_limits<float>::infinity();
  // 12345 × 0.8 is 9876. A factor that is not a number counts as 1, a negative one gives 0, and
  // infinity and 1e30 both end at 1234500, which is 100 times the cost. The result thus stays
  // finite and fits an int.
  const struct {
    float factor;
    int cost;
  } cases[] = {{0.8f, 9876}, {1.0f, 12345}, {std::nanf(""), 12345}, {inf, 1234500}, {-1.0f, 0}, {1e30f, 1234500}};
  g_GameData.m_MingGeData.m_SummonCosts[0] = 12345;
  for (const auto& c : cases) {
    g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[3] = c.factor;
    EXPECT_EQ(Z::GetSummonCost(0), c.cost) << c.factor;
    // The label must show the same number that the static function returns, so the price seen is
    // the price checked.
    m_pDlg->RefreshCostTexts();
    EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("text_1")), std::to_string(c.cost)) << c.factor;
  }
  // Levels are counted from 0 to 5 here, and an index on either side of that costs nothing instead
  // of reading past the cost array.
  EXPECT_EQ(Z::GetSummonCost(-1), 0);
  EXPECT_EQ(Z::GetSummonCost(6), 0);
  // Lighting has a factor of its own, separate from the summons' factor 3: 50 × 0.5 is 25.
  g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[4] = 0.5f;
  EXPECT_EQ(Z::GetLightCost(), 25);
}

TEST_F(ZhaoHunDlgTest, OneSummonChecksSilverFreeSummonsAndBagRoom) {
  // The rows show how the checks combine. Silver equal to the cost is enough, a free summon lifts
  // the silver check, but it does not lift the check for room in the bag. The level sent is the
  // button's index plus 1.
  const struct {
    const char* what;
    long long silver;
    uint16_t freeLeft;
    int bagCount;
    int button;
    std::vector<std::string> log;
    std::vector<std::pair<uint16_t, Bytes>> sent;
  } cases[] = {
      {"silver equal to the cost", 1000, 0, 2, 0, {}, {{NMSG_C_GS_MINGGE_Summon, Ints({1})}}},
      {"level 2 from its button", 2000, 0, 2, 1, {}, {{NMSG_C_GS_MINGGE_Summon, Ints({2})}}},
      {"one silver short", 999, 0, 2, 0, {"message 银两不足，无法招魂。是否前往财神到进行招财? ?"}, {}},
      {"a free summon without silver", 0, 1, 2, 0, {}, {{NMSG_C_GS_MINGGE_Summon, Ints({1})}}},
      {"a full bag with free summons left", 0, 1, 10, 0, {"message 魂魄背包已满！无法招魂"}, {}},
      {"only a count equal to the capacity is full", 5000, 0, 12, 0, {}, {{NMSG_C_GS_MINGGE_Summon, Ints({1})}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetPurse(c.silver, 100);
    // With none used, the daily number is also the number left.
    SetCounter(Z::kFreeSummonCounter, 0, c.freeLeft);
    FillBag(c.bagCount);
    ClearLog();
    Press(("bt_junhun_" + std::to_string(c.button)).c_str());
    EXPECT_EQ(m_Log, c.log);
    EXPECT_EQ(SentMessages(), c.sent);
  }
}

TEST_F(ZhaoHunDlgTest, TheSilverBoxLeadsToTheSilverForIngotsDialog) {
  // The fixture grants no free summons, so an empty purse is certain to bring up the silver box.
  SetPurse(0, 0);
  Press("bt_junhun_0");
  AnswerOk();
  EXPECT_EQ(Opened(), "silver for ingots");
}

TEST_F(ZhaoHunDlgTest, LightingLevel4AsksForVipThenIngotsThenSaysItIsLit) {
  // The rows follow the order of the checks. 49 ingots with level 4 already lit gives the ingot
  // message, so the price is checked before the lit state. With a free lighting no ingots are
  // needed.
  const struct {
    const char* what;
    bool right;
    long long ingots;
    uint16_t freeLeft;
    int mask;
    std::string log;  // empty: sent
    const char* ok;   // what the box's OK does
    bool vip = false;  // the box's OK opens the VIP privileges
  } cases[] = {
      {"no right", false, 100, 0, 0, "message VIP权限不足，无法使用该功能，是否前往提升VIP等级? ?", nullptr, true},
      {"too few ingots, lit", true, 49, 0, 1 << 4, "message 您的元宝不够，前去购买？ ?", "recharge"},
      {"enough ingots, lit", true, 50, 0, 1 << 4, "message 当前4级聚魂已点亮", nullptr},
      {"a free lighting, no ingots", true, 0, 1, 0, "", nullptr},
      {"enough ingots", true, 50, 0, 0, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetRight(Z::kLightRight, c.right);
    SetPurse(1000, c.ingots);
    SetCounter(Z::kFreeLightCounter, 0, c.freeLeft);
    // The buttons are not refreshed after this change, so the press has to read the mask from the
    // game data itself.
    g_GameData.m_MingGeData.m_SummonMask = c.mask;
    ClearLog();
    Press("bt_junhunfan");
    const auto sent = SentMessages();
    if (c.log.empty()) {
      EXPECT_TRUE(m_Log.empty());
      // The request has no values, so its payload is the single 0 byte of an empty list.
      EXPECT_EQ(sent, (std::vector<std::pair<uint16_t, Bytes>>{{NMSG_C_GS_MINGGE_LightLevel4, Ints({})}}));
      continue;
    }
    EXPECT_EQ(m_Log, std::vector<std::string>{c.log});
    EXPECT_TRUE(sent.empty());
    // A box that only informs ends its row here, since there is nothing to answer.
    if (c.ok == nullptr && !c.vip) continue;
    // Hidden first, so that finding it visible afterwards can only be the work of this row's OK.
    m_pUI->m_UINewVipRightsShow.setVisible(false);
    AnswerOk();
    EXPECT_EQ(m_pUI->m_UINewVipRightsShow.isVisible(), c.vip);
    if (c.ok != nullptr) EXPECT_EQ(Opened(), c.ok);
  }
}

TEST_F(ZhaoHunDlgTest, BatchesNeedTheirRightAndRoomAndSendTheMode) {
  // Only the batch of ten is granted. The right for a hundred keeps the default of the fresh VIP
  // data, which the first refusal below relies on.
  SetRight(Z::kBatch10Right, true);
  g_GameData.m_MingGeData.m_SummonMask = 0;
  m_pDlg->RefreshLevelButtons();
  // Only level 1 lit: the batch checks the silver of level 1.
  m_pDlg->OnBatch100Clicked();
  // Mode 1 is the batch of a hundred and mode 0 the batch of ten. The check button of the chosen
  // mode is disabled, like a radio button, and the other can be pressed.
  EXPECT_EQ(m_pDlg->GetBatchMode(), 1);
  EXPECT_FALSE(m_pDlg->GetMenuItem("chk_junhun_100")->isEnabled());
  EXPECT_TRUE(m_pDlg->GetMenuItem("chk_junhun_10")->isEnabled());
  Press("bt_junhunfan1");
  EXPECT_EQ(m_Log, std::vector<std::string>{"message VIP权限不足，无法使用该功能，是否前往提升VIP等级? ?"});
  EXPECT_TRUE(SentMessages().empty());
  ClearLog();
  Press("chk_junhun_10");
  EXPECT_EQ(m_pDlg->GetBatchMode(), 0);
  // A mode outside 0 and 1 is ignored and the last valid choice stays.
  m_pDlg->SetBatchMode(2);
  EXPECT_EQ(m_pDlg->GetBatchMode(), 0);
  Press("bt_junhunfan1");
  EXPECT_TRUE(m_Log.empty());
  // The request carries the mode, 0 for ten, and not a level or a number of summons.
  EXPECT_EQ(SentMessages(), (std::vector<std::pair<uint16_t, Bytes>>{{NMSG_C_GS_MINGGE_BatchSummon, Ints({0})}}));
  // Level 2 lit: 1000 silver no longer pays the batch's summon.
  g_GameData.m_MingGeData.m_SummonMask = 1 << 2;
  // A batch is priced by the highest lit level. That is now level 2 at 2000, so the purse of 1000
  // that was enough at level 1 is refused.
  m_pDlg->RefreshLevelButtons();
  Press("bt_junhunfan1");
  EXPECT_EQ(m_Log, std::vector<std::string>{"message 银两不足，无法招魂。是否前往财神到进行招财? ?"});
  ClearLog();
  // Three free summons lift the silver check, which leaves the full bag, 10 of 10, as the only
  // reason to refuse.
  SetCounter(Z::kFreeSummonCounter, 0, 3);
  FillBag(10);
  Press("bt_junhunfan1");
  EXPECT_EQ(m_Log, std::vector<std::string>{"message 魂魄背包已满！无法招魂"});
  EXPECT_TRUE(SentMessages().empty());
}

TEST_F(ZhaoHunDlgTest, FreeTextsShowWhatIsLeftOrTheDailyNumber) {
  // While some are left the text gives today's rest: 1 used of 3 leaves 2. Once all are used it
  // falls back to the daily number, 3. A player without free lightings sees no lighting text at
  // all, but the summon text stays and shows 0.
  const struct {
    uint16_t used11, max11, used12, max12;
    const char* summon;
    const char* light;  // null: hidden
  } cases[] = {{1, 3, 0, 2, "今日免费聚魂2次", "今日免费次数：2"},
               {3, 3, 2, 2, "每日免费聚魂3次", "每日免费2次"},
               {0, 0, 0, 0, "每日免费聚魂0次", nullptr}};
  for (const auto& c : cases) {
    SetCounter(Z::kFreeSummonCounter, c.used11, c.max11);
    SetCounter(Z::kFreeLightCounter, c.used12, c.max12);
    m_pDlg->RefreshFreeTexts();
    EXPECT_EQ(TextOf(m_pDlg->GetLabel("lbl_vip_juhun_desc")), c.summon);
    CSmLabel* light = m_pDlg->GetLabel("lbl_vip_juhunfan_desc");
    EXPECT_EQ(light->isVisible(), c.light != nullptr);
    if (c.light != nullptr) EXPECT_EQ(TextOf(light), c.light);
  }
}

TEST_F(ZhaoHunDlgTest, TheResultTextIsShownAsItStandsAndTheOtherHidden) {
  // The failure is shown first, so the success that follows has to hide a label that was really
  // visible.
  m_pDlg->ShowSummonResult(false, UTF8ToGB18030("失败"));
  // The dialog takes the text in GB18030, while the expected text below is UTF-8. The %s and %n
  // must come out unchanged, which shows that the text is not used as a format.
  m_pDlg->ShowSummonResult(true, UTF8ToGB18030("招魂成功！获得魂魄%s%n"));
  CSmLabel* success = m_pDlg->GetLabel("label_zhaohun_success");
  EXPECT_TRUE(success->isVisible());
  EXPECT_EQ(TextOf(success), "招魂成功！获得魂魄%s%n");
  EXPECT_FALSE(m_pDlg->GetLabel("label_zhaohun_fail")->isVisible());
  // No frame has run since the call, so this is the scale the label starts with.
  EXPECT_FLOAT_EQ(success->getScale(), 0.7f);
}

TEST_F(ZhaoHunDlgTest, MoneyTextsShowThePurseTheLightCostAndTheLevel) {
  SetPurse(25000, 88);
  m_Players.m_Own.m_CharInfo.m_Level = 12;
  m_pDlg->RefreshMoneyTexts();
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("lbl_yuanbao")), "88");
  // Large silver amounts are not shown as plain digits. Only that is checked here, not the exact
  // form.
  EXPECT_NE(TextOf(m_pDlg->GetLabelBMFont("lbl_jinbi")), "25000");
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("lbl_YuanBao_Consume")), "50");
  // The level label is a child of the level picture, so it is looked up there and not in the
  // dialog.
  EXPECT_EQ(TextOf(::GetLabel(m_pDlg->GetImage("pic_Lv"), "lbl_lv")), "12");
}

TEST_F(ZhaoHunDlgTest, TheSummonedSoulPlaysTheEffectOfItsQualityOrTheCrystals) {
  const TempFolder& folder = m_Stage.Resources();
  // All three effects share one small sheet. The test looks only at which effect id is played, not
  // at the picture.
  dialogkit::WriteSheet(folder, "Images/god_res/new_Effect/", "marker", 2, 16, "%s_%d.png");
  SEffectPlistCtrl part;
  part.m_nPlistID = 1;
  part.m_fLifeTime = 100;
  // The files must exist before Load reads them. Exactly these three effects are written, which
  // makes any other id one that the store lacks.
  WriteEffects(folder, {{1, "marker.plist"}}, {{21, {part}}, {24, {part}}, {Z::kCrystalEffect, {part}}});
  CAtEffectMng effects;
  ASSERT_TRUE(effects.Load());
  // Qualities 4 and 7 play effects 21 and 24, both 17 above the quality. Quality 100 gets the
  // crystals. Quality 8 still gets a player, but an unbuilt one that reports -1.
  const struct {
    uint8_t quality;
    int effect;  // -1: the player of an effect the store lacks stays empty, without an id
    bool built;
  } cases[] = {{4, 21, true}, {7, 24, true}, {100, Z::kCrystalEffect, true}, {8, -1, false}};
  gx::GxNode* picture = m_pDlg->GetSummonedSoulImage();
  for (const auto& c : cases) {
    // Players of earlier rows are removed so that the list below holds this row's alone.
    picture->removeAllChildrenWithCleanup(true);
    m_pDlg->ShowSummonedSoul(SummonSoul(40, 3, c.quality));
    std::vector<int> played;
    for (gx::GxObject* child : *picture->getChildren()) {
      // The picture may have other children, so only effect players are collected. Comparing the
      // whole list also catches a second player.
      if (auto* effect = dynamic_cast<CAtEffectPlayer*>(child)) {
        played.push_back(effect->GetEffectID());
        EXPECT_EQ(effect->IsBuild(), c.built) << int(c.quality);
      }
    }
    EXPECT_EQ(played, std::vector<int>{c.effect}) << int(c.quality);
  }
}

// The middle is taken in the node's own space and converted to world space, where the touch
// driver's points are given. This works at any nesting depth.
gx::GxPoint CellCentre(gx::GxNode* node) {
  const gx::GxSize size = node->getContentSize();
  return node->convertToWorldSpace(gx::GxPoint(size.width / 2, size.height / 2));
}

TEST_F(ZhaoHunDlgTest, ABagSoulIsTappedForItsTipMovedToAnEmptyCellOrRefusedOnAFullGrownSoul) {
  // One finger goes down on one cell, passes the point halfway and lifts on the other. With the
  // same cell given twice the finger never moves, which makes it a tap.
  const auto drag = [](gx::GxNode* from, gx::GxNode* to) {
    const gx::GxPoint a = CellCentre(from);
    const gx::GxPoint b = CellCentre(to);
    gx::test::TouchDriver touch;
    touch.begin(1, a.x, a.y);
    touch.move(1, (a.x + b.x) / 2, (a.y + b.y) / 2);
    touch.end(1, b.x, b.y);
  };
  drag(m_pDlg->GetBagCell(0), m_pDlg->GetBagCell(0));
  // Compares only the beginning, which names soul 1. Where the tip appears is left open.
  EXPECT_EQ(SoulTip(*m_pUI).rfind("tip 1 at ", 0), 0u) << SoulTip(*m_pUI);
  EXPECT_TRUE(m_Log.empty());
  EXPECT_TRUE(SentMessages().empty());
  drag(m_pDlg->GetBagCell(0), m_pDlg->GetBagCell(5));
  // The payload is the soul's id, its old panel and position, its new panel and position, and a
  // closing 0 byte.
  EXPECT_EQ(SentMessages(), (std::vector<std::pair<uint16_t, Bytes>>{
                                {NMSG_C_GS_Item_MovePos, Cat({U64(1), U8(Z::kBagPanel), U16(0), U8(Z::kBagPanel), U16(5), U8(0)})}}));
  std::vector<std::pair<unsigned long long, uint16_t>> cells;
  for (const SGLItemInfo& soul : g_GameData.m_MingGeData.m_SoulBag) cells.emplace_back(soul.m_ItemID, soul.m_Pos);
  // The local bag changes at once, without waiting for an answer. The moved soul now stands at the
  // end of the vector, so index 0 is soul 2 from here on.
  EXPECT_EQ(cells, (std::vector<std::pair<unsigned long long, uint16_t>>{{2, 1}, {1, 5}}));
  // Onto another soul: only a soul at its highest level is told so.
  ClearLog();
  drag(m_pDlg->GetBagCell(1), m_pDlg->GetBagCell(5));
  EXPECT_TRUE(m_Log.empty());
  // This is soul 2 in cell 1, the one being dragged. The same drag passed without a message while
  // it was at level 1.
  g_GameData.m_MingGeData.m_SoulBag[0].m_SoulLevel = 10;
  drag(m_pDlg->GetBagCell(1), m_pDlg->GetBagCell(5));
  EXPECT_EQ(m_Log, std::vector<std::string>{"message 操作失败！该魂魄已到最大等级，无法吞噬"});
  // Covers both drags since the log was cleared: dropping a soul onto another one sends no
  // request, whatever its level.
  EXPECT_TRUE(SentMessages().empty());
}

// While a bag soul is dragged its icon follows the touch and the cell's own
// icon hides; the drop hides the drag icon and shows the cell's again.
TEST_F(ZhaoHunDlgTest, ADraggedSoulsIconFollowsTheTouchWhileItsCellsHides) {
  // The first soul shows the looping effect "glow", an empty node here.
  const std::string table = kDataTableFolder + std::string("HunPoPresent.txt");
  // One row that maps picture 7 to the effect "glow". It has to be written where the loader will
  // look for the relative path.
  m_Stage.Resources().write(gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(table.c_str()), "7\tglow\r\n");
  g_ExcelHunPoPresentTable.LoadTableFile(table.c_str());
  CTestDialogEffects effects;
  effects.Install();
  // Stands in for the real effect, so no effect files are needed. The test cares only about
  // whether the node is visible and where it is.
  effects.m_CreateLoopEffect = [](const std::string&, const gx::GxPoint&) { return gx::GxNode::create(); };
  g_GameData.m_MingGeData.m_SoulBag[0].m_Icon = 7;
  // The picture number was changed after the dialog was built, so the cell gets its effect node
  // only through this refresh.
  m_pDlg->RefreshBagPage();
  gx::GxNode* cell = m_pDlg->GetBagCell(0);
  gx::GxNode* own = cell->getChildByTag(kSoulEffectTag);
  ASSERT_NE(own, nullptr);
  const gx::GxPoint from = CellCentre(cell);
  const gx::GxPoint to = CellCentre(m_pDlg->GetBagCell(5));
  // Far enough from the start to count as a drag, and different from both cells' centres, so an
  // icon left at either one fails the check below.
  const gx::GxPoint midway((from.x + to.x) / 2, (from.y + to.y) / 2);
  gx::test::TouchDriver touch;
  touch.begin(1, from.x, from.y);
  touch.move(1, midway.x, midway.y);
  gx::GxNode* icon = m_pDlg->GetDragIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->isVisible());
  EXPECT_FALSE(own->isVisible());
  // The icon's position is relative to its parent, so it is converted to world space before it is
  // compared with the touch.
  const gx::GxPoint at = icon->getParent()->convertToWorldSpace(icon->getPosition());
  EXPECT_NEAR(at.x, midway.x, 0.5f);
  EXPECT_NEAR(at.y, midway.y, 0.5f);
  // The soul is dropped back on its own cell, so the bag stays as it was and the cell's own icon
  // has to return.
  touch.end(1, from.x, from.y);
  EXPECT_FALSE(icon->isVisible());
  EXPECT_TRUE(own->isVisible());
  // The table is global, so its row is removed for the tests that follow.
  g_ExcelHunPoPresentTable.Clear();
}

}  // namespace
}  // namespace roletest

// The foster dialog: its buttons per mode, the requests it sends and the
// refusals before them, the one-key offer, the redraw of the role's values
// and the free-foster lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/heroes/CSmUIFosterDlg.h"
#include "game/dialogs/heroes/tests/FosterLayout.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/NodeLookup.h"
#include "gx/input/GxTouch.h"

namespace roletest {
namespace {

// Drives the foster dialog against a fixed price list and one known role, and checks what the
// player sees and what goes out. The fixture builds the dialog from a layout it writes itself,
// then each test sets the purse, the daily counters or the prices in the shared player data. Most
// tests call the dialog's handlers directly and then read the buttons, labels, message log and
// captured requests. The player data is global, so a test must set its values before it selects a
// mode or redraws, and TearDown puts the VIP info and the coefficients back.
constexpr uint32_t kRoleID = 31;
// One foster costs 10 ZhanHun, 5 ingots in mode 1 and 8 in mode 2.
constexpr unsigned short kZhanHunBase = 10;
constexpr unsigned short kPointCost = 5;
constexpr unsigned short kVipBase = 8;

// Purse, counters and prices are set per test through the helpers. The role and the layout are the
// same for each test, so expected texts such as "3/10" can be read off SetUp.
class FosterDlgTest : public HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    // The layout is written before BuildDlg runs, since the buttons and labels the tests look up
    // by name come from it.
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_Foster_dlg.layout", dialog_test::FosterLayout());
    // Taken before a test changes them. SetFree replaces the whole counter list, and the zero-cost
    // test alters the factors.
    m_SavedVip = g_GameData.m_sVipInfo;
    m_SavedCoff = g_GameData.m_sPlayerDynamicActivityCoff;
    // The order is the ingots of mode 1, the ingots of mode 2, then ZhanHun. The tests that
    // overwrite this array rely on the same order.
    gFormulaPara_Orlyx.m_FosterParams = {kPointCost, kVipBase, kZhanHunBase};
    NewWindow();
    SActBuddyInfo& role = AddBuddy(GetMyBuddyMng(), kRoleID, "Bai", 10);
    // m_First holds the current values and m_Second their maximums, paired by index. The five
    // pairs cover a part (3/10), a full value (10/10), nothing of nothing (0/0), one above its
    // maximum (7/5) and a quarter (2/8).
    role.m_Foster.m_First = {3, 10, 0, 7, 2};
    role.m_Foster.m_Second = {10, 10, 0, 5, 8};
    m_pDlg = m_Stage.Add<CSmUIFosterDlg>(4);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    // The watchers turn an opened VIP page and a message box into log lines, so a test can compare
    // the whole log with one expected text.
    dialogkit::WatchVipPages(*m_Root, [this](int page) { m_Log.push_back("vip page " + std::to_string(page)); });
    WatchMessageBox(*m_Root);
    // Building may have logged something. Clearing last lets a test expect an exact log from its
    // own steps.
    ClearLog();
  }
  void TearDown() override {
    g_GameData.m_sVipInfo = m_SavedVip;
    g_GameData.m_sPlayerDynamicActivityCoff = m_SavedCoff;
    HeroDialogTest::TearDown();
  }
  void SetPurse(long long zhanHun, long long ingots) {
    m_Players.m_Own.m_CharInfo.m_llZhanHun = zhanHun;
    m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = ingots;
  }
  // Free fosters per day: used and maximum of counters 9 and 10.
  static void SetFree(uint16_t used9, uint16_t max9, uint16_t used10, uint16_t max10) {
    // Eleven entries make index 10 valid, and the other counters stay at their defaults. In an
    // entry, value 2 is the used count and value 3 the maximum, so SetFree(1, 3, 0, 2) leaves two
    // free fosters on each counter.
    std::vector<SNumDayCount>& counters = g_GameData.m_sVipInfo.m_Counters;
    counters.assign(11, SNumDayCount());
    counters[9].m_Values[2] = used9;
    counters[9].m_Values[3] = max9;
    counters[10].m_Values[2] = used10;
    counters[10].m_Values[3] = max10;
  }
  void Press(const char* button) { RoleTest::Press(m_pDlg, m_pDlg->GetMenuItem(button)); }
  bool Enabled(const char* button) { return m_pDlg->GetMenuItem(button)->isEnabled(); }
  // The foster request's bytes: the table id, then the mode.
  static wire::Bytes FosterBytes(uint32_t id, uint8_t mode) {
    // Four bytes of id and one of mode, five in all. The mode must come last, because the payload
    // is compared byte for byte.
    wire::Bytes bytes = wire::U32(id);
    const wire::Bytes modeBytes = wire::U8(mode);
    bytes.insert(bytes.end(), modeBytes.begin(), modeBytes.end());
    return bytes;
  }
  // Checks that exactly one message went out, with this id and the fixture's role. A failed ASSERT
  // here leaves only this helper, not the calling test.
  void ExpectSentOnly(uint16_t msgID, uint8_t mode) {
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_nId, msgID);
    EXPECT_EQ(sent[0].m_Payload, FosterBytes(kRoleID, mode));
  }

  // The UI root, whose recharge and VIP privileges the questions open.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  CSmUIFosterDlg* m_pDlg = nullptr;
  SPlayerVIPInfo m_SavedVip;
  SPlayerCoff m_SavedCoff;
};

// Indexed by mode: 0 pays with ZhanHun alone, 1 and 2 also cost ingots.
const char* const kModeButtons[] = {"chk_foster_money", "chk_foster_point", "chk_foster_VIP"};
const char* const kModeHandlers[] = {"money", "point", "vip"};

// Calls the handler itself rather than touching the check button, so it also works for the mode
// already selected, whose button is disabled. A mode outside 0 to 2 does nothing.
void SelectMode(CSmUIFosterDlg* dlg, int mode) {
  if (mode == 0) dlg->OnSelectMoney();
  if (mode == 1) dlg->OnSelectPoint();
  if (mode == 2) dlg->OnSelectVip();
}

TEST_F(FosterDlgTest, ButtonsFollowTheModeAndWhatThePursePays) {
  const struct {
    int mode;
    long long zhanHun, ingots;
    bool foster, fast;
  } cases[] = {{0, 10, 0, true, false},   {0, 9, 100, false, false}, {1, 10, 5, true, true},  {1, 10, 4, false, false},
               {1, 9, 100, false, false}, {2, 10, 8, true, true},    {2, 10, 7, false, false}};
  // Each pair of rows sits on both sides of a limit: in mode 1, 5 ingots pay and 4 do not, in mode
  // 2, 8 pay and 7 do not. ZhanHun of 9 blocks modes 0 and 1 even with 100 ingots. Mode 0 keeps
  // one-key off although 10 ZhanHun pay for one foster.
  for (const auto& c : cases) {
    SCOPED_TRACE(kModeHandlers[c.mode] + std::string(" ") + std::to_string(c.zhanHun) + " " + std::to_string(c.ingots));
    // The purse comes first, because selecting the mode is what sets the buttons from it.
    SetPurse(c.zhanHun, c.ingots);
    SelectMode(m_pDlg, c.mode);
    EXPECT_EQ(m_pDlg->GetMode(), c.mode);
    EXPECT_EQ(Enabled("bt_foster"), c.foster);
    EXPECT_EQ(Enabled("bt_Fastfoster"), c.fast);
    // The selected mode's own button is off and the other two are on.
    for (int mode = 0; mode < 3; ++mode) EXPECT_EQ(Enabled(kModeButtons[mode]), mode != c.mode) << mode;
  }
}

TEST_F(FosterDlgTest, TheRedrawLooksAtZhanHunOnly) {
  SetPurse(10, 0);
  // Mode 1 needs 5 ingots and the purse has none, so selecting it turns both buttons off.
  m_pDlg->OnSelectPoint();
  EXPECT_FALSE(Enabled("bt_foster"));
  // The redraw compares only ZhanHun with its cost: 10 covers 10, so foster comes on again while
  // the ingots are still missing.
  m_pDlg->RefreshFosterInfo();
  EXPECT_TRUE(Enabled("bt_foster"));
  EXPECT_FALSE(Enabled("bt_Fastfoster")) << "keeps its state";
}

TEST_F(FosterDlgTest, FosterOnceSendsTheModeAndTheRoleOrRefusesInOrder) {
  const struct {
    int mode;
    bool role;
    long long zhanHun, ingots;
    uint16_t used9;
    const char* refusal;  // null: sent
  } cases[] = {{0, false, 100, 100, 0, "message 对不起，参悟位置空缺！"},
               {1, true, 9, 0, 3, "message 对不起，您的荣誉不够！"},
               {1, true, 10, 4, 3, "message 您的元宝不够，前去购买？ ?"},
               {2, true, 10, 7, 0, "message 您的元宝不够，前去购买？ ?"},
               {1, true, 10, 0, 0, nullptr},  // a free foster left: no ingots needed
               {0, true, 10, 0, 3, nullptr},
               {2, true, 10, 8, 0, nullptr}};
  // Where several refusals apply, the row fixes which one wins. Without a role the purse is not
  // looked at, and with 9 ZhanHun and 0 ingots the ZhanHun message comes, not the ingot question.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(kModeHandlers[c.mode]) + " " + std::to_string(c.zhanHun));
    ClearLog();
    // With id 99 the dialog no longer finds its role. The id is written on each pass, so a later
    // row gets the role back.
    GetMyBuddyMng()->GetBuddyInfoList().front().m_ExcelID = c.role ? kRoleID : 99;
    SetPurse(c.zhanHun, c.ingots);
    // Counter 10 is used up, so mode 2 has to pay its 8 ingots even while counter 9 has free
    // fosters left. For mode 1, 3 used of 3 means paying and 0 of 3 means free.
    SetFree(c.used9, 3, 1, 1);
    SelectMode(m_pDlg, c.mode);
    m_pDlg->OnFoster();
    if (c.refusal != nullptr) {
      EXPECT_EQ(m_Log, Log{c.refusal});
      EXPECT_TRUE(Sent().empty());
    } else {
      EXPECT_TRUE(m_Log.empty());
      ExpectSentOnly(NMSG_C_GS_RoleFoster, static_cast<uint8_t>(c.mode));
    }
  }
  // The recharge opens from the main screen's way: it asks for its price
  // list. The box shows one message at a time: the ingots question again.
  ClearLog();
  // 7 ingots are one short of the 8 for mode 2, which brings up the question whose OK is tested
  // here.
  SetPurse(10, 7);
  SetFree(0, 3, 1, 1);
  SelectMode(m_pDlg, 2);
  m_pDlg->OnFoster();
  ASSERT_EQ(m_Log, Log{"message 您的元宝不够，前去购买？ ?"});
  AnswerOk();
  const auto asked = Sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].m_nId, NMSG_C_GS_PayRequest);
  EXPECT_EQ(m_Root->m_UIPayDlg.GetFrom(), CSmUIPayDlg::kFromMain);
}

TEST_F(FosterDlgTest, OneKeyIsRefusedAtVipZeroBeforeAnyOtherCheck) {
  // No role and an empty purse would each cause a refusal of their own, so the VIP message shows
  // that the level is checked first.
  GetMyBuddyMng()->GetBuddyInfoList().clear();  // no role either
  SetPurse(0, 0);
  for (int mode = 0; mode < 3; ++mode) {
    ClearLog();
    SelectMode(m_pDlg, mode);
    m_pDlg->OnFastFoster();
    EXPECT_EQ(m_Log, Log{"message VIP权限不足，无法使用该功能，是否前往提升VIP等级? ?"}) << mode;
  }
  // The stage dialog's raise-VIP handler: the stage dialog goes, the
  // privileges open on the page after the player's (VIP 0).
  m_Root->m_UIMissionSelDlg.setVisible(true);
  // The stage dialog was made visible just before, so that finding it hidden afterwards proves the
  // handler closed it.
  AnswerOk();
  EXPECT_EQ(m_Log.back(), "vip page 1");
  EXPECT_FALSE(m_Root->m_UIMissionSelDlg.isVisible());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FosterDlgTest, OneKeyOffersAsManyFostersAsBothPursesPayAndSendsOnOk) {
  // Level 1 is enough to pass the VIP check that comes before the offer.
  g_GameData.m_sVipInfo.m_VipLevel = 1;
  SetFree(0, 3, 0, 1);  // free fosters play no part
  const struct {
    int mode;
    long long zhanHun, ingots;
    const char* offer;
  } cases[] = {{1, 70, 15, "可参悟3次，消耗30荣誉，消耗15元宝，确定要一键参悟？ ?"},
               {1, 25, 100, "可参悟2次，消耗20荣誉，消耗10元宝，确定要一键参悟？ ?"},
               {2, 70, 17, "可参悟2次，消耗20荣誉，消耗16元宝，确定要一键参悟？ ?"},
               {0, 70, 0, "可参悟7次，消耗70荣誉，确定要一键参悟？ ?"},
               {1, 70, 4, "您的元宝不够，前去购买？ ?"}};
  // The count is the smaller of the two whole quotients. With 70 ZhanHun and 15 ingots in mode 1,
  // 70 / 10 = 7 and 15 / 5 = 3, so 3 fosters for 30 and 15. In mode 2, 17 / 8 = 2 gives 20 and 16.
  // A count of 0 for want of ingots asks about buying instead.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offer);
    ClearLog();
    SetPurse(c.zhanHun, c.ingots);
    SelectMode(m_pDlg, c.mode);
    m_pDlg->OnFastFoster();
    EXPECT_EQ(m_Log, Log{std::string("message ") + c.offer});
    EXPECT_TRUE(Sent().empty()) << "nothing before OK";
    // The last row is left unanswered, since OK to its question leads to the recharge and not to a
    // foster request. The mode 0 row has no ingots and is not answered either.
    if (c.ingots >= 5) {
      AnswerOk();
      ExpectSentOnly(NMSG_C_GS_RoleFosterOneGo, static_cast<uint8_t>(c.mode));
    }
  }
}

TEST_F(FosterDlgTest, LargePursesPrintWhole) {
  g_GameData.m_sVipInfo.m_VipLevel = 1;
  // At a cost of 1 the count equals the purse. 5000000000 does not fit in 32 bits, so a narrower
  // type anywhere between purse and text would change the digits.
  gFormulaPara_Orlyx.m_FosterParams = {kPointCost, kVipBase, 1};
  SetPurse(5000000000LL, 0);
  m_pDlg->OnSelectMoney();
  m_pDlg->OnFastFoster();
  EXPECT_EQ(m_Log, Log{"message "
                       "可参悟5000000000次，消耗5000000000荣誉，确定要一键参悟？ ?"});
  m_pDlg->RefreshFosterInfo();
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("label_PlayerZhanHun")), "5000000000");
}

TEST_F(FosterDlgTest, ACostOfZeroIsNeverDividedByAndOneKeyStaysOff) {
  g_GameData.m_sVipInfo.m_VipLevel = 1;
  SetPurse(50, 50);
  const struct {
    std::array<unsigned short, 3> params;
    int mode;
    bool foster;
  } cases[] = {{{kPointCost, kVipBase, 0}, 0, true},
               {{kPointCost, kVipBase, 0}, 1, true},
               {{0, kVipBase, kZhanHunBase}, 1, true},
               {{kPointCost, 0, kZhanHunBase}, 2, true}};
  // Each row sets one cost to 0: ZhanHun in the first two, then the ingots of mode 1 and of mode
  // 2. Single foster stays on, as the purse of 50 covers the other cost.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    gFormulaPara_Orlyx.m_FosterParams = c.params;
    ClearLog();
    SelectMode(m_pDlg, c.mode);
    EXPECT_EQ(Enabled("bt_foster"), c.foster);
    EXPECT_FALSE(Enabled("bt_Fastfoster"));
    // Called directly because its button is off, so the handler has to cope with the zero cost by
    // itself.
    m_pDlg->OnFastFoster();
    EXPECT_TRUE(m_Log.empty()) << "no count to offer";
    EXPECT_TRUE(Sent().empty());
  }
  // A coefficient of 0 makes the cost 0 as well.
  gFormulaPara_Orlyx.m_FosterParams = {kPointCost, kVipBase, kZhanHunBase};
  // Factor 6 scales the ingots of mode 2 and factor 5 the ZhanHun cost: 8 * 0 = 0, and 10 * 1.25 =
  // 12.5, which becomes 13.
  g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[6] = 0.0f;
  EXPECT_EQ(CSmUIFosterDlg::GetVipPointCost(), 0);
  g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[5] = 1.25f;
  EXPECT_EQ(CSmUIFosterDlg::GetZhanHunCost(), 13) << "12.5 rounds away from zero";
}

TEST_F(FosterDlgTest, AValueAboveAMaximumOfZeroFillsItsBar) {
  SActBuddyInfo* role = GetMyBuddyMng()->GetBuddyInfoByID(kRoleID);
  ASSERT_NE(role, nullptr);
  // Index 2 has a maximum of 0. Its value of 0 gives an empty bar elsewhere, while 4 of 0 counts
  // as over the maximum and must not be divided.
  role->m_Foster.m_First[2] = 4;
  m_pDlg->RefreshFosterInfo();
  EXPECT_EQ(TextOf(m_pDlg->GetHaveLabel(2)), "4/0");
  EXPECT_FLOAT_EQ(m_pDlg->GetBar(2)->getScale(), 1.0f);
}

TEST_F(FosterDlgTest, TheRedrawShowsValuesBarsCostsAndZhanHun) {
  SetPurse(42, 0);
  m_pDlg->RefreshFosterInfo();
  const char* values[] = {"3/10", "10/10", "0/0", "7/5", "2/8"};
  const float scales[] = {0.3f, 1.0f, 0.0f, 1.0f, 0.25f};  // 0 of 0: empty; above the maximum: full
  // The bar scale is value over maximum, held at 1: 2 / 8 = 0.25, but 7 / 5 stays at 1 while its
  // text still reads "7/5". The labels for new values are blank after a redraw.
  for (int i = 0; i < CSmUIFosterDlg::kValues; ++i) {
    EXPECT_EQ(TextOf(m_pDlg->GetHaveLabel(i)), values[i]) << i;
    EXPECT_FLOAT_EQ(m_pDlg->GetBar(i)->getScale(), scales[i]) << i;
    EXPECT_TRUE(m_pDlg->GetBar(i)->isVisible()) << i;
    EXPECT_EQ(TextOf(m_pDlg->GetNewLabel(i)), "") << i;
  }
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("label_XHZH")), "10");
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("label_PlayerZhanHun")), "42");
  // This label lies inside its picture, so the lookup starts from the picture and not from the
  // dialog.
  EXPECT_EQ(TextOf(::GetLabelBMFont(m_pDlg->FindWnd("pic_MDP3"), "lbl_point_num")), "5");
  EXPECT_EQ(TextOf(::GetLabelBMFont(m_pDlg->FindWnd("pic_ZZCW"), "lbl_Vip_point_Num")), "8");
  EXPECT_TRUE(m_pDlg->GetMenuItem("bt_foster")->isVisible());
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_save")->isVisible());
  // The redraw takes the waiting display away, once.
  EXPECT_EQ(Lines(m_Log, "waiting"), Log{"waiting hidden"});
}

// Opened by the guide, nothing else redraws it: showing draws the values.
TEST_F(FosterDlgTest, ShowingDrawsTheRolesValuesAndTheFreeLines) {
  // Hidden first, so that the later setVisible(true) is a real change from hidden to shown, with
  // values set in between.
  m_pDlg->setVisible(false);
  SetPurse(42, 0);
  SetFree(1, 3, 0, 2);
  m_pDlg->setVisible(true);
  EXPECT_EQ(TextOf(m_pDlg->GetHaveLabel(0)), "3/10");
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("label_PlayerZhanHun")), "42");
  EXPECT_EQ(TextOf(m_pDlg->GetLabel("lbl_vip_yuanbao_desc")), "今日免费2次");
  EXPECT_EQ(TextOf(m_pDlg->GetLabel("lbl_vip_zhizun_desc")), "今日免费2次");
}

TEST_F(FosterDlgTest, WithoutARoleTheValuesClearAndFosterIsOff) {
  SetPurse(100, 100);
  // Draws the role once, so the blank labels and hidden bars below are known to come from the
  // second redraw.
  m_pDlg->RefreshFosterInfo();
  GetMyBuddyMng()->GetBuddyInfoList().front().m_ExcelID = 99;
  m_pDlg->RefreshFosterInfo();
  for (int i = 0; i < CSmUIFosterDlg::kValues; ++i) {
    EXPECT_EQ(TextOf(m_pDlg->GetHaveLabel(i)), "") << i;
    EXPECT_FALSE(m_pDlg->GetBar(i)->isVisible()) << i;
  }
  // 100 ZhanHun would pay, so it is the missing role that turns the button off.
  EXPECT_FALSE(Enabled("bt_foster"));
}

TEST_F(FosterDlgTest, FreeCountLinesShowWhatIsLeftInGreenElseTheDailyMaximumInWhite) {
  const struct {
    uint16_t used9, max9, used10, max10;
    const char* pointLine;
    bool pointGreen;
    bool vipShown;
    const char* vipLine;
    bool vipGreen;
  } cases[] = {{1, 3, 0, 2, "今日免费2次", true, true, "今日免费2次", true},
               {3, 3, 2, 2, "每日免费3次", false, true, "每日免费2次", false},
               {0, 0, 0, 0, "每日免费0次", false, false, "", false}};
  // Tells the two allowed colours apart. A colour that is neither the green nor white fails the
  // test here instead of passing as "not green".
  const auto green = [](CSmLabel* label) {
    const gx::_gxColor3B c = label->getColor();
    if (c.r == 0 && c.g == 181 && c.b == 48) return true;
    EXPECT_TRUE(c.r == 255 && c.g == 255 && c.b == 255);
    return false;
  };
  // 1 used of 3 shows the 2 left, and 3 used of 3 shows the maximum of 3. With a maximum of 0 the
  // first line still reads 0 times, but the VIP line is hidden, so its text and colour are not
  // checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointLine);
    SetFree(c.used9, c.max9, c.used10, c.max10);
    m_pDlg->RefreshFreeCounts();
    CSmLabel* point = m_pDlg->GetLabel("lbl_vip_yuanbao_desc");
    CSmLabel* vip = m_pDlg->GetLabel("lbl_vip_zhizun_desc");
    EXPECT_EQ(TextOf(point), c.pointLine);
    EXPECT_EQ(green(point), c.pointGreen);
    EXPECT_EQ(vip->isVisible(), c.vipShown);
    if (c.vipShown) {
      EXPECT_EQ(TextOf(vip), c.vipLine);
      EXPECT_EQ(green(vip), c.vipGreen);
    }
  }
}

TEST_F(FosterDlgTest, ItClaimsOnlyTouchesInsideItsWindowWhileShown) {
  gx::GxTouch touch;
  const struct {
    bool shown;
    float x, y;
    bool claimed;
  } cases[] = {{true, 100, 100, true}, {true, 700, 100, false}, {false, 100, 100, false}};
  // The layout's window is 460 wide, so x = 100 is inside and x = 700 is not. The last row repeats
  // the inside point with the dialog hidden.
  for (const auto& c : cases) {
    m_pDlg->setVisible(c.shown);
    touch.setTouchInfo(0, c.x, c.y);
    EXPECT_EQ(m_pDlg->gxTouchBegan(&touch, nullptr), c.claimed) << c.shown << " " << c.x;
  }
}

}  // namespace
}  // namespace roletest

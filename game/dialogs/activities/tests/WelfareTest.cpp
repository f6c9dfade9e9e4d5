// The welfare dialog: the chests and the sign-in line by the game state, the
// requests and their bag checks, the icon roll and its reward, the item tips
// and the way out to the wish tree.
#include <gtest/gtest.h>

#include <string>

#include "game/data/tests/ScriptedRandom.h"
#include "game/dialogs/activities/CSmUIFuLiDlg.h"
#include "game/dialogs/activities/tests/RewardsFixture.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/HomeRecords.h"
#include "game/ui/GUIImage.h"
#include "game/ui/IconParts.h"
#include "game/ui/NodeLookup.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"

namespace activitiestest {
namespace {

SGLItemInfo Item(uint32_t excelID, uint8_t kind, uint32_t icon) {
  SGLItemInfo item;
  item.m_ExcelID = excelID;
  item.m_Kind = kind;
  item.m_Icon = icon;
  return item;
}

class WelfareTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    WatchMessageBox(*m_Root);
    g_GameData.m_FuLiData = SFuLiData();
    m_pDlg = NewDialog<CSmUIFuLiDlg>(2);
    m_pDlg->SetTips(m_pTips.get());
  }
  void SetFlags(std::initializer_list<uint16_t> chests, int signedToday, uint16_t days) {
    SGodFuLiFlag& flag = g_GameData.m_FuLiData.m_FuLiFlag;
    int c = 0;
    for (uint16_t state : chests) flag.m_ChestStates[c++] = state;
    flag.m_SignedToday = signedToday;
    flag.m_Days = days;
    m_pDlg->RefreshChests();
  }
  void Tap(const std::string& name) { m_pDlg->menuCallback(m_pDlg->GetMenuItem(name)); }
  bool Enabled(const std::string& name) { return m_pDlg->GetMenuItem(name)->isEnabled(); }
  bool HasIcon(int cell) {
    return m_pDlg->GetMenuItem("package_grid_" + std::to_string(cell))->getChildByTag(kIconPictureTag) != nullptr;
  }
  // Steps two milliseconds at a time (finer than the roll's shortest step)
  // until the roll's message shows; the seconds taken (0 when it never shows
  // within five seconds).
  float RollSeconds() {
    m_Stage.Stepper().Start();
    for (int frame = 1; frame <= 2500; ++frame) {
      m_Stage.Stepper().Step(0.002f);
      if (!m_Log.empty()) return frame * 0.002f;
    }
    return 0;
  }

  // The UI root whose activity window holds the wish tree's flag and whose
  // wish tree the close asks; its message box is
  // watched.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  CSmUIFuLiDlg* m_pDlg = nullptr;
};

TEST_F(WelfareTest, ChestsAndTheSignInLineFollowTheGameState) {
  SetFlags({0, 1, 2, 7, 1}, 0, 3);
  const struct {
    bool enabled, claimedMark;
  } chests[] = {{false, true}, {true, false}, {false, false}, {false, false}, {true, false}};
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Enabled("bt_fuli_" + std::to_string(c)), chests[c].enabled);
    EXPECT_EQ(Shown(getChildByName(m_pDlg->GetMenuItem("bt_fuli_" + std::to_string(c)), "pic_fuli_ok_" + std::to_string(c))),
              chests[c].claimedMark);
  }
  EXPECT_EQ(TextOf(m_pDlg->GetLabel("login_day")), "3天");
  for (const auto& [state, enabled] : {std::pair{0, true}, {1, false}, {2, true}}) {
    SetFlags({}, state, 3);
    EXPECT_EQ(Enabled("bt_qiandao"), enabled) << state;
  }
}

TEST_F(WelfareTest, TheSignInAsksOnlyWhenNotSignedAndABagSlotIsFree) {
  SetFlags({}, 2, 1);
  Tap("bt_qiandao");
  EXPECT_TRUE(Sent().empty());
  SetFlags({}, 0, 1);
  m_Items.SetBagSize(0);
  Tap("bt_qiandao");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(m_Log, Log{"message 背包空间不足，可能造成新得到道具的遗失，请清理背包空间！"});
  m_Items.SetBagSize(1);
  Tap("bt_qiandao");
  EXPECT_EQ(SentMsgs(), (Msgs{{32002, wire::Cat({wire::U8(0), wire::U8(255)})}}));
  EXPECT_FALSE(Enabled("bt_qiandao"));
}

TEST_F(WelfareTest, AChestIsClaimedOnlyWhenClaimableWithThreeFreeSlots) {
  SetFlags({0, 2, 1, 1, 1}, 1, 1);
  Tap("bt_fuli_0");
  Tap("bt_fuli_1");
  EXPECT_TRUE(Sent().empty());
  m_Items.SetBagSize(2);
  Tap("bt_fuli_2");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(m_Log, Log{"message 背包空间不足，请整理背包，确保有3个以上的空位！"});
  m_Items.SetBagSize(3);
  Tap("bt_fuli_4");
  EXPECT_EQ(SentMsgs(), (Msgs{{32003, wire::Cat({wire::U8(1), wire::U8(4)})}}));
  EXPECT_TRUE(Enabled("bt_fuli_4"));
}

// The roll plays once a run: a later result moves the two frames one step,
// drawing no icon and showing no message.
TEST_F(WelfareTest, TheFirstSignInResultRollsThirtyTwoIconsAndALaterOneOnlyStepsTheFrames) {
  g_GameData.m_FuLiData.m_QianDao.m_Item = Item(5, 2, 7);
  g_GameData.m_FuLiData.m_QianDao.m_Text = UTF8ToGB18030("获得铜钱");
  gx::GxNode* reward = m_pDlg->GetMenuItem("package_grid_16");
  {
    CScriptedRandom draws({0, 1 << 30, 2000000000});
    ClearLog();
    m_pDlg->OnQianDaoResult();
    const float seconds = RollSeconds();
    EXPECT_NEAR(seconds, 2.2f, 0.1f);
    EXPECT_EQ(draws.Taken(), 32u);
    EXPECT_EQ(m_Log, Log{"message 获得铜钱"});
    EXPECT_NE(reward->getChildByTag(kIconPictureTag), nullptr);
    // The last step moves the frames once more and draws nothing.
    m_Stage.Stepper().Step(0.5f);
    EXPECT_EQ(draws.Taken(), 32u);
  }
  CScriptedRandom draws({0});
  ClearLog();
  CSmUIXMLBase* background = m_pDlg->GetWindow("pic_fuli_background");
  ASSERT_NE(background, nullptr);
  gx::GxNode* frames[] = {background->GetImage("gif_frame_image_0_0"), background->GetImage("gif_frame_image_0_1")};
  ASSERT_NE(frames[0], nullptr);
  ASSERT_NE(frames[1], nullptr);
  const float width = static_cast<float>(static_cast<int>(frames[1]->getContentSize().width));
  const float before[] = {frames[0]->getPositionX(), frames[1]->getPositionX()};
  m_pDlg->OnQianDaoResult();
  EXPECT_EQ(RollSeconds(), 0) << "no second roll";
  EXPECT_EQ(draws.Taken(), 0u);
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(frames[i]->getPositionX(), before[i] - width) << i;
}

// Each step of the roll puts on the frame in front the icon of the list
// entry at the draw modulo ten: 3 is "005", 1000000005 is "001".
TEST_F(WelfareTest, EachRollStepShowsTheIconOfTheDrawModuloTen) {
  CSmUIXMLBase* background = m_pDlg->GetWindow("pic_fuli_background");
  ASSERT_NE(background, nullptr);
  gx::GxNode* frames[] = {background->GetImage("gif_frame_image_0_0"), background->GetImage("gif_frame_image_0_1")};
  CScriptedRandom draws({3, 1000000005});
  m_pDlg->OnQianDaoResult();
  m_Stage.Stepper().Start();
  // The frames swap after every step: the first icon lands on the second
  // frame, the next one on the first.
  const struct {
    size_t draws;
    int frame;
    const char* icon;
  } steps[] = {{1, 1, "005"}, {2, 0, "001"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.icon);
    for (int frame = 0; frame < 100 && draws.Taken() < step.draws; ++frame) m_Stage.Stepper().Step(0.002f);
    ASSERT_EQ(draws.Taken(), step.draws);
    gx::GxSprite* sprite = GetWindowSprite(frames[step.frame]);
    ASSERT_NE(sprite, nullptr);
    const std::string file = std::string("Images/god_res/item_icon/item_") + step.icon + ".png";
    EXPECT_EQ(sprite->getTexture(), gx::GxTextureCache::sharedTextureCache()->addImage(file.c_str()));
  }
}

TEST_F(WelfareTest, ChestItemsStayInTheirCellsAndOpenTipsBesideTheDialog) {
  std::vector<std::vector<SGLItemInfo>>& lists = g_GameData.m_FuLiData.m_RewardLists;
  lists = {{Item(1, 2, 1), Item(2, 1, 2), Item(3, 3, 3), Item(4, 2, 4)}, {}, {}, {Item(6, 2, 6)}};
  g_GameData.m_FuLiData.m_QianDao.m_Item = Item(7, 2, 7);
  m_pDlg->RefreshChests();
  EXPECT_TRUE(HasIcon(0));
  EXPECT_TRUE(HasIcon(2));
  EXPECT_FALSE(HasIcon(3));
  EXPECT_TRUE(HasIcon(9));
  const struct {
    const char* cell;
    std::string tip;
  } taps[] = {{"package_grid_0", "x 452"}, {"package_grid_1", "x 452"}, {"package_grid_3", "none"},
              {"package_grid_9", "x 100"}, {"package_grid_10", "none"}, {"package_grid_12", "none"},
              {"package_grid_16", "x 100"}};
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.cell);
    Tap(tap.cell);
    EXPECT_EQ(ShownTip(), tap.tip);
    for (CSmUIItemTip* tip : {m_pItemTip, static_cast<CSmUIItemTip*>(m_pEquipTip), static_cast<CSmUIItemTip*>(m_pGemTip)}) {
      tip->setVisible(false);
    }
  }
  g_GameData.m_FuLiData.m_QianDao.m_Item.m_ExcelID = 0xFFFFFFFF;
  Tap("package_grid_16");
  EXPECT_EQ(ShownTip(), "none");
}

// The activity window of the UI root knows whether the wish tree's activity
// is on.
TEST_F(WelfareTest, ClosingAsksForTheWishTreeWhileItsActivityIsOn) {
  // The wish tree's information, its home not opened, behind the waiting box.
  SPlayerWishTreeInfoCmd request;
  request.m_Command = 0;
  request.m_bData = false;
  const CMemoryBuffer bytes = WriteRecord(request);
  const Msgs asked = {{NMSG_C_GS_PlayerWishTreeInfo, wire::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength())}};
  for (bool flag : {false, true}) {
    m_Root->m_UIActivitySelWnd.SetWishTreeFlag(flag);
    m_pDlg->setVisible(true);
    ClearLog();
    SentMsgs();
    Tap("close_bt");
    EXPECT_FALSE(m_pDlg->isVisible());
    EXPECT_EQ(SentMsgs(), flag ? asked : Msgs{});
    EXPECT_EQ(m_Log, flag ? Log{"waiting"} : Log{});
  }
}

}  // namespace
}  // namespace activitiestest

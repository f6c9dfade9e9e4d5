// The dynamic activities' messages, the activity information, the
// silver-for-ingots info and the cook-pill records through the game layer's
// dispatcher.
#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/activities/ActivityContentLayer.h"
#include "game/dialogs/activities/CSmDynamicActivityDlg.h"
#include "game/dialogs/activities/CSmUIDynamicActivityLeftSub.h"
#include "game/dialogs/activities/TableViewActivityNameListLayer.h"
#include "game/dialogs/activities/tests/ActivityLayouts.h"
#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/CookPillRecords.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/VipRecords.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/shell/tests/FortuneOffer.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeLookup.h"

namespace {

using namespace shelltest;

SDynamicActivityData Progress(uint32_t id, int count) {
  SDynamicActivityData data;
  data.m_ActivityID = id;
  data.m_Progress = count;
  return data;
}

std::vector<uint8_t> Group(std::vector<std::pair<uint32_t, std::string>> names) {
  SDynamicActivityToClientGroup group;
  for (const auto& [id, name] : names) {
    group.m_Activities[id].m_Numbers[0] = id;
    group.m_Activities[id].m_Texts[0] = name;
  }
  return RecordBytes(group);
}

std::vector<uint8_t> Done(uint32_t activity, uint32_t sub) {
  SDynamicActivitySyncSubDone done;
  done.m_ActivityID = activity;
  done.m_SubID = sub;
  return RecordBytes(done);
}

struct ActivitiesRouting : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    Clear();
  }
  void TearDown() override {
    Clear();
    GameLayerStage::TearDown();
  }
  static void Clear() {
    g_GameData.m_sDynamicActivityGroup.clear();
    g_GameData.m_sDynamicActivityPlayerDataMng.Clear();
  }
  static SDynamicActivityData& Held(uint32_t id) { return g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities[id]; }
  // Dispatches and returns what the UI root's dialogs did, the dynamic
  // activity dialog's once the two frames ran in which its scheduled
  // rebuild starts and runs.
  Events After(uint16_t id, const std::vector<uint8_t>& record) {
    events.clear();
    EXPECT_TRUE(Dispatch(id, record));
    if (m_pDynamic != nullptr) m_pStage->frames(2);
    return Log();
  }
  // The layer's UI root in the running scene with its dynamic activity
  // dialog built by its step from the activity layouts, hidden: a reload of
  // its name list (which fills the first row's name) logs "activity list",
  // a rebuild of its content (which sets the content's title) "activity
  // content", read before each line of the log.
  void WatchDynamicActivityDlg() {
    ASSERT_NO_FATAL_FAILURE(LoadDialogFixtures());
    activitiestest::WriteActivityLayouts(m_Bundle);
    m_pGame->GetScreens().AddUIRoot(m_pRoot);
    m_pGame->GetScreens().BuildUIRootStep(kDynamicActivityStep);
    CSmDynamicActivityDlg& dialog = m_pGame->GetUIRoot().m_DynamicActivityDlg;
    ASSERT_TRUE(dialog.IsBuild());
    ASSERT_NE(dialog.GetContentLayer(), nullptr);
    dialog.RefreshActivityList();
    CSmLabel* title = ::GetLabel(dialog.GetImage("pic_HD_Title_back"), "lbl_HD_Title");
    ASSERT_NE(FirstRowName(dialog), nullptr);
    ASSERT_NE(title, nullptr);
    m_pDynamic = &dialog;
    Probe([this] { return TakeRedraw(FirstRowName(*m_pDynamic), "activity list"); });
    Probe([title] { return TakeRedraw(title, "activity content"); });
    events.clear();
  }
  // The name label of the name list's first row; null when it has none.
  static CSmLabel* FirstRowName(CSmDynamicActivityDlg& dialog) {
    gx::extension::GxTableViewCell* cell = dialog.GetNameList()->GetTableView()->cellAtIndex(0);
    auto* row = cell != nullptr ? dynamic_cast<CSmUIXMLBase*>(
                                      cell->getChildByTag(TableViewActivityNameListLayer::kPanelTag))
                                : nullptr;
    return row != nullptr ? row->GetLabel("lbl_ActivityName") : nullptr;
  }
  // The line when the label was set since it was marked "-"; marks it again.
  static std::string TakeRedraw(CSmLabel* label, const char* line) {
    if (label == nullptr || std::string(label->getString()) == "-") return "";
    label->setString("-");
    return line;
  }
  static constexpr int kDynamicActivityStep = 55;

  CSmDynamicActivityDlg* m_pDynamic = nullptr;
};

TEST_F(ActivitiesRouting, DefinitionsAreAddedOrReplacedAndProgressIsReplacedWhole) {
  EXPECT_EQ(After(37135, Group({{100, "old"}, {200, "kept"}})), Events{});
  EXPECT_EQ(After(37135, Group({{100, "new"}, {101, "added"}})), Events{});
  const auto& held = g_GameData.m_sDynamicActivityGroup;
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held.at(100).m_Texts[0], "new");
  EXPECT_EQ(held.at(101).m_Texts[0], "added");
  EXPECT_EQ(held.at(200).m_Texts[0], "kept");

  Held(9) = Progress(9, 1);
  SDynamicActivityClientMng progress;
  progress.m_Activities[5] = Progress(5, 4);
  EXPECT_EQ(After(37136, RecordBytes(progress)), Events{});
  ASSERT_EQ(g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities.size(), 1u);
  EXPECT_EQ(Held(5).m_Progress, 4);
  EXPECT_EQ(After(37136, {1, 2}), Events{});
  EXPECT_EQ(Held(5).m_Progress, 4);
}

// The content the dynamic activity dialog holds (activity 7) is rebuilt in
// the frames after while the dialog shows, and not while it is hidden.
TEST_F(ActivitiesRouting, SyncMessagesChangeTheHeldProgressAndRefreshTheShownContent) {
  g_GameData.m_sDynamicActivityGroup[7] = activitiestest::Definition(7, "seven");
  ASSERT_NO_FATAL_FAILURE(WatchDynamicActivityDlg());
  ASSERT_EQ(m_pDynamic->GetContentLayer()->GetActivityID(), 7u);
  Held(7) = Progress(7, 0);
  SDynamicActivitySyncRelativeCount count;
  count.m_ActivityID = 7;
  count.m_Progress = 12;
  SDynamicActivitySyncGetRewardNum claims;
  claims.m_ActivityID = 7;
  claims.m_SubID = 3;
  claims.m_ClaimCount = 2;
  for (bool shown : {false, true}) {
    m_pDynamic->setVisible(shown);
    const Events refreshed = shown ? Events{"activity content"} : Events{};
    EXPECT_EQ(After(37137, Done(7, 3)), refreshed);
    EXPECT_EQ(Held(7).m_SubStates.at(3), 1);
    EXPECT_EQ(After(37141, Done(7, 3)), Events{});
    EXPECT_EQ(Held(7).m_SubStates.at(3), 0);
    EXPECT_EQ(After(37138, RecordBytes(count)), refreshed);
    EXPECT_EQ(Held(7).m_Progress, 12);
    EXPECT_EQ(After(37139, RecordBytes(claims)), refreshed);
    EXPECT_EQ(Held(7).m_ClaimCounts.at(3), 2);
    // An activity without progress changes nothing, yet the content refreshes.
    EXPECT_EQ(After(37137, Done(8, 3)), refreshed);
    EXPECT_EQ(After(37141, Done(8, 3)), Events{});
    EXPECT_EQ(g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities.count(8), 0u);
    EXPECT_EQ(After(37137, {1}), Events{});
  }
}

TEST_F(ActivitiesRouting, OneActivitysProgressIsReplacedOrRemovedAndTheListReloads) {
  ASSERT_NO_FATAL_FAILURE(WatchDynamicActivityDlg());
  Held(7) = Progress(7, 1);
  EXPECT_EQ(After(37142, RecordBytes(Progress(7, 5))), Events{"activity list"});
  EXPECT_EQ(After(37142, RecordBytes(Progress(7, 6))), Events{"activity list"});
  ASSERT_EQ(g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities.size(), 1u);
  EXPECT_EQ(Held(7).m_Progress, 6);
  SSimpleComMsg absent;
  absent.m_IntList = {8};
  EXPECT_EQ(After(37143, RecordBytes(absent)), Events{});
  EXPECT_EQ(After(37143, RecordBytes(SSimpleComMsg())), Events{});
  SSimpleComMsg held;
  held.m_IntList = {7};
  EXPECT_EQ(After(37143, RecordBytes(held)), Events{"activity list"});
  EXPECT_TRUE(g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities.empty());
}

TEST_F(ActivitiesRouting, ANewGameConnectionForgetsTheActivities) {
  Dispatch(37135, Group({{100, "a"}}));
  Held(100) = Progress(100, 1);
  m_pGame->OnEnterGameServer();
  EXPECT_TRUE(g_GameData.m_sDynamicActivityGroup.empty());
  EXPECT_TRUE(g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities.empty());
}

SGetActivityInfoCmd::SActivityInfo Entry(int id, int used, int total, bool flag) {
  SGetActivityInfoCmd::SActivityInfo entry;
  entry.m_ActivityID = id;
  entry.m_UsedCount = used;
  entry.m_TotalCount = total;
  entry.m_bFlag = flag;
  return entry;
}

// The wish tree's flag and the main screen's task badge, as the layer's UI
// root shows them.
std::string FlagAndBadge(CSmUIBase& root, const dialogkit::CMainScreenWatch& main) {
  return std::string(root.m_UIActivitySelWnd.IsWishTreeFlag() ? "flag set" : "flag clear") + ", badge " +
         main.TrackBadge();
}

// The list sets the activity window's wish-tree flag after the waiting box
// hides and before the window shows; the runs it counts leave the task
// button's badge, the stages' runs, as it was.
TEST_F(ActivitiesRouting, ActivityInformationReachesTheActivityWindowAndLeavesTheTaskBadge) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  dialogkit::WriteImageset(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  dialogkit::CMainScreenWatch main(m_Bundle, root);
  ASSERT_NO_FATAL_FAILURE(WatchActivityPanel("activity details"));
  root.m_UIMain.SetTrackBadge(7);
  std::vector<std::string> atHides;
  std::vector<std::string> atShows;
  dialogkit::WatchShows(root.m_UIMessageWaiting, [&](bool shown) {
    if (!shown) atHides.push_back(FlagAndBadge(root, main));
  });
  dialogkit::WatchShows(root.m_UIActivitySelWnd, [&](bool shown) {
    if (shown) atShows.push_back(FlagAndBadge(root, main));
  });
  SGetActivityInfoCmd list;
  list.m_Command = 0;
  list.m_Activities = {Entry(10001, 0, 9, false), Entry(10004, 1, 2, true), Entry(10005, 1, 200, false),
                       Entry(20000, 0, 100, false)};
  list.m_nActivityCount = 4;
  EXPECT_EQ(After(37164, RecordBytes(list)), (Events{"waiting hidden", "activity window"}));
  EXPECT_EQ(FlagAndBadge(root, main), "flag set, badge 7");
  EXPECT_EQ(g_GameData.m_ActivityInfo.m_Activities.size(), 4u);
  list.m_SecondInt = 1;
  list.m_Activities = {Entry(10004, 0, 1, false)};
  list.m_nActivityCount = 1;
  EXPECT_EQ(After(37164, RecordBytes(list)), (Events{"waiting hidden"}));
  EXPECT_EQ(FlagAndBadge(root, main), "flag clear, badge 7");
  // One activity's details: the selected one's panel redrawn.
  SGetActivityInfoCmd one = ListOfOneActivity();
  one.m_Command = 1;
  one.m_FirstInt = 10002;
  EXPECT_EQ(After(37164, RecordBytes(one)), (Events{"waiting hidden", "activity details"}));
  EXPECT_EQ(g_GameData.m_ActivityInfo.m_FirstInt, 10002);
  one.m_Command = 2;
  EXPECT_EQ(After(37164, RecordBytes(one)), Events{"waiting hidden"});
  EXPECT_EQ(After(37164, {0}), Events{});
  EXPECT_EQ(FlagAndBadge(root, main), "flag clear, badge 7");
  EXPECT_EQ(atHides, (std::vector<std::string>{"flag clear, badge 7", "flag set, badge 7", "flag clear, badge 7",
                                               "flag clear, badge 7"}));
  EXPECT_EQ(atShows, (std::vector<std::string>{"flag set, badge 7"}));
}

TEST_F(ActivitiesRouting, CookPillVariablesAreKeptAndTheOtherRecordsChangeNothing) {
  SGetCookPillSystemVariableCmd variables;
  variables.m_Values[0] = 5;
  variables.m_Values[11] = 9;
  EXPECT_EQ(After(37162, RecordBytes(variables)), Events{});
  EXPECT_EQ(g_GameData.m_CookPillVariables.m_Values[0], 5);
  EXPECT_EQ(g_GameData.m_CookPillVariables.m_Values[11], 9);
  EXPECT_EQ(After(37161, RecordBytes(SCookPillCmd())), Events{});
  SSimpleComMsg message;
  message.m_IntList = {1, 2};
  EXPECT_EQ(After(37130, RecordBytes(message)), Events{});
}

// 37012 reaches the silver-for-ingots dialog through the main screen whole;
// a short record nothing. A VIP day
// counter (37016) redraws the shown silver-for-ingots offer only when it was
// stored.
TEST_F(ActivitiesRouting, FortuneInfoGoesToTheMainScreenAndDayCountersRedrawTheirDialogs) {
  S_GS_C_ZhaoCaiShenFu info;
  info.m_UsesLeft = 3;
  info.m_IngotCost = 10;
  info.m_SilverBase = 4000000000u;
  const auto fortune = [this] {
    const S_GS_C_ZhaoCaiShenFu& held = m_pGame->GetUIRoot().m_UIZhaoCaiShenFuDlg.GetInfo();
    return std::to_string(held.m_UsesLeft) + " " + std::to_string(held.m_IngotCost) + " " +
           std::to_string(held.m_SilverBase);
  };
  EXPECT_EQ(After(37012, RecordBytes(info)), Events{});
  EXPECT_EQ(fortune(), "3 10 4000000000");
  EXPECT_EQ(After(37012, {3, 0}), Events{});
  EXPECT_EQ(fortune(), "3 10 4000000000");

  const SPlayerVIPInfo saved = g_GameData.m_sVipInfo;
  g_GameData.m_sVipInfo.m_Counters.assign(14, SNumDayCount());
  g_GameData.m_sVipInfo.m_Counters[13].m_Values[3] = 5;
  CSmUIBase& root = m_pGame->GetUIRoot();
  ASSERT_TRUE(BuildFortuneOffer(m_Bundle, root));
  root.m_UIZhaoCaiShenFuDlg.setVisible(true);
  S_GS_C_ZhaoCaiShenFu offer;
  offer.m_SilverBase = 1000;
  root.m_UIZhaoCaiShenFuDlg.SetZhaoCaiInfo(offer);
  const auto counter = [&](std::vector<int> ints) {
    SSimpleComMsg msg;
    msg.m_IntList = std::move(ints);
    events.clear();
    Dispatch(37016, RecordBytes(msg));
    return events;
  };
  EXPECT_EQ(counter({13, 2}), Events{});
  EXPECT_EQ(g_GameData.m_sVipInfo.GetUsedCount(13), 2);
  EXPECT_EQ(FortuneOffer(root), "今日免费 3 次\r\n获得：1000 银两");
  // Two more uses taken behind the offer's back: only a redraw would show them.
  g_GameData.m_sVipInfo.m_Counters[13].m_Values[2] = 4;
  EXPECT_EQ(counter({14, 2}), Events{});
  EXPECT_EQ(counter({13}), Events{});
  EXPECT_EQ(FortuneOffer(root), "今日免费 3 次\r\n获得：1000 银两");
  root.m_UIZhaoCaiShenFuDlg.cleanup();
  g_GameData.m_sVipInfo = saved;
}

}  // namespace

namespace {

TEST_F(ActivitiesRouting, TheLotteryStateReachesTheLotteryAndAShortOneNothing) {
  SActiveSwardPointInfo state;
  state.m_nBoardPos = 8;
  state.m_nActivePoint = 20;
  const CSmActivityRewardDlg& lottery = m_pGame->GetUIRoot().m_ActivityRewardDlg;
  EXPECT_EQ(After(35991, RecordBytes(state)), Events{});
  EXPECT_EQ(lottery.GetPointInfo().m_nBoardPos, 8);
  EXPECT_EQ(lottery.GetPointInfo().m_nActivePoint, 20);
  EXPECT_EQ(After(35991, {0, 0, 1}), Events{});
  EXPECT_EQ(lottery.GetPointInfo().m_nBoardPos, 8) << "a short state reaches nothing";
}

}  // namespace

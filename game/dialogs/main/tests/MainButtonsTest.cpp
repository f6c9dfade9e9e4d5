// The main screen's buttons: what each one sends to the game server (byte
// for byte) and which dialogs it reaches, with the bag and vigor texts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/main/tests/MainScreenFixture.h"
#include "game/dialogs/main/tests/TaskFixture.h"
#include "game/dialogs/missions/tests/BossLayouts.h"
#include "game/dialogs/missions/tests/BossTable.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/tests/support/CloseWatch.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/state/ItemCenter.h"

namespace mainscreentest {
namespace {

struct SSend {
  uint16_t id;
  std::vector<uint8_t> payload;
  bool operator==(const SSend&) const = default;
};

void PrintTo(const SSend& send, std::ostream* out) {
  *out << send.id << ":";
  for (uint8_t byte : send.payload) *out << " " << static_cast<int>(byte);
}

class MainButtonsTest : public MainScreenTest {
 protected:
  void SetUp() override {
    // The UI root first, with the steps of the dialogs the buttons open.
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DoKeeping_dlg.layout", shopstest::DoKeepingLayout());
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), nullptr,
                                                     std::initializer_list<int>{16, 30, 40, 42, 49, 55, 69});
    MainScreenTest::SetUp();
    WatchRootDialogs();
    dialogkit::WatchFeatureClose(**m_pRoot, m_Log, [] { return "close all"; });
    m_pMain->SetDialogs(&m_Bar, nullptr, nullptr);
    // The arena opens above the player's level: its button only tells the level.
    gFormulaPara_Orlyx.m_MenuOpenLevels[CSmUIMainUp::kGymkhanaLevelEntry] = 10;
    m_Players.m_Own.m_CharInfo.m_Level = 5;
    RecordSends();
  }
  void TearDown() override {
    m_pMain->SetDialogs(nullptr, nullptr, nullptr);
    m_pBarWatch.reset();
    m_pRoot.reset();
    g_WorldBossActivityTable.Clear();
    MainScreenTest::TearDown();
  }
  // The UI root's dialogs the buttons open, each logged by name when shown
  // (the privileges with the page they open on; the fortune also when hidden),
  // and the root's top bar; the map, chat, mail and daily-task windows and the
  // shop start hidden.
  void WatchRootDialogs() {
    CSmUIBase& ui = **m_pRoot;
    const auto shows = [this](const char* line) {
      return [this, line](bool shown) {
        if (shown) m_Log.push_back(line);
      };
    };
    dialogkit::WatchShows(ui.m_UIJiangLi, shows("rewards centre 1"));
    dialogkit::WatchShows(ui.m_UIZhaoCaiShenFuDlg,
                          [this](bool shown) { m_Log.push_back(shown ? "fortune" : "fortune hidden"); });
    dialogkit::WatchShows(ui.m_UIDoKeepingDlg, shows("monthly card"));
    dialogkit::WatchShows(ui.m_UISettings, shows("settings"));
    dialogkit::WatchShows(ui.m_DynamicActivityDlg, shows("dynamic activities"));
    dialogkit::WatchVipPages(ui, [this](int page) { m_Log.push_back("vip rights page " + std::to_string(page)); });
    dialogkit::WatchShows(ui.m_ActivityRewardDlg, shows("activity rewards 1"));
    dialogkit::WatchShows(ui.m_UIFuLiNewDlg, shows("welfare"));
    dialogkit::WatchShows(ui.m_UI360Helper, shows("guide"));
    dialogkit::WatchShows(ui.m_UIMapDlg, shows("map"));
    dialogkit::WatchShows(ui.m_ChatTotalDlg, shows("chat 1"));
    dialogkit::WatchShows(ui.m_MailDlg, shows("mail"));
    dialogkit::WatchShows(ui.m_UIDayTaskDlg, shows("day tasks 1"));
    // The shop, too, is hidden as its build step leaves it: a shown one
    // tells the server that it closed when the feature dialogs close.
    for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{&ui.m_UIMapDlg, &ui.m_ChatTotalDlg, &ui.m_MailDlg,
                                                                      &ui.m_UIDayTaskDlg, &ui.m_UINpcShop}) {
      dialog->CSmUIXMLBase::setVisible(false);
    }
    m_pBarWatch = std::make_unique<dialogkit::CTopBarWatch>(m_Stage.Resources(), ui,
                                                            [this](const std::string& line) { m_Log.push_back(line); });
    WatchMessageBox(ui);
  }
  // Presses the button; what was logged and sent since the last press.
  std::pair<Log, std::vector<SSend>> Press(const char* name) {
    m_Log.clear();
    m_pMain->menuCallback(m_pMain->FindAs<gx::GxMenuItem>(name));
    return {m_Log, NewSends()};
  }
  // What arrived before a marker request that the test sends itself.
  std::vector<SSend> NewSends() {
    SCC2GSMessageBase marker;
    SendMsgClientToGameServer(kMarkerId, marker, false);
    std::vector<SSend> sends;
    std::vector<dialogkit::SSentMsg> all;
    for (size_t want = m_nSeen + 1;; ++want) {
      all = Sent(want);
      if (all.size() < want || all.back().m_nId == kMarkerId) break;
    }
    for (size_t i = m_nSeen; i + 1 < all.size(); ++i) sends.push_back({all[i].m_nId, all[i].m_Payload});
    m_nSeen = all.size();
    return sends;
  }

  static constexpr uint16_t kMarkerId = 30213;

  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  std::unique_ptr<dialogkit::CTopBarWatch> m_pBarWatch;
  CSmUIMainUp m_Bar;
  size_t m_nSeen = 0;
};

TEST_F(MainButtonsTest, EachButtonSendsItsRequestOrOpensItsDialog) {
  struct SCase {
    const char* button;
    Log log;
    std::vector<SSend> sends;
  };
  // A dialog over the first full-screen background: the background's own
  // checked show of the bar comes once it is up, and the bar ignores it.
  // Closing the feature dialogs ends by asking the bar back (the last one,
  // the guide, hides the common background): "bar shown checked" after
  // "close all" unless a background holds the bar; and it takes down the
  // backgrounds the cases before left up.
  const SCase cases[] = {
      // The map of the scene (the unbuilt scene's -1), the other fields cleared.
      {"bt_leave_ectype", {}, {{30935, {3, 255, 255, 3, 0, 0, 3, 255, 255, 1, 0, 1, 0, 1, 0}}}},
      // The activity list asked for (the request of command 0).
      {"bt_HuoDong",
       {"waiting shown"},
       {{30186, {1, 0, 3, 0, 0, 5, 127, 127, 127, 127, 143, 4, 127, 127, 127, 127, 143, 4, 128, 4, 128, 1, 0, 4, 128}}}},
      // The rewards centre over its full-screen background, the bar hidden.
      {"bt_ZhuShou",
       {"close all", "bar shown checked", "bar hidden", "bar hidden", "rewards centre 1", "waiting shown"},
       {{31903, {}}}},
      {"bt_JingJi",
       {"close all", "bar shown checked", "bar hidden", "bar hidden", "rewards centre 1", "waiting shown"},
       {{31903, {}}}},
      // The mall's goods list asked for (-1: the whole list).
      {"bt_ShangCheng",
       {"waiting shown"},
       {{30189, {1, 0, 3, 0, 0, 5, 127, 127, 127, 127, 143, 4, 127, 127, 127, 127, 143, 4, 128, 4, 128, 4, 128, 4, 127,
                 127, 127, 127, 143, 4, 128, 4, 128}}}},
      {"bt_zhaocai", {"fortune"}, {}},
      {"bt_BoardPrize_Gymkhana", {}, {{30227, {1, 0, 1, 1, 1, 0}}}},
      {"bt_BoardPrize_DeadWar", {}, {{30227, {1, 0, 1, 0, 1, 1}}}},
      {"bt_zhuizong", {}, {}},  // the walk and the guide's idle reminder: MainButtonsGuideTest
      // The map over the large background, which hides the bar; the map
      // hides it.
      {"bt_map", {"close all", "bar shown checked", "bar hidden", "bar hidden", "map"}, {}},
      // The world boss list (unbuilt here) and the ranking board are the UI
      // root's: below.
      {"bt_boss", {"close all", "bar shown checked"}, {}},
      {"bt_ChuMo", {"close all", "bar shown checked", "waiting shown", "waiting shown"}, {{40201, {1, 0, 1, 1}}}},
      // The chat window over the small background, the bar up and its
      // toggle the window's Close.
      {"bt_chat", {"close all", "bar shown checked", "bar shown checked", "chat 1", "close button"}, {}},
      {"bt_BaoYue", {"monthly card"}, {}},
      {"bt_ShouChong", {"waiting shown"}, {{32005, {1, 1}}}},
      {"bt_System", {"close all", "bar shown checked", "bar hidden", "settings", "bar hidden"}, {}},
      {"bt_AddVigor", {}, {}},
      // The recharge asks for its price list.
      {"bt_AddMoneyPoint", {"waiting shown", "fortune hidden"}, {{31915, {}}}},
      {"bt_DynamicActivity",
       {"bar hidden", "bar hidden", "dynamic activities"},
       {{32073, {1, 0}}}},
      // The privileges on the page after the player's (VIP 0).
      {"bt_VIP", {"bar hidden", "bar hidden", "vip rights page 1"}, {}},
      {"bt_VipShow", {"vip rights page 1"}, {}},
      {"bt_ren", {"close all", "bar shown checked"}, {}},
      {"bt_JingYin", {}, {{30219, {}}}},
      // The lottery asks for its state.
      {"bt_yaojiang",
       {"bar shown checked", "bar hidden", "bar hidden", "activity rewards 1"},
       {{32209, {}}}},
      // The mail window over the large background asks for its first page.
      {"bt_youjian", {"bar hidden", "bar hidden", "mail"}, {{30104, {5, 128}}}},
      // The daily-task window over the plain background asks for the task.
      {"bt_richang",
       {"bar hidden", "day tasks 1"},
       {{30369, {1, 0, 5, 128, 1, 0, 5, 128, 7, 128, 5, 128}}}},
      {"bt_qiandao", {"close all", "bar shown checked", "welfare"}, {}},
      {"bt_JingJiChang", {"message 斗法开放等级10"}, {}},
      // The guide over the large background (below), the bar hidden.
      {"bt_zhushou", {"close all", "bar shown checked", "guide", "bar shown checked", "bar hidden"}, {}},
  };
  // A press that leaves the root's toggle as Close ends its log with "close
  // button"; the toggle is then tapped back to a plain one (which closes the
  // feature dialogs again) for the next case.
  CSmUIMainUp& rootBar = (*m_pRoot)->m_UIMainUp;
  for (const SCase& c : cases) {
    auto [log, sends] = Press(c.button);
    if (rootBar.IsCloseShown()) {
      log.push_back("close button");
      rootBar.OnMainMenu();
    }
    EXPECT_EQ(log, c.log) << c.button;
    EXPECT_EQ(sends, c.sends) << c.button;
  }
}

// The guide button shows the UI root's guide over the large background.
TEST_F(MainButtonsTest, TheGuideButtonShowsTheGuideOverTheLargeBackground) {
  dialogkit::BuildBackdropAndTip(m_Stage.Resources(), **m_pRoot);
  Press("bt_zhushou");
  EXPECT_TRUE((*m_pRoot)->m_UI360Helper.isVisible());
  EXPECT_EQ(dialogkit::Backdrop(**m_pRoot), "large");
}

// The UI root's ranking board waits for its reply to open and asks for the
// board it shows (board 0, kind 1) behind its waiting box.
TEST_F(MainButtonsTest, TheBoardButtonAsksForTheRootsRankingBoard) {
  const dialogkit::CTestRoot& root = *m_pRoot;
  const auto [log, sends] = Press("bt_ChuMo");
  EXPECT_EQ(log, (Log{"close all", "bar shown checked", "waiting shown", "waiting shown"}));
  EXPECT_EQ(sends, (std::vector<SSend>{{40201, {1, 0, 1, 1}}}));
  EXPECT_TRUE(root->m_UICreditBaord.IsWaitOpen());
}

// The boss button opens the UI root's world boss list on its first row, over
// its backdrop with the bar hidden (the backdrop's own checked show of the
// bar, once it is up, is ignored).
TEST_F(MainButtonsTest, TheBossButtonOpensTheRootsWorldBossList) {
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_Boss.layout", bosstest::BossLayout());
  bosstest::WriteBossTable(m_Stage.Resources(), {{1, 930, 30}});
  const dialogkit::CTestRoot& root = *m_pRoot;
  ASSERT_TRUE(root.Build(root->m_UIBoss));
  const auto [log, sends] = Press("bt_boss");
  EXPECT_EQ(log, (Log{"close all", "bar shown checked", "bar hidden", "bar hidden"}));
  EXPECT_TRUE(sends.empty());
  EXPECT_TRUE(root->m_UIBoss.isVisible());
  EXPECT_EQ(root->m_UIBoss.GetSelectedRow(), 0u);
}

// The buttons under the UI root's guide (the fixture's root, made before
// the fixture's hooks, which stand in for its own).
class MainButtonsGuideTest : public MainButtonsTest {
 protected:
  CSmUINewHand& Guide() { return (*m_pRoot)->m_UINewHand; }
};

// The task button walks to the UI root's current task: the stage dialog
// keeps the task's scene.
TEST_F(MainButtonsGuideTest, TheTaskButtonPutsTheIdleReminderOffForItsLongWait) {
  CSmUINewHand& guide = Guide();
  ASSERT_EQ(guide.GetIdleCount(), 3);
  (*m_pRoot)->m_UITask.OnTaskList(tasktest::List({tasktest::Task({.id = 1, .goal = 2, .targetScene = 130})}));
  const auto [log, sends] = Press("bt_zhuizong");
  EXPECT_EQ(log, Log{});
  EXPECT_EQ((*m_pRoot)->m_UIMissionSelDlg.GetTaskSceneID(), 130u);
  EXPECT_EQ(guide.GetIdleCount(), 10);
}

TEST_F(MainButtonsTest, TheMonthlyCardButtonAsksForTheCardOnceOneIsHeld) {
  SGS2CC_Keeping_Init card;
  card.m_HasCard = 1;
  (*m_pRoot)->m_UIDoKeepingDlg.SetKeepingInit(card);
  const auto [log, sends] = Press("bt_BaoYue");
  EXPECT_EQ(log, (Log{"waiting shown"}));
  EXPECT_EQ(sends, (std::vector<SSend>{{31917, {}}}));
}

TEST_F(MainButtonsTest, ASystemPrizeNeedsAFreeBagCellAndIsThenClaimedWithTheFirstPrize) {
  CSmUIRoleWnd* role = NewWindow();
  m_pMain->SetDialogs(&m_Bar, role, nullptr);
  SSysPrizeItemAll prizes;
  prizes.m_Items.resize(2);
  prizes.m_Items[0].m_Kind = 3;
  prizes.m_Items[0].m_ID = 7;
  prizes.m_Items[0].m_Amount = 2;
  m_pMain->SetSysPrizeList(prizes);

  GetItemCenter()->SetBagSize(0);
  auto [log, sends] = Press("bt_SysPrize_Item");
  EXPECT_EQ(log, (Log{"message 背包空间不足，请清理背包空间！"}));
  EXPECT_TRUE(sends.empty());

  GetItemCenter()->SetBagSize(10);
  std::tie(log, sends) = Press("bt_SysPrize_Item");
  EXPECT_TRUE(log.empty());
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].id, 30182);
  // Kind 2, the empty id and value, the first prize (kind 3, id 7, amount
  // 2, no text), an empty list.
  EXPECT_EQ(sends[0].payload, (std::vector<uint8_t>{1, 2, 5, 127, 127, 127, 127, 143, 3, 0, 0, 1, 3, 5, 135, 3, 2, 0,
                                                    13, 30, 128, 5, 128}));
}

TEST_F(MainButtonsTest, TheVigorRewardIsTakenOnceWithItsKindAndAmount) {
  S_GS_C_Vigor vigor;
  vigor.m_VigorAmount = 30;
  vigor.m_GiftIndex = 1;
  m_pMain->SetVigorReward(vigor);
  EXPECT_TRUE(Shown("RewardVigor_bt"));
  g_GameData.m_VigorReward = 1;
  auto [log, sends] = Press("RewardVigor_bt");
  EXPECT_FALSE(Shown("RewardVigor_bt"));
  EXPECT_EQ(log, (Log{"message 恭喜你领取30体力, 每天中午12:00,下午6点均可领取一次！"}));
  EXPECT_EQ(sends, (std::vector<SSend>{{31942, {1, 1}}}));
  EXPECT_EQ(g_GameData.m_VigorReward, 0);
  std::tie(log, sends) = Press("RewardVigor_bt");
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(sends.empty());
}

TEST_F(MainButtonsTest, TheSkipButtonEndsTheScenesBattleShow) {
  Press("bt_skip_gif");
  EXPECT_TRUE(m_pScene->IsBattleState());
}

}  // namespace
}  // namespace mainscreentest

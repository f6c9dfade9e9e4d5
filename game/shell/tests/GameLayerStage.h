#pragma once

#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"

// A main game layer on the off-screen stage whose UI root's dialogs log what
// the layer does to them (the client's team, mail and skill systems, which
// its messages reach, reset after each test), a bundle with a scene table
// and tile maps, and its game connection to a loopback server that records
// what it sends.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "audio/AudioEngine.h"
#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/combat/skill/CClientSkillSystem.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/dialogs/heroes/tests/SkillDlgLayouts.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TextWatch.h"
#include "game/scene/tests/MapFiles.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/HomeRecords.h"
#include "game/protocol/KeepingRecords.h"
#include "game/protocol/MallRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/BigHeroRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/SwardPointRecords.h"
#include "game/dialogs/role/tests/RoleLayouts.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/shell/CSmGameLayer.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeLookup.h"
#include "gx/base/GxAutoreleasePool.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"
#include "gx/scene/GxScheduler.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/TempFolder.h"

namespace shelltest {

// A record's tagged archive bytes, as a server's message carries them.
template <class Record>
std::vector<uint8_t> RecordBytes(Record record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

using Events = std::vector<std::string>;

// A test's log of events. Clearing it takes what the loading screen and the
// probed dialogs did until then as logged (the fixture reads them lazily,
// NoteRedraws).
class CEventLog : public Events {
 public:
  explicit CEventLog(std::function<void()> beforeClear) : m_BeforeClear(std::move(beforeClear)) {}
  void clear() {
    m_BeforeClear();
    Events::clear();
  }

 private:
  std::function<void()> m_BeforeClear;
};

// A map whose tile map has two tilesets (map 1), one whose tile map cannot be
// read (map 2), one without a scene file (map 3 is not in the table).
struct GameLayerStage : testing::Test {
  void SetUp() override {
    m_pStage = std::make_unique<gx::GxTestStage>(960, 640);
    ASSERT_TRUE(m_pStage->isOpen());
    gx::gxSetBundleFolder(m_Bundle.path());
    WriteSceneTable(m_Bundle, {{1, "town.tmx"}, {2, "broken.tmx"}, {7, "field.tmx"}});
    WriteTileMap(m_Bundle, "town.tmx", 40, 20, {});
    WriteTileMap(m_Bundle, "field.tmx", 40, 20, {});
    m_Bundle.write(kMapFolder + "broken.tmx", "<map");
    // The client's file utilities read a ".png" request from the ".pvr" file.
    for (auto [name, width, height] : {std::tuple{"small", 64u, 32u}, std::tuple{"large", 128u, 64u}}) {
      const gx::test::Bytes pvr =
          gx::test::pvrFile(0x12, width, height, gx::test::Bytes(width * height * 4, 200), 0xFF000000u);
      m_Bundle.write(kMapFolder + name + ".pvr", std::string(pvr.begin(), pvr.end()));
    }
    m_pRoot = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pRoot);
    m_pGame = new CSmGameLayer();
    StageRoot(*m_pGame);
  }
  void TearDown() override {
    // The dialogs' finished actions (the message box's float) go before the
    // layer that holds the dialogs.
    gx::GxPoolManager::sharedPoolManager()->pop();
    m_pBox.reset();
    m_Probes.clear();
    m_pMainWatch.reset();
    if (m_SavedActivityInfo) g_GameData.m_ActivityInfo = *m_SavedActivityInfo;
    if (m_pGame->getParent() != nullptr) {
      m_pGame->removeFromParentAndCleanup(true);
    }
    // The dialogs of the layer's UI root stand in no tree here: the updates
    // they scheduled (a dialog redrawn in the next frame) go before they do.
    gx::GxDirector::sharedDirector()->getScheduler()->unscheduleAll();
    m_pGame->release();
    gxaudio::AudioEngine::end();
    m_pStage.reset();
    gx::gxSetBundleFolder("");
    ResetSystems();
  }
  // The client's team, mail and skill systems, which the layer's messages
  // reach, as a process starts with them.
  static void ResetSystems() {
    CClientTeam* team = GetTeamClientSystem();
    team->SetNotifyCallBackFun(nullptr);
    team->SetSelfInfo(0xFFFFFFFFu, "");
    team->Reset();
    GetClientMailSystem().Reset();
    GetClientSkillSystem().GetSkillMng_SwardSoul().InitSkills({}, CSkillPutonSystem());
  }
  // Connects the layer's game connection to the loopback server.
  void Connect() {
    ASSERT_TRUE(m_pGame->GetNet().Connect("127.0.0.1", server.GamePort()));
    conn = server.AcceptGame();
    ASSERT_TRUE(conn);
  }
  // The ids the client has sent once `count` messages arrived.
  std::vector<uint16_t> SentIds(size_t count) {
    conn->WaitMessages(count, 5000);
    std::vector<uint16_t> ids;
    for (const nettest::SClientMsg& msg : conn->Messages()) ids.push_back(msg.id);
    return ids;
  }
  // Dispatches one message as the poll would: header and payload in one buffer.
  bool Dispatch(uint16_t id, const std::vector<uint8_t>& payload = {}) {
    std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + payload.size());
    auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
    header->Set(static_cast<uint32_t>(message.size()), 0, id, 0, 0);
    std::copy(payload.begin(), payload.end(), header->GetMPackData());
    return m_pGame->DispatchNetMessage(id, header->GetMPackData(), static_cast<uint32_t>(payload.size()), *header);
  }
  // Polls the game connection frame after frame after frame until the condition holds (at most 5 s).
  bool PollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      m_pGame->UpdateNet(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The layer's UI root as the tests see it: the dialogs whose shows the
  // layer consults hidden, as the root's build steps leave them; those the
  // layer shows or hides log each show and hide they are given, in order.
  void StageRoot(CSmGameLayer& game) {
    CSmUIBase& root = game.GetUIRoot();
    for (CSmUIXMLBase* dialog : {static_cast<CSmUIXMLBase*>(&root.m_UILineup), static_cast<CSmUIXMLBase*>(&root.m_UIMingGeDlg),
                                 static_cast<CSmUIXMLBase*>(&root.m_UIMingGeZhaoHun),
                                 static_cast<CSmUIXMLBase*>(&root.m_UIMingGeHeCheng),
                                 static_cast<CSmUIXMLBase*>(&root.m_UIEquipGetTipsDlg),
                                 static_cast<CSmUIXMLBase*>(&root.m_UINpcShop)}) {
      dialog->setVisible(false);
    }
    Watch(root.m_UIMessageWaiting, "waiting shown", "waiting hidden");
    // The loading screen's shows and figure, logged by NoteLoading.
    m_nLoadingSeen = root.m_UILoading.GetProgress();
    dialogkit::WatchShows(root.m_UILoading, [this](bool shown) {
      if (shown) {
        m_bLoadingShown = true;
      } else {
        Note("loading hidden");
      }
    });
    Watch(root.m_UIPreloadDlg, nullptr, "preload hidden");
    Watch(root.m_UIMessageBoxAskRelive, nullptr, "relive question hidden");
    Watch(root.m_UITeamHeader, "team header shown", "team header hidden");
    Watch(root.m_UIBossInner, nullptr, "boss inner hidden");
    Watch(root.m_UIHome, "home shown", nullptr);
    Watch(root.m_UIMallDlg, "mall shown", nullptr);
    Watch(root.m_UIHomeRewardViewer, "home rewards shown", nullptr);
    Watch(root.m_UIFuLiNewDlg, "login days shown", nullptr);
    Watch(root.m_UIActivitySelWnd, "activity window", nullptr);
    Watch(root.m_UIPayDlg, nullptr, "recharge hidden");
    Watch(root.m_UINpcShop, "shop shown", "shop closed");
    // The foster dialog redraws only while shown; the lottery's prizes dialog
    // shows with a reward list.
    root.m_UIFosterDlg.setVisible(false);
    root.m_ActivityGetRewardDlg.setVisible(false);
    Watch(root.m_ActivityGetRewardDlg, "lottery prizes shown", nullptr);
    // The main screen and the notice bars, kept apart from the log: every
    // built scene reaches them.
    dialogkit::WatchShows(root.m_UIMain, [this](bool shown) { m_MainScreenShows.push_back(shown); });
    dialogkit::WatchShows(root.m_UICenterTop, [this](bool shown) { m_NoticeBarShows.push_back(shown); });
  }
  // A dialog's shows and hides logged as the lines given (none for null).
  void Watch(CSmUIXMLBase& dialog, const char* shown, const char* hidden) {
    dialogkit::WatchShows(dialog, [this, shown, hidden](bool show) {
      if (const char* line = show ? shown : hidden) Note(line);
    });
  }
  // A line of the log, after what the loading screen and the probed dialogs
  // did before it.
  void Note(const std::string& line) {
    NoteRedraws();
    events.push_back(line);
  }
  // The loading screen's figure and the probes, read before each line of
  // the log and by Log().
  void NoteRedraws() {
    NoteLoading();
    for (const std::function<std::string()>& probe : m_Probes) {
      const std::string line = probe();
      if (!line.empty()) events.push_back(line);
    }
  }
  // A redraw with no watch of its own (a label the dialog keeps hold of, a
  // badge): the probe returns the line to log when the dialog was redrawn
  // since it was last read (and marks the redraw as read), else "".
  void Probe(std::function<std::string()> probe) { m_Probes.push_back(std::move(probe)); }
  // The loading screen logged as "loading <percent>" when it showed or its
  // figure moved since its last line: the screen's figure has no watch of
  // its own, so it is read before each line of the log and by Log().
  void NoteLoading() {
    if (m_pGame == nullptr) return;
    const CSmUILoading& loading = m_pGame->GetUIRoot().m_UILoading;
    if (!loading.isVisible() || (!m_bLoadingShown && loading.GetProgress() == m_nLoadingSeen)) return;
    m_bLoadingShown = false;
    m_nLoadingSeen = loading.GetProgress();
    events.push_back("loading " + std::to_string(m_nLoadingSeen));
  }
  // The log with the loading screen's last figure and the probes' last
  // redraws.
  const Events& Log() {
    NoteRedraws();
    return events;
  }
  // The imageset and the bitmap font of the dialogs' test layouts, loaded.
  void LoadDialogFixtures() {
    if (m_bDialogFixtures) return;
    m_bDialogFixtures = true;
    dialogkit::WriteImageset(m_Bundle);
    m_Bundle.write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Red.fnt", dialog_test::BitmapFont());
    ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  }
  // The own player's displays: the root's main screen, built as the main
  // screen watch builds it (m_pMainWatch), logs "own displays" each time
  // its level label is redrawn.
  void WatchOwnDisplays() {
    ASSERT_NO_FATAL_FAILURE(LoadDialogFixtures());
    CSmUIBase& root = m_pGame->GetUIRoot();
    if (m_pMainWatch == nullptr) m_pMainWatch = std::make_unique<dialogkit::CMainScreenWatch>(m_Bundle, root);
    gx::GxNode* level = root.m_UIMain.Find("label_level");
    ASSERT_NE(dialogkit::WatchText(level, [this](const std::string&) { Note("own displays"); }), nullptr);
  }
  // The root's skill dialog, built by its step from the skill dialog's test
  // layouts: a redraw of its page in view (which sets the first skill's
  // level) is logged as "skill page".
  void WatchSkillPage() {
    ASSERT_NO_FATAL_FAILURE(LoadDialogFixtures());
    dialogkit::WriteLayout(m_Bundle, "ui_skill_dlg.layout", skilldlgtest::FrameLayout());
    dialogkit::WriteLayout(m_Bundle, "ui_skill_child1_dlg.layout", skilldlgtest::ActivePageLayout());
    dialogkit::WriteLayout(m_Bundle, "ui_skill_child2_dlg.layout", skilldlgtest::PassivePageLayout());
    CSkillLearnDlg& dialog = m_pGame->GetUIRoot().m_SkillLearnDlg;
    m_pGame->GetScreens().BuildUIRootStep(kSkillDialogStep);
    ASSERT_TRUE(dialog.IsBuild());
    CSmLabel* level = dialog.GetActiveDlg().GetSlot(0).m_pLevel;
    ASSERT_NE(level, nullptr);
    level->setString("-");
    Probe([level] {
      if (std::string(level->getString()) == "-") return std::string();
      level->setString("-");
      return std::string("skill page");
    });
  }
  // The root's arena, built from a layout of its stamina label (its own
  // page has no layout here: its build stops after the labels).
  CSmUIGymkhana& BuildArena() {
    using dialog_test::Digits;
    using dialog_test::Plain;
    dialogkit::WriteLayout(m_Bundle, "DouFa.layout",
                           {Plain("doufa", 0, 0, 960, 640, {Digits("lab_top_zi2", 0, 0, 80, 30)})});
    CSmUIGymkhana& arena = m_pGame->GetUIRoot().m_UIGymkhana;
    arena.BuildDlg();
    return arena;
  }
  // The arena built: its own standing's redraw logs "arena standing".
  void WatchArena() {
    ASSERT_NO_FATAL_FAILURE(LoadDialogFixtures());
    gx::GxNode* stamina = BuildArena().FindWnd("lab_top_zi2");
    ASSERT_NE(dialogkit::WatchText(stamina, [this](const std::string&) { Note("arena standing"); }), nullptr);
  }
  // The root's activity window, built from a layout of its panel, with the
  // game state's activity list holding one activity it shows (its title
  // "watched"): each redraw of the panel logs the line.
  void WatchActivityPanel(const std::string& line) {
    using dialog_test::Plain;
    using dialog_test::Text;
    dialogkit::WriteLayout(m_Bundle, "ui_HuoDong.layout",
                           {Plain("huodong", 0, 0, 960, 640,
                                  {Plain("fram_right", 400, 0, 960, 600,
                                         {Text("lab_siwang", 0, 0, 300, 30), Text("lab_cishu", 0, 30, 300, 60)})})});
    if (!m_SavedActivityInfo) m_SavedActivityInfo = g_GameData.m_ActivityInfo;
    g_GameData.m_ActivityInfo = ListOfOneActivity();
    CSmUIActivitySelWnd& window = m_pGame->GetUIRoot().m_UIActivitySelWnd;
    ASSERT_TRUE(window.BuildDlg());
    window.CSmUIXMLBase::setVisible(false);
    gx::GxNode* panel = window.FindWnd("fram_right");
    ASSERT_NE(panel, nullptr);
    gx::GxNode* title = ::getChildByName(panel, "lab_siwang");
    ASSERT_NE(dialogkit::WatchText(title, [this, line](const std::string&) { Note(line); }), nullptr);
  }
  // An activity list of one activity the activity window shows, open all day.
  static SGetActivityInfoCmd ListOfOneActivity() {
    SGetActivityInfoCmd list;
    list.m_nActivityCount = 1;
    list.m_Activities.resize(1);
    SGetActivityInfoCmd::SActivityInfo& activity = list.m_Activities[0];
    activity.m_ActivityID = kWatchedActivity;
    activity.m_Text5 = "A";
    activity.m_Values8To10[2] = 1;
    activity.m_Title = "watched";
    return list;
  }
  static constexpr int kWatchedActivity = 10002;
  static constexpr int kSkillDialogStep = 63;
  // The root's message box built and watched: a message it shows logged as
  // "message <UTF-8 text>", a hide as "message box hidden".
  void WatchMessageBox() {
    CSmUIBase& root = m_pGame->GetUIRoot();
    m_pBox = std::make_unique<dialogkit::CMessageBoxWatch>(
        m_Bundle, root, [this](const std::string& text, bool) { Note("message " + text); });
    Watch(root.m_UIMessageBox, nullptr, "message box hidden");
  }
  // The root's tip built as its build step builds it and watched: a tip it
  // shows logged as "tip <UTF-8 text>".
  void WatchTip() {
    dialogkit::WriteLayout(m_Bundle, "ui_MessageTip.layout",
                           {dialog_test::Plain("tip", 280, 300, 680, 340, {dialog_test::Text("label_text", 0, 0, 400, 40)})});
    CSmUIBase& root = m_pGame->GetUIRoot();
    CSmUIMessageTip& tip = root.m_UIMessageTip;
    root.addChild(&tip, kTipZ);
    tip.BuildDlg();
    tip.setVisible(false);
    dialogkit::WatchShows(tip, [this, &tip](bool shown) {
      CSmLabel* label = tip.GetLabel("label_text");
      if (shown) Note("tip " + (label != nullptr ? label->getString() : std::string()));
    });
  }
  bool Has(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
  }
  // The layer's UI root's two role windows, with their pages, built from the
  // role fixtures as the root's build step leaves them: hidden.
  void BuildRoleWindows() {
    roletest::WriteRoleFixtures(m_Bundle);
    ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
    m_pGame->GetScreens().BuildUIRootStep(kRoleWindowsStep);
  }
  static constexpr int kRoleWindowsStep = 11;
  // The notices the layer's UI root has queued over the screen, in order, as
  // "<image> <font> <amount>".
  Events QueuedNotices() {
    Events notices;
    for (const SNotiyTipInfo& tip : m_pGame->GetUIRoot().m_SceneNotifyTips.GetQueue()) {
      notices.push_back(tip.m_strImage + " " + tip.m_strFont + " " + std::to_string(tip.m_Value));
    }
    return notices;
  }

  // The z-order at which the root's build step adds its tip.
  static constexpr int kTipZ = 21;

  CEventLog events{[this] { NoteRedraws(); }};
  bool m_bLoadingShown = false;
  int m_nLoadingSeen = 0;
  std::vector<bool> m_MainScreenShows;
  std::vector<bool> m_NoticeBarShows;
  std::vector<std::function<std::string()>> m_Probes;
  bool m_bDialogFixtures = false;
  std::optional<SGetActivityInfoCmd> m_SavedActivityInfo;
  TempFolder m_Bundle;
  std::unique_ptr<gx::GxTestStage> m_pStage;
  gx::GxScene* m_pRoot = nullptr;
  CSmGameLayer* m_pGame = nullptr;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBox;  // goes before the layer
  std::unique_ptr<dialogkit::CMainScreenWatch> m_pMainWatch;  // goes before the layer
  nettest::CLoopbackServer server;
  std::unique_ptr<nettest::CServerConn> conn;
};

}  // namespace shelltest

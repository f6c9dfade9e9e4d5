#pragma once

// The login screens on the headless stage with small layouts of their
// windows, the router and the network poll over a recording game layer, and
// a UI root whose message box and loading screen the test watches.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/CSmUILoginAccounts.h"
#include "game/dialogs/login/CSmUIPlayerCreate.h"
#include "game/dialogs/login/tests/TestDataFolder.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/GameConnection.h"
#include "game/net/HttpAsync.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/CharacterInfo.h"
#include "game/shell/NetMessageProcessor.h"
#include "game/shell/NetPoll.h"
#include "game/ui/tests/DialogFixture.h"
#include "game/ui/tests/SilentGameLayer.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/platform/linux/GxPlatformFolders.h"

namespace logintest {

using dialog_test::Plain;
using dialog_test::SWnd;
using Events = std::vector<std::string>;

// The game layer: its connection is the game layer's of the send front end.
// Before each event it notes, m_BeforeEvent runs, if given.
class CRecordingGame : public CSilentGameLayer {
 public:
  explicit CRecordingGame(Events& events) : m_Events(events) {}
  CSmNet& GetNet() override { return m_Layer.GetNet(); }
  bool DispatchNetMessage(uint16_t id, const uint8_t*, uint32_t, const NFX30::MPackHeader&) override {
    Note("game " + std::to_string(id));
    return true;
  }
  void ShowLoading(int progress) override { Note("loading " + std::to_string(progress)); }
  void ShowWaiting(bool show) override {
    m_bWaiting = show;
    if (m_OnWaiting) m_OnWaiting(show);
  }
  void SetPlayerInfo(const SActCharacterInfo& c) override { Note("player " + c.m_strName); }

  CGameConnection m_Layer;
  bool m_bWaiting = false;
  std::function<void()> m_BeforeEvent;
  std::function<void(bool show)> m_OnWaiting;  // told each show and hide, when set

 private:
  void Note(const std::string& event) {
    if (m_BeforeEvent) m_BeforeEvent();
    m_Events.push_back(event);
  }
  Events& m_Events;
};

inline SWnd Button(const std::string& name, int l, int t) {
  return SWnd{dialog_test::kImageButton, name, l, t, l + 40, t + 30,
              {{"NormalImage", "set:T image:blue"}, {"PushedImage", "set:T image:green"}, {"Text", "x"}}};
}
inline SWnd Text(const std::string& name, int l, int t) {
  return SWnd{dialog_test::kText, name, l, t, l + 100, t + 20, {{"Text", ""}}};
}
inline SWnd Picture(const std::string& name, int l, int t) {
  return SWnd{dialog_test::kImage, name, l, t, l + 40, t + 40, {{"Image", "set:T image:red"}}};
}
inline SWnd Edit(const std::string& name, int l, int t) {
  return SWnd{"WindowsLook/Editbox", name, l, t, l + 200, t + 30, {}};
}

struct LoginTest : dialog_test::DialogTest {
  Events events;
  std::vector<std::string> messages;  // UTF-8 texts of the message boxes shown
  // The UI root, made before the test's screens, which stay the login's own;
  // its message box and loading screen are watched.
  std::unique_ptr<dialogkit::CTestRoot> root;
  std::unique_ptr<dialogkit::CMessageBoxWatch> box;
  int lastProgress = 0;
  CRecordingGame game{events};
  CNetMessageProcessor router;
  CNetPoll poll{game, router};
  CSmUILogin* login = nullptr;
  CSmUIListCharacterDlg* list = nullptr;
  CSmUIPlayerCreate* create = nullptr;
  CSmUILogin_SelAccounts* accounts = nullptr;
  CSmUILogin_Register* reg = nullptr;
  nettest::CLoopbackServer gameServer;  // its game listener plays the game server

  void SetUp() override {
    DialogTest::SetUp();
    gx::gxSetDataFolder(TestDataFolder().path());
    gx::GxUserDefault::purgeSharedUserDefault();
    std::filesystem::remove(TestDataFolder().file("UserDefault.xml"));
    // The game's file utilities read a picture asked for as ".png" from its
    // ".pvr": the test imageset's picture, plain white, in that form.
    const gx::test::Bytes white(128 * 128 * 4, 255);
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 128, 128, white, 0xFF000000u);
    m_Folder.write("Images/ui_datafiles/imagesets/t.pvr", std::string(pvr.begin(), pvr.end()));
    WriteLayouts();
    SetGameLayerOps(&game);
    root = std::make_unique<dialogkit::CTestRoot>(m_Stage);
    box = std::make_unique<dialogkit::CMessageBoxWatch>(
        m_Folder, **root, [this](const std::string& text, bool) { messages.push_back(text); });
    dialogkit::WatchShows((*root)->m_UILoading, [this](bool shown) {
      NoteProgress();
      events.push_back(shown ? "loading shown" : "loading hidden");
      // A show starts the bar again at 5 %.
      if (shown) lastProgress = 5;
    });
    game.m_BeforeEvent = [this] { NoteProgress(); };
    login = Add(new CSmUILogin);
    list = Add(new CSmUIListCharacterDlg);
    create = Add(new CSmUIPlayerCreate);
    accounts = Add(new CSmUILogin_SelAccounts);
    reg = Add(new CSmUILogin_Register);
    ASSERT_TRUE(login->BuildDlg() && list->BuildDlg() && accounts->BuildDlg() && reg->BuildDlg());
    list->setVisible(false);
    accounts->setVisible(false);
    reg->setVisible(false);
    router.RegisterLoginServerHandlers();
    router.SetGameLayer(&game);
    router.SetLoginDialog(login);
    router.SetListCharacterDlg(list);
  }
  void TearDown() override {
    game.m_BeforeEvent = nullptr;
    box.reset();
    root.reset();
    SetGameLayerOps(nullptr);
    gx::GxUserDefault::purgeSharedUserDefault();
    DialogTest::TearDown();
  }

  template <class T>
  T* Add(T* dialog) {
    m_pScene->addChild(dialog);
    dialog->release();
    return dialog;
  }

  void WriteLayouts() {
    WriteLayout("ui_denglu_dlg.layout",
                {Plain("main", 0, 0, 960, 640,
                       {Plain("login_frame_0", 330, 330, 630, 390, {Button("bt_server_0", 0, 0)}),
                        Plain("login_frame_1", 330, 250, 630, 310, {Button("bt_server_1", 0, 0)}),
                        Button("bt_start", 380, 430), Button("bt_zhuce", 800, 580), Text("lab_ver", 10, 606)})});
    std::vector<SWnd> slots;
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      slots.push_back(Picture("pic_lan" + n, 100 + 260 * i, 140));
      slots.push_back(Picture("pic_huang" + n, 100 + 260 * i, 140));
      slots.push_back(Button("bt_ren" + n, 100 + 260 * i, 200));
      slots.push_back(Picture("pic_Character_Create_Pos" + n, 100 + 260 * i, 260));
      slots.push_back(Text(i == 0 ? "text_wenben" : "text_wenben" + std::to_string(i), 100 + 260 * i, 400));
      slots.push_back(Text("text_wenben" + std::to_string(i + 3), 100 + 260 * i, 430));
    }
    slots.push_back(Plain("jiaose_zi2_dlg", 180, 500, 780, 580,
                          {Button("bt_anniu1", 0, 10), Button("bt_anniu2", 210, 10), Button("bt_anniu3", 420, 10)}));
    slots.push_back(Button("bt_anniu", 20, 20));
    WriteLayout("ui_list_character.layout", {Plain("main", 0, 0, 960, 640, slots)});
    WriteLayout("ui_creatactor_dlg.layout",
                {Plain("main", 0, 0, 960, 640,
                       {Edit("edit_name", 300, 500), Button("bt_sel_0", 700, 100), Button("bt_sel_1", 700, 200),
                        Button("bt_sel_2", 700, 300), Button("bt_creat", 400, 560), Button("bt_creatname", 520, 500),
                        Button("bt_fanhui", 20, 20), Picture("pic_zhanshi_actor", 0, 0), Picture("pic_cike_actor", 0, 0),
                        Picture("pic_fashi_actor", 0, 0), Text("lab_text", 600, 400)})});
    WriteLayout("ui_Login_Sel_Accounts.layout",
                {Plain("main", 200, 100, 760, 540,
                       {Button("close_bt", 500, 10), Button("bt_login", 100, 380), Button("bt_reg", 300, 380),
                        Edit("edit_name", 100, 100), Edit("edit_psw", 100, 200)})});
    WriteLayout("xinzhuce.layout",
                {Plain("main", 0, 0, 960, 640,
                       {Button("bt_fanhui", 20, 20), Button("bt_zhuce", 400, 560),
                        Plain("login_frame_0", 330, 200, 630, 250, {Edit("edit_name", 0, 0)}),
                        Plain("login_frame_1", 330, 270, 630, 320, {Edit("edit_psw_0", 0, 0)}),
                        Plain("login_frame_2", 330, 340, 630, 390, {Edit("edit_psw1", 0, 0)})})});
  }

  // The server list arrives as the web server's reply of that text.
  void ServerListReply(const std::string& text) {
    _HttpAsyncStruct reply;
    reply.m_strResponse = text;
    login->OnServerListReturn(nullptr, &reply);
  }
  // One listed server, chosen, whose login server is at that port.
  void ListServer(uint16_t port) {
    ServerListReply("1\tx\tOrlyx\tx\tx\t127.0.0.1\t" + std::to_string(port) + "\tx\t3\r");
    ASSERT_EQ(login->GetServerID(), 1);
  }
  nettest::SLoginScript Script() {
    nettest::SLoginScript script;
    script.accounts.push_back({"orlyx", "orlyx", {{0, 11, 1011, "Lin", 1, 1, 12}, {1, 12, 1012, "Old", 2, 2, 3}}});
    script.gamePort = gameServer.GamePort();
    script.keyA = 77;
    script.keyB = 88;
    return script;
  }
  // Polls frame after frame until done() holds; false after five seconds.
  bool PollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      poll.UpdateNet(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Steps the scheduler by that many seconds (a timer's or an action's
  // first step only starts its clock).
  static void Elapse(float seconds) {
    gx::GxScheduler* scheduler = gx::GxDirector::sharedDirector()->getScheduler();
    scheduler->update(0.0f);
    scheduler->update(seconds);
  }
  bool PollForMessage() {
    const size_t before = messages.size();
    return PollUntil([&] { return messages.size() > before; });
  }
  // The messages forgotten and the box that shows the last one closed, so
  // that it takes the next.
  void ClearMessages() {
    messages.clear();
    box->Hide();
  }
  CSmUILoading& Loading() { return (*root)->m_UILoading; }
  // The loading screen's progress in the events ("progress <percent>") when
  // it moved while the screen shows since the last note; noted before each
  // event of the game layer or the screen, and by the test.
  void NoteProgress() {
    const int progress = Loading().GetProgress();
    if (Loading().isVisible() && progress != lastProgress) events.push_back("progress " + std::to_string(progress));
    lastProgress = progress;
  }
};

}  // namespace logintest

#pragma once

// The UI root's login and character-list dialogs (not built from layouts) on
// a dialog stage, with a settings folder of their own, and a watch that
// writes what they do to a test's event list, in order: each show and hide
// of either dialog and each message box of the login screens as it happens,
// and, before it and whenever the test asks, what else changed on them since
// the last record: the login state, the saved account, whether the login
// dialog is logging in again, the character list it keeps for that, the
// characters of the list dialog, and the login and game connections opening
// or closing.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/SmNet.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

namespace shelltest {

class CLoginScreens {
 public:
  CLoginScreens(std::vector<std::string>& events, CSmNet& gameNet) : m_Events(events), m_GameNet(gameNet) {
    // One settings folder for the program, emptied for each test.
    static TempFolder s_Settings;
    gx::gxSetDataFolder(s_Settings.path());
    gx::GxUserDefault::purgeSharedUserDefault();
    std::filesystem::remove(s_Settings.file("UserDefault.xml"));
    m_pBox = std::make_unique<dialogkit::CMessageBoxWatch>(
        m_Stage.Resources(), *m_Root, [this](const std::string& text, bool) { See("box " + text); });
    List().setVisible(false);
    dialogkit::WatchShows(Login(), [this](bool shown) { See(shown ? "login shown" : "login hidden"); });
    dialogkit::WatchShows(List(), [this](bool shown) { See(shown ? "list shown" : "list hidden"); });
    Reset();
  }
  ~CLoginScreens() {
    m_pBox.reset();
    gx::GxUserDefault::purgeSharedUserDefault();
  }
  CLoginScreens(const CLoginScreens&) = delete;
  CLoginScreens& operator=(const CLoginScreens&) = delete;

  CSmUILogin& Login() const { return m_Root->m_UILogin; }
  CSmUIListCharacterDlg& List() const { return m_Root->m_UIListCharacterDlg; }

  // The message the root's box shows closed, as the player closes it, so
  // that the box takes the next.
  void CloseBox() { m_pBox->Hide(); }
  // Later changes count from what the dialogs show now.
  void Reset() { m_Last = Now(); }
  // Writes what changed since the last record.
  void Settle() {
    const std::vector<std::string> now = Now();
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i] != m_Last[i]) m_Events.push_back(now[i]);
    }
    m_Last = now;
  }
  void See(const std::string& what) {
    Settle();
    m_Events.push_back(what);
  }

 private:
  static const char* StateName(CSmUILogin::enum_login_state state) {
    switch (state) {
      case CSmUILogin::login_state_null: return "idle";
      case CSmUILogin::login_state_get_server_list: return "asking for the server list";
      case CSmUILogin::login_state_LS_Login: return "signing in";
      case CSmUILogin::login_state_LS_Listcharacter: return "listing characters";
      case CSmUILogin::login_state_LS_Createcharacter: return "creating a character";
      case CSmUILogin::login_state_LS_CreateRequest: return "asking to create";
      case CSmUILogin::login_state_Preload: return "preloading";
      case CSmUILogin::login_state_LS_EnterGame: return "entering the game";
    }
    return "?";
  }
  // The list dialog's three slots: a character's name, "-" for none.
  std::string Slots() const {
    std::string names;
    for (int i = 0; i < CSmUIListCharacterDlg::kSlots; ++i) {
      const SActCharacterInfo& c = List().GetCharacterInfo().m_Characters[i];
      names += (i > 0 ? "," : "") + (c.IsValid() ? c.m_strName : std::string("-"));
    }
    return names;
  }
  std::vector<std::string> Now() const {
    CSmUILogin& login = Login();
    return {"login state " + std::string(StateName(login.GetLoginState())),
            "account " + login.GetUserName(),
            login.IsReConn() ? "logging in again" : "not logging in again",
            "kept list " + login.GetCharacterList().m_Characters[0].m_strName,
            "list " + Slots(),
            login.GetLoginNet().IsNetCut() ? "login connection closed" : "login connection open",
            m_GameNet.IsNetCut() ? "game connection closed" : "game connection open"};
  }

  std::vector<std::string>& m_Events;
  CSmNet& m_GameNet;
  dialogkit::CDialogStage m_Stage;
  dialogkit::CTestRoot m_Root{m_Stage.Stage(), m_Stage.Scene()};
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBox;  // goes before the root
  std::vector<std::string> m_Last;
};

}  // namespace shelltest

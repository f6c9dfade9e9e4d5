#pragma once

// The arena's and the boards' tests: a dialog stage with their layouts, the
// own player's record, the game layer's connection for the requests, the
// waiting box and the message boxes recorded as one log, board entries, and
// for the fixtures that ask for it the UI root, through which the dialogs
// reach each other.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/competition/tests/CompetitionLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GameLayerOps.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"

namespace competitiontest {

using Log = std::vector<std::string>;
using nettest::CTagged;

constexpr uint32_t kOwnGid = 7;

// A board entry: rank index from 0, global id, name (UTF-8), level.
inline SCreditBoardRoleInfo Entry(uint32_t rank, uint32_t gid, const std::string& name = "", int level = 1) {
  SCreditBoardRoleInfo entry;
  entry.m_ID = rank;
  entry.m_Base.m_ID = gid;
  entry.m_Base.m_strName = name.empty() ? "p" + std::to_string(gid) : name;
  entry.m_Base.m_Short1 = static_cast<unsigned short>(level);
  entry.m_Base.m_Byte2 = 1;
  entry.m_Base.m_Byte3 = 1;
  return entry;
}

inline SCS2CC_QueryRoleCreditBoardInfoRet Reply(uint8_t kind, uint8_t group, uint32_t rank,
                                                std::vector<SCreditBoardRoleInfo> first = {},
                                                std::vector<SCreditBoardRoleInfo> second = {}) {
  SCS2CC_QueryRoleCreditBoardInfoRet reply;
  reply.m_BoardKind = kind;
  reply.m_BoardGroup = group;
  reply.m_Rank = rank;
  reply.m_List1 = std::move(first);
  reply.m_List2 = std::move(second);
  return reply;
}

class CompetitionTest : public testing::Test {
 protected:
  // Made first, before the test's own dialogs; its message box writes to
  // the log ("message <text>").
  explicit CompetitionTest(bool withRoot = false) {
    if (withRoot) m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene());
  }
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    WriteLayouts(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    m_Players.m_Own.m_CharInfo.m_GlobalID = kOwnGid;
    m_Players.m_Own.m_CharInfo.m_Level = 20;
    m_Players.m_Own.m_CharInfo.m_Vigor = 10;
    SetSceneHooks(&m_Players);
    g_GameData.m_VigorConsumeInfo = VigorConsumeInfo();
    g_GameData.m_EventLog = SPlayerEventLogCmd();
    SetGameLayerOps(&m_Game);
    if (m_pRoot) {
      m_pBoxWatch = std::make_unique<dialogkit::CMessageBoxWatch>(
          m_Stage.Resources(), **m_pRoot, [this](const std::string& text, bool) { m_Log.push_back("message " + text); });
    }
    m_Game.m_OnWaiting = [this](bool show) { m_Log.push_back(show ? "waiting" : "waiting hidden"); };
  }
  void TearDown() override {
    m_pBoxWatch.reset();
    m_pRoot.reset();
    SetGameLayerOps(nullptr);
    SetSceneHooks(nullptr);
    g_GameData.m_VigorConsumeInfo = VigorConsumeInfo();
    g_GameData.m_EventLog = SPlayerEventLogCmd();
  }

  template <class Dialog>
  Dialog* NewDialog() {
    auto* dialog = m_Stage.Add<Dialog>(2);
    EXPECT_TRUE(dialog->BuildDlg());
    // Hidden once built, as the UI root leaves its dialogs.
    dialog->setVisible(false);
    return dialog;
  }
  // A dialog of the UI root, built and hidden.
  template <class Dialog>
  Dialog* RootDialog(Dialog CSmUIBase::*member) {
    Dialog& dialog = (**m_pRoot).*member;
    EXPECT_TRUE(m_pRoot->Build(dialog));
    return &dialog;
  }
  // The row window of a list's cell; null when the cell is not laid out.
  static CSmUIXMLBase* Row(CSmUIXMLScrollBase* list, unsigned row) {
    CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
    gx::extension::GxTableViewCell* cell = table != nullptr ? table->cellAtIndex(row) : nullptr;
    const std::vector<CSmUIXMLBase*> windows = GetCellWindows(cell);
    return windows.empty() ? nullptr : windows.front();
  }
  static gx::extension::GxTableViewCell* Cell(CSmUIXMLScrollBase* list, unsigned row) {
    CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
    return table != nullptr ? table->cellAtIndex(row) : nullptr;
  }
  static std::string TextOf(CSmLabel* label) { return label ? label->getString() : "<none>"; }
  static std::string ButtonText(gx::GxNode* button) {
    gx::GxNode* state = button ? button->getChildByTag(1) : nullptr;
    auto* label = state ? dynamic_cast<CSmLabel*>(state->getChildByTag(100)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  static bool Shown(gx::GxNode* node) { return node != nullptr && node->isVisible(); }
  static void Press(CSmUIXMLBase* dialog, gx::GxNode* button) {
    ASSERT_NE(button, nullptr);
    dialog->menuCallback(button);
  }

  dialogkit::CDialogStage m_Stage;
  struct CPlayers : CSilentSceneHooks {
    SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
    SActPlayerInfo m_Own;
  } m_Players;
  dialogkit::CWaitingGame m_Game;
  Log m_Log;
  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBoxWatch;
};

}  // namespace competitiontest

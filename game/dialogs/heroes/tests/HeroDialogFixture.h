#pragma once

// The hero dialogs' tests: the role window's fixture with the game side's
// loopback recording every request sent, and the root's message box logged
// with " ?" after a question, for the test to answer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/heroes/tests/MingGeTipLayout.h"
#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/SendRecorder.h"

namespace roletest {

class HeroDialogTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    m_QuestionMark = " ?";
    m_pRecorder = std::make_unique<dialogkit::CSendRecorder>(m_Game.m_Connection.GetNet(),
                                                             dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(m_pRecorder->IsConnected());
  }
  void TearDown() override {
    m_Game.m_Connection.GetNet().Disconnect();
    m_pRecorder.reset();
    RoleTest::TearDown();
  }
  // Presses OK on the root's message box.
  void AnswerOk() { ASSERT_TRUE(m_pBoxWatch && m_pBoxWatch->Ok()); }
  std::vector<dialogkit::SSentMsg> Sent() { return m_pRecorder->TakeSent(); }
  // The UI root with its soul tip built, hidden.
  CSmUIBase& MakeRootWithSoulTip() {
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_MingGeTip.layout", dialog_test::MingGeTipLayout());
    CSmUIBase& ui = MakeRoot({37});
    ui.m_UIMingGeTip.setVisible(false);
    return ui;
  }
  // The root's soul tip as it shows: "tip <soul id> at x,y"; empty when hidden.
  static std::string SoulTip(CSmUIBase& ui) {
    const CSmUIMingGeTip& tip = ui.m_UIMingGeTip;
    if (!tip.isVisible()) return "";
    const gx::GxPoint at = tip.getPosition();
    return "tip " + std::to_string(tip.GetItemInfo().m_ItemID) + " at " + std::to_string(static_cast<int>(at.x)) +
           "," + std::to_string(static_cast<int>(at.y));
  }

 private:
  std::unique_ptr<dialogkit::CSendRecorder> m_pRecorder;
};

}  // namespace roletest

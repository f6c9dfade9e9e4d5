/*
 * Sets the stage for the boss dialogs' tests and keeps them from affecting each other through two
 * process-wide objects. SetUp writes the layouts that the dialogs are built from, then saves and
 * empties the running-activity record; TearDown empties the boss table and puts the record back
 * before the base fixture goes. The lookups by name answer with a placeholder text or false for a
 * missing window or control, so that an expectation reports it instead of a crash.
 */
#pragma once

// The world boss dialogs' tests: the three layouts with their rows, a world
// boss table of the rows given with their texts, and the hero dialogs'
// fixture that records requests and logs the top bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CExcelWorldBossActivityTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/missions/tests/BossLayouts.h"
#include "game/dialogs/missions/tests/BossTable.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/protocol/WorldBossRecords.h"
#include "game/state/GameData.h"
#include "game/ui/CSmUIXMLScrollBase.h"

namespace bosstest {

using roletest::Lines;
using roletest::Log;

class BossTest : public roletest::HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_Boss.layout", BossLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_BossNeiBu.layout", BossInnerLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_BossPaiHang.layout", BossResultLayout());
    m_SavedRunning = g_GameData.m_sCurDoingNewAcivity;
    g_GameData.m_sCurDoingNewAcivity.Clear();
    m_Log.clear();
  }
  void TearDown() override {
    g_WorldBossActivityTable.Clear();
    g_GameData.m_sCurDoingNewAcivity = m_SavedRunning;
    HeroDialogTest::TearDown();
  }
  // The boss table of the rows, in the stage's resources.
  void WriteBossTable(const std::vector<SBossRow>& rows) { bosstest::WriteBossTable(m_Stage.Resources(), rows); }
  // Replaces the whole record instead of adding to it, so an empty list leaves nothing running.
  static void SetRunning(std::vector<uint32_t> ids) {
    g_GameData.m_sCurDoingNewAcivity.Clear();
    for (uint32_t id : ids) g_GameData.m_sCurDoingNewAcivity.m_Activities[id] = 0;
  }
  std::vector<std::pair<uint16_t, wire::Bytes>> SentMsgs() {
    std::vector<std::pair<uint16_t, wire::Bytes>> sent;
    for (const dialogkit::SSentMsg& msg : Sent()) sent.push_back({msg.m_nId, msg.m_Payload});
    return sent;
  }
  static std::string LabelOf(CSmUIXMLBase* window, const std::string& name) {
    CSmLabel* label = window != nullptr ? window->GetLabel(name) : nullptr;
    return label != nullptr ? label->getString() : "<none>";
  }
  // Menu items are tried second, for names FindWnd does not find. A missing control counts as
  // hidden.
  static bool Shown(CSmUIXMLBase* window, const std::string& name) {
    gx::GxNode* node = window != nullptr ? window->FindWnd(name) : nullptr;
    if (node == nullptr && window != nullptr) node = window->GetMenuItem(name);
    return node != nullptr && node->isVisible();
  }
  // May give null for a row without a cell window; the dialog itself must not be null.
  static CSmUIXMLBase* Row(CSmUIXMLBase* dialog, unsigned row) {
    return dialogkit::CellWindow(dialog->GetScrollWindow("ScrollItems"), row);
  }

 private:
  SRefreshNewActivitySync m_SavedRunning;
};

}  // namespace bosstest

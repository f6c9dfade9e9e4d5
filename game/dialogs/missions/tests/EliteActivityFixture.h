#pragma once

// The elite and activity stage dialogs' tests: the stage dialog's fixture
// (its dialog is the one whose can-fast-do flag the elite dialog writes),
// both dialogs built on the same layout with an activity title, the elite
// chapter table, and the bag, stamina and consumption kind put back.

#include <initializer_list>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/missions/CSmUIActivityMissionDlg.h"
#include "game/dialogs/missions/CSmUIJingYingMissionSelDlg.h"
#include "game/dialogs/missions/tests/MissionSelFixture.h"
#include "game/state/ItemCenter.h"

namespace missiontest {

// The parts of a request's bytes, one after the other.
inline wire::Bytes JoinBytes(std::initializer_list<wire::Bytes> parts) {
  wire::Bytes bytes;
  for (const wire::Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

class EliteActivityTest : public MissionSelTest {
 protected:
  void SetUp() override {
    MissionSelTest::SetUp();
    std::vector<SWnd> layout = MissionSelLayout();
    layout[0].children.push_back(Text("label_ActivityTitle", 300, 0, 600, 40));
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_mission_sel_dlg.layout", layout);
    m_pElite = m_Stage.Add<CSmUIJingYingMissionSelDlg>(8);
    ASSERT_TRUE(m_pElite->BuildDlg());
    m_pElite->SetStageDlg(m_pDlg);
    m_pElite->setVisible(false);
    m_pActivity = m_Stage.Add<CSmUIActivityMissionDlg>(8);
    ASSERT_TRUE(m_pActivity->BuildDlg());
    m_pActivity->setVisible(false);
    m_nSavedBag = GetItemCenter()->GetMaxItemNum();
    GetItemCenter()->SetBagSize(10);
    m_Players.m_Own.m_CharInfo.m_Vigor = 100;
    m_Log.clear();
  }
  void TearDown() override {
    g_JYMissionZhangTable.Clear();
    GetItemCenter()->SetBagSize(m_nSavedBag);
    g_GameData.m_byCurConsumeKind = 0;
    // The battle flags the runs raised, cleared.
    g_BattlePresentMng.SetActivityID(0);
    g_BattlePresentMng.ExitBattleShow(false);
    g_BattlePresentMng.SetActivityID(-1);
    MissionSelTest::TearDown();
  }
  // "JYMissionZhang.txt" of chapters 1 to n named "e<id>", loaded.
  void WriteEliteChapters(int n) {
    std::string text;
    for (int id = 1; id <= n; ++id) text += std::to_string(id) + "\te" + std::to_string(id) + "\r\n";
    m_Stage.Resources().write(std::string(kDataTableFolder) + "JYMissionZhang.tx_", text);
    g_JYMissionZhangTable.LoadTableFile((std::string(kDataTableFolder) + "JYMissionZhang.txt").c_str());
  }
  static void PressOn(CSmUIXMLBase* dlg, const std::string& name) {
    gx::GxNode* node = dlg->GetMenuItem(name);
    ASSERT_NE(node, nullptr) << name;
    dlg->menuCallback(node);
  }
  static bool Shown(gx::GxNode* node) { return node != nullptr && node->isVisible(); }

  CSmUIJingYingMissionSelDlg* m_pElite = nullptr;
  CSmUIActivityMissionDlg* m_pActivity = nullptr;
  unsigned m_nSavedBag = 0;
};

}  // namespace missiontest

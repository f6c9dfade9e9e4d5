/*
 * Gives the tests a built but hidden dialog and small record builders to feed it. SetUp writes the
 * layout and picture files first, since the tips and the dialog are built from them, then joins
 * the tips to the dialog. Tests fill records, hand them to the dialog, press controls by name and
 * read the outcome from labels, sent messages and the log. The chapter table and g_GameData belong
 * to the whole process, so TearDown clears the one and puts back the four fields saved from the
 * other.
 */
#pragma once

// The stage selection dialog's tests: its layout with five chapter buttons,
// five stage cells with their parts and five drop icons; a chapter table of
// the rows given; the card head "head"; the hero dialogs' fixture that
// records requests, message boxes (OK kept) and the waiting box; the three
// item tips built on the stage; and builders of the server's records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/CExcelTableMissionZhangTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/missions/CSmUIMissionSelDlg.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/ui/NodeLookup.h"

namespace missiontest {

using dialog_test::Button;
using dialog_test::Digits;
using dialog_test::Image;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;
using roletest::Lines;
using roletest::Log;

// The single controls are listed first and the numbered ones are added per cell. All hang under
// one root window of 960 by 640, and the dialog finds them by these exact names.
inline std::vector<SWnd> MissionSelLayout() {
  std::vector<SWnd> children = {
      Button("close_bt", 900, 0, 960, 60),
      Button("bt_buy_tili", 20, 560, 80, 600),
      Button("bt_tili_info", 100, 560, 160, 600,
             {Digits("label_info_xing", 0, 0, 30, 20), Digits("label_info_tili", 30, 0, 60, 20)}),
      Button("bt_last", 0, 20, 40, 80),
      Button("bt_next", 920, 80, 960, 140),
      Image("pic_jiantou", 60, 0, 100, 20),
      Image("mission_task_sign", 0, 0, 170, 210),
      Image("xia_liangkuang", 20, 500, 900, 540),
      Button("bt_do", 700, 560, 800, 620),
      Button("bt_saodang", 820, 560, 920, 620),
      Button("bt_fast_do", 600, 560, 680, 620),
      Digits("label_tili", 200, 560, 300, 590),
      Text("lab_zi3", 320, 560, 400, 590),
      Digits("lab_zi1", 420, 560, 500, 590),
      Digits("lab_zi2", 420, 590, 500, 620),
      Text("lab_zi4", 520, 560, 580, 590),
      Text("lab_baoxiang_number", 520, 590, 580, 620)};
  // The count comes from the dialog's own kCells, so the numbered names follow it. Cells are 160
  // wide and 180 apart: cell 4 starts at 40 + 720 = 760 and ends at 920, still inside the 960 of
  // the root.
  for (int i = 0; i < CSmUIMissionSelDlg::kCells; ++i) {
    const std::string n = std::to_string(i);
    const int x = 40 + 180 * i;
    children.push_back(Button("bt_guan_" + n, x, 20, x + 160, 70));
    // The parts have the same rectangles in each cell and fit into 160 by 200, the size of the
    // button that holds them.
    std::vector<SWnd> cell = {Image("mission_head_bg_" + n, 10, 10, 150, 150),
                              Image("mission_name_bg_" + n, 0, 150, 160, 180),
                              Text("mission_name_" + n, 0, 150, 160, 180),
                              Image("mission_name_finish_" + n, 0, 180, 160, 200),
                              Text("mission_times_" + n, 100, 0, 160, 20),
                              Plain("pic_lock_" + n, 40, 40, 120, 120)};
    for (int star = 0; star < 3; ++star) {
      // The star's number comes before the cell's: star 2 of cell 4 is "mission_star_2_4", from 10
      // + 80 = 90 to 120 across.
      cell.push_back(Image("mission_star_" + std::to_string(star) + "_" + n, 10 + 40 * star, 120, 40 + 40 * star, 150));
    }
    // The parts become children of this button, which is where CellPart looks for them. The drop
    // button and its label below are siblings of it, so they are found through the dialog.
    children.push_back(Button("mission_" + n, x, 90, x + 160, 290, cell));
    children.push_back(Button("grid_" + n, x, 400, x + 80, 480));
    children.push_back(Text("lab_item_" + n, x, 480, x + 80, 500));
  }
  return {Plain("mission_sel", 0, 0, 960, 640, children)};
}

// A stage as the server lists it: stars 255 for a locked one.
inline SGodMissionInfo Stage(uint32_t id, uint8_t stars, uint16_t runs = 0, uint16_t free = 3,
                             std::vector<SGLItemInfo> drops = {}) {
  SGodMissionInfo stage;
  stage.m_MissionID = id;
  stage.m_Name = "stage " + std::to_string(id);
  // This is the name of the card head sheet that SetUp writes, so a stage's picture can be loaded.
  stage.m_HeadPicture = "head";
  stage.m_Stars = stars;
  stage.m_RunsToday = runs;
  stage.m_FreeRuns = free;
  stage.m_Drops = std::move(drops);
  // A value derived from the id keeps stages apart: stage 11 carries 110.
  stage.m_Value1 = id * 10;
  return stage;
}

inline SGodMissionListStruct List(uint32_t chapter, std::vector<SGodMissionInfo> stages) {
  SGodMissionListStruct list;
  list.m_ChapterID = chapter;
  list.m_Missions = std::move(stages);
  return list;
}

// An NPC's offer: chapter ids with their states.
inline SGodTaskMissionStruct Task(std::vector<std::pair<uint32_t, uint8_t>> chapters) {
  SGodTaskMissionStruct task;
  task.m_Value = 1;
  // The pairs keep their order, and a repeated chapter id stays repeated.
  for (const auto& [id, state] : chapters) task.m_Chapters.push_back({id, state});
  return task;
}

inline SGLItemInfo Drop(unsigned long long id, uint8_t kind) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_Kind = kind;
  // Icon and stack count are fixed at 1, so two drops differ only in id and kind.
  item.m_Icon = 1;
  item.m_StackCount = 1;
  return item;
}

class MissionSelTest : public roletest::HeroDialogTest {
 public:
  // The chapter request's bytes: the chapter id, then whether it is the
  // first request of that chapter.
  static wire::Bytes ZhangBytes(uint32_t chapter, bool first) {
    // The parts are joined in sending order, so a comparison with the whole payload also fails on
    // a swapped or additional field.
    wire::Bytes bytes = wire::U32(chapter);
    const wire::Bytes flag = wire::Bool(first);
    bytes.insert(bytes.end(), flag.begin(), flag.end());
    return bytes;
  }

 protected:
  void SetUp() override {
    // The base goes first, because everything below writes to or adds to the stage it prepares.
    HeroDialogTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_mission_sel_dlg.layout", MissionSelLayout());
    dialogkit::WriteSheet(m_Stage.Resources(), "Images/god_res/Person/CardHead/", "head", 1, 24, "%s_%d.png");
    roletest::WriteTipFixtures(m_Stage.Resources());
    m_pItemTip = roletest::AddBuiltTip<CSmUIItemTip>(m_Stage);
    m_pEquipTip = roletest::AddBuiltTip<CSmUIEquipTip>(m_Stage);
    m_pGemTip = roletest::AddBuiltTip<CSmUIGemTip>(m_Stage);
    // CItemTips is made from the three tips themselves, so they have to be built before it.
    m_pTips = std::make_unique<CItemTips>(*m_pItemTip, *m_pEquipTip, *m_pGemTip);
    m_pDlg = m_Stage.Add<CSmUIMissionSelDlg>(20);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    // The dialog gets a plain pointer while the fixture keeps ownership, so m_pTips has to live as
    // long as the dialog may use it.
    m_pDlg->SetItemTips(m_pTips.get());
    // Tests start from a closed dialog and show it themselves.
    m_pDlg->setVisible(false);
    // Taken before the test body runs, these copies let a test change vigor, VIP, price and point
    // data freely.
    m_SavedVigor = g_GameData.m_VigorConsumeInfo;
    m_SavedVip = g_GameData.m_sVipInfo;
    m_SavedPrices = g_GameData.m_ExtraRunPrices;
    m_SavedPoints = g_GameData.m_sPointConsumeInfo;
    // Cleared last, so that log entries made while building do not count in a test.
    m_Log.clear();
  }
  void TearDown() override {
    g_MissionZhangTable.Clear();
    g_GameData.m_VigorConsumeInfo = m_SavedVigor;
    g_GameData.m_sVipInfo = m_SavedVip;
    g_GameData.m_ExtraRunPrices = m_SavedPrices;
    g_GameData.m_sPointConsumeInfo = m_SavedPoints;
    // The tips object goes before the base tears down, while the tips it was made from are still
    // there.
    m_pTips.reset();
    HeroDialogTest::TearDown();
  }
  // "MissionZhang.txt" of (chapter id, name) rows, loaded.
  void WriteChapters(const std::vector<std::pair<int, std::string>>& rows) {
    std::string text;
    // Each row is id, tab, name and a CRLF: {1, "c1"} gives "1", a tab, "c1" and the line end.
    for (const auto& [id, name] : rows) text += std::to_string(id) + "\t" + name + "\r\n";
    // The file is written with the ending .tx_ but loaded by the name ending in .txt. The two
    // names differ on purpose of the loader's call, so change them only together.
    m_Stage.Resources().write(std::string(kDataTableFolder) + "MissionZhang.tx_", text);
    g_MissionZhangTable.LoadTableFile((std::string(kDataTableFolder) + "MissionZhang.txt").c_str());
  }
  // Chapters 1 to n named "c<id>".
  void WriteChapterCount(int n) {
    std::vector<std::pair<int, std::string>> rows;
    // Ids start at 1, not 0. With n = 0 there are no rows and an empty table file is written.
    for (int id = 1; id <= n; ++id) rows.push_back({id, "c" + std::to_string(id)});
    WriteChapters(rows);
  }
  // The messages sent since the last call, as (id, bytes).
  std::vector<std::pair<uint16_t, wire::Bytes>> SentMsgs() {
    std::vector<std::pair<uint16_t, wire::Bytes>> sent;
    // Only the id and payload are kept, in sending order, so a test can compare the whole list
    // with ==.
    for (const dialogkit::SSentMsg& msg : Sent()) sent.push_back({msg.m_nId, msg.m_Payload});
    return sent;
  }
  void Press(const std::string& name) {
    gx::GxNode* node = m_pDlg->GetMenuItem(name);
    // ASSERT_NE returns from Press alone. After a missing name the test is marked failed, but its
    // body goes on with the next line.
    ASSERT_NE(node, nullptr) << name;
    m_pDlg->menuCallback(node);
  }
  gx::GxMenuItem* Item(const std::string& name) { return m_pDlg->GetMenuItem(name); }
  gx::GxNode* CellPart(int cell, const std::string& name) {
    return getChildByName(Item("mission_" + std::to_string(cell)), name);
  }
  std::string LabelText(const std::string& name) { return TextOf(m_pDlg->GetLabel(name)); }

  // Plain pointers to nodes added to the stage; of these members only m_pTips owns its object.
  CSmUIMissionSelDlg* m_pDlg = nullptr;
  CSmUIItemTip* m_pItemTip = nullptr;
  CSmUIEquipTip* m_pEquipTip = nullptr;
  CSmUIGemTip* m_pGemTip = nullptr;
  std::unique_ptr<CItemTips> m_pTips;

 private:
  VigorConsumeInfo m_SavedVigor;
  SPlayerVIPInfo m_SavedVip;
  std::map<uint32_t, uint32_t> m_SavedPrices;
  S_GS_C_PointConsumeInfo m_SavedPoints;
};

}  // namespace missiontest

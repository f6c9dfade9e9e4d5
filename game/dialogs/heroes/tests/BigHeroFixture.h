/*
 * Prepares the files, tables and records that the big-hero tests share. SetUp first writes the
 * layouts and images into the stage's resource folder, then builds the item tip and loads four
 * data tables from text put together by Line. Hero and Heroes make the server records that the
 * tests hand to the pages, with ids that match the table rows. The tables are reached through
 * global getters and outlive a test, so TearDown clears them before the base fixture goes.
 */
#pragma once

// The big-hero dialog's tests: the hero dialogs' fixture (requests and
// message boxes recorded) with the three big-hero layouts, the item tip,
// and the tables of three heroes 501 to 503: their monster rows (names
// "hero501".., shapes 601..), big-hero rows (chapters "ch501".. of chapter
// ids 71..), base attributes (attribute k = 10 k) and bonuses (bonus k =
// k + 0.5); hero 503 has no attribute rows.

#include <string>
#include <utility>
#include <vector>

#include "game/data/CBigHeroAttrTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/heroes/tests/BigHeroLayouts.h"
#include "game/protocol/BigHeroRecords.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/protocol/tests/WireBytes.h"

namespace bigherotest {

using roletest::Log;

constexpr uint32_t kFirstHero = 501;
// Hero gives this item to each record it makes, so one bag entry with this id serves whichever
// hero is selected.
constexpr uint32_t kLearnItem = 9100;

// A table line of that many cells, empty but for the given ones.
inline std::string Line(int columns, const std::vector<std::pair<int, std::string>>& cells) {
  std::vector<std::string> line(static_cast<size_t>(columns));
  // The column must lie in 0 to columns - 1, as nothing checks it here. A column given twice keeps
  // the later text.
  for (const auto& [column, text] : cells) line[static_cast<size_t>(column)] = text;
  std::string text;
  // The tab goes before each cell but the first, so empty cells still hold their place: four
  // columns with "a" in 0 and "b" in 2 give a, tab, tab, b, tab and the line end.
  for (size_t c = 0; c < line.size(); ++c) text += (c ? "\t" : "") + line[c];
  return text + "\r\n";
}

inline SBigHeroInfo Hero(uint32_t id, uint8_t befriended, uint8_t inBattle = 0, uint8_t level = 1, uint32_t exp = 0,
                         uint32_t needed = 100) {
  SBigHeroInfo hero;
  hero.m_HeroID = id;
  hero.m_Befriended = befriended;
  hero.m_InBattle = inBattle;
  hero.m_Level = level;
  hero.m_Exp = exp;
  hero.m_ExpToNextLevel = needed;
  hero.m_LearnItem.m_ExcelID = kLearnItem;
  hero.m_LearnItem.m_Kind = 2;
  hero.m_LearnItem.m_Icon = 1;
  hero.m_LearnItem.m_strName = "learn";
  return hero;
}

// The order of the list is kept, and the tests rely on it: the position of a hero here is its row
// on the page.
inline SAllBigHeroInfo Heroes(std::vector<SBigHeroInfo> heroes) {
  SAllBigHeroInfo all;
  all.m_Heroes = std::move(heroes);
  return all;
}

class BigHeroTest : public roletest::HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    const TempFolder& folder = m_Stage.Resources();
    // The layouts have to be in the folder before a derived fixture calls BuildDlg, which fails on
    // a layout it cannot read.
    dialogkit::WriteLayout(folder, "ui_DaXiaA1_1.layout", FrameLayout());
    dialogkit::WriteLayout(folder, "ui_DaXiaA1.layout", HeroPageLayout());
    dialogkit::WriteLayout(folder, "ui_DaXiaB1.layout", ChapterPageLayout());
    dialogkit::WriteSheet(folder, "Images/god_res/Person/CardHead/", "head", 1, 24, "%s_%d.png");
    roletest::WriteTipFixtures(folder);
    m_pItemTip = roletest::AddBuiltTip<CSmUIItemTip>(m_Stage);
    std::string monsters;
    std::string heroes;
    std::string bases;
    std::string bonuses;
    for (uint32_t i = 0; i < 3; ++i) {
      const std::string id = std::to_string(kFirstHero + i);
      // For i = 1 this is hero 502, named "hero502", with shape 602; the big-hero row below gives
      // it "ch502" and chapter 72.
      monsters += Line(17, {{0, id}, {1, id}, {2, "hero" + id}, {3, "title" + id}, {5, "1"}, {12, std::to_string(601 + i)}});
      heroes += Line(4, {{0, id}, {1, "ch" + id}, {2, std::to_string(71 + i)}, {3, "desc" + id}});
      // Hero 503 keeps its monster and big-hero rows but gets no attribute rows, which lets a test
      // check that missing rows count as 0.
      if (i == 2) continue;
      std::vector<std::pair<int, std::string>> base = {{0, id}};
      std::vector<std::pair<int, std::string>> bonus = {{0, id}};
      // Attribute k stands in column k, so attribute 4 is 40 in column 4.
      for (int k = 1; k <= 10; ++k) base.push_back({k, std::to_string(10 * k)});
      // Bonus k stands in column 2k and the odd columns stay empty: bonus 4 is "4.5" in column 8.
      for (int k = 1; k <= 5; ++k) bonus.push_back({2 * k, std::to_string(k) + ".5"});
      bases += Line(11, base);
      bonuses += Line(16, bonus);
    }
    Load(GetMonsterAttrTable(), "MonsterAttr", monsters);
    Load(GetBigHeroAttrTable(), "BigHeroInfo", heroes);
    Load(GetRoleAttrBaseTable(), "RoleAttrBase", bases);
    Load(GetRoleAttrAddTable(), "RoleAttrAdd", bonuses);
    m_Log.clear();
  }
  void TearDown() override {
    // Rows left behind would be seen by the next test that uses these tables.
    for (CExcelTextTableClient* table : std::vector<CExcelTextTableClient*>{
             &GetMonsterAttrTable(), &GetBigHeroAttrTable(), &GetRoleAttrBaseTable(), &GetRoleAttrAddTable()}) {
      table->Clear();
    }
    HeroDialogTest::TearDown();
  }
  // The text is written under a name ending in .tx_ while the table is asked to load the .txt
  // name, so both must be made from the same folder and base name.
  void Load(CExcelTextTableClient& table, const std::string& name, const std::string& text) {
    m_Stage.Resources().write(std::string(kDataTableFolder) + name + ".tx_", text);
    table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
  }
  // The messages sent since the last call, as (id, bytes).
  std::vector<std::pair<uint16_t, wire::Bytes>> SentMsgs() {
    // Calling this and dropping the result empties the record before the step under test.
    std::vector<std::pair<uint16_t, wire::Bytes>> sent;
    for (const dialogkit::SSentMsg& msg : Sent()) sent.push_back({msg.m_nId, msg.m_Payload});
    return sent;
  }
  // A missing label gives a text that matches no expected one, so the check fails with a readable
  // message instead of reading through a null pointer.
  static std::string TextOf(CSmLabel* label) { return label != nullptr ? label->getString() : "<none>"; }

  CSmUIItemTip* m_pItemTip = nullptr;
};

}  // namespace bigherotest

#pragma once

// The skill dialog's tests: a dialog stage with the three layouts, the skill
// tables of profession 1 (and a smaller row for profession 2), the own
// player's record, the client skill system's learnt skills and put-on slots,
// the game layer's connection for the requests, and the message boxes and
// the fortune dialog recorded as one log.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/CAttrGrowthTable.h"
#include "game/data/CSkillDescTable.h"
#include "game/data/CSkillLearnTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/heroes/CSkillLearnDlg.h"
#include "game/dialogs/heroes/tests/SkillDlgLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GameLayerOps.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace skilldlgtest {

using Log = std::vector<std::string>;

// Active skills of profession 1, entries 0 to 7 of its row (entry 9 too,
// never shown); passive skills, entries 10 to 21 (entry 22 never shown).
constexpr uint32_t kActive = 101;   // 101 to 108
constexpr uint32_t kEntry9 = 109;
constexpr uint32_t kPassive = 201;  // 201 to 212; 202 has no description row
constexpr uint32_t kEntry22 = 299;
constexpr uint32_t kHighLevel = 102;  // needs player level 4
constexpr uint32_t kTwoValues = 103;  // description "%s%n%d%d%d" with two fixed values
constexpr uint32_t kNoDesc = 202;
constexpr uint32_t kNoTemplate = 150;  // in profession 2's row, without a template
constexpr uint32_t kNoPicture = 110;   // in no row; its presentation row's icon is -1
constexpr int kNameText = 1000;      // + skill id: the name
constexpr int kTemplateText = 2000;  // + skill id: the template's description

// Costs at skill level L (0 counts as 1): silver 100 L, honour 10 L.
constexpr long long kSilverPerLevel = 100;
constexpr long long kHonourPerLevel = 10;

inline std::string N(long long value) { return std::to_string(value); }

// A table line of that many cells, empty but for the given ones.
inline std::string Line(int columns, const std::map<int, std::string>& cells) {
  std::string line;
  for (int c = 0; c < columns; ++c) {
    if (c) line += "\t";
    if (const auto found = cells.find(c); found != cells.end()) line += found->second;
  }
  return line + "\r\n";
}

// A SkillLearn row: entry k holds skills[k].
inline std::string LearnLine(int profession, const std::map<int, uint32_t>& skills) {
  std::map<int, std::string> cells = {{0, N(profession)}};
  for (const auto& [entry, id] : skills) {
    cells[1 + 2 * entry] = N(id);
    cells[2 + 2 * entry] = "0";
  }
  return Line(121, cells);
}

inline std::map<int, uint32_t> ProfessionOneSkills() {
  std::map<int, uint32_t> skills;
  for (int i = 0; i < 8; ++i) skills[i] = kActive + static_cast<uint32_t>(i);
  skills[9] = kEntry9;
  for (int i = 0; i < 12; ++i) skills[10 + i] = kPassive + static_cast<uint32_t>(i);
  skills[22] = kEntry22;
  return skills;
}

inline std::vector<uint32_t> AllSkills() {
  std::vector<uint32_t> ids = {kEntry9, kEntry22, kNoPicture};
  for (uint32_t i = 0; i < 8; ++i) ids.push_back(kActive + i);
  for (uint32_t i = 0; i < 12; ++i) ids.push_back(kPassive + i);
  return ids;
}

class SkillDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
    WriteFixtures();
    ASSERT_TRUE(m_Stage.LoadImagesets());
    LoadTables(ProfessionOneSkills());
    m_Players.m_Own.m_CharInfo.m_GlobalID = 7;
    m_Players.m_Own.m_CharInfo.m_ZhiYe = 1;
    m_Players.m_Own.m_CharInfo.m_Level = 3;
    m_Players.m_Own.m_CharInfo.m_Currency.m_llMoney = 1000;
    m_Players.m_Own.m_CharInfo.m_XiuZhen = 100;
    SetSceneHooks(&m_Players);
    Mng().InitSkills({}, CSkillPutonSystem());
    InstallHooks();
  }
  void TearDown() override {
    m_pBoxWatch.reset();
    Mng().InitSkills({}, CSkillPutonSystem());
    SetGameLayerOps(nullptr);
    SetSceneHooks(nullptr);
    GetSkillLearnTable().Clear();
  }

  static CGLSkillDataMng_SwardSoul& Mng() { return GetClientSkillSystem().GetSkillMng_SwardSoul(); }
  static void Learn(uint32_t id, uint16_t level) { ASSERT_EQ(Mng().AddSkillByID(id, level), 1) << id; }
  static void PutOn(std::array<uint32_t, 4> slots) {
    CSkillPutonSystem::Skills skills{};
    for (size_t i = 0; i < slots.size(); ++i) skills[i] = slots[i];
    Mng().GetSkill_Puton().SetPutonSkills(skills);
  }
  // Reloads SkillLearn.txt with profession 1's row of these entries and
  // profession 2's row (kNoTemplate, then kActive).
  void LoadTables(const std::map<int, uint32_t>& professionOne) {
    Load(GetSkillLearnTable(), "SkillLearn",
         LearnLine(1, professionOne) + LearnLine(2, {{0, kNoTemplate}, {1, kActive}, {10, kPassive + 5}}));
  }

  template <class Page>
  Page* NewPage() {
    auto* page = m_Stage.Add<Page>(2);
    EXPECT_TRUE(page->BuildDlg());
    return page;
  }
  static void Press(CSmUIXMLBase* dialog, gx::GxNode* button) {
    ASSERT_NE(button, nullptr);
    dialog->menuCallback(button);
  }
  static std::string TextOf(CSmLabel* label) { return label ? label->getString() : "<none>"; }
  static std::string TextOf(gx::GxLabelBMFont* label) { return label ? label->getString() : "<none>"; }
  // The text on a layout button's normal state.
  static std::string ButtonText(gx::GxNode* button) {
    gx::GxNode* state = button ? button->getChildByTag(1) : nullptr;
    auto* label = state ? dynamic_cast<CSmLabel*>(state->getChildByTag(100)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  static bool Red(gx::GxLabelBMFont* label) {
    const gx::_gxColor3B c = label->getColor();
    return c.r == 255 && c.g == 0 && c.b == 0;
  }
  static bool White(gx::GxLabelBMFont* label) {
    const gx::_gxColor3B c = label->getColor();
    return c.r == 255 && c.g == 255 && c.b == 255;
  }

  dialogkit::CDialogStage m_Stage;
  struct CPlayers : CSilentSceneHooks {
    SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
    SActPlayerInfo m_Own;
  } m_Players;
  dialogkit::CWaitingGame m_Game;
  Log m_Log;
  // The UI root's message box heard once a test watches it: by the
  // listener, else in the log as "message <text>", with " [ok/cancel]" after
  // a question.
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBoxWatch;
  void WatchMessageBox(CSmUIBase& ui, dialogkit::CMessageBoxWatch::Listener listener = {}) {
    if (!listener) {
      listener = [this](const std::string& text, bool okCancel) {
        m_Log.push_back("message " + text + (okCancel ? " [ok/cancel]" : ""));
      };
    }
    m_pBoxWatch = std::make_unique<dialogkit::CMessageBoxWatch>(m_Stage.Resources(), ui, std::move(listener));
  }

 private:
  void Load(CExcelTextTableClient& table, const std::string& name, const std::string& text) {
    m_Stage.Resources().write(std::string(kDataTableFolder) + name + ".tx_", text);
    table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
  }
  void WriteFixtures() {
    const TempFolder& folder = m_Stage.Resources();
    dialogkit::WriteImageset(folder);
    folder.write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Red.fnt", dialog_test::BitmapFont());
    dialogkit::WriteLayout(folder, "ui_skill_dlg.layout", FrameLayout());
    dialogkit::WriteLayout(folder, "ui_skill_child1_dlg.layout", ActivePageLayout());
    dialogkit::WriteLayout(folder, "ui_skill_child2_dlg.layout", PassivePageLayout());
    dialogkit::WritePicture(folder, "Images/god_res/skill_icon/skill_001.png", 4, 4,
                            std::vector<unsigned char>(64, 200));
    std::vector<std::pair<int, std::string>> texts;
    for (uint32_t id : AllSkills()) {
      texts.push_back({kNameText + static_cast<int>(id), "技能" + N(id)});
      texts.push_back({kTemplateText + static_cast<int>(id), "模板" + N(id)});
    }
    dialogkit::WriteTextTable(folder, texts);
    std::string templates;
    for (uint32_t id : AllSkills()) {
      templates += Line(39, {{0, N(id)}, {1, N(kNameText + id)}, {2, N(kTemplateText + id)}, {6, "0"},
                             {7, id == kHighLevel ? "4" : "1"}, {8, "0"}, {9, "0"}, {26, id == kNoPicture ? "2" : "1"}});
    }
    std::string descs;
    for (uint32_t id : AllSkills()) {
      if (id == kNoDesc) continue;
      if (id == kTwoValues) {
        descs += Line(27, {{0, N(id)}, {1, "%s%n%d%d%d"}, {11, "7"}, {16, "8"}});
        continue;
      }
      // A growing value, a fixed one, a second growing one.
      descs += Line(27, {{0, N(id)}, {1, "Hit %d, %d s, +%d"}, {3, "4"}, {4, "0"}, {5, "100"}, {11, "3"},
                         {13, "4"}, {14, "1"}, {15, "100"}});
    }
    std::string growth;
    std::string silver;
    std::string honour;
    for (int level = 1; level <= 5; ++level) {
      growth += Line(11, {{0, N(level)}, {1, N(10 * level)}, {2, N(2 * level)}});
      silver += Line(31, {{0, N(level)}, {1, N(kSilverPerLevel * level)}});
      honour += Line(31, {{0, N(level)}, {1, N(kHonourPerLevel * level)}});
    }
    // The other tables load once: the template lookups keep their rows, and
    // the presentation rows they point at, for the program's life.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Load(GetSkillPresentTable(), "SkillShape",
         Line(45, {{0, "1"}, {1, "1"}, {2, "0"}}) + Line(45, {{0, "2"}, {1, "-1"}, {2, "0"}}));
    Load(GetSkillTemplateTable(), "SkillTemplate", templates);
    Load(GetSkillDescTable(), "SkillDes", descs);
    Load(GetAttrGrowthTable_Skill(), "AttrGrowth_Skill", growth);
    Load(GetSkillProficiencyConfigTable_Money(), "ProficiencyConfig_Money", silver);
    Load(GetSkillProficiencyConfigTable(), "ProficiencyConfig", honour);
  }
  void InstallHooks() { SetGameLayerOps(&m_Game); }
};

}  // namespace skilldlgtest

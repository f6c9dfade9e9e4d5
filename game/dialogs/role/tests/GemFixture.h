#pragma once

// The gem pages' tests: the strengthening fixture with the gem list, the
// inlay, composition and carving pages' layouts written before the frame is
// built, gems in the bag and a chooser for the inlay page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"
#include "game/dialogs/role/tests/StrengthenFixture.h"
#include "game/ui/DialogHooks.h"
#include "game/ui/IconParts.h"

namespace roletest {

inline std::vector<SWnd> GemSelLayout() {
  SWnd row = Plain("gem_row", 0, 0, 400, 64,
                   {Image("line_bg_2", 0, 0, 400, 64, "set:T image:white"), Image("pic_gemicon", 4, 4, 60, 60),
                    Image("pic_gemicon1", 40, 40, 60, 60), Text("lab_ShenQing_name", 70, 10, 300, 50),
                    Image("pic_sel", 320, 10, 360, 50, "set:T image:red"), Button("bt_click", 0, 0, 400, 64)});
  return {Plain("gemsel", 0, 0, 420, 540,
                {Button("bt_All", 0, 0, 100, 50), Button("bt_gong", 105, 0, 205, 50), Button("bt_fang", 210, 0, 310, 50),
                 Button("bt_xue", 315, 0, 415, 50), List("scroll_list", 0, 60, 420, 540, row)})};
}

// Three hole (or slot) buttons with their gem icons.
inline std::vector<SWnd> GemSlots() {
  std::vector<SWnd> slots;
  for (int i = 0; i < 3; ++i) {
    const int x = 480 + i * 140;
    slots.push_back(Button("gol" + std::to_string(i + 2), x, 200, x + 100, 300,
                           {Image("pic_gem_" + std::to_string(i), 10, 10, 90, 90, "set:T image:white")}));
  }
  return slots;
}

inline std::vector<SWnd> InlayPageLayout() {
  std::vector<SWnd> children = {
      Text("lab_child", 0, 0, 450, 540), Button("bt_left", 460, 240, 480, 260), Button("bt_right", 880, 240, 900, 260),
      Button("bt_shengpin", 600, 460, 760, 520,
             {Image("pic_hecheng", 0, 0, 160, 60, "set:T image:white"), Image("pic_takeoff", 0, 0, 160, 60, "set:T image:red")}),
      Text("lib_zi1", 480, 330, 560, 360), Text("lib_mingzi1", 570, 330, 700, 360), Image("pic_money", 710, 330, 740, 360),
      Text("lib_zi11", 480, 380, 560, 410), Text("lib_mingzi2", 570, 380, 890, 410),
      Button("Bt_AdornEquip", 620, 40, 740, 160, {Image("pic_gem_21", 10, 10, 110, 110, "set:T image:white")})};
  for (int i = 0; i < 3; ++i) children.push_back(Image("pic_" + std::to_string(i), 480 + i * 140, 310, 520 + i * 140, 320));
  for (const SWnd& slot : GemSlots()) children.push_back(slot);
  return {Plain("adorn", 0, 0, 900, 540, children)};
}

inline std::vector<SWnd> GemComposePageLayout() {
  std::vector<SWnd> children = {Text("lab_child", 0, 0, 450, 540),          Button("gol1", 620, 40, 740, 160),
                                Button("bt_shengpin", 600, 460, 760, 520), Text("lib_mingzi2", 480, 330, 680, 360),
                                Text("lib_zi3", 690, 330, 890, 360),       Text("lib_mingzi1", 480, 380, 680, 410)};
  for (const SWnd& slot : GemSlots()) children.push_back(slot);
  return {Plain("gemcompose", 0, 0, 900, 540, children)};
}

inline std::vector<SWnd> CarvePageLayout() {
  std::vector<SWnd> children = {Text("lab_child", 0, 0, 450, 540), Button("gol1", 620, 40, 740, 160),
                                Button("gol11", 760, 40, 880, 160), Button("bt_shengpin", 600, 460, 760, 520),
                                Text("lib_mingzi1", 480, 380, 680, 410)};
  const char* const elements[] = {"pic_huo", "pic_shui", "pic_feng", "pic_lei", "pic_guang"};
  for (int i = 0; i < 5; ++i) children.push_back(Image(elements[i], 480 + i * 80, 200, 540 + i * 80, 260));
  return {Plain("diaozhuo", 0, 0, 900, 540, children)};
}

class GemTest : public StrengthenTest {
 protected:
  void SetUp() override {
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_GemSel.layout", GemSelLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_Equipadorn.layout", InlayPageLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_GemCompose.layout", GemComposePageLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "diaozhuo.layout", CarvePageLayout());
    for (const char* icon : {"item_007.png", "item_009.png"}) {
      dialogkit::WritePicture(m_Stage.Resources(), std::string("Images/god_res/item_icon/") + icon, 8, 8,
                              std::vector<unsigned char>(8 * 8 * 4, 255));
    }
    StrengthenTest::SetUp();
    // Each effect is a node named by its id.
    GetDialogHooks().m_CreateEffect = [](int id) {
      gx::GxNode* effect = gx::GxNode::create();
      effect->setName(std::to_string(id));
      return effect;
    };
    m_pChooser = m_Stage.Add<CSmUIEquipAdornChildDlg>(500);
    ASSERT_TRUE(m_pChooser->BuildDlg());
    m_pChooser->ShowDlg(false);
    Inlay()->SetChooser(m_pChooser);
  }
  // A bag gem: item-table id, level (from 0), grade, carving element and
  // its five numbers (bonus 10 × level + 10, compose 100, carve 200, inlay 300).
  SGLItemInfo& Gem(unsigned long long id, uint32_t excelID, uint8_t level, uint8_t grade = 1, uint8_t element = 0) {
    SGLItemInfo gem = BagItem(id, static_cast<uint16_t>(id), 3);
    gem.m_SubKind = 0;
    gem.m_ExcelID = excelID;
    gem.m_Level = level;
    gem.m_Grade = grade;
    gem.m_CarveElement = element;
    gem.m_strName = "Gem" + std::to_string(id);
    gem.m_Icon = 7;
    gem.m_FiveValues = {0, 10u * level + 10, 100, 200, 300};
    std::vector<SGLItemInfo>& bag = m_pRole->GetItemPanel_ItemList();
    bag.push_back(gem);
    return bag.back();
  }
  // A hole entry: hole index, state (1 open, 2 inlaid), gem id, element.
  static SGLEquipGemInfo Hole(uint8_t hole, uint8_t state, uint32_t gemID = 0xFFFFFFFF, uint8_t element = 0) {
    SGLEquipGemInfo entry;
    entry.m_Byte1 = hole;
    entry.m_Byte2 = state;
    entry.m_GemID = gemID;
    entry.m_TextKey = element;
    entry.m_Icon = state == 2 ? 9 : 0xFFFFFFFF;
    return entry;
  }
  void TearDown() override {
    GetDialogHooks().m_CreateEffect = nullptr;
    StrengthenTest::TearDown();
  }
  // The effect shown on the node under the hint tag; 0 when none.
  static int EffectOn(gx::GxNode* node) {
    gx::GxNode* effect = node != nullptr ? node->getChildByTag(100023) : nullptr;
    return effect != nullptr && effect->isVisible() ? std::stoi(effect->getName()) : 0;
  }
  // Whether the node is shown with an item picture.
  static bool ShowsIcon(gx::GxNode* node) {
    gx::GxNode* picture = node != nullptr ? node->getChildByTag(kIconPictureTag) : nullptr;
    return node != nullptr && node->isVisible() && picture != nullptr && picture->isVisible();
  }
  CSmUIEquipAdornDlg* Inlay() { return m_pFrame->GetEquipAdornDlg(); }
  CSmUIGemCarveDlg* Carve() { return m_pFrame->GetGemjCarveDlg(); }
  // The frame opened on a tab.
  void OpenOn(uint32_t tab) {
    m_pFrame->ShowDlg(true);
    m_pFrame->SelectTab(tab);
    m_Log.clear();
  }
  // A touch on a row of a gem list.
  static void TouchRow(CSmGemSelDlg& list, unsigned row) {
    CSmUIXMLBase* window = list.RowWindow(row);
    ASSERT_NE(window, nullptr) << row;
    list.tableCellTouched(nullptr, dynamic_cast<gx::extension::GxTableViewCell*>(window->getParent()));
  }
  static std::vector<unsigned long long> Shown(const CSmGemSelDlg& list) {
    std::vector<unsigned long long> ids;
    for (const SGLItemInfo& gem : list.GetShowGems()) ids.push_back(gem.m_ItemID);
    return ids;
  }

  CSmUIEquipAdornChildDlg* m_pChooser = nullptr;
};

}  // namespace roletest

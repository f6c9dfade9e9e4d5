#pragma once

// The gem pages' tests: the strengthening fixture with the gem list, the
// inlay, composition and carving pages' layouts written before the frame is
// built, gems in the bag and a chooser for the inlay page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"
#include "game/dialogs/role/tests/GemLayouts.h"
#include "game/dialogs/role/tests/StrengthenFixture.h"
#include "game/ui/tests/DialogHooksDoubles.h"
#include "game/ui/IconParts.h"

namespace roletest {

class GemTest : public StrengthenTest {
 protected:
  void SetUp() override {
    WriteGemLayouts(m_Stage.Resources());
    for (const char* icon : {"item_007.png", "item_009.png"}) {
      dialogkit::WritePicture(m_Stage.Resources(), std::string("Images/god_res/item_icon/") + icon, 8, 8,
                              std::vector<unsigned char>(8 * 8 * 4, 255));
    }
    StrengthenTest::SetUp();
    // Each effect is a node named by its id.
    m_EffectHooks.Install();
    m_EffectHooks.m_CreateEffect = [](int id) {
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
    SetDialogEffectHooks(nullptr);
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
  CTestDialogEffects m_EffectHooks;
};

}  // namespace roletest

#pragma once

// The strengthening tests: the tips' fixture with the strengthening frame
// built as the UI root builds it, one role in the own line-up shown by the
// role window, the screen effects the scene plays and a sound manager on a
// clock of the test's own.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/CAtEffectMng.h"
#include "game/dialogs/role/CSmUIEquipComposeDlg.h"
#include "game/dialogs/role/CSmUIEquipSmeltDlg.h"
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"
#include "game/dialogs/role/tests/StrengthenLayouts.h"
#include "game/dialogs/role/tests/TipFixture.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/state/GameData.h"
#include "game/ui/SmSoundMng.h"

namespace roletest {

// The own player's record, and the screen effects the scene adds to the UI
// root (there, as in the game, the scene's stop of an effect cleans it up).
class CEffectScene : public CPlayers {
 public:
  void AddToUIRoot(gx::GxNode* node, int z) override {
    if (auto* effect = dynamic_cast<CAtEffectPlayer*>(node)) m_Effects.push_back(effect->GetEffectID());
    if (m_pUIRoot != nullptr) m_pUIRoot->addChild(node, z);
  }
  std::vector<int> m_Effects;
  gx::GxNode* m_pUIRoot = nullptr;
};

class StrengthenTest : public TipTest {
 protected:
  void SetUp() override {
    TipTest::SetUp();
    WriteStrengthenFixtures(m_Stage.Resources());
    LoadEffects();
    ASSERT_TRUE(m_Stage.LoadImagesets());
    m_Scene.m_Own = m_Players.m_Own;
    m_Scene.m_Own.m_CharInfo.m_Level = 20;
    m_Scene.m_Own.m_CharInfo.m_Slot = 0;  // a valid character
    m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 1000;
    SetSceneHooks(&m_Scene);
    m_SavedCoff = g_GameData.m_sPlayerDynamicActivityCoff;
    m_SavedVip = g_GameData.m_sVipInfo.m_TypeInfo;
    AddBuddy(GetMyBuddyMng(), 10, "Ah", 5);
    m_pRole->SetAttrIndex(0);
    // Worn items are handed out by reference while more are added.
    m_pRole->GetEquipPanel_ItemList().reserve(16);
    m_Scene.m_pUIRoot = &m_pRoot->UI();
    (*m_pRoot)->BuildStep(67);
    m_pFrame = &(*m_pRoot)->m_UIEquipStrongDlg;
    ASSERT_TRUE(m_pFrame->IsBuild());
    m_Log.clear();
  }
  void TearDown() override {
    // The last screen effect leaves the UI root before the root goes.
    m_pScene->StopScreenEffect();
    g_GameData.m_sPlayerDynamicActivityCoff = m_SavedCoff;
    g_GameData.m_sVipInfo.m_TypeInfo = m_SavedVip;
    SetSceneHooks(&m_Players);
    TipTest::TearDown();
    m_pEffects.reset();
  }
  // The effects the pages play (success, failure, done and gain), each a
  // frame part, in a store of the test's own.
  void LoadEffects() {
    const TempFolder& folder = m_Stage.Resources();
    dialogkit::WriteSheet(folder, "Images/god_res/new_Effect/", "marker", 2, 16, "%s_%d.png");
    SEffectPlistCtrl part;
    part.m_nPlistID = 1;
    std::map<int, std::vector<SEffectPlistCtrl>> effects;
    for (int id : {96, 97, CSmUIEquipComposeDlg::kDoneEffect, CSmUIEquipSmeltDlg::kGainEffect}) effects[id] = {part};
    WriteEffects(folder, {{1, "marker.plist"}}, effects);
    m_pEffects = std::make_unique<CAtEffectMng>();
    ASSERT_TRUE(m_pEffects->Load());
  }
  // A worn item of the role at a position, with its strengthen level and cost base.
  SGLItemInfo& Wear(unsigned long long id, uint16_t pos, uint8_t level = 0, uint32_t costBase = 10) {
    SGLItemInfo item = Equip(id, pos, 3, "Item" + std::to_string(id));
    item.m_StrengthenLevel = level;
    item.m_Value2 = costBase;
    std::vector<SGLItemInfo>& worn = m_pRole->GetEquipPanel_ItemList();
    worn.push_back(item);
    return worn.back();
  }
  // A stack of bag items of an item-table id.
  void Stack(unsigned long long id, uint16_t pos, uint32_t excelID, uint8_t count) {
    SGLItemInfo item = BagItem(id, pos, 2, count);
    item.m_ExcelID = excelID;
    m_pRole->GetItemPanel_ItemList().push_back(item);
  }
  // A bag weapon of job 1, level 10, quality 4, with two empty gem holes.
  SGLItemInfo& Spare(unsigned long long id) {
    SGLItemInfo item = Equip(id, 0, 4, "Spare" + std::to_string(id));
    item.m_Panel = kItemPanel_Bag;
    item.m_Pos = static_cast<uint16_t>(id);
    item.m_Profession = 1;
    item.m_NeedLevel = 10;
    item.m_Gems.resize(2);
    std::vector<SGLItemInfo>& bag = m_pRole->GetItemPanel_ItemList();
    bag.push_back(item);
    return bag.back();
  }
  CSmUIRefineDlg* Refine() { return m_pFrame->GetEquipRefineDlg(); }
  CSmUIEquipUpStarDlg* UpStar() { return m_pFrame->GetEquipUpStarDlg(); }
  std::vector<std::string> Messages() { return Lines(m_Log, "message "); }

  CEffectScene m_Scene;
  std::unique_ptr<CAtEffectMng> m_pEffects;
  CSmUIEquipStrongDlg* m_pFrame = nullptr;
  SPlayerCoff m_SavedCoff;
  SExcelVipTypeInfo m_SavedVip;
};

}  // namespace roletest

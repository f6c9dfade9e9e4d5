#pragma once

// The lottery's, its prizes-won and the activity detail's tests: the
// activities' dialog world with their layouts and the UI root (whose
// backdrop the lottery shows), the three item tips built on the stage, a
// sound manager on a clock of the test's own, the tip bar in the log and the
// root's main screen, whose marks the lottery sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/activities/tests/ActivitiesFixture.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/ui/SmSoundMng.h"
#include "gx/scene/GxDirector.h"

namespace activitiestest {

// The lottery: 22 cells of 60 × 60 round the screen's edge (1 to 8 along the
// top, 9 to 11 down the right edge, 12 to 19 back along the bottom, 20 to 22
// up the left), the roll button with its count and six dice, the texts and
// the highlight frame.
inline std::vector<SWnd> LotteryLayout() {
  std::vector<SWnd> children;
  auto cell = [&](int number, int x, int y) {
    children.push_back(Button("grid_" + std::to_string(number), x, y, x + 60, y + 60));
  };
  for (int i = 0; i < 8; ++i) cell(1 + i, 20 + 110 * i, 20);
  for (int i = 0; i < 3; ++i) cell(9 + i, 900, 150 + 140 * i);
  for (int i = 0; i < 8; ++i) cell(12 + i, 790 - 110 * i, 580);
  for (int i = 0; i < 3; ++i) cell(20 + i, 20, 430 - 140 * i);
  std::vector<SWnd> roll = {Text("lab_jici", 0, 0, 60, 20)};
  for (int face = 1; face <= 6; ++face) roll.push_back(Image("pic_shaizi_" + std::to_string(face), 70, 0, 110, 40));
  children.push_back(Button("bt_chou", 400, 260, 520, 340, roll));
  children.push_back(Button("bt_choujiang", 560, 260, 680, 340));
  children.push_back(Button("bt_close", 900, 80, 950, 130));
  children.push_back(Text("lab_wenben1", 300, 400, 700, 430));
  children.push_back(Text("pic_wenben2", 300, 440, 700, 470));
  children.push_back(Plain("huangkuang", 0, 0, 70, 70));
  return {Plain("yaojiang", 0, 0, 960, 640, children)};
}

inline std::vector<SWnd> GetRewardLayout() {
  SWnd row = Plain("row", 0, 0, 400, 60,
                   {Image("pic_gemicon", 0, 0, 60, 60), Text("lab_baoshi_dengji", 70, 10, 300, 40),
                    Text("lab_baoshi_shuliang", 310, 10, 390, 40)});
  return {Plain("huodebaowu", 200, 100, 760, 540,
                {Button("close", 500, 0, 560, 60), dialog_test::List("scroll_list", 20, 80, 420, 380, row)})};
}

inline std::vector<SWnd> DetailLayout() {
  std::vector<SWnd> children = {Button("bt_close", 860, 20, 920, 80), Button("btn_enter", 700, 540, 860, 600)};
  const char* labels[] = {"label_activityName",           "label_activityTime",
                          "label_activityCondition",      "label_activityFreeCount",
                          "label_activityCost",           "label_activityDesc",
                          "label_activityReword",         "label_activityNameValue",
                          "label_activityTimeValue",      "label_activityConditionValue",
                          "label_activityFreeCountValue", "label_activityCostValue"};
  for (int i = 0; i < 12; ++i) {
    SWnd label = Text(labels[i], 40 + 300 * (i / 7), 40 + 40 * (i % 7), 300 + 300 * (i / 7), 70 + 40 * (i % 7));
    label.properties = {{"Text", "value " + std::to_string(i)}};
    children.push_back(label);
  }
  // The description's value is a picture, not a text.
  children.push_back(Image("label_activityDescValue", 340, 280, 600, 300));
  for (int slot = 0; slot < 6; ++slot) {
    children.push_back(Button("btn_rewordItemBorder_" + std::to_string(slot), 40 + 100 * slot, 400, 120 + 100 * slot, 480));
  }
  return {Plain("detail", 0, 0, 960, 640, children)};
}

inline SGLItemInfo Prize(unsigned long long id, uint8_t kind, const std::string& name = "prize") {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_ExcelID = static_cast<uint32_t>(id);
  item.m_Kind = kind;
  item.m_Icon = 1;
  item.m_StackCount = 5;
  item.m_strName = name;
  return item;
}

class LotteryTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    MakeRoot();
    const TempFolder& folder = m_Stage.Resources();
    dialogkit::WriteLayout(folder, "ui_YaoJiang.layout", LotteryLayout());
    dialogkit::WriteLayout(folder, "ui_HuoDeBaoWu_dlg.layout", GetRewardLayout());
    dialogkit::WriteLayout(folder, "ui_activity_detail_dlg.layout", DetailLayout());
    roletest::WriteTipFixtures(folder);
    m_pItemTip = roletest::AddBuiltTip<CSmUIItemTip>(m_Stage);
    m_pEquipTip = roletest::AddBuiltTip<CSmUIEquipTip>(m_Stage);
    m_pGemTip = roletest::AddBuiltTip<CSmUIGemTip>(m_Stage);
    m_pTips = std::make_unique<CItemTips>(*m_pItemTip, *m_pEquipTip, *m_pGemTip);
    m_pMain = std::make_unique<dialogkit::CMainScreenWatch>(m_Stage.Resources(), Root());
    m_pSounds = std::make_unique<CSmSoundMng>([this] {
      ++m_nSoundCalls;
      return m_nSoundNow;
    });
  }
  void TearDown() override {
    m_pMain.reset();
    m_pSounds.reset();
    m_pTips.reset();
    ActivitiesTest::TearDown();
  }
  static gx::GxSize WinSize() { return gx::GxDirector::sharedDirector()->getWinSize(); }

  CSmUIItemTip* m_pItemTip = nullptr;
  CSmUIEquipTip* m_pEquipTip = nullptr;
  CSmUIGemTip* m_pGemTip = nullptr;
  std::unique_ptr<CItemTips> m_pTips;
  std::unique_ptr<CSmSoundMng> m_pSounds;
  std::unique_ptr<dialogkit::CMainScreenWatch> m_pMain;
  int m_nSoundCalls = 0;
  uint32_t m_nSoundNow = 1000;
};

}  // namespace activitiestest

#pragma once

// The main screen's tests: a built screen on the role window's stage, with
// each effect it makes recorded in the log, and a send recorder on the game
// side.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/ui/tests/DialogHooksDoubles.h"

namespace mainscreentest {

using dialog_test::Plain;
using dialog_test::SWnd;
using roletest::Button;
using roletest::Digits;
using roletest::Image;
using roletest::Log;

// The text starts as "x", so a test that reads other words knows the screen wrote them.
inline SWnd Text(const std::string& name, int l, int t, int r, int b) {
  return SWnd{dialog_test::kText, name, l, t, r, b, {{"Text", "x"}}};
}

// The knob's layout rectangle puts the stick's centre at (125, 125) of the
// left panel (its lower-left corner at the screen's).
constexpr float kStickCentreX = 125;
// Layout rectangles count down from the top, these two constants up from the bottom. The knob's
// rectangle runs from 150 to 200 in a panel 300 high, so its centre is 175 from the top and 300 -
// 175 = 125 from the bottom.
constexpr float kStickCentreY = 125;

// A screen with every named window in two panels: the left one the screen's
// lower-left 400 × 300, the right one its right 400 points.
inline std::vector<SWnd> MainLayout() {
  std::vector<SWnd> left = {
      Digits("text_yuanbao", 0, 0, 80, 30), Digits("text_money", 80, 0, 160, 30),
      Digits("text_tili", 160, 0, 240, 30), Digits("label_level", 240, 0, 300, 30),
      Digits("lab_number", 300, 0, 400, 30), Image("Pic_Role", 0, 30, 60, 90),
      SWnd{"WindowsLook/HorizontalScrollbar", "pic_jindutiao_3", 60, 30, 260, 40, {{"Tooltip", "set:T image:bar"}}},
      Button("bt_VIP", 260, 40, 300, 80), Button("bt_VipShow", 300, 40, 340, 80),
      Button("bt_youjian", 340, 40, 380, 80), Text("text_OnlineTime", 0, 90, 100, 110),
      Image("pic_OnlineBack", 0, 90, 100, 110), Text("lbl_TiYan_TimeShow", 100, 90, 200, 110),
      Button("bt_control_direction", 0, 140, 250, 300), Button("bt_show_control_pos", 100, 150, 150, 200)};
  // Reward buttons stand side by side, 40 wide: button 0 spans 200 to 240, button 2 spans 280 to
  // 320.
  for (int i = 0; i < CSmUIMain::kOnlineRewardCount; ++i) {
    left.push_back(Button("bt_OnlineReward_" + std::to_string(i), 200 + 40 * i, 90, 240 + 40 * i, 130));
  }
  std::vector<SWnd> right = {
      Button("bt_System", 0, 0, 50, 50), Button("bt_HuoDong", 0, 50, 50, 100), Button("bt_ChuMo", 0, 100, 50, 150),
      Button("bt_leave_ectype", 50, 0, 100, 50), Button("bt_skip_gif", 50, 50, 100, 100),
      Button("bt_ZhuShou", 50, 100, 100, 150), Button("bt_BaoYue", 100, 0, 150, 50),
      Button("bt_ShouChong", 100, 50, 150, 100), Button("bt_DynamicActivity", 100, 100, 150, 150),
      Button("bt_yaojiang", 150, 0, 200, 50), Button("RewardVigor_bt", 150, 50, 200, 100),
      Button("bt_BoardPrize_Gymkhana", 200, 0, 250, 50, {Plain("label_gymkhana_number_pos", 30, 0, 50, 20)}),
      Button("bt_BoardPrize_DeadWar", 200, 50, 250, 100, {Plain("label_deadwar_number_pos", 30, 0, 50, 20)}),
      Button("bt_SysPrize_Item", 200, 100, 250, 150, {Plain("label_sysprize_number_pos", 30, 0, 50, 20)}),
      Button("bt_AddMoneyPoint", 250, 0, 300, 50), Button("bt_gonggao", 250, 50, 300, 100),
      Button("bt_qiandao", 250, 100, 300, 150), Button("bt_zhushou", 300, 0, 350, 50),
      Button("bt_ren", 300, 50, 350, 100), Button("bt_JingYin", 300, 100, 350, 150),
      Button("bt_AddVigor", 350, 0, 400, 50)};
  // The order matters: the loop below gives extra children to entry 0, bt_zhuizong, and entry 6,
  // bt_richang. The row count may not exceed the eight names here.
  const char* second[] = {"bt_zhuizong", "bt_map",  "bt_ShangCheng", "bt_zhaocai",
                          "bt_JingJi",   "bt_boss", "bt_richang",    "bt_JingJiChang"};
  std::vector<SWnd> down;
  for (int i = 0; i < CSmUIMain::kSecondRowCount; ++i) {
    SWnd button = Button(second[i], 50 * i, 0, 50 * i + 50, 50);
    // The task button carries two pictures, a text and the place for its number badge; the task
    // and badge tests look these up by name.
    if (i == 0) {
      button.children = {Image("pic_tubiao_1", 0, 0, 20, 20), Image("pic_tubiao_2", 20, 0, 40, 20),
                         Text("lab_tishi", 0, 30, 50, 50), Plain("label_zhuizong_number_pos", 30, 0, 50, 20)};
    }
    if (i == 6) button.children = {Plain("label_richang_number_pos", 30, 0, 50, 20)};
    down.push_back(button);
  }
  // The row sits in the bottom 60 points of the right panel, whose height is 640. Eight buttons of
  // 50 fill its width of 400.
  right.push_back(Plain("down_bg", 0, 580, 400, 640, down));
  std::vector<SWnd> panels = {Plain("wnd_left", 0, 340, 400, 640, left), Plain("wnd_right", 560, 0, 960, 640, right)};
  // The chat parts go in beside the two panels, as children of the main window.
  for (SWnd& part : chatwnd::MainChatParts()) panels.push_back(std::move(part));
  return {Plain("main", 0, 0, 960, 640, panels)};
}

class MainScreenTest : public roletest::RoleTest {
 protected:
  // The order counts: layouts must be on disk and the effect hooks in place before BuildDlg, and
  // the log is cleared last so that a test sees just its own effects.
  void SetUp() override {
    RoleTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_Main.layout", MainLayout());
    // The number badge's own layout, in the role fixtures' digits.
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_quan_dlg.layout",
                           {Plain("quan", 0, 0, 20, 20,
                                  {Digits("number", 0, 0, 20, 20), Image("bg_0", 0, 0, 20, 20),
                                   Image("bg_1", 0, 0, 20, 20)})});
    m_EffectHooks.Install();
    // A plain node stands in for the real effect. The screen can still tag it and attach it, and
    // the log line tells which effect id was asked for.
    m_EffectHooks.m_CreateEffect = [this](int id) {
      m_Log.push_back("effect " + std::to_string(id));
      return gx::GxNode::create();
    };
    m_pMain = m_Stage.Add<CSmUIMain>(0);
    ASSERT_TRUE(m_pMain->BuildDlg());
    // The qualified call shows the window without running CSmUIMain's own setVisible, which would
    // bring up marks. Tests that want those marks call setVisible themselves.
    m_pMain->CSmUIXMLBase::setVisible(true);
    m_Stage.Stepper().Start();
    // Tests write the online reward straight into the global data, so a copy is kept for TearDown.
    m_SavedData = g_GameData.m_FuLiData;
    m_Log.clear();
  }
  void TearDown() override {
    g_GameData.m_FuLiData = m_SavedData;
    g_GameData.m_VigorReward = 0;
    g_GameData.m_sVipInfo = SPlayerVIPInfo();
    // The hooks object is a member of this fixture, so it is taken out of use before the fixture
    // is destroyed.
    SetDialogEffectHooks(nullptr);
    m_Game.m_Connection.GetNet().Disconnect();
    RoleTest::TearDown();
  }

  // Runs count steps of the given length, so Step(1.0f, 58) lets 58 seconds pass one by one.
  void Step(float seconds, int count = 1) { m_Stage.Stepper().Step(seconds, count); }
  // Every message the game side received, after waiting for count of them.
  std::vector<dialogkit::SSentMsg> Sent(size_t count) { return m_pRecorder->WaitSent(count); }
  // Creates the recorder that Sent reads through; until then the pointer is null. A failed
  // assertion here leaves this helper, not the calling test.
  void RecordSends() {
    m_pRecorder = std::make_unique<dialogkit::CSendRecorder>(m_Game.m_Connection.GetNet(),
                                                             dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(m_pRecorder->IsConnected());
  }
  // The number of effects of a mark on its button (the day task's node
  // effect included).
  int MarksOn(const char* button) {
    int count = 0;
    gx::GxNode* node = m_pMain->Find(button);
    // Mark effects are recognised by their child tags, from 100200 up to one below 100200 plus
    // kMarkCount.
    for (int tag = 100200; tag < 100200 + CSmUIMain::kMarkCount; ++tag) count += node->getChildByTag(tag) ? 1 : 0;
    return count;
  }
  std::string LabelText(const char* name) {
    gx::GxNode* node = m_pMain->Find(name);
    if (auto* digits = dynamic_cast<gx::GxLabelBMFont*>(node)) return digits->getString();
    if (auto* label = dynamic_cast<CSmLabel*>(node)) return label->getString();
    return "<none>";
  }
  // The name must exist in the layout, because the found node is used without a check.
  bool Shown(const char* name) { return m_pMain->Find(name)->isVisible(); }

  // Set by SetUp and not deleted by this fixture.
  CSmUIMain* m_pMain = nullptr;
  std::unique_ptr<dialogkit::CSendRecorder> m_pRecorder;
  SFuLiData m_SavedData;
  CTestDialogEffects m_EffectHooks;
};

}  // namespace mainscreentest

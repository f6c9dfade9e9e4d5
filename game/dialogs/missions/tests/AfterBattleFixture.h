/*
 * Sets up everything the dialogs after a stage battle need, so that a test can build one, press
 * its buttons and read the outcome from a log and the recorded messages. The layout functions
 * return window trees with the control names the dialogs look up, and SetUp writes most of them as
 * resource files before anything is built. The game layer is replaced by CMissionGame, which only
 * logs the ways out of a mission. The last battle result and the scene rule are globals, saved in
 * SetUp and restored in TearDown.
 */
#pragma once

// The tests of a stage battle's end: the layouts of the settlement, the
// card-flip award, the failure dialog, the first mission's prompt and the
// prologue layer; the number fonts and the player's portrait; the game
// layer's answers (running mission, leaving) logged; the item tips built on the stage; and the hero dialogs' request recorder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/scene/CSmScene.h"

namespace aftertest {

using dialog_test::Button;
using dialog_test::Image;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;
using roletest::Lines;
using roletest::Log;

// The reward buttons are named 0, 1 and 3, without a 2, although they stand evenly 120 apart. Code
// that loops over the numbers has to cope with the gap.
inline std::vector<SWnd> JieSuanLayout() {
  return {Plain("jiesuan", 0, 0, 960, 640,
                {Image("pic_JiesSuan_bg", 0, 0, 320, 640), Image("pic_renwu", 0, 100, 320, 540),
                 Image("pic_xing_1", 340, 100, 412, 162), Image("pic_xing_2", 420, 100, 492, 162),
                 Image("pic_xing_3", 500, 100, 572, 162), Image("pic_jingyan", 360, 200, 400, 240),
                 Image("pic_xiuzhen", 360, 250, 400, 290), Image("pic_jinbi", 360, 300, 400, 340),
                 Text("lab_zi1", 420, 200, 620, 240), Text("lab_zi2", 420, 250, 620, 290),
                 Text("lab_zi3", 420, 300, 620, 340), Button("bt_jiangli_0", 360, 380, 458, 478),
                 Button("bt_jiangli_1", 480, 380, 578, 478), Button("bt_jiangli_3", 600, 380, 698, 478),
                 Button("bt_queding", 700, 540, 860, 600)})};
}

// Names count from 1 for the cards and their frames but from 0 for the text labels.
inline std::vector<SWnd> FanPaiLayout() {
  std::vector<SWnd> children = {Button("bt_close", 880, 20, 940, 80), Button("bt_kaishi", 400, 420, 560, 480)};
  for (int n = 1; n <= 6; ++n) {
    // Cards are 100 wide and 140 apart, from 60 for the first to 760 for the sixth. Each frame
    // reaches 10 beyond its card on every side.
    const int x = 60 + 140 * (n - 1);
    children.push_back(Plain("lin_huangkuang" + std::to_string(n), x - 10, 110, x + 110, 230));
    children.push_back(Button("grid_" + std::to_string(n), x, 120, x + 100, 220));
  }
  std::vector<SWnd> panel = {Text("lab_mianfei", 0, 0, 120, 30), Text("lab_cishu", 120, 0, 160, 30),
                             Text("lab_hongzuan", 200, 0, 320, 30), Text("lab_shuliang", 320, 0, 400, 30),
                             Text("lab_miaoshu", 0, 30, 600, 60)};
  for (int i = 0; i < 10; ++i) {
    // The ten labels form five rows of two, even numbers left and odd ones right: label 7 is at x
    // 100, y 150.
    const int x = i % 2 == 0 ? 0 : 100;
    const int y = 60 + 30 * (i / 2);
    panel.push_back(Text("lab_txt" + std::to_string(i), x, y, x + 300, y + 30));
  }
  children.push_back(Plain("landi_kuang", 100, 250, 860, 410, panel));
  return {Plain("fanpai", 0, 0, 960, 640, children)};
}

// Each of the four ways to grow stronger has two buttons, the second 80 lower and named with a 2
// at the end; the columns are 180 apart.
inline std::vector<SWnd> FailureLayout() {
  std::vector<SWnd> children = {Button("close_bt", 880, 20, 940, 80)};
  int x = 100;
  for (const char* name : {"bt_QiangHua", "bt_CanWu", "bt_WuXing", "bt_ZhaoHun"}) {
    children.push_back(Button(name, x, 300, x + 100, 360));
    children.push_back(Button(std::string(name) + "2", x, 380, x + 100, 440));
    x += 180;
  }
  return {Plain("failure", 200, 100, 760, 540, children)};
}

// The prompt with its button at the height given (from the top: 640 - y - 60).
inline std::vector<SWnd> KnowLayout(int buttonY) {
  // Layout files count y from the top, while the height given counts from the bottom. A height of
  // 100 gives a top of 480 and a lower edge of 540, which is 100 above the bottom of the 640 page.
  const int top = 640 - buttonY - 60;
  return {Plain("know", 0, 0, 960, 640,
                {Image("pic_shouji", 0, 0, 960, 200), Button("bt_yaoqing", 400, top, 560, top + 60)})};
}

inline std::vector<SWnd> MainXuLayout() {
  return {Plain("mainxu", 0, 0, 960, 640,
                {Image("pic_hole_back", 0, 0, 960, 640), Image("pic_hole_white", 0, 0, 960, 640),
                 Text("lbl_talk_txt", 100, 300, 860, 340), Image("hand_click", 800, 500, 860, 560)})};
}

// The own player, the running mission and the game layer's ways out of it.
class CMissionGame : public roletest::CPlayers {
 public:
  explicit CMissionGame(Log& log) : m_Log(log) {}
  int GetMissionID() override { return m_nMissionID; }
  void LeaveMissionScene(int reason) override { m_Log.push_back("leave " + std::to_string(reason)); }
  void RequestLeaveMission() override { m_Log.push_back("request leave"); }
  // Public, so a test can change the running mission before it opens a dialog.
  int m_nMissionID = 101;

 private:
  // Refers to the fixture's log, which must outlive this object; there it is a base class member
  // and so is made first and destroyed last.
  Log& m_Log;
};

// Brings the hero dialog fixture to the end of a battle: resources written, three item tips on the
// stage, and the mission game answering in place of the game layer.
class AfterBattleTest : public roletest::HeroDialogTest {
 protected:
  void SetUp() override {
    // The base comes first, since it prepares the stage, its resource folder and the player copied
    // below.
    HeroDialogTest::SetUp();
    const TempFolder& res = m_Stage.Resources();
    dialogkit::WriteLayout(res, "ui_JieSuan.layout", JieSuanLayout());
    dialogkit::WriteLayout(res, "ui_ZhanDouFanPai.layout", FanPaiLayout());
    dialogkit::WriteLayout(res, "ui_mission_failure_dlg.layout", FailureLayout());
    dialogkit::WriteLayout(res, "ui_Main_Xu.layout", MainXuLayout());
    for (const char* colour : {"Green", "Blue", "Yellow"}) {
      res.write(std::string("Images/ui_datafiles/fonts/Orlyx_ArialBlack_") + colour + ".fnt", dialog_test::BitmapFont());
    }
    // A picture of 4 by 4 pixels with four bytes each, 64 bytes in all.
    dialogkit::WritePicture(res, "Images/god_res/Person/NpcHead/NpcHead_Man_1.png", 4, 4,
                            std::vector<unsigned char>(4 * 4 * 4, 200));
    // The tips are built right after this from the files written here, so the order cannot be
    // swapped.
    roletest::WriteTipFixtures(res);
    m_pItemTip = roletest::AddBuiltTip<CSmUIItemTip>(m_Stage);
    m_pEquipTip = roletest::AddBuiltTip<CSmUIEquipTip>(m_Stage);
    m_pGemTip = roletest::AddBuiltTip<CSmUIGemTip>(m_Stage);
    m_pTips = std::make_unique<CItemTips>(*m_pItemTip, *m_pEquipTip, *m_pGemTip);
    // A copy: later changes to m_Players.m_Own do not reach the player that the dialogs get from
    // m_Mission.
    m_Mission.m_Own = m_Players.m_Own;
    m_Mission.m_Own.m_CharInfo.m_Sex = 1;
    m_Mission.m_Own.m_CharInfo.m_ZhiYe = 1;
    SetSceneHooks(&m_Mission);
    m_SavedResult = g_GameData.m_LastBattleResult;
    m_SavedRule = g_GameData.m_sCurSceneRule;
    // Last, so that lines logged during the setup do not show up in a test.
    m_Log.clear();
  }
  void TearDown() override {
    g_GameData.m_LastBattleResult = m_SavedResult;
    g_GameData.m_sCurSceneRule = m_SavedRule;
    // The tips object was made over the three tip dialogs on the stage, so it goes before the base
    // takes the stage down.
    m_pTips.reset();
    HeroDialogTest::TearDown();
  }
  // Runs the check without a map scene, then makes a new one.
  template <class Check>
  void WithoutScene(Check check) {
    // The old scene is gone for good after this, so pointers to it taken earlier must not be used
    // again.
    m_pScene->cleanup();
    m_pScene->release();
    m_pScene = nullptr;
    check();
    // The fixture goes on with a new scene instead of null. A failed assert inside the check
    // leaves only the check, so this line is still reached.
    m_pScene = new CSmScene();
  }
  // The messages sent since the last call, as (id, bytes).
  std::vector<std::pair<uint16_t, wire::Bytes>> SentMsgs() {
    std::vector<std::pair<uint16_t, wire::Bytes>> sent;
    for (const dialogkit::SSentMsg& msg : Sent()) sent.push_back({msg.m_nId, msg.m_Payload});
    return sent;
  }
  // The card-flip request's bytes.
  static std::pair<uint16_t, wire::Bytes> RandRequest(uint8_t type, uint8_t kind, int32_t mission) {
    // Six bytes: the type and the kind with one each, then the mission with four.
    return {NMSG_C_GS_BattleRandAward, wire::Cat({wire::U8(type), wire::U8(kind), wire::I32(mission)})};
  }
  // The icon is fixed at 1 and the name may be left out; fields not set here keep the defaults of
  // the item record.
  static SGLItemInfo Reward(unsigned long long id, uint8_t kind, const std::string& nameGbk = "") {
    SGLItemInfo item;
    item.m_ItemID = id;
    item.m_Kind = kind;
    item.m_Icon = 1;
    item.m_strName = nameGbk;
    return item;
  }

  // Handed to the scene hooks by address in SetUp, so it has to stay a member and cannot be a
  // local there.
  CMissionGame m_Mission{m_Log};
  CSmUIItemTip* m_pItemTip = nullptr;
  CSmUIEquipTip* m_pEquipTip = nullptr;
  CSmUIGemTip* m_pGemTip = nullptr;
  std::unique_ptr<CItemTips> m_pTips;

 private:
  SGodBattle_Result m_SavedResult;
  S_GS_C_DynamicSceneShowRule m_SavedRule;
};

}  // namespace aftertest

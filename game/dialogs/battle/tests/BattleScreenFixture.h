#pragma once

// The battle screen's tests: a dialog stage with the test imageset, the
// pictures the screen names ("SceneFight", "NewCommon_102") cut from the
// same picture, the digits font, the screen's and the slot's layouts, the
// hooks the screen reaches (scene, game layer) recorded, and on demand a UI
// root whose message box the test watches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/dialogs/battle/tests/BattleLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/GUIImage.h"
#include "game/ui/GameLayerOps.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace battletest {

// The own player's record, at a level the test sets.
class CPlayerHooks : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Player; }
  SActPlayerInfo m_Player;
};

// The game layer of the battle screen: the waiting box, and the mission's
// exit kind, the story's next step and the walks to an NPC noted in the
// test's list, if any.
class CBattleGame : public dialogkit::CWaitingGame {
 public:
  void SetMissionExitType(int kind) override { Note("exit type " + std::to_string(kind)); }
  void ContinueStory() override { Note("story goes on"); }
  void AutoWalkToNpc(int npc) override { Note("walk to " + std::to_string(npc)); }
  void Note(const std::string& call) {
    if (m_pCalls) m_pCalls->push_back(call);
  }
  std::vector<std::string>* m_pCalls = nullptr;
};

// A point as a pair, to compare and print.
inline std::pair<float, float> XY(const gx::GxPoint& point) { return {point.x, point.y}; }
inline std::pair<float, float> XY(float x, float y) { return {x, y}; }

class BattleScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
    m_SavedFormula = gFormulaPara_Orlyx;
    m_SavedVip = g_GameData.m_sVipInfo;
    dialogkit::WriteImageset(m_Stage.Resources());
    WriteBattleFixtures(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    SetSceneHooks(&m_Scene);
    m_Scene.m_Player.m_CharInfo.m_Level = 30;
    SetGameLayerOps(&m_Game);
    m_pScreen = m_Stage.Add<CSmUIBattle>(2);
    ASSERT_TRUE(m_pScreen->BuildDlg());
  }
  void TearDown() override {
    g_BattlePresentMng.SetHooks(nullptr);
    g_BattlePresentMng.SetSpeed(1.0f, 0);
    g_BattlePresentMng.ClearEvents();
    // Ends the playback on a won result: the losses in a row, counted for the
    // life of the process, start again at 0 for the next test.
    SGodBattle_Result won;
    won.m_Kind = eGodBattle_Story;
    won.m_Won = 1;
    g_BattlePresentMng.OnBattleResult(won);
    g_BattlePresentMng.FinishBattle();
    g_BattlePresentMng.m_FightBegin.Clear();
    g_BattlePresentMng.m_FightInTotal.Clear();
    m_pBoxWatch.reset();
    m_pBoxRoot.reset();
    SetGameLayerOps(nullptr);
    SetSceneHooks(nullptr);
    gFormulaPara_Orlyx = m_SavedFormula;
    g_GameData.m_sVipInfo = m_SavedVip;
  }

  // A window or button of the screen's layout.
  gx::GxNode* Node(const char* name) {
    gx::GxNode* node = m_pScreen->FindWnd(name);
    if (!node) node = m_pScreen->GetMenuItem(name);
    EXPECT_NE(node, nullptr) << name;
    return node;
  }
  bool Shown(const char* name) {
    gx::GxNode* node = Node(name);
    return node && node->isVisible();
  }
  static bool ShowsPicture(gx::GxNode* window, const std::string& address) {
    auto* sprite = window ? dynamic_cast<gx::GxSprite*>(window->getChildByTag(151)) : nullptr;
    return sprite && sprite->isFrameDisplayed(GetGUIImageFrame(address));
  }
  void Press(const char* button) {
    gx::GxMenuItem* item = m_pScreen->GetMenuItem(button);
    ASSERT_NE(item, nullptr) << button;
    m_pScreen->menuCallback(item);
  }
  static void SetPrivileges(uint16_t speedUp, uint16_t skip) {
    g_GameData.m_sVipInfo.m_TypeInfo.m_Privileges[0] = speedUp;
    g_GameData.m_sVipInfo.m_TypeInfo.m_Privileges[1] = skip;
  }
  void Step(float seconds, int count = 1) { m_Stage.Stepper().Step(seconds, count); }
  // The UI root's message box heard from now on: by the listener, else as
  // its GBK texts in m_Messages.
  void WatchMessageBox(CSmUIBase& ui, dialogkit::CMessageBoxWatch::Listener listener = {}) {
    if (!listener) listener = [this](const std::string& text, bool) { m_Messages.push_back(UTF8ToGB18030(text)); };
    m_pBoxWatch = std::make_unique<dialogkit::CMessageBoxWatch>(m_Stage.Resources(), ui, std::move(listener));
  }
  // A UI root in the running scene for the screen's messages, watched.
  void MakeMessageRoot() {
    m_pBoxRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene());
    WatchMessageBox(**m_pBoxRoot);
  }

  dialogkit::CDialogStage m_Stage;
  CPlayerHooks m_Scene;
  CBattleGame m_Game;
  std::vector<std::string> m_Messages;  // GBK texts of the message box
  std::unique_ptr<dialogkit::CTestRoot> m_pBoxRoot;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBoxWatch;
  CSmUIBattle* m_pScreen = nullptr;
  SFormulaPara_Orlyx m_SavedFormula;
  SPlayerVIPInfo m_SavedVip;
};

}  // namespace battletest

#pragma once

// The battle screen's tests: a dialog stage with the test imageset, the
// pictures the screen names ("SceneFight", "NewCommon_102") cut from the
// same picture, the digits font, the screen's and the slot's layouts, and
// the hooks the screen reaches (scene, game layer, message box) recorded.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/dialogs/battle/tests/BattleLayouts.h"
#include "game/dialogs/login/LoginScreenHooks.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/GUIImage.h"
#include "game/ui/GameLayerOps.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace battletest {

// The own player's record, at a level the test sets.
class CPlayerHooks : public CSmSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Player; }
  SActPlayerInfo m_Player;
};

// The game layer of the battle screen: the waiting box, and the mission's
// exit kind and the story's next step noted in the test's list, if any.
class CBattleGame : public dialogkit::CWaitingGame {
 public:
  void SetMissionExitType(int kind) override { Note("exit type " + std::to_string(kind)); }
  void ContinueStory() override { Note("story goes on"); }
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
    SLoginScreenHooks& hooks = GetLoginScreenHooks();
    SetGameLayerOps(&m_Game);
    hooks.m_ShowMsg = [this](const std::string& text, bool, std::function<void()>, std::function<void()>) {
      m_Messages.push_back(text);
    };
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
    SLoginScreenHooks& hooks = GetLoginScreenHooks();
    hooks.m_ShowMsg = nullptr;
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

  dialogkit::CDialogStage m_Stage;
  CPlayerHooks m_Scene;
  CBattleGame m_Game;
  std::vector<std::string> m_Messages;  // GBK texts of the message box
  CSmUIBattle* m_pScreen = nullptr;
  SFormulaPara_Orlyx m_SavedFormula;
  SPlayerVIPInfo m_SavedVip;
};

}  // namespace battletest

#pragma once

// The role window's tests: a dialog stage with the role fixtures, a scene
// that holds the two companion managers, the own and inspected players'
// records, the game state's answers (own hero, own line-up), the game
// layer's connection for the send front end, every hook the window calls
// recorded as one log of lines, and on demand a UI root whose dialogs the
// window reaches.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/tests/RoleLayouts.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/OwnFigure.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/state/GameStateHooks.h"
#include "game/state/ItemCenter.h"
#include "game/state/tests/SilentStateHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "game/ui/GameLayerOps.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"

namespace roletest {

using Log = std::vector<std::string>;

// The own player's record and other players' by global id.
class CPlayers : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  SActPlayerInfo* GetPlayerInfoByGID(uint32_t gid) override {
    if (gid == m_Own.GetGID()) return &m_Own;
    auto found = m_Others.find(gid);
    return found != m_Others.end() ? &found->second : nullptr;
  }
  SActPlayerInfo m_Own;
  std::map<uint32_t, SActPlayerInfo> m_Others;
};

// The own hero's id and the own line-up, as the game layer answers them.
class COwnState : public CSilentStateHooks {
 public:
  SGodLineupSInfo GetOwnLineup() override { return GetMyBuddyMng()->GetLineupInfo(); }
  uint32_t GetSelfBuddyExcelID() override { return m_HeroID; }
  bool GetOwnFigure(uint32_t& profession, int& level) override {
    profession = m_Profession;
    level = m_Level;
    return m_Profession != 0;
  }
  uint32_t m_HeroID = SActBuddyInfo::kNoBuddy;
  uint32_t m_Profession = 0;  // 0: no own figure
  int m_Level = 1;
};

class RoleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
    m_SavedFormula = gFormulaPara_Orlyx;
    CUIRoleSubWndFoster::ForgetLastPress();
    WriteRoleFixtures(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    m_Players.m_Own.m_CharInfo.m_GlobalID = 7;
    SetSceneHooks(&m_Players);
    SetGameStateHooks(&m_State);
    m_pScene = new CSmScene();
    InstallHooks();
  }
  void TearDown() override {
    m_pBoxWatch.reset();
    m_pBarWatch.reset();
    m_pRoot.reset();
    for (CSmBuddyMng* mng : {GetMyBuddyMng(), GetCheckBuddyMng()}) {
      mng->GetLineupInfoW() = SGodLineupSInfo();
      mng->GetBuddyInfoList().clear();
    }
    for (int place = 0; place < SGodLineupSInfo::kSlotCount; ++place) {
      GetItemCenter()->GetItemList(kItemPanel_Equip, place).clear();
    }
    GetItemCenter()->GetItemList(kItemPanel_CheckEquip, 0).clear();
    if (m_pScene->getParent() != nullptr) m_pScene->removeFromParentAndCleanup(false);
    m_pScene->cleanup();
    m_pScene->release();
    SetGameLayerOps(nullptr);
    SetGameStateHooks(nullptr);
    SetSceneHooks(nullptr);
    gFormulaPara_Orlyx = m_SavedFormula;
    CUIRoleSubWndFoster::ForgetLastPress();
  }

  // The UI root in the running scene with the dialogs of the build steps,
  // the common background and the tip line; made after the test's windows,
  // which stay the own and the inspecting one. The hooks the test installed
  // stay the test's; the root's top bar writes to the log, and so does its
  // message box ("message <text>", with m_QuestionMark after a question).
  CSmUIBase& MakeRoot(std::initializer_list<int> steps = {}) {
    m_pBoxWatch.reset();
    m_pBarWatch.reset();
    m_pRoot.reset();
    m_pRoot = std::make_unique<dialogkit::CBackdropRoot>(m_Stage, steps);
    m_pBarWatch = std::make_unique<dialogkit::CTopBarWatch>(m_Stage.Resources(), m_pRoot->UI(),
                                                            [this](const std::string& line) { m_Log.push_back(line); });
    WatchMessageBox(m_pRoot->UI());
    return m_pRoot->UI();
  }
  // The root's message box in the log from now on ("message <text>", with
  // m_QuestionMark after a question); a root the test makes itself is
  // watched from here.
  void WatchMessageBox(CSmUIBase& ui) {
    m_pBoxWatch = std::make_unique<dialogkit::CMessageBoxWatch>(
        m_Stage.Resources(), ui, [this](const std::string& text, bool okCancel) {
          m_Log.push_back("message " + text + (okCancel ? m_QuestionMark : ""));
        });
  }
  // The log forgotten and the message the root's box shows closed, so that
  // the box takes the next.
  void ClearLog() {
    m_Log.clear();
    if (m_pBoxWatch) m_pBoxWatch->Hide();
  }
  // The UI root with the item, equipment and gem tips built.
  CSmUIBase& MakeRootWithTips() {
    WriteTipFixtures(m_Stage.Resources());
    return MakeRoot({13, 14});
  }
  // The item the root's equipment or item tip shows, "tip of <id>", with
  // " view" when it offers no action; empty when neither shows.
  static std::string ShownTip(CSmUIBase& ui) {
    for (CSmUIItemTip* tip : {static_cast<CSmUIItemTip*>(&ui.m_UIEquipTip), &ui.m_UIItemTip}) {
      if (!tip->isVisible()) continue;
      bool acts = false;
      for (const char* button : {"bt_equip", "bt_unequip", "bt_use", "bt_drop", "bt_sell"}) {
        acts = acts || IsShownNode(tip->GetMenuItem(button));
      }
      return "tip of " + std::to_string(tip->GetItemInfo().m_ItemID) + (acts ? "" : " view");
    }
    return "";
  }
  // The own figure standing on the town map, which the fashion dress needs
  // to show.
  void StandOnTown() { ASSERT_TRUE(dialogkit::StandOwnFigureOnTown(m_Stage, *m_pScene)); }
  // A built window in the running scene, hidden as the UI root leaves it.
  CSmUIRoleWnd* NewWindow(bool inspect = false) {
    auto* wnd = m_Stage.Add<CSmUIRoleWnd>(2);
    EXPECT_TRUE(wnd->BuildDlg());
    wnd->setVisible(false);
    if (inspect) wnd->SetCheckRoleInfo(1);
    m_Log.clear();
    return wnd;
  }
  // A companion of the manager, standing in the line-up in the order given.
  static SActBuddyInfo& AddBuddy(CSmBuddyMng* mng, uint32_t id, const std::string& nameGbk, unsigned short level) {
    SActBuddyInfo buddy;
    buddy.m_ExcelID = id;
    buddy.m_strTexts = {"head" + std::to_string(id), nameGbk, ""};
    buddy.m_Level = level;
    mng->GetBuddyInfoList().push_back(buddy);
    SGodLineupSInfo& lineup = mng->GetLineupInfoW();
    lineup.m_IDs[lineup.m_Count++] = id;
    return mng->GetBuddyInfoList().back();
  }
  static SGLItemInfo Equip(unsigned long long id, uint16_t slot, uint8_t quality, const std::string& nameGbk) {
    SGLItemInfo item;
    item.m_ItemID = id;
    item.m_Kind = 1;
    item.m_Panel = kItemPanel_Equip;
    item.m_Pos = slot;
    item.m_EquipSlot = static_cast<uint8_t>(slot);
    item.m_Quality = quality;
    item.m_strName = nameGbk;
    item.m_Icon = 1;
    return item;
  }
  static SGLItemInfo BagItem(unsigned long long id, uint16_t pos, uint8_t kind, uint8_t count = 1) {
    SGLItemInfo item;
    item.m_ItemID = id;
    item.m_Kind = kind;
    item.m_Panel = kItemPanel_Bag;
    item.m_Pos = pos;
    item.m_StackCount = count;
    item.m_Icon = 1;
    return item;
  }
  static void Press(CSmUIXMLBase* dialog, gx::GxNode* button) {
    ASSERT_NE(button, nullptr);
    dialog->menuCallback(button);
  }
  static std::string TextOf(CSmLabel* label) { return label != nullptr ? label->getString() : "<none>"; }
  static std::string TextOf(gx::GxLabelBMFont* label) { return label != nullptr ? label->getString() : "<none>"; }

  dialogkit::CDialogStage m_Stage;
  CPlayers m_Players;
  COwnState m_State;
  Log m_Log;
  std::string m_QuestionMark;
  dialogkit::CWaitingGame m_Game;
  CSmScene* m_pScene = nullptr;
  SFormulaPara_Orlyx m_SavedFormula;
  std::unique_ptr<dialogkit::CBackdropRoot> m_pRoot;
  std::unique_ptr<dialogkit::CTopBarWatch> m_pBarWatch;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBoxWatch;

 private:
  void InstallHooks() {
    SetGameLayerOps(&m_Game);
    m_Game.m_OnWaiting = [this](bool show) { m_Log.push_back(show ? "waiting shown" : "waiting hidden"); };
  }
};

// The lines of the log that start with the prefix.
inline Log Lines(const Log& log, const std::string& prefix) {
  Log lines;
  for (const std::string& line : log) {
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  }
  return lines;
}

}  // namespace roletest

// Stop "boss": on the first map, once the server's running activities have
// arrived, the player taps the main screen's boss button. The list selects
// the running activity; the player goes to it, and the countdown replaces
// the go button once the player touches the row again, while the fight
// panel holds the leading list and the own line; then the player views the
// ranking.
// Stop "link": the player opens the chat window, taps its link button and
// picks the bag's first item; the input shows the item's link.
#include <string>

#include "game/data/TextConvert.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/servers/SampleGameBoss.h"

namespace {

CSmUIBoss& BossDlg() { return GetUI()->m_UIBoss; }

bool BossRunning() {
  return g_GameData.m_sCurDoingNewAcivity.m_Activities.count(sample::kSampleBossActivity) != 0;
}

CSmUIXMLBase* BossPanel() { return BossDlg().GetWindow("fram_right"); }

// A control of the detail panel while it shows.
gx::GxNode* BossPanelButton(const char* name) {
  CSmUIXMLBase* panel = BossPanel();
  gx::GxMenuItem* button = panel != nullptr ? panel->GetMenuItem(name) : nullptr;
  return button != nullptr && button->isVisible() ? button : nullptr;
}

bool CountdownShows() {
  CSmUIXMLBase* panel = BossPanel();
  CSmLabel* countdown = panel != nullptr ? panel->GetLabel("lab_LeftTimeCD") : nullptr;
  return countdown != nullptr && countdown->isVisible() && BossPanelButton("bt_qianwang") == nullptr;
}

bool OwnLineShown() {
  CSmLabel* rank = GetUI()->m_UIBossInner.GetLabel("lab_zi1");
  return rank != nullptr && rank->getString() == std::string("我的排名:");
}

gx::GxNode* BossRow() { return road::ListRowWindow(BossDlg().GetScrollWindow("ScrollItems"), 0); }

std::vector<SRoadStep> BossSteps() {
  return {
      {"boss button", [] { return road::MapShows() && !road::NoticeShows() && BossRunning(); },
       [] { return road::MainButtonAtRest("bt_boss") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_boss"); }); }},
      {"boss list",
       [] { return road::Shows(BossDlg()) && BossDlg().GetSelectedRow() == 0 && BossDlg().GetHintEffect() != nullptr; },
       [] { return BossPanelButton("bt_qianwang") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return BossPanelButton("bt_qianwang"); }); }},
      // In the boss scene the wait runs; touching the row shows it.
      {"boss entered",
       [] { return road::Shows(BossDlg()) && GetUI()->m_UIBossInner.isVisible() && OwnLineShown(); },
       [] { return BossRow() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&BossRow); }},
      {"boss countdown", [] { return road::Shows(BossDlg()) && CountdownShows(); },
       [] { return BossPanelButton("bt_chakan") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return BossPanelButton("bt_chakan"); }); }},
      {"boss ranking", [] { return road::Shows(GetUI()->m_UIBossResult); }, [] { return true; }, nullptr},
  };
}

const bool kBossRegistered = RegisterRoadStop(
    {"boss", "opens the world boss list: goes to the running boss, then views its ranking", &BossSteps});

const SGLItemInfo* FirstBagItem() {
  const std::vector<SGLItemInfo>& bag = GetItemCenter()->GetItemList(kItemPanel_Bag, 0);
  return bag.empty() ? nullptr : &bag.front();
}

gx::GxNode* FirstPickerIcon() {
  CSmUIItemSourceDlg& picker = GetUI()->m_UIItemSourceDlg;
  if (!road::Shows(picker)) return nullptr;
  gx::GxNode* icon = road::ListRowButton(picker.GetScrollWindow("ScrollView"), 0, "btn_icon_0");
  return icon != nullptr && icon->isVisible() ? icon : nullptr;
}

bool InputHasLink() {
  CSmEditBox* input = GetUI()->m_ChatTotalDlg.GetInputBox();
  const SGLItemInfo* item = FirstBagItem();
  return input != nullptr && item != nullptr &&
         std::string(input->GetText()).find(GB18030ToUTF8("[" + item->m_strName + "^")) != std::string::npos;
}

std::vector<SRoadStep> LinkSteps() {
  return {
      {"link chat button", [] { return road::MapShows() && !road::NoticeShows() && FirstBagItem() != nullptr; },
       [] { return road::MainButtonAtRest("bt_chat") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_chat"); }); }},
      {"link chat window", [] { return road::Shows(GetUI()->m_ChatTotalDlg); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_ChatTotalDlg.GetMenuItem("bt_link"); }); }},
      {"link picker", [] { return FirstPickerIcon() != nullptr; }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap(&FirstPickerIcon); }},
      {"link inserted", [] { return !road::Shows(GetUI()->m_UIItemSourceDlg) && InputHasLink(); }, [] { return true; },
       nullptr},
  };
}

const bool kLinkRegistered = RegisterRoadStop(
    {"link", "picks a bag item in the chat window's link picker; the input shows its link", &LinkSteps});

}  // namespace

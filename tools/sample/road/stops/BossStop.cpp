// Stop "boss": on the first map, once the server's running activities have
// arrived, the player taps the main screen's boss button. The list selects
// the running activity; the player goes to it and is taken into the boss's
// scene, where the fight panel holds the leading list and the own line; the
// countdown replaces the go button once the player touches the row again.
// The player views the ranking, closes it and the list and sees the fight
// panel open on the boss's map; the main screen's leave button takes it
// back to the first map without the panel. It goes into the camp, where it
// stands still until it falls, refuses the revive and is back on the first
// map.
// Stop "link": the player opens the chat window, types a line longer than
// the input into it (the keyboard up), taps its link button and picks the
// bag's potion (goods); the input shows the line and the item's link, the
// player sends them and the relayed row draws the link as a link.
#include <string>
#include <utility>
#include <vector>

#include "extensions/gui/GxEditBox.h"
#include "extensions/gui/GxEditBoxImpl.h"
#include "game/data/TextConvert.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "game/dialogs/missions/CSmUIBossInner.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmScene.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxTextField.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/MissionSteps.h"
#include "tools/sample/servers/SampleGameBag.h"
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

bool OnBossMap() {
  CSmScene* scene = GetScene();
  return road::MapShows() && scene != nullptr && scene->GetSceneID() == sample::kSampleBossScene;
}

// The fight panel drawn open where it was built, nothing over it.
bool PanelOpenOnTheMap() {
  CSmUIBossInner& panel = GetUI()->m_UIBossInner;
  gx::GxNode* window = panel.GetRootWnd();
  return road::Shows(panel) && window != nullptr && window->isVisible() &&
         static_cast<int>(panel.getPosition().x) == panel.GetOpenX() && panel.getPosition().y == 0 &&
         road::AtRest(panel.GetMenuItem("bt_zuo")) != nullptr;
}

// The scene's leave tapped; the first map seen after it.
bool g_bBossLeaving = false;
bool g_bBossLeft = false;

gx::GxNode* BossRow() { return road::ListRowWindow(BossDlg().GetScrollWindow("ScrollItems"), 0); }

std::vector<SRoadStep> BossSteps() {
  g_bBossLeaving = false;
  g_bBossLeft = false;
  std::vector<SRoadStep> steps = {
      {"boss button", [] { return road::MapShows() && !road::NoticeShows() && BossRunning(); },
       [] { return road::MainButtonAtRest("bt_boss") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_boss"); }); }},
      {"boss list",
       [] { return road::Shows(BossDlg()) && BossDlg().GetSelectedRow() == 0 && BossDlg().GetHintEffect() != nullptr; },
       [] { return BossPanelButton("bt_qianwang") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return BossPanelButton("bt_qianwang"); }); }},
      // In the boss's scene the wait runs; touching the row shows it.
      {"boss entered",
       [] { return OnBossMap() && road::Shows(BossDlg()) && GetUI()->m_UIBossInner.isVisible() && OwnLineShown(); },
       [] { return BossRow() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&BossRow); }},
      {"boss countdown", [] { return road::Shows(BossDlg()) && CountdownShows(); },
       [] { return BossPanelButton("bt_chakan") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return BossPanelButton("bt_chakan"); }); }},
      {"boss ranking", [] { return road::Shows(GetUI()->m_UIBossResult); }, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return GetUI()->m_UIBossResult.GetMenuItem("bt_close"); });
         player.QueueTap([] { return BossDlg().GetMenuItem("bt_close"); });
       }},
      // The list and the ranking closed: the boss's map with the fight panel
      // open; the scene's leave button takes the player out.
      {"boss map",
       [] {
         return OnBossMap() && !road::Shows(BossDlg()) && !road::Shows(GetUI()->m_UIBossResult) &&
                PanelOpenOnTheMap();
       },
       [] { return road::MainButtonAtRest("bt_leave_ectype") != nullptr; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return road::MainButtonAtRest("bt_leave_ectype"); });
         player.Queue([] { return g_bBossLeaving = true; });
       }},
      // Another map ends the boss's rule: the panel is gone.
      {"boss left",
       [] {
         CSmScene* scene = GetScene();
         return g_bBossLeaving && road::MapShows() && scene != nullptr && scene->GetMapID() == sample::kFirstMap &&
                !GetUI()->m_UIBossInner.isVisible();
       },
       [] { return true; }, [](CRoadPlayer& player) { player.Queue([] { return g_bBossLeft = true; }); }},
  };
  // Out of the boss's scene, the player goes into the camp.
  for (SRoadStep step : FallAndRefuseSteps()) {
    step.m_Shown = [shown = step.m_Shown] { return g_bBossLeft && shown(); };
    steps.push_back(std::move(step));
  }
  return steps;
}

const bool kBossRegistered = RegisterRoadStop(
    {"boss",
     "opens the world boss list: goes into the running boss's scene, views its ranking, leaves the scene; then "
     "falls in the camp, refuses the revive and is back on the map",
     &BossSteps});

// The bag's potion: goods, whose record carries no quality byte.
const SGLItemInfo* BagPotion() {
  for (const SGLItemInfo& item : GetItemCenter()->GetItemList(kItemPanel_Bag, 0)) {
    if (item.m_ItemID == sample::kPotionID) return &item;
  }
  return nullptr;
}

gx::GxNode* PotionPickerIcon() {
  CSmUIItemSourceDlg& picker = GetUI()->m_UIItemSourceDlg;
  const std::vector<SGLItemInfo>& bag = GetItemCenter()->GetItemList(kItemPanel_Bag, 0);
  const SGLItemInfo* potion = BagPotion();
  if (!road::Shows(picker) || potion == nullptr) return nullptr;
  const auto at = static_cast<unsigned>(potion - bag.data());
  const std::string name = "btn_icon_" + std::to_string(at % CSmUIItemSourceDlg::kColumns);
  gx::GxNode* icon =
      road::ListRowButton(picker.GetScrollWindow("ScrollView"), at / CSmUIItemSourceDlg::kColumns, name.c_str());
  return icon != nullptr && icon->isVisible() ? icon : nullptr;
}

// A line the player types before the link, longer than the input is wide.
constexpr char kLinkLine[] = "大家好，我刚到奥利克斯，请多关照！";

std::string PotionLink() { return GB18030ToUTF8("[" + BagPotion()->m_strName); }

bool InputHasLink() {
  CSmEditBox* input = GetUI()->m_ChatTotalDlg.GetInputBox();
  return input != nullptr && BagPotion() != nullptr &&
         std::string(input->GetText()).find(PotionLink() + "^") != std::string::npos;
}

// The chat window draws the potion's link in a row: a link item, not text.
bool PotionLinkDrawn() {
  for (const SChatControlInfo& control : GetUI()->m_ChatTotalDlg.GetLineControls()) {
    if (control.m_pNode->getParent() == nullptr) continue;
    for (gx::GxObject* child : *control.m_pNode->getChildren()) {
      auto* item = dynamic_cast<gx::GxMenuItem*>(child);
      auto* label = item != nullptr && item->getChildrenCount() > 0
                        ? dynamic_cast<gx::GxLabelTTF*>(static_cast<gx::GxNode*>(item->getChildren()->objectAtIndex(0)))
                        : nullptr;
      if (label != nullptr && std::string(label->getString()) == PotionLink() + "]") return true;
    }
  }
  return false;
}

bool InputEditsTheLine() {
  CSmEditBox* input = GetUI()->m_ChatTotalDlg.GetInputBox();
  return input != nullptr && input->GetEdit() != nullptr && input->GetEdit()->getImpl()->isEditing() &&
         std::string(input->GetText()) == kLinkLine;
}

std::vector<SRoadStep> LinkSteps() {
  return {
      {"link chat button", [] { return road::MapShows() && !road::NoticeShows() && BagPotion() != nullptr; },
       [] { return road::MainButtonAtRest("bt_chat") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return road::MainButtonAtRest("bt_chat"); }); }},
      {"link chat window", [] { return road::Shows(GetUI()->m_ChatTotalDlg); }, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return GetUI()->m_ChatTotalDlg.GetInputBox(); });
         player.Queue([] {
           if (!gx::GxTextField::isKeyboardShown()) return false;
           road::Type(kLinkLine);
           return true;
         });
       }},
      {"link typed", &InputEditsTheLine, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTapPastKeyboard([] { return GetUI()->m_ChatTotalDlg.GetMenuItem("bt_link"); });
       }},
      {"link picker", [] { return PotionPickerIcon() != nullptr; }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap(&PotionPickerIcon); }},
      {"link inserted", [] { return !road::Shows(GetUI()->m_UIItemSourceDlg) && InputHasLink(); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_ChatTotalDlg.GetMenuItem("bt_send"); }); }},
      {"link sent", &PotionLinkDrawn, [] { return true; }, nullptr},
  };
}

const bool kLinkRegistered = RegisterRoadStop(
    {"link", "sends the potion's link from the chat window's link picker; it comes back as a link", &LinkSteps});

}  // namespace

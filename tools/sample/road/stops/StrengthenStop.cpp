// Stop "strengthen": on the first map the player opens the top bar's menu
// and taps bt_qianghua, which opens the strengthening frame on its
// strengthen page with the worn sword chosen. The player taps the sword in
// the role equipment panel and strengthens it: the server raises it to level
// 1, the page shows the new level over the success effect. bt_selequip
// shows the sword's equipment tip, view only, right of the page. Tab 5 turns to
// the star-up page, where the sword's three stones come from two stacks of
// the bag; the star-up raises its star level from 13 (a half star) to 14,
// the first level of the second grade. A tap on the stone's slot shows the
// item tip with the stone's name and description.
#include "game/data/TextConvert.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIEquipUpStarDlg.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/ItemCenter.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TopBarSteps.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleGameStrengthen.h"

namespace {

// Frames the result screens are looked at: the success effect swells over
// the middle of the screen.
constexpr unsigned kStrengthenEffectFrames = 20;

CSmUIEquipStrongDlg& StrengthenFrame() { return GetUI()->m_UIEquipStrongDlg; }
CSmUIRefineDlg& RefinePage() { return *StrengthenFrame().GetEquipRefineDlg(); }
CSmUIEquipUpStarDlg& UpStarPage() { return *StrengthenFrame().GetEquipUpStarDlg(); }

const SGLItemInfo* WornSword() {
  return GetItemCenter()->FindItem(sample::kWornSwordID, kItemPanel_Equip, 0);
}

// The hero's equipment and the bag's star stones have arrived.
bool StrengthenWorldArrived() {
  CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr && own->GetMaxLineupNum() > 0 && WornSword() != nullptr &&
         GetItemCenter()->FindItem(sample::kMorePrimaryStonesID, kItemPanel_Bag, 0) != nullptr;
}

// The frame shows the tab's page, its pages at rest.
bool StrengthenTabShows(int tab) {
  return GetUI() != nullptr && road::Shows(StrengthenFrame()) && StrengthenFrame().GetCurPage() == tab &&
         StrengthenFrame().GetScrollWnd().GetCurShowIndex() == tab && !StrengthenFrame().GetScrollWnd().IsInAction();
}

bool SwordStrengthenedTo(int level) {
  const SGLItemInfo* sword = WornSword();
  return sword != nullptr && sword->m_StrengthenLevel == level &&
         RefinePage().GetItem_Now().m_ItemID == sword->m_ItemID &&
         RefinePage().GetItem_Now().m_StrengthenLevel == level;
}

bool SwordStarredTo(unsigned short level) {
  const SGLItemInfo* sword = WornSword();
  return sword != nullptr && sword->m_StarLevel == level && UpStarPage().GetEquip().m_StarLevel == level;
}

// The equipment tip shows the worn sword.
bool SwordTipShows() {
  const CSmUIEquipTip& tip = GetUI()->m_UIEquipTip;
  return road::Shows(tip) && tip.GetItemInfo().m_ItemID == sample::kWornSwordID;
}

// The item tip describes the star stone the sword's next level needs.
bool StoneTipShows() {
  const CSmUIItemTip& tip = GetUI()->m_UIItemTip;
  return road::Shows(tip) &&
         tip.GetItemInfo().m_strName == UTF8ToGB18030(StarStoneFor(UpStarPage().GetEquip().m_StarLevel).m_NameUtf8);
}

std::vector<SRoadStep> StrengthenSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&StrengthenWorldArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(2); });
  });
  const std::vector<SRoadStep> strengthen = {
      {"strengthening", [] { return StrengthenTabShows(0) && SwordStrengthenedTo(0); }, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return RefinePage().GetRoleEquipDlg()->GetEquipGrid(0); });
         player.QueueTap([] { return RefinePage().GetMenuItem("bt_refine"); });
       }},
      {"strengthened", [] { return StrengthenTabShows(0) && SwordStrengthenedTo(1); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return RefinePage().GetMenuItem("bt_selequip"); }); },
       kStrengthenEffectFrames},
      // The tip takes the first tap; the second turns the page (or, when the
      // first already did, meets the chosen tab's disabled button).
      {"sword tip", [] { return StrengthenTabShows(0) && SwordTipShows(); }, [] { return true; },
       [](CRoadPlayer& player) {
         for (int tap = 0; tap < 2; ++tap) player.QueueTap([] { return StrengthenFrame().GetTabButton(5); });
       }},
      {"star-up", [] { return StrengthenTabShows(5) && SwordStarredTo(sample::kSwordStarLevel); }, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return UpStarPage().GetWindow("xia")->GetMenuItem("bt_shengpin"); });
       }},
      {"starred up", [] { return StrengthenTabShows(5) && SwordStarredTo(sample::kSwordStarLevel + 1); },
       [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return UpStarPage().GetWindow("xia")->GetMenuItem("gol4"); });
       },
       kStrengthenEffectFrames},
      {"stone tip", [] { return StrengthenTabShows(5) && StoneTipShows(); }, [] { return true; }, nullptr},
  };
  steps.insert(steps.end(), strengthen.begin(), strengthen.end());
  return steps;
}

const bool kStrengthenRegistered = RegisterRoadStop(
    {"strengthen", "opens the strengthening frame from the top bar, strengthens the worn sword and stars it up",
     &StrengthenSteps});

}  // namespace

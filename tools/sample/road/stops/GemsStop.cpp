// Stop "gems": on the first map the player opens the top bar's menu and taps
// bt_qianghua, then the inlay tab: the page asks for an equipment, the
// player chooses the worn sword in the equipment chooser, taps its second
// hole and the blue gem in the gem list, which shows in the hole, and
// inlays it: the server's reply fills the hole. The composition tab then
// takes the three like attack gems into its slots, each asking for the next
// level's record, whose bonus the page previews, and composes them: the
// slots empty and the new gem joins the bag.
//
// Stop "gem inlaid closed": the same pick; then, in one frame, the player
// taps the inlay and the top bar's toggle, so the frame closes before the
// server answers. The answer still reaches the inlay page: the sword it
// holds has the gem in its hole.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/ItemCenter.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TopBarSteps.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameGems.h"
#include "tools/sample/servers/SampleGameRole.h"

namespace {

// Frames the result screens are looked at: the composed effect swells over
// the result slot.
constexpr unsigned kGemEffectFrames = 20;
constexpr uint8_t kInlayHole = 1;

CSmUIEquipStrongDlg& GemFrame() { return GetUI()->m_UIEquipStrongDlg; }
CSmUIEquipAdornDlg& InlayPage() { return *GemFrame().GetEquipAdornDlg(); }
CSmUIGemComposeDlg& GemsComposePage() { return *GemFrame().GetGemComposeDlg(); }

const SGLItemInfo* GemSword() { return GetItemCenter()->FindItem(sample::kWornSwordID, kItemPanel_Equip, 0); }

bool GemsArrived() {
  CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr && own->GetMaxLineupNum() > 0 && GemSword() != nullptr &&
         GetItemCenter()->FindItem(sample::kLifeGemID, kItemPanel_Bag, 0) != nullptr;
}

bool GemTabShows(int tab) {
  return GetUI() != nullptr && road::Shows(GemFrame()) && GemFrame().GetCurPage() == tab &&
         GemFrame().GetScrollWnd().GetCurShowIndex() == tab && !GemFrame().GetScrollWnd().IsInAction();
}

// The row of a gem in a page's list; null while it is not laid out.
gx::GxNode* GemRow(CSmGemSelDlg& list, unsigned long long id) {
  const std::vector<SGLItemInfo>& gems = list.GetShowGems();
  auto found = std::find_if(gems.begin(), gems.end(), [id](const SGLItemInfo& gem) { return gem.m_ItemID == id; });
  return found != gems.end() ? list.RowWindow(static_cast<unsigned>(found - gems.begin())) : nullptr;
}

bool SwordHoleInlaid() {
  const SGLItemInfo* sword = GemSword();
  if (sword == nullptr) return false;
  return std::any_of(sword->m_Gems.begin(), sword->m_Gems.end(),
                     [](const SGLEquipGemInfo& hole) { return hole.m_Byte1 == kInlayHole && hole.m_Byte2 == 2; });
}

bool SlotsFilled() {
  for (int slot = 0; slot < CSmUIGemComposeDlg::kSlots; ++slot) {
    if (GemsComposePage().GetSlotGemID(slot) == CSmGemSelDlg::kNoGem) return false;
  }
  return true;
}

// From the first map to the blue gem picked for the sword's hole; then the
// player acts as given.
std::vector<SRoadStep> GemPickedSteps(std::function<void(CRoadPlayer&)> inlay) {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&GemsArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(2); });
  });
  const std::vector<SRoadStep> picked = {
      {"strengthening", [] { return GemTabShows(0); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GemFrame().GetTabButton(2); }); }},
      {"inlay", [] { return GemTabShows(2) && !InlayPage().IsHaveAdornEquip(); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return InlayPage().GetMenuItem("Bt_AdornEquip"); }); }},
      {"equipment chooser", [] { return road::Shows(GetUI()->m_UIEquipAdornChildDlg); },
       [] { return !GetUI()->m_UIEquipAdornChildDlg.GetItemList().empty(); },
       [](CRoadPlayer& player) {
         player.QueueTap([] {
           CSmUIEquipAdornChildDlg& chooser = GetUI()->m_UIEquipAdornChildDlg;
           CSmUIXMLScrollBase* list = chooser.GetScrollWindow("scroll_list");
           CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
           gx::GxNode* cell = table != nullptr ? table->cellAtIndex(0) : nullptr;
           if (cell == nullptr || cell->getChildren() == nullptr) return static_cast<gx::GxNode*>(nullptr);
           for (gx::GxObject* child : *cell->getChildren()) {
             if (auto* row = dynamic_cast<CSmUIXMLBase*>(child))
               return static_cast<gx::GxNode*>(row->GetMenuItem("bt_equipstate"));
           }
           return static_cast<gx::GxNode*>(nullptr);
         });
       }},
      {"sword chosen",
       [] { return GemTabShows(2) && InlayPage().GetEquip().m_ItemID == sample::kWornSwordID; },
       [] { return GemRow(InlayPage().GetGemSel(), sample::kBlueGemID) != nullptr; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return InlayPage().GetHoleButton(kInlayHole); });
         player.QueueTap([] { return GemRow(InlayPage().GetGemSel(), sample::kBlueGemID); });
       }},
      {"gem in the hole", [] { return GemTabShows(2) && InlayPage().GetSelGemID() == sample::kBlueGemID; },
       [] { return true; }, std::move(inlay)},
  };
  steps.insert(steps.end(), picked.begin(), picked.end());
  return steps;
}

std::vector<SRoadStep> GemsSteps() {
  std::vector<SRoadStep> steps = GemPickedSteps(
      [](CRoadPlayer& player) { player.QueueTap([] { return InlayPage().GetMenuItem("bt_shengpin"); }); });
  const std::vector<SRoadStep> gems = {
      {"inlaid", [] { return GemTabShows(2) && SwordHoleInlaid() && InlayPage().IsHoleInlaid(kInlayHole); },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GemFrame().GetTabButton(3); }); }},
      {"composition", [] { return GemTabShows(3) && GemsComposePage().GetSlotGemID(0) == CSmGemSelDlg::kNoGem; },
       [] { return GemRow(GemsComposePage().GetGemSel(), sample::kLikeGemIDs[2]) != nullptr; },
       [](CRoadPlayer& player) {
         for (unsigned long long id : sample::kLikeGemIDs) {
           player.QueueTap([id] { return GemRow(GemsComposePage().GetGemSel(), id); });
         }
       }},
      {"gems in the slots", [] { return GemTabShows(3) && SlotsFilled(); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GemsComposePage().GetMenuItem("bt_shengpin"); }); }},
      {"composed",
       [] {
         return GemTabShows(3) && GemsComposePage().GetSlotGemID(0) == CSmGemSelDlg::kNoGem &&
                GetItemCenter()->FindItem(sample::kComposedGemID, kItemPanel_Bag, 0) != nullptr;
       },
       [] { return true; }, nullptr, kGemEffectFrames},
  };
  steps.insert(steps.end(), gems.begin(), gems.end());
  return steps;
}

const bool kGemsRegistered = RegisterRoadStop(
    {"gems", "inlays a gem into the worn sword's hole and composes three like gems in the strengthening frame",
     &GemsSteps});

// The inlay was tapped, and the frame closed in the same frame.
bool g_bInlayClosed = false;

std::vector<SRoadStep> GemInlaidClosedSteps() {
  g_bInlayClosed = false;
  std::vector<SRoadStep> steps = GemPickedSteps([](CRoadPlayer& player) {
    // One frame: the request goes, the top bar's toggle closes the frame;
    // the answer can only come after.
    player.Queue([] {
      gx::GxNode* inlay = InlayPage().GetMenuItem("bt_shengpin");
      gx::GxNode* close = GetUI()->m_UIMainUp.GetMainMenuBtn();
      if (inlay == nullptr || close == nullptr) return false;
      road::TouchDown(inlay);
      road::TouchUp(inlay);
      road::TouchDown(close);
      road::TouchUp(close);
      g_bInlayClosed = true;
      return true;
    });
  });
  // The closed frame's inlay page took the answer: the sword it holds has
  // the gem in its hole, as the store's sword has.
  steps.push_back({"inlaid behind the closed frame",
                   [] {
                     return g_bInlayClosed && road::MapShows() && !road::Shows(GemFrame()) && SwordHoleInlaid() &&
                            InlayPage().GetEquip().m_ItemID == sample::kWornSwordID &&
                            InlayPage().IsHoleInlaid(kInlayHole);
                   },
                   [] { return true; }, nullptr});
  return steps;
}

const bool kGemInlaidClosedRegistered = RegisterRoadStop(
    {"gem inlaid closed",
     "picks a gem for the worn sword's hole, inlays it and closes the strengthening frame before the answer",
     &GemInlaidClosedSteps});

}  // namespace

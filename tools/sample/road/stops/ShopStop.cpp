// Stop "shop": on the first map the player taps the village chief, whose
// talk is about the main task; the player taps through his line and the
// answer, which hands the task in, and his sign goes. Tapping the chief again, he offers only
// his shop: the tap on his line opens it, with the server's goods, and the
// player turns to the second page and buys the herbs (草药, 6 ingots).
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/shell/CSmGameLayer.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/servers/SampleGameTasks.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

constexpr int kHerbsPrice = 6;

gx::GxNode* ShopVillageChief() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->FindNpcByAttrID(sample::kVillageChief) : nullptr;
}

// The chief's task sign (his 「?」 while the task waits to be handed in).
bool ChiefSignShown() {
  gx::GxNode* chief = ShopVillageChief();
  gx::GxNode* sign = chief != nullptr ? chief->getChildByTag(CSmNpc::kHeadSignTag) : nullptr;
  return sign != nullptr && sign->isVisible();
}

CSmUIGutTalk& ShopTalk() { return GetUI()->m_UIGutTalk; }
CSmUINpcShop& Shop() { return GetUI()->m_UINpcShop; }

// The main task is held (not yet handed in).
bool MainTaskHeld() { return GetUI()->m_UITask.FindTask(sample::kMainTaskID) != nullptr; }

// The herbs' price taken from the sample's ingots.
bool HerbsPaid() {
  const SActPlayerInfo* player = GetGame()->GetPlayerInfo();
  return player != nullptr && player->GetPoint() == sample::kSampleIngots - kHerbsPrice;
}

void TapTalk(CRoadPlayer& player) {
  player.QueueTap([] {
    return ShopTalk().GetWindow("talk_dlg_left")->isVisible() ? ShopTalk().GetWindow("talk_dlg_left")
                                                              : ShopTalk().GetWindow("talk_dlg_right");
  });
}

std::vector<SRoadStep> ShopSteps() {
  return {
      {"village chief", [] { return road::MapShows() && !road::NoticeShows() && ShopVillageChief() != nullptr; },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(ShopVillageChief); }},
      {"hand-in talk", [] { return road::NpcTalkLineTyped("left") && MainTaskHeld(); }, [] { return true; }, TapTalk},
      {"hand-in answer", [] { return road::NpcTalkLineTyped("right") && MainTaskHeld(); }, [] { return true; },
       TapTalk},
      // The task gone, and the chief's sign with it.
      {"task handed in",
       [] { return !road::Shows(ShopTalk()) && !MainTaskHeld() && ShopVillageChief() != nullptr && !ChiefSignShown(); },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(ShopVillageChief); }},
      {"shop talk", [] { return road::NpcTalkLineTyped("left") && !MainTaskHeld(); }, [] { return true; }, TapTalk},
      {"shop", [] { return road::Shows(Shop()) && !road::WaitingShows(); },
       // The talk over the shop goes first.
       [] { return !road::Shows(ShopTalk()) && Shop().GetMenuItem("bt_item_page_next") != nullptr; },
       [](CRoadPlayer& player) {
         player.QueueTap([]() -> gx::GxNode* { return Shop().GetMenuItem("bt_item_page_next"); });
       }},
      {"shop second page", [] { return road::Shows(Shop()) && Shop().GetPage() == 2; }, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([]() -> gx::GxNode* {
           CSmUIXMLBase* herbs = Shop().GetWindow("wnd_item_show_3");
           return herbs != nullptr ? herbs->GetMenuItem("bt_Buy_3") : nullptr;
         });
       }},
      {"bought", [] { return road::Shows(Shop()) && Shop().GetPage() == 2 && HerbsPaid(); }, [] { return true; },
       nullptr},
  };
}

const bool kShopRegistered =
    RegisterRoadStop({"shop", "hands the chief's task in (his sign goes), opens his shop, turns to its second page and buys",
                      &ShopSteps});

}  // namespace

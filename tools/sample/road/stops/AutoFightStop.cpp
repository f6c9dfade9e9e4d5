// Stop "auto fight": on through the encounter, the player holds the attack
// button beside the bandit until it falls, then taps the auto-fight button:
// the auto-fight banner shows and the own figure fights the bandit chief by
// itself until it falls too, then walks to the loot the two left on the
// ground, which the server takes away as the figure reaches each pack.
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmDropPack.h"
#include "game/ui/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

constexpr uint32_t kBandit = sample::kEncounterObject;
constexpr uint32_t kChief = sample::kEncounterObject + 1;

CSmBattleUnit* Unit(uint32_t id) {
  CSmScene* scene = GetScene();
  return scene != nullptr ? dynamic_cast<CSmBattleUnit*>(scene->GetPersonByTag(id)) : nullptr;
}

CBattleControlDlg& Hud() { return GetUI()->m_BattleControlDlg; }

// Fallen: dead on the map, or gone from it during field combat (before the
// encounter the figure is not on the map yet).
bool Down(uint32_t id) {
  CSmBattleUnit* unit = Unit(id);
  if (unit != nullptr) return unit->IsInDeathState();
  return GetUI() != nullptr && road::Shows(Hud());
}

gx::GxNode* AttackButton() { return GetUI() != nullptr ? Hud().GetMenuItem("bt_gongji_aniu") : nullptr; }
gx::GxNode* AutoFightButton() { return GetUI() != nullptr ? Hud().GetMenuItem("bt_zidongzhandou") : nullptr; }

// The HUD with nothing over it.
bool HudReady() { return GetUI() != nullptr && road::Shows(Hud()) && !road::WaitingShows(); }

bool BannerShows() { return GetUI() != nullptr && road::Shows(GetUI()->m_InnerWnd); }

// The own figure fights by itself.
bool SelfAutoFights() {
  CSmScene* scene = GetScene();
  auto* self = scene != nullptr ? dynamic_cast<CSmBattleUnit*>(scene->GetSelfPlayer()) : nullptr;
  return self != nullptr && self->GetAIControl() != nullptr && self->GetAIControl()->IsPlay();
}

bool PacksGone() {
  CSmScene* scene = GetScene();
  return scene != nullptr && scene->GetDropPack(sample::kDropPackObject) == nullptr &&
         scene->GetDropPack(sample::kDropPackObject + 1) == nullptr;
}

bool ChiefHurt() {
  CSmBattleUnit* chief = Unit(kChief);
  return chief != nullptr && !chief->IsInDeathState() && chief->GetHP() < chief->GetMaxHP();
}

std::vector<SRoadStep> AutoFightSteps() {
  const SRoadStop* encounter = FindRoadStop("encounter");
  std::vector<SRoadStep> steps = encounter != nullptr ? encounter->m_pSteps() : std::vector<SRoadStep>();
  if (steps.empty()) return steps;
  // The finger stays on the attack button until the bandit has fallen.
  steps.back().m_Ready = HudReady;
  steps.back().m_Play = [](CRoadPlayer& player) {
    player.Queue([] {
      road::TouchDown(AttackButton());
      return true;
    });
    player.Queue([] {
      if (!Down(kBandit)) return false;
      road::TouchUp(AttackButton());
      return true;
    });
  };
  steps.push_back({"bandit down", [] { return Down(kBandit); }, HudReady,
                   [](CRoadPlayer& player) { player.QueueTap(AutoFightButton); }});
  // Mid-fight: the banner shows and the chief has taken the figure's blows.
  steps.push_back({"auto fight", [] { return SelfAutoFights() && BannerShows() && ChiefHurt(); }, [] { return true; },
                   [](CRoadPlayer& player) { player.TakePicture("auto fight"); }});
  steps.push_back({"loot picked", [] { return Down(kChief) && PacksGone() && BannerShows(); }, [] { return true; },
                   nullptr});
  return steps;
}

const bool kRegistered = RegisterRoadStop(
    {"auto fight", "on through the encounter: the bandit falls to the held attack; auto fight beats its chief and loots",
     &AutoFightSteps});

}  // namespace

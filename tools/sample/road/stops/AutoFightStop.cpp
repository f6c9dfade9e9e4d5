// Stop "auto fight": on through the encounter, the player holds the attack
// button beside the bandit until it falls, then taps the auto-fight button:
// the auto-fight banner shows and the own figure fights the bandit chief by
// itself until it falls too, then walks to the loot the two left on the
// ground, which the server takes away as the figure reaches each pack. Then
// the player leaves field combat with the HUD's exit button and confirms:
// the map is built again, the main screen is back with its buttons, chat
// strip and task tracker, and the player taps the village chief and talks.
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmDropPack.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

#include <memory>

namespace {

constexpr uint32_t kBandit = sample::kEncounterObject;
constexpr uint32_t kAutoFightChief = sample::kEncounterObject + 1;

CSmBattleUnit* Unit(uint32_t id) {
  CSmScene* scene = GetScene();
  return scene != nullptr ? dynamic_cast<CSmBattleUnit*>(scene->GetPersonByTag(id)) : nullptr;
}

CBattleControlDlg& AutoFightHud() { return GetUI()->m_BattleControlDlg; }

// Fallen: dead on the map, or gone from it during field combat (before the
// encounter the figure is not on the map yet).
bool Down(uint32_t id) {
  CSmBattleUnit* unit = Unit(id);
  if (unit != nullptr) return unit->IsInDeathState();
  return GetUI() != nullptr && road::Shows(AutoFightHud());
}

gx::GxNode* AutoFightAttackButton() {
  return GetUI() != nullptr ? AutoFightHud().GetMenuItem("bt_gongji_aniu") : nullptr;
}
gx::GxNode* AutoFightButton() { return GetUI() != nullptr ? AutoFightHud().GetMenuItem("bt_zidongzhandou") : nullptr; }

// The HUD with nothing over it.
bool AutoFightHudReady() { return GetUI() != nullptr && road::Shows(AutoFightHud()) && !road::WaitingShows(); }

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
  CSmBattleUnit* chief = Unit(kAutoFightChief);
  return chief != nullptr && !chief->IsInDeathState() && chief->GetHP() < chief->GetMaxHP();
}

gx::GxNode* ExitButton() { return GetUI() != nullptr ? AutoFightHud().GetMenuItem("bt_YuiChu_0") : nullptr; }

// The question of the exit button on a map of the ordinary rule.
constexpr char kExitQuestion[] = "是否退出?退出副本将扣除消耗！";

gx::GxNode* ExitOk() { return GetUI() != nullptr ? GetUI()->m_UIMessageBox.GetMenuItem("bt_ok") : nullptr; }

gx::GxNode* AutoFightVillageChief() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->FindNpcByAttrID(sample::kVillageChief) : nullptr;
}

// Out of field combat on the map built again: the main screen and its top
// bar instead of the HUD and the pad, and the village chief standing.
bool AutoFightMainScreenBack() {
  CSmScene* scene = GetScene();
  CSmUIBase* ui = GetUI();
  return road::OnMap() && !scene->IsNeedSyncBattleInfo() && road::Shows(ui->m_UIMain) && road::Shows(ui->m_UIMainUp) &&
         !road::Shows(AutoFightHud()) && !road::Shows(ui->m_BattleControlDlg_2) && AutoFightVillageChief() != nullptr;
}

std::vector<SRoadStep> AutoFightSteps() {
  const SRoadStop* encounter = FindRoadStop("encounter");
  std::vector<SRoadStep> steps = encounter != nullptr ? encounter->m_pSteps() : std::vector<SRoadStep>();
  if (steps.empty()) return steps;
  // The finger stays on the attack button until the bandit has fallen.
  steps.back().m_Ready = AutoFightHudReady;
  steps.back().m_Play = [](CRoadPlayer& player) {
    player.Queue([] {
      road::TouchDown(AutoFightAttackButton());
      return true;
    });
    player.Queue([] {
      if (!Down(kBandit)) return false;
      road::TouchUp(AutoFightAttackButton());
      return true;
    });
  };
  steps.push_back({"bandit down", [] { return Down(kBandit); }, AutoFightHudReady,
                   [](CRoadPlayer& player) { player.QueueTap(AutoFightButton); }});
  // Mid-fight: the banner shows and the chief has taken the figure's blows.
  steps.push_back({"auto fight", [] { return SelfAutoFights() && BannerShows() && ChiefHurt(); }, [] { return true; },
                   [](CRoadPlayer& player) { player.TakePicture("auto fight"); }});
  steps.push_back({"loot picked", [] { return Down(kAutoFightChief) && PacksGone() && BannerShows(); },
                   AutoFightHudReady, [](CRoadPlayer& player) { player.QueueTap(ExitButton); }});
  // The fight was left: the main screen that shows from then on is the one
  // that came back.
  auto left = std::make_shared<bool>(false);
  steps.push_back({"exit question", [] { return road::MessageBoxSays(kExitQuestion); }, [] { return true; },
                   [left](CRoadPlayer& player) {
                     *left = true;
                     player.QueueTap(ExitOk);
                   },
                   0, true});
  // The tracker and the chat strip slide in with the main screen's rows.
  steps.push_back({"main screen again", [left] { return *left && AutoFightMainScreenBack(); },
                   [] { return road::MainButtonAtRest("bt_zhuizong") && road::MainButtonAtRest("chat_text_wnd"); },
                   [](CRoadPlayer& player) { player.QueueTap(AutoFightVillageChief); }});
  steps.push_back(
      {"npc talk", [left] { return *left && road::NpcTalkLineTyped("left"); }, [] { return true; }, nullptr});
  return steps;
}

const bool kAutoFightRegistered = RegisterRoadStop(
    {"auto fight",
     "on through the encounter: the bandit falls to the held attack; auto fight beats its chief and loots; the "
     "player leaves the fight, back on the main screen, and talks to the village chief",
     &AutoFightSteps});

}  // namespace

// Stops "mission", "mission won" and "revive": on the first map the player
// taps the gate of the bandit camp; its talk makes the server order the
// camp's mission, whose map the client builds and fights on by itself.
// "mission": stage 1 starts in area 1 (the walking area 0 to 10 map units),
// its first bandits stand on the map and the start banner plays; once it has
// gone the HUD shows and the monsters' AI runs: a bandit walks towards the
// player by itself, and the player holds the attack button until one is hurt.
// "mission won": the player fights on, holding the attack in each area with
// the figure turned to the nearest bandit, pushing the pad right past a
// cleared area's edge and stopping the figure on the exit of a cleared stage
// (which hides as the next stage starts, the transfer's effect on the
// figure), until the mission is over. "revive": the player stands still among the
// bandits until its figure falls; the revive question asks the price, which
// the player pays, and the figure stands again, the price off the ingots and
// no gain rising over it. Still standing there, it falls again;
// the player refuses the dearer revive, and the server's answer to the given-up
// mission brings it back to the first map's main screen, standing at its
// full HP.
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/mission/CSmMissionScene.h"
#include "game/protocol/PlayerInfo.h"
#include "game/shell/CSmGameLayer.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSprite.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/MissionSteps.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFinished = 7;
constexpr int kStageCleared = 6;
// The pad is pushed this many points from the stick's middle, within its ring.
constexpr float kMissionPush = 30;
// Frames between two aims of the pad at where the figure walks.
constexpr unsigned kAimFrames = 4;
// The figure lines up with a monster whose map y is further off than this:
// its strikes reach along a narrow sector before it.
constexpr float kLineUp = 0.25f;
// A monster this near in x (map units) is struck whichever way the figure faces.
constexpr float kFaceAny = 0.2f;
// The pad walks the figure to a point this far ahead (map units), which it
// still reaches after the finger lifts.
constexpr float kPadStep = 0.8f;
// Where the exit fires, well within the game's reach of it (0.5 and 0.2 map units).
constexpr float kOnExitX = 0.3f;
constexpr float kOnExitY = 0.1f;
// The run-up to the exit starts this far beside it on its row (map units).
constexpr float kRunUp = 2.0f;

gx::GxNode* CampGate() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->FindNpcByAttrID(sample::kCampGate) : nullptr;
}

// The camp's mission, once its map is built with the own figure on it.
CSmMissionScene* Camp() {
  CSmMissionScene* scene = GetMissionScene();
  if (scene == nullptr || scene->GetMissionID() != sample::kCampMission || !road::MapShows()) return nullptr;
  return scene;
}

CSmBattleUnit* MissionSelf() {
  CSmMissionScene* camp = Camp();
  return camp != nullptr ? dynamic_cast<CSmBattleUnit*>(camp->GetSelfPlayer()) : nullptr;
}

// The living monsters of the mission on the map; hurt: only those below their full HP.
int Monsters(bool hurt = false) {
  CSmMissionScene* camp = Camp();
  if (camp == nullptr || camp->GetPersonLayer()->getChildren() == nullptr) return 0;
  int count = 0;
  for (gx::GxObject* object : *camp->GetPersonLayer()->getChildren()) {
    auto* unit = dynamic_cast<CSmBattleUnit*>(object);
    if (unit == nullptr || !unit->IsMonster() || unit->IsInDeathState()) continue;
    if (!hurt || unit->GetHP() < unit->GetMaxHP()) ++count;
  }
  return count;
}

// Every living monster's AI runs.
bool MonstersFight() {
  CSmMissionScene* camp = Camp();
  if (camp == nullptr || Monsters() == 0) return false;
  for (gx::GxObject* object : *camp->GetPersonLayer()->getChildren()) {
    auto* unit = dynamic_cast<CSmBattleUnit*>(object);
    if (unit == nullptr || !unit->IsMonster() || unit->IsInDeathState()) continue;
    if (unit->GetAIControl() == nullptr || !unit->GetAIControl()->IsPlay()) return false;
  }
  return true;
}

// Stage 1 in area 1: the walking area from the map's left edge (its margin)
// to 10 map units, the first bandits on the map, the start banner playing.
bool MissionStarts() {
  CSmMissionScene* camp = Camp();
  if (camp == nullptr || camp->GetStage() != 1 || camp->GetMissionState() != 1) return false;
  const gx::GxRect& walk = camp->GetPlayerMoveRect();
  return walk.getMinX() < 128 && std::abs(walk.getMaxX() - 10 * 128) < 1 && Monsters() > 0 &&
         camp->GetBattleShowTip()->IsStartBannerPlaying();
}

CBattleControlDlg& MissionHud() { return GetUI()->m_BattleControlDlg; }

// The HUD and the pad show, with nothing over them, the banner gone.
bool MissionControlsShow() {
  return Camp() != nullptr && GetUI() != nullptr && road::Shows(MissionHud()) &&
         road::Shows(GetUI()->m_BattleControlDlg_2) && !road::WaitingShows() &&
         !Camp()->GetBattleShowTip()->IsStartBannerPlaying();
}

gx::GxNode* MissionAttackButton() { return GetUI() != nullptr ? MissionHud().GetMenuItem("bt_gongji_aniu") : nullptr; }
gx::GxNode* MissionStick() {
  return GetUI() != nullptr ? GetUI()->m_BattleControlDlg_2.GetMenuItem("bt_control_direction") : nullptr;
}

bool Fights() { return MissionControlsShow() && MonstersFight() && Monsters(true) > 0; }

// Where each monster of the mission was first seen (map units), by tag.
std::map<int, gx::GxPoint> g_FirstSeen;
bool g_bWalked = false;

// A living monster has walked by itself: it stands this far (map units)
// closer to the own figure than where it was first seen, on the screen.
constexpr float kWalked = 0.5f;

bool OnScreen(gx::GxNode* node) {
  const float x = node->convertToWorldSpace(gx::GxPoint(0, 0)).x;
  return x >= 0 && x <= gx::GxDirector::sharedDirector()->getWinSize().width;
}

// Whether a monster has walked so since the mission started. The road tests
// the steps ahead every frame, so each monster is first seen where it spawned.
bool MonsterWalked() {
  CSmMissionScene* camp = Camp();
  CSmBattleUnit* self = MissionSelf();
  if (g_bWalked || camp == nullptr || self == nullptr) return g_bWalked;
  const gx::GxPoint own = self->GetMapPos();
  const auto away = [&own](const gx::GxPoint& at) { return std::hypot(at.x - own.x, at.y - own.y); };
  for (gx::GxObject* object : *camp->GetPersonLayer()->getChildren()) {
    auto* unit = dynamic_cast<CSmBattleUnit*>(object);
    if (unit == nullptr || !unit->IsMonster() || unit->IsInDeathState()) continue;
    const auto [first, fresh] = g_FirstSeen.emplace(unit->getTag(), unit->GetMapPos());
    if (!fresh && away(first->second) - away(unit->GetMapPos()) >= kWalked && OnScreen(unit)) g_bWalked = true;
  }
  return g_bWalked;
}

// The mission has come to that stage and state or further.
bool Reached(int stage, int state) {
  CSmMissionScene* camp = Camp();
  if (camp == nullptr) return false;
  return camp->GetStage() > stage || (camp->GetStage() == stage && camp->GetMissionState() >= state);
}

bool Won() {
  CSmMissionScene* camp = Camp();
  return camp != nullptr && camp->GetMissionState() == kFinished;
}

// The exit of the camp's stages; shown: only once it shows.
CSmNpc* Exit(bool shown = true) {
  CSmMissionScene* camp = Camp();
  if (camp == nullptr) return nullptr;
  for (gx::GxObject* object : *camp->GetPersonLayer()->getChildren()) {
    auto* npc = dynamic_cast<CSmNpc*>(object);
    if (npc != nullptr && npc->IsTransPoint() == CSmNpc::kExitTransferPoint && (npc->isVisible() || !shown))
      return npc;
  }
  return nullptr;
}

// The own figure shows the effect.
bool ShowsEffect(gx::GxNode* figure, int effectId) {
  if (figure == nullptr || figure->getChildren() == nullptr) return false;
  for (gx::GxObject* child : *figure->getChildren()) {
    auto* effect = dynamic_cast<CAtEffectPlayer*>(child);
    if (effect != nullptr && effect->GetEffectID() == effectId && effect->IsPlay()) return true;
  }
  return false;
}

// The second stage begun through the exit: the exit hidden again, the
// transfer's effect on the own figure.
bool ExitPassed() {
  CSmNpc* exit = Exit(false);
  return Reached(2, 1) && exit != nullptr && !exit->isVisible() &&
         ShowsEffect(MissionSelf(), CSmMissionScene::kTransferEffect);
}

// The one finger: on the attack button, on the pad pushed towards (dx, dy)
// or up.
struct SHand {
  enum EOn { kUp, kAttack, kPad } m_eOn = kUp;
  float m_fDx = 0;
  float m_fDy = 0;
  unsigned m_uFrames = 0;

  void Lift() {
    if (m_eOn == kAttack && MissionAttackButton() != nullptr) road::TouchUp(MissionAttackButton());
    if (m_eOn == kPad && MissionStick() != nullptr) road::TouchUp(MissionStick(), m_fDx, m_fDy);
    m_eOn = kUp;
  }
  void Attack() {
    if (m_eOn == kAttack || MissionAttackButton() == nullptr) return;
    Lift();
    road::TouchDown(MissionAttackButton());
    m_eOn = kAttack;
  }
  // The pad pushed towards the point, aimed again every few frames.
  void WalkTo(const gx::GxPoint& from, const gx::GxPoint& to) {
    if (MissionStick() == nullptr) return;
    if (m_eOn == kPad && ++m_uFrames % kAimFrames != 0) return;
    Lift();
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    m_fDx = kMissionPush * std::cos(angle);
    m_fDy = kMissionPush * std::sin(angle);
    road::TouchDown(MissionStick(), m_fDx, m_fDy);
    m_eOn = kPad;
  }
};

SHand g_Hand;

// The nearest living monster of the mission, or null.
CSmBattleUnit* NearestMonster(const gx::GxPoint& at) {
  CSmMissionScene* camp = Camp();
  CSmBattleUnit* nearest = nullptr;
  float best = 0;
  for (gx::GxObject* object : *camp->GetPersonLayer()->getChildren()) {
    auto* unit = dynamic_cast<CSmBattleUnit*>(object);
    if (unit == nullptr || !unit->IsMonster() || unit->IsInDeathState()) continue;
    const float d = std::hypot(unit->GetMapPos().x - at.x, unit->GetMapPos().y - at.y);
    if (nearest == nullptr || d < best) {
      nearest = unit;
      best = d;
    }
  }
  return nearest;
}

// Walks the figure to the point and stops it there: the pad pushed towards it
// until a pad's step is left, then the finger lifted, so that the figure's
// last step ends on the point.
std::optional<gx::GxPoint> g_Goal;  // while the pad is pushed towards it

void WalkAndStop(const gx::GxPoint& at, const gx::GxPoint& to) {
  if (std::hypot(to.x - at.x, to.y - at.y) > kPadStep) {
    g_Hand.WalkTo(at, to);
    g_Goal = to;
  } else {
    g_Hand.Lift();
    g_Goal.reset();
  }
}

// The exit fires when one of the scene's half-second looks finds the figure
// on it, which a figure walking to and fro across it may evade. The player
// therefore stops the figure on the exit: straight at it when it lies
// roughly along its row, else from a run-up point on its row first.
void StepOnto(const CSmBattleUnit& self, const gx::GxPoint& exit) {
  const gx::GxPoint at = self.GetMapPos();
  if (g_Hand.m_eOn == SHand::kPad && g_Goal) return WalkAndStop(at, *g_Goal);
  g_Hand.Lift();
  // The figure still finishes its last step.
  if (self.IsMoving()) return;
  const float dx = exit.x - at.x;
  const float dy = exit.y - at.y;
  if (std::abs(dx) < kOnExitX && std::abs(dy) < kOnExitY) return;
  if (std::hypot(dx, dy) > kPadStep && std::abs(dy) <= std::abs(dx) / 2) return WalkAndStop(at, exit);
  WalkAndStop(at, gx::GxPoint(exit.x + (dx > 0 ? -kRunUp : kRunUp), exit.y));
}

// One frame of the fight: the attack held while monsters fight, the figure
// first lined up with the nearest monster and turned to it; the pad pushed
// right out of a cleared area; the figure stopped on a cleared stage's exit;
// true once the mission is over and the finger lifted.
bool FightOn() {
  if (Won()) {
    g_Hand.Lift();
    return true;
  }
  CSmMissionScene* camp = Camp();
  CSmBattleUnit* self = MissionSelf();
  if (camp == nullptr || self == nullptr || !MissionControlsShow()) {
    g_Hand.Lift();
    return false;
  }
  const int state = camp->GetMissionState();
  const gx::GxPoint at = self->GetMapPos();
  if (state != kStageCleared) g_Goal.reset();
  if (state == 2 || state == 4) {
    g_Hand.WalkTo(at, gx::GxPoint(at.x + 1, at.y));
  } else if (state == kStageCleared) {
    if (CSmNpc* exit = Exit()) StepOnto(*self, exit->GetMapPos());
  } else if (CSmBattleUnit* monster = NearestMonster(at)) {
    const gx::GxPoint foe = monster->GetMapPos();
    const float side = foe.x < at.x ? -1.0f : 1.0f;
    // Facing: 1 right, 0 left.
    const bool away = std::abs(foe.x - at.x) >= kFaceAny && self->GetPersonDir() != (side > 0 ? 1 : 0);
    if (std::abs(foe.y - at.y) > kLineUp) {
      // A step up or down, a little towards the monster so that the figure faces it.
      g_Hand.WalkTo(at, gx::GxPoint(at.x + 0.3f * side, foe.y));
    } else if (away) {
      // The pad pushed towards the monster turns the figure to it.
      g_Hand.WalkTo(at, foe);
    } else {
      g_Hand.Attack();
    }
  } else {
    g_Hand.Attack();
  }
  return false;
}

std::vector<SRoadStep> MissionSteps() {
  return {
      {"camp gate", [] { return road::MapShows() && !road::NoticeShows() && CampGate() != nullptr; },
       [] { return true; }, [](CRoadPlayer& player) { player.QueueTap(CampGate); }},
      {"mission", MissionStarts, [] { return true; }, nullptr},
      // The banner gone: the HUD shows and the bandits' AI runs.
      {"mission fight", [] { return MissionControlsShow() && MonstersFight(); }, [] { return true; }, nullptr},
      // Their AI walks a bandit towards the own figure; the player then
      // holds the attack button.
      {"bandit walks", [] { return MissionControlsShow() && MonsterWalked(); }, [] { return true; },
       [](CRoadPlayer& player) {
         player.Queue([] {
           g_Hand.Attack();
           return true;
         });
       }},
      // Mid-fight: the held attack has hurt a bandit, looked at as its
      // first blow lands.
      {"bandit struck", Fights, Fights, nullptr, 2},
  };
}


}  // namespace

std::vector<SRoadStep> MissionWonSteps() {
  std::vector<SRoadStep> steps = MissionSteps();
  steps.back().m_Play = [](CRoadPlayer& player) { player.Queue(FightOn); };
  steps.push_back({"second area", [] { return Reached(1, 3); }, [] { return true; }, nullptr});
  steps.push_back({"stage cleared", [] { return Reached(1, kStageCleared); }, [] { return true; }, nullptr});
  steps.push_back({"second stage", ExitPassed, [] { return true; }, nullptr});
  steps.push_back({"last area", [] { return Reached(2, 3); }, [] { return true; }, nullptr});
  steps.push_back({"mission won", Won, [] { return true; }, nullptr});
  return steps;
}

namespace {

// The own figure has fallen; the revive question asks for the price the
// server's factor sets after that many revives.
bool ReviveAsked(int revives) {
  CSmBattleUnit* self = MissionSelf();
  const std::string price = std::to_string(sample::kReliveFactor * (revives + 1));
  return self != nullptr && self->IsInDeathState() && road::MessageBoxSays("复活需要" + price + "元宝，是否要复活继续战斗？");
}

// The own figure stands again at its full HP with the revive's buffer, the
// HUD back.
bool Revived() {
  CSmBattleUnit* self = MissionSelf();
  return self != nullptr && !self->IsInDeathState() && self->GetHP() == self->GetMaxHP() &&
         self->HasBuffer(sample::kReliveBuffer) && MissionControlsShow();
}

// The numbers of the notices rising now, the older above the newer.
std::vector<std::string> RisingNotices() {
  const CSmSceneNotifyTips& tips = GetUI()->m_SceneNotifyTips;
  std::vector<std::pair<float, std::string>> rising;
  for (const STipNumTable& slot : tips.GetSlots()) {
    if (slot.m_pImage == nullptr || !slot.m_pImage->isVisible() || slot.m_pLabel == nullptr ||
        !slot.m_pLabel->isVisible()) {
      continue;
    }
    rising.emplace_back(-slot.m_pLabel->getPositionY(), slot.m_pLabel->getString());
  }
  std::sort(rising.begin(), rising.end());
  std::vector<std::string> numbers;
  for (const auto& [y, number] : rising) numbers.push_back(number);
  return numbers;
}

// The own player's ingots; -1 outside the game.
long long Ingots() { return GetGame() != nullptr ? GetGame()->GetPlayerInfo()->GetPoint() : -1; }

long long g_llIngotsAsked = -1;

// The server's record after the revive: the price off the ingots held when
// it was asked, and no gain rising over the screen.
bool RevivePaid() { return Ingots() == g_llIngotsAsked - sample::kReliveFactor && RisingNotices().empty(); }

gx::GxNode* ReviveOk() { return GetUI()->m_UIMessageBox.GetMenuItem("bt_ok"); }
gx::GxNode* ReviveCancel() { return GetUI()->m_UIMessageBox.GetMenuItem("bt_cancel"); }

bool g_bReviveRefused = false;

// Out of the camp's mission after the refused revive, on the first map
// again: the own figure standing at its full HP, the main screen and its top
// bar up with their buttons at rest (the task tracker's among them) and the
// chat strip, the field-combat HUD and the question gone.
bool BackOnTheMainScreen() {
  CSmUIBase* ui = GetUI();
  if (!g_bReviveRefused || GetMissionScene() == nullptr || GetMissionScene()->GetMissionID() == sample::kCampMission ||
      !road::OnMap() || GetMissionScene()->GetMapID() != sample::kFirstMap || road::Shows(MissionHud()) ||
      road::Shows(ui->m_UIMessageBox)) {
    return false;
  }
  auto* self = dynamic_cast<CSmBattleUnit*>(GetMissionScene()->GetSelfPlayer());
  if (self == nullptr || self->IsInDeathState() || self->GetHP() != self->GetMaxHP()) return false;
  for (const char* button : {"bt_zhuizong", "bt_map", "bt_richang", "bt_chat"}) {
    if (road::MainButtonAtRest(button) == nullptr) return false;
  }
  gx::GxNode* chat = ui->m_UIMain.GetWindow("ChatWnd");
  return road::Shows(ui->m_UIMainUp) && chat != nullptr && road::AtRest(chat) != nullptr;
}

// The mission's steps to the start of its fight; from there on the player
// stands still.
std::vector<SRoadStep> StandStillSteps() {
  std::vector<SRoadStep> steps = MissionSteps();
  const auto fight = std::find_if(steps.begin(), steps.end(),
                                  [](const SRoadStep& step) { return std::string(step.m_pName) == "mission fight"; });
  steps.erase(fight + 1, steps.end());
  return steps;
}

SRoadStep RefuseStep(const char* name, int revives) {
  return {name, [revives] { return ReviveAsked(revives); }, [] { return true; },
          [](CRoadPlayer& player) {
            player.QueueTap(&ReviveCancel);
            player.Queue([] { return g_bReviveRefused = true; });
          },
          0, true};
}

std::vector<SRoadStep> ReviveSteps() {
  std::vector<SRoadStep> steps = StandStillSteps();
  steps.push_back({"revive question", [] { return ReviveAsked(0); }, [] { return true; },
                   [](CRoadPlayer& player) {
                     g_llIngotsAsked = Ingots();
                     player.QueueTap(&ReviveOk);
                   },
                   0, true});
  // Back on its feet, the revive paid.
  steps.push_back({"revived", [] { return Revived() && RevivePaid(); }, [] { return true; },
                   [](CRoadPlayer& player) { player.TakePicture("revived"); }});
  // The revive's shield gone, the bandits fell the figure again; the player
  // refuses the dearer revive.
  steps.push_back(RefuseStep("second revive question", 1));
  steps.push_back({"back on the first map", BackOnTheMainScreen, [] { return true; }, nullptr});
  return steps;
}

}  // namespace

std::vector<SRoadStep> FallAndRefuseSteps() {
  std::vector<SRoadStep> steps = StandStillSteps();
  steps.push_back(RefuseStep("revive question", 0));
  steps.push_back({"back on the first map", BackOnTheMainScreen, [] { return true; }, nullptr});
  return steps;
}

namespace {

const bool kMissionRegistered = RegisterRoadStop(
    {"mission", "taps the camp's gate; the camp's mission starts and its bandits fight the held attack",
     &MissionSteps});
const bool kWonRegistered = RegisterRoadStop(
    {"mission won", "on through the camp's mission, holding the attack, until it is won", &MissionWonSteps});
const bool kReviveRegistered = RegisterRoadStop(
    {"revive",
     "stands still among the camp's bandits until it falls; the paid revive brings it back, a refused one out",
     &ReviveSteps});

}  // namespace

// Stop "monster cast": on through the encounter, where the player strikes
// the bandit and uses its first skill from the field-combat HUD; once that
// skill has ended (a skill under way holds its user in place) the player
// pushes the direction pad down, and its figure steps away; the
// server answers the step with the bandit chief's flying skill. The chief
// turns to the player, to its right, and strikes, and its bolt flies from it
// towards the player: the stop's screen is the chief's strike with the bolt
// in flight, pictured while it flies.
#include "game/scene/CSmScene.h"
#include "game/scene/animation/ActionType.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmBullet.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxGeometry.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

constexpr uint32_t kMonsterCastChief = sample::kEncounterObject + 1;
// The pad is pushed this many points below the stick's middle, within its
// ring: the step leads away from the hunter, whose talk a stop next to him
// would open.
constexpr float kMonsterCastPush = 30;
// The own figure has stepped once it stands this far (map units) from where
// the pad was pushed; a pad step is 0.8.
constexpr float kMonsterCastStepped = 0.2f;
// Frames the chief's bolt is looked at before its picture: it flies about
// half a second to the player a little above its line; at 12 frames it is clear of
// the chief's strike, some way from its target.
constexpr unsigned kBoltLookFrames = 12;

// Where the own figure stood when the pad was pushed.
gx::GxPoint g_StartPos;

gx::GxNode* MonsterCastSkillButton() {
  return GetUI() != nullptr ? GetUI()->m_BattleControlDlg.GetMenuItem("bt_skill_4") : nullptr;
}

gx::GxNode* MonsterCastStick() {
  return GetUI() != nullptr ? GetUI()->m_BattleControlDlg_2.GetMenuItem("bt_control_direction") : nullptr;
}

// The field-combat HUD with its first skill button and the pad, once the
// waiting box of the bandit's talk, which takes every touch, has gone.
bool MonsterCastHudReady() {
  return GetUI() != nullptr && !road::WaitingShows() && road::Shows(GetUI()->m_BattleControlDlg) &&
         MonsterCastSkillButton() != nullptr &&
         road::Shows(*MonsterCastSkillButton()) && MonsterCastStick() != nullptr && road::Shows(*MonsterCastStick());
}

CSmBattleUnit* MonsterCastSelf() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? dynamic_cast<CSmBattleUnit*>(scene->GetSelfPlayer()) : nullptr;
}

// The own figure may walk: no skill of its own is under way.
bool SelfFree() {
  CSmBattleUnit* self = MonsterCastSelf();
  return self != nullptr && self->GetIntonatingSkills().empty() && self->GetCastReadySkills().empty() &&
         !self->IsMoving();
}

bool SelfStepped() {
  const CSmBattleUnit* self = MonsterCastSelf();
  return self != nullptr && gx::GxPoint(self->GetMapPos().x - g_StartPos.x, self->GetMapPos().y - g_StartPos.y)
                                    .getLength() >= kMonsterCastStepped;
}

// The chief's bolt on the map, or null.
CSmBullet* ChiefBolt() {
  CSmScene* scene = GetScene();
  gx::GxNode* layer = scene != nullptr ? scene->GetPersonLayer() : nullptr;
  gx::GxArray* children = layer != nullptr ? layer->getChildren() : nullptr;
  for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
    auto* bullet = dynamic_cast<CSmBullet*>(children->objectAtIndex(i));
    if (bullet != nullptr && bullet->GetOwnerID() == kMonsterCastChief) return bullet;
  }
  return nullptr;
}

// The own figure has stepped and the chief's bolt flies.
bool BoltFlies() { return SelfStepped() && ChiefBolt() != nullptr; }

// The chief strikes (its cast action) as its bolt leaves.
bool ChiefCasts() {
  CSmScene* scene = GetScene();
  CSmPerson* chief = scene != nullptr ? scene->GetPersonByTag(kMonsterCastChief) : nullptr;
  return BoltFlies() && chief != nullptr && chief->GetCurActType() == OBJ_ACTION_HIT;
}

std::vector<SRoadStep> MonsterCastSteps() {
  const SRoadStop* encounter = FindRoadStop("encounter");
  std::vector<SRoadStep> steps = encounter != nullptr ? encounter->m_pSteps() : std::vector<SRoadStep>();
  if (steps.empty()) return steps;
  steps.back().m_Ready = [] { return MonsterCastHudReady() && SelfFree(); };
  steps.back().m_Play = [](CRoadPlayer& player) {
    player.Queue([] {
      if (MonsterCastStick() == nullptr || MonsterCastSelf() == nullptr) return false;
      g_StartPos = MonsterCastSelf()->GetMapPos();
      road::TouchDown(MonsterCastStick(), 0, -kMonsterCastPush);
      return true;
    });
    player.Queue([] {
      if (MonsterCastStick() != nullptr) road::TouchUp(MonsterCastStick(), 0, -kMonsterCastPush);
      return true;
    });
  };
  // Its picture is taken while the bolt still flies.
  steps.push_back({"monster cast", ChiefCasts, BoltFlies, nullptr, kBoltLookFrames});
  return steps;
}

const bool kMonsterCastRegistered = RegisterRoadStop(
    {"monster cast", "on through the encounter: the player strikes and steps; the bandit chief's bolt flies at it",
     &MonsterCastSteps});

}  // namespace

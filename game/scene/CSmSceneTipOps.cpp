/*
 * Gives the battle tips their access to the map scene: mission control calls and the move
 * rectangle are forwarded, while banners and figure positions are worked out here. Leaving a lost
 * mission goes through the scene hooks rather than the scene. PlayBanner and IsBannerPlaying
 * belong together, the node returned by the first being the handle for the second.
 */
#include "game/scene/CSmSceneTipOps.h"

#include "game/data/CommonFunctions.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmPerson.h"
#include "gx/base/GxArray.h"
#include "gx/maps/GxTMXTiledMap.h"

gx::GxNode* CSmSceneTipOps::GetTiledMap() { return m_Scene.GetTiledMap(); }

gx::GxRect CSmSceneTipOps::GetPlayerMoveRect() { return m_Scene.GetPlayerMoveRect(); }

void CSmSceneTipOps::StartFight() { m_Scene.StartFight(); }

void CSmSceneTipOps::LeaveLostMission() {
  CSmSceneHooks& hooks = GetSceneHooks();
  // A team mission is left through the server, with the team.
  if (hooks.GetMissionMode() == 5) hooks.RequestLeaveMission();
  else hooks.LeaveMissionScene(11);
}

void CSmSceneTipOps::AbortMission() { m_Scene.AbortMission(); }

void CSmSceneTipOps::StartSlowMotion() { m_Scene.StartSlowMotion(); }

void CSmSceneTipOps::SetCanStopMission(bool can) { m_Scene.SetCanStopMission(can); }

gx::GxNode* CSmSceneTipOps::PlayBanner(gx::GxNode* parent, int effectId) {
  CAtEffectPlayer* banner = CAtEffectPlayer::create();
  parent->addChild(banner, 0);
  banner->Build(effectId);
  banner->Play(0, false, 1);
  return banner;
}

// The cast is unchecked, so the node must be one that PlayBanner returned and that still exists.
bool CSmSceneTipOps::IsBannerPlaying(gx::GxNode* banner) { return static_cast<CAtEffectPlayer*>(banner)->IsPlay(); }

gx::GxPoint CSmSceneTipOps::GetTipOrigin(CSmPerson* person) {
  // The height is the node's y plus the figure's own y offset plus half its content height: y 100,
  // offset 20 and height 80 give 160.
  return gx::GxPoint(person->getPositionX(),
                     person->getPositionY() + person->GetPlayerYPosOffset() + person->getContentSize().height / 2);
}

float CSmSceneTipOps::GetPersonX(CSmPerson* person) { return person->getPositionX(); }

int CSmSceneTipOps::GetPersonDir(CSmPerson* person) { return person->GetPersonDir(); }

bool CSmSceneTipOps::IsSelfPlayer(CSmPerson* person) { return person == m_Scene.GetSelfPlayer(); }

void CSmSceneTipOps::GetFigurePoints(std::vector<gx::GxPoint>& points) {
  // Cleared before the early return, so a scene without a person layer yields an empty list and
  // not the previous call's points.
  points.clear();
  gx::GxNode* layer = m_Scene.GetPersonLayer();
  if (!layer || !layer->getChildren()) return;
  for (gx::GxObject* object : *layer->getChildren()) {
    auto* person = dynamic_cast<CSmPerson*>(object);
    // Hidden figures and those under another node name give no point, so the list can be shorter
    // than the layer's child list.
    if (!person || !person->isVisible() || person->getName() != "CSmPerson") continue;
    // Figures report map coordinates; both axes are converted so that the caller gets screen
    // coordinates.
    const gx::GxPoint at = person->GetMapPos();
    points.emplace_back(static_cast<float>(MapXtoScreenX(at.x)), static_cast<float>(MapYtoScreenY(at.y)));
  }
}

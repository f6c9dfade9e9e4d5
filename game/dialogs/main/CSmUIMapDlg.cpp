/*
 * Shows the world map and turns a press on one of its buttons into a change of map. BuildDlg fills
 * two arrays with one index, the buttons and their map ids, and has to run before the rest.
 * RefreshMap finds the current map's index and stands the figure there; OnMapButton stores the
 * target and starts the walk, and the walk's end calls GoMap, which reads that target.
 */
#include "game/dialogs/main/CSmUIMapDlg.h"

#include <cstdlib>
#include <string>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodePlacement.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr float kWalkSeconds = 2.0f;
constexpr float kAvatarScale = 0.75f;
constexpr int kAvatarZOrder = 1000;
constexpr int kActionStand = 0;
constexpr int kActionWalk = 6;

}  // namespace

CSmUIMapDlg::CSmUIMapDlg() { SetTouchEnable(true); }

CSmUIMapDlg::~CSmUIMapDlg() = default;

bool CSmUIMapDlg::BuildDlg() {
  if (!BuildByXml("ui_map_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIMapDlg::OnClose));
  RegisterCallFuncRange("map_bt_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMapDlg::OnMapButton), 0, kMapButtons);
  for (int i = 0; i < kMapButtons; ++i) {
    m_pMapBtn[i] = GetMenuItem("map_bt_" + std::to_string(i));
    // A label without a number gives 0 through atoi, so its button gets map id 0.
    m_nMapID[i] = std::atoi(GetSignLabel(m_pMapBtn[i], "map_id_" + std::to_string(i)).c_str());
  }
  m_pCloseBtn = GetMenuItem("close_bt");
  ScaleNodeFromCenter(getChildByName(this, "main_dlg"), 1.09f);
  // Hidden from the start, so that the first hide changes nothing around it.
  CSmUIXMLBase::setVisible(false);
  return true;
}

void CSmUIMapDlg::setVisible(bool visible) {
  // Compared before the base call below changes the state. Hiding a map that is already hidden
  // must not switch the background and the bar under another dialog.
  if (visible != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(visible, true);
      ui->m_UIMainUp.SetBarHidden(visible, true);
    }
  }
  CSmUIXMLBase::setVisible(visible);
}

bool CSmUIMapDlg::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) {
  if (!isVisible() || touch == nullptr) return false;
  if (!IsTouchInRootWnd(touch->getLocation())) return false;
  return CSmUIXMLBase::gxTouchBegan(touch, event);
}

void CSmUIMapDlg::OnClose() { setVisible(false); }

// With equal ids the lowest button wins.
int CSmUIMapDlg::FindMapIndex(int mapId) const {
  for (int i = 0; i < kMapButtons; ++i) {
    if (m_nMapID[i] == mapId) return i;
  }
  return -1;
}

// Without a scene this gives -1, which FindMapIndex finds on no button unless a layout label says
// -1.
int CSmUIMapDlg::CurrentMap() const {
  const CSmScene* scene = GetScene();
  return scene != nullptr ? scene->GetSceneID().m_MapID : -1;
}

// Returns early on a map without a button and leaves the figure where it was.
void CSmUIMapDlg::RefreshMap() {
  const int index = FindMapIndex(CurrentMap());
  if (index < 0) return;
  if (m_pCloseBtn != nullptr) m_pCloseBtn->setEnabled(true);
  gx::GxNode* root = GetRootWnd();
  if (root == nullptr || m_pMapBtn[index] == nullptr) return;
  // The figure is built from the player once and found by its tag afterwards; later calls only set
  // its action, scale and place.
  if (root->getChildByTag(kAvatarTag) == nullptr) {
    CSmScene* scene = GetScene();
    CSmPerson* self = scene != nullptr ? scene->GetSelfPlayer() : nullptr;
    if (self == nullptr) return;
    CSmPlayer* avatar = CSmPlayer::create();
    if (avatar == nullptr) return;
    avatar->BuildFromPerson(self);
    root->addChild(avatar, kAvatarZOrder, kAvatarTag);
    m_pAvatar = avatar;
  }
  if (m_pAvatar == nullptr) return;
  m_pAvatar->ChangeAction(kActionStand, true);
  m_pAvatar->setScale(kAvatarScale);
  m_pAvatar->setPosition(m_pMapBtn[index]->getPosition());
}

void CSmUIMapDlg::OnMapButton(gx::GxObject* sender) {
  const int index = GetNameIndex(dynamic_cast<gx::GxNode*>(sender));
  // The index comes from the sender's name and is used on both arrays, so it is checked here.
  if (index < 0 || index >= kMapButtons) return;
  const int current = CurrentMap();
  // Pressing the current map's button leaves the dialog open and sends nothing.
  if (m_nMapID[index] == current) return;
  m_nTargetMap = m_nMapID[index];
  const int from = FindMapIndex(current);
  // Without a figure, or a button at either end, there is nothing to walk, so the change is asked
  // for at once.
  if (from < 0 || m_pAvatar == nullptr || m_pMapBtn[from] == nullptr || m_pMapBtn[index] == nullptr) {
    GoMap();
    return;
  }
  // A choice made while the figure still walks replaces the earlier one.
  m_pAvatar->stopAllActions();
  const gx::GxPoint target = m_pMapBtn[index]->getPosition();
  // The facing follows the two buttons, not the figure's present place: from x 300 to x 120 gives
  // 0, while a larger or equal target x gives 1.
  m_pAvatar->SetPersonDir(m_pMapBtn[from]->getPositionX() > target.x ? 0 : 1);
  m_pAvatar->ChangeAction(kActionWalk, true);
  m_pAvatar->runAction(gx::GxSequence::create(gx::GxMoveTo::create(kWalkSeconds, target),
                                              gx::GxCallFunc::create(this, gx::gxSelector(&CSmUIMapDlg::GoMap))));
}

void CSmUIMapDlg::GoMap() {
  if (CGameLayerOps* game = GetGameLayerOps()) game->ChangeMap(m_nTargetMap);
  setVisible(false);
}

/*
 * Gathers helpers that the competition dialogs call: thin wrappers for requests and scene lookups,
 * and larger ones for list rows, board figures and viewing another player. The wrappers check for
 * a missing scene, UI root, game layer or player record and then do nothing or return null or a
 * fixed value. No state is kept here; the figure and row helpers find their nodes again by tag.
 */
#include "game/dialogs/competition/CompetitionCommon.h"

#include <cstdint>

#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GameLayerOps.h"
#include "gx/base/GxArray.h"

namespace {

constexpr int kFigureTag = 100005;
constexpr float kFigureLift = 20;

}  // namespace

SActPlayerInfo* GetOwnPlayerInfo() { return GetSceneHooks().GetPlayerInfo(); }

uint32_t GetOwnGlobalID() {
  const SActPlayerInfo* own = GetOwnPlayerInfo();
  // Without a player record the result is 0xFFFFFFFF, so callers can compare ids without a null
  // check.
  return own != nullptr ? own->GetGID() : 0xFFFFFFFF;
}

void ShowCompetitionWaiting() { ShowGameWaiting(true); }

void SendBareToGame(uint16_t id) {
  SCC2GSMessageBase request;
  SendMsgClientToGameServer(id, request, false);
}

CSmBattleShowTip* GetSceneBattleTip() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->GetBattleShowTip() : nullptr;
}

CSmPlayer* GetOwnFigure() { return dynamic_cast<CSmPlayer*>(GetMyPlayer()); }

void CloseCompetitionDlgs() {
  if (CGameLayerOps* game = GetGameLayerOps()) game->CloseAllDlgs();
}

void ShowDeadWarBackdrop(bool show, bool delayed) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIDeadWar_BgDlg.ShowDlg(show, delayed);
}

void HideDeadWarDialogs() {
  if (CSmUIBase* ui = GetUI()) ui->HideDeadWarDlgs();
}

void SendCreditBoardQuery(uint8_t board, uint8_t subKind) {
  SCC2CS_QueryRoleCreditBoardInfo query;
  query.m_Board = board;
  query.m_RequestKind = subKind;
  SendMsgClientToCenterServer(NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo, query, false);
}

void ViewOtherPlayer(CSmUIRoleWnd* checkWnd, uint32_t gid, EViewBack back) {
  SCC2GS_ApplyPlayerInfo apply;
  apply.m_PlayerID = gid;
  SendMsgClientToGameServer(NMSG_C_GS_ApplyPlayerInfo, apply, false);
  ShowCompetitionWaiting();
  // The open dialogs are closed before the role page is shown, so the sweep comes ahead of the
  // page it makes room for. The request and the closing happen even when there is no role window.
  CloseCompetitionDlgs();
  if (checkWnd == nullptr) return;
  if (back == EViewBack::kArena) {
    checkWnd->SetNeedBackGymkhanaWnd(true);
  } else {
    checkWnd->SetNeedBackBoardWnd(true);
  }
  checkWnd->SetCheckPlayerID(gid);
  checkWnd->ShowRolePage();
}

// Climbs from the node through its parents until one has the marker child, whose user data holds
// the row number itself in place of a pointer. The nearest marker decides, and a value that does
// not fit a non-negative int gives -1.
int GetListRowOf(gx::GxNode* node) {
  for (gx::GxNode* at = node; at != nullptr; at = at->getParent()) {
    gx::GxNode* mark = at->getChildByTag(CSmUIXMLScrollBase::kCellIndexTag);
    if (mark == nullptr) continue;
    const auto row = reinterpret_cast<std::intptr_t>(mark->getUserData());
    return row < 0 || row > INT32_MAX ? -1 : static_cast<int>(row);
  }
  return -1;
}

std::vector<CSmUIXMLBase*> GetCellWindows(gx::GxNode* cell) {
  std::vector<CSmUIXMLBase*> windows;
  gx::GxArray* children = cell != nullptr ? cell->getChildren() : nullptr;
  if (children == nullptr) return windows;
  for (gx::GxObject* child : *children) {
    if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) windows.push_back(window);
  }
  return windows;
}

std::string BoardCardHeadName(int sex, int profession) {
  // Sex 1 with profession 3 gives "NanZhuJue3"; sex 0 with profession 3 gives "NvZhuJue3".
  return std::string(sex == 1 ? "NanZhuJue" : "NvZhuJue") + FormatToString("%d", profession);
}

bool ShowBoardFigure(gx::GxNode* image, int profession, int sex, const std::string& nameGbk, int fashionId) {
  if (image == nullptr) return false;
  // The old figure goes before the new one is created, so the image stays empty if creation fails.
  if (gx::GxNode* old = image->getChildByTag(kFigureTag)) image->removeChild(old, true);
  CSmPlayer* figure = CSmPlayer::create();
  if (figure == nullptr) return false;
  figure->BuildPlayer(sex, profession, nameGbk, fashionId, false);
  image->addChild(figure, 1, kFigureTag);
  figure->SetName("");
  figure->setPosition(gx::GxPoint(image->getContentSize().width / 2, kFigureLift));
  // SetName and setName are different methods: the first gets an empty string and the second the
  // player's name, so neither call replaces the other.
  figure->setName(nameGbk);
  return true;
}

uint32_t GetPlayerPower(const SActPlayerInfo& player) { return player.m_CharInfo.m_CreditBoard.m_Value4; }

/*
 * Answers questions about what the client shows at this moment by reading the UI object's dialogs,
 * the game layer's scene and the list of platform message boxes. Shows and AtRest are the two
 * basic tests; the screen predicates build on them, up to MainScreenShows, which joins OnMap,
 * VisibleDialogs and AtRest. No state is kept between calls, so an answer holds only for the
 * moment it is given, and callers ask again on a later frame. Returned nodes still belong to the
 * UI tree. A missing UI object is an ordinary answer (false, null or a shorter list), except that
 * TopBarSettled then says true and NpcTalkLineTyped needs the UI to exist.
 */
#include "tools/sample/road/RoadView.h"

#include "account_kit/screens/VelnorRegist2Controller.h"
#include "game/dialogs/login/SmUIHttpUpdate.h"
#include "game/dialogs/login/SmUILogo.h"
#include "game/scene/CSmScene.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"

namespace road {
namespace {

// The update screen's question before the download.
constexpr char kUpdateQuestion[] = "是否现在更新?";

// Searches depth first, the node itself before its children, so among nodes of the same name the
// first in child order wins. Visibility plays no part. A child that is no GxNode becomes null in
// the cast, which the null test at the top turns into "not found".
gx::GxNode* FindNamed(gx::GxNode* node, const std::string& name) {
  if (node == nullptr) return nullptr;
  if (node->getName() == name) return node;
  if (gx::GxArray* children = node->getChildren()) {
    for (gx::GxObject* child : *children) {
      if (gx::GxNode* found = FindNamed(dynamic_cast<gx::GxNode*>(child), name)) return found;
    }
  }
  return nullptr;
}

}  // namespace

// The dialogs are members of the UI object and exist even while off screen, so the parent tells
// whether one is attached at all. Only the node's own visible flag is read: a hidden ancestor goes
// unnoticed here, which is what AtRest climbs the tree for.
bool Shows(const gx::GxNode& node) { return node.getParent() != nullptr && node.isVisible(); }

CSmUIXMLBase* ListRowWindow(CSmUIXMLScrollBase* list, unsigned row) {
  CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
  gx::extension::GxTableViewCell* cell = table != nullptr ? table->cellAtIndex(row) : nullptr;
  if (cell == nullptr || cell->getChildren() == nullptr) return nullptr;
  for (gx::GxObject* child : *cell->getChildren()) {
    if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) return window;
  }
  return nullptr;
}

// The button comes back whether or not it is visible or still moving; a caller that needs it
// settled has to pass it through AtRest.
gx::GxNode* ListRowButton(CSmUIXMLScrollBase* list, unsigned row, const char* name) {
  CSmUIXMLBase* window = ListRowWindow(list, row);
  return window != nullptr ? window->GetMenuItem(name) : nullptr;
}

// The names come in table order, not drawing order. MainScreenShows compares the whole result with
// "main", "main up", so renaming or reordering those two entries breaks it, and a dialog absent
// from the table cannot count as standing over the main screen.
std::vector<std::string> VisibleDialogs() {
  std::vector<std::string> names;
  if (StartScreenShows<CSmUILogo>()) names.emplace_back("logo");
  if (StartScreenShows<CSmUIHttpUpdate>()) names.emplace_back("update");
  // The start-up screens are children of the game layer, not of the UI object, so their names are
  // returned even when there is no UI yet.
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return names;
  const std::pair<const char*, const gx::GxNode*> dialogs[] = {
      {"main", &ui->m_UIMain},
      {"main up", &ui->m_UIMainUp},
      {"login", &ui->m_UILogin},
      {"account selection", &ui->m_UILogin_SelAccounts},
      {"kit login", &ui->m_UIKitLogin},
      {"kit registration", &ui->m_UIKitRegist},
      {"kit recovery", &ui->m_UIKitFind},
      {"kit reset", &ui->m_UIKitReset},
      {"kit binding", &ui->m_UIKitBinding},
      {"kit payment", &ui->m_UIKitPay},
      {"registration", &ui->m_UILogin_Register},
      {"server selection", &ui->m_UILogin_SelServer},
      {"character list", &ui->m_UIListCharacterDlg},
      {"character creation", &ui->m_UIPlayerCreate},
      {"role selection", &ui->m_UIRoleSelectDlg},
      {"loading", &ui->m_UILoading},
      {"waiting", &ui->m_UIMessageWaiting},
      {"message box", &ui->m_UIMessageBox},
      {"notice", &ui->m_UIGongGaoDlg},
      {"preload", &ui->m_UIPreloadDlg},
      {"background", &ui->m_UICommonBgDlg},
      {"role", &ui->m_UIRoleWnd},
      {"inspect role", &ui->m_UICheckRoleWnd},
      {"item tip", &ui->m_UIItemTip},
      {"equipment tip", &ui->m_UIEquipTip},
      {"gem tip", &ui->m_UIGemTip},
      {"better equipment", &ui->m_UIEquipGetTipsDlg},
      {"item use", &ui->m_UIMsgItemUse},
      {"skills", &ui->m_SkillLearnDlg},
      {"lineup", &ui->m_UILineup},
      {"foster", &ui->m_UIFosterDlg},
      {"fate", &ui->m_UIMingGeDlg},
      {"summon", &ui->m_UIMingGeZhaoHun},
      {"devour", &ui->m_UIMingGeHeCheng},
      {"strengthening", &ui->m_UIEquipStrongDlg},
      {"equipment chooser", &ui->m_UIEquipAdornChildDlg},
      {"fashion dress", &ui->m_FashionDressDlg},
      {"battle screen", &ui->m_UIBattle},
      {"battle hud", &ui->m_BattleControlDlg},
      {"direction pad", &ui->m_BattleControlDlg_2},
      {"auto-fight banner", &ui->m_InnerWnd},
      {"world map", &ui->m_UIMapDlg},
      {"day task", &ui->m_UIDayTaskDlg},
      {"mail", &ui->m_MailDlg},
      {"chat", &ui->m_ChatTotalDlg},
      {"emoticons", &ui->m_UIExpressionSelectDlg},
      {"arena", &ui->m_UIGymkhana},
      {"ranking board", &ui->m_UICreditBaord},
      {"dead-war backdrop", &ui->m_UIDeadWar_BgDlg},
      {"dead-war overview", &ui->m_UIDeadWar_ViewDlg},
      {"dead-war groups", &ui->m_UIDeadWar_SelGroupDlg},
      {"dead-war result", &ui->m_UIDeadWar_ResultDlg},
      {"dead-war bonus", &ui->m_UIDeadWar_WinAttrAddDlg},
      {"story", &ui->m_UIGutTalk},
      {"npc shop", &ui->m_UINpcShop},
      {"stages", &ui->m_UIMissionSelDlg},
      {"elite stages", &ui->m_UIJingYingMissionSelDlg},
      {"activity window", &ui->m_UIActivitySelWnd},
      {"activity stages", &ui->m_UIActivityMissionDlg},
      {"expedition selection", &ui->m_UITeamEyptSel},
      {"team room", &ui->m_UIEyptCreate},
      {"settlement", &ui->m_UIMissionSucceed},
      {"card flip", &ui->m_BattleRandAwardDlg},
      {"dungeon end", &ui->m_FuBenJieShuDlg},
      {"guide message", &ui->m_UINewHandMessage},
      {"level up", &ui->m_UILevelUp},
      {"home", &ui->m_UIHome},
      {"home rewards", &ui->m_UIHomeRewardViewer},
      {"recharge", &ui->m_UIPayDlg},
      {"VIP privileges", &ui->m_UINewVipRightsShow},
      {"VIP list", &ui->m_UIVipShop},
      {"VIP description", &ui->m_UIVipDesc},
      {"mall", &ui->m_UIMallDlg},
      {"mall purchase", &ui->m_UIMallBuyItemDlg},
      {"settings", &ui->m_UISettings},
      {"dynamic activities", &ui->m_DynamicActivityDlg},
      {"lottery", &ui->m_ActivityRewardDlg},
      {"lottery prizes", &ui->m_ActivityGetRewardDlg},
      {"world boss", &ui->m_UIBoss},
      {"boss panel", &ui->m_UIBossInner},
      {"boss ranking", &ui->m_UIBossResult},
      {"item picker", &ui->m_UIItemSourceDlg},
      {"big heroes", &ui->m_UIBigHeroDlg},
      {"silver for ingots", &ui->m_UIZhaoCaiShenFuDlg},
      {"helper guide", &ui->m_UI360Helper},
      {"welfare", &ui->m_UIFuLiDlg},
      {"login days", &ui->m_UIFuLiNewDlg},
      {"reward centre", &ui->m_UIJiangLi},
  };
  for (const auto& [name, node] : dialogs) {
    if (Shows(*node)) names.emplace_back(name);
  }
  return names;
}

// The side completes the window's name: "left" looks up "talk_dlg_left". The UI must exist, as it
// is used without a test.
bool NpcTalkLineTyped(const char* side) {
  CSmUIGutTalk& talk = GetUI()->m_UIGutTalk;
  CSmUIXMLBase* window = talk.GetWindow(std::string("talk_dlg_") + side);
  return Shows(talk) && talk.IsNpcTalk() && window != nullptr && window->isVisible() && !talk.IsTyping();
}

// A slide usually runs on a container, so the node's own action count can be 0 while it moves
// across the screen; hence the climb to the root. One running action of any kind on the way gives
// null. A null node skips the loop and comes back as null, so look-ups can be passed in untested.
gx::GxNode* AtRest(gx::GxNode* node) {
  for (gx::GxNode* at = node; at != nullptr; at = at->getParent()) {
    if (!at->isVisible() || at->numberOfRunningActions() != 0) return nullptr;
  }
  return node;
}

gx::GxNode* MainButtonAtRest(const std::string& name) {
  return AtRest(GetUI() != nullptr ? GetUI()->m_UIMain.Find(name) : nullptr);
}

// Unlike MainButtonAtRest, this also finds a button that is hidden or still sliding.
gx::GxNode* TopBarButton(const std::string& name) {
  return GetUI() != nullptr ? FindNamed(&GetUI()->m_UIMainUp, name) : nullptr;
}

bool OnMap() { return MapShows() && !NoticeShows() && !WaitingShows(); }

// With no UI, or no menu row, nothing can slide, so the bar counts as settled.
bool TopBarSettled() {
  if (GetUI() == nullptr) return true;
  const CSmUIMainUp& bar = GetUI()->m_UIMainUp;
  return !bar.IsInsertMenuGif() && (bar.GetActDown() == nullptr || bar.GetActDown()->numberOfRunningActions() == 0);
}

bool MainScreenShows() {
  // OnMap has to come first: it is true only when the UI exists, which the lines below rely on.
  // The list must match exactly, so one more visible dialog, such as "chat", makes the answer
  // false.
  if (!OnMap() || VisibleDialogs() != std::vector<std::string>{"main", "main up"}) return false;
  CSmUIMainUp& bar = GetUI()->m_UIMainUp;
  return Shows(bar) && !bar.IsBarHidden() && AtRest(bar.GetMainMenuBtn()) != nullptr &&
         MainButtonAtRest("bt_System") != nullptr && AtRest(GetUI()->m_UIMain.Find("ChatWnd")) != nullptr &&
         MainButtonAtRest("bt_zhuizong") != nullptr;
}

bool WaitingShows() { return GetUI() != nullptr && Shows(GetUI()->m_UIMessageWaiting); }

bool NoticeShows() { return GetUI() != nullptr && Shows(GetUI()->m_UIGongGaoDlg); }

bool MessageBoxSays(const std::string& text) {
  if (GetUI() == nullptr || !Shows(GetUI()->m_UIMessageBox)) return false;
  const CSmLabel* label = GetUI()->m_UIMessageBox.GetLabel("label_text");
  return label != nullptr && label->getString() == text;
}

// The pointer refers to an element of the caller's vector, so it lasts only while that vector
// lives unchanged. The list is copied there because a local copy would be gone on return.
const gx::GxShownMessageBox* NewestBox(std::vector<gx::GxShownMessageBox>& boxes) {
  boxes = gx::GxMessageBoxes::shown();
  return boxes.empty() ? nullptr : &boxes.back();
}

bool UpdateQuestionShows() {
  std::vector<gx::GxShownMessageBox> boxes;
  const gx::GxShownMessageBox* box = NewestBox(boxes);
  // Part of the message is enough here, whereas BindQuestionShows compares the whole title.
  return box != nullptr && box->message.find(kUpdateQuestion) != std::string::npos;
}

bool BindQuestionShows() {
  std::vector<gx::GxShownMessageBox> boxes;
  const gx::GxShownMessageBox* box = NewestBox(boxes);
  return box != nullptr && box->title == VelnorRegist2Controller::kBindQuestion;
}

// Only the newest platform box is judged. If that is the update or binding question, an older box
// beneath it is not reported and the game's own message box is looked at next.
std::string UnexpectedMessage() {
  std::vector<gx::GxShownMessageBox> boxes;
  const gx::GxShownMessageBox* box = NewestBox(boxes);
  if (box != nullptr && box->message.find(kUpdateQuestion) == std::string::npos && !BindQuestionShows()) {
    return box->title + ": " + box->message;
  }
  CSmUIBase* ui = GetUI();
  if (ui != nullptr && Shows(ui->m_UIMessageBox)) {
    CSmLabel* label = ui->m_UIMessageBox.GetLabel("label_text");
    // The prefix keeps the result non-empty even when the box has no label, since an empty string
    // means that no message is up.
    return "message box: " + (label != nullptr ? label->getString() : std::string());
  }
  return "";
}

bool MapShows() {
  CSmGameLayer* game = GetGame();
  // The order matters: the game layer is tested before its scene is read, and the UI before its
  // loading screen. Map ID 0 counts as a map, a negative one does not.
  return game != nullptr && game->GetScene()->IsBuild() && game->GetScene()->GetMapID() >= 0 &&
         game->GetScene()->GetSelfPlayer() != nullptr && GetUI() != nullptr && !Shows(GetUI()->m_UILoading);
}

}  // namespace road

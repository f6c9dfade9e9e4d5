/*
 * Keeps the last reply for each board type and shows one type at a time through three page
 * windows. A tab click goes to SelectType, which switches the type, marks the board as waiting and
 * sends the query. SetCreditBoardInfo stores the reply and, if the board was waiting, calls
 * setVisible, which refreshes the texts, figure, list and tabs before showing the matching page.
 * The pages read their rows back from the lists stored here, so a reply must be stored before a
 * page is refreshed.
 */
#include "game/dialogs/competition/CUICreditBaord.h"

#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/main/CSmUICommonBg.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "game/data/TextConvert.h"

namespace {

// Matched by index with m_Pages, so both need the same length.
constexpr uint8_t kPageTypes[] = {0, 7, 8};

// A tab: its type, its button and its big and small title pictures.
struct STab {
  uint8_t type;
  const char* button;
  const char* big;
  const char* small;
};
// The button names must match those BuildDlg registers, and each type must be one a page was built
// with, or CurPage finds nothing for it.
constexpr STab kTabs[] = {{0, "bt_JingJi", "pic_JingJi", "pic_jingji_xiao"},
                          {7, "bt_DengJi", "pic_Level", "pic_dengji_xiao"},
                          {8, "bt_PlayerCore", "pic_txt", "pic_zhandou_xiao"}};

}  // namespace

// This body runs before the member pages are destroyed, so the parent node is not left holding
// pointers to them.
CUICreditBaord::~CUICreditBaord() {
  for (CUICreditSubWnd& page : m_Pages) {
    if (page.getParent() != nullptr) page.removeFromParentAndCleanup(true);
  }
}

void CUICreditBaord::SetDialogs(CSmUICommonBgDlg* background, CSmUIRoleWnd* checkWnd) {
  m_pBackground = background;
  m_pRoleWnd = checkWnd;
}

bool CUICreditBaord::BuildDlg() {
  if (!BuildByXml("ui_PaiHang.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CUICreditBaord::OnCloseClicked));
  RegisterCallFunc("bt_JingJi", static_cast<gx::SEL_CALLFUNC>(&CUICreditBaord::OnJingJiClicked));
  RegisterCallFunc("bt_DengJi", static_cast<gx::SEL_CALLFUNC>(&CUICreditBaord::OnDengJiClicked));
  RegisterCallFunc("bt_PlayerCore", static_cast<gx::SEL_CALLFUNC>(&CUICreditBaord::OnPlayerCoreClicked));
  gx::GxNode* tip = GetLabel("scrolltip");
  gx::GxNode* root = GetRootWnd();
  for (size_t i = 0; i < std::size(m_Pages); ++i) {
    CUICreditSubWnd& page = m_Pages[i];
    if (root != nullptr) root->addChild(&page, (tip != nullptr ? tip->getZOrder() : 0) + 10);
    page.BuildDlg(this, kPageTypes[i]);
    if (tip != nullptr) page.setPosition(tip->getPosition());
    page.SetShow(false);
  }
  ResetNodeEffect(GetImage("pic_yuandi"), kStandCircleEffect, kNodeEffectZ, kStandCircleEffectTag);
  SetTouchEnable(true);
  return true;
}

const std::vector<SCreditBoardRoleInfo>& CUICreditBaord::GetCreditBoardRoleInfoList(uint8_t type) const {
  static const std::vector<SCreditBoardRoleInfo> kNone;
  // A type above 8 reads the list of type 0; a type with no reply yet gives the shared empty list,
  // so the returned reference stays valid.
  const auto found = m_Lists.find(type > 8 ? 0 : type);
  return found != m_Lists.end() ? found->second : kNone;
}

// The pointer leads into the stored list and must not be kept across a reply, which replaces that
// list. A caller that uses -1 for "no row" has to check it first, because here it yields the first
// entry.
const SCreditBoardRoleInfo* CUICreditBaord::GetRoleInfo(uint8_t type, int row) const {
  const std::vector<SCreditBoardRoleInfo>& list = GetCreditBoardRoleInfoList(type);
  const size_t at = row < 0 ? 0 : static_cast<size_t>(row);
  return at < list.size() ? &list[at] : nullptr;
}

void CUICreditBaord::QueryBoard(uint8_t type) {
  SendCreditBoardQuery(type == kCurrentType ? m_CurType : type, 1);
  ShowCompetitionWaiting();
}

// The type changes at once, before the reply arrives, so a second click on the same tab sends
// nothing more.
void CUICreditBaord::SelectType(uint8_t type) {
  if (type == m_CurType) return;
  m_CurType = type;
  SetWaitOpen(true);
  QueryBoard(type);
}

void CUICreditBaord::SetCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply) {
  m_Lists[reply.m_BoardKind] = reply.m_List1;
  // The reply counts places from 0: rank 0 becomes place 1, and 0xFFFFFFFF becomes kNoPlace, which
  // lies past kLastShownPlace and so reads as not ranked.
  m_nOwnRank = reply.m_Rank == 0xFFFFFFFF ? kNoPlace : static_cast<int>(reply.m_Rank + 1);
  const SActPlayerInfo* own = GetOwnPlayerInfo();
  m_nOwnValue = own != nullptr ? static_cast<int>(GetPlayerPower(*own)) : 0;
  // A reply nobody waits for only updates the stored data; it does not open the board.
  if (m_bWaitOpen) {
    setVisible(true);
    m_bWaitOpen = false;
  }
}

CUICreditSubWnd* CUICreditBaord::CurPage() {
  for (CUICreditSubWnd& page : m_Pages) {
    if (page.GetType() == m_CurType) return &page;
  }
  return nullptr;
}

void CUICreditBaord::RefreshSelfInfo() {
  if (CSmLabel* place = GetLabel("lab_PaiMing")) {
    // Places 1 to 20 show; no place, and none yet, read "not ranked".
    if (m_nOwnRank >= 1 && m_nOwnRank <= kLastShownPlace) {
      place->SetStringFormat("%d", m_nOwnRank);
    } else {
      place->SetStringFormat("%s", UTF8ToGB18030("未上榜").c_str());
    }
  }
  if (CSmLabel* power = GetLabel("lab_ZhanLi")) power->SetStringFormat("%d", m_nOwnValue);
  // The figure follows the first entry because RefreshList below puts the selection back on row 0.
  if (const SCreditBoardRoleInfo* first = GetRoleInfo(m_CurType, 0)) {
    ShowRoleAvatar(EntryProfession(*first), EntrySex(*first), first->m_Base.m_strName, EntryFashion(*first));
    SetCurPlayerID(EntryGID(*first));
  }
  if (CUICreditSubWnd* page = CurPage()) {
    page->RefreshList();
    page->PlayListAction();
  }
  RefreshTabs();
}

void CUICreditBaord::RefreshTabs() {
  for (const STab& tab : kTabs) {
    gx::GxMenuItem* button = GetMenuItem(tab.button);
    if (button == nullptr) continue;
    const bool current = tab.type == m_CurType;
    // The current tab is disabled, leaving only the other boards to be chosen.
    button->setEnabled(!current);
    SetNodeShown(getChildByName(button, tab.big), current);
    SetNodeShown(getChildByName(button, tab.small), !current);
  }
}

bool CUICreditBaord::ShowRoleAvatar(int profession, int sex, const std::string& name, int fashionId) {
  gx::GxNode* image = GetImage("pic_role");
  if (image == nullptr) return false;
  if (!ShowBoardFigure(image, profession, sex, name, fashionId)) return false;
  ++m_nFigureBuilds;
  return true;
}

void CUICreditBaord::setVisible(bool show) {
  if (m_pBackground != nullptr) m_pBackground->ShowBg(show, true);
  if (!show) {
    for (CUICreditSubWnd& page : m_Pages) page.setVisible(false);
    CSmUIXMLBase::setVisible(false);
    return;
  }
  RefreshSelfInfo();
  ShowBoard();
  CSmUIXMLBase::setVisible(true);
}

void CUICreditBaord::ShowBoard() {
  if (m_pBackground != nullptr) m_pBackground->ShowBg(true, true);
  for (CUICreditSubWnd& page : m_Pages) {
    if (page.GetType() == m_CurType) {
      // SetShow rather than the page's setVisible, which would load the list a second time after
      // RefreshSelfInfo has just done so.
      page.SetShow(true);
    } else {
      page.setVisible(false);
    }
  }
  CSmUIXMLBase::setVisible(true);
}

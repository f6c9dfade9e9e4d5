// The big-hero page: build, the list and detail pages, the list rows and
// the view button.
#include "game/dialogs/heroes/CSmUIBigHeroChild1Dlg.h"

#include "game/data/CBigHeroAttrTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/heroes/BigHeroFigure.h"
#include "game/dialogs/heroes/CSmUIBigHeroDlg.h"
#include "game/dialogs/missions/CSmUIBigHeroChild2Dlg.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/role/RoleBar.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodePlacement.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxProgressTimer.h"

namespace {

constexpr int kExpBarZ = 10;
constexpr int kRowFigureZ = 10;
constexpr float kRowFigureScale = 5.0f / 6.0f;
const char* const kExpBarImage = "set:NewCommon_17 image:pic_hong";
// Indexed by row, not by hero id, so the pictures match the names as long as the heroes arrive in
// this order.
const char* const kRowNames[CSmUIBigHeroChild1Dlg::kRowNameImages] = {
    "set:UI_New_GuanQia_30 image:pic_ming12", "set:UI_New_GuanQia_30 image:pic_ming11",
    "set:UI_New_GuanQia_30 image:pic_ming10", "set:UI_New_GuanQia_30 image:pic_ming9",
    "set:UI_New_GuanQia_30 image:pic_ming2",  "set:UI_New_GuanQia_30 image:pic_ming1",
    "set:UI_New_GuanQia_30 image:pic_ming13", "set:UI_New_GuanQia_30 image:pic_ming8",
    "set:UI_New_GuanQia_30 image:pic_ming7",  "set:UI_New_GuanQia_30 image:pic_ming6"};

}  // namespace

CSmUIBigHeroChild1Dlg::~CSmUIBigHeroChild1Dlg() {
  // The figures were never on a scene: their schedules and actions, which
  // hold them too, stop here, as a node's removal from a scene stops them.
  for (auto& [shape, figure] : m_FigureCache) {
    // Cleanup must come before release: release gives up the reference taken in UpdateBigHeroInfo,
    // and the figure may be destroyed by it.
    figure->cleanup();
    figure->release();
  }
}

CSmPlayer* CSmUIBigHeroChild1Dlg::GetCachedFigure(int32_t shape) const {
  const auto found = m_FigureCache.find(shape);
  // The cache keeps its reference; a caller that needs the figure beyond the page's life has to
  // retain it.
  return found != m_FigureCache.end() ? found->second : nullptr;
}

bool CSmUIBigHeroChild1Dlg::BuildDlg() {
  if (!BuildByXml("ui_DaXiaA1.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // This button sits in the list rows, so its handler needs the sender to find out which row was
  // pressed. The other handlers take no sender and work without a row.
  RegisterCallFuncWithSender("bt_chakan", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIBigHeroChild1Dlg::OnViewClicked));
  RegisterCallFunc("bt_fanhui", static_cast<gx::SEL_CALLFUNC>(&CSmUIBigHeroChild1Dlg::OnBackClicked));
  RegisterCallFunc("bt_yaoqing", static_cast<gx::SEL_CALLFUNC>(&CSmUIBigHeroChild1Dlg::OnInviteClicked));
  RegisterCallFunc("bt_xueyi", static_cast<gx::SEL_CALLFUNC>(&CSmUIBigHeroChild1Dlg::OnLearnClicked));
  RegisterCallFunc("bt_gold", static_cast<gx::SEL_CALLFUNC>(&CSmUIBigHeroChild1Dlg::OnItemClicked));
  RegisterCallFunc("bt_qianduo", static_cast<gx::SEL_CALLFUNC>(&CSmUIBigHeroChild1Dlg::OnGoToItemMissionClicked));
  // Both pages are looked up before CreateExpBar, which takes the bar's position from the detail
  // page.
  m_pListPage = GetWindow("A1_zuo");
  m_pInfoPage = GetWindow("DaXiaA2_dlg");
  m_nSelHero = -1;
  CreateExpBar();
  return true;
}

// The bar lies on the dialog's root window, at the place the detail page
// marks for it.
void CSmUIBigHeroChild1Dlg::CreateExpBar() {
  // Without the mark or the root window no bar is made and m_pExpBar stays null, which
  // ShowHeroInfo checks for.
  gx::GxNode* mark = m_pInfoPage != nullptr ? m_pInfoPage->FindWnd("pic_hvtu") : nullptr;
  if (mark != nullptr && GetRootWnd() != nullptr) {
    m_pExpBar = CreateRoleBar(GetRootWnd(), kExpBarImage, mark->getPosition(), kExpBarZ);
  }
}

CSmUIXMLBase* CSmUIBigHeroChild1Dlg::ListWindow() const {
  return m_pListPage != nullptr ? m_pListPage->GetScrollWindow("scroll_list") : nullptr;
}

void CSmUIBigHeroChild1Dlg::ShowDlg(bool show) {
  // The mark serves as the position for the experience bar, so its own picture is kept out of
  // sight.
  if (m_pInfoPage != nullptr) SetNodeShown(m_pInfoPage->FindWnd("pic_hvtu"), false);
  setVisible(show);
  if (!show) {
    // The pages are hidden one by one besides the dialog itself, because UpdateBigHeroInfo asks
    // each page whether it is visible before redrawing it.
    SetNodeShown(m_pListPage, false);
    SetNodeShown(m_pInfoPage, false);
    SetNodeShown(ListWindow(), false);
    return;
  }
  // Opening starts on the list page, whatever page was in view at closing. The scroll window is
  // shown separately because hiding turned it off separately.
  ShowHeroList();
  SetNodeShown(ListWindow(), true);
}

void CSmUIBigHeroChild1Dlg::ShowPage(bool listPage) {
  // Visibility is switched before the page is filled: RefreshHeroList returns at once while the
  // list page is hidden.
  SetNodeShown(m_pListPage, listPage);
  SetNodeShown(m_pInfoPage, !listPage);
  if (listPage) {
    ShowListPage();
  } else {
    ShowInfoPage();
  }
}

void CSmUIBigHeroChild1Dlg::ShowListPage() {
  SetNodeShown(m_pListPage, true);
  RefreshHeroList();
}

void CSmUIBigHeroChild1Dlg::ShowInfoPage() {
  SetNodeShown(m_pInfoPage, true);
  RefreshHeroInfo();
}

void CSmUIBigHeroChild1Dlg::ShowRowFigure(gx::GxNode* holder, const SMonsterAttr& monster) {
  if (holder == nullptr) return;
  // A row is drawn again for whichever hero it now stands for, so the holder is emptied first;
  // otherwise the figures would overlap.
  holder->removeAllChildrenWithCleanup(true);
  if (CSmPlayer* figure = PutBigHeroFigure(holder, monster, kRowFigureZ, kRowFigureScale)) figure->setVisible(true);
}

void CSmUIBigHeroChild1Dlg::RefreshHeroList() {
  auto* list = dynamic_cast<CSmUIXMLScrollBase*>(ListWindow());
  if (m_pListPage == nullptr || !m_pListPage->isVisible() || list == nullptr || list->GetTableView() == nullptr) return;
  // One row per hero received. The move-in action follows the refresh, so that it plays on the new
  // rows.
  list->RefreshTableView(static_cast<int>(m_Heroes.m_Heroes.size()), true, true);
  list->GetTableView()->PlayCellsMoveInAction(kCellsMoveSeconds, kCellsDelayStep);
}

void CSmUIBigHeroChild1Dlg::RefreshHeroInfo() {
  if (const SBigHeroInfo* hero = SelectedHero()) ShowHeroInfo(*hero);
}

const SBigHeroInfo* CSmUIBigHeroChild1Dlg::SelectedHero() const {
  // The selection is a plain index that outlives a list update: with index 4 selected and a new
  // list of three heroes the result is null. The pointer leads into m_Heroes, so it must not be
  // kept across UpdateBigHeroInfo, which replaces the list.
  if (m_nSelHero < 0 || static_cast<size_t>(m_nSelHero) >= m_Heroes.m_Heroes.size()) return nullptr;
  return &m_Heroes.m_Heroes[static_cast<size_t>(m_nSelHero)];
}

void CSmUIBigHeroChild1Dlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned) {
  int index = -1;
  // The row number comes from the cell that holds the row, not from the unnamed argument; if it
  // stays -1 nothing is drawn.
  ListCellOf(row, index);
  if (row == nullptr || index < 0) return;
  gx::GxNode* holder = row->FindWnd("pic_3dren");
  // The row is first put back to the look of a hero not befriended, since it may still carry
  // another hero's marks. The code below then switches on what applies to this one.
  for (const char* name : {"pic_3dren", "lin_huangkuang", "pic_yijie", "pic_chuzhan", "lab_xueyi", "lab_jishu"}) {
    SetNodeShown(row->FindWnd(name), false);
  }
  SetNodeShown(row->FindWnd("pic_weijie"), true);
  SetNodeShown(row->FindWnd("mengban"), true);
  CSmLabel* befriend = row->GetLabel("lab_mingzi1");
  if (befriend != nullptr) {
    // Multi-quad mode is off for the plain text and turned on again below, before the text with
    // colour tags is set.
    befriend->setMultiQuad(false);
    befriend->setString("");
  }
  gx::GxMenuItem* view = row->GetMenuItem("bt_chakan");
  // Both marks are children of the view button, so hiding the button hides them too.
  gx::GxNode* viewMark = getChildByName(view, "pic_chakan");
  gx::GxNode* visitMark = getChildByName(view, "pic_baifang");
  SetNodeShown(viewMark, false);
  SetNodeShown(visitMark, false);
  SetNodeShown(view, true);
  if (static_cast<size_t>(index) >= m_Heroes.m_Heroes.size()) return;
  // Row 0 has no earlier hero and keeps true. With befriended flags 1, 1, 0, 0, rows 0 and 1 show
  // the view mark, row 2 shows the visit mark, and row 3 loses its button because row 2 comes
  // before it.
  bool earlierBefriended = true;
  for (int i = 0; i < index; ++i) {
    if (m_Heroes.m_Heroes[static_cast<size_t>(i)].m_Befriended != 1) earlierBefriended = false;
  }
  const SBigHeroInfo& hero = m_Heroes.m_Heroes[static_cast<size_t>(index)];
  SetNodeShown(holder, true);
  if (hero.m_InBattle == 1) SetNodeShown(row->FindWnd("pic_chuzhan"), true);
  if (hero.m_Befriended == 1) {
    SetNodeShown(row->FindWnd("pic_yijie"), true);
    SetNodeShown(row->FindWnd("pic_weijie"), false);
    SetNodeShown(row->FindWnd("mengban"), false);
    SetNodeShown(viewMark, true);
  } else {
    // A hero is visited in order: only after every earlier one is befriended.
    SetNodeShown(earlierBefriended ? visitMark : view, earlierBefriended);
  }
  SMonsterAttr monster;
  // The figure does not depend on being befriended; a hero missing from the monster table just
  // leaves the holder without a new one.
  if (GetMonsterAttr(static_cast<int32_t>(hero.m_HeroID), monster)) ShowRowFigure(holder, monster);
  SBigHeroAttriInfo chapter;
  if (GetBigHeroAttr(static_cast<int32_t>(hero.m_HeroID), chapter) && befriend != nullptr) {
    befriend->setMultiQuad(true);
    befriend->SetStringFormat(UTF8ToGB18030("[color=eedf35ff]%s[/color]通关可结识").c_str(),
                              chapter.m_strChapterName.c_str());
  }
  // Rows past the last name image keep the picture they had.
  if (index < kRowNameImages) SetNodeGUIImage(row->FindWnd("pic_mingcheng1"), kRowNames[index], 0, 0);
}

void CSmUIBigHeroChild1Dlg::OnViewClicked(gx::GxObject* sender) {
  int index = -1;
  ListCellOf(dynamic_cast<gx::GxNode*>(sender), index);
  if (index < 0) return;
  const bool held = static_cast<size_t>(index) < m_Heroes.m_Heroes.size();
  // The bounds test in held is evaluated first and protects this access to the list.
  if (held && m_Heroes.m_Heroes[static_cast<size_t>(index)].m_Befriended == 0) {
    // A hero not yet befriended is reached through the chapter of its index:
    // the owner turns to its chapter page and chooses it.
    if (m_pOwner != nullptr) {
      // The page is turned to before the chapter is chosen on it. Row 2 leads to chapter index 2,
      // so heroes and chapters must keep the same order.
      m_pOwner->ShowLiLianPage();
      m_pOwner->GetBigHeroChild2Dlg()->SelectChapter(index);
    }
    return;
  }
  // Set before the page switch, because RefreshHeroInfo draws the hero that m_nSelHero points to.
  m_nSelHero = index;
  ShowPage(false);
}

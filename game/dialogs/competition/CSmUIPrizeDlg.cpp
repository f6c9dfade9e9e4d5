/*
 * Shows a star prize from a server record as a line of text and a scrolling list of items. ShowDlg
 * keeps its own copy of the items, and OnScrollWndScroll fills a list cell from that copy by
 * index. BuildDlg has to run first, since it loads the layout and finds the text label.
 */
#include "game/dialogs/competition/CSmUIPrizeDlg.h"

#include "game/data/TextConvert.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeLookup.h"
#include "gx/platform/GxLog.h"

CSmUIPrizeDlg::CSmUIPrizeDlg() { SetTouchEnable(true); }

bool CSmUIPrizeDlg::BuildDlg() {
  if (!BuildByXml("ui_Prize_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIPrizeDlg::OnCloseClicked));
  m_pInfo = GetLabel("label_info");
  return true;
}

bool CSmUIPrizeDlg::ShowDlg(const S_GS_C_DeadWar_5GuanPrize& record) {
  if (m_pInfo != nullptr) {
    // The difference is taken on the two counts as they come: a last time
    // above this one gives a negative number.
    if (record.m_LastStars == 0) {
      m_pInfo->SetStringFormat(UTF8ToGB18030("五关内得到%d星，获得如下奖励：").c_str(), record.m_Stars);
    } else {
      // 12 stars after 9 last time print 12 and 3; 7 after 9 print 7 and -2.
      m_pInfo->SetStringFormat(UTF8ToGB18030("五关内得到%d星，超过上次%d星，获得如下奖励：").c_str(), record.m_Stars,
                               static_cast<int>(record.m_Stars) - static_cast<int>(record.m_LastStars));
    }
  }
  // Set before the refresh, because the row count and the row contents both come from m_Items.
  m_Items = record.m_Items;
  if (CSmUIXMLScrollBase* list = GetScrollWindow("scroll_list"))
    list->RefreshTableView(static_cast<int>(m_Items.size()), true, true);
  setVisible(true);
  return true;
}

void CSmUIPrizeDlg::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  if (cell == nullptr) return;
  CSmLabel* name = cell->GetLabel("label_name");
  gx::GxNode* grid = cell->GetImage("image_grid");
  if (name == nullptr || grid == nullptr) return;
  if (index >= m_Items.size()) {
    cell->setVisible(false);
    return;
  }
  const SGLItemInfo& item = m_Items[index];
  cell->setVisible(true);
  // The name is passed as an argument, so a percent sign in it is not read as a format.
  name->SetStringFormat("%s", item.m_strName.c_str());
  if (auto* count = dynamic_cast<CSmLabel*>(getChildByName(grid, "label_num"))) {
    count->setVisible(item.m_StackCount > 1);
    count->SetStringFormat("%d", item.m_StackCount);
  }
  SetItemIconInfo(grid, &item, 0);
}

void CSmUIPrizeDlg::OnCloseClicked() { setVisible(false); }

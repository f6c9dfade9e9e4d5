/*
 * Fills the ranking dialog from one sort record. SetSortInfo turns away an empty ranking;
 * otherwise it copies the record, reloads the list and fills the two single rows. The copy has to
 * precede the reload, because OnScrollWndScroll takes its entries from it. List rows and single
 * rows share the same fill and clear functions, which tell their controls apart by a name suffix.
 */
#include "game/dialogs/missions/CSmUIBossResult.h"

#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/missions/BossRankText.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/LabelText.h"
#include "game/ui/ScreenFitting.h"
#include "gx/platform/GxLog.h"

namespace {

// ClearRankingLine loops up to this count while FillRankingLine writes columns 1 to 7 one by one,
// so a new column needs a change in both.
constexpr int kRankTexts = 7;
constexpr int kProfessionIcons = 3;

// A ranking line in a row window whose controls end in the suffix ("" for
// the list's rows, "2" and "1" for the two single rows).
void FillRankingLine(CSmUIXMLBase* row, const std::string& suffix, const PlayerHitBossInfo& entry) {
  // Column number and suffix are simply joined: column 3 of the row with suffix "2" is
  // "lab_wenben32".
  auto label = [&](int column) {
    return row->GetLabel("lab_wenben" + std::to_string(column) + suffix);
  };
  SetLabelText(label(1), "%d", entry.m_Rank);
  SetLabelText(label(2), "%s", entry.m_strText1.c_str());
  SetLabelText(label(3), "%d", entry.m_Value1);
  // A value of 2 shows the second icon and hides the other two. Outside 1 to 3 the icons are not
  // touched; a list row was cleared beforehand and shows none.
  if (entry.m_Byte >= 1 && entry.m_Byte <= kProfessionIcons) {
    for (int icon = 1; icon <= kProfessionIcons; ++icon) {
      if (gx::GxNode* node = row->FindWnd("pic_yuan" + std::to_string(icon) + suffix)) {
        node->setVisible(icon == entry.m_Byte);
      }
    }
  }
  SetLabelText(label(4), "%s", BossDamageText(entry).c_str());
  SetLabelText(label(5), "%s", BossRankingShareText(entry.m_fDamageShare).c_str());
  SetLabelText(label(6), "%d", entry.m_Value2);
  SetLabelText(label(7), "%s", entry.m_strText2.c_str());
}

void ClearRankingLine(CSmUIXMLBase* row, const std::string& suffix) {
  for (int column = 1; column <= kRankTexts; ++column) {
    SetLabelText(row->GetLabel("lab_wenben" + std::to_string(column) + suffix), "%s", "");
  }
  for (int icon = 1; icon <= kProfessionIcons; ++icon) {
    if (gx::GxNode* node = row->FindWnd("pic_yuan" + std::to_string(icon) + suffix)) node->setVisible(false);
  }
}

// A single row: blank when the entry is absent.
void FillSingleRow(CSmUIXMLBase* row, const std::string& suffix, const PlayerHitBossInfo& entry, bool absent) {
  if (row == nullptr) return;
  if (absent) {
    ClearRankingLine(row, suffix);
  } else {
    FillRankingLine(row, suffix, entry);
  }
}

}  // namespace

bool CSmUIBossResult::BuildDlg() {
  if (!BuildByXml("ui_BossPaiHang.layout")) {
    gx::GxLog("BuildByXml failed! UI Boss");
    return false;
  }
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUIBossResult::OnCloseClicked));
  FitImageToScreenWidth(GetImage("pic_Bg"));
  return true;
}

void CSmUIBossResult::SetSortInfo(const SHitBossSortInfo& sort) {
  if (sort.m_Sort.m_List.empty()) {
    if (CSmUIBase* ui = GetUI()) {
      std::string tip = UTF8ToGB18030("暂无该世界BOSS排行数据");
      ui->m_UIMessageTip.ShowTip(tip);
    }
    return;
  }
  m_SortInfo = sort;
  if (CSmUIXMLScrollBase* list = GetScrollWindow("ScrollItems")) {
    list->RefreshTableView(kRows, true, true);
    // The two single rows mark absence differently: the own entry by a rank of 0 or less, the
    // extra entry by the player id 0xFFFFFFFF.
    FillSingleRow(list->GetWindow("scroll_wnd_chd_12"), "2", m_SortInfo.m_Self, m_SortInfo.m_Self.m_Rank <= 0);
    const PlayerHitBossInfo& extra = m_SortInfo.m_Sort.m_Extra;
    FillSingleRow(list->GetWindow("scroll_wnd_chd_11"), "1", extra, extra.m_PlayerID == 0xFFFFFFFF);
  }
  setVisible(true);
}

void CSmUIBossResult::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  // The list reloads ten rows whatever the ranking's length, so with four entries this clearing is
  // what leaves rows 4 to 9 blank.
  ClearRankingLine(row, "");
  if (index < kRows && index < m_SortInfo.m_Sort.m_List.size()) FillRankingLine(row, "", m_SortInfo.m_Sort.m_List[index]);
}

// The monthly card's day list: each open answer redraws the thirty cells.
#include "game/dialogs/shops/CSmUIKeepingDlg.h"

#include <string>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/KeepingRecords.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeShown.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr uint8_t kReceived = 1;

}  // namespace

CSmUIKeepingDlg::CSmUIKeepingDlg() { SetTouchEnable(true); }

bool CSmUIKeepingDlg::BuildDlg() {
  if (!BuildByXml("ui_Keeping_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIKeepingDlg::OnCloseClicked));
  return true;
}

void CSmUIKeepingDlg::ShowDlg() {
  if (IsBuild() || BuildDlg()) setVisible(true);
}

void CSmUIKeepingDlg::ShowKeeping(const SGS2CC_Keeping_Open& open) {
  const SGodKeeping& keeping = open.m_Keeping;
  // An answer for a closed card is dropped before ShowDlg, so it neither builds nor opens the
  // dialog.
  if (keeping.m_bOpen == 0) return;
  ShowDlg();
  // ShowDlg returns nothing, so this is how a failed build is noticed; past this point the layout
  // exists.
  if (!IsBuild()) return;
  SetLabelBMFontText(GetLabelBMFont("lbl_day"), "%d", keeping.m_Days);
  if (CSmUIBase* ui = GetUI()) {
    SetLabelBMFontText(GetLabelBMFont("lbl_yuanbao"), "%u", ui->m_UIDoKeepingDlg.GetKeeping().m_YuanBao);
  }
  for (int i = 0; i < SGodKeeping::kDayCount; ++i) {
    const std::string n = std::to_string(i);
    CSmUIXMLBase* cell = GetWindow("wnd_chd_" + n);
    if (cell == nullptr) continue;
    // m_Days counts the days begun, so cell i stands for day i + 1. With m_Days at 3, cells 0 to 2
    // are begun, cell 2 also gets today's mark, and from cell 3 on all three pictures stay hidden.
    // With m_Days at 0 no cell is marked.
    const bool begun = i < keeping.m_Days;
    const bool received = keeping.m_DayState[i] == kReceived;
    SetNodeShown(cell->FindWnd("pic_sel_" + n), begun && i == keeping.m_Days - 1);
    // For a begun day exactly one of pic_have_ and pic_no_ is shown; the received state of a day
    // not yet begun is ignored.
    SetNodeShown(cell->FindWnd("pic_have_" + n), begun && received);
    SetNodeShown(cell->FindWnd("pic_no_" + n), begun && !received);
  }
}

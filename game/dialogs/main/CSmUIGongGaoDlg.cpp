/*
 * Shows the received notices as tabs with one draggable body. SetText keeps the raw text,
 * ParseNotices splits it and labels the tabs, and SelectNotice fills the title and body and sets
 * the range within which gxTouchMoved slides the body. BuildDlg has to run before ParseNotices,
 * because the tab and label pointers are null until then.
 */
#include "game/dialogs/main/CSmUIGongGaoDlg.h"

#include "game/data/TextConvert.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeLookup.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUIXMLBase* WindowIn(CSmUIXMLBase* parent, const std::string& name) {
  // Null both when the child is missing and when it is not a window, as dynamic_cast passes null
  // through.
  return dynamic_cast<CSmUIXMLBase*>(getChildByName(parent, name));
}

CSmUIGongGaoDlg* g_pGongGaoDlg = nullptr;

}  // namespace

CSmUIGongGaoDlg* GetGongGaoDlg() { return g_pGongGaoDlg; }

CSmUIGongGaoDlg::CSmUIGongGaoDlg() {
  g_pGongGaoDlg = this;
  SetTouchEnable(true);
}

CSmUIGongGaoDlg::~CSmUIGongGaoDlg() {
  if (g_pGongGaoDlg == this) g_pGongGaoDlg = nullptr;
}

bool CSmUIGongGaoDlg::BuildDlg() {
  if (!BuildByXml("ui_GongGaoDlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt2", static_cast<gx::SEL_CALLFUNC>(&CSmUIGongGaoDlg::OnClose));
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIGongGaoDlg::OnClose));
  RegisterCallFuncRange("bt_gonggao_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIGongGaoDlg::OnTab), 0, kMaxNotices);
  m_pLeftWnd = GetWindow("wnd_left");
  m_pRightWnd = GetWindow("wnd_right");
  m_pTitleLabel = ::GetLabel(m_pRightWnd, "label_title");
  m_pCutWnd = WindowIn(m_pRightWnd, "wnd_cut");
  if (m_pCutWnd) {
    m_pTextLabel = ::GetLabel(m_pCutWnd, "label_text");
    m_pCutWnd->SetWndScissor(true);
  }
  for (int i = 0; i < kMaxNotices; ++i) {
    m_pTabBtn[i] = m_pLeftWnd ? m_pLeftWnd->GetMenuItem("bt_gonggao_" + std::to_string(i)) : nullptr;
  }
  return true;
}

void CSmUIGongGaoDlg::OnClose() { ShowDlg(false); }

void CSmUIGongGaoDlg::OnTab(gx::GxObject* sender) {
  SelectNotice(GetNameIndex(dynamic_cast<gx::GxNode*>(sender)));
}

void CSmUIGongGaoDlg::ParseNotices(const std::string& text) {
  const std::string& source = text.empty() ? m_strText : text;
  if (source.empty()) return;
  m_listNotice = ParseNoticeText(source, kMaxNotices);
  if (m_listNotice.empty()) return;
  for (int i = 0; i < kMaxNotices; ++i) {
    if (!m_pTabBtn[i]) continue;
    // Two notices leave tabs 0 and 1 visible and hide tabs 2 to 5.
    const bool used = i < static_cast<int>(m_listNotice.size());
    m_pTabBtn[i]->setVisible(used);
    if (used) SetButtonText(m_pTabBtn[i], m_listNotice[i].m_strTitle);
  }
  SelectNotice(0);
}

void CSmUIGongGaoDlg::SelectNotice(int index) {
  if (index < 0 || index >= kMaxNotices || index >= static_cast<int>(m_listNotice.size())) return;
  const SGongGaoInfo& notice = m_listNotice[index];
  if (m_pTitleLabel) m_pTitleLabel->setString(GB18030ToUTF8(notice.m_strTitle).c_str());
  if (!m_pTextLabel) return;
  m_pTextLabel->setString(GB18030ToUTF8(notice.m_strBody).c_str());
  const float area = m_pCutWnd ? m_pCutWnd->getContentSize().height : 0;
  // A body 500 high in an area of 300 starts at y -200, its top at the area's top, and can rise to
  // 0, where its end shows.
  m_fLowestY = area - m_pTextLabel->getContentSize().height;
  m_fHighestY = 0;
  m_pTextLabel->setPosition(gx::GxPoint(0, m_fLowestY));
}

void CSmUIGongGaoDlg::ShowDlg(bool show) {
  if (show && m_strText.empty()) return;
  setVisible(show);
}

bool CSmUIGongGaoDlg::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  if (!isVisible()) return false;
  // Keeps the finger's offset from the label so that the body follows the drag without jumping to
  // the finger.
  if (m_pTextLabel) m_ptDrag = touch->getLocation() - m_pTextLabel->getPosition();
  return true;
}

void CSmUIGongGaoDlg::gxTouchMoved(gx::GxTouch* touch, gx::GxEvent*) {
  if (!m_pTextLabel) return;
  float y = touch->getLocation().y - m_ptDrag.y;
  // The order of the two limits matters for a body shorter than the area: at 100 in 300 the lowest
  // y is 200, above the highest of 0, and the second test wins, so the text stays pinned at the
  // top.
  if (y > m_fHighestY) y = m_fHighestY;
  if (y < m_fLowestY) y = m_fLowestY;
  m_pTextLabel->setPosition(gx::GxPoint(0, y));
}

/*
 * Shows the held mails as a scrolling list beside a panel for one of them, and passes read, take
 * and delete requests to the client mail system. The state they share is an index, m_nSelMail; the
 * mail itself is looked up again at each use, since the held mails can change between calls.
 * BuildDlg has to succeed before the list and buttons work. A click on a row reads that mail,
 * fills the panel and moves the index, while replies from the mail system come in through
 * RefreshMailList, which redraws both halves.
 */
#include "game/dialogs/social/CMailDlg.h"

#include <algorithm>

#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/main/CSmUICommonBg.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/state/ItemCenter.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeShown.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The order matters: entry i shows attachment i of the mail, and the length of this array caps how
// many icons are filled.
constexpr const char* kItemButtons[] = {"bt_DaoJu_1", "bt_DaoJu_2", "bt_DaoJu_3"};
constexpr const gx::_gxColor3B kUnreadColour{255, 255, 255};
constexpr const gx::_gxColor3B kReadColour{128, 128, 128};
constexpr const gx::_gxColor3B kInfoColour{0, 255, 0};

}  // namespace

CMailDlg::~CMailDlg() { GetClientMailSystem().DropDialog(this); }

void CMailDlg::SetDialogs(CSmUICommonFullBgDlg* background, CSmUIItemTip* tip) {
  m_pBackground = background;
  m_pTip = tip;
}

// A second call returns at once, so the handlers are registered a single time. A layout that fails
// to load leaves m_bBuilt false, and a later call tries again.
bool CMailDlg::BuildDlg() {
  if (m_bBuilt) return true;
  if (!BuildByXml("ui_YouJian.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CMailDlg::OnCloseClicked));
  for (const char* name : kItemButtons) {
    RegisterCallFuncWithSender(name, static_cast<gx::SEL_OBJECTFUNC>(&CMailDlg::OnItemClicked));
  }
  RegisterCallFunc("bt_LingQu", static_cast<gx::SEL_CALLFUNC>(&CMailDlg::OnRecvClicked));
  RegisterCallFunc("bt_ShanChu", static_cast<gx::SEL_CALLFUNC>(&CMailDlg::OnDeleteClicked));
  // bt_back sits in each list row, so one handler serves all the rows and tells them apart by the
  // sender's tag, which FillMailCell sets.
  RegisterCallFuncWithSender("bt_back", static_cast<gx::SEL_OBJECTFUNC>(&CMailDlg::OnMailCellClicked));
  m_pScrollList = GetScrollWindow("scroll_list");
  if (m_pScrollList != nullptr) {
    // The list starts with no rows; RefreshMailList gives it the real count once mails are held.
    m_pScrollList->RefreshTableView(0, true, true);
    m_pScrollList->SetFillTopDown(true);
  }
  if (CSmLabel* info = GetLabel("lab_XinXi_1")) info->setColor(kInfoColour);
  if (CSmLabel* body = GetLabel("lab_YouJian_NeiRong")) {
    body->setHorizontalAlignment(0);
    body->setVerticalAlignment(0);
  }
  ShowNoMail();
  SetTouchEnable(true);
  m_bBuilt = true;
  return true;
}

// Opening asks for the first page, then treats a lone unread mail as chosen: index 0 is selected
// and its id goes to ReadMail without a click. With two or more mails the earlier selection stays.
// The panel is filled afterwards by setVisible, so the selection has to be settled before that
// call.
void CMailDlg::ShowDlg(bool show) {
  if (show) {
    CClientMail& mail = GetClientMailSystem();
    mail.RequestFirstPage();
    if (mail.HasUnreadMail() && mail.GetMailNum() == 1) {
      m_nSelMail = 0;
      SMailDBData* first = nullptr;
      if (mail.GetMailByIndex(0, first)) mail.ReadMail(first->m_MailID);
    }
  }
  setVisible(show);
}

void CMailDlg::setVisible(bool show) {
  // The background and the main bar are switched only when the visibility really changes, so
  // showing an open dialog again refreshes its content without touching them. The test needs the
  // old state, which is why the base class is called last.
  if (show != isVisible()) {
    if (m_pBackground != nullptr) m_pBackground->ShowBg(show, true);
    if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetBarHidden(show, false);
  }
  if (show) {
    // The selected mail is shown and its row highlighted, so that the take
    // and delete buttons act on the mail in sight.
    ShowMailContent(m_nSelMail);
    RefreshListView();
  }
  CSmUIXMLBase::setVisible(show);
}

// The pointer is fetched for immediate use and not stored in the dialog. An index with no mail
// behind it, such as 0 with no mails held, gives null, and callers must test for that.
SMailDBData* CMailDlg::SelectedMail() {
  SMailDBData* mail = nullptr;
  return GetClientMailSystem().GetMailByIndex(m_nSelMail, mail) ? mail : nullptr;
}

// Stores the index and nothing more. The panel follows on RefreshSelMail and the row highlight on
// RefreshListView.
void CMailDlg::SetMailSel(int index) { m_nSelMail = index; }

void CMailDlg::ClearItemIcons() {
  for (const char* name : kItemButtons) {
    if (gx::GxNode* button = GetMenuItem(name)) SetItemIconInfo(button, nullptr, 0);
  }
}

// Fills the panel from the given index and leaves m_nSelMail alone, so a caller that shows another
// mail must also set the selection, or the take and delete buttons would act on a different mail.
void CMailDlg::ShowMailContent(int index) {
  // The loop below touches only as many buttons as the mail has items. Without this step, a mail
  // with one item shown after a mail with three would keep the old icons in the second and third
  // buttons.
  ClearItemIcons();
  SMailDBData* mail = nullptr;
  if (!GetClientMailSystem().GetMailByIndex(index, mail)) {
    // No mail at the place: none is shown, and the buttons have none to act on.
    ShowNoMail();
    return;
  }
  SetLabelPlain("lab_XinXi_1", mail->m_InfoText);
  SetLabelPlain("lab_name", mail->m_Title);
  SetLabelPlain("lab_YouJian_NeiRong", mail->m_Content);
  SetButtonEnabled("bt_ShanChu", true);
  SetButtonEnabled("bt_LingQu", mail->m_HasAttachment != 0);
  // A mail with five items shows the first three, and one with two items fills two buttons. Taking
  // the attachment still counts the whole m_Items list.
  const size_t shown = std::min<size_t>(mail->m_Items.size(), std::size(kItemButtons));
  for (size_t i = 0; i < shown; ++i) {
    if (gx::GxNode* button = GetMenuItem(kItemButtons[i])) {
      SetItemIconInfo(button, &mail->m_Items[i], mail->m_Items[i].m_StackCount);
    }
  }
}

void CMailDlg::ShowNoMail() {
  for (const char* name : {"lab_YouJian_NeiRong", "lab_XinXi_1", "lab_name"}) SetLabelPlain(name, "");
  SetButtonEnabled("bt_LingQu", false);
  SetButtonEnabled("bt_ShanChu", false);
}

// Empties the panel, reloads the rows from the current count, and fills the panel again from the
// selected index. If no mail is held there any more, ShowMailContent leaves the panel empty with
// both buttons disabled.
void CMailDlg::RefreshMailList(bool reset) {
  ClearItemIcons();
  SetLabelPlain("lab_YouJian_NeiRong", "");
  SetLabelPlain("lab_XinXi_1", "");
  SetButtonEnabled("bt_ShanChu", false);
  CClientMail& system = GetClientMailSystem();
  SMailDBData* selected = SelectedMail();
  if (m_pScrollList != nullptr) m_pScrollList->RefreshTableView(system.GetCurMailNum(), reset, true);
  // A hidden dialog does not report the mail as read, because the refresh can come from a reply
  // while the player is not looking at it.
  if (selected != nullptr && isVisible()) system.ReadMail(selected->m_MailID);
  ShowMailContent(m_nSelMail);
}

void CMailDlg::RefreshListView() {
  if (m_pScrollList == nullptr) return;
  if (CSmTableView* table = m_pScrollList->GetTableView()) table->RefreshInPlace();
}

void CMailDlg::RefreshSelMail() { ShowMailContent(m_nSelMail); }

// Fills one row on request. An index with no mail behind it gets an emptied row, so that a reused
// cell does not keep an earlier mail's title and pictures.
void CMailDlg::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  if (cell == nullptr) return;
  if (gx::GxMenuItem* blank = cell->GetMenuItem("bt_kong")) {
    blank->setEnableAction(false);
    if (CSmMenu* menu = cell->GetMenu(true)) menu->SetMoveSwallow(false);
  }
  SMailDBData* mail = nullptr;
  if (GetClientMailSystem().GetMailByIndex(static_cast<int>(index), mail)) {
    FillMailCell(cell, static_cast<int>(index), *mail);
  } else {
    ClearMailCell(cell);
  }
}

void CMailDlg::ClearMailCell(CSmUIXMLBase* cell) {
  if (gx::GxMenuItem* blank = cell->GetMenuItem("bt_kong")) SetButtonText(blank, "");
  if (CSmLabel* title = cell->GetLabel("lab_YouJian_name")) title->SetStringFormat("%s", "");
  SetNodeShown(cell->FindWnd("pic_XinFeng_liang"), false);
  SetNodeShown(cell->FindWnd("pic_have_item"), false);
}

void CMailDlg::FillMailCell(CSmUIXMLBase* cell, int index, const SMailDBData& mail) {
  if (CSmLabel* title = cell->GetLabel("lab_YouJian_name")) {
    // White marks an unread title and grey a read one; the colour is set on each fill because the
    // cell may have shown a mail in the other state.
    title->setColor(mail.m_IsRead == 0 ? kUnreadColour : kReadColour);
    title->SetStringFormat("%s", mail.m_Title.c_str());
  }
  SetNodeShown(cell->FindWnd("pic_have_item"), mail.m_HasAttachment != 0);
  // The highlight is worked out from the selection each time the row is filled, so it stays right
  // when rows are redrawn or scrolled back into sight.
  SetCellHighlight(cell, index == m_nSelMail);
  // The row travels in the tag: a plain number that no node operation follows.
  if (gx::GxMenuItem* back = cell->GetMenuItem("bt_back")) back->setTag(index);
}

// The two backgrounds are always set as opposites, so exactly one of them is meant to show in a
// row.
void CMailDlg::SetCellHighlight(CSmUIXMLBase* cell, bool selected) {
  SetNodeShown(cell->FindWnd("line_DiTu_liang"), selected);
  SetNodeShown(cell->FindWnd("line_DiTu_an"), !selected);
}

// Moves the highlight only; the selection itself changes in OnMailCellClicked. Every row is
// cleared before the touched one is lit, so there is no need to know which row was lit before.
// Rows for which the table has no cell are passed over.
void CMailDlg::tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) {
  if (table == nullptr || cell == nullptr) return;
  const auto highlight = [](gx::GxNode* holder, bool selected) {
    gx::GxArray* children = holder->getChildren();
    if (children == nullptr) return;
    for (gx::GxObject* child : *children) {
      // The row window is a child of the table's cell, so the cell's children are searched and
      // those of other types skipped.
      if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) SetCellHighlight(window, selected);
    }
  };
  const int count = GetClientMailSystem().GetMailNum();
  for (int i = 0; i < count; ++i) {
    if (gx::extension::GxTableViewCell* used = table->cellAtIndex(static_cast<unsigned>(i))) highlight(used, false);
  }
  highlight(cell, true);
}

void CMailDlg::OnCloseClicked() { setVisible(false); }

void CMailDlg::OnItemClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  // Slots count from 1, and a result outside 1 to 3 opens no tip.
  const int slot = GetNameIndex(button);
  if (slot >= 1 && slot <= 3) ShowItemTip(slot);
}

// The row comes from the button's tag. A click on the row already selected does nothing, which
// avoids a repeated read request. The panel is given the new index directly, so it does not depend
// on m_nSelMail being updated first.
void CMailDlg::OnMailCellClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  const int index = button->getTag();
  if (index == m_nSelMail) return;
  if (index >= 0) {
    SMailDBData* mail = nullptr;
    if (GetClientMailSystem().GetMailByIndex(index, mail)) GetClientMailSystem().ReadMail(mail->m_MailID);
    ShowMailContent(index);
  }
  m_nSelMail = index;
}

// Each attached item is counted as one bag slot, whatever its stack: three items with two free
// slots bring up the message and send nothing. Without an item center the free count is 0, so only
// a mail with an empty item list gets past the test.
void CMailDlg::OnRecvClicked() {
  SMailDBData* mail = SelectedMail();
  if (mail == nullptr) return;
  CCItemCenter* items = GetItemCenter();
  const uint16_t free = items != nullptr ? items->GetFreeSlotNum() : 0;
  if (free < static_cast<uint16_t>(mail->m_Items.size())) {
    ShowMsgBox(UTF8ToGB18030("背包空间不足，请先整理背包！"));
    return;
  }
  GetClientMailSystem().RecvAttachment(mail->m_MailID, kMailAttachItems);
}

void CMailDlg::OnDeleteClicked() {
  SMailDBData* mail = SelectedMail();
  if (mail == nullptr) return;
  // The id is copied because the answer may come much later, when the record or its index may have
  // changed.
  const unsigned long long id = mail->m_MailID;
  // A mail without an attachment is deleted without a question; one that still holds something
  // waits for OK.
  if (mail->m_HasAttachment == 0) {
    GetClientMailSystem().DeleteMails(&id, 1);
    return;
  }
  ShowMsgBox(UTF8ToGB18030("有未领取道具，确认删除？"), true, [this, id] { OnDeleteConfirmed(id); });
}

void CMailDlg::OnDeleteConfirmed(unsigned long long id) {
  // The confirmed mail is the one asked about, whatever arrives or leaves
  // while the box is up; one that left meanwhile is not deleted.
  if (GetClientMailSystem().HasMail(id)) GetClientMailSystem().DeleteMails(&id, 1);
}

void CMailDlg::ShowItemTip(int slot) {
  SMailDBData* mail = SelectedMail();
  // Slot 3 stands for m_Items[2], so a mail with two items has no tip for it. The test for slots
  // below 1 comes before the cast to size_t, which would turn a negative number into a huge one.
  if (mail == nullptr || slot < 1 || static_cast<size_t>(slot) > mail->m_Items.size() || m_pTip == nullptr) return;
  // One tip for every kind of item, view only.
  m_pTip->ShowItemTip(mail->m_Items[static_cast<size_t>(slot - 1)], ITEM_TIP_VIEW);
  // Placed once filled, so that its own height lifts it.
  m_pTip->setPosition(gx::GxPoint(g_TipPosMail.x, g_TipPosMail.y - m_pTip->getContentSize().height));
}

void CMailDlg::SetButtonEnabled(const char* name, bool enabled) {
  // A button the layout does not have is passed over, so callers need no check of their own.
  if (gx::GxMenuItem* button = GetMenuItem(name)) button->setEnabled(enabled);
}

void CMailDlg::SetLabelPlain(const char* name, const std::string& gbkText) {
  // Texts from the server are shown as they are, never as a format.
  if (CSmLabel* label = GetLabel(name)) label->SetStringFormat("%s", gbkText.c_str());
}

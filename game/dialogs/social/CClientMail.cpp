/*
 * Keeps a local copy of the player's mailbox in step with the game server. Requests are checked
 * against the held mails and counts and then sent; apart from the unread count, which drops at
 * once, the copy changes when the reply arrives. Replies enter through OnNetMessage, are read into
 * records by OnMessage, applied to the mail map and counts, and then shown by refreshing the
 * dialog. A page reply may ask for the next page, so one first request can fill the whole list.
 * Pushed mails pass through a stack before they join the same map.
 */
#include "game/dialogs/social/CClientMail.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/social/CMailDlg.h"
#include "game/net/NetPack.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"

namespace {

// Reads one payload into a record; on false the handlers return before they touch any mail or
// count.
template <class T>
bool ReadMailRecord(T& record, const uint8_t* payload, uint32_t length, const char* name) {
  return ReadFromSerializeBufferEx(record, payload, length, name, "Mail", __LINE__);
}

}  // namespace

CClientMail& GetClientMailSystem() {
  static CClientMail mail;
  return mail;
}

// Both pointers are borrowed, so DropDialog has to clear them before the dialogs are gone.
void CClientMail::SetDialogs(CMailDlg* dlg, CSmUIMain* main) {
  m_pDlg = dlg;
  m_pMain = main;
}

void CClientMail::DropDialog(const CSmUIXMLBase* dialog) {
  if (m_pDlg == dialog) m_pDlg = nullptr;
  if (m_pMain == dialog) m_pMain = nullptr;
}

// The dialog pointers survive a reset; only mailbox state is dropped.
void CClientMail::Reset() {
  m_bMailViewed = false;
  m_MailNum = 0;
  m_TotalMailNum = 0;
  m_UnreadNum = 0;
  m_CurPage = 0;
  m_MailMap.clear();
  while (!m_NewMailStack.empty()) m_NewMailStack.pop();
}

// Rounds up: 7 mails give (7 + 5) / 6 = 2 pages, and 0 mails give 0.
uint32_t CClientMail::GetPageCount() const { return (m_MailNum + kPageSize - 1u) / kPageSize; }

// The map sorts ids in descending order, so index 0 is the largest id and a new mail can shift the
// others. The map keeps ownership: the pointer is good only until the mail is erased or the
// mailbox reset.
bool CClientMail::GetMailByIndex(int index, SMailDBData*& out) const {
  out = nullptr;
  if (index < 0 || index >= GetCurMailNum()) return false;
  out = std::next(m_MailMap.begin(), index)->second.get();
  return true;
}

int CClientMail::GetMailIndex(unsigned long long id) const {
  const auto it = m_MailMap.find(id);
  return it == m_MailMap.end() ? -1 : static_cast<int>(std::distance(m_MailMap.begin(), it));
}

bool CClientMail::FindMail(unsigned long long id, SMailDBData*& out) const {
  const auto it = m_MailMap.find(id);
  out = it == m_MailMap.end() ? nullptr : it->second.get();
  return out != nullptr;
}

// False also for a mail that is not held, so a caller that needs the difference checks HasMail
// first, as DeleteMails does.
bool CClientMail::IsMailRead(unsigned long long id) const {
  SMailDBData* mail = nullptr;
  return FindMail(id, mail) && mail->m_IsRead != 0;
}

// The held flags cover only fetched mails; the server's count also covers those on pages not yet
// loaded.
bool CClientMail::HasUnreadMail() const {
  for (const auto& entry : m_MailMap) {
    if (entry.second->m_IsRead == 0) return true;
  }
  return m_UnreadNum != 0;
}

// The count is unsigned: lowering 0 would wrap to 65535 and leave the mailbox looking unread.
void CClientMail::LowerUnread() {
  if (m_UnreadNum > 0) --m_UnreadNum;
}

bool CClientMail::IsDlgVisible() const { return m_pDlg != nullptr && m_pDlg->isVisible(); }

bool CClientMail::ReadMail(unsigned long long id) {
  SMailDBData* mail = nullptr;
  if (!FindMail(id, mail)) return false;
  // Each opening of a mail not yet marked read lowers the count.
  if (mail->m_IsRead == 0) LowerUnread();
  SReadMailRequest request;
  request.m_MailID = id;
  // The flag goes out as it was before this opening; it turns 1 locally when OnReadMailReturn
  // brings the content.
  request.m_IsRead = mail->m_IsRead;
  SendMsgClientToGameServer(NMSG_C_GS_ReadMail, request, false);
  return true;
}

bool CClientMail::DeleteMails(const unsigned long long* ids, uint16_t count) {
  if (count == 0 || ids == nullptr) return false;
  const uint16_t n = std::min<uint16_t>(count, kMailDeleteMax);
  // All ids are checked before anything changes, so one unknown id refuses the whole request with
  // the unread count intact. Ids past the cap are neither checked nor sent.
  for (uint16_t i = 0; i < n; ++i) {
    if (!HasMail(ids[i])) return false;
  }
  SDeleteMail request;
  request.m_Count = n;
  for (uint16_t i = 0; i < n; ++i) {
    request.m_MailIDs[i] = ids[i];
    if (!IsMailRead(ids[i])) LowerUnread();
  }
  SendMsgClientToGameServer(NMSG_C_GS_DeleteMail, request, false);
  // With 50 or more mails in total, one from beyond the list limit can move up into the freed
  // place; the answer to this request starts the paging that fetches it.
  if (m_TotalMailNum >= kListMax) {
    SOnePageMailRequest page;
    SendMsgClientToGameServer(NMSG_C_GS_OnePageMail, page, false);
  }
  return true;
}

bool CClientMail::IsPageHeld(uint32_t page) const {
  // Goes by the number of mails held, not by which ones. With 8 listable mails page 0 needs min(8,
  // 6) = 6 and page 1 needs min(8, 12) = 8. The 64-bit arithmetic keeps page + 1 from overflowing.
  const uint64_t needed = std::min<uint64_t>(m_MailNum, uint64_t{kPageSize} * (uint64_t{page} + 1));
  // An empty mailbox never counts as held, so its first page is still requested.
  return m_MailMap.size() >= needed && needed > 0;
}

bool CClientMail::RequestPage(uint32_t page) {
  // A page equal to the count passes: before any counts are known the page count is 0, and page 0
  // must still be allowed out.
  if (page > GetPageCount()) return false;
  // True therefore means held or asked for, not that a request was sent.
  if (IsPageHeld(page)) return true;
  SOnePageMailRequest request;
  request.m_Page = page;
  SendMsgClientToGameServer(NMSG_C_GS_OnePageMail, request, false);
  return true;
}

void CClientMail::RequestFirstPage() {
  m_CurPage = 0;
  RequestPage(0);
}

// Steps to the next page and stays on the last: 14 mails make 3 pages, so the current page runs 0,
// 1, 2, 2.
void CClientMail::RequestNextPage() {
  const uint32_t n = GetPageCount();
  if (n < 2) {
    m_CurPage = 0;
  } else if (m_CurPage < n - 1) {
    ++m_CurPage;
  } else {
    m_CurPage = static_cast<uint16_t>(n - 1);
  }
  RequestPage(m_CurPage);
}

bool CClientMail::RecvAttachment(unsigned long long id, uint16_t type) {
  // The amounts stay in the mail until OnAttachmentReturn sees the server's success.
  if (!HasMail(id) || type >= 5) return false;
  SAttachmentRecvRequest request;
  request.m_Type = type;
  request.m_MailID = id;
  SendMsgClientToGameServer(NMSG_C_GS_RecvAttachment, request, false);
  return true;
}

void CClientMail::OnNetMessage(uint16_t id, const NFX30::MPackHeader& header) {
  OnMessage(id, header.GetMPackData(), header.GetMPackLength());
}

void CClientMail::OnMessage(uint16_t id, const uint8_t* payload, uint32_t length) {
  switch (id) {
    case NMSG_GS_C_DeleteMailRet: {
      SDeleteMailReturn reply;
      if (!ReadMailRecord(reply, payload, length, "sRecvInfo")) return;
      OnDeleteMailReturn(reply);
      if (m_pDlg != nullptr) m_pDlg->RefreshMailList(true);
      return;
    }
    case NMSG_GS_C_ReadMailRet: {
      SReadMailReturn reply;
      if (!ReadMailRecord(reply, payload, length, "sRecvInfo")) return;
      OnReadMailReturn(reply);
      if (m_pDlg != nullptr) {
        m_pDlg->RefreshListView();
        m_pDlg->RefreshSelMail();
      }
      return;
    }
    case NMSG_GS_C_OnePageMailRet: {
      SOnePageMailReturn reply;
      if (!ReadMailRecord(reply, payload, length, "sRecvInfo")) return;
      // Must run before the tests below, as it updates the total that GetPageCount and GetMailNum
      // work from.
      const int added = OnOnePageMailReturn(reply);
      // Paging goes on until the listable mails are held (after a delete the
      // page-0 answer brings none new, the last page brings the mail that
      // moved up); the last page bringing nothing new ends it, as a server
      // short of mails would otherwise be asked again on every reply.
      const bool lastPageEmpty = added == 0 && reply.m_Page + 1 == GetPageCount();
      // While pages are still coming the dialog is not refreshed. With 14 mails, 6 and then 12
      // held ask for more; at 14 the list is shown.
      if (GetCurMailNum() < GetMailNum() && !lastPageEmpty) {
        RequestNextPage();
        return;
      }
      if (GetCurMailNum() == 1 && m_pDlg != nullptr) m_pDlg->SetMailSel(0);
      if (m_pDlg != nullptr) m_pDlg->RefreshMailList(true);
      return;
    }
    case NMSG_GS_C_RecvAttachmentRet: {
      SAttachmentRecvReturn reply;
      if (!ReadMailRecord(reply, payload, length, "sRecvInfo")) return;
      OnAttachmentReturn(reply);
      return;
    }
    case NMSG_GS_C_RecvNewMail: {
      SRecvNewMail mail;
      if (!ReadMailRecord(mail, payload, length, "sRecvInfo")) return;
      OnNewMail(mail);
      return;
    }
    case NMSG_GS_C_MailNum: {
      SMail_MailNum num;
      if (!ReadMailRecord(num, payload, length, "sMailNum")) return;
      SetMailNum(num);
      SMailResult ack;
      SendMsgClientToCenterServer(ENUM_NMSG_C_CS_TYPE{NMSG_C_CS_MailCountAck}, ack, false);
      SendMsgClientToCenterServer(ENUM_NMSG_C_CS_TYPE{NMSG_C_CS_MailCountAck2}, ack, false);
      // The mark follows the counts the next time the main screen is shown.
      if (m_pDlg != nullptr) m_pDlg->RefreshMailList(false);
      return;
    }
    // These results and the contact replies below are read and then dropped; no mail or count
    // changes.
    case NMSG_GS_C_MailResult:
    case NMSG_GS_C_MailResult2:
    case NMSG_GS_C_MailResult3: {
      SMailResult result;
      ReadMailRecord(result, payload, length, "sRecvInfo");
      return;
    }
    case NMSG_CS_C_AddLinkManRet:
    case NMSG_CS_C_AddLinkManRet2: {
      SAddLinkManReturn reply;
      ReadMailRecord(reply, payload, length, "sRecvInfo");
      return;
    }
    case NMSG_CS_C_DelLinkManRet:
    case NMSG_CS_C_DelLinkManRet2: {
      SDelLinkManReturn reply;
      ReadMailRecord(reply, payload, length, "sRecvInfo");
      return;
    }
    case NMSG_CS_C_LinkManList:
    case NMSG_CS_C_LinkManList2: {
      SLinkManList list;
      ReadMailRecord(list, payload, length, "sRecvInfo");
      return;
    }
    default:
      return;
  }
}

void CClientMail::OnDeleteMailReturn(const SDeleteMailReturn& reply) {
  // The cap bounds the index into the id array whatever count the reply carries.
  const uint32_t count = std::min<uint32_t>(reply.m_Count, kMailDeleteMax);
  for (uint32_t i = 0; i < count; ++i) {
    // An id that is not held, or comes twice in the reply, lowers no count.
    if (m_MailMap.erase(reply.m_MailIDs[i]) == 0) continue;
    // Tests the total before it is lowered. From 51 to 50 the listable count stays 50, since a
    // mail beyond the limit moves up; from 50 to 49 it drops too.
    if (m_TotalMailNum < kListMax + 1 && m_MailNum > 0) --m_MailNum;
    if (m_TotalMailNum > 0) --m_TotalMailNum;
  }
}

void CClientMail::OnReadMailReturn(const SReadMailReturn& reply) {
  SMailDBData* mail = nullptr;
  if (!FindMail(reply.m_MailID, mail)) return;
  mail->m_Content = reply.m_Content;
  mail->m_Money = reply.m_Money;
  mail->m_Items = reply.m_Items;
  mail->m_HasItems = reply.m_HasItems;
  mail->m_SendTime = reply.m_SendTime;
  mail->m_IsRead = 1;
}

int CClientMail::OnOnePageMailReturn(const SOnePageMailReturn& reply) {
  m_TotalMailNum = reply.m_TotalNum;
  m_MailNum = std::min<uint16_t>(reply.m_TotalNum, kListMax);
  int added = 0;
  for (const SMailPageData& header : reply.m_Mails) {
    // A mail already held keeps its object, so pointers to it stay good and its fetched content
    // and amounts are not lost. A new slot is filled at once because other methods use the map's
    // pointers without a null check.
    auto& slot = m_MailMap[header.m_MailID];
    if (!slot) {
      slot = std::make_unique<SMailDBData>();
      slot->m_MailID = header.m_MailID;
      ++added;
    }
    SMailDBData& mail = *slot;
    mail.m_ExtraValue3 = header.m_ExtraValue3;
    mail.m_InfoText = header.m_InfoText;
    mail.m_Title = header.m_Title;
    mail.m_ExtraText2 = header.m_ExtraText2;
    mail.m_HasItems = static_cast<uint8_t>(header.m_HasItems);
    mail.m_IsRead = header.m_IsRead;
    mail.m_HasAttachment = header.m_HasAttachment;
  }
  return added;
}

long long CClientMail::TakeAttachPoint(unsigned long long id) {
  SMailDBData* mail = nullptr;
  if (!FindMail(id, mail)) return 0;
  // Hands back the old amount and leaves 0, so a second take yields nothing.
  return std::exchange(mail->m_Money.m_llPoint, 0);
}

long long CClientMail::TakeAttachMoney(unsigned long long id) {
  SMailDBData* mail = nullptr;
  if (!FindMail(id, mail)) return 0;
  return std::exchange(mail->m_Money.m_llMoney, 0);
}

void CClientMail::TakeAttachItems(unsigned long long id) {
  SMailDBData* mail = nullptr;
  if (!FindMail(id, mail)) return;
  mail->m_Items.clear();
  mail->m_HasItems = 0;
}

void CClientMail::OnAttachmentReturn(const SAttachmentRecvReturn& reply) {
  SMailDBData* mail = nullptr;
  // Only the server's success clears the local amounts; nothing is granted here.
  if (reply.m_Result != 1 || !FindMail(reply.m_MailID, mail)) return;
  switch (reply.m_Type) {
    case kMailAttachPoint:
      TakeAttachPoint(reply.m_MailID);
      break;
    case kMailAttachMoney:
      TakeAttachMoney(reply.m_MailID);
      break;
    case kMailAttachItems:
      TakeAttachItems(reply.m_MailID);
      break;
    default:
      break;
  }
  // Worked out again after the take, because a mail can carry points, money and items together and
  // the others may remain.
  mail->m_HasAttachment = mail->HasAttachment() ? 1 : 0;
  if (m_pDlg != nullptr) {
    m_pDlg->RefreshListView();
    // The panel shows the selected mail: taken items leave it at once.
    m_pDlg->RefreshSelMail();
  }
}

void CClientMail::PushNewMail(const SRecvNewMail& mail) { m_NewMailStack.push(std::make_unique<SMailDBData>(mail)); }

void CClientMail::OnNewMail(const SRecvNewMail& mail) {
  PushNewMail(mail);
  // A mail already held (pushed twice) changes no count.
  const int added = MergeNewMails();
  // Added as int and capped at 65535, so the 16-bit count cannot wrap to a small number.
  if (added > 0) m_UnreadNum = static_cast<uint16_t>(std::min<int>(m_UnreadNum + added, UINT16_MAX));
  if (m_pDlg != nullptr) m_pDlg->RefreshMailList(true);
  // With the dialog open the player already sees the mail, so the mark is left alone. Otherwise
  // the viewed flag is cleared before the update, since HasUnseenMail depends on it.
  if (added > 0 && !IsDlgVisible()) {
    m_bMailViewed = false;
    if (m_pMain != nullptr) m_pMain->UpdateMailMark();
  }
}

int CClientMail::MergeNewMails() {
  int added = 0;
  while (!m_NewMailStack.empty()) {
    std::unique_ptr<SMailDBData> mail = std::move(m_NewMailStack.top());
    m_NewMailStack.pop();
    // The id is read while the pointer still owns its mail; after the move it would be null.
    const unsigned long long id = mail->m_MailID;
    // For an id already held, emplace keeps the old mail with its content and the pushed copy is
    // discarded.
    if (!m_MailMap.emplace(id, std::move(mail)).second) continue;
    ++added;
    if (m_TotalMailNum < UINT16_MAX) ++m_TotalMailNum;
    // Follows the new total up to the limit: a total of 49 adds one, and from 50 on the listable
    // count stays at 50.
    m_MailNum = m_TotalMailNum < kListMax ? static_cast<uint16_t>(m_MailNum + 1) : kListMax;
  }
  return added;
}

// Replaces the three counts but leaves the held mails as they are; the lists catch up through page
// requests.
void CClientMail::SetMailNum(const SMail_MailNum& num) {
  m_MailNum = num.m_MailNum;
  m_TotalMailNum = num.m_TotalNum;
  m_UnreadNum = num.m_UnreadNum;
}

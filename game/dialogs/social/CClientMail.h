#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stack>

#include "game/protocol/MailRecords.h"

namespace NFX30 {
struct MPackHeader;
}

class CMailDlg;
class CSmUIMain;
class CSmUIXMLBase;

// The client's view of the player's mailbox on the game server: the mail
// headers fetched six to a page, the content of the opened mails, and the
// server's counts (listable mails, all mails, unread mails). It sends the
// page, read, delete and take requests, handles the mail and contact
// messages, merges pushed mails and decides the main screen's mail mark.
// Mails are addressed by index in id order, largest first. One exists
// (GetClientMailSystem); main thread only.
class CClientMail {
 public:
  static constexpr uint16_t kPageSize = 6;
  // The listable mails are the server's total capped at this.
  static constexpr uint16_t kListMax = 50;

  CClientMail() = default;
  CClientMail(const CClientMail&) = delete;
  CClientMail& operator=(const CClientMail&) = delete;
  virtual ~CClientMail() = default;

  // The dialog refreshed on replies and the main screen whose mark follows
  // new mails; null for none.
  void SetDialogs(CMailDlg* dlg, CSmUIMain* main);
  // A dialog going away: the system lets go of it when it is its dialog or
  // its main screen. Both call it as they are destroyed.
  void DropDialog(const CSmUIXMLBase* dialog);
  // A new game connection: no mails held, every count 0, the mark unseen.
  void Reset();

  uint16_t GetMailNum() const { return m_MailNum; }
  uint16_t GetTotalMailNum() const { return m_TotalMailNum; }
  uint16_t GetUnreadNum() const { return m_UnreadNum; }
  uint16_t GetCurPage() const { return m_CurPage; }
  int GetCurMailNum() const { return static_cast<int>(m_MailMap.size()); }
  // The listable mails in pages of six, a partial page counting as one.
  uint32_t GetPageCount() const;
  // The mail at that index; null and false outside the held mails.
  bool GetMailByIndex(int index, SMailDBData*& out) const;
  // The index of a held mail; -1 when not held.
  int GetMailIndex(unsigned long long id) const;
  bool FindMail(unsigned long long id, SMailDBData*& out) const;
  bool HasMail(unsigned long long id) const { return m_MailMap.count(id) != 0; }
  bool IsMailRead(unsigned long long id) const;
  // A held mail is unread, or the server counts unread mails.
  bool HasUnreadMail() const;
  // The main screen's mark: unread mail that the player has not opened the
  // dialog for since it arrived.
  bool HasUnseenMail() const { return !m_bMailViewed && HasUnreadMail(); }
  void SetMailViewed() { m_bMailViewed = true; }

  // Requests; false (nothing sent) for a mail not held, a count of 0, a
  // kind of 5 or more or a page beyond the page count.
  bool ReadMail(unsigned long long id);
  bool DeleteMails(const unsigned long long* ids, uint16_t count);
  bool RequestPage(uint32_t page);
  void RequestFirstPage();
  void RequestNextPage();
  bool RecvAttachment(unsigned long long id, uint16_t type);

  // One mail or contact message of the game or centre server; a record
  // that fails to read changes nothing.
  void OnNetMessage(uint16_t id, const NFX30::MPackHeader& header);

 private:
  void OnMessage(uint16_t id, const uint8_t* payload, uint32_t length);
  void OnDeleteMailReturn(const SDeleteMailReturn& reply);
  void OnReadMailReturn(const SReadMailReturn& reply);
  // Returns how many mails the page added.
  int OnOnePageMailReturn(const SOnePageMailReturn& reply);
  void OnAttachmentReturn(const SAttachmentRecvReturn& reply);
  // A taken attachment: the mail's point or money amount (returned, then 0),
  // or its items (emptied, no item flag).
  long long TakeAttachPoint(unsigned long long id);
  long long TakeAttachMoney(unsigned long long id);
  void TakeAttachItems(unsigned long long id);
  // A pushed mail waits on the stack until MergeNewMails.
  void PushNewMail(const SRecvNewMail& mail);
  void OnNewMail(const SRecvNewMail& mail);
  void SetMailNum(const SMail_MailNum& num);
  // Merges the pushed mails; returns how many were new.
  int MergeNewMails();
  bool IsPageHeld(uint32_t page) const;
  void LowerUnread();
  bool IsDlgVisible() const;

  bool m_bMailViewed = false;
  uint16_t m_MailNum = 0;
  uint16_t m_TotalMailNum = 0;
  uint16_t m_UnreadNum = 0;
  uint16_t m_CurPage = 0;
  std::map<unsigned long long, std::unique_ptr<SMailDBData>, std::greater<>> m_MailMap;
  std::stack<std::unique_ptr<SMailDBData>> m_NewMailStack;
  CMailDlg* m_pDlg = nullptr;
  CSmUIMain* m_pMain = nullptr;
};

CClientMail& GetClientMailSystem();

#pragma once

// A mailbox on the scripted game server: it keeps mails (largest id first)
// and answers the page, read, delete and take requests as the real server
// does, so that the mail tests and the sample world's server play alike.
// The replies run on the server's thread; the mailbox is theirs once the
// server runs.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/ClockFunctions.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/MailRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/WireFields.h"

namespace mailtest {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;
// Writes one item as the server sends it (its full form, which the client's
// own item writer shortens).
using ItemWriter = void (*)(CSerializer& ar, SGLItemInfo& item);

// A goods item (kind 2, with its item id) in the server's form.
inline void WriteServerGoods(CSerializer& ar, SGLItemInfo& item) {
  item.m_Kind = kItemKind_Goods;
  item.m_Priced = 0;
  uint8_t noEssence = 0;
  SerializeFields(ar, item.m_Kind, item.m_SubKind, item.m_Panel, item.m_Pos, item.m_ExcelID, item.m_Value1);
  if (item.m_Panel != kItemPanel_NoItemID) SerializeFields(ar, item.m_ItemID);
  SerializeFields(ar, item.m_Byte1, item.m_Byte2, item.m_Level, item.m_strName, item.m_strDesc, item.m_strText3,
                  item.m_strText4, item.m_Icon, item.m_Priced, item.m_Sellable, item.m_Profession, item.m_NeedLevel,
                  item.m_StackCount, noEssence, item.m_strItemText, item.m_CarveElement);
}

// The read reply (35103) with its items in the server's form.
struct SServerReadReply {
  void Serialize(CSerializer& ar) {
    SReadMailReturn& r = m_Reply;
    SerializeFields(ar, r.m_Result, r.m_MailID, r.m_Content, r.m_Money);
    uint32_t count = static_cast<uint32_t>(r.m_Items.size());
    ar << count;
    for (SGLItemInfo& item : r.m_Items) m_Write(ar, item);
    double day = TimeToDayNumber(static_cast<uint32_t>(r.m_SendTime));
    SerializeFields(ar, r.m_HasItems, r.m_ExtraFlag, day);
  }
  SReadMailReturn m_Reply;
  ItemWriter m_Write = &WriteServerGoods;
};

// The take reply (35105) with its items in the server's form.
struct SServerTakeReply {
  void Serialize(CSerializer& ar) {
    SAttachmentRecvReturn& r = m_Reply;
    SerializeFields(ar, r.m_Result, r.m_Type, r.m_MailID, r.m_Flag1, r.m_Flag2);
    if (r.m_Type == kMailAttachItems) {
      uint8_t count = static_cast<uint8_t>(r.m_Items.size());
      ar << count;
      for (SGLItemInfo& item : r.m_Items) m_Write(ar, item);
    }
    if (r.m_Type == kMailAttachMoney) SerializeFields(ar, r.m_Money.m_llMoney);
    if (r.m_Type == kMailAttachPoint) SerializeFields(ar, r.m_Money.m_llPoint);
  }
  SAttachmentRecvReturn m_Reply;
  ItemWriter m_Write = &WriteServerGoods;
};

struct SMailbox {
  std::vector<SMailDBData> m_Mails;
  // The total the server reports; below the mails held a server "short of
  // mails" claims more than it has. -1: the number held.
  int m_nReportedTotal = -1;
  // The server pages through its newest mails only, as many as a list holds.
  size_t m_nListMax = 50;
  // The result of every take request.
  uint32_t m_TakeResult = 1;
  ItemWriter m_WriteItem = &WriteServerGoods;

  uint16_t Total() const {
    return static_cast<uint16_t>(m_nReportedTotal >= 0 ? m_nReportedTotal : static_cast<int>(m_Mails.size()));
  }
  SMailDBData* Find(unsigned long long id) {
    for (SMailDBData& mail : m_Mails) {
      if (mail.m_MailID == id) return &mail;
    }
    return nullptr;
  }
};

template <class T>
nettest::Bytes BytesOf(T& record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

template <class T>
bool ReadRequest(T& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "mailbox", __FILE__, __LINE__);
}

// A mail with a GBK title and body, unread, without attachments.
inline SMailDBData Mail(unsigned long long id, const std::string& title, const std::string& content = "") {
  SMailDBData mail;
  mail.m_MailID = id;
  mail.m_Title = title;
  mail.m_InfoText = "info";
  mail.m_Content = content;
  return mail;
}

inline SMailPageData Header(const SMailDBData& mail) {
  SMailPageData header;
  header.m_MailID = mail.m_MailID;
  header.m_ExtraValue3 = mail.m_ExtraValue3;
  header.m_InfoText = mail.m_InfoText;
  header.m_Title = mail.m_Title;
  header.m_ExtraText2 = mail.m_ExtraText2;
  header.m_HasItems = mail.m_HasItems;
  header.m_IsRead = mail.m_IsRead;
  header.m_HasAttachment = mail.m_HasAttachment;
  return header;
}

inline nettest::Bytes MailCounts(const SMailbox& box) {
  SMail_MailNum num;
  num.m_TotalNum = box.Total();
  num.m_MailNum = std::min<uint16_t>(num.m_TotalNum, 50);
  num.m_UnreadNum = static_cast<uint16_t>(std::count_if(box.m_Mails.begin(), box.m_Mails.end(),
                                                        [](const SMailDBData& mail) { return mail.m_IsRead == 0; }));
  return BytesOf(num);
}

// 30104 pages of six headers of the newest 50 mails, 30103 the mail's content (marked read), 30102
// deletes, 30105 takes of kinds 1 to 3 with the mailbox's result.
inline void AddMailboxReplies(nettest::SGameScript& script, std::shared_ptr<SMailbox> box) {
  script.replies[NMSG_C_GS_OnePageMail] = [box](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SOnePageMailRequest request;
    if (!ReadRequest(request, msg)) return Messages{};
    SOnePageMailReturn reply;
    reply.m_Page = request.m_Page;
    reply.m_TotalNum = box->Total();
    const size_t listed = std::min(box->m_Mails.size(), box->m_nListMax);
    const size_t first = std::min<size_t>(size_t{request.m_Page} * 6, listed);
    const size_t end = std::min<size_t>(first + 6, listed);
    for (size_t i = first; i < end; ++i) reply.m_Mails.push_back(Header(box->m_Mails[i]));
    reply.m_HeaderCount = static_cast<uint32_t>(reply.m_Mails.size());
    return Messages{{NMSG_GS_C_OnePageMailRet, BytesOf(reply)}};
  };
  script.replies[NMSG_C_GS_ReadMail] = [box](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SReadMailRequest request;
    SMailDBData* mail = nullptr;
    if (!ReadRequest(request, msg) || (mail = box->Find(request.m_MailID)) == nullptr) return Messages{};
    mail->m_IsRead = 1;
    SServerReadReply reply;
    reply.m_Write = box->m_WriteItem;
    reply.m_Reply.m_MailID = mail->m_MailID;
    reply.m_Reply.m_Content = mail->m_Content;
    reply.m_Reply.m_Money = mail->m_Money;
    reply.m_Reply.m_Items = mail->m_Items;
    reply.m_Reply.m_HasItems = mail->m_HasItems;
    reply.m_Reply.m_SendTime = mail->m_SendTime;
    return Messages{{NMSG_GS_C_ReadMailRet, BytesOf(reply)}};
  };
  script.replies[NMSG_C_GS_DeleteMail] = [box](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SDeleteMail request;
    if (!ReadRequest(request, msg)) return Messages{};
    SDeleteMailReturn reply;
    for (uint32_t i = 0; i < request.m_Count; ++i) {
      const unsigned long long id = request.m_MailIDs[i];
      const auto gone = std::remove_if(box->m_Mails.begin(), box->m_Mails.end(),
                                       [id](const SMailDBData& mail) { return mail.m_MailID == id; });
      if (gone == box->m_Mails.end()) continue;
      box->m_Mails.erase(gone, box->m_Mails.end());
      if (box->m_nReportedTotal > 0) --box->m_nReportedTotal;
      reply.m_MailIDs[reply.m_Count++] = id;
    }
    return Messages{{NMSG_GS_C_DeleteMailRet, BytesOf(reply)}};
  };
  script.replies[NMSG_C_GS_RecvAttachment] = [box](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SAttachmentRecvRequest request;
    SMailDBData* mail = nullptr;
    if (!ReadRequest(request, msg) || (mail = box->Find(request.m_MailID)) == nullptr) return Messages{};
    SServerTakeReply take;
    take.m_Write = box->m_WriteItem;
    SAttachmentRecvReturn& reply = take.m_Reply;
    reply.m_Result = box->m_TakeResult;
    reply.m_Type = request.m_Type;
    reply.m_MailID = request.m_MailID;
    if (reply.m_Result == 1) {
      // Kind 3 takes everything the mail holds; the reply names its items.
      if (request.m_Type == kMailAttachItems) {
        reply.m_Items = std::move(mail->m_Items);
        mail->m_Items.clear();
        mail->m_HasItems = 0;
        mail->m_Money = SCurrency();
      }
      if (request.m_Type == kMailAttachMoney) std::swap(reply.m_Money.m_llMoney, mail->m_Money.m_llMoney);
      if (request.m_Type == kMailAttachPoint) std::swap(reply.m_Money.m_llPoint, mail->m_Money.m_llPoint);
      mail->m_HasAttachment = mail->HasAttachment() ? 1 : 0;
    }
    return Messages{{NMSG_GS_C_RecvAttachmentRet, BytesOf(take)}};
  };
}

}  // namespace mailtest

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/CharacterInfo.h"
#include "game/protocol/ItemRecords.h"

class CSerializer;

// The mail and contact (link-man) messages: the mailbox's pages, reads,
// deletes and attachments on the game server, the counts it reports, the
// mails it pushes, and the contact replies of the centre server.
constexpr uint16_t NMSG_C_GS_DeleteMail = 30102;
constexpr uint16_t NMSG_C_GS_ReadMail = 30103;
constexpr uint16_t NMSG_C_GS_OnePageMail = 30104;
constexpr uint16_t NMSG_C_GS_RecvAttachment = 30105;
constexpr uint16_t NMSG_GS_C_MailResult = 35101;
constexpr uint16_t NMSG_GS_C_DeleteMailRet = 35102;
constexpr uint16_t NMSG_GS_C_ReadMailRet = 35103;
constexpr uint16_t NMSG_GS_C_OnePageMailRet = 35104;
constexpr uint16_t NMSG_GS_C_RecvAttachmentRet = 35105;
constexpr uint16_t NMSG_GS_C_RecvNewMail = 35109;
constexpr uint16_t NMSG_GS_C_MailNum = 35110;
constexpr uint16_t NMSG_GS_C_MailResult2 = 35111;
constexpr uint16_t NMSG_GS_C_MailResult3 = 35112;
constexpr uint16_t NMSG_CS_C_AddLinkManRet = 45052;
constexpr uint16_t NMSG_CS_C_DelLinkManRet = 45053;
constexpr uint16_t NMSG_CS_C_AddLinkManRet2 = 45054;
constexpr uint16_t NMSG_CS_C_DelLinkManRet2 = 45055;
constexpr uint16_t NMSG_CS_C_LinkManList = 45056;
constexpr uint16_t NMSG_CS_C_LinkManList2 = 45057;
constexpr uint16_t NMSG_C_CS_MailCountAck = 40057;
constexpr uint16_t NMSG_C_CS_MailCountAck2 = 40058;

// The attachment kinds a take request names; the dialog takes all at once
// (kind 3) and a reply of kind 3 empties the mail's items.
constexpr uint16_t kMailAttachPoint = 1;
constexpr uint16_t kMailAttachMoney = 2;
constexpr uint16_t kMailAttachItems = 3;

// At most this many mail ids travel in one delete request or reply.
constexpr size_t kMailDeleteMax = 6;
constexpr size_t kLinkManDeleteMax = 10;

// One mail, as the server pushes it and as the client holds it. The send
// time is held as whole Unix seconds and travels as a day number.
struct SMailDBData {
  void Serialize(CSerializer& ar);
  // Point or money above 0, or items left.
  bool HasAttachment() const;

  uint32_t m_ExtraValue1 = 0;
  unsigned long long m_MailID = ~0ULL;
  uint32_t m_ExtraValue2 = 0;
  uint32_t m_ExtraValue3 = 0;
  std::string m_ExtraText1;
  std::string m_InfoText;  // the information line (GBK)
  std::string m_Title;     // GBK
  std::string m_Content;   // GBK
  std::string m_ExtraText2;
  double m_SendTime = 0;
  uint8_t m_HasAttachment = 0;  // 1 while attachments are not taken
  SCurrency m_Money;            // silver and ingots attached
  std::vector<SGLItemInfo> m_Items;
  uint8_t m_HasItems = 0;
  uint8_t m_IsRead = 0;
};

// 35109: a new mail.
struct SRecvNewMail : SMailDBData {};

// One mail header of a page reply.
struct SMailPageData {
  void Serialize(CSerializer& ar);

  unsigned long long m_MailID = 0;
  uint32_t m_ExtraValue3 = 0;
  std::string m_InfoText;
  std::string m_Title;
  std::string m_ExtraText2;
  uint16_t m_HasItems = 0;  // the mail keeps the low byte
  uint8_t m_IsRead = 0;
  uint8_t m_HasAttachment = 0;
};

// 30104: one page of six headers, 0-based.
struct SOnePageMailRequest {
  void Serialize(CSerializer& ar);
  uint32_t m_Page = 0;
};

// 35104. The writer sends the header count as stored.
struct SOnePageMailReturn {
  void Serialize(CSerializer& ar);

  uint32_t m_Result = 0;
  uint32_t m_Page = 0;
  uint32_t m_HeaderCount = 0;
  uint16_t m_TotalNum = 0;  // the player's mails on the server
  std::vector<SMailPageData> m_Mails;
};

// 30103: opens a mail; the read flag is the mail's before this opening.
struct SReadMailRequest {
  void Serialize(CSerializer& ar);
  unsigned long long m_MailID = 0;
  uint8_t m_IsRead = 0;
};

// 35103: the content of an opened mail.
struct SReadMailReturn {
  void Serialize(CSerializer& ar);

  uint32_t m_Result = 0;
  unsigned long long m_MailID = 0;
  std::string m_Content;
  SCurrency m_Money;
  std::vector<SGLItemInfo> m_Items;
  uint8_t m_HasItems = 0;
  uint8_t m_ExtraFlag = 0;
  double m_SendTime = 0;  // Unix seconds
};

// 30102: up to six mails deleted; the count sent never exceeds the array.
struct SDeleteMail {
  void Serialize(CSerializer& ar);
  uint32_t m_Count = 0;
  std::array<unsigned long long, kMailDeleteMax> m_MailIDs{};
};

// 35102: a reply naming more than six ids fails its read.
struct SDeleteMailReturn {
  void Serialize(CSerializer& ar);
  uint32_t m_Result = 0;
  uint32_t m_Count = 0;
  std::array<unsigned long long, kMailDeleteMax> m_MailIDs{};
};

// 30105: the item index travels only with kind 3.
struct SAttachmentRecvRequest {
  void Serialize(CSerializer& ar);
  uint16_t m_Type = 0;
  unsigned long long m_MailID = 0;
  uint8_t m_ItemIndex = 0;
};

// 35105: after the two flags, kind 3 carries its items, kind 2 the money,
// kind 1 the points, any other kind nothing.
struct SAttachmentRecvReturn {
  void Serialize(CSerializer& ar);

  uint32_t m_Result = 0;
  uint16_t m_Type = 0;
  unsigned long long m_MailID = 0;
  uint8_t m_Flag1 = 0;
  uint8_t m_Flag2 = 0;
  std::vector<SGLItemInfo> m_Items;
  SCurrency m_Money;
};

// 35110: listable, total and unread mails.
struct SMail_MailNum {
  void Serialize(CSerializer& ar);
  uint16_t m_MailNum = 0;
  uint16_t m_TotalNum = 0;
  uint16_t m_UnreadNum = 0;
};

// 35101, 35111, 35112 from the game server; 40057, 40058 to the centre server.
struct SMailResult {
  void Serialize(CSerializer& ar);
  uint32_t m_Value = 0;
};

// One contact.
struct SLinkManInfo {
  void Serialize(CSerializer& ar);
  uint32_t m_LinkManID = 0xFFFFFFFF;
  std::string m_Name;
};

// 45056, 45057.
struct SLinkManList {
  void Serialize(CSerializer& ar);
  uint16_t m_Count = 0;
  std::vector<SLinkManInfo> m_LinkMen;
};

// 45052, 45054.
struct SAddLinkManReturn {
  void Serialize(CSerializer& ar);
  uint32_t m_Result = 0;
  SLinkManInfo m_LinkMan;
};

// 45053, 45055: a reply naming more than ten ids fails its read.
struct SDelLinkManReturn {
  void Serialize(CSerializer& ar);
  uint32_t m_Result = 1;
  uint16_t m_Count = 0;
  std::array<uint32_t, kLinkManDeleteMax> m_LinkManIDs{};
};

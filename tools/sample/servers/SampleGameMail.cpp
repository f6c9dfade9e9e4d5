/*
 * Gives each character its own view of one sample mailbox. The character stores only the ids of
 * mails read, taken and deleted; MailboxOf applies them to a fresh mailbox, the mailbox replies
 * work on that, and KeepMailbox compares the result with the original to store what changed. The
 * replies share a single box, so it is filled anew for the asking character before each of them.
 * Taking a mail's items also pays its silver into the purse.
 */
#include "tools/sample/servers/SampleGameMail.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/tests/MailboxScript.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

namespace {

SGLItemInfo MailItem(unsigned long long id, const char* name, int icon, uint8_t stack) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_Kind = kItemKind_Goods;
  // The table id follows from the icon, so two items with the same icon share it; the item id is
  // what tells them apart.
  item.m_ExcelID = 4000 + static_cast<uint32_t>(icon);
  item.m_strName = UTF8ToGB18030(name);
  item.m_strDesc = UTF8ToGB18030("邮件附带的道具");
  item.m_Icon = static_cast<uint16_t>(icon);
  item.m_Level = 2;
  item.m_StackCount = stack;
  return item;
}

SMailDBData SampleMail(unsigned long long id, const char* title, const char* content) {
  SMailDBData mail = mailtest::Mail(id, UTF8ToGB18030(title), UTF8ToGB18030(content));
  mail.m_InfoText = UTF8ToGB18030("发件人：系统");
  return mail;
}

// Builds a new box with the same mails at each call. MailboxOf and KeepMailbox rely on this: the
// ids must stay the same between calls, or stored marks would fall on other mails.
std::shared_ptr<mailtest::SMailbox> SampleMailbox() {
  auto box = std::make_shared<mailtest::SMailbox>();
  box->m_WriteItem = &WriteServerItem;
  SMailDBData gift = SampleMail(sample::kSampleItemMailID, "开服礼包", "欢迎来到奥利克斯！这是为你准备的开服礼包，请查收。");
  gift.m_Items = {MailItem(301, "宝剑", sample::kSwordIcon, 1), MailItem(302, "头盔", sample::kHelmetIcon, 1),
                  MailItem(303, "战袍", sample::kCoatIcon, 2)};
  gift.m_HasItems = 1;
  gift.m_Money.m_llMoney = sample::kSampleMailSilver;
  gift.m_HasAttachment = 1;
  box->m_Mails.push_back(gift);
  const char* titles[] = {"每日签到提醒", "竞技场周报", "旧的通知", "好友申请", "系统维护公告", "活动预告", "新手指引"};
  // The notices count down from the gift's id: the first gets one less, the seventh seven less.
  unsigned long long id = sample::kSampleItemMailID - 1;
  for (const char* title : titles) {
    SMailDBData mail = SampleMail(id, title, "这是一封来自系统的邮件。");
    mail.m_IsRead = id == sample::kSampleReadMailID ? 1 : 0;
    box->m_Mails.push_back(mail);
    --id;
  }
  return box;
}

// The mailbox as a character left it: the sample's mails without those it
// deleted, those it read marked, those it took the attachments of empty.
mailtest::SMailbox MailboxOf(const SSampleCharacter& character) {
  mailtest::SMailbox box = *SampleMailbox();
  // Deleted mails go first, so the loop below marks only what is left.
  std::erase_if(box.m_Mails, [&character](const SMailDBData& mail) {
    return character.m_DeletedMails.count(mail.m_MailID) != 0;
  });
  for (SMailDBData& mail : box.m_Mails) {
    if (character.m_ReadMails.count(mail.m_MailID) != 0) mail.m_IsRead = 1;
    if (character.m_TakenMails.count(mail.m_MailID) == 0) continue;
    mail.m_Items.clear();
    mail.m_HasItems = 0;
    mail.m_Money = SCurrency();
    // KeepMailbox knows a taken mail by this flag, so it is cleared together with the contents.
    mail.m_HasAttachment = 0;
  }
  return box;
}

// Keeps what a mailbox shows of the character's doings.
void KeepMailbox(const mailtest::SMailbox& box, SSampleCharacter& character) {
  const std::shared_ptr<mailtest::SMailbox> original = SampleMailbox();
  // Walks the original mails and not the box, because a deleted mail can only be noticed by its
  // absence there.
  for (const SMailDBData& sent : original->m_Mails) {
    const auto held = std::find_if(box.m_Mails.begin(), box.m_Mails.end(),
                                   [&sent](const SMailDBData& mail) { return mail.m_MailID == sent.m_MailID; });
    if (held == box.m_Mails.end()) {
      character.m_DeletedMails.insert(sent.m_MailID);
      continue;
    }
    if (held->m_IsRead != 0) character.m_ReadMails.insert(sent.m_MailID);
    // A mail that never had an attachment is not noted as taken. Ids are only added here, so a
    // mark once stored stays.
    if (sent.m_HasAttachment != 0 && held->m_HasAttachment == 0) character.m_TakenMails.insert(sent.m_MailID);
  }
}

}  // namespace

void AddSampleMail(nettest::SGameScript& script, const SampleCharacters& characters, SampleBagGain gain) {
  const std::shared_ptr<mailtest::SMailbox> box = SampleMailbox();
  mailtest::AddMailboxReplies(script, box);
  // A take of a mail's items also gives its silver: the items go into the
  // bag and the silver into the purse.
  script.replies[NMSG_C_GS_RecvAttachment] = [take = script.replies[NMSG_C_GS_RecvAttachment], box,
                                              gain = std::move(gain)](nettest::SGameScript& current,
                                                                      const nettest::SClientMsg& msg) {
    SAttachmentRecvRequest request;
    const SMailDBData* mail = nullptr;
    // Falls back to the plain reply for an unreadable request, a take of something other than
    // items, a box set to another result, or an unknown mail. The search comes last, as it needs
    // the request read.
    if (!mailtest::ReadRequest(request, msg) || request.m_Type != kMailAttachItems || box->m_TakeResult != 1 ||
        (mail = box->Find(request.m_MailID)) == nullptr) {
      return take(current, msg);
    }
    // Silver and items are copied before take runs, since mail points into the box that take works
    // on and may empty.
    const long long silver = mail->m_Money.m_llMoney;
    const std::vector<SGLItemInfo> items = mail->m_Items;
    mailtest::Messages answer = take(current, msg);
    for (auto& given : gain(current, items)) answer.push_back(std::move(given));
    // The silver gets a reply of its own, of the money type; a mail without silver brings neither
    // that nor a purse update.
    if (silver > 0) {
      mailtest::SServerTakeReply money;
      money.m_Reply.m_Result = 1;
      money.m_Reply.m_Type = kMailAttachMoney;
      money.m_Reply.m_MailID = request.m_MailID;
      money.m_Reply.m_Money.m_llMoney = silver;
      answer.emplace_back(NMSG_GS_C_RecvAttachmentRet, mailtest::BytesOf(money));
      // Added before the update is built, so the message carries the new total.
      current.silver += silver;
      answer.push_back(sample::SampleSilverUpdate(current, current.silver));
    }
    return answer;
  };
  // The mailbox's replies play on the character's mailbox as it left it,
  // and the character keeps what they changed.
  for (const uint16_t id : {NMSG_C_GS_OnePageMail, NMSG_C_GS_ReadMail, NMSG_C_GS_DeleteMail, NMSG_C_GS_RecvAttachment}) {
    // Wraps the replies set so far, so this loop has to follow the take above: the extended take
    // then also finds the box filled for the right character. Placed before it, the take would
    // look up the mail in the box as the last request left it.
    script.replies[id] = [reply = script.replies[id], box, characters](nettest::SGameScript& current,
                                                                       const nettest::SClientMsg& msg) {
      SSampleCharacter& character = characters->Of(current);
      *box = MailboxOf(character);
      auto answer = reply(current, msg);
      // Has to follow the reply, whose changes to the box would otherwise be lost at the next
      // request.
      KeepMailbox(*box, character);
      return answer;
    };
  }
  // Every built map brings the counts of the character's mailbox.
  script.onSceneBuilt = [previous = script.onSceneBuilt, characters](
                            nettest::SGameScript& built, std::vector<std::pair<uint16_t, nettest::Bytes>>& messages) {
    if (previous) previous(built, messages);
    // Counted on a mailbox of its own, so the shared box is left alone.
    messages.emplace_back(NMSG_GS_C_MailNum, mailtest::MailCounts(MailboxOf(characters->Of(built))));
  };
}

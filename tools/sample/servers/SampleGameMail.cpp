#include "tools/sample/servers/SampleGameMail.h"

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
  unsigned long long id = sample::kSampleItemMailID - 1;
  for (const char* title : titles) {
    SMailDBData mail = SampleMail(id, title, "这是一封来自系统的邮件。");
    mail.m_IsRead = id == sample::kSampleReadMailID ? 1 : 0;
    box->m_Mails.push_back(mail);
    --id;
  }
  return box;
}

}  // namespace

void AddSampleMail(nettest::SGameScript& script, SampleBagGain gain) {
  const std::shared_ptr<mailtest::SMailbox> box = SampleMailbox();
  mailtest::AddMailboxReplies(script, box);
  script.replies[NMSG_C_GS_RecvAttachment] = [take = script.replies[NMSG_C_GS_RecvAttachment], box,
                                              gain = std::move(gain)](nettest::SGameScript& current,
                                                                      const nettest::SClientMsg& msg) {
    SAttachmentRecvRequest request;
    const SMailDBData* mail = nullptr;
    if (!mailtest::ReadRequest(request, msg) || request.m_Type != kMailAttachItems || box->m_TakeResult != 1 ||
        (mail = box->Find(request.m_MailID)) == nullptr) {
      return take(current, msg);
    }
    const long long silver = mail->m_Money.m_llMoney;
    const std::vector<SGLItemInfo> items = mail->m_Items;
    mailtest::Messages answer = take(current, msg);
    for (auto& given : gain(items)) answer.push_back(std::move(given));
    if (silver > 0) {
      mailtest::SServerTakeReply money;
      money.m_Reply.m_Result = 1;
      money.m_Reply.m_Type = kMailAttachMoney;
      money.m_Reply.m_MailID = request.m_MailID;
      money.m_Reply.m_Money.m_llMoney = silver;
      answer.emplace_back(NMSG_GS_C_RecvAttachmentRet, mailtest::BytesOf(money));
      current.silver += silver;
      answer.push_back(sample::SampleSilverUpdate(current, current.silver));
    }
    return answer;
  };
  // The counts as the mailbox stands when the script is made: the map's
  // messages are fixed bytes.
  script.sceneMessages.emplace_back(NMSG_GS_C_MailNum, mailtest::MailCounts(*box));
}

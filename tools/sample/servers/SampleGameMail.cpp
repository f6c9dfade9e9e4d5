#include "tools/sample/servers/SampleGameMail.h"

#include <memory>
#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/tests/MailboxScript.h"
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

void AddSampleMail(nettest::SGameScript& script) {
  const std::shared_ptr<mailtest::SMailbox> box = SampleMailbox();
  mailtest::AddMailboxReplies(script, box);
  // The counts as the mailbox stands when the script is made: the map's
  // messages are fixed bytes.
  script.sceneMessages.emplace_back(NMSG_GS_C_MailNum, mailtest::MailCounts(*box));
}

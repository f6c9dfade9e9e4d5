#pragma once

class CClientMail;

namespace dialogkit {

// The game server's mail counts (NMSG_GS_C_MailNum) as the mail system
// receives them: that many mails, all unread.
void ReceiveUnreadMails(CClientMail& mail, int count);

}  // namespace dialogkit

/*
 * Feeds a mail-count message straight into the mail system, with no connection: the record is
 * serialised, placed behind a packet header in one buffer and handed to OnNetMessage.
 */
#include "game/dialogs/tests/support/MailCounts.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/dialogs/social/CClientMail.h"
#include "game/net/NetPack.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/MailRecords.h"

namespace dialogkit {

void ReceiveUnreadMails(CClientMail& mail, int count) {
  SMail_MailNum counts;
  // The counts are 16 bits wide, so a count above 65535 wraps: 65536 arrives as 0.
  counts.m_MailNum = counts.m_TotalNum = counts.m_UnreadNum = static_cast<uint16_t>(count);
  const CMemoryBuffer bytes = WriteRecord(counts);
  std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + bytes.GetLength());
  auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
  header->Set(static_cast<uint32_t>(message.size()), 0, NMSG_GS_C_MailNum, 0, 0);
  std::copy(bytes.GetData(), bytes.GetData() + bytes.GetLength(), header->GetMPackData());
  mail.OnNetMessage(NMSG_GS_C_MailNum, *header);
}

}  // namespace dialogkit

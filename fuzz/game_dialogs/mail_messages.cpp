// Arbitrary payloads as the mail and contact messages of the game and centre
// servers. The first byte picks the message id; the rest is its payload. The
// mail system keeps on running (its requests go nowhere) and its held mails
// stay consistent: every index gives a mail whose id finds it at that index.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "game/dialogs/social/CClientMail.h"
#include "game/net/NetPack.h"

namespace {

constexpr uint16_t kIds[] = {35101, 35102, 35103, 35104, 35105, 35109, 35110, 35111,
                             35112, 45052, 45053, 45054, 45055, 45056, 45057};

void CheckHeld(const CClientMail& mail) {
  for (int i = 0; i < mail.GetCurMailNum(); ++i) {
    SMailDBData* held = nullptr;
    if (!mail.GetMailByIndex(i, held) || held == nullptr) std::abort();
    if (mail.GetMailIndex(held->m_MailID) != i) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  CClientMail& mail = GetClientMailSystem();
  if (data[0] == 0xFF) mail.Reset();
  const uint16_t id = kIds[data[0] % std::size(kIds)];
  std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + size - 1);
  auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
  header->Set(static_cast<uint32_t>(message.size()), 0, id, 0, 0);
  std::copy(data + 1, data + size, header->GetMPackData());
  mail.OnNetMessage(id, *header);
  CheckHeld(mail);
  // The requests refuse what is not held and never fail on what is.
  SMailDBData* first = nullptr;
  if (mail.GetMailByIndex(0, first)) {
    mail.ReadMail(first->m_MailID);
    mail.RecvAttachment(first->m_MailID, 3);
  }
  mail.RequestNextPage();
  return 0;
}

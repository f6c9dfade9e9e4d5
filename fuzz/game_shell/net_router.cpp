// Routes arbitrary bytes as one received message: the second bit of the
// first byte tells whether the login dialog is logging in again, the next two
// bytes are the message id, the rest the payload.
// Login replies are read by their handlers and handed to the login screens
// (not built from layouts; their requests go to a login connection that is
// not connected); a united packet (35170) is read and
// its inner messages re-framed and dispatched, nested ones too.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFrame.h"
#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/PacketUnite.h"
#include "game/net/SmNet.h"
#include "game/shell/NetMessageProcessor.h"
#include "game/shell/NetPoll.h"
#include "game/ui/tests/SilentGameLayer.h"
#include "gx/scene/GxDirector.h"

namespace {

class CFuzzGame : public CSilentGameLayer {
 public:
  CSmNet& GetNet() override { return m_Net; }
  bool DispatchNetMessage(uint16_t id, const uint8_t* payload, uint32_t length,
                          const NFX30::MPackHeader& header) override {
    if (id != NMSG_GS_C_COMMON_PacketUnite || m_pPoll == nullptr || m_Depth > 4) {
      return true;
    }
    CMemoryBuffer buffer(payload, length);
    CSerializer ar;
    ar.BeginReading(buffer, true);
    SPacketUniteSystem record;
    record.Serialize(ar);
    if (!ar.IsFailed()) {
      ++m_Depth;
      m_pPoll->OnPacketUnite(record, header);
      --m_Depth;
    }
    return true;
  }

  CNetPoll* m_pPoll = nullptr;

 private:
  CSmNet m_Net;
  int m_Depth = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) {
    return 0;
  }
  FuzzFrame frame;
  // The director's scheduler, which the login dialog's retries are put on.
  static gx::GxDirector* director = gx::GxDirector::sharedDirector();
  (void)director;
  static CFuzzGame game;
  static CSmUILogin* login = new CSmUILogin;
  static CSmUIListCharacterDlg* list = new CSmUIListCharacterDlg;
  static CNetMessageProcessor router;
  static CNetPoll poll(game, router);
  static const bool ready = [] {
    router.RegisterLoginServerHandlers();
    router.SetGameLayer(&game);
    router.SetLoginDialog(login);
    router.SetListCharacterDlg(list);
    game.m_pPoll = &poll;
    return true;
  }();
  (void)ready;
  login->SetReConn(data[0] & 2);
  login->SetLoginState(CSmUILogin::login_state_null);
  const auto id = static_cast<uint16_t>(data[1] | data[2] << 8);
  NFX30::MPackHeader header{};
  header.Set(static_cast<uint32_t>(size - 3 + NFX30::MPACK_HEADER_SIZE), 0, id, 0xFFFFFFFF, 0);
  router.DoProcess(id, data + 3, static_cast<uint32_t>(size - 3), header);
  return 0;
}

// Routes arbitrary bytes as one received message: the first byte picks the
// connection, the next two are the message id, the rest the payload. Login
// replies are read by their handlers and handed to dialogs that take them;
// a united packet (35170) on the game connection is read and its inner
// messages re-framed and dispatched, nested ones too.
#include <cstddef>
#include <cstdint>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/PacketUnite.h"
#include "game/net/SmNet.h"
#include "game/protocol/LoginRecords.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/ListCharacterDlgOps.h"
#include "game/ui/LoginDialogOps.h"
#include "game/shell/NetMessageProcessor.h"
#include "game/shell/NetPoll.h"

namespace {

class CFuzzGame : public CGameLayerOps {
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
  bool UpdateMapLoading() override { return true; }
  bool IsMapLoading() const override { return false; }
  void ShowLoading(int) override {}
  void SetPlayerInfo(const SActCharacterInfo&) override {}
  void CloseAllDlgs() override {}
  void ShowWaiting(bool) override {}

  CNetPoll* m_pPoll = nullptr;

 private:
  CSmNet m_Net;
  int m_Depth = 0;
};

class CFuzzLogin : public CLoginDialogOps {
 public:
  bool IsVisible() const override { return true; }
  void ShowDlg(bool) override {}
  bool IsReConn() const override { return m_bReConn; }
  void SetReConn(int) override {}
  void ConnectLoginServer() override {}
  void OnNetReturn_AutoRegister(SLoginAutoRegisterRt&) override {}
  void OnNetReturn_LoginInfo(SActLoginInfoReturn&) override { m_bReConn = !m_bReConn; }
  void OnNetReturn_ReConnCharacterList(SActCharacterInfoR&) override {}
  void OnNetReturn_EnterGame(SG2CEnterGameR&) override {}

 private:
  bool m_bReConn = false;
};

class CFuzzList : public CListCharacterDlgOps {
 public:
  void setVisible(bool) override {}
  void OnNetReturn_CharacterList(SActCharacterInfoR&) override {}
  void OnNetReturn_CreateCharacter(S_LS_C_CreateCharacter_Return&) override {}
  void OnNetReturn_DeleteCharacter(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) {
    return 0;
  }
  static CFuzzGame game;
  static CFuzzLogin login;
  static CFuzzList list;
  static CNetMessageProcessor router;
  static CNetPoll poll(game, router);
  static const bool ready = [] {
    router.RegisterLoginServerHandlers();
    router.SetGameLayer(&game);
    router.SetLoginDialog(&login);
    router.SetListCharacterDlg(&list);
    game.m_pPoll = &poll;
    return true;
  }();
  (void)ready;
  const ENetLink link = (data[0] & 1) != 0 ? ENetLink::eGame : ENetLink::eLogin;
  const auto id = static_cast<uint16_t>(data[1] | data[2] << 8);
  NFX30::MPackHeader header{};
  header.Set(static_cast<uint32_t>(size - 3 + NFX30::MPACK_HEADER_SIZE), 0, id, 0xFFFFFFFF, 0);
  router.DoProcess(link, id, data + 3, static_cast<uint32_t>(size - 3), header);
  return 0;
}

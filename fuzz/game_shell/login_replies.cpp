// Hands arbitrary bytes as login-server replies to the login screens
// themselves (not built from layouts): the first byte picks the reply id
// (61001 + its value modulo 16), the first bit of the second byte whether
// the login dialog is reconnecting (so the character list takes either road),
// the rest is the payload; the sign-in requests and the entries
// go to a login connection that is not connected.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFrame.h"
#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/CSmUIPlayerCreate.h"
#include "game/net/NetPack.h"
#include "game/shell/NetMessageProcessor.h"
#include "gx/scene/GxDirector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) {
    return 0;
  }
  FuzzFrame frame;
  // The director's scheduler, which the screens' retries are put on, as in the
  // client (no frame runs them here).
  static gx::GxDirector* director = gx::GxDirector::sharedDirector();
  (void)director;
  static CSmUILogin* login = new CSmUILogin;
  static CSmUIListCharacterDlg* list = new CSmUIListCharacterDlg;
  static CSmUIPlayerCreate* create = new CSmUIPlayerCreate;
  static CNetMessageProcessor router;
  static const bool ready = [] {
    router.RegisterLoginServerHandlers();
    router.SetLoginDialog(login);
    router.SetListCharacterDlg(list);
    return create != nullptr;
  }();
  (void)ready;
  const auto id = static_cast<uint16_t>(61001 + data[0] % 16);
  login->SetReConn(data[1] & 1);
  login->SetLoginState(CSmUILogin::login_state_null);
  NFX30::MPackHeader header{};
  header.Set(static_cast<uint32_t>(size - 2 + NFX30::MPACK_HEADER_SIZE), 0, id, 0xFFFFFFFF, 0);
  router.DoProcess(id, data + 2, static_cast<uint32_t>(size - 2), header);
  return 0;
}

#pragma once

// The login server's side of the login conversation, driven by a script of
// plain data (accounts with their characters, the account the server makes
// when asked, the game server's address and the key it hands out), so that
// tests and a local server can play it alike. Requests are read with the
// archive's primitives and replies written with CTagged, apart from the
// client's record code.
//
//   60015 register        -> 61015   (mode 0: the scripted account; mode 1: the chosen name)
//   60016 sign in         -> 61002   (account name and token in a generic record)
//   60008 check code      -> 61002   (signs in the script's check-code account;
//                                     61007 alone without one)
//   60003 list characters -> 61003   (five entries, server form)
//   60005 create          -> 61005   (first free slot 0 to 2; a taken name fails)
//   60006 delete          -> 61006
//   60004 enter the game  -> 61004   (game address, port and key)
// Any other id is recorded and left unanswered.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/net/tests/support/LoopbackServer.h"

namespace nettest {

struct SLoginCharacter {
  uint8_t slot = 0;
  uint32_t id = 0;
  uint32_t globalID = 0;
  std::string name;  // GB18030
  uint8_t sex = 1;
  uint8_t profession = 1;
  uint16_t level = 1;
  long long ingots = 0;
  int rechargeTotal = 0;  // the accumulated recharge of the player's record
};

struct SLoginAccount {
  std::string name;
  std::string token;  // the password of a registered account
  std::vector<SLoginCharacter> characters;
};

struct SLoginScript {
  std::vector<SLoginAccount> accounts;
  // Made for a registration of mode 0.
  SLoginAccount generated{"guest", "guest-token", {}};
  // Signed in by a check-code request (60008); empty: the request is only
  // acknowledged (61007) and a sign-in (60016) follows.
  std::string checkCodeAccount;
  // The account whose character entered the game becomes the check-code
  // account: a client that lost its game connection logs in again by check
  // code alone.
  bool resumeEntered = false;
  // 61002 result for an unknown account or a wrong token: 10, "wrong name or
  // password", as a login server answers it (the client then lets the player
  // type the account again).
  uint16_t signInFailure = 10;
  // The token an account service issued to a name (empty: none): a sign-in
  // (60016) of a listed account with that token is taken as well. Unset: no
  // account service.
  std::function<std::string(const std::string& name)> issuedToken;
  // Set: a name that is not listed but signs in with the token the account
  // service issued to it (an account registered there) is listed from then
  // on, with characters of its own made like these (ids above every id
  // held, as a created character's).
  std::optional<std::vector<SLoginCharacter>> newKitAccount;
  // Names each character made so (GB18030), given the accounts as they stand
  // (the new account among them with the characters made before it); unset:
  // the kit's own names.
  std::function<std::string(const SLoginCharacter& made, const std::vector<SLoginAccount>& accounts)> nameNewKitCharacter;
  // The game server named by 61004.
  std::string gameAddress = "127.0.0.1";
  uint16_t gamePort = 0;
  std::array<uint8_t, 16> gameKey{};  // the GUID the client hands to the game server
  uint32_t keyA = 0;
  uint32_t keyB = 0;
  uint16_t enterFailure = 301;    // 61004 result for a character not in the list
  // Told, on the server's thread, of each character that enters the game,
  // with its account as it stands then.
  std::function<void(const SLoginAccount& account, const SLoginCharacter& character)> onEnter;
  // Told, on the server's thread, whenever the accounts or their characters
  // changed (a registration, an account new at the service listed, a
  // character created or deleted), with the accounts as they stand then.
  std::function<void(const std::vector<SLoginAccount>& accounts)> onAccountsChanged;
};

// Answers the requests of one client, as one login session: the signed-in
// account and its characters live as long as the object.
class CLoginConversation {
 public:
  explicit CLoginConversation(SLoginScript& script) : m_Script(script) {}

  // The bytes to write back for one client message (whole packets; long
  // replies as big messages); empty for no answer.
  Bytes Answer(const SClientMsg& msg);
  // The signed-in account; null before signing in.
  const SLoginAccount* Account() const;

 private:
  Bytes Reply(uint16_t id, const Bytes& payload);
  Bytes OnRegister(const Bytes& payload);
  Bytes OnSignIn(const Bytes& payload);
  Bytes OnCheckCode();
  Bytes OnList();
  Bytes OnCreate(const Bytes& payload);
  Bytes OnDelete(const Bytes& payload);
  Bytes OnEnter(const Bytes& payload);
  Bytes SignedIn(SLoginAccount* account);
  void AccountsChanged() const;

  SLoginScript& m_Script;
  int m_Account = -1;
  uint32_t m_NextSendID = 1;
};

// A character entry in the login server's form: the client's fields, then the
// sword-point block the client reads and drops. An empty slot is its slot
// byte (255) alone.
Bytes ServerCharacter(const SLoginCharacter& character);

}  // namespace nettest

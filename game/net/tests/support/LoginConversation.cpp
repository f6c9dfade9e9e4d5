/*
 * Plays the login server for one client. Answer picks a handler by message id; the handler reads
 * the payload through CRequestReader, consults or changes the script, writes the result with
 * CTagged and hands it to Reply for framing. A successful sign-in records the account's index, and
 * listing, creating, deleting and entering work on that account, so they answer with a failure
 * until one is signed in. The script is held by reference: what one conversation changes in it is
 * there for the next.
 */
#include "game/net/tests/support/LoginConversation.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/NetPack.h"
#include "game/net/tests/support/TaggedWriter.h"

namespace nettest {

namespace {

constexpr uint16_t kRegisterReply = 61015;
constexpr uint16_t kSignInReply = 61002;
constexpr uint16_t kListReply = 61003;
constexpr uint16_t kEnterReply = 61004;
constexpr uint16_t kCreateReply = 61005;
constexpr uint16_t kDeleteReply = 61006;
constexpr uint16_t kCheckCodeReply = 61007;
constexpr size_t kListSize = 5;
// Must stay at or above kListSize, so that ServerCharacter writes the slot byte alone, and outside
// the slots 0 to 4 that OnList looks for.
constexpr uint8_t kEmptySlot = 255;

// Reads a client request's values in order; a value that does not match fails
// the whole reader.
class CRequestReader {
 public:
  explicit CRequestReader(const Bytes& payload) : m_Buffer(payload.data(), payload.size()) {
    m_Archive.BeginReading(m_Buffer, true);
  }
  template <class T>
  CRequestReader& operator>>(T& value) {
    m_Archive >> value;
    return *this;
  }
  // Handlers read their fields in one chain and ask once afterwards; the script is changed only
  // when this is true.
  bool Ok() const { return !m_Archive.IsFailed(); }

 private:
  CMemoryBuffer m_Buffer;
  CSerializer m_Archive;
};

uint32_t AddressValue(const std::string& dotted) {
  in_addr addr{};
  if (inet_pton(AF_INET, dotted.c_str(), &addr) != 1) {
    return 0;
  }
  uint32_t value = 0;
  std::memcpy(&value, &addr, 4);  // the wire's least significant byte is the first of the dotted form
  return value;
}

// A new character's ids: above every id a character of any account holds.
void GiveNewIds(const std::vector<SLoginAccount>& accounts, SLoginCharacter& made) {
  // Starting from 0 drops whatever ids the character came with, such as those of a copied kit.
  // With ids 3 and 7 held anywhere the new one is 8; with no characters at all it is 0. The two
  // kinds of id are counted apart.
  made.id = 0;
  made.globalID = 0;
  for (const SLoginAccount& a : accounts) {
    for (const SLoginCharacter& c : a.characters) {
      made.id = std::max(made.id, c.id + 1);
      made.globalID = std::max(made.globalID, c.globalID + 1);
    }
  }
}

}  // namespace

// The order and width of these calls are the entry's layout, so a field added, dropped or resized
// shifts what follows it. A slot of 5 or more ends the entry after its first byte.
Bytes ServerCharacter(const SLoginCharacter& c) {
  CTagged t;
  t.UChar(c.slot);
  if (c.slot >= kListSize) {
    return t.Get();
  }
  t.UChar(0).ULong(c.globalID).ULong(c.id).Float(0).Float(0).Str(c.name).Str("")
      .UChar(0).UChar(c.sex).UChar(c.profession).UChar(0).UShort(c.level).ULong(0)
      .LongLong(0).LongLong(c.ingots)                           // silver, ingots
      .LongLong(0).LongLong(0).Int(0).Bool(false).Int(0).Int(0).LongLong(0).Int(c.rechargeTotal).UChar(1)
      .Int(0).Int(0).Int(0).Int(0).Int(0)
      .ULong(0).ULong(0).LongLong(0).ULong(0).LongLong(0);      // ranking values
  for (int i = 0; i < 8; ++i) {                                 // the sword-point block
    t.UShort(0);
  }
  t.ULong(0).ULong(0).ULong(0).ULong(0).ULong(0);
  t.UShort(0).UShort(0).UShort(0).Int(0).UChar(0).UChar(0).UChar(0).ULong(0).ULong(0).ULong(0).ULong(0).UShort(0);
  return t.Get();
}

// The pointer is made afresh from the index because the vector may move its accounts when one is
// appended. Don't keep it across a registration or a sign-in.
const SLoginAccount* CLoginConversation::Account() const {
  return m_Account < 0 ? nullptr : &m_Script.accounts[static_cast<size_t>(m_Account)];
}

Bytes CLoginConversation::Answer(const SClientMsg& msg) {
  switch (msg.id) {
    case 60015:
      return OnRegister(msg.payload);
    case 60016:
      return OnSignIn(msg.payload);
    case 60008:
      return OnCheckCode();
    case 60003:
      return OnList();
    case 60005:
      return OnCreate(msg.payload);
    case 60006:
      return OnDelete(msg.payload);
    case 60004:
      return OnEnter(msg.payload);
    default:
      return {};
  }
}

// A payload up to the single limit, even an empty one, becomes one message in one packet. A longer
// one is cut into pieces, each in a packet of its own; they share one send id, which then advances
// so that the next long reply is not joined to this one.
Bytes CLoginConversation::Reply(uint16_t id, const Bytes& payload) {
  if (payload.size() <= NFX30::MAX_SINGLE_PAYLOAD) {
    return LPack({MPack(id, payload)});
  }
  std::vector<Bytes> packets;
  for (const Bytes& piece : BigPieces(id, payload, m_NextSendID++)) {
    packets.push_back(LPack({piece}));
  }
  return Concat(packets);
}

// Registering only lists the account. It does not sign it in, so a sign-in request has to follow
// before characters can be handled.
Bytes CLoginConversation::OnRegister(const Bytes& payload) {
  CRequestReader in(payload);
  uint8_t mode = 0;
  int number = 0;
  uint32_t value = 0;
  std::string name;
  std::string password;
  in >> mode >> number >> value;
  if (mode == 1) {
    in >> name >> password;
  }
  // Here 0 is success and 1 failure, the reverse of the other replies, where 1 is success.
  uint8_t result = 1;
  if (in.Ok() && mode == 0) {
    name = m_Script.generated.name;
    password = m_Script.generated.token;
    m_Script.accounts.push_back(m_Script.generated);
    result = 0;
  } else if (in.Ok() && mode == 1 && !name.empty() &&
             std::none_of(m_Script.accounts.begin(), m_Script.accounts.end(),
                          [&](const SLoginAccount& a) { return a.name == name; })) {
    m_Script.accounts.push_back({name, password, {}});
    result = 0;
  }
  // The script's listener is told before the reply is returned, so it knows the new account before
  // the client does.
  if (result == 0) AccountsChanged();
  return Reply(kRegisterReply, CTagged().UChar(mode).UChar(result).Int(number).ULong(value)
                                   .Str(result == 0 ? name : "").Str(result == 0 ? password : ""));
}

void CLoginConversation::AccountsChanged() const {
  if (m_Script.onAccountsChanged) m_Script.onAccountsChanged(m_Script.accounts);
}

// The account must be an element of the script's own vector, not a copy, since its index comes
// from pointer subtraction: the third element gives 2. Null sends the failure code and leaves an
// earlier sign-in as it was.
Bytes CLoginConversation::SignedIn(SLoginAccount* account) {
  CTagged t;
  t.UShort(account != nullptr ? 1 : m_Script.signInFailure);
  for (int i = 0; i < 6; ++i) {
    t.ULong(0xFFFFFFFF);
  }
  t.ULong(0).ULong(0).Char('1').Int(0);
  if (account != nullptr) {
    m_Account = static_cast<int>(account - m_Script.accounts.data());
  }
  return Reply(kSignInReply, t);
}

Bytes CLoginConversation::OnSignIn(const Bytes& payload) {
  // A generic record carrying only its string list: the name, then the token.
  CRequestReader in(payload);
  uint8_t mask = 0;
  uint8_t count = 0;
  std::string name;
  std::string token;
  in >> mask >> count >> name >> token;
  SLoginAccount* found = nullptr;
  // A record of another shape is answered as a failed sign-in, whatever strings were read from it.
  if (in.Ok() && mask == 4 && count == 2) {
    // An empty token is refused first, because the service answers an unknown name with an empty
    // one and the two would compare equal.
    const bool issued = m_Script.issuedToken && !token.empty() && m_Script.issuedToken(name) == token;
    bool listed = false;
    for (SLoginAccount& a : m_Script.accounts) {
      listed = listed || a.name == name;
      if (a.name == name && (a.token == token || issued)) {
        found = &a;
      }
    }
    // A listed name with a wrong token does not get here, so it cannot gain a second account.
    if (!listed && issued && m_Script.newKitAccount) {
      // Characters of its own: the same kit, ids no other character has.
      m_Script.accounts.push_back({name, token, {}});
      // Each character is a copy, which leaves the kit unchanged for the next account. The account
      // is appended first and filled one by one so that GiveNewIds sees the characters already
      // made: with 7 the highest id held, a kit of two gets 8 and 9.
      for (SLoginCharacter c : *m_Script.newKitAccount) {
        GiveNewIds(m_Script.accounts, c);
        // Naming comes after the ids, so the callback sees the character with its final ones.
        if (m_Script.nameNewKitCharacter) c.name = m_Script.nameNewKitCharacter(c, m_Script.accounts);
        m_Script.accounts.back().characters.push_back(c);
      }
      found = &m_Script.accounts.back();
      AccountsChanged();
    }
  }
  return SignedIn(found);
}

Bytes CLoginConversation::OnCheckCode() {
  if (m_Script.checkCodeAccount.empty()) {
    return Reply(kCheckCodeReply, {});
  }
  // A name that is set but not listed ends as a failed sign-in (61002), not as 61007.
  SLoginAccount* found = nullptr;
  for (SLoginAccount& a : m_Script.accounts) {
    if (!m_Script.checkCodeAccount.empty() && a.name == m_Script.checkCodeAccount) {
      found = &a;
    }
  }
  return SignedIn(found);
}

Bytes CLoginConversation::OnList() {
  CTagged t;
  const SLoginAccount* account = Account();
  t.UShort(account != nullptr ? 1 : 0);
  // Entries go by slot, not by the order in the account: characters in slots 2 and 0 are sent as
  // slot 0, empty, slot 2, empty, empty. Before a sign-in the five are empty and the result is 0.
  for (size_t slot = 0; slot < kListSize; ++slot) {
    SLoginCharacter empty;
    empty.slot = kEmptySlot;
    const SLoginCharacter* shown = &empty;
    if (account != nullptr) {
      for (const SLoginCharacter& c : account->characters) {
        if (c.slot == slot) {
          shown = &c;
        }
      }
    }
    t.Add(ServerCharacter(*shown));
  }
  return Reply(kListReply, t);
}

Bytes CLoginConversation::OnCreate(const Bytes& payload) {
  CRequestReader in(payload);
  uint8_t look = 0;
  std::string name;
  std::string text;
  uint8_t flag = 0;
  uint8_t choice = 0;
  uint8_t sex = 0;
  uint8_t profession = 0;
  in >> look >> name >> text >> flag >> choice >> sex >> profession;
  SLoginAccount* account = m_Account < 0 ? nullptr : &m_Script.accounts[static_cast<size_t>(m_Account)];
  // An empty name counts as taken. Names are compared across the accounts, not just within the
  // signed-in one.
  bool taken = name.empty();
  for (const SLoginAccount& a : m_Script.accounts) {
    for (const SLoginCharacter& c : a.characters) {
      taken = taken || c.name == name;
    }
  }
  int freeSlot = -1;
  // With slots 0 and 2 in use this finds 1. With no account signed in the loop does not run, and
  // the -1 left over leads to the refusal below.
  for (uint8_t slot = 0; account != nullptr && slot < 3 && freeSlot < 0; ++slot) {
    if (std::none_of(account->characters.begin(), account->characters.end(),
                     [&](const SLoginCharacter& c) { return c.slot == slot; })) {
      freeSlot = slot;
    }
  }
  if (!in.Ok() || taken || freeSlot < 0) {
    SLoginCharacter none;
    none.slot = kEmptySlot;
    return Reply(kCreateReply, CTagged().UShort(0).UChar(0).ULong(0xFFFFFFFF).Add(ServerCharacter(none)));
  }
  SLoginCharacter made;
  made.slot = static_cast<uint8_t>(freeSlot);
  made.name = name;
  made.sex = sex;
  made.profession = profession;
  made.level = 0;
  // The ids must be set before push_back, which stores a copy.
  GiveNewIds(m_Script.accounts, made);
  account->characters.push_back(made);
  AccountsChanged();
  return Reply(kCreateReply, CTagged().UShort(1).UChar(made.slot).ULong(made.id).Add(ServerCharacter(made)));
}

Bytes CLoginConversation::OnDelete(const Bytes& payload) {
  CRequestReader in(payload);
  uint8_t slot = kEmptySlot;
  std::string text;
  in >> slot >> text;
  uint16_t result = 0;
  if (in.Ok() && m_Account >= 0) {
    auto& list = m_Script.accounts[static_cast<size_t>(m_Account)].characters;
    const auto before = list.size();
    // A slot that holds no character leaves the size unchanged, so the result is 0 and no change
    // is announced.
    std::erase_if(list, [&](const SLoginCharacter& c) { return c.slot == slot; });
    result = list.size() < before ? 1 : 0;
  }
  if (result == 1) AccountsChanged();
  return Reply(kDeleteReply, CTagged().UShort(result).UChar(slot));
}

Bytes CLoginConversation::OnEnter(const Bytes& payload) {
  CRequestReader in(payload);
  uint8_t slot = kEmptySlot;
  uint32_t id = 0;
  in >> slot >> id;
  const SLoginCharacter* entering = nullptr;
  if (in.Ok() && Account() != nullptr) {
    for (const SLoginCharacter& c : Account()->characters) {
      // Slot and id must both match; a right slot with another character's id is refused.
      if (c.slot == slot && c.id == id) entering = &c;
    }
  }
  const bool known = entering != nullptr;
  if (known && m_Script.resumeEntered) {
    // Written to the shared script, so that a later connection's check-code request finds it.
    m_Script.checkCodeAccount = Account()->name;
  }
  // Called before the reply is returned, so the callback has finished before the client can learn
  // the game address.
  if (known && m_Script.onEnter) m_Script.onEnter(*Account(), *entering);
  const auto& k = m_Script.gameKey;
  CTagged t;
  // The 16 key bytes go out in GUID form: a 32-bit and two 16-bit little-endian values, then eight
  // bytes as they stand. Bytes 11 22 33 44 become 0x44332211; the fourth is widened before its
  // shift because it could reach the sign bit of an int. A refusal has the same layout, with
  // address and port 0.
  t.UShort(known ? 1 : m_Script.enterFailure)
      .ULong(static_cast<uint32_t>(k[0] | k[1] << 8 | k[2] << 16) | static_cast<uint32_t>(k[3]) << 24)
      .UShort(static_cast<uint16_t>(k[4] | k[5] << 8))
      .UShort(static_cast<uint16_t>(k[6] | k[7] << 8))
      .Block(Bytes(k.begin() + 8, k.end()))
      .ULong(known ? AddressValue(m_Script.gameAddress) : 0)
      .UShort(known ? m_Script.gamePort : 0)
      .ULong(m_Script.keyA)
      .ULong(m_Script.keyB)
      .Str("");
  return Reply(kEnterReply, t);
}

}  // namespace nettest

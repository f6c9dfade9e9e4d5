// The sample world's login server: the account "orlyx" signs in with its
// password, lists its two characters and is sent to the game server at
// 127.0.0.1:47182; an account new at the kit service plays two of its own
// like them, kept in the data folder.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/net/LoginConnection.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/SampleAccounts.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

template <class T>
T NextReply(CSmNet& net, uint16_t id) {
  NFX30::LPackList got;
  T record;
  EXPECT_TRUE(nettest::WaitRecv(net, 1, got));
  if (got.empty()) return record;
  const nettest::Bytes payload = nettest::PayloadOf(*got.front());
  EXPECT_TRUE(ReadFromSerializeBufferEx(record, payload.data(), payload.size(), "reply", __FILE__, __LINE__)) << id;
  return record;
}

int SignIn(CLoginConnection& login, const std::string& name, const std::string& token) {
  SSimpleComMsg signIn;
  signIn.AddString(name);
  signIn.AddString(token);
  EXPECT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_KitSignIn, signIn, false));
  return NextReply<SActLoginInfoReturn>(login.GetLoginNet(), 61002).m_Result;
}

// The signed-in account's list: two characters of these names (UTF-8) and
// an empty slot.
SActCharacterInfoR ListsTwoCharacters(CLoginConnection& login, const char* first = "云中鹤",
                                      const char* second = "花间月") {
  SActListCharacter ask;
  EXPECT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_ListCharacter, ask, false));
  const auto list = NextReply<SActCharacterInfoR>(login.GetLoginNet(), 61003);
  EXPECT_EQ(GB18030ToUTF8(list.m_Characters[0].m_strName), first);
  EXPECT_EQ(GB18030ToUTF8(list.m_Characters[1].m_strName), second);
  EXPECT_FALSE(list.m_Characters[2].IsValid());
  return list;
}

TEST(SampleLoginServer, SignsInListsAndNamesTheGameServer) {
  nettest::CLoginTestServer server(SampleLoginScript(SSamplePorts().m_nGame));
  CLoginConnection login;
  ASSERT_TRUE(login.GetLoginNet().Connect("127.0.0.1", server.Port()));

  // A wrong password or an unknown name is refused as such (10).
  EXPECT_EQ(SignIn(login, "orlyx", "orlyx123"), 10);
  EXPECT_EQ(SignIn(login, "nobody", "orlyx"), 10);
  EXPECT_EQ(SignIn(login, "orlyx", "orlyx"), 1);

  const SActCharacterInfoR list = ListsTwoCharacters(login);

  S_C_LS_EnterGame enter;
  enter.m_Slot = 1;
  enter.m_CharacterID = list.m_Characters[1].m_CharacterID;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, enter, false));
  const auto entered = NextReply<SG2CEnterGameR>(login.GetLoginNet(), 61004);
  EXPECT_EQ(entered.m_Result, 1);
  EXPECT_EQ(entered.GetServerAddress(), "127.0.0.1");
  EXPECT_EQ(entered.m_ServerPort, 47182);
}

// An account new at the kit service plays two characters made like the
// sample's, named from the random-name table (a man and a woman).
TEST(SampleLoginServer, AnAccountNewAtTheKitServicePlaysTwoCharactersOfItsOwnNames) {
  nettest::SLoginScript script = SampleLoginScript(SSamplePorts().m_nGame);
  script.issuedToken = [](const std::string& name) { return name == "vn00000007" ? "T7" : ""; };
  nettest::CLoginTestServer server(script);
  CLoginConnection login;
  ASSERT_TRUE(login.GetLoginNet().Connect("127.0.0.1", server.Port()));
  // Names the service issued nothing to, or a token it did not issue, stay out.
  EXPECT_NE(SignIn(login, "vn00000008", "T7"), 1);
  EXPECT_NE(SignIn(login, "vn00000007", "T8"), 1);
  EXPECT_NE(SignIn(login, "vn00000007", ""), 1);
  // Signed in twice: one account, with its two characters.
  EXPECT_EQ(SignIn(login, "vn00000007", "T7"), 1);
  EXPECT_EQ(SignIn(login, "vn00000007", "T7"), 1);
  ListsTwoCharacters(login, "李云飞", "李婉儿");
}

// The characters of an account that signs in with its token, by slot:
// their ids, global ids, levels and names (UTF-8), which are those given.
using ListedCharacters = std::vector<std::tuple<uint32_t, uint32_t, uint16_t, std::string>>;
ListedCharacters ListedIds(uint16_t port, const std::string& name, const std::string& token, const char* first,
                           const char* second) {
  CLoginConnection login;
  EXPECT_TRUE(login.GetLoginNet().Connect("127.0.0.1", port));
  EXPECT_EQ(SignIn(login, name, token), 1);
  ListedCharacters listed;
  for (const SActCharacterInfo& c : ListsTwoCharacters(login, first, second).m_Characters) {
    if (c.IsValid()) listed.emplace_back(c.m_CharacterID, c.m_GlobalID, c.m_Level, GB18030ToUTF8(c.m_strName));
  }
  return listed;
}

// Each account new at the kit service gets two characters of its own: the
// sample's two as they start, with ids and names no other character has,
// and keeps them across a restart of the server.
TEST(SampleLoginServer, EachAccountNewAtTheKitServiceGetsCharactersOfItsOwn) {
  TempFolder data;
  const auto script = [&data] {
    nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
    login.issuedToken = [](const std::string& name) { return "T-" + name; };
    EXPECT_TRUE(KeepSampleAccounts(login, data.path()));
    return login;
  };
  ListedCharacters sample, first, second;
  {
    nettest::CLoginTestServer server(script());
    sample = ListedIds(server.Port(), "orlyx", "orlyx", "云中鹤", "花间月");
    first = ListedIds(server.Port(), "vn00000007", "T-vn00000007", "李云飞", "李婉儿");
    second = ListedIds(server.Port(), "vn00000008", "T-vn00000008", "李天行", "李若兰");
  }
  ASSERT_EQ(sample.size(), 2u);
  std::set<uint32_t> ids, globalIDs;
  std::set<std::string> names;
  for (const ListedCharacters* account : {&sample, &first, &second}) {
    ASSERT_EQ(account->size(), 2u);
    for (size_t slot = 0; slot < 2; ++slot) {
      const auto& [id, globalID, level, name] = (*account)[slot];
      EXPECT_EQ(level, std::get<2>(sample[slot])) << "the sample's starting level";
      ids.insert(id);
      globalIDs.insert(globalID);
      names.insert(name);
    }
  }
  EXPECT_EQ(ids.size(), 6u) << "no two characters share an id";
  EXPECT_EQ(globalIDs.size(), 6u);
  EXPECT_EQ(names.size(), 6u) << "no two characters share a name";
  nettest::CLoginTestServer again(script());
  EXPECT_EQ(ListedIds(again.Port(), "vn00000007", "T-vn00000007", "李云飞", "李婉儿"), first);
  EXPECT_EQ(ListedIds(again.Port(), "vn00000008", "T-vn00000008", "李天行", "李若兰"), second);
}

}  // namespace

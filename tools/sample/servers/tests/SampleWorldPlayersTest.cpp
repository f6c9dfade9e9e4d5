// The sample world across runs and players: the login server keeps its
// accounts and characters in the world's data folder, and two clients play
// the one world at once, each its own character.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/TextConvert.h"
#include "game/net/RecordBytes.h"
#include "game/net/SmNet.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/SampleAccounts.h"
#include "tools/sample/servers/SampleWorld.h"
#include "tools/sample/tests/SampleReplies.h"

namespace {

template <class T>
bool SendRecord(CSmNet& net, uint16_t id, T record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return net.Send(id, bytes.GetData(), bytes.GetLength());
}

template <class T>
T NextOf(CSmNet& net) {
  NFX30::LPackList got;
  EXPECT_TRUE(nettest::WaitRecv(net, 1, got));
  return got.empty() ? T() : ReadReply<T>(*got.front());
}

// A client of the world's login server, signed in as the sample account.
class CSampleAccountClient {
 public:
  explicit CSampleAccountClient(uint16_t port) {
    EXPECT_TRUE(m_Net.Connect("127.0.0.1", port));
    SSimpleComMsg signIn;
    signIn.AddString("orlyx");
    signIn.AddString("orlyx");
    SendRecord(m_Net, NMSG_C_LS_KitSignIn, signIn);
    EXPECT_EQ(NextOf<SActLoginInfoReturn>(m_Net).m_Result, 1);
  }
  SActCharacterInfoR List() {
    SendRecord(m_Net, NMSG_C_LS_ListCharacter, SActListCharacter());
    return NextOf<SActCharacterInfoR>(m_Net);
  }
  // The names of the listed characters, UTF-8, "" for an empty slot.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& c : List().m_Characters) names.push_back(c.IsValid() ? GB18030ToUTF8(c.m_strName) : "");
    return names;
  }
  uint16_t Create(const std::string& name) {
    S_C_LS_CreateCharacter create;
    create.m_strName = UTF8ToGB18030(name);
    create.m_ChoiceB = 1;
    create.m_Class = 1;
    SendRecord(m_Net, NMSG_C_LS_CreateCharacter, create);
    return NextOf<S_LS_C_CreateCharacter_Return>(m_Net).m_Result;
  }
  uint16_t Delete(uint8_t slot) {
    S_C_LS_DeleteCharacter remove;
    remove.m_Slot = slot;
    SendRecord(m_Net, NMSG_C_LS_DeleteCharacter, remove);
    return NextOf<S_LS_C_DeleteCharacter_Return>(m_Net).m_Result;
  }
  uint16_t Enter(uint8_t slot) {
    S_C_LS_EnterGame enter;
    enter.m_Slot = slot;
    enter.m_CharacterID = List().m_Characters[slot].m_CharacterID;
    SendRecord(m_Net, NMSG_C_LS_EnterGame, enter);
    return NextOf<SG2CEnterGameR>(m_Net).m_Result;
  }

 private:
  CSmNet m_Net;
};

TEST(SampleWorldAccounts, ACreatedCharacterIsListedInTheNextRunUntilDeleted) {
  TempFolder data;
  {
    CSampleWorld world(data.path());
    ASSERT_TRUE(world.Ready());
    CSampleAccountClient client(world.Login().Port());
    EXPECT_EQ(client.Create("新来者"), 1);
  }
  {
    CSampleWorld world(data.path());
    CSampleAccountClient client(world.Login().Port());
    EXPECT_EQ(client.Names(), (std::vector<std::string>{"云中鹤", "花间月", "新来者", "", ""}));
    EXPECT_EQ(client.Delete(0), 1);
  }
  CSampleWorld world(data.path());
  CSampleAccountClient client(world.Login().Port());
  EXPECT_EQ(client.Names(), (std::vector<std::string>{"", "花间月", "新来者", "", ""}));
}

TEST(SampleWorldAccounts, TheFileKeepsAnyNameAndRefusesWhatItDidNotWrite) {
  nettest::SLoginCharacter odd{2, 7, 9, std::string("a b\tc\n\xff", 8), 2, 3, 65535, -5};
  const std::vector<nettest::SLoginAccount> accounts = {{"", "t k", {odd}}, {"x", "", {}}};
  const auto read = ReadSampleAccounts(SampleAccountsText(accounts));
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ(SampleAccountsText(*read), SampleAccountsText(accounts));
  ASSERT_EQ(read->front().characters.size(), 1u);
  EXPECT_EQ(read->front().characters[0].name, odd.name);
  EXPECT_EQ(read->front().characters[0].ingots, -5);
  for (const char* text : {"character 0 1 1 1 1 1 0 x\n", "account x6f\ncharacter 256 1 1 1 1 1 0 x\n",
                           "account x6f\ncharacter 0 1 1 1 1 1 0\n", "account x6\n", "account x6f x6f extra\n",
                           "account xzz x\n", "acc x x\n"}) {
    EXPECT_FALSE(ReadSampleAccounts(text).has_value()) << text;
  }
  // A file the servers cannot read is left as it is, and the script's own
  // accounts play.
  TempFolder data;
  data.write(kSampleAccountsFile, "garbage\n");
  nettest::SLoginScript login;
  login.accounts = accounts;
  EXPECT_FALSE(KeepSampleAccounts(login, data.path()));
  EXPECT_EQ(login.accounts.size(), 2u);
  EXPECT_FALSE(login.onAccountsChanged);
  EXPECT_EQ(data.read(kSampleAccountsFile), "garbage\n");
}

// Two clients in the world at once: the second is served while the first
// plays, and each plays the character it chose.
TEST(SampleWorldPlayers, TwoClientsPlayTheirOwnCharactersAtOnce) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  CSmNet first;
  CSmNet second;
  const auto enter = [&world](CSmNet& game, uint8_t slot) {
    CSampleAccountClient login(world.Login().Port());
    EXPECT_EQ(login.Enter(slot), 1);
    EXPECT_TRUE(game.Connect("127.0.0.1", world.Game().Port()));
    const nettest::SLoginScript& script = world.Login().Script();
    S_C_GS_EnterGame request;
    // The login reply's two values, crossed over as the client sends them.
    request.m_ValueA = script.keyB;
    request.m_ValueB = script.keyA;
    const auto& k = script.gameKey;
    request.m_Guid.m_Part1 = static_cast<uint32_t>(k[0] | k[1] << 8 | k[2] << 16) | static_cast<uint32_t>(k[3]) << 24;
    request.m_Guid.m_Part2 = static_cast<uint16_t>(k[4] | k[5] << 8);
    request.m_Guid.m_Part3 = static_cast<uint16_t>(k[6] | k[7] << 8);
    std::copy(k.begin() + 8, k.end(), request.m_Guid.m_Part4.begin());
    EXPECT_TRUE(SendRecord(game, NMSG_C_GS_EnterGame, request));
    NFX30::LPackList got;
    EXPECT_TRUE(nettest::WaitRecv(game, 3, got));
    return got.empty() ? std::string() : GB18030ToUTF8(ReadReply<SActPlayerInfo>(*got.front()).m_CharInfo.m_strName);
  };
  EXPECT_EQ(enter(first, 0), "云中鹤");
  EXPECT_EQ(enter(second, 1), "花间月");
  // The first still plays its own: a built map stands it in the middle.
  S_C_GS_ClientSceneLoadOK loaded;
  loaded.m_SceneID.m_MapID = 1;
  ASSERT_TRUE(SendRecord(first, NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded));
  NFX30::LPackList got;
  ASSERT_TRUE(nettest::WaitRecv(first, 1, got));
  const auto self = ReadReply<SGS2CC_GSActiveObj>(*got.front());
  ASSERT_NE(self.GetInfoSoldier(), nullptr);
  EXPECT_EQ(GB18030ToUTF8(self.GetInfoSoldier()->m_strName), "云中鹤");
}

}  // namespace

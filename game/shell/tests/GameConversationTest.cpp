#include "game/dialogs/social/CClientTeam.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/scene/CSmScene.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/shell/DeviceIdentitySource.h"
#include "game/shell/tests/GameLayerStage.h"

#include <chrono>
#include <thread>

namespace {

using namespace shelltest;
using Ids = std::vector<uint16_t>;

// The device's identity as the client's bridge would answer it.
class CFixedIdentity final : public CDeviceIdentitySource {
 public:
  std::string GetDeviceId() override { return "dev-7"; }
  std::string GetIpAddress() override { return "10.0.0.9"; }
  std::string GetMacAddress() override { return "aa:bb"; }
};

struct GameConversation : GameLayerStage {
  void TearDown() override {
    SetDeviceIdentitySource(nullptr);
    GameLayerStage::TearDown();
  }
  nettest::SGameScript Script() {
    nettest::SGameScript script;
    script.gameKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    script.keyA = 77;
    script.keyB = 88;
    script.firstMap = 1;
    return script;
  }
  // Polls frame after frame until the server holds `count` requests; their ids.
  Ids PollUntil(const nettest::CGameTestServer& game, size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (game.Requests().size() < count && std::chrono::steady_clock::now() < deadline) {
      m_pGame->UpdateNet(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Ids ids;
    for (const nettest::SClientMsg& msg : game.Requests()) ids.push_back(msg.id);
    return ids;
  }
};

TEST_F(GameConversation, EnteringTheGameServerSendsTheOpeningRequestsThenEntersTheFirstMap) {
  nettest::CGameTestServer game(Script());
  CFixedIdentity identity;
  SetDeviceIdentitySource(&identity);
  SActCharacterInfo chosen;
  chosen.m_Slot = 0;
  chosen.m_GlobalID = 1001;
  m_pGame->SetPlayerInfo(chosen);
  ASSERT_TRUE(m_pGame->GetNet().Connect("127.0.0.1", game.Port()));
  S_C_GS_EnterGame enter;
  // The login reply's values (77, 88) crossed over.
  enter.m_ValueA = 88;
  enter.m_ValueB = 77;
  enter.m_Guid.m_Part1 = 0x04030201;
  enter.m_Guid.m_Part2 = 0x0605;
  enter.m_Guid.m_Part3 = 0x0807;
  enter.m_Guid.m_Part4 = {9, 10, 11, 12, 13, 14, 15, 16};
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_EnterGame, enter, false));
  // The daily-task window asks for the current daily task (30369).
  const Ids ids = PollUntil(game, 12);
  EXPECT_EQ(ids, (Ids{30151, 30150, 30302, 30302, 30302, 30302, 30183, 30185, 32005, 30369, 30923, 30159}));
  // The client info carries the device's three identity texts.
  const auto requests = game.Requests();
  EXPECT_EQ(requests[1].payload, nettest::CTagged().Str("dev-7").Str("10.0.0.9").Str("aa:bb").Get());
  // The panels in their order: 5, 0, 22, 23.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(requests[2 + i].payload, (nettest::CTagged().UChar(Ids{5, 0, 22, 23}[i]).Get()));
  }
  // The event log is asked for with command 1 and show flag 0; the header
  // keeps its result 0 and id all bits set.
  EXPECT_EQ(requests[7].payload, nettest::CTagged().UChar(1).UShort(0).ULong(0xFFFFFFFF).Int(0).Int(0).Get());
  EXPECT_EQ(m_pGame->GetPlayerInfo()->m_CharInfo.m_strName, "hero");
  EXPECT_EQ(m_pGame->GetScene()->GetMapID(), 1);
  EXPECT_EQ(GetTeamClientSystem()->GetSelfGlobalID(), 1001u);
  EXPECT_EQ(GetTeamClientSystem()->GetSelfName(), "hero");
}

}  // namespace

namespace {

TEST(GameConversationReplies, AReplyByIdAnswersItsRequestAndMayChangeTheScript) {
  nettest::SGameScript script;
  script.replies[30160] = [](nettest::SGameScript& s, const nettest::SClientMsg& msg) {
    s.birthX += 1;
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{{35002, msg.payload}, {35003, {}}};
  };
  nettest::CGameConversation session(script);
  nettest::SClientMsg msg;
  msg.id = 30160;
  msg.payload = {1, 2, 3};
  EXPECT_EQ(session.Answer(msg), nettest::Concat({nettest::LPack({nettest::MPack(35002, {1, 2, 3})}),
                                                  nettest::LPack({nettest::MPack(35003, {})})}));
  EXPECT_EQ(script.birthX, 11);
  msg.id = 30161;
  EXPECT_TRUE(session.Answer(msg).empty());
}

// A reply too long for one of the client's packets goes out as a big
// message, its pieces in packets of their own.
TEST(GameConversationReplies, ALongReplyTravelsAsABigMessage) {
  const nettest::Bytes payload = nettest::Filled(1000);
  nettest::SGameScript script;
  script.replies[32250] = [&payload](nettest::SGameScript&, const nettest::SClientMsg&) {
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{{37170, payload}};
  };
  nettest::CGameConversation session(script);
  nettest::SClientMsg msg;
  msg.id = 32250;
  std::vector<nettest::Bytes> packets;
  for (const nettest::Bytes& piece : nettest::BigPieces(37170, payload, 1)) packets.push_back(nettest::LPack({piece}));
  EXPECT_EQ(session.Answer(msg), nettest::Concat(packets));
}

}  // namespace

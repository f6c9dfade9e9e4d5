// The sample game server's chat: what the second character says on the map,
// the relay of the player's lines, voice clips, GM rights and commands.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/TextConvert.h"
#include "game/data/VoiceClipConversion.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/VoiceChatRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameChat.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

struct SampleChat : testing::Test {
  void SetUp() override { ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.Port())); }
  void TearDown() override { game.GetNet().Disconnect(); }
  // Sends the request and waits for `count` answers.
  template <class T>
  NFX30::LPackList Ask(uint16_t id, T record, size_t count) {
    EXPECT_TRUE(id >= 40000 ? SendMsgClientToCenterServer(ENUM_NMSG_C_CS_TYPE{id}, record, false)
                            : SendMsgClientToGameServer(id, record, false));
    NFX30::LPackList got;
    if (count > 0) {
      EXPECT_TRUE(nettest::WaitRecv(game.GetNet(), count, got)) << id;
    }
    return got;
  }

  // Reports a built map, then asks for the sample clip: the chat lines of
  // what came before the clip's answer.
  size_t ChatLinesOfABuiltMap() {
    S_C_GS_ClientSceneLoadOK loaded;
    S_C_GS_GetVoiceChatData request;
    request.m_VoiceID = kSampleVoiceID;
    EXPECT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded, false));
    EXPECT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_CHAT_GetVoiceChatData, request, false));
    NFX30::LPackList got;
    while (got.empty() || got.back()->GetMPack()->GetMsgID() != NMSG_GS_C_CHAT_GetVoiceChatData) {
      if (!nettest::WaitRecv(game.GetNet(), got.size() + 1, got)) {
        ADD_FAILURE() << "the clip never came";
        break;
      }
    }
    return static_cast<size_t>(std::count_if(got.begin(), got.end(), [](const auto& packet) {
      return packet->GetMPack()->GetMsgID() == NMSG_CS_C_CHAT_ChanelChat;
    }));
  }

  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::CGameTestServer server{SampleGameScript(login)};
  CGameConnection game;
};

// Once the map is built the second character says two world lines, one
// with an item link, and a voice line whose clip the server hands out.
TEST_F(SampleChat, TheSecondCharacterSpeaksOnTheMap) {
  S_C_GS_ClientSceneLoadOK loaded;
  // Every message of the first built map, so that none is left to be taken
  // for the clip's reply.
  nettest::SGameScript script = server.Script();
  const std::vector<std::pair<uint16_t, nettest::Bytes>> first = nettest::FirstBuiltMapMessages(script);
  NFX30::LPackList got = Ask(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded, first.size());
  std::vector<SCS2CC_ChanelChat> lines;
  for (const auto& packet : got) {
    if (packet->GetMPack()->GetMsgID() == NMSG_CS_C_CHAT_ChanelChat) lines.push_back(ReadReply<SCS2CC_ChanelChat>(*packet));
  }
  ASSERT_EQ(lines.size(), 3u);
  const nettest::SLoginCharacter& other = login.accounts.front().characters[1];
  for (const SCS2CC_ChanelChat& line : lines) {
    EXPECT_EQ(line.m_Info.m_SenderID, other.globalID);
    EXPECT_EQ(line.m_Info.m_strSenderName, other.name);
    EXPECT_EQ(line.m_Info.m_Channel, 6);
  }
  EXPECT_NE(GB18030ToUTF8(lines[1].m_Info.m_strText).find("^5001@3|]"), std::string::npos);
  EXPECT_NE(lines[2].m_Info.m_nVoice, 0);
  EXPECT_EQ(lines[2].m_Info.m_VoiceID, kSampleVoiceID);
  EXPECT_DOUBLE_EQ(lines[2].m_Info.m_dVoiceTime, 1000);  // 50 frames of 20 ms

  S_C_GS_GetVoiceChatData request;
  request.m_VoiceID = kSampleVoiceID;
  got = Ask(NMSG_C_GS_CHAT_GetVoiceChatData, request, 1);
  const auto clip = ReadReply<S_GS_C_GetVoiceChatData>(*got.front());
  EXPECT_EQ(clip.m_VoiceID, kSampleVoiceID);
  EXPECT_EQ(CountAmrFrames(clip.m_Voice), 50);
}

// What the second character says is said once: the map built after a map
// change brings its figures again, not its lines.
TEST_F(SampleChat, TheLinesAreSaidOnceWhateverMapsFollow) {
  EXPECT_EQ(ChatLinesOfABuiltMap(), 3u);
  EXPECT_EQ(ChatLinesOfABuiltMap(), 0u);
}

// The player's voice line comes back under a new voice id, whose clip is the one sent.
TEST_F(SampleChat, LinesAreRelayedAndTheirClipsKept) {
  SCC2CS_ChanelChat line;
  line.m_Channel = 3;
  line.m_SenderID = 5001;
  line.m_strText = "voice";
  line.m_bVoice = true;
  line.m_Voice = {'#', '!', 'A', 'M', 'R', '\n', 0x3C};
  line.m_Voice.resize(6 + 32);  // one frame
  NFX30::LPackList got = Ask(NMSG_C_CS_CHAT_ChanelChat, line, 1);
  ASSERT_EQ(got.front()->GetMPack()->GetMsgID(), NMSG_CS_C_CHAT_ChanelChat);
  const auto relayed = ReadReply<SCS2CC_ChanelChat>(*got.front());
  EXPECT_EQ(relayed.m_Info.m_Channel, 3);
  EXPECT_EQ(relayed.m_Info.m_SenderID, server.Script().character.globalID);
  EXPECT_EQ(relayed.m_Info.m_strText, "voice");
  EXPECT_NE(relayed.m_Info.m_VoiceID, kSampleVoiceID);

  S_C_GS_GetVoiceChatData request;
  request.m_VoiceID = relayed.m_Info.m_VoiceID;
  got = Ask(NMSG_C_GS_CHAT_GetVoiceChatData, request, 1);
  EXPECT_EQ(ReadReply<S_GS_C_GetVoiceChatData>(*got.front()).m_Voice, line.m_Voice);
}

// A team line comes back to the team as the centre's chat line, said by the
// connection's player whatever sender the message names.
TEST_F(SampleChat, TeamLinesComeBackFromTheConnectionsPlayer) {
  SCC2CS_ChanelChat line;
  line.m_Channel = 3;
  line.m_SenderID = 777;
  line.m_strSenderName = "someone else";
  line.m_strText = UTF8ToGB18030("你好/3>");
  NFX30::LPackList got = Ask(NMSG_C_CS_CHAT_ChanelChat, line, 1);
  ASSERT_EQ(got.front()->GetMPack()->GetMsgID(), NMSG_CS_C_CHAT_ChanelChat);
  const auto relayed = ReadReply<SCS2CC_ChanelChat>(*got.front());
  EXPECT_EQ(relayed.m_Info.m_Channel, 3);
  EXPECT_EQ(relayed.m_Info.m_SenderID, server.Script().character.globalID);
  EXPECT_EQ(relayed.m_Info.m_strSenderName, server.Script().character.name);
  EXPECT_EQ(relayed.m_Info.m_strText, line.m_strText);
  EXPECT_EQ(relayed.m_Info.m_nVoice, 0);
}

// GM commands run only after a rights request was answered with level 1.
TEST_F(SampleChat, GMCommandsRunAfterTheRightsRequest) {
  SCC2GS_GMCmd say;
  say.m_strCmd = " say hello";
  Ask(NMSG_C_GS_GM_GMCmd, say, 0);
  SActActiveGMRightInfo rights;
  rights.m_strText = " key";
  NFX30::LPackList got = Ask(NMSG_C_CS_GM_ActiveGMRight, rights, 1);
  ASSERT_EQ(got.front()->GetMPack()->GetMsgID(), NMSG_GS_C_GM_ActiveGmRightReturn);
  EXPECT_EQ(ReadReply<SGS2CC_ActiveGmRightReturn>(*got.front()).m_GmLevel, 1);
  SCC2GS_GMCmd console;
  console.m_strCmd = " console two words";
  got = Ask(NMSG_C_GS_GM_GMCmd, console, 1);
  // The "say" before the rights came to nothing: the console text is next.
  ASSERT_EQ(got.front()->GetMPack()->GetMsgID(), NMSG_GS_C_CHAT_ConsoleMsg);
  EXPECT_EQ(ReadReply<SGS2CC_ConsoleMsg>(*got.front()).m_strText, "two words");
  got = Ask(NMSG_C_GS_GM_GMCmd, say, 1);
  ASSERT_EQ(got.front()->GetMPack()->GetMsgID(), NMSG_CS_C_CHAT_ChanelChat);
  EXPECT_EQ(ReadReply<SCS2CC_ChanelChat>(*got.front()).m_Info.m_strText, "hello");
}

// The story before the guide's mission comes in the same answer as the step
// into that mission, and before it: the step holds the story in the client's
// list until the mission's map is built, which may finish before anything
// sent after the step is read.
TEST_F(SampleChat, TheMissionsStoryComesBeforeTheGuidesStepIntoIt) {
  SActActiveGMRightInfo rights;
  rights.m_strText = " key";
  Ask(NMSG_C_CS_GM_ActiveGMRight, rights, 1);
  SCC2GS_GMCmd story;
  story.m_strCmd = " story";
  NFX30::LPackList got = Ask(NMSG_C_GS_GM_GMCmd, story, 2);
  ASSERT_EQ(got.size(), 2u);
  ASSERT_EQ(got.front()->GetMPack()->GetMsgID(), NMSG_GS_C_GutTalk);
  EXPECT_EQ(ReadReply<SExcelGutTalkTableListInfo>(*got.front()).m_Byte, 1);
  ASSERT_EQ(got.back()->GetMPack()->GetMsgID(), NMSG_GS_C_COMMON_SimpleMsg);
  int kind = -1;
  EXPECT_TRUE(ReadReply<SSimpleComMsg>(*got.back()).GetInt(1, kind));
  EXPECT_EQ(kind, 1) << "the step into the guide's mission";
}

}  // namespace

// What the chat manager sends, byte for byte as the server receives it, and
// how the voice clips that come back are cached and played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dialogs/social/CVoiceChatCache.h"
#include "game/dialogs/social/tests/ChatDisplays.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"

namespace {

using namespace chattest;
using nettest::CTagged;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kGID = 4242;
constexpr uint16_t kCentreChat = 40102;


// A cleared accessory block: owner, text, three free link slots.
Bytes NoAccessory() { return CTagged().ULong(0xFFFFFFFF).Str("").UChar(0).UChar(0).UChar(0); }

// A centre chat line of the own player as the server receives it.
Bytes ChatBytes(uint8_t code, const std::string& text, bool voice, const Bytes& clip) {
  CTagged bytes;
  bytes.UChar(code).Str(UTF8ToGB18030("侠客")).ULong(kGID).Str("").ULong(0).ULong(0).Str(text).Bool(voice).Double(0);
  bytes.ULong(0xFFFFFFFF).ULong(static_cast<uint32_t>(clip.size()));
  if (!clip.empty()) bytes.Block(clip);
  return bytes.Add(NoAccessory());
}

// A clip of mode-7 frames (header 0x3C and 31 bytes each).
Bytes Frames(int count) {
  Bytes clip = {'#', '!', 'A', 'M', 'R', '\n'};
  for (int i = 0; i < count; ++i) {
    clip.push_back(0x3C);
    clip.insert(clip.end(), 31, 0);
  }
  return clip;
}

struct ChatSend : testing::Test {
  void SetUp() override {
    ASSERT_TRUE(stage.IsOpen());
    ASSERT_TRUE(displays.IsBuilt());
    ASSERT_TRUE(recorder.IsConnected());
    player.m_Record.m_CharInfo.m_GlobalID = kGID;
    player.m_Record.m_CharInfo.m_strName = UTF8ToGB18030("侠客");
    SetSceneHooks(&player);
    CVoiceChatCache::Release();
  }
  void TearDown() override {
    SetSceneHooks(nullptr);
    connection.GetNet().Disconnect();
  }
  // What was sent after the first `sentSoFar` messages: a closing line "end"
  // goes out, and everything that arrives before it is returned.
  std::vector<dialogkit::SSentMsg> SentBefore(size_t sentSoFar) {
    const Bytes end = ChatBytes(6, "end", false, {});
    chat.SendChat(0, "end");
    std::vector<dialogkit::SSentMsg> sent;
    for (size_t count = sentSoFar + 1;; ++count) {
      sent = recorder.WaitSent(count);
      if (sent.size() < count) {
        ADD_FAILURE() << "the closing line never arrived";
        return {};
      }
      if (sent.back().m_Payload == end) break;
    }
    return std::vector<dialogkit::SSentMsg>(sent.begin() + static_cast<long>(sentSoFar), sent.end() - 1);
  }

  // The UI root's chat window, which the manager hides and plays clips
  // through.
  dialogkit::CDialogStage stage;
  CChatDisplays displays{stage};
  CChatUnderTest under;
  CClientChat& chat = under.chat;
  std::vector<Bytes>& played = displays.m_Voice.m_Played;
  COwnPlayer player;
  CGameConnection connection;
  dialogkit::CSendRecorder recorder{connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame};
};

TEST_F(ChatSend, TextAndVoiceLinesGoToTheCentreServer) {
  chat.SendChat(CClientChat::kTeam, "你好");
  const Bytes clip = Frames(2);
  chat.SendVoice(CClientChat::kFaction, clip);
  chat.SendVoice(CClientChat::kFaction, {});  // nothing
  const std::vector<dialogkit::SSentMsg> sent = SentBefore(0);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_nId, kCentreChat);
  EXPECT_EQ(sent[0].m_Payload, ChatBytes(3, UTF8ToGB18030("你好"), false, {}));
  EXPECT_EQ(sent[1].m_nId, kCentreChat);
  EXPECT_EQ(sent[1].m_Payload, ChatBytes(4, "voice", true, clip));
  EXPECT_EQ(chat.GetChatCount(CClientChat::kAllList), 0);  // nothing is added on sending
}

// Each typed text and what reaches the servers; the GM level is granted
// (or not) first: a command goes out as typed either way, the server decides
// what it runs. Commands never come back as rows; a few run in the client in
// every build.
TEST_F(ChatSend, GMCommandsByTheirForm) {
  const struct {
    int channel;
    const char* text;
    int level;
    std::vector<std::pair<uint16_t, Bytes>> sent;
    bool windowHidden;
  } cases[] = {
      {0, "..gm rights k3y", 0, {{40162, CTagged().ULong(kGID).Int(0).Str(" k3y")}}, false},
      {0, "..gm additem 5", 1, {{30161, CTagged().UShort(0xFFFF).Str(" additem 5")}}, false},
      {0, "..gm additem 5", 0, {{30161, CTagged().UShort(0xFFFF).Str(" additem 5")}}, false},  // no rights yet
      {0, "..gm addTeam 1", 1, {}, false},
      {4, "..gm level 9", 1, {{30161, CTagged().UShort(0xFFFF).Str(" level 9")}}, false},
      {4, "hello", 1, {}, false},  // the GM channel sends nothing but commands
      {0, "..gmc ", 1, {}, false},
      {0, "..gmc x", 1, {}, true},
      {1, "..gm", 1, {{kCentreChat, ChatBytes(3, "..gm", false, {})}}, false},  // not a command
      {0, "..gm Mission0", 0, {}, true},
      {0, "..gm Mission1", 1, {}, true},
      {0, "..gm ShowBB1", 1, {}, false},
      {4, "..gm ShowBB0", 0, {}, false},
  };
  size_t sentSoFar = 0;
  for (const auto& c : cases) {
    chat.Reset();
    chat.OnGMRightReturn(c.level);
    displays.Window().setVisible(true);
    chat.SendChat(c.channel, c.text);
    const std::vector<dialogkit::SSentMsg> sent = SentBefore(sentSoFar);
    sentSoFar += sent.size() + 1;
    EXPECT_EQ(sent.size(), c.sent.size()) << c.text;
    for (size_t i = 0; i < std::min(sent.size(), c.sent.size()); ++i) {
      EXPECT_EQ(sent[i].m_nId, c.sent[i].first) << c.text;
      EXPECT_EQ(sent[i].m_Payload, c.sent[i].second) << c.text;
    }
    EXPECT_EQ(!displays.Window().isVisible(), c.windowHidden) << c.text;
  }
}

// Console texts show only once rights were asked for, one row per line, as
// plain text.
TEST_F(ChatSend, ConsoleLinesFollowARightsRequest) {
  chat.AddConsoleMsg(UTF8ToGB18030("早"));
  EXPECT_EQ(chat.GetChatCount(CClientChat::kWorld), 0);
  chat.SendChat(0, "..gm rights k");
  EXPECT_TRUE(chat.IsGMRightAsked());
  chat.AddConsoleMsg(UTF8ToGB18030("早\n%n%s\n"));
  EXPECT_EQ(Rows(chat, CClientChat::kWorld),
            (std::vector<std::string>{"【世界】:", "【世界】:%n%s", "【世界】:早"}));
}

TEST_F(ChatSend, TheRightsAnswerIsAGMLine) {
  chat.OnGMRightReturn(3);
  EXPECT_EQ(chat.GetGMLevel(), 3);
  EXPECT_EQ(Rows(chat, CClientChat::kWorld),
            std::vector<std::string>{"【世界】:服务器GM权限已经激活，GM权限登记3"});
}

// A clip that arrives is cached (the first of its id only) and played,
// asked for or pushed, short or long; a cached one plays without a request.
TEST_F(ChatSend, EveryArrivingClipIsCachedAndPlayed) {
  chat.RequestVoiceData(7);
  const std::vector<dialogkit::SSentMsg> sent = SentBefore(0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 32250);
  EXPECT_EQ(sent[0].m_Payload, Bytes(CTagged().ULong(7).Str("")));

  const Bytes clip = Frames(3);
  const Bytes other = Frames(4);
  const Bytes longClip = Frames(3001);
  const struct {
    uint32_t id;
    const Bytes& bytes;
    const Bytes& cached;
  } arrivals[] = {{7, clip, clip}, {8, clip, clip}, {7, other, clip}, {9, longClip, longClip}};
  for (const auto& a : arrivals) {
    SCOPED_TRACE(a.id);
    played.clear();
    chat.OnVoiceData(a.id, a.bytes);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], a.bytes) << "the bytes given play";
    played.clear();
    chat.PlayVoice(a.id);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], a.cached) << "the first clip of the id stays cached";
  }
  played.clear();
  chat.PlayVoice(10);  // not cached: nothing
  EXPECT_TRUE(played.empty());
}

}  // namespace

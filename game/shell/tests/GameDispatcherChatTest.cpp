// Chat, notice and message-box messages through the game layer's
// dispatcher, to the chat manager and the layer's screens.
#include <memory>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/CVoiceChatCache.h"
#include "game/dialogs/social/tests/ChatDisplays.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/HyperlinkRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/VoiceChatRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CPersonChatBubble.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameStateHooks.h"

namespace {

using namespace shelltest;
using chattest::ChatLine;
using chattest::Rows;

template <class T>
nettest::Bytes BytesOf(T record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

// A bubble that is always built and keeps what it was given to show.
class CRecordingBubble : public gx::GxNode, public CPersonChatBubble {
 public:
  static std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
  }
  gx::GxNode* GetBubbleNode() override { return this; }
  bool BuildBubble() override { return true; }
  bool IsBubbleBuilt() const override { return true; }
  void SetPositionChatDlg(float, float) override {}
  void ShowChatText(const std::string& text) override { Shown().push_back(text); }
};

class CRecordingBubbleMaker : public CChatBubbleMaker {
 public:
  CPersonChatBubble* MakeBubble() override {
    auto* bubble = new CRecordingBubble();
    bubble->autorelease();
    return bubble;
  }
};

// The game layer on a built field; the chat manager shows through a UI root
// only where a test makes one.
struct ChatMessages : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    WriteTileMap(m_Bundle, "field.tmx", 40, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    ASSERT_TRUE(m_pGame->GetScene()->EnterMap(SCENE_ID(7, 0), 0, 0));
    events.clear();
  }
  void TearDown() override {
    SetChatVoiceDevice(nullptr);
    m_pUiRoot.reset();
    SetChatBubbleMaker(nullptr);
    CRecordingBubble::Shown().clear();
    GameLayerStage::TearDown();
  }
  template <class T>
  void Send(uint16_t id, T record) {
    EXPECT_TRUE(Dispatch(id, BytesOf(record)));
  }

  // The UI root with its chat window and main screen built, which the chat
  // manager then shows through and plays clips on.
  CSmUIBase& MakeChatRoot() {
    m_pUiRoot = std::make_unique<dialogkit::CTestRoot>(*m_pStage, m_pRoot);
    EXPECT_TRUE(chattest::BuildChatDisplays(m_Bundle, **m_pUiRoot, under.measurer));
    SetChatVoiceDevice(&voice);
    return **m_pUiRoot;
  }

  chattest::CChatUnderTest under;
  CClientChat& chat = under.chat;
  chattest::CKeptClipsDevice voice;
  std::unique_ptr<dialogkit::CTestRoot> m_pUiRoot;
  CRecordingBubbleMaker m_BubbleMaker;
};

// Both chat ids add the line, so one line sent on both shows twice.
TEST_F(ChatMessages, ChatLinesFromEitherServerReachTheLists) {
  Send(NMSG_GS_C_CHAT_ChanelChat, ChatLine(6, 1, "A", "hi"));
  Send(NMSG_CS_C_CHAT_ChanelChat, ChatLine(6, 1, "A", "hi"));
  EXPECT_EQ(Rows(chat, CClientChat::kWorld), (std::vector<std::string>{"【世界】A:hi", "【世界】A:hi"}));
}

TEST_F(ChatMessages, GMLinesAndConsoleLinesBecomeRows) {
  SGS2CC_ConsoleMsg console;
  console.m_strText = "early";
  Send(NMSG_GS_C_CHAT_ConsoleMsg, console);
  EXPECT_EQ(chat.GetChatCount(CClientChat::kWorld), 0);  // no rights asked for
  chat.SendChat(0, "..gm rights k");
  SGS2CC_ActiveGmRightReturn rights;
  rights.m_GmLevel = 3;
  Send(NMSG_GS_C_GM_ActiveGmRightReturn, rights);
  console.m_strText = "late";
  Send(NMSG_GS_C_CHAT_ConsoleMsg, console);
  EXPECT_EQ(Rows(chat, CClientChat::kWorld), (std::vector<std::string>{"【世界】:late",
                                                                        "【世界】:服务器GM权限已经激活，GM权限登记3"}));
  EXPECT_EQ(chat.GetGMLevel(), 3);
}

// Every clip that arrives is cached and played, asked for or pushed.
TEST_F(ChatMessages, VoiceClipsAreCachedAndEachPlayedAsItArrives) {
  MakeChatRoot();
  Connect();
  chat.RequestVoiceData(5);
  S_GS_C_GetVoiceChatData clip;
  clip.m_VoiceID = 6;
  clip.m_Voice = {'#', '!', 'A', 'M', 'R', '\n'};
  Send(NMSG_GS_C_CHAT_GetVoiceChatData, clip);
  EXPECT_TRUE(chat.IsHaveVoiceData(6));
  EXPECT_EQ(voice.m_Played.size(), 1u);
  clip.m_VoiceID = 5;
  clip.m_Voice.push_back('5');
  Send(NMSG_GS_C_CHAT_GetVoiceChatData, clip);
  EXPECT_TRUE(chat.IsHaveVoiceData(5));
  ASSERT_EQ(voice.m_Played.size(), 2u);
  EXPECT_EQ(voice.m_Played[1], clip.m_Voice);
  EXPECT_EQ(SentIds(1), std::vector<uint16_t>{NMSG_C_GS_CHAT_GetVoiceChatData});
}

// A message box hides the waiting box first; a system notice goes to the
// main screen with its kind: kind 3 in red to the chat and to the centre bar.
TEST_F(ChatMessages, MessageBoxesAndNoticesReachTheScreens) {
  WatchMessageBox();
  const CSmUICenterMessageTop& bar = m_pGame->GetUIRoot().m_UICenterMessageTop;
  SSToCMessageBox box;
  box.m_Text = UTF8ToGB18030("背包已满");
  Send(NMSG_GS_C_MessageBox, box);
  EXPECT_EQ(events, (Events{"waiting hidden", "message 背包已满"}));
  EXPECT_TRUE(bar.GetMessages().empty());
  EXPECT_EQ(chat.GetChatCount(CClientChat::kAllList), 0);
  SGS2CC_SystemMsg notice;
  notice.m_strText = UTF8ToGB18030("公告");
  notice.m_NoticeKind = 3;
  Send(NMSG_GS_C_COMMON_SystemMsg, notice);
  EXPECT_EQ(events, (Events{"waiting hidden", "message 背包已满"}));
  ASSERT_EQ(bar.GetMessages().size(), 1u);
  EXPECT_EQ(bar.GetMessages().front().m_strText, UTF8ToGB18030("公告"));
  SListChat row;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kAllList, 0, row));
  EXPECT_EQ(row.m_strText, UTF8ToGB18030("公告"));
  EXPECT_EQ(std::vector<int>({row.m_Color.r, row.m_Color.g, row.m_Color.b}), std::vector<int>({255, 0, 0}));
}

// A record that cannot be read changes nothing.
TEST_F(ChatMessages, UnreadableRecordsAreDropped) {
  chat.SendChat(0, "..gm rights k");
  for (const uint16_t id : {NMSG_GS_C_CHAT_ChanelChat, NMSG_CS_C_CHAT_ChanelChat, NMSG_GS_C_CHAT_GetVoiceChatData,
                            NMSG_GS_C_CHAT_ConsoleMsg, NMSG_GS_C_GM_ActiveGmRightReturn, NMSG_GS_C_MessageBox,
                            NMSG_GS_C_COMMON_SystemMsg}) {
    EXPECT_TRUE(Dispatch(id, {1, 2, 3})) << id;
  }
  // An empty notice runs past its payload too: no notice with the defaults.
  EXPECT_TRUE(Dispatch(NMSG_GS_C_COMMON_SystemMsg, {}));
  EXPECT_EQ(chat.GetChatCount(CClientChat::kAllList), 0);
  EXPECT_EQ(CVoiceChatCache::GetInstance()->GetCount(), 0u);
  EXPECT_EQ(chat.GetGMLevel(), 0);
  EXPECT_TRUE(events.empty());
}

// The sender's figure shows the line's text, as received, in its bubble.
TEST_F(ChatMessages, TheSendersFigureShowsTheLine) {
  SetChatBubbleMaker(&m_BubbleMaker);
  SGS2CC_GSActiveObj player;
  player.m_ObjID = 31;
  player.NewCreateInfo(eObjKind_Player);
  player.GetInfoSoldier()->m_GID = 7001;
  Send(NMSG_GS_C_SCENE_ActiveObj, player);
  ASSERT_NE(m_pGame->GetScene()->FindPlayerByTag(7001), nullptr);
  Send(NMSG_CS_C_CHAT_ChanelChat, ChatLine(6, 7001, "A", "[剑^1@2|]"));
  SCS2CC_ChanelChat voice = ChatLine(6, 7001, "A", "voice");
  voice.m_Info.m_nVoice = 1;
  Send(NMSG_CS_C_CHAT_ChanelChat, voice);
  Send(NMSG_CS_C_CHAT_ChanelChat, ChatLine(6, 7002, "B", "elsewhere"));
  EXPECT_EQ(CRecordingBubble::Shown(), (std::vector<std::string>{UTF8ToGB18030("[剑^1@2|]"), "voice"}));
}

// A new game connection: the next character finds no row, link, clip or
// GM state of the last one.
TEST_F(ChatMessages, ANewConnectionStartsAnEmptyChat) {
  chat.SendChat(0, "..gm rights k");
  Send(NMSG_GS_C_GM_ActiveGmRightReturn, SGS2CC_ActiveGmRightReturn{1});
  const int link = chat.NextLinkId() + 1;
  Send(NMSG_CS_C_CHAT_ChanelChat, ChatLine(2, 1, "A", "[X^1@2|]"));
  Send(NMSG_CS_C_CHAT_ChanelChat, ChatLine(3, 1, "A", "team"));
  S_GS_C_GetVoiceChatData clip;
  clip.m_VoiceID = 9;
  Send(NMSG_GS_C_CHAT_GetVoiceChatData, clip);
  ASSERT_NE(chat.FindExpression(link), nullptr);
  // The chat window shows the row of each of its tabs' lists.
  CSmUIBase& ui = MakeChatRoot();
  for (void (CChatTotalDlg::*tab)() : {&CChatTotalDlg::bt_callback_bt_world_, &CChatTotalDlg::bt_callback_bt_team_,
                                       &CChatTotalDlg::bt_callback_bt_person_}) {
    (ui.m_ChatTotalDlg.*tab)();
    chattest::ShowWindowRow(ui, 0);
  }
  ASSERT_EQ(ui.m_ChatTotalDlg.GetLineControls().size(), 3u);

  m_pGame->OnEnterGameServer();
  for (int list = 0; list < CClientChat::kListCount; ++list) EXPECT_EQ(chat.GetChatCount(list), 0) << list;
  EXPECT_EQ(chat.FindExpression(link), nullptr);
  EXPECT_FALSE(chat.IsHaveVoiceData(9));
  EXPECT_FALSE(chat.IsGMRightAsked());
  EXPECT_EQ(chat.GetGMLevel(), 0);
  // The window drops the nodes of the rows it showed.
  EXPECT_TRUE(ui.m_ChatTotalDlg.GetLineControls().empty());
}

// The companion manager's level-up line arrives through the game state's hooks.
TEST_F(ChatMessages, ALevelUpLineBecomesASystemLine) {
  GetGameStateHooks().AddSystemChatMsg(UTF8ToGB18030("您的等级提升为5%s"));
  EXPECT_EQ(Rows(chat, CClientChat::kWorld), std::vector<std::string>{"【世界】:【系统】您的等级提升为5%s"});
}

}  // namespace

// The team room's chat: its rows, text and emoticons sent, voice clips
// recorded from a PCM file and played, and the list reloaded on new lines.
#include "game/data/VoiceClipConversion.h"
#include "game/dialogs/missions/tests/TeamRoomChatFixture.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using namespace teamchat;

constexpr uint16_t kCentreChatId = 40102;
constexpr uint16_t kVoiceRequest = 32250;

// The prefix the chat manager gives A's team lines.
const std::string kFromA = "【组队】A:";

// A row's one label; null when it draws anything else.
gx::GxLabelTTF* OnlyLabel(CSmUIXMLBase* row) {
  CSmUIXMLBase* root = row->GetWindow("DynimicRoot");
  if (root->getChildrenCount() != 1) return nullptr;
  return dynamic_cast<gx::GxLabelTTF*>(static_cast<gx::GxNode*>(root->getChildren()->objectAtIndex(0)));
}

TEST_F(TeamRoomChatTest, RowsDrawTextAndEmoticonsLeftToRight) {
  AddTeamLine("a/12>b/99>c");
  const std::vector<std::string> drawn = Drawn(0);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0], kFromA + "a @0");
  ASSERT_EQ(drawn[1].substr(0, 5), "face@");
  const int faceX = std::stoi(drawn[1].substr(5));
  EXPECT_GT(faceX, 0);
  // The emoticon is 34 points wide; one of no face is skipped and takes no room.
  EXPECT_EQ(drawn[2], "b @" + std::to_string(faceX + 34));
  EXPECT_EQ(drawn[3].substr(0, 3), "c @");
  EXPECT_GT(std::stoi(drawn[3].substr(3)), faceX + 34);
}

// An item link's label is drawn as text: a colour tag in it stays text.
TEST_F(TeamRoomChatTest, PlayerMarkupNeverColoursTheRow) {
  AddTeamLine("[color=ff0000ff^5@3|]red");
  gx::GxLabelTTF* label = OnlyLabel(Row(0));
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isHaveColorWord());
  EXPECT_EQ(label->getLineIndexOfChar(1), -1);  // the text and its blank on one line
  const std::string shown = label->getString();
  EXPECT_NE(shown.find("［color=ff0000ff］"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("[color"), std::string::npos) << shown;
}

// Brackets that open no tag are text: both show as typed.
TEST_F(TeamRoomChatTest, BracketsOfNoTagShowAsTyped) {
  AddTeamLine("[王]好");
  gx::GxLabelTTF* label = OnlyLabel(Row(0));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(std::string(label->getString()), kFromA + "[王]好 ");
}

TEST_F(TeamRoomChatTest, VoiceRowsShowSecondsAndTheMissingClip) {
  AddTeamLine("hi");
  AddVoiceLine(7, 2500);
  CSmUIXMLBase* row = Row(0);
  gx::GxMenuItem* button = row->GetMenuItem("bt_VoiceChat");
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(button->getTag(), 7);
  EXPECT_STREQ(row->GetLabel("lbl_VoiceChatTime")->getString(), "2.5");
  EXPECT_TRUE(row->GetImage("pic_voiceDataDownloadedFlag")->isVisible());
  EXPECT_EQ(Drawn(0), (std::vector<std::string>{kFromA + " @0"}));  // the text alone, no segments
  // The text row above it: no voice controls, tag -1.
  EXPECT_FALSE(Row(1)->GetMenuItem("bt_VoiceChat")->isVisible());
  EXPECT_EQ(Row(1)->GetMenuItem("bt_VoiceChat")->getTag(), -1);
  // The voice row's cell reused past the last line: empty, without voice controls.
  m_pPage->OnScrollWndScroll(row, 5);
  EXPECT_TRUE(Drawn(0).empty());
  EXPECT_FALSE(button->isVisible());
  EXPECT_EQ(button->getTag(), -1);
  EXPECT_FALSE(row->GetImage("pic_voiceDataDownloadedFlag")->isVisible());
}

TEST_F(TeamRoomChatTest, NewTeamLinesReloadTheList) {
  EXPECT_EQ(Chat().GetChatList()->GetCellCount(), CTeamRoomChat::kRowCount);
  chattest::AddLine(m_Chat.chat, chattest::ChatLine(kTeamCode, 9, "A", "first"));
  m_Stage.Stepper().Step(0.02f);  // the refresh runs in the next frame
  EXPECT_EQ(Drawn(0), (std::vector<std::string>{kFromA + "first @0"}));
  chattest::AddLine(m_Chat.chat, chattest::ChatLine(kTeamCode, 9, "A", "second"));
  m_Stage.Stepper().Step(0.02f);
  EXPECT_EQ(Drawn(0), (std::vector<std::string>{kFromA + "second @0"}));
  EXPECT_EQ(Drawn(1), (std::vector<std::string>{kFromA + "first @0"}));
}

// The chat manager reloads the UI root's room: once the root (and its room)
// went away, team lines reach no freed list.
TEST_F(TeamRoomChatTest, TheRootGoingAwayLeavesTeamLinesReloadingNothing) {
  AddTeamLine("first");
  ASSERT_EQ(Drawn(0), (std::vector<std::string>{kFromA + "first @0"}));
  m_pPage = nullptr;
  m_pRoot.reset();
  AddTeamLine("second");
  EXPECT_EQ(m_Chat.chat.GetChatCount(CClientChat::kTeam), 2);
}

TEST_F(TeamRoomChatTest, TypedTextAndEmoticonsGoToTheTeam) {
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_expression_sel_dlg.layout", chatwnd::PickerLayout());
  // The UI root's picker, which the room shows and whose choice for the room
  // the room inserts.
  CSmUIExpressionSelectDlg* picker = &(*m_pRoot)->m_UIExpressionSelectDlg;
  ASSERT_TRUE(m_pRoot->Build(*picker, 10));
  Chat().GetInput()->SetText("hi");
  m_pPage->InsertEmoticon();  // nothing chosen yet
  EXPECT_STREQ(Chat().GetInput()->GetText(), "hi");
  m_pPage->menuCallback(m_pPage->GetMenuItem("bt_biaoqing"));
  EXPECT_TRUE(picker->isVisible());
  EXPECT_EQ(picker->GetTarget(), CSmUIExpressionSelectDlg::kTeamRoom);
  // Face 11: the second row's last button.
  CSmUIXMLBase* faces = dialogkit::CellWindow(picker->GetScrollWindow("ScrollView"), 1);
  ASSERT_NE(faces, nullptr);
  picker->OnIconClicked(faces->GetMenuItem("btn_icon_5"));
  EXPECT_STREQ(Chat().GetInput()->GetText(), "hi/11>");
  m_pPage->menuCallback(m_pPage->GetMenuItem("bt_send"));
  EXPECT_STREQ(Chat().GetInput()->GetText(), "");
  m_pPage->menuCallback(m_pPage->GetMenuItem("bt_send"));  // empty: nothing
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, kCentreChatId);
  EXPECT_EQ(sent[0].m_Payload, ChatBytes("hi/11>", false, 0, {}));
}

TEST_F(TeamRoomChatTest, RecordingsLongerThanASecondAreSent) {
  const Bytes pcm = TonePcm(1.1);
  m_Stage.Resources().write("voice.pcm", std::string(pcm.begin(), pcm.end()));
  const Bytes clip = VoiceConverter::pcmToAmr(pcm, 1, 16);
  ASSERT_GT(clip.size(), 6u);
  gx::GxMenuItem* bindPoint = m_pPage->GetMenuItem("pt_VoiceEffectBindPoint");
  for (const int ms : {1000, 1001}) {
    Chat().OnRecordBegin(nullptr);
    EXPECT_TRUE(Chat().IsRecording());
    EXPECT_TRUE(bindPoint->isVisible());
    ASSERT_NE(Chat().GetRecordEffect(), nullptr);
    EXPECT_EQ(Chat().GetRecordEffect()->getParent(), bindPoint);  // shown again on the second press
    EXPECT_TRUE(Chat().GetRecordEffect()->IsPlay()) << ms;
    m_Device.m_nLength = ms;
    Chat().OnRecordEnd(nullptr);
    EXPECT_FALSE(Chat().IsRecording());
    EXPECT_FALSE(bindPoint->isVisible());
  }
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, kCentreChatId);
  EXPECT_EQ(sent[0].m_Payload, ChatBytes("voice", true, 1001, clip));
  EXPECT_EQ(m_Chat.chat.GetChatCount(CClientChat::kTeam), 0);  // the room adds no line itself
}

TEST_F(TeamRoomChatTest, EmptyAndOverlongClips) {
  // No recording: an empty clip sends nothing.
  m_Device.m_nLength = 3000;
  Chat().OnRecordBegin(nullptr);
  Chat().OnRecordEnd(nullptr);
  EXPECT_TRUE(Sent().empty());
  // 61 s: no length is too long; the whole clip goes with its length.
  const Bytes oneSecond = VoiceConverter::pcmToAmr(TonePcm(1), 1, 16);
  ASSERT_EQ(CountAmrFrames(oneSecond), 50);
  const Bytes frames(oneSecond.begin() + 6, oneSecond.end());
  Bytes clip(oneSecond.begin(), oneSecond.begin() + 6);
  for (int second = 0; second < 61; ++second) clip.insert(clip.end(), frames.begin(), frames.end());
  m_Device.m_LongClip = clip;
  m_Device.m_nLength = 61000;
  Chat().OnRecordBegin(nullptr);
  Chat().OnRecordEnd(nullptr);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_Payload, ChatBytes("voice", true, 61000, clip));
}

TEST_F(TeamRoomChatTest, VoiceButtonsPlayCachedClipsAndFetchOthers) {
  CVoiceChatCache::GetInstance()->AddVoiceData(5, {1, 2, 3, 4});
  AddVoiceLine(5, 2000);
  m_pPage->menuCallback(Row(0)->GetMenuItem("bt_VoiceChat"));
  EXPECT_EQ(m_Device.m_Played, (std::vector<Bytes>{{1, 2, 3, 4}}));
  EXPECT_EQ(Chat().GetDownloadEffect(), nullptr);
  EXPECT_TRUE(Sent().empty());

  const uint32_t high = 0x7FFFFFFF;  // the highest id that names a clip
  AddVoiceLine(high, 2000);
  gx::GxMenuItem* button = Row(0)->GetMenuItem("bt_VoiceChat");
  m_pPage->menuCallback(button);
  CAtEffectPlayer* waiting = Chat().GetDownloadEffect();
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->getParent(), button);
  m_pPage->menuCallback(button);
  EXPECT_EQ(Chat().GetDownloadEffect(), waiting);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& message : sent) {
    EXPECT_EQ(message.m_nId, kVoiceRequest);
    EXPECT_EQ(message.m_Payload, Bytes(nettest::CTagged().ULong(high).Str("")));
  }
  // A text row's button plays nothing, nor does a voice id negative as a
  // signed number.
  AddTeamLine("hi");
  m_pPage->menuCallback(Row(0)->GetMenuItem("bt_VoiceChat"));
  EXPECT_TRUE(Sent().empty());
  AddVoiceLine(0x80000001, 2000);
  m_pPage->menuCallback(Row(0)->GetMenuItem("bt_VoiceChat"));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(m_Device.m_Played.size(), 1u) << "only the cached clip played";
}

// The download effect stays on the first button it was made on and is not
// removed when it ends; every later request plays it there again.
TEST_F(TeamRoomChatTest, TheDownloadEffectStaysOnItsFirstButtonAndPlaysOnEveryRequest) {
  AddVoiceLine(7, 2000);
  AddVoiceLine(8, 2000);
  gx::GxMenuItem* first = Row(0)->GetMenuItem("bt_VoiceChat");
  gx::GxMenuItem* second = Row(1)->GetMenuItem("bt_VoiceChat");
  ASSERT_NE(first, second);
  m_pPage->menuCallback(first);
  CAtEffectPlayer* waiting = Chat().GetDownloadEffect();
  ASSERT_NE(waiting, nullptr);
  m_Stage.Stage().frames(100, 0.1f);
  EXPECT_EQ(waiting->getParent(), first) << "kept when done";
  m_pPage->menuCallback(second);
  EXPECT_EQ(Chat().GetDownloadEffect(), waiting);
  EXPECT_EQ(waiting->getParent(), first);
  EXPECT_TRUE(waiting->IsPlay());
  EXPECT_EQ(Sent().size(), 2u);
}

}  // namespace

// The road's social stops: the mail, the chat window (and again after the
// game started anew) and a team's invitation.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/MailRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/TeamMessageRecords.h"
#include "gx/testing/FileBytes.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleAccounts.h"
#include "tools/sample/servers/SampleWorld.h"
#include "tools/sample/servers/SampleGameMail.h"

namespace {

// The chat stop's end: the GM command went out to the game server as typed,
// no GM rights asked for; the greeting went out once and the tap on the second
// character's link asked for item 5001; the face "/3>" (the fourth picture,
// half size) ends the echoed row, the newest, under the three lines before
// it; before the send that row was not there.
void ExpectTheGreetingAndTheLinkAsk(const SRoadRun& run) {
  std::vector<std::string> commands;
  for (const auto& command : RecordsHeard<SCC2GS_GMCmd>(run.game.Requests(), NMSG_C_GS_GM_GMCmd))
    commands.push_back(command.m_strCmd);
  EXPECT_EQ(commands, std::vector<std::string>{UTF8ToGB18030(" say 早")});
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_CS_GM_ActiveGMRight).empty());
  std::vector<std::string> greetings;
  for (const auto& line : RecordsHeard<SCC2CS_ChanelChat>(run.game.Requests(), NMSG_C_CS_CHAT_ChanelChat))
    greetings.push_back(line.m_strText);
  std::vector<uint32_t> linkAsks;
  for (const auto& asked : RecordsHeard<SItemInfoRequestCmd>(run.game.Requests(), NMSG_C_GS_ItemInfoRequest))
    linkAsks.push_back(asked.m_LinkID);
  EXPECT_EQ(greetings, std::vector<std::string>{UTF8ToGB18030("你好/3>")});
  EXPECT_EQ(linkAsks, std::vector<uint32_t>{5001});
  const SPicture before = ReadPicture(run.folder + "chat_window.png");
  const SPicture sent = ReadPicture(run.folder + "chat_sent.png");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(sent.empty());
  const std::vector<int> face = {143, 139, 60};
  const std::vector<int> shown = sent.At(284, 263);
  EXPECT_TRUE(IsShadeOf(shown, face)) << shown[0] << "," << shown[1] << "," << shown[2];
  EXPECT_FALSE(IsShadeOf(before.At(284, 263), face));
  // The rows start inside the window's frame: its rim at their left shows
  // whole, no row's text ("【世界】") or touch area over it.
  int rim = 0;
  for (int y = 142; y < 492; ++y) {
    for (int x = 14; x < 40; ++x) {
      const std::vector<int> at = sent.At(x, y);
      rim += std::abs(at[0] - 210) < 4 && std::abs(at[1] - 170) < 4 && std::abs(at[2] - 90) < 4 ? 1 : 0;
    }
  }
  EXPECT_EQ(rim, 350 * 26);
}

// Stop "mail": the mail button's mark shows with the server's counts; the
// dialog lists the eight mails with the gift selected and read; the player
// takes its attachments (kind 3), taps the read notice's title, which opens
// it in the panel, and deletes it.
TEST(SampleRoad, Mail) {
  TempFolder pictures;
  SRoadRun run("mail", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  // The top bar keeps its dialog shown; its buttons hide under the mail dialog.
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"mail mark", {}},
                                           {"mail", {"mail"}},
                                           {"attachments taken", {"mail"}},
                                           {"mail picked", {"mail"}},
                                           {"mail deleted", {"mail"}}}));
  using Act = std::pair<uint16_t, unsigned long long>;
  std::vector<Act> acts;
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    if (msg.id == NMSG_C_GS_ReadMail) {
      if (const auto read = ReadRequest<SReadMailRequest>(msg)) acts.emplace_back(msg.id, read->m_MailID);
    } else if (msg.id == NMSG_C_GS_RecvAttachment) {
      if (const auto take = ReadRequest<SAttachmentRecvRequest>(msg)) {
        EXPECT_EQ(take->m_Type, kMailAttachItems);
        acts.emplace_back(msg.id, take->m_MailID);
      }
    } else if (msg.id == NMSG_C_GS_DeleteMail) {
      if (const auto remove = ReadRequest<SDeleteMail>(msg)) acts.emplace_back(msg.id, remove->m_MailIDs[0]);
    }
  }
  // The gift read with the list and taken, the notice read by its title and
  // deleted, then the mail that took its place read as the new selection.
  const unsigned long long gift = sample::kSampleItemMailID;
  const unsigned long long notice = sample::kSampleReadMailID;
  EXPECT_EQ(acts, (std::vector<Act>{{NMSG_C_GS_ReadMail, gift},
                                    {NMSG_C_GS_RecvAttachment, gift},
                                    {NMSG_C_GS_ReadMail, notice},
                                    {NMSG_C_GS_DeleteMail, notice},
                                    {NMSG_C_GS_ReadMail, notice - 1}}));
  // The last frame (the sample's colours): the fourth row, now the next
  // mail, is the selected one; the gift's row is dark and without its
  // attachment mark, the items and the silver taken; its item slots are empty.
  ASSERT_FALSE(run.last.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } pixels[] = {
      {300, 350, {150, 110, 40}},  // the selected row's bright bar
      {300, 135, {46, 52, 70}},    // the gift's row, dark
      {376, 135, {46, 52, 70}},    // no attachment mark
      {300, 565, {46, 52, 70}},    // the seventh row, filled
      {503, 463, {60, 50, 40}},    // the first item slot, empty
  };
  for (const auto& p : pixels) {
    EXPECT_EQ(run.At(p.x, p.y), (std::vector<int>{p.rgb[0], p.rgb[1], p.rgb[2], 255})) << p.x << "," << p.y;
  }
  // The gift's name, sender and body start on the panel's fill, clear of
  // its left rim (to x 453): a strip of fill right of the rim, beside the
  // name and sender and beside the body, holds nothing of them.
  const SPicture opened = ReadPicture(run.folder + "mail.png");
  ASSERT_FALSE(opened.empty());
  const std::vector<int> fill = {28, 36, 56};
  EXPECT_EQ(CountShades(opened, 453, 114, 462, 200, fill), 9 * 86) << "beside the name and sender";
  EXPECT_EQ(CountShades(opened, 453, 320, 462, 410, fill), 9 * 90) << "beside the body";
}

// Stop "chat": the main screen's chat button opens the chat window over the
// small background on the world rows, newest at the bottom; 表情 opens the
// face picker, whose pick follows the typed greeting in the input; the
// greeting goes out once and comes back under the second character's lines
// with its face;
// a tap on the second character's item link asks the game server for item
// 5001, whose equipment tip shows with the answer.
TEST(SampleRoad, ChatSendsAGreetingThatComesBackWithItsFace) {
  TempFolder pictures;
  SRoadRun run("chat", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names chat = {"background", "chat"};
  Screens stop = {{"chat lines", {}},
                  {"chat window", chat},
                  {"face picker", {"background", "chat", "emoticons"}},
                  {"face picked", chat},
                  {"chat sent", chat},
                  {"link tapped", {"background", "equipment tip", "chat"}},
                  {"tip closed", chat}};
  stop.insert(stop.end(), kBackOnTheMainScreen.begin(), kBackOnTheMainScreen.end());
  EXPECT_EQ(run.screens, ToTheFirstMapAnd(stop));
  ExpectTheGreetingAndTheLinkAsk(run);
  // The window under the top bar, its toggle the window's Close.
  ExpectTopBarUp(run.folder + "chat_window.png", sample::kToggleCloseColour);
  // Nothing stands right of the three tabs as a fourth: the link button there,
  // which answers nothing, shows the window's panel as the place beside it.
  const SPicture window = ReadPicture(run.folder + "chat_window.png");
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(window.At(440, 112), window.At(480, 112));
  // The tabs and the input row's 语音 stand on the panel's fill: its rim
  // shows whole along the top (26 points high, left of the close button)
  // and down the left side (43 points wide).
  const std::vector<int> rim = {210, 170, 90};
  EXPECT_EQ(CountShades(window, 0, 80, 860, 106, rim), 860 * 26) << "top rim";
  EXPECT_EQ(CountShades(window, 0, 80, 43, 640, rim), 43 * 560) << "left rim";
  // The picker (520 by 340 at the lower left) holds its four rows of faces
  // on its fill: its rim, 24 points at the sides and 16 at the top, shows
  // whole along the top and down both sides.
  const SPicture picker = ReadPicture(run.folder + "face_picker.png");
  ASSERT_FALSE(picker.empty());
  EXPECT_EQ(CountShades(picker, 0, 300, 520, 315, rim), 520 * 15) << "the picker's top rim";
  EXPECT_EQ(CountShades(picker, 0, 315, 23, 620, rim), 23 * 305) << "the picker's left rim";
  EXPECT_EQ(CountShades(picker, 497, 315, 520, 560, rim), 23 * 245) << "the picker's right rim";
}

// Stop "relogin": the game started again from the first map (its game layer
// and UI root destroyed and made anew; the chat, mail and team systems live
// on) takes the road from the logo again without the update question (the
// package is applied), signs in with the saved account at the start button
// and enters the world again, where the new chat window plays the chat stop:
// the greeting goes out once and comes back with its face, and the link asks
// for its item.
// Stop "relogin" on the data folder of an earlier run, whose new character
// the login server kept there: the character list of the new login shows it
// beside the sample's two.
TEST(SampleRoad, ReloginListsACharacterCreatedInAnEarlierRun) {
  TempFolder data;
  {
    SRoadRun created("tutorial", "", data.path());
    ASSERT_TRUE(ReachedTheStop(created));
  }
  const auto kept = ReadSampleAccounts(FileBytes(data.file(kSampleAccountsFile)));
  ASSERT_TRUE(kept.has_value());
  ASSERT_EQ(kept->size(), 1u);
  ASSERT_EQ(kept->front().characters.size(), 3u);
  const std::string created = GB18030ToUTF8(kept->front().characters[2].name);
  TempFolder pictures;
  SRoadRun run("relogin", pictures.path(), data.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  for (const std::string& name : {std::string("云中鹤"), std::string("花间月"), created}) {
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [&name](const std::string& text) { return text.ends_with(" " + name); }),
              texts.end())
        << name;
  }
}

TEST(SampleRoad, ReloginStartsTheGameAgainAndChatsInTheNewWindow) {
  TempFolder pictures;
  SRoadRun run("relogin", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names map = {"main", "main up"};
  const Names chat = {"main", "main up", "background", "chat"};
  Screens screens = kToTheFirstMap;
  screens.insert(screens.end(), {{"leaving the map", map},
                                 {"logo", {"logo", "update"}},
                                 {"login dialog", {"login", "waiting"}},
                                 {"character list", {"character list"}},
                                 {"loading", {"loading"}},
                                 {"first map", {"main", "main up", "notice"}},
                                 {"chat lines", map},
                                 {"chat window", chat},
                                 {"face picker", {"main", "main up", "background", "chat", "emoticons"}},
                                 {"face picked", chat},
                                 {"chat sent", chat},
                                 {"link tapped", {"main", "main up", "background", "equipment tip", "chat"}}});
  EXPECT_EQ(run.screens, screens);
  // Signed in and entered twice, the game server entered twice.
  const std::vector<uint16_t> heard = Ids(run.login.Requests());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), NMSG_C_LS_KitSignIn), 2);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), NMSG_C_LS_EnterGame), 2);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_EnterGame).size(), 2u);
  ExpectTheGreetingAndTheLinkAsk(run);
}

// Stop "team": in the chat window the player asks for GM rights and has the
// second character invite him; the invitation box names its team, OK
// accepts it, the server answers with the join and the world tab shows the
// invitation's line.
TEST(SampleRoad, TeamJoinsTheSecondCharactersTeamThroughTheInvitationBox) {
  TempFolder pictures;
  SRoadRun run("team", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names chat = {"background", "chat"};
  const Names box = {"message box", "background", "chat"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"team chat button", {}},
                                           {"team gm", chat},
                                           {"team invitation", box},
                                           {"team joined", chat}}));
  STeamResultReturn accept;
  accept.m_Result = 11;
  accept.m_TeamID = 7001;
  accept.m_PlayerID = 5001;  // the first character's global id
  accept.m_bAccept = true;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_InviteTeamReturn), (std::vector<nettest::Bytes>{BytesOf(accept)}));
  // The box's OK button over the chat window, gone once it was tapped.
  const SPicture asked = ReadPicture(run.folder + "team_invitation.png");
  ASSERT_FALSE(asked.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> red = {170, 40, 30};
  EXPECT_TRUE(IsShadeOf(asked.At(430, 345), red));
  EXPECT_FALSE(IsShadeOf(run.At(430, 345), red));
}

// Two clients in one world: the guest enters with the account's second
// character; once its map is built the host enters with the first and,
// given GM rights, invites the other client's character. The invitation
// reaches the guest, who accepts it into the host's team.
TEST(SampleRoad, ASecondClientJoinsTheWorldAndIsInvitedIntoTheFirstsTeam) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  TempFolder guestData;
  TempFolder hostData;
  const auto args = [&world](const TempFolder& data, const char* stop) {
    return std::vector<std::string>{ORLYX_SAMPLE_ROAD_PROGRAM, "--resources", world.Resources(), "--writable",
                                    data.path(), "--headless", "--png", data.file("last.png"), "--stop", stop};
  };
  std::future<int> guest = std::async(std::launch::async, [&] {
    return RunProgram(args(guestData, "team guest"), guestData.file("road.out"), guestData.file("road.err"));
  });
  // The host comes once the guest stands on its map (a minute at most).
  for (int i = 0; i < 600 && RequestsOf(world.Game(), NMSG_C_GS_SCENE_ClientSceneLoadOK).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(RunProgram(args(hostData, "team host"), hostData.file("road.out"), hostData.file("road.err")), 0)
      << FileBytes(hostData.file("road.out")).substr(0, 3000);
  const int guestStatus = guest.get();
  const std::string guestOutput = FileBytes(guestData.file("road.out"));
  EXPECT_EQ(guestStatus, 0) << guestOutput.substr(guestOutput.size() > 3000 ? guestOutput.size() - 3000 : 0);
  EXPECT_NE(guestOutput.find("road: the stop team guest was reached"), std::string::npos);
  // Each entered with its own character; the guest accepted the host's team.
  const auto entered = RecordsHeard<S_C_LS_EnterGame>(world.Login().Requests(), NMSG_C_LS_EnterGame);
  ASSERT_EQ(entered.size(), 2u);
  EXPECT_EQ(entered[0].m_Slot, 1);
  EXPECT_EQ(entered[1].m_Slot, 0);
  const auto answers = RecordsHeard<STeamResultReturn>(world.Game().Requests(), NMSG_C_GS_InviteTeamReturn);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].m_bAccept);
  EXPECT_EQ(answers[0].m_PlayerID, 5002u);  // the second character's global id
}

}  // namespace

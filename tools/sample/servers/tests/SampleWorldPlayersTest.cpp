// The sample world across runs and players: the login server keeps its
// accounts and characters in the world's data folder, the game server what
// each character owns, and two clients play the one world at once, each its
// own character.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/data/TextConvert.h"
#include "game/net/RecordBytes.h"
#include "game/net/SmNet.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/MailRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/SwardPointRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/protocol/TeamMessageRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/VipRecords.h"
#include "game/protocol/WorldBossRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/SkillRequestRecords.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/SampleAccounts.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameActivities.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameBoss.h"
#include "tools/sample/servers/SampleGameLottery.h"
#include "tools/sample/servers/SampleGameKeeping.h"
#include "tools/sample/servers/SampleGameMail.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/servers/SampleGameSkillDlg.h"
#include "tools/sample/servers/SampleGameSouls.h"
#include "tools/sample/servers/SampleGameStages.h"
#include "tools/sample/servers/SampleGameTasks.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"
#include "tools/sample/servers/SampleWorld.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tests/SampleSkillList.h"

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
  explicit CSampleAccountClient(uint16_t port, const std::string& account = "orlyx",
                                const std::string& token = "orlyx") {
    EXPECT_TRUE(m_Net.Connect("127.0.0.1", port));
    SSimpleComMsg signIn;
    signIn.AddString(account);
    signIn.AddString(token);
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


using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// What a connection receives until it has been quiet a while, once the
// first message came (within three seconds: a busy machine answers late).
Messages Drain(CSmNet& net) {
  Messages messages;
  NFX30::LPackList got;
  for (int wait = 3000; nettest::WaitRecv(net, 1, got, wait); wait = 400) {
    for (const auto& packet : got) messages.emplace_back(packet->GetMPack()->GetMsgID(), nettest::PayloadOf(*packet));
    got.clear();
  }
  return messages;
}

// The records of that id among the messages, in order.
template <class T>
std::vector<T> All(const Messages& messages, uint16_t id) {
  std::vector<T> records;
  for (const auto& [messageId, payload] : messages) {
    if (messageId == id) records.push_back(ReadPayload<T>(payload));
  }
  return records;
}

// A player of the world: enters a character of an account (the sample
// account unless named, with its token) through the login and game servers
// and plays it.
class CSamplePlayer {
 public:
  CSamplePlayer(CSampleWorld& world, uint8_t slot, const std::string& account = "orlyx",
                const std::string& token = "orlyx") {
    CSampleAccountClient login(world.Login().Port(), account, token);
    EXPECT_EQ(login.Enter(slot), 1);
    EXPECT_TRUE(m_Net.Connect("127.0.0.1", world.Game().Port()));
    m_Entered = Ask(NMSG_C_GS_EnterGame, EnterWithKey(world.Login().Script()));
    const auto players = All<SActPlayerInfo>(m_Entered, NMSG_GS_C_PlayerInfo);
    if (!players.empty()) {
      m_Name = GB18030ToUTF8(players.front().m_CharInfo.m_strName);
      m_GlobalID = players.front().m_CharInfo.m_GlobalID;
    }
  }

  template <class T>
  Messages Ask(uint16_t id, T record) {
    EXPECT_TRUE(SendRecord(m_Net, id, record));
    return Drain(m_Net);
  }
  // Sends a request whose answer (if any) the next question's drain takes.
  template <class T>
  void Send(uint16_t id, T record) {
    EXPECT_TRUE(SendRecord(m_Net, id, record));
  }
  // Goes to the first map (again) and reports it built: what the built map brings.
  Messages ChangeMap() {
    S_C_GS_GoMap go;
    go.m_SceneID.m_MapID = sample::kFirstMap;
    Ask(NMSG_C_GS_SCENE_GoMap, go);
    S_C_GS_ClientSceneLoadOK loaded;
    loaded.m_SceneID.m_MapID = sample::kFirstMap;
    return Ask(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded);
  }
  // What has come since, unasked (another player's doing).
  Messages Received() { return Drain(m_Net); }
  const std::string& Name() const { return m_Name; }
  uint32_t GlobalID() const { return m_GlobalID; }
  // What the entry brought: the player's record first.
  const Messages& Entered() const { return m_Entered; }

 private:
  CSmNet m_Net;
  std::string m_Name;
  uint32_t m_GlobalID = 0;
  Messages m_Entered;
};

// What a built map shows of the playing character: the own figure's name,
// the hero's name and level, the bag's item ids and names (UTF-8), the silver
// and ingots.
struct SShown {
  std::string figure;
  std::string hero;
  int heroLevel = -1;
  std::vector<unsigned long long> bag;
  std::multiset<std::string> bagNames;
  long long silver = -1;
  long long ingots = -1;
};

SShown Shown(const Messages& built) {
  SShown shown;
  for (const auto& active : All<SGS2CC_GSActiveObj>(built, NMSG_GS_C_SCENE_ActiveObj)) {
    if (active.m_ObjID == kSampleSelfObject && active.GetInfoSoldier() != nullptr) {
      shown.figure = GB18030ToUTF8(active.GetInfoSoldier()->m_strName);
    }
  }
  for (const auto& buddies : All<S_GS_C_Buddy>(built, NMSG_GS_C_Buddy1)) {
    if (buddies.m_Operation != eBuddyOp_All || buddies.m_Buddies.empty()) continue;
    shown.hero = GB18030ToUTF8(buddies.m_Buddies.front().m_strTexts[1]);
    shown.heroLevel = buddies.m_Buddies.front().m_Level;
  }
  for (const auto& panel : All<SGS2CC_ApplyPanelItemReturn>(built, 35302)) {
    if (panel.m_PanelInfo.m_Panel != 0) continue;
    for (const SGLItemInfo& item : panel.m_Items) {
      shown.bag.push_back(item.m_ItemID);
      shown.bagNames.insert(GB18030ToUTF8(item.m_strName));
    }
  }
  for (const auto& player : All<SActPlayerInfo>(built, NMSG_GS_C_PlayerInfo)) {
    if (!player.m_UpdateFlags.IsHaveFlag(ePlayerField_Currency)) continue;
    shown.silver = player.m_CharInfo.m_Currency.m_llMoney;
    shown.ingots = player.m_CharInfo.m_Currency.m_llPoint;
  }
  return shown;
}

bool Holds(const SShown& shown, unsigned long long id) {
  return std::find(shown.bag.begin(), shown.bag.end(), id) != shown.bag.end();
}

// Discards the bag's potions and pays a revive (ingots for silver).
void DiscardPotionsAndRevive(CSamplePlayer& player) {
  SCC2GS_Item_Destroy discard;
  discard.m_Info.m_ItemID = sample::kPotionID;
  discard.m_Info.m_Panel = 0;
  discard.m_Info.m_Pos = static_cast<unsigned short>(sample::kPotionID - sample::kBroadswordID);
  EXPECT_FALSE(player.Ask(NMSG_C_GS_Item_Destroy, discard).empty());
  EXPECT_FALSE(player.Ask(NMSG_C_GS_RELIVE_TxpReLive, SCC2GS_TxpReLive()).empty());
}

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
  CSamplePlayer first(world, 0);
  CSamplePlayer second(world, 1);
  EXPECT_EQ(first.Name(), "云中鹤");
  EXPECT_EQ(second.Name(), "花间月");
  // The first still plays its own: a built map stands it in the middle.
  EXPECT_EQ(Shown(first.ChangeMap()).figure, "云中鹤");
}

// Two players on the account's two characters: what one does stays its
// own through the other's entry and both one's map changes.
TEST(SampleWorldPlayers, EachOfTwoCharactersKeepsItsOwnThingsThroughMapChanges) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  CSamplePlayer first(world, 0);
  first.ChangeMap();
  DiscardPotionsAndRevive(first);
  CSamplePlayer second(world, 1);
  second.ChangeMap();
  for (int change = 0; change < 2; ++change) {
    const SShown mine = Shown(first.ChangeMap());
    EXPECT_EQ(mine.figure, "云中鹤");
    EXPECT_EQ(mine.hero, "云中鹤");
    EXPECT_FALSE(Holds(mine, sample::kPotionID));
    EXPECT_TRUE(Holds(mine, sample::kBroadswordID));
    EXPECT_EQ(mine.silver, kSampleSilver);
    EXPECT_EQ(mine.ingots, sample::kSampleIngots - sample::kReliveFactor);
    const SShown theirs = Shown(second.ChangeMap());
    EXPECT_EQ(theirs.figure, "花间月");
    EXPECT_EQ(theirs.hero, "花间月");
    EXPECT_TRUE(Holds(theirs, sample::kPotionID));
    EXPECT_EQ(theirs.silver, kSampleSilver);
    EXPECT_EQ(theirs.ingots, sample::kSampleIngots);
  }
}

// The chat lines among the messages: "sender: text" (UTF-8).
std::vector<std::string> ChatLines(const Messages& messages) {
  std::vector<std::string> lines;
  for (const auto& line : All<SCS2CC_ChanelChat>(messages, NMSG_CS_C_CHAT_ChanelChat)) {
    lines.push_back(GB18030ToUTF8(line.m_Info.m_strSenderName) + ": " + GB18030ToUTF8(line.m_Info.m_strText));
  }
  return lines;
}

constexpr uint8_t kWorldChannel = 6;
constexpr uint8_t kTeamChannel = 3;

Messages Say(CSamplePlayer& player, uint8_t channel, const std::string& text) {
  SCC2CS_ChanelChat line;
  line.m_Channel = channel;
  line.m_strText = UTF8ToGB18030(text);
  return player.Ask(NMSG_C_CS_CHAT_ChanelChat, line);
}

// Two players on the account's two characters, each on its first map.
class SampleWorldMeeting : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.Ready());
    first.emplace(world, 0);
    second.emplace(world, 1);
    first->ChangeMap();
    second->ChangeMap();
  }

  CSampleWorld world;
  std::optional<CSamplePlayer> first;
  std::optional<CSamplePlayer> second;
};

// A world line reaches every player online, the sender too; a team line of
// a player in no team only its sender.
TEST_F(SampleWorldMeeting, AWorldLineReachesTheOtherPlayerBothWays) {
  EXPECT_EQ(ChatLines(Say(*first, kWorldChannel, "你好")), (std::vector<std::string>{"云中鹤: 你好"}));
  EXPECT_EQ(ChatLines(second->Received()), (std::vector<std::string>{"云中鹤: 你好"}));
  EXPECT_EQ(ChatLines(Say(*second, kWorldChannel, "幸会")), (std::vector<std::string>{"花间月: 幸会"}));
  EXPECT_EQ(ChatLines(first->Received()), (std::vector<std::string>{"花间月: 幸会"}));
  EXPECT_EQ(ChatLines(Say(*second, kTeamChannel, "队里")), (std::vector<std::string>{"花间月: 队里"}));
  EXPECT_TRUE(first->Received().empty());
}

// A team line reaches the team's members online: once the second player
// has joined the first's team (the GM command "invite" while it plays),
// their team lines cross both ways.
TEST_F(SampleWorldMeeting, ATeamLineReachesTheTeamsMembers) {
  SActActiveGMRightInfo rights;
  rights.m_strText = " key";
  first->Ask(static_cast<uint16_t>(NMSG_C_CS_GM_ActiveGMRight), rights);
  SCC2GS_GMCmd invite;
  invite.m_strCmd = " invite";
  first->Ask(NMSG_C_GS_GM_GMCmd, invite);
  const auto invitations = All<SInviteTeamIncept>(second->Received(), NMSG_GS_C_InviteTeamIncept);
  ASSERT_EQ(invitations.size(), 1u);
  STeamResultReturn accept;
  accept.m_TeamID = invitations.front().m_TeamData.m_Slots.m_TeamID;
  accept.m_bAccept = true;
  EXPECT_EQ(All<SJoinTeam>(second->Ask(NMSG_C_GS_InviteTeamReturn, accept), NMSG_GS_C_JoinTeam).size(), 1u);
  EXPECT_EQ(ChatLines(Say(*second, kTeamChannel, "跟上")), (std::vector<std::string>{"花间月: 跟上"}));
  EXPECT_EQ(ChatLines(first->Received()), (std::vector<std::string>{"花间月: 跟上"}));
  EXPECT_EQ(ChatLines(Say(*first, kTeamChannel, "走")), (std::vector<std::string>{"云中鹤: 走"}));
  EXPECT_EQ(ChatLines(second->Received()), (std::vector<std::string>{"云中鹤: 走"}));
}

// The lines the server scripts for the first map are said by the character
// beside the player, never by the player itself.
TEST(SampleWorldPlayers, TheCharacterBesideSpeaksToEachPlayer) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  const struct {
    uint8_t slot;
    const char* speaker;
  } cases[] = {{0, "花间月"}, {1, "云中鹤"}};
  for (const auto& c : cases) {
    CSamplePlayer player(world, c.slot);
    const std::vector<std::string> lines = ChatLines(player.ChangeMap());
    ASSERT_EQ(lines.size(), 3u) << player.Name();
    for (const std::string& line : lines) EXPECT_EQ(line.substr(0, line.find(':')), c.speaker) << line;
  }
}

// The task ids a built map lists, and those it offers.
std::vector<uint32_t> Listed(const Messages& built) {
  std::vector<uint32_t> ids;
  for (const auto& list : All<SGS2CCBaseTaskInfoList>(built, NMSG_GS_C_BaseTaskInfoList)) {
    for (const auto& task : list.m_Tasks) ids.push_back(task.m_Task.m_TaskID);
  }
  return ids;
}
std::vector<uint32_t> Offered(const Messages& built) {
  std::vector<uint32_t> ids;
  for (const auto& offers : All<SGS2CCanAcceptTask>(built, NMSG_GS_C_CanAcceptTask)) {
    for (const auto& offer : offers.m_Offers) ids.push_back(offer.m_Values[0]);
  }
  return ids;
}

SCC2GS_BaseTaskInfo TaskRequest(uint32_t id) {
  SCC2GS_BaseTaskInfo request;
  request.m_TaskID = id;
  return request;
}

// The chief's task handed in is gone from every later map; the hunter's is
// offered until accepted, then listed under way.
TEST(SampleWorldPlayers, ATaskHandedInOrAcceptedStaysSoOnEveryLaterMap) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  CSamplePlayer player(world, 0);
  const Messages first = player.ChangeMap();
  EXPECT_EQ(Listed(first), (std::vector<uint32_t>{sample::kMainTaskID}));
  EXPECT_EQ(Offered(first), (std::vector<uint32_t>{sample::kSideTaskID}));
  EXPECT_EQ(All<SGS2CC_BaseTaskInfo>(player.Ask(NMSG_C_GS_HandInTask, TaskRequest(sample::kMainTaskID)),
                                     NMSG_GS_C_RemoveTask)
                .size(),
            1u);
  for (int change = 0; change < 2; ++change) {
    const Messages built = player.ChangeMap();
    EXPECT_EQ(Listed(built), std::vector<uint32_t>());
    EXPECT_EQ(Offered(built), (std::vector<uint32_t>{sample::kSideTaskID}));
  }
  // Handed in once only.
  EXPECT_TRUE(player.Ask(NMSG_C_GS_HandInTask, TaskRequest(sample::kMainTaskID)).empty());
  player.Ask(NMSG_C_GS_AcceptTask, TaskRequest(sample::kSideTaskID));
  const Messages accepted = player.ChangeMap();
  EXPECT_EQ(Listed(accepted), (std::vector<uint32_t>{sample::kSideTaskID}));
  EXPECT_EQ(Offered(accepted), std::vector<uint32_t>());
}

std::vector<int> Guides(const Messages& messages) {
  std::vector<int> types;
  for (const auto& help : All<S_GS_C_NewHandHelp>(messages, NMSG_GS_C_NewHandHelp)) types.push_back(help.m_HelpType);
  return types;
}

Messages FinishGuide(CSamplePlayer& player, uint8_t type) {
  S_C_GS_SNewHandHelp done;
  done.m_HelpType = type;
  return player.Ask(NMSG_C_GS_SNewHandHelp, done);
}

// A new character's story comes once, each guide until it is finished, and
// its hero has the level the character list shows.
TEST(SampleWorldPlayers, ANewCharactersStoryComesOnceAndEachGuideUntilFinished) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  EXPECT_EQ(CSampleAccountClient(world.Login().Port()).Create("新来者"), 1);
  CSamplePlayer player(world, 2);
  const Messages first = player.ChangeMap();
  EXPECT_EQ(All<SExcelGutTalkTableListInfo>(first, NMSG_GS_C_GutTalk).size(), 1u);
  EXPECT_EQ(Guides(first), (std::vector<int>{sample::kSampleTutorialType}));
  EXPECT_EQ(Shown(first).heroLevel, 1);
  const Messages again = player.ChangeMap();
  EXPECT_TRUE(All<SExcelGutTalkTableListInfo>(again, NMSG_GS_C_GutTalk).empty());
  EXPECT_EQ(Guides(again), (std::vector<int>{sample::kSampleTutorialType}));
  EXPECT_EQ(Guides(FinishGuide(player, sample::kSampleTutorialType)),
            (std::vector<int>{sample::kSampleLineupTutorialType}));
  EXPECT_EQ(Guides(player.ChangeMap()), (std::vector<int>{sample::kSampleLineupTutorialType}));
  EXPECT_TRUE(FinishGuide(player, sample::kSampleLineupTutorialType).empty());
  for (int change = 0; change < 2; ++change) {
    const Messages later = player.ChangeMap();
    EXPECT_TRUE(Guides(later).empty());
    EXPECT_TRUE(All<SExcelGutTalkTableListInfo>(later, NMSG_GS_C_GutTalk).empty());
  }
  // The account's characters from the start see neither.
  CSamplePlayer old(world, 0);
  const Messages built = old.ChangeMap();
  EXPECT_TRUE(Guides(built).empty());
  EXPECT_TRUE(All<SExcelGutTalkTableListInfo>(built, NMSG_GS_C_GutTalk).empty());
}

// What a character owns is in the world's data folder once answered: the
// next run of the servers gives it back.
TEST(SampleWorldPlayers, ACharacterKeepsWhatItOwnsAcrossARestartOfTheServers) {
  TempFolder data;
  SAttachmentRecvRequest take;
  take.m_Type = kMailAttachItems;
  take.m_MailID = sample::kSampleItemMailID;
  SReadMailRequest read;
  read.m_MailID = sample::kSampleItemMailID;
  uint16_t unread = 0;
  {
    CSampleWorld world(data.path());
    ASSERT_TRUE(world.Ready());
    CSamplePlayer player(world, 0);
    unread = All<SMail_MailNum>(player.ChangeMap(), NMSG_GS_C_MailNum).at(0).m_UnreadNum;
    DiscardPotionsAndRevive(player);
    player.Ask(NMSG_C_GS_ReadMail, read);
    const auto taken = All<SAttachmentRecvReturn>(player.Ask(NMSG_C_GS_RecvAttachment, take), NMSG_GS_C_RecvAttachmentRet);
    // The items' take, then the silver's.
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].m_Items.size(), 3u);
    EXPECT_EQ(taken[1].m_Money.m_llMoney, sample::kSampleMailSilver);
    player.Ask(NMSG_C_GS_HandInTask, TaskRequest(sample::kMainTaskID));
  }
  CSampleWorld world(data.path());
  ASSERT_TRUE(world.Ready());
  CSamplePlayer player(world, 0);
  const Messages built = player.ChangeMap();
  const SShown shown = Shown(built);
  EXPECT_FALSE(Holds(shown, sample::kPotionID));
  EXPECT_TRUE(Holds(shown, sample::kBroadswordID));
  EXPECT_EQ(shown.silver, kSampleSilver + sample::kSampleMailSilver);
  EXPECT_EQ(shown.ingots, sample::kSampleIngots - sample::kReliveFactor);
  EXPECT_EQ(Listed(built), std::vector<uint32_t>());
  EXPECT_EQ(All<SMail_MailNum>(built, NMSG_GS_C_MailNum).at(0).m_UnreadNum, unread - 1);
  const auto again = All<SAttachmentRecvReturn>(player.Ask(NMSG_C_GS_RecvAttachment, take), NMSG_GS_C_RecvAttachmentRet);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_TRUE(again[0].m_Items.empty());
  // The other character is untouched.
  CSamplePlayer other(world, 1);
  EXPECT_TRUE(Holds(Shown(other.ChangeMap()), sample::kPotionID));
}

// The lottery's state as a character's session asks for it (32209): its
// points, rolls and cell.
std::vector<int> LotteryState(CSamplePlayer& player) {
  const auto state = All<SActiveSwardPointInfo>(player.Ask(NMSG_C_GS_EveryDayGiftState, SCC2GS_ChangeEveryDayGiftInfo()),
                                                NMSG_GS_C_ActiveSwardPointInfo);
  if (state.size() != 1) return {};
  return {state[0].m_nActivePoint, state[0].m_nDrawCount, state[0].m_nBoardPos};
}

// Each character keeps its lottery, across a restart of the servers too: the
// points a roll took, the rolls made, its cell and the prizes won.
TEST(SampleWorldPlayers, EachCharacterKeepsItsLotteryAcrossARestartOfTheServers) {
  TempFolder data;
  const std::vector<int> start = {sample::kSampleLotteryPoints, 0, sample::kSampleLotteryStartCell};
  const std::vector<int> rolled = {sample::kSampleLotteryPoints - sample::kSampleLotteryCost, 1,
                                   sample::kSampleLotteryStartCell + sample::kSampleLotteryRoll};
  {
    CSampleWorld world(data.path());
    ASSERT_TRUE(world.Ready());
    CSamplePlayer player(world, 0);
    EXPECT_EQ(LotteryState(player), start);
    EXPECT_EQ(Shown(player.ChangeMap()).bagNames.count("头盔"), 0u);
    // The prize the dice land on goes into the bag before the state.
    const Messages roll = player.Ask(NMSG_C_GS_EveryDayGiftRoll, SCC2GS_ChangeEveryDayGiftInfo());
    ASSERT_EQ(roll.size(), 2u);
    EXPECT_EQ(roll[0].first, NMSG_GS_C_ITEM_UpdatePanelItem);
    EXPECT_EQ(LotteryState(player), rolled);
  }
  CSampleWorld world(data.path());
  ASSERT_TRUE(world.Ready());
  CSamplePlayer player(world, 0);
  EXPECT_EQ(LotteryState(player), rolled);
  EXPECT_EQ(Shown(player.ChangeMap()).bagNames.count("头盔"), 1u) << "the prize is in the bag after the restart";
  const auto won = All<SGS2CAskItemListRt>(player.Ask(NMSG_C_GS_GainRewardList, SCC2GS_GetGainRewardListInfo()),
                                           NMSG_GS_C_AskItemListRt);
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(won[0].m_Items.size(), 1u);
  CSamplePlayer other(world, 1);
  EXPECT_EQ(LotteryState(other), start) << "the other character's lottery is its own";
  EXPECT_EQ(Shown(other.ChangeMap()).bagNames.count("头盔"), 0u);
}

// The skills a built map lists (35501): each one's level by id.
std::map<uint32_t, int> SkillLevels(const Messages& built) {
  std::map<uint32_t, int> levels;
  for (const auto& [id, payload] : built) {
    if (id != NMSG_GS_C_SKILL_SkillMng) continue;
    const SSampleSkillList list = ReadSampleSkillList(payload);
    EXPECT_TRUE(list.m_bRead);
    levels.clear();
    for (const SSkillDataInfo_SwardSoul& skill : list.m_Skills) levels[skill.m_SkillID] = skill.m_SkillLevel;
  }
  return levels;
}

// The souls a built map lists in the soul bag (35302, panel 23): their ids.
std::vector<unsigned long long> SoulBag(const Messages& built) {
  std::vector<unsigned long long> ids;
  for (const auto& panel : All<SGS2CC_ApplyPanelItemReturn>(built, 35302)) {
    if (panel.m_PanelInfo.m_Panel != sample::kSoulBagPanel) continue;
    ids.clear();
    for (const SGLItemInfo& soul : panel.m_Items) ids.push_back(soul.m_ItemID);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A skill level and a summoned soul, paid in silver and honour, are the
// character's after a restart of the servers; the other character's skills
// and souls are as they started.
TEST(SampleWorldPlayers, ACharacterKeepsItsSkillLevelsAndSoulsAcrossARestartOfTheServers) {
  TempFolder data;
  const auto first = static_cast<uint32_t>(sample::kSkills[0]);
  std::map<uint32_t, int> started;
  std::vector<unsigned long long> startingSouls;
  {
    CSampleWorld world(data.path());
    ASSERT_TRUE(world.Ready());
    CSamplePlayer player(world, 0);
    const Messages built = player.ChangeMap();
    started = SkillLevels(built);
    startingSouls = SoulBag(built);
    ASSERT_EQ(started.count(first), 1u);
    SCC2GS_PracticeSkill practice;
    practice.m_SkillID = first;
    const auto raised = All<SGS2CC_PracticeSkillRT>(player.Ask(NMSG_C_GS_SKILL_PracticeSkill, practice),
                                                    NMSG_GS_C_SKILL_PracticeSkillRT);
    ASSERT_EQ(raised.size(), 1u);
    ASSERT_EQ(raised[0].m_Result, 0);
    SSimpleComMsg summon;
    summon.AddInt(1);
    EXPECT_FALSE(player.Ask(NMSG_C_GS_MINGGE_Summon, summon).empty());
  }
  CSampleWorld world(data.path());
  ASSERT_TRUE(world.Ready());
  CSamplePlayer player(world, 0);
  const Messages built = player.ChangeMap();
  std::map<uint32_t, int> raised = started;
  ++raised[first];
  EXPECT_EQ(SkillLevels(built), raised);
  std::vector<unsigned long long> summoned = startingSouls;
  summoned.push_back(sample::kFirstSummonedSoulID);
  EXPECT_EQ(SoulBag(built), summoned);
  CSamplePlayer other(world, 1);
  const Messages otherBuilt = other.ChangeMap();
  EXPECT_EQ(SkillLevels(otherBuilt), started) << "the other character's skills are its own";
  EXPECT_EQ(SoulBag(otherBuilt), startingSouls);
}

TEST(SampleCharacterFile, TheFileKeepsAWholeCharacterAndRefusesWhatItDidNotWrite) {
  SSampleCharacter character;
  character.m_Silver = -3;
  character.m_Ingots = 1LL << 40;
  character.m_Level = 65535;
  character.m_Vip = 2;
  character.m_StoryTold = true;
  character.m_GuidesDone = {3, 255};
  character.m_ReadMails = {1, 18446744073709551615ULL};
  character.m_TakenMails = {208};
  character.m_DeletedMails = {7};
  character.m_TasksAccepted = {1002};
  character.m_TasksDone = {1001};
  character.m_DailyKills = 3;
  character.m_MonstersBeaten = 4000000000u;
  character.m_ArenaPoints = 0;
  character.m_LotteryPoints = -5;
  character.m_LotteryRolls = 65535;
  character.m_LotteryCell = 21;
  character.m_LotteryWon = {8, 13, 8};
  character.m_CardBought = 1700000000;
  character.m_CardDaysTaken = {0, 29};
  character.m_PackagesClaimed = {0, 9};
  character.m_LoginDaysClaimed = {101, 4000000000u};
  character.m_CentreRewardClaimed = true;
  character.m_PaymentsSeen = 1ULL << 40;
  SGLItemInfo sword;
  sword.m_ItemID = 101;
  sword.m_Kind = 1;
  sword.m_Panel = 0;
  sword.m_strName = "\xb4\xf3\xb5\xb6 x\n";
  sword.m_AttrID[0] = 1;
  sword.m_AttrValue[0] = 130;
  character.m_Bag = {sword};
  character.m_Worn = {sword, sword};
  character.m_Skills.m_Levels = {{7, 0}, {101, 65535}};
  character.m_Skills.m_Slots = {7, sample::kNoPutonSkill, 101, 0};
  character.m_Souls.m_SummonMask = 22;
  character.m_Souls.m_NextID = 305;
  character.m_Souls.m_Bag.pop_back();
  character.m_Souls.m_Worn.emplace_back(3, sword);
  const std::string text = SampleCharacterText(character);
  const auto read = ReadSampleCharacter(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(SampleCharacterText(*read), text);
  ASSERT_EQ(read->m_Bag.size(), 1u);
  EXPECT_EQ(read->m_Bag[0].m_strName, sword.m_strName);
  EXPECT_EQ(read->m_Bag[0].m_AttrValue[0], 130);
  EXPECT_EQ(read->m_Worn.size(), 2u);
  EXPECT_EQ(read->m_Vip, 2);
  EXPECT_EQ(read->m_Ingots, 1LL << 40);
  EXPECT_EQ(read->m_LotteryWon, (std::vector<uint16_t>{8, 13, 8}));
  EXPECT_EQ(read->m_DailyKills, 3);
  EXPECT_EQ(read->m_MonstersBeaten, 4000000000u);
  EXPECT_EQ(read->m_ArenaPoints, 0);
  EXPECT_EQ(read->m_CardBought, 1700000000);
  EXPECT_EQ(read->m_CardDaysTaken, (std::set<uint8_t>{0, 29}));
  EXPECT_EQ(read->m_PackagesClaimed, (std::set<uint8_t>{0, 9}));
  EXPECT_EQ(read->m_LoginDaysClaimed, (std::set<uint32_t>{101, 4000000000u}));
  EXPECT_TRUE(read->m_CentreRewardClaimed);
  EXPECT_EQ(read->m_PaymentsSeen, 1ULL << 40);
  EXPECT_EQ(read->m_Skills, character.m_Skills);
  EXPECT_EQ(read->m_Souls.m_SummonMask, 22);
  EXPECT_EQ(read->m_Souls.m_NextID, 305u);
  EXPECT_EQ(read->m_Souls.m_Bag.size(), character.m_Souls.m_Bag.size());
  ASSERT_EQ(read->m_Souls.m_Worn.size(), character.m_Souls.m_Worn.size());
  EXPECT_EQ(read->m_Souls.m_Worn.back().first, 3);
  EXPECT_EQ(read->m_Souls.m_Worn.back().second.m_strName, sword.m_strName);
  // A file of before skills and souls were kept starts them as a new character does.
  const auto older = ReadSampleCharacter("silver 5\n");
  ASSERT_TRUE(older.has_value());
  EXPECT_EQ(older->m_Skills, SSampleSkills());
  EXPECT_EQ(SampleCharacterText(*older), SampleCharacterText([] {
              SSampleCharacter fresh;
              fresh.m_Silver = 5;
              return fresh;
            }()));
  for (const char* bad : {"skill 101 1\n", "skill-slots 1 2 3\n", "skill-slots 1 2 3 4\nskill 5 65536\n",
                          "skill-slots 1 2 3 4\nskill 5 1\nskill 5 2\n", "skill-slots 1 2 3 4\nskill-slots 1 2 3 4\n",
                          "souls 6\n", "soul-bag x00\n", "souls 6 300\nsoul-worn 256 x00\n", "souls 6 300\nsouls 6 300\n", "arena-points -1\n",
                          "lottery 1 2\n", "lottery-won -1\n", "silver\n", "silver 1 2\n", "level 65536\n", "vip 256\n", "story 2\n", "bag x00\n",
                          "bag xzz\n", "purse 5\n", "guide-done -1\n", "card -2\n",
                          "card-day 256\n", "package-claimed -1\n", "centre-claimed 2\n", "payments-seen -1\n"}) {
    EXPECT_FALSE(ReadSampleCharacter(bad).has_value()) << bad;
  }
  // An item with a byte more than it holds is refused.
  const std::string line = text.substr(text.find("bag "), text.find('\n', text.find("bag ")) - text.find("bag "));
  EXPECT_FALSE(ReadSampleCharacter(line + "00\n").has_value());
}

// A file the server cannot read is left alone: its character plays from its
// start and is not kept.
TEST(SampleCharacterFile, AFileThatCannotBeReadIsLeftAsItIs) {
  TempFolder data;
  nettest::SLoginScript login = SampleLoginScript(0);
  nettest::SGameScript script = SampleGameScript(login);
  CSampleCharacters characters(data.path());
  characters.AddStart([](const nettest::SGameScript&, SSampleCharacter& character) { character.m_Silver = 500; });
  const std::string name = characters.FileOf(script.character.globalID).substr(data.path().size() + 1);
  data.write(name, "silver many\n");
  EXPECT_EQ(characters.Of(script).m_Silver, 500);
  characters.Of(script).m_Silver = 7;
  characters.Keep(script);
  EXPECT_EQ(data.read(name), "silver many\n");
  // A character with a good file gets it back, and its changes are written.
  script.character.globalID += 100;
  characters.Of(script).m_Silver = 9;
  characters.Keep(script);
  CSampleCharacters next(data.path());
  EXPECT_EQ(next.Of(script).m_Silver, 9);
}

// What a built map and the daily task's question bring: the stamina and the
// runs a day of the activities, and the daily task under way once accepted,
// in the task list with its goal counted, with its five rewards.
TEST(SampleWorldPlayers, TheStaminaTheRunsADayAndTheDailyTaskAreThereOnEveryMap) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  CSamplePlayer player(world, 0);
  const Messages built = player.ChangeMap();
  long long stamina = -1;
  long long most = -1;
  for (const auto& record : All<SActPlayerInfo>(built, NMSG_GS_C_PlayerInfo)) {
    if (!record.m_UpdateFlags.IsHaveFlag(ePlayerField_Vigor)) continue;
    stamina = record.m_CharInfo.m_Vigor;
    most = record.m_CharInfo.m_MaxVigor;
  }
  EXPECT_EQ(stamina, sample::kSampleStamina);
  EXPECT_EQ(most, sample::kSampleStamina);
  const auto table = All<VigorConsumeInfo>(built, NMSG_GS_C_VigorConsumeInfo);
  ASSERT_EQ(table.size(), 1u);
  for (const uint16_t runs : table[0].m_E) EXPECT_EQ(runs, sample::kDailyRuns);

  const Messages asked = player.Ask(NMSG_C_GS_DayTaskList, SCC2GS_BaseTaskInfo());
  const auto rewards = All<SGS2CAskItemListRt>(asked, NMSG_GS_C_AskItemListRt);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].m_Purpose, sample::kDailyRewardPurpose);
  EXPECT_EQ(rewards[0].m_Items.size(), 5u);
  const Messages accepted = player.Ask(NMSG_C_GS_AcceptTask, TaskRequest(sample::kDailyTaskID));
  for (const Messages& messages : {accepted, player.ChangeMap()}) {
    const auto lists = All<SGS2CCBaseTaskInfoList>(messages, NMSG_GS_C_BaseTaskInfoList);
    ASSERT_EQ(lists.size(), 1u);
    const auto daily = std::find_if(lists[0].m_Tasks.begin(), lists[0].m_Tasks.end(),
                                    [](const SGS2CC_BaseTaskInfo& task) { return task.m_Task.m_TaskID == sample::kDailyTaskID; });
    ASSERT_NE(daily, lists[0].m_Tasks.end());
    EXPECT_EQ(daily->m_Task.m_State, 2);
    EXPECT_EQ(daily->m_Task.m_Goal.m_RequiredCount, sample::kDailyTaskKills);
  }
}

}  // namespace

// A camp bandit the client reports killed (32220): the character drives it off.
void ReportKill(CSamplePlayer& player) {
  SSimpleComMsg kill;
  kill.AddULong(9001);
  kill.AddULong(static_cast<uint32_t>(sample::kMonsters[0]));
  kill.AddFloat(1);
  kill.AddFloat(1);
  player.Send(NMSG_C_GS_SYNC_KillReport, kill);
}

// The monster activity's progress an answer brings (37136): its count and
// its claims by sub-entry; a count of -1 without one.
struct SMonsterActivity {
  int count = -1;
  std::map<uint32_t, int> claims;
  std::set<uint32_t> reached;
  bool operator==(const SMonsterActivity&) const = default;
};

SMonsterActivity MonsterActivity(const Messages& messages) {
  SMonsterActivity shown;
  for (const auto& held : All<SDynamicActivityClientMng>(messages, NMSG_GS_C_DynamicActivityClientMng)) {
    const auto found = held.m_Activities.find(sample::kSampleClaimActivity);
    if (found == held.m_Activities.end()) continue;
    shown.count = found->second.m_Progress;
    shown.claims.clear();
    shown.reached.clear();
    for (const auto& [sub, times] : found->second.m_ClaimCounts) shown.claims[sub] = times;
    for (const auto& [sub, flag] : found->second.m_SubStates) {
      if (flag != 0) shown.reached.insert(sub);
    }
  }
  return shown;
}

Messages ClaimActivity(CSamplePlayer& player, uint32_t sub) {
  SDynamicActivitySyncSubDone claim;
  claim.m_ActivityID = sample::kSampleClaimActivity;
  claim.m_SubID = sub;
  return player.Ask(NMSG_C_GS_DynamicActivitySubDone, claim);
}

// The names (UTF-8) of the items an answer puts into the bag (35303).
std::multiset<std::string> Gained(const Messages& messages) {
  std::multiset<std::string> names;
  for (const auto& update : All<SGS2CC_UpdatePanelItem>(messages, NMSG_GS_C_ITEM_UpdatePanelItem)) {
    names.insert(GB18030ToUTF8(update.m_Item.m_strName));
  }
  return names;
}

// Each character's activities are its own and kept: the monsters it drove
// off count, a goal it did not reach gives nothing, a reached goal's claim
// and the exchange put what their rows show into the bag (the exchange takes
// its silver), once; after a restart the first has its count, claims and
// items, the second none of them. The activities run around today.
TEST(SampleWorldPlayers, EachCharacterKeepsItsActivitiesAndTheirClaimsGiveWhatTheRowsShow) {
  TempFolder data;
  const SMonsterActivity none{0, {}, {}};
  SMonsterActivity played{static_cast<int>(sample::kSampleClaimGoalMonsters),
                          {{sample::kSampleClaimGoal, 1}, {sample::kSampleGemExchangeSub, 1}},
                          {sample::kSampleClaimGoal}};
  {
    CSampleWorld world(data.path());
    ASSERT_TRUE(world.Ready());
    CSamplePlayer player(world, 0);
    const Messages built = player.ChangeMap();
    EXPECT_EQ(MonsterActivity(built), none);
    // Dated around today: begun, not ended.
    const auto definitions = All<SDynamicActivityToClientGroup>(built, NMSG_GS_C_DynamicActivityRefresh);
    ASSERT_EQ(definitions.size(), 1u);
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    const uint32_t* numbers = definitions[0].m_Activities.at(sample::kSampleClaimActivity).m_Numbers;
    const auto date = [](const uint32_t* ymd) {
      return std::chrono::year_month_day(std::chrono::year(static_cast<int>(ymd[0])), std::chrono::month(ymd[1]),
                                         std::chrono::day(ymd[2]));
    };
    EXPECT_LT(date(numbers + 2), today);
    EXPECT_GT(date(numbers + 7), today);
    EXPECT_TRUE(ClaimActivity(player, sample::kSampleClaimGoal).empty()) << "a goal not reached gives nothing";
    for (uint32_t kill = 0; kill < sample::kSampleClaimGoalMonsters; ++kill) ReportKill(player);
    const Messages goal = ClaimActivity(player, sample::kSampleClaimGoal);
    EXPECT_EQ(Gained(goal), (std::multiset<std::string>{"宝剑", "草药"}));
    EXPECT_EQ(All<SDynamicActivitySyncGetRewardNum>(goal, NMSG_GS_C_DynamicActivityGetRewardNum).at(0).m_ClaimCount, 1);
    EXPECT_TRUE(ClaimActivity(player, sample::kSampleClaimGoal).empty()) << "claimed once";
    const Messages exchange = ClaimActivity(player, sample::kSampleGemExchangeSub);
    EXPECT_EQ(Gained(exchange), std::multiset<std::string>{"红宝石"});
    EXPECT_EQ(Shown(exchange).silver, kSampleSilver - sample::kSampleGemExchangeSilver);
    EXPECT_TRUE(ClaimActivity(player, sample::kSampleGemExchangeSub).empty()) << "the silver is spent";
    EXPECT_EQ(MonsterActivity(player.Ask(NMSG_C_GS_ACTIVITY_AskDynamicActivity, SSimpleComMsg())), played);
  }
  CSampleWorld world(data.path());
  ASSERT_TRUE(world.Ready());
  CSamplePlayer player(world, 0);
  const Messages built = player.ChangeMap();
  EXPECT_EQ(MonsterActivity(built), played);
  const SShown mine = Shown(built);
  EXPECT_EQ(mine.silver, kSampleSilver - sample::kSampleGemExchangeSilver);
  CSamplePlayer other(world, 1);
  const Messages theirs = other.ChangeMap();
  EXPECT_EQ(MonsterActivity(theirs), none) << "the other character's activities are its own";
  // The first holds one more of each than the second, which started alike.
  for (const char* item : {"宝剑", "草药", "红宝石"}) {
    EXPECT_EQ(mine.bagNames.count(item), Shown(theirs).bagNames.count(item) + 1) << item;
  }
}

SCC2GS_BaseTaskInfo DailyRequest() { return TaskRequest(sample::kDailyTaskID); }

// The daily task as the question (30369) answers it: its offer's state (0
// for none left) and the day's count.
std::pair<int, int> DailyAsked(CSamplePlayer& player) {
  const Messages answer = player.Ask(NMSG_C_GS_DayTaskList, SCC2GS_BaseTaskInfo());
  const auto offers = All<SGS2CCanAcceptTask>(answer, NMSG_GS_C_DayTasks);
  const auto counts = All<SGS2CCDayTaskCount>(answer, NMSG_GS_C_DayTaskCount);
  if (offers.size() != 1 || counts.size() != 1) return {-1, -1};
  const int state = offers[0].m_Offers.empty() ? 0 : static_cast<int>(offers[0].m_Offers[0].m_Values[1] & 0xFF);
  return {state, counts[0].m_DoneToday};
}

// Finishing the daily task at once takes its 10 ingots and makes it to be
// handed in; finishing all of the day's takes 50, hands it in with its
// rewards and fills the day's count; a second is refused. The first
// character keeps all of it across a restart, the second none of it.
TEST(SampleWorldPlayers, FinishingTheDailyTasksForIngotsIsTheCharactersOwnAndKept) {
  TempFolder data;
  const int doneBefore = sample::kDailyTasksDone;
  {
    CSampleWorld world(data.path());
    ASSERT_TRUE(world.Ready());
    CSamplePlayer player(world, 0);
    player.ChangeMap();
    const Messages now = player.Ask(NMSG_C_GS_FinishTaskNow, DailyRequest());
    EXPECT_EQ(Shown(now).ingots, sample::kSampleIngots - sample::kFinishDailyTaskIngots);
    const auto updates = All<SGS2CC_UpdateTaskInfo>(now, NMSG_GS_C_UpdateTaskInfo);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].m_State, 5) << "to be handed in";
    EXPECT_EQ(DailyAsked(player), std::make_pair(5, doneBefore));
    const Messages all = player.Ask(NMSG_C_GS_FinishAllDayTasks, DailyRequest());
    EXPECT_EQ(Shown(all).ingots,
              sample::kSampleIngots - sample::kFinishDailyTaskIngots - sample::kFinishAllDailyTasksIngots);
    EXPECT_EQ(Gained(all).size(), 5u) << "the daily task's five rewards";
    EXPECT_EQ(DailyAsked(player), std::make_pair(0, sample::kDailyTasksTotal));
    const Messages refused = player.Ask(NMSG_C_GS_FinishAllDayTasks, DailyRequest());
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].first, NMSG_GS_C_OpenBox) << "nothing is left to finish: a message box says so";
  }
  CSampleWorld world(data.path());
  ASSERT_TRUE(world.Ready());
  CSamplePlayer player(world, 0);
  const SShown mine = Shown(player.ChangeMap());
  EXPECT_EQ(mine.ingots, sample::kSampleIngots - sample::kFinishDailyTaskIngots - sample::kFinishAllDailyTasksIngots);
  EXPECT_EQ(mine.silver, kSampleSilver + sample::kDailyTaskSilver);
  EXPECT_EQ(mine.bagNames.count("初级升星石"), 3u) << "the bag's two stacks and the reward";
  EXPECT_EQ(DailyAsked(player), std::make_pair(0, sample::kDailyTasksTotal));
  CSamplePlayer other(world, 1);
  EXPECT_EQ(Shown(other.ChangeMap()).ingots, sample::kSampleIngots);
  EXPECT_EQ(DailyAsked(other), std::make_pair(1, doneBefore)) << "the other character's daily task is its own";
}

// A kit account's characters bear names of their own, and the lines
// scripted for the first map are said by the character beside the player,
// of the player's account, never by the player.
TEST(SampleWorldPlayers, AKitAccountsCharactersHaveTheirOwnNamesAndTheOtherSpeaks) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  kittest::SKitKept kept = world.Kit().Kept();
  kept.accounts["vn1"] = kittest::SKitAccount{"1", "", "", "", "", ""};
  kept.tokens["vn1"] = "T1";
  world.Kit().Restore(kept);
  CSamplePlayer player(world, 0, "vn1", "T1");
  EXPECT_EQ(player.Name(), "李云飞");
  const Messages built = player.ChangeMap();
  EXPECT_EQ(Shown(built).figure, "李云飞");
  const std::vector<std::string> lines = ChatLines(built);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) EXPECT_EQ(line.substr(0, line.find(':')), "李婉儿") << line;
  CSamplePlayer orlyx(world, 1);
  EXPECT_EQ(orlyx.Name(), "花间月");
}

// The accumulated recharge the player's record carries (35153, its whole
// record): none in the records that answer.
std::vector<int> RechargeTotals(const Messages& messages) {
  std::vector<int> totals;
  for (const auto& player : All<SActPlayerInfo>(messages, NMSG_GS_C_PlayerInfo)) {
    if (player.m_UpdateType == ePlayerInfo_Character) totals.push_back(player.GetRechargeTotal());
  }
  return totals;
}

// A paid monthly card adds its ingots to the player's accumulated recharge,
// which its record brings at once and with every entry, after a restart too;
// the VIP level follows it. The other character's total stays 0.
TEST(SampleWorldPlayers, APaidCardReachesThePlayersRechargeTotalAndStays) {
  TempFolder data;
  const int total = static_cast<int>(kSampleCardIngots);
  {
    CSampleWorld world(data.path());
    ASSERT_TRUE(world.Ready());
    CSamplePlayer player(world, 0);
    player.ChangeMap();
    EXPECT_EQ(RechargeTotals(player.Entered()), std::vector<int>{0});
    kittest::SKitKept paid;
    paid.payments = {"/pay/pay/toPayModel/964?areaId=1&adCode=local&remark=" + std::to_string(player.GlobalID()) + "_" +
                     std::to_string(kSampleCardID)};
    world.Kit().Restore(paid);
    SSimpleComMsg query;
    query.AddInt(static_cast<int>(player.GlobalID()));
    const Messages credited = player.Ask(static_cast<uint16_t>(NMSG_C_CS_QueryGetPoint), query);
    EXPECT_EQ(RechargeTotals(credited), std::vector<int>{total});
    const auto vip = All<SPlayerVIPInfo>(credited, NMSG_GS_C_PlayerVIPInfo);
    ASSERT_EQ(vip.size(), 1u);
    EXPECT_EQ(vip[0].m_VipLevel, 2) << "300 reaches the table's highest level, 200";
    // The whole record is followed by the purse and the standing again.
    EXPECT_EQ(Shown(credited).ingots, sample::kSampleIngots + total);
  }
  CSampleWorld world(data.path());
  ASSERT_TRUE(world.Ready());
  CSamplePlayer player(world, 0);
  EXPECT_EQ(RechargeTotals(player.Entered()), std::vector<int>{total});
  CSamplePlayer other(world, 1);
  EXPECT_EQ(RechargeTotals(other.Entered()), std::vector<int>{0});
}

// The player's own line of the world boss's lists (37233, 37232's own).
long long OwnBossDamage(const Messages& messages) {
  long long damage = -1;
  for (const auto& own : All<PlayerHitBossInfo>(messages, NMSG_GS_C_BOSS_SelfHitBossInfo)) damage = own.m_llDamage;
  for (const auto& sort : All<SHitBossSortInfo>(messages, NMSG_GS_C_BOSS_HitBossSortInfo)) damage = sort.m_Self.m_llDamage;
  return damage;
}

// The world boss's lists credit a player only with the damage it dealt in
// the boss's scene: none before its first blow, then its blows; another
// player's list credits it with none of them.
TEST(SampleWorldPlayers, TheWorldBossCreditsEachPlayerWithTheDamageItDealt) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  CSamplePlayer player(world, 0);
  player.ChangeMap();
  SSimpleComMsg go;
  go.AddULong(sample::kSampleBossActivity);
  EXPECT_FALSE(player.Ask(NMSG_C_GS_BOSS_Enter, go).empty());
  SCC2GS_EnterRoomReturn entered;
  entered.m_SceneID = sample::kSampleBossScene;
  EXPECT_EQ(OwnBossDamage(player.Ask(NMSG_C_GS_SCENE_EnterRoomReturn, entered)), 0);
  SNewSync_Damage blow;
  blow.m_SourceID = kSampleSelfObject;
  blow.m_TargetID = sample::kEncounterObject;
  blow.m_HPChange = -120;
  EXPECT_EQ(OwnBossDamage(player.Ask(NMSG_C_GS_SYNC_Damage, blow)), 120);
  EXPECT_EQ(OwnBossDamage(player.Ask(NMSG_C_GS_BOSS_AskRanking, SSimpleComMsg())), 120);
  CSamplePlayer other(world, 1);
  other.ChangeMap();
  EXPECT_EQ(OwnBossDamage(other.Ask(NMSG_C_GS_BOSS_AskRanking, SSimpleComMsg())), 0);
}

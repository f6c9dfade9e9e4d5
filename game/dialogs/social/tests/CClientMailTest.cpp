#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/tests/MailboxScript.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/MessagePump.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using mailtest::Mail;
using mailtest::SMailbox;

// The mail system against the test server's mailbox, its messages handed to
// it as the game layer's dispatcher does.
struct MailConversation : testing::Test {
  void SetUp() override { mail.Reset(); }
  void TearDown() override {
    m_Connection.GetNet().Disconnect();
    mail.Reset();
  }
  // A server with that mailbox, connected.
  void Start(const std::shared_ptr<SMailbox>& box) {
    nettest::SGameScript script;
    mailtest::AddMailboxReplies(script, box);
    m_pServer = std::make_unique<nettest::CGameTestServer>(script);
    ASSERT_TRUE(m_Connection.GetNet().Connect("127.0.0.1", m_pServer->Port()));
  }
  // One message as the dispatcher hands it over: header and payload.
  bool Dispatch(uint16_t id, const std::vector<uint8_t>& payload) {
    mail.OnNetMessage(id, nettest::CHeaderedMessage(id, payload).Header());
    return true;
  }
  // Polls until the server has answered `count` requests and their replies
  // were handled.
  void Settle(size_t count) { nettest::SettleMessages(m_Connection, *m_pServer, count, Handler()); }
  void Poll(int frames) { nettest::PollMessages(m_Connection, frames, Handler()); }
  nettest::MessageHandler Handler() {
    return [this](uint16_t id, const NFX30::MPackHeader& header) { mail.OnNetMessage(id, header); };
  }
  // The pages asked for, in order.
  std::vector<uint32_t> PagesAsked() {
    std::vector<uint32_t> pages;
    for (const nettest::SClientMsg& msg : m_pServer->Requests()) {
      SOnePageMailRequest request;
      if (msg.id == NMSG_C_GS_OnePageMail && mailtest::ReadRequest(request, msg)) pages.push_back(request.m_Page);
    }
    return pages;
  }
  static std::shared_ptr<SMailbox> Box(int mails, int reportedTotal = -1) {
    auto box = std::make_shared<SMailbox>();
    for (int i = mails; i >= 1; --i) box->m_Mails.push_back(Mail(static_cast<unsigned long long>(i), "m"));
    box->m_nReportedTotal = reportedTotal;
    return box;
  }
  bool PushNewMail(unsigned long long id) {
    SRecvNewMail mail;
    static_cast<SMailDBData&>(mail) = Mail(id, "new");
    return Dispatch(NMSG_GS_C_RecvNewMail, mailtest::BytesOf(mail));
  }

  CClientMail& mail = GetClientMailSystem();
  CGameConnection m_Connection;
  std::unique_ptr<nettest::CGameTestServer> m_pServer;
};

TEST_F(MailConversation, WithNoMailsTheFirstPageIsAsked) {
  Start(Box(0));
  mail.RequestFirstPage();
  Settle(1);
  EXPECT_EQ(PagesAsked(), (std::vector<uint32_t>{0}));
  EXPECT_EQ(mail.GetCurMailNum(), 0);
  EXPECT_FALSE(mail.RequestPage(1));
}

TEST_F(MailConversation, ThirteenMailsArriveInThreePages) {
  Start(Box(13));
  mail.RequestFirstPage();
  Settle(3);
  EXPECT_EQ(PagesAsked(), (std::vector<uint32_t>{0, 1, 2}));
  ASSERT_EQ(mail.GetCurMailNum(), 13);
  EXPECT_EQ(mail.GetPageCount(), 3u);
  SMailDBData* first = nullptr;
  ASSERT_TRUE(mail.GetMailByIndex(0, first));
  EXPECT_EQ(first->m_MailID, 13u) << "the largest id first";
  SMailDBData* none = nullptr;
  EXPECT_FALSE(mail.GetMailByIndex(-1, none));
  EXPECT_FALSE(mail.GetMailByIndex(13, none));
  EXPECT_EQ(none, nullptr);

  // Held pages send nothing; page 3 (the page count) passes, page 4 does not.
  EXPECT_TRUE(mail.RequestPage(3));
  EXPECT_TRUE(mail.RequestPage(1));
  EXPECT_FALSE(mail.RequestPage(4));
  EXPECT_EQ(mail.GetCurPage(), 2);
  mail.RequestNextPage();
  EXPECT_EQ(mail.GetCurPage(), 2) << "the last page stays";
  Settle(3);
  EXPECT_EQ(m_pServer->Requests().size(), 3u);
}

TEST_F(MailConversation, AServerShortOfMailsEndsThePagingAtTheLastPage) {
  // It reports 120 mails and has 6: pages 1 to 7 bring nothing, the last
  // page (8) brings nothing either, and no more is asked.
  Start(Box(6, 120));
  mail.RequestFirstPage();
  Settle(9);
  EXPECT_EQ(PagesAsked(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  Poll(50);
  EXPECT_EQ(m_pServer->Requests().size(), 9u);
  EXPECT_EQ(mail.GetMailNum(), 50);
  EXPECT_EQ(mail.GetTotalMailNum(), 120);
}

TEST_F(MailConversation, DeletesLowerTheCountsByTheTotal) {
  const struct {
    int total;
    size_t pages;  // asked while opening
    uint16_t mailNum, totalNum;
    std::vector<uint32_t> pagesAfter;  // asked after the delete
  } cases[] = {{120, 9, 50, 119, {0, 8}}, {50, 9, 49, 49, {0, 8}}, {13, 3, 12, 12, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    mail.Reset();
    Start(Box(6, c.total));
    mail.RequestFirstPage();
    Settle(c.pages);
    const size_t before = m_pServer->Requests().size();
    ASSERT_EQ(PagesAsked().size(), c.pages);
    const unsigned long long id = 6;
    ASSERT_TRUE(mail.DeleteMails(&id, 1));
    Settle(before + 1 + c.pagesAfter.size());
    EXPECT_FALSE(mail.HasMail(6));
    EXPECT_EQ(mail.GetMailNum(), c.mailNum);
    EXPECT_EQ(mail.GetTotalMailNum(), c.totalNum);
    // From a total of 50 the first page is asked again beside the delete,
    // then the last, which has nothing new here.
    const std::vector<uint32_t> pages = PagesAsked();
    EXPECT_EQ(std::vector<uint32_t>(pages.begin() + static_cast<std::ptrdiff_t>(c.pages), pages.end()),
              c.pagesAfter);
    const unsigned long long missing = 99;
    EXPECT_FALSE(mail.DeleteMails(&missing, 1));
    EXPECT_FALSE(mail.DeleteMails(&id, 0));
    m_Connection.GetNet().Disconnect();
  }
}

// A full list of a mailbox of more than 50: after a delete the first page
// brings nothing new, the last page brings the mail that moved up into the
// newest 50.
TEST_F(MailConversation, ADeleteInAFullMailboxFetchesTheMailThatMovesUp) {
  Start(Box(60));
  mail.RequestFirstPage();
  Settle(9);
  ASSERT_EQ(mail.GetCurMailNum(), 50);
  EXPECT_FALSE(mail.HasMail(10));
  const unsigned long long newest = 60;
  ASSERT_TRUE(mail.DeleteMails(&newest, 1));
  Settle(12);
  const std::vector<uint32_t> pages = PagesAsked();
  EXPECT_EQ(std::vector<uint32_t>(pages.begin() + 9, pages.end()), (std::vector<uint32_t>{0, 8}));
  EXPECT_EQ(mail.GetCurMailNum(), 50);
  EXPECT_TRUE(mail.HasMail(10));
  Poll(20);
  EXPECT_EQ(m_pServer->Requests().size(), 12u);
}

// Each opening of an unread mail lowers the count at once, also twice before
// its read reply; the reply lowers nothing and a read mail opens freely.
TEST_F(MailConversation, OpeningAnUnreadMailLowersTheCountNeverBelowZero) {
  Start(Box(2));
  mail.RequestFirstPage();
  Settle(1);
  ASSERT_TRUE(Dispatch(NMSG_GS_C_MailNum, wire::Cat({wire::U16(2), wire::U16(2), wire::U16(4)})));
  EXPECT_EQ(mail.GetUnreadNum(), 4);
  ASSERT_TRUE(mail.ReadMail(2));
  EXPECT_EQ(mail.GetUnreadNum(), 3) << "before the reply";
  ASSERT_TRUE(mail.ReadMail(2));
  EXPECT_EQ(mail.GetUnreadNum(), 2) << "opened twice before its reply";
  Settle(5);  // the page, the two answers to the counts and two reads
  EXPECT_TRUE(mail.IsMailRead(2));
  EXPECT_EQ(mail.GetUnreadNum(), 2) << "the replies lower nothing";
  ASSERT_TRUE(mail.ReadMail(2));
  EXPECT_EQ(mail.GetUnreadNum(), 2) << "a read mail";
  ASSERT_TRUE(Dispatch(NMSG_GS_C_MailNum, wire::Cat({wire::U16(2), wire::U16(2), wire::U16(0)})));
  ASSERT_TRUE(mail.ReadMail(1));
  EXPECT_EQ(mail.GetUnreadNum(), 0) << "floored, not wrapped";
  Settle(9);
  EXPECT_TRUE(mail.IsMailRead(1));
  EXPECT_FALSE(mail.HasUnreadMail());
  EXPECT_FALSE(mail.ReadMail(77));
}

TEST_F(MailConversation, NewMailsTurnTheMarkOnOnceEach) {
  Start(Box(0));
  mail.SetMailViewed();
  EXPECT_FALSE(mail.HasUnseenMail());
  ASSERT_TRUE(PushNewMail(40));
  EXPECT_TRUE(mail.HasUnseenMail()) << "a new mail while the dialog is hidden";
  EXPECT_EQ(mail.GetTotalMailNum(), 1);
  EXPECT_EQ(mail.GetMailNum(), 1);
  EXPECT_EQ(mail.GetUnreadNum(), 1);
  mail.SetMailViewed();
  ASSERT_TRUE(PushNewMail(40));
  EXPECT_EQ(mail.GetTotalMailNum(), 1) << "a duplicate push changes no count";
  EXPECT_EQ(mail.GetMailNum(), 1);
  EXPECT_EQ(mail.GetUnreadNum(), 1);
  EXPECT_FALSE(mail.HasUnseenMail());
}

TEST_F(MailConversation, TakingAttachmentsFollowsTheServersResult) {
  auto box = Box(1);
  box->m_Mails[0].m_Items.resize(2);
  box->m_Mails[0].m_HasItems = 1;
  box->m_Mails[0].m_HasAttachment = 1;
  box->m_Mails[0].m_Money.m_llMoney = 500;
  box->m_TakeResult = 2;
  Start(box);
  mail.RequestFirstPage();
  Settle(1);
  ASSERT_TRUE(mail.ReadMail(1));
  Settle(2);
  SMailDBData* held = nullptr;
  ASSERT_TRUE(mail.FindMail(1, held));
  ASSERT_EQ(held->m_Items.size(), 2u);

  ASSERT_TRUE(mail.RecvAttachment(1, kMailAttachItems));
  EXPECT_FALSE(mail.RecvAttachment(1, 5));
  EXPECT_FALSE(mail.RecvAttachment(2, kMailAttachItems));
  Settle(3);
  EXPECT_EQ(held->m_Items.size(), 2u) << "a refused take changes nothing";
  EXPECT_EQ(held->m_HasAttachment, 1);

  // Accepted: the items leave; the silver keeps the attachment flag until
  // it is taken too.
  const SAttachmentRecvReturn taken = [] {
    SAttachmentRecvReturn reply;
    reply.m_Result = 1;
    reply.m_Type = kMailAttachItems;
    reply.m_MailID = 1;
    return reply;
  }();
  SAttachmentRecvReturn items = taken;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_RecvAttachmentRet, mailtest::BytesOf(items)));
  EXPECT_TRUE(held->m_Items.empty());
  EXPECT_EQ(held->m_HasItems, 0);
  EXPECT_EQ(held->m_HasAttachment, 1);
  SAttachmentRecvReturn money = taken;
  money.m_Type = kMailAttachMoney;
  money.m_Money.m_llMoney = 500;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_RecvAttachmentRet, mailtest::BytesOf(money)));
  EXPECT_EQ(held->m_Money.m_llMoney, 0);
  EXPECT_EQ(held->m_HasAttachment, 0);
}

TEST_F(MailConversation, ContactRepliesAndUnreadableRecordsChangeNothing) {
  ASSERT_TRUE(PushNewMail(5));
  const std::pair<uint16_t, wire::Bytes> messages[] = {
      {NMSG_CS_C_LinkManList, wire::Cat({wire::U16(1), wire::U32(1), wire::Str("a")})},
      {NMSG_CS_C_DelLinkManRet, wire::Cat({wire::U32(1), wire::U16(11), wire::Repeat(wire::U32(1), 11)})},
      {NMSG_GS_C_DeleteMailRet, wire::Cat({wire::U32(0), wire::U32(7), wire::Repeat(wire::U64(5), 7)})},
      {NMSG_GS_C_MailNum, wire::U16(9)},
      {NMSG_GS_C_RecvNewMail, wire::U32(1)},
  };
  for (const auto& [id, payload] : messages) Dispatch(id, payload);
  EXPECT_TRUE(mail.HasMail(5));
  EXPECT_EQ(mail.GetCurMailNum(), 1);
  EXPECT_EQ(mail.GetTotalMailNum(), 1);
}

}  // namespace

#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/tests/MailboxScript.h"
#include "game/shell/tests/GameLayerStage.h"

namespace {

using namespace shelltest;

struct MailRouting : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    GetClientMailSystem().Reset();
  }
  void TearDown() override {
    GetClientMailSystem().Reset();
    GameLayerStage::TearDown();
  }
};

// The dispatcher hands the mail messages to the mail system, and a new game
// connection (a second character) empties it.
TEST_F(MailRouting, MailReachesTheMailSystemAndANewConnectionEmptiesIt) {
  CClientMail& mail = GetClientMailSystem();
  SRecvNewMail pushed;
  static_cast<SMailDBData&>(pushed) = mailtest::Mail(5, "first character's");
  ASSERT_TRUE(Dispatch(NMSG_GS_C_RecvNewMail, mailtest::BytesOf(pushed)));
  ASSERT_TRUE(mail.HasMail(5));
  EXPECT_EQ(mail.GetTotalMailNum(), 1);

  Connect();
  m_pGame->UpdateNet(0);
  EXPECT_EQ(mail.GetCurMailNum(), 0);
  EXPECT_EQ(mail.GetTotalMailNum(), 0);
  EXPECT_EQ(mail.GetUnreadNum(), 0);
  EXPECT_FALSE(mail.HasUnseenMail());
}

// A new connection of the same character (the automatic re-login after a
// cut) keeps its mail; another character's entry empties it.
TEST_F(MailRouting, OnlyAnotherCharactersEntryEmptiesTheMail) {
  CClientMail& mail = GetClientMailSystem();
  SActCharacterInfo character;
  character.m_GlobalID = 41;
  m_pGame->SetPlayerInfo(character);
  m_pGame->OnEnterGameServer();
  SRecvNewMail pushed;
  static_cast<SMailDBData&>(pushed) = mailtest::Mail(5, "kept");
  ASSERT_TRUE(Dispatch(NMSG_GS_C_RecvNewMail, mailtest::BytesOf(pushed)));
  m_pGame->OnEnterGameServer();
  EXPECT_TRUE(mail.HasMail(5));
  character.m_GlobalID = 42;
  m_pGame->SetPlayerInfo(character);
  m_pGame->OnEnterGameServer();
  EXPECT_FALSE(mail.HasMail(5));
}

}  // namespace

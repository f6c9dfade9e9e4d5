// The character list and character creation: the default selection, the
// slots, creating and deleting against the loopback login server, and the
// creation and deletion replies.

#include "game/dialogs/login/tests/LoginFixture.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/CSmEditBox.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using namespace logintest;

SActCharacterInfoR ListOf(std::initializer_list<std::pair<uint8_t, const char*>> characters) {
  SActCharacterInfoR list;
  list.m_Result = 1;
  for (auto& entry : list.m_Characters) entry.m_Slot = 255;
  for (const auto& [slot, name] : characters) {
    SActCharacterInfo& entry = list.m_Characters[slot];
    entry.m_Slot = slot;
    entry.m_strName = name;
    entry.m_ZhiYe = 1;
    entry.m_CharacterID = 100u + slot;
  }
  return list;
}

struct CharacterList : LoginTest {
  // The slots fade in over 1.8 s; then the default slot is selected.
  void FadeIn() { Elapse(2.0f); }
  void SignIn(nettest::CLoginTestServer& server) {
    ListServer(server.Port());
    login->SignInWithKit("orlyx", "orlyx");
    ASSERT_TRUE(PollUntil([&] { return list->isVisible(); }));
    FadeIn();
  }
};

TEST_F(CharacterList, DefaultSelection) {
  const struct {
    int saved;
    std::initializer_list<std::pair<uint8_t, const char*>> characters;
    uint8_t selected;
    bool creationShown;
  } cases[] = {
      {0, {{0, "A"}, {2, "C"}}, 0, false},
      {2, {{0, "A"}, {2, "C"}}, 2, false},
      {1, {{0, "A"}, {2, "C"}}, 0, false},  // the saved slot is empty: the first character
      {7, {{2, "C"}}, 2, false},
      {0, {}, 1, true},  // no character at all: creation in slot 1
  };
  for (const auto& c : cases) {
    gx::GxUserDefault::sharedUserDefault()->setIntegerForKey("SelectCharacter", c.saved);
    create->setVisible(false);
    list->setVisible(true);
    list->OnCharacterList(ListOf(c.characters));
    FadeIn();
    EXPECT_EQ(list->getSelectCharacterPos(), c.selected) << c.saved;
    EXPECT_EQ(create->isVisible(), c.creationShown) << c.saved;
    // The selection comes first, then the three action buttons are enabled.
    CSmUIXMLBase* actions = list->GetWindow("jiaose_zi2_dlg");
    ASSERT_NE(actions, nullptr);
    for (const char* button : {"bt_anniu1", "bt_anniu2", "bt_anniu3"}) {
      EXPECT_TRUE(actions->GetMenuItem(button)->isEnabled()) << c.saved << " " << button;
    }
    if (c.creationShown) {
      EXPECT_EQ(create->GetSlot(), 1);
    }
  }
}

// Each character's figure, of its profession, stands on its slot's button;
// an empty slot has none.
TEST_F(CharacterList, EachCharacterShowsItsProfessionsFigure) {
  SActCharacterInfoR characters = ListOf({{0, "A"}, {2, "C"}});
  characters.m_Characters[2].m_ZhiYe = 3;
  list->OnCharacterList(characters);
  FadeIn();
  const int professions[] = {1, 0, 3};
  for (int slot = 0; slot < 3; ++slot) {
    gx::GxNode* button = list->GetMenuItem(("bt_ren" + std::to_string(slot + 1)).c_str());
    ASSERT_NE(button, nullptr);
    auto* figure = dynamic_cast<CSmPlayer*>(button->getChildByTag(CSmUIListCharacterDlg::kFigureTag));
    ASSERT_EQ(figure != nullptr, professions[slot] != 0) << slot;
    if (!figure) continue;
    EXPECT_EQ(figure->GetProfession(), professions[slot]);
    EXPECT_EQ(figure->GetName(), "");
    // The third profession's figures stand 20 points higher.
    EXPECT_FLOAT_EQ(figure->GetPlayerYPosOffset(), professions[slot] == 3 ? 20 : 0);
  }
}

// The slot frames stay hidden while they fade in and all show at its end;
// a figure's button first slides to the left by thirds of its own width.
TEST_F(CharacterList, TheFramesShowAfterTheFadeAndTheFiguresSlideByTheButtonsWidth) {
  list->OnCharacterList(ListOf({{0, "A"}, {2, "C"}}));
  Elapse(0.6f);
  for (int slot = 0; slot < 3; ++slot) {
    const std::string n = std::to_string(slot + 1);
    EXPECT_FALSE(list->FindWnd("pic_lan" + n)->isVisible()) << slot;
    if (slot == 1) continue;
    gx::GxNode* button = list->GetMenuItem(("bt_ren" + n).c_str());
    const float width = button->getContentSize().width;
    ASSERT_NE(width, 960.0f);
    EXPECT_NEAR(button->getPositionX(), -width * (3 - slot) / 3, 0.01) << slot;
  }
  Elapse(1.3f);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(list->FindWnd("pic_lan" + std::to_string(slot + 1))->isVisible()) << slot;
  }
}

TEST_F(CharacterList, AnEmptyListIsReported) {
  SActCharacterInfoR none;
  list->OnCharacterList(none);
  EXPECT_EQ(messages, std::vector<std::string>{"登录失败！列角色失败。"});
}

TEST_F(CharacterList, CreateThenEnterAgainstTheLoginServer) {
  nettest::CLoginTestServer server(Script());
  SignIn(server);
  list->OnSelectPos2();  // empty: the creation dialog opens for slot 2
  ASSERT_TRUE(create->isVisible());
  EXPECT_EQ(create->GetSlot(), 2);
  create->GetNameEdit()->SetText("新人");
  create->OnSelClass1();
  create->OnCreate();
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_LS_CreateRequest);
  ASSERT_TRUE(PollUntil([&] { return server.Requests().size() >= 5; }));
  const auto requests = server.Requests();
  EXPECT_EQ(requests[3].id, 60005);
  // Slot, name, empty text, 1, 2, sex, class, five zeros, 0, 3001-1-1.
  S_C_LS_CreateCharacter sent;
  ASSERT_TRUE(ReadFromSerializeBufferEx(sent, requests[3].payload.data(), requests[3].payload.size(), "create",
                                        __FILE__, __LINE__));
  EXPECT_EQ(sent.m_Look, 2);
  EXPECT_EQ(sent.m_strName, UTF8ToGB18030("新人"));
  EXPECT_EQ(sent.m_strText, "");
  EXPECT_EQ(sent.m_Flag, 1);
  EXPECT_EQ(sent.m_ChoiceA, 2);
  EXPECT_EQ(sent.m_ChoiceB, 2);
  EXPECT_EQ(sent.m_Class, 2);
  EXPECT_EQ(sent.m_Values, (std::array<uint32_t, 5>{}));
  EXPECT_EQ(sent.m_Value, 0u);
  EXPECT_EQ(sent.m_Date.m_Year, 3001);
  EXPECT_EQ(sent.m_Date.m_Month, 1);
  EXPECT_EQ(sent.m_Date.m_Day, 1);
  EXPECT_EQ(requests[4].id, 60004);
  EXPECT_FALSE(create->isVisible());
  const auto characters = server.Script().accounts[0].characters;
  ASSERT_EQ(characters.size(), 3u);
  EXPECT_EQ(characters[2].name, UTF8ToGB18030("新人"));
  EXPECT_EQ(characters[2].profession, 2);
}

TEST_F(CharacterList, CreationNeedsAName) {
  create->ShowDlg();
  create->GetNameEdit()->SetText("");
  create->OnCreate();
  EXPECT_EQ(messages, std::vector<std::string>{"角色名称重复，请重新输入角色名称！"});
}

TEST_F(CharacterList, DeleteAfterConfirmationAgainstTheLoginServer) {
  nettest::CLoginTestServer server(Script());
  SignIn(server);
  list->OnSelectPos1();
  list->OnDeleteCharacter();
  ASSERT_EQ(messages, std::vector<std::string>{"确定要删除角色'Old'吗？"});
  ASSERT_TRUE(box->HasButtons() && box->Ok());
  ASSERT_TRUE(PollUntil([&] { return !list->GetCharacterInfo().m_Characters[1].IsValid(); }));
  EXPECT_EQ(server.Script().accounts[0].characters.size(), 1u);
  // The delete button stays enabled; pressing it again does nothing.
  ClearMessages();
  list->OnDeleteCharacter();
  EXPECT_TRUE(messages.empty());
}

// A creation in slot 4, the list's last entry, enters the game with it; a
// slot past the list's five is dropped with a log line.
TEST_F(CharacterList, CreationRepliesOutsideTheListOrRefusedAreHandled) {
  list->OnCharacterList(ListOf({{0, "A"}}));
  S_LS_C_CreateCharacter_Return last;
  last.m_Result = 1;
  last.m_SlotOrReason = 4;
  last.m_Character.m_Slot = 4;
  last.m_Character.m_strName = "X";
  list->OnCreateCharacterReply(last);
  EXPECT_TRUE(list->GetCharacterInfo().m_Characters[4].IsValid());
  EXPECT_EQ(list->getSelectCharacterPos(), 4);
  EXPECT_EQ(login->GetEnterPos(), 4);
  EXPECT_EQ(events, (Events{"loading shown", "player X"}));
  events.clear();

  S_LS_C_CreateCharacter_Return outside = last;
  outside.m_SlotOrReason = 5;
  testing::internal::CaptureStdout();
  list->OnCreateCharacterReply(outside);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("OnCreateCharacterReply slot <5> ignored"),
            std::string::npos);
  EXPECT_TRUE(events.empty());

  S_LS_C_CreateCharacter_Return refused;
  refused.m_Result = 0;
  refused.m_SlotOrReason = 0;
  list->OnCreateCharacterReply(refused);
  EXPECT_EQ(messages, std::vector<std::string>{"角色名重复或有敏感词汇！"});
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_LS_Createcharacter);
}

// Entering an empty slot opens the creation dialog for that slot, also for
// the list's last two; a slot past the list's five opens it for slot 0.
TEST_F(CharacterList, AnEmptySlotEnteredOpensTheCreationForItself) {
  login->OnReConnCharacterList(ListOf({{0, "A"}}));
  for (const auto& [entered, created] : {std::pair{3, 3}, {4, 4}, {2, 2}, {7, 0}}) {
    create->SetSlot(9);
    login->EnterGameWithCharacter(static_cast<uint8_t>(entered));
    EXPECT_TRUE(create->isVisible()) << entered;
    EXPECT_EQ(create->GetSlot(), created) << entered;
    EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_LS_Createcharacter);
  }
}

TEST_F(CharacterList, BackReturnsToTheLoginDialog) {
  nettest::CLoginTestServer server(Script());
  SignIn(server);
  list->OnBack();
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(login->isVisible());
  EXPECT_TRUE(login->GetLoginNet().IsNetCut());
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_null);
}

TEST_F(CharacterList, OccupiedSlotRefusesCreation) {
  list->OnCharacterList(ListOf({{0, "A"}}));
  list->OnSelectPos0();
  list->OnCreateCharacter();
  EXPECT_EQ(messages, std::vector<std::string>{"该位置已经存在角色,请在其他空位创建！"});
}

}  // namespace

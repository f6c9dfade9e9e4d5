// The mail dialog on the generated tree's layout, with the mail system fed
// the server's records and its requests recorded. With
// ORLYX_SAMPLE_DIALOGS_PNG naming a folder, the open dialog is written there
// as mail.png to be looked at.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/CMailDlg.h"
#include "game/dialogs/social/tests/MailboxScript.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/net/NetPack.h"
#include "game/net/tests/support/MessagePump.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GameLayerOps.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "tools/sample/tests/SampleDialogFixture.h"
#include "tools/sample/tree/SampleRoleDialogs.h"
#include "tools/sample/tree/SampleTree.h"

using namespace sample;

namespace {

// Drives the mail dialog from both ends: server records go into the mail system through Deliver,
// button presses go into the dialog through its callbacks, and the requests that result are read
// back from a recorder on the game connection. The mail system sits in the middle, holding the
// mails and refreshing the dialog registered with it. Message box texts are collected in
// m_Messages, and a box is answered through m_pBox. The selection is an index into the held mails,
// not a mail ID, which several tests depend on.
constexpr int kItemPictureTag = 100004;

class SampleMailDialogTest : public SampleDialogFixture {
 protected:
  void SetUp() override {
    SampleDialogFixture::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so the failure has to be
    // checked here before the stage is used.
    if (HasFatalFailure()) return;
    SetGameLayerOps(&m_Game);
    // A UI root off the picture whose message box the dialog asks.
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage());
    // The suffix records which kind of box was asked for, so one string comparison covers both the
    // text and the presence of a cancel button.
    m_pBox = std::make_unique<dialogkit::CMessageBoxWatch>(
        m_Stage.Resources(), **m_pRoot,
        [this](const std::string& text, bool okCancel) { m_Messages.push_back(text + (okCancel ? " [ok/cancel]" : "")); });
    m_pRecorder = std::make_unique<dialogkit::CSendRecorder>(m_Game.m_Connection.GetNet(),
                                                             dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(m_pRecorder->IsConnected());
    mail.Reset();
    m_pDlg = m_Stage.Add<CMailDlg>(10);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->setVisible(false);
    // From here on, replies delivered to the mail system reach this dialog.
    mail.SetDialogs(m_pDlg, nullptr);
    GetItemCenter()->SetBagSize(20);
  }
  void TearDown() override {
    // The mail system is not owned by the fixture, so it must let go of the dialog before the
    // stage takes it down.
    mail.SetDialogs(nullptr, nullptr);
    mail.Reset();
    m_Game.m_Connection.GetNet().Disconnect();
    m_pRecorder.reset();
    SetGameLayerOps(nullptr);
    // The box was built on the root, so it goes first.
    m_pBox.reset();
    m_pRoot.reset();
    // The item centre is shared as well; the bag is emptied and its size set back to 0 so that no
    // items or slots carry over to another test.
    GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
    GetItemCenter()->SetBagSize(0);
    SampleDialogFixture::TearDown();
  }

  // A message of the server handed to the mail system as the dispatcher does.
  template <class T>
  void Deliver(uint16_t id, T record) {
    // The headered message is a temporary that lives until the end of this statement, so the
    // header is valid during the call but must not be kept after it.
    mail.OnNetMessage(id, nettest::CHeaderedMessage(id, mailtest::BytesOf(record)).Header());
  }
  // The page reply holding these mails (the total their number).
  void DeliverPage(const std::vector<SMailDBData>& mails) {
    SOnePageMailReturn page;
    for (const SMailDBData& held : mails) page.m_Mails.push_back(mailtest::Header(held));
    page.m_HeaderCount = static_cast<uint32_t>(mails.size());
    page.m_TotalNum = static_cast<uint16_t>(mails.size());
    Deliver(NMSG_GS_C_OnePageMailRet, page);
  }
  // The read reply giving the mail its items and silver.
  void DeliverContent(unsigned long long id, int items, long long silver = 0) {
    // The mail must already be held from a page reply with the same ID; this adds its items and
    // silver to it.
    mailtest::SServerReadReply reply;
    SReadMailReturn& read = reply.m_Reply;
    read.m_MailID = id;
    read.m_Content = "content";
    read.m_Money.m_llMoney = silver;
    for (int i = 0; i < items; ++i) {
      SGLItemInfo item;
      item.m_Kind = 2;
      item.m_Icon = kSwordIcon;
      item.m_strName = "item";
      read.m_Items.push_back(item);
    }
    // The flag has to agree with the item list, so it is derived from the count.
    read.m_HasItems = items > 0 ? 1 : 0;
    Deliver(NMSG_GS_C_ReadMailRet, reply);
  }
  static SMailDBData Attached(unsigned long long id, const std::string& title) {
    // Only the flags are set here. The items themselves arrive with DeliverContent, so a mail can
    // be known to have an attachment before its content is there.
    SMailDBData held = mailtest::Mail(id, title);
    held.m_HasAttachment = 1;
    held.m_HasItems = 1;
    return held;
  }
  // Every request sent so far.
  std::vector<dialogkit::SSentMsg> Sent(size_t atLeast) { return m_pRecorder->WaitSent(atLeast); }
  std::vector<uint16_t> SentIds(size_t atLeast) {
    std::vector<uint16_t> ids;
    for (const auto& msg : Sent(atLeast)) ids.push_back(msg.m_nId);
    return ids;
  }
  template <class Record>
  static Record Read(const dialogkit::SSentMsg& msg) {
    Record record;
    EXPECT_TRUE(ReadFromSerializeBufferEx(record, msg.m_Payload.data(), msg.m_Payload.size(), "sent", __FILE__,
                                          __LINE__));
    return record;
  }
  // The list cell's window of that row, null when not laid out.
  CSmUIXMLBase* Cell(unsigned row) {
    CSmTableView* table = m_pDlg->GetScrollWindow("scroll_list")->GetTableView();
    gx::extension::GxTableViewCell* cell = table->cellAtIndex(row);
    // A row outside the laid-out part of the table has no cell, which is why tests run frames
    // before asking for one.
    if (cell == nullptr || cell->getChildren() == nullptr) return nullptr;
    for (gx::GxObject* child : *cell->getChildren()) {
      // The cell may have other children, so the first one that is a layout window is taken.
      if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) return window;
    }
    return nullptr;
  }
  void Press(const char* name) {
    gx::GxMenuItem* button = m_pDlg->GetMenuItem(name);
    ASSERT_NE(button, nullptr) << name;
    // Calls the dialog's handler directly, without asking whether the button is enabled. Pressing
    // a grey button therefore tests the dialog's own check.
    m_pDlg->menuCallback(button);
  }
  // A tap on a row: the table view's touch, then the row's button.
  void PressRow(unsigned row) {
    CSmUIXMLBase* cell = Cell(row);
    ASSERT_NE(cell, nullptr) << row;
    CSmTableView* table = m_pDlg->GetScrollWindow("scroll_list")->GetTableView();
    m_pDlg->tableCellTouched(table, table->cellAtIndex(row));
    m_pDlg->menuCallback(cell->GetMenuItem("bt_back"));
  }
  std::string Text(const char* label) { return m_pDlg->GetLabel(label)->getString(); }
  bool IconShown(const char* button) {
    // A button without a picture child and one whose picture is hidden both count as showing no
    // icon.
    gx::GxNode* picture = m_pDlg->GetMenuItem(button)->getChildByTag(kItemPictureTag);
    return picture != nullptr && picture->isVisible();
  }

  dialogkit::CWaitingGame m_Game;
  std::unique_ptr<dialogkit::CSendRecorder> m_pRecorder;
  CClientMail& mail = GetClientMailSystem();
  CMailDlg* m_pDlg = nullptr;
  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBox;
  std::vector<std::string> m_Messages;
};

TEST_F(SampleMailDialogTest, OpeningWithOneUnreadHeldMailSelectsAndReadsIt) {
  DeliverPage({mailtest::Mail(7, "only")});
  // Index 2 lies beyond the single held mail, so opening has to bring the selection back to 0.
  m_pDlg->SetMailSel(2);
  m_pDlg->ShowDlg(true);
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(m_pDlg->GetSelMail(), 0);
  const std::vector<dialogkit::SSentMsg> sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u) << "the held page is not asked again";
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_ReadMail);
  EXPECT_EQ(sent[0].m_Payload, (std::vector<uint8_t>{0x07, 0x87, 0x01, 0x00}));
  EXPECT_EQ(Text("lab_name"), "only");
}

TEST_F(SampleMailDialogTest, FiveItemsShowThreeIconsAndTheTakeNeedsFiveFreeSlots) {
  DeliverPage({Attached(3, "items")});
  // Five items but three icon places: the bag check below must count the items held, not the icons
  // shown.
  DeliverContent(3, 5, 200);
  m_pDlg->setVisible(true);
  EXPECT_TRUE(IconShown("bt_DaoJu_1"));
  EXPECT_TRUE(IconShown("bt_DaoJu_3"));
  EXPECT_TRUE(m_pDlg->GetMenuItem("bt_LingQu")->isEnabled());

  // Four free slots are one too few for five items. The press must stop at the message; the single
  // request found after the second press proves that the first sent none.
  GetItemCenter()->SetBagSize(4);
  Press("bt_LingQu");
  ASSERT_EQ(m_Messages.size(), 1u);
  EXPECT_EQ(m_Messages[0], "背包空间不足，请先整理背包！");
  GetItemCenter()->SetBagSize(5);
  Press("bt_LingQu");
  const std::vector<dialogkit::SSentMsg> sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_RecvAttachment);
  EXPECT_EQ(Read<SAttachmentRecvRequest>(sent[0]).m_Type, kMailAttachItems);

  // The reply takes the items: their icons leave the panel with it; the
  // silver keeps the take button.
  SAttachmentRecvReturn taken;
  taken.m_Result = 1;
  taken.m_Type = kMailAttachItems;
  taken.m_MailID = 3;
  Deliver(NMSG_GS_C_RecvAttachmentRet, taken);
  EXPECT_FALSE(IconShown("bt_DaoJu_1"));
  EXPECT_FALSE(IconShown("bt_DaoJu_3"));
  EXPECT_TRUE(m_pDlg->GetMenuItem("bt_LingQu")->isEnabled());
}

// The take reply refreshes the selected mail's panel with the list: taken
// items leave it, and the take button goes grey once nothing is left.
TEST_F(SampleMailDialogTest, TheTakeReplyGreysTheTakeButtonOnceNothingIsLeft) {
  // With 200 silver something is left after the items are taken and the button stays enabled; with
  // 0 nothing is left and it goes grey.
  const struct {
    long long silver;
    bool takeLeft;
  } cases[] = {{200, true}, {0, false}};
  for (const auto& c : cases) {
    // Each round uses mail 3 again, so the mail taken in the round before has to be dropped first.
    mail.Reset();
    DeliverPage({Attached(3, "items")});
    DeliverContent(3, 2, c.silver);
    m_pDlg->setVisible(true);
    ASSERT_TRUE(m_pDlg->GetMenuItem("bt_LingQu")->isEnabled()) << c.silver;
    SAttachmentRecvReturn taken;
    taken.m_Result = 1;
    taken.m_Type = kMailAttachItems;
    taken.m_MailID = 3;
    Deliver(NMSG_GS_C_RecvAttachmentRet, taken);
    EXPECT_FALSE(IconShown("bt_DaoJu_1")) << c.silver;
    EXPECT_EQ(m_pDlg->GetMenuItem("bt_LingQu")->isEnabled(), c.takeLeft) << c.silver;
  }
}

TEST_F(SampleMailDialogTest, DeletingAsksOnlyForMailsWithAttachments) {
  DeliverPage({mailtest::Mail(9, "plain"), Attached(4, "attached")});
  // setVisible shows the dialog without the read request that ShowDlg sends, so the delete below
  // is the only message recorded.
  m_pDlg->setVisible(true);
  Press("bt_ShanChu");  // the plain mail, at index 0
  EXPECT_TRUE(m_Messages.empty());
  std::vector<dialogkit::SSentMsg> sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Read<SDeleteMail>(sent[0]).m_MailIDs[0], 9u);
  SDeleteMailReturn gone;
  gone.m_Count = 1;
  gone.m_MailIDs[0] = 9;
  Deliver(NMSG_GS_C_DeleteMailRet, gone);
  EXPECT_FALSE(mail.HasMail(9));
  // Mail 4 has moved up from index 1 to index 0, where the selection stayed.
  EXPECT_EQ(m_pDlg->GetSelMail(), 0) << "the mail now at the selected place";

  Press("bt_ShanChu");
  ASSERT_EQ(m_Messages.size(), 1u);
  EXPECT_EQ(m_Messages[0], "有未领取道具，确认删除？ [ok/cancel]");
  // Sent returns every request so far, so the count taken before the answer separates the delete
  // sent by OK from what went out earlier.
  const size_t before = Sent(2).size();
  ASSERT_TRUE(m_pBox->Ok());
  sent = Sent(before + 1);
  ASSERT_GT(sent.size(), before);
  EXPECT_EQ(sent.back().m_nId, NMSG_C_GS_DeleteMail);
  EXPECT_EQ(Read<SDeleteMail>(sent.back()).m_MailIDs[0], 4u);
}

// The selection is an index: a mail arriving before it moves the selection
// onto the new mail, while the question's answer deletes the mail asked
// about.
TEST_F(SampleMailDialogTest, AMailArrivingDuringTheDeleteBoxLeavesTheConfirmedMailDeleted) {
  DeliverPage({Attached(5, "confirmed"), mailtest::Mail(2, "other")});
  m_pDlg->setVisible(true);
  Press("bt_ShanChu");
  ASSERT_TRUE(m_pBox->HasButtons());
  SRecvNewMail arriving;
  // Assigns only the mail part of the record; the fields SRecvNewMail adds keep their defaults.
  static_cast<SMailDBData&>(arriving) = mailtest::Mail(8, "new");
  Deliver(NMSG_GS_C_RecvNewMail, arriving);  // now index 0
  EXPECT_EQ(m_pDlg->GetSelMail(), 0) << "the selection stays at its index";
  ASSERT_TRUE(m_pBox->Ok());
  const std::vector<dialogkit::SSentMsg> sent = Sent(2);  // the mail now selected read, then the delete
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Read<SReadMailRequest>(sent[0]).m_MailID, 8u) << "the new mail at the selected index";
  EXPECT_EQ(sent.back().m_nId, NMSG_C_GS_DeleteMail);
  const SDeleteMail request = Read<SDeleteMail>(sent.back());
  EXPECT_EQ(request.m_Count, 1u);
  // The box must remember mail 5 by its ID: by the time OK is pressed, the selected index holds
  // mail 8.
  EXPECT_EQ(request.m_MailIDs[0], 5u);
}

// Reopened on its held page, the dialog shows the mail highlighted, which the
// delete button deletes; once the selected place holds no mail, none shows
// and the buttons are grey.
TEST_F(SampleMailDialogTest, TheMailShownIsTheMailHighlightedAndActedOn) {
  DeliverPage({mailtest::Mail(9, "a"), mailtest::Mail(8, "b"), mailtest::Mail(7, "c")});
  m_pDlg->setVisible(true);
  // The table lays out its cells while frames run; before that PressRow would find no cell.
  m_Stage.Stage().frames(2, 1.0 / 60);
  PressRow(2);
  Press("bt_close");
  m_pDlg->ShowDlg(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  EXPECT_EQ(Text("lab_name"), "c");
  for (unsigned row = 0; row < 3; ++row) {
    ASSERT_NE(Cell(row), nullptr) << row;
    EXPECT_EQ(Cell(row)->FindWnd("line_DiTu_liang")->isVisible(), row == 2) << row;
  }
  Press("bt_ShanChu");
  EXPECT_TRUE(m_Messages.empty());
  // TakeSent also empties the recorder, so the check at the end sees only what is sent after this.
  // Two messages mean that reopening did not read mail 7 a second time.
  const std::vector<dialogkit::SSentMsg> sent = m_pRecorder->TakeSent();  // the row's read, then the delete
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().m_nId, NMSG_C_GS_DeleteMail);
  EXPECT_EQ(Read<SDeleteMail>(sent.back()).m_MailIDs[0], 7u);

  SDeleteMailReturn gone;
  gone.m_Count = 1;
  gone.m_MailIDs[0] = 7;
  Deliver(NMSG_GS_C_DeleteMailRet, gone);
  // Two mails remain, at 0 and 1, while the selection is still 2, so it points at no mail.
  m_Stage.Stage().frames(2, 1.0 / 60);
  EXPECT_EQ(Text("lab_name"), "");
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_ShanChu")->isEnabled());
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_LingQu")->isEnabled());
  for (unsigned row = 0; row < 2; ++row) EXPECT_FALSE(Cell(row)->FindWnd("line_DiTu_liang")->isVisible()) << row;
  // The press reaches the handler although the button is grey, so the dialog itself has to refuse
  // when no mail is selected.
  Press("bt_ShanChu");
  EXPECT_TRUE(m_pRecorder->TakeSent().empty());
}

TEST_F(SampleMailDialogTest, RowsCarryTheirIndexAsAPlainNumber) {
  DeliverPage({mailtest::Mail(4, "d"), mailtest::Mail(3, "c"), mailtest::Mail(2, "b"), mailtest::Mail(1, "a")});
  m_pDlg->setVisible(true);
  m_pDlg->RefreshMailList(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  CSmUIXMLBase* row = Cell(3);
  ASSERT_NE(row, nullptr);
  gx::GxMenuItem* back = row->GetMenuItem("bt_back");
  // The row's press handler finds its mail through this tag. Hiding, showing and enabling the
  // button must leave it alone, so these calls come before the press.
  EXPECT_EQ(back->getTag(), 3);
  back->setVisible(false);
  back->setVisible(true);
  back->setEnabled(true);
  PressRow(3);
  EXPECT_EQ(m_pDlg->GetSelMail(), 3);
  EXPECT_EQ(Text("lab_name"), "a");
  const std::vector<dialogkit::SSentMsg> sent = Sent(2);  // the first mail read with the list, then the row's
  ASSERT_FALSE(sent.empty());
  // Index 3 of the mails 4, 3, 2, 1 is the mail with ID 1.
  EXPECT_EQ(Read<SReadMailRequest>(sent.back()).m_MailID, 1u);
}

// Every kind of attachment opens the UI root's item tip, view only, its top
// at (436, 400); the equipment and gem tips stay closed.
TEST_F(SampleMailDialogTest, EveryAttachmentOpensTheItemTipViewOnly) {
  CSmUIBase& ui = **m_pRoot;
  ASSERT_TRUE(m_pRoot->Build(ui.m_UIItemTip, 500));
  ASSERT_TRUE(m_pRoot->Build(ui.m_UIEquipTip, 500));
  ASSERT_TRUE(m_pRoot->Build(ui.m_UIGemTip, 500));
  // The dialog is given only the item tip; the other two are built so that their staying closed
  // can be checked.
  m_pDlg->SetDialogs(nullptr, &ui.m_UIItemTip);
  for (const uint8_t kind : {kItemKind_Equip, kItemKind_Goods, kItemKind_Gem}) {
    mail.Reset();
    DeliverPage({Attached(3, "gift")});
    DeliverContent(3, 1);
    // The held item takes the kind (the sample's read reply carries goods).
    SMailDBData* held = nullptr;
    // The pointer leads to the mail system's own record, so changes made through it are what the
    // dialog shows. It is good only until the next Reset.
    ASSERT_TRUE(mail.GetMailByIndex(0, held));
    SGLItemInfo& item = held->m_Items.at(0);
    // The ID differs for each kind, so a tip still holding the item of an earlier round would fail
    // the comparison below.
    item.m_ItemID = 40 + kind;
    item.m_Kind = kind;
    m_pDlg->setVisible(true);
    Press("bt_DaoJu_1");
    EXPECT_TRUE(ui.m_UIItemTip.isVisible()) << int{kind};
    EXPECT_EQ(ui.m_UIItemTip.GetItemInfo().m_ItemID, item.m_ItemID) << int{kind};
    EXPECT_FALSE(ui.m_UIEquipTip.isVisible()) << int{kind};
    EXPECT_FALSE(ui.m_UIGemTip.isVisible()) << int{kind};
    EXPECT_FALSE(ui.m_UIItemTip.GetMenuItem("bt_use")->isVisible()) << int{kind};
    const gx::GxPoint at = ui.m_UIItemTip.getPosition();
    EXPECT_FLOAT_EQ(at.x, 436) << int{kind};
    // The position is the tip's lower edge, so the height is taken off to put its top at 400: a
    // tip 300 high would stand at 100.
    EXPECT_FLOAT_EQ(at.y, 400 - ui.m_UIItemTip.getContentSize().height) << int{kind};
    // Closed again so that the next round's visibility check depends on that round's own press.
    ui.m_UIItemTip.setVisible(false);
  }
}

TEST_F(SampleMailDialogTest, TitlesWithPercentSignsShowAsTyped) {
  // The title and the info text hold printf conversions. They show unchanged only if the dialog
  // passes them on as text and not as a format.
  SMailDBData odd = mailtest::Mail(6, "100%n%s%d");
  odd.m_InfoText = "%s%s";
  DeliverPage({odd, Attached(5, UTF8ToGB18030("礼包"))});
  DeliverContent(5, 3, 1000);
  m_pDlg->ShowDlg(true);
  m_pDlg->RefreshMailList(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  EXPECT_EQ(Text("lab_name"), "100%n%s%d");
  EXPECT_EQ(Text("lab_XinXi_1"), "%s%s");
  ASSERT_NE(Cell(0), nullptr);
  EXPECT_EQ(std::string(Cell(0)->GetLabel("lab_YouJian_name")->getString()), "100%n%s%d");
  EXPECT_TRUE(Cell(0)->FindWnd("line_DiTu_liang")->isVisible());
  EXPECT_FALSE(Cell(1)->FindWnd("line_DiTu_liang")->isVisible());
  // The picture marks the row whose mail has items, here the second.
  EXPECT_TRUE(Cell(1)->FindWnd("pic_have_item")->isVisible());
  PressRow(1);
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("mail.png");
}

}  // namespace

#include "game/dialogs/login/SmUILogin_SelServer.h"

#include "game/dialogs/login/CSmUILogin.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/login/SmUILoginServerList.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/tests/DialogFixture.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

using dialog_test::Plain;
using dialog_test::SWnd;

SWnd Button(const std::string& name, int l, int t, int r, int b) {
  return SWnd{dialog_test::kImageButton, name, l, t, r, b, {{"NormalImage", "set:T image:blue"}, {"Text", "-"}}};
}

// Rows "id name state" of a server list (names UTF-8 here, GBK in the table).
std::string ServerList(const std::vector<std::tuple<int, std::string, int>>& rows) {
  std::string text;
  for (const auto& [id, name, state] : rows)
    text += std::to_string(id) + "\t\t" + UTF8ToGB18030(name) + "\t\t\t127.0.0.1\t47181\t\t" + std::to_string(state) + "\r\n";
  return text;
}

class ServerSelection : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    // The client's file utilities read a ".png" picture from its ".pvr" form.
    const gx::test::Bytes rgba(128 * 128 * 4, 160);
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 128, 128, rgba);
    m_Folder.write("Images/ui_datafiles/imagesets/t.pvr", std::string(pvr.begin(), pvr.end()));
    DialogTest::SetUp();
    static TempFolder s_Data;  // the suite's own settings folder
    gx::gxSetDataFolder(s_Data.path());
    gx::GxUserDefault::purgeSharedUserDefault();
    std::filesystem::remove(s_Data.file("UserDefault.xml"));
    WriteLayout("ui_selserver_dlg.layout",
                {Plain("selserver_dlg", 0, 0, 960, 640, {
                 SWnd{dialog_test::kImage, "pic_back", 0, 0, 960, 640, {{"Image", "set:T image:red"}}},
                 Button("bt_close", 820, 20, 940, 64),
                 Plain("lastserver_dlg", 60, 90, 900, 190,
                       {Button("bt_server_1", 0, 36, 260, 96), Button("bt_server_2", 290, 36, 550, 96),
                        Button("bt_server_3", 580, 36, 840, 96)}),
                 SWnd{dialog_test::kPlain, "scroll_list", 60, 220, 900, 620, {{"InheritsAlpha", "False"}},
                      {Plain("server_row", 0, 0, 840, 80,
                             {Button("bt_server_11", 0, 10, 260, 70), Button("bt_server_21", 290, 10, 550, 70),
                              Button("bt_server_31", 580, 10, 840, 70)})}}})});
    // The login dialog holding the server list, hidden as under the selection.
    WriteLayout("ui_denglu_dlg.layout",
                {Plain("main", 0, 0, 960, 640, {Plain("login_frame_0", 330, 330, 630, 390, {Button("bt_server_0", 0, 0, 40, 30)})})});
    m_pLogin = new CSmUILogin();
    m_pScene->addChild(m_pLogin);
    m_pLogin->release();
    ASSERT_TRUE(m_pLogin->BuildDlg());
    m_pLogin->setVisible(false);
    m_pDialog = new CSmUILogin_SelServer();
    m_pScene->addChild(m_pDialog);
    m_pDialog->release();
    ASSERT_TRUE(m_pDialog->BuildDlg());
  }
  void Load(const std::string& text) {
    auto* table = const_cast<CExcelTextTable*>(&List().GetServerListTable());
    ASSERT_TRUE(ParseServerList(*table, text));
  }
  void Press(const std::string& path) {
    gx::GxNode* button = m_pDialog->GetNodeByPath(path);
    ASSERT_NE(button, nullptr) << path;
    m_pDialog->menuCallback(button);
  }
  std::vector<int> Recent() {
    const int* ids = m_pDialog->GetRecentServers();
    return {ids[0], ids[1], ids[2]};
  }
  static std::string ButtonText(gx::GxNode* button) {
    gx::GxNode* state = button ? button->getChildByTag(1) : nullptr;
    auto* label = state ? dynamic_cast<gx::GxLabelTTF*>(state->getChildByTag(100)) : nullptr;
    return label ? label->getString() : "";
  }

  CSmUILoginServerList& List() { return m_pLogin->GetServerList(); }
  std::string ServerButtonText() { return ButtonText(m_pLogin->GetWindow("login_frame_0")->GetMenuItem("bt_server_0")); }

  CSmUILogin* m_pLogin = nullptr;
  CSmUILogin_SelServer* m_pDialog = nullptr;
};

TEST_F(ServerSelection, RememberingKeepsTheThreeMostRecentFirst) {
  struct SCase {
    std::vector<int> before;
    int chosen;
    std::vector<int> after;
  } cases[] = {
      {{1, 2, 3}, 1, {1, 2, 3}},  // already first: nothing written
      {{1, 2, 3}, 2, {2, 1, 3}},
      {{1, 2, 3}, 3, {3, 2, 1}},  // the third swaps with the first
      {{1, 2, 3}, 9, {9, 1, 2}},  // a new one pushes the third out
      {{-1, -1, -1}, 5, {5, -1, -1}},
  };
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  for (const SCase& c : cases) {
    for (int i = 0; i < 3; ++i) settings->setIntegerForKey(("ServerId" + std::to_string(i)).c_str(), c.before[i]);
    m_pDialog->RefreshRecent();
    settings->setIntegerForKey("ServerId0", 77);  // shows whether the keys are written again
    m_pDialog->RememberServer(c.chosen);
    EXPECT_EQ(Recent(), c.after) << c.chosen;
    const bool written = c.after != c.before;
    EXPECT_EQ(settings->getIntegerForKey("ServerId0"), written ? c.after[0] : 77) << c.chosen;
  }
}

TEST_F(ServerSelection, RecentButtonsNameListedWorldsAndChooseThem) {
  Load(ServerList({{0, "零服", 3}, {4, "四服", 30}, {5, "五服", 1}, {6, "六", 3}}));
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  settings->setIntegerForKey("ServerId0", 5);  // not listed: its button keeps its text
  settings->setIntegerForKey("ServerId1", 4);
  settings->setIntegerForKey("ServerId2", 6);
  m_pDialog->ShowDlg(true);
  EXPECT_EQ(Recent(), (std::vector<int>{5, 4, 6}));
  EXPECT_EQ(ButtonText(m_pDialog->GetNodeByPath("lastserver_dlg/bt_server_1")), "-");
  EXPECT_EQ(ButtonText(m_pDialog->GetNodeByPath("lastserver_dlg/bt_server_2")), "四服");

  const std::string serverButton = ServerButtonText();
  Press("lastserver_dlg/bt_server_1");  // id 5 is not listed: nothing happens
  EXPECT_EQ(List().GetServerID(), -1);
  EXPECT_EQ(ServerButtonText(), serverButton);
  EXPECT_FALSE(m_pLogin->isVisible());
  EXPECT_TRUE(m_pDialog->isVisible());

  Press("lastserver_dlg/bt_server_3");  // "六" is two bytes in GBK: chosen, but the dialog stays
  EXPECT_EQ(List().GetServerID(), 6);
  EXPECT_EQ(ServerButtonText(), "六");
  EXPECT_TRUE(m_pDialog->isVisible());
  EXPECT_EQ(Recent(), (std::vector<int>{5, 4, 6}));

  Press("lastserver_dlg/bt_server_2");
  EXPECT_EQ(List().GetServerID(), 4);
  EXPECT_EQ(Recent(), (std::vector<int>{4, 5, 6}));
  EXPECT_FALSE(m_pDialog->isVisible());

  // Without saved ids (an absent key reads as 0) a recent button looks for the
  // world of id 0. The keys are cleared in the store itself: the settings file
  // of this process need not be the one in the current data folder.
  for (int i = 0; i < 3; ++i) settings->setIntegerForKey(("ServerId" + std::to_string(i)).c_str(), 0);
  m_pDialog->ShowDlg(true);
  Press("lastserver_dlg/bt_server_1");
  EXPECT_EQ(List().GetServerID(), 0);
}

TEST_F(ServerSelection, TableRowsHoldThreeListedWorldsEach) {
  Load(ServerList({{10, "一", 3}, {11, "二", 30}, {12, "不列", 0}, {13, "三", 3}, {14, "四", 3}, {15, "五", 3},
                   {16, "六", 3}, {17, "七", 30}}));
  m_pDialog->ShowDlg(true);
  m_Stage.frame();
  CSmUIXMLScrollBase* list = m_pDialog->GetScrollWindow("scroll_list");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->GetTableView(), nullptr);
  EXPECT_EQ(list->GetCellCount(), 3);
  // The last row's other buttons are left as they were: their layout text,
  // rendered as the cell comes into view in the shown dialog.
  const char* const expected[3][3] = {{"一", "二", "三"}, {"四", "五", "六"}, {"七", "-", "-"}};
  gx::GxNode* pressed = nullptr;
  for (unsigned row = 0; row < 3; ++row) {
    // The cell of the row as the table asks for it when the row comes into view.
    gx::GxNode* cell = list->tableCellAtIndex(list->GetTableView(), row);
    ASSERT_NE(cell, nullptr) << row;
    auto* window = dynamic_cast<CSmUIXMLBase*>(getChildByName(cell, "server_row"));
    ASSERT_NE(window, nullptr) << row;
    for (int k = 0; k < 3; ++k) {
      gx::GxNode* button = window->GetMenuItem(std::string("bt_server_") + char('1' + k) + "1");
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(ButtonText(button), expected[row][k]) << row << " " << k;
      if (row == 1 && k == 1) pressed = button;
    }
  }
  m_pDialog->menuCallback(pressed);  // the fifth listed world
  EXPECT_EQ(List().GetServerID(), 15);
  EXPECT_EQ(Recent()[0], 15);
  EXPECT_FALSE(m_pDialog->isVisible());
}

TEST_F(ServerSelection, CloseShowsTheLoginDialog) {
  m_pDialog->ShowDlg(true);
  Press("bt_close");
  EXPECT_FALSE(m_pDialog->isVisible());
  // The login dialog shows again; its server stays.
  EXPECT_TRUE(m_pLogin->isVisible());
  EXPECT_EQ(List().GetServerID(), -1);
  EXPECT_EQ(ServerButtonText(), "-");
}

TEST_F(ServerSelection, RowIndexComesFromTheCellsMark) {
  struct SCase {
    const char* what;
    int depth;        // ancestors between the button and the cell
    bool mark;
    intptr_t row;
    int expected;
  } cases[] = {
      {"row 4", 3, true, 4, 4}, {"negative", 3, true, -2, -1}, {"no mark", 3, false, 0, -1}, {"too shallow", 2, true, 1, -1}};
  for (const SCase& c : cases) {
    gx::GxNode* cell = gx::GxNode::create();
    if (c.mark) {
      gx::GxNode* mark = gx::GxNode::create();
      mark->setUserData(reinterpret_cast<void*>(c.row));
      cell->addChild(mark, 0, CSmUIXMLScrollBase::kCellIndexTag);
    }
    gx::GxNode* node = cell;
    for (int i = 0; i < c.depth; ++i) {
      gx::GxNode* child = gx::GxNode::create();
      node->addChild(child);
      node = child;
    }
    EXPECT_EQ(CSmUILogin_SelServer::GetRowIndex(node), c.expected) << c.what;
  }
  EXPECT_EQ(CSmUILogin_SelServer::GetRowIndex(nullptr), -1);
}

}  // namespace

#pragma once

// The team expedition dialogs' tests: the UI root's selection with its
// dungeon list, team room and invitation, built in the root's step of the
// team dialogs on layouts of their controls over the stage dialog's fixture
// (requests, message boxes, item tips, the own player with id 7); the root's
// dead-war backdrop behind the room; the team system of the process made
// captain or member of a team by its own messages; the chat manager's newest
// line.

#include <memory>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/missions/CSmUIEyptCreate.h"
#include "game/dialogs/missions/CSmUITeamEyptSel.h"
#include "game/dialogs/missions/tests/MissionSelFixture.h"
#include "game/dialogs/missions/tests/TeamInviteLayout.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/protocol/TeamMessageRecords.h"
#include "gx/scene/GxScene.h"

namespace missiontest {

using dialog_test::List;

inline std::vector<SWnd> EyptSelLayout() {
  const SWnd row = Plain("row", 0, 0, 450, 60,
                         {Image("pic_yuan1", 0, 0, 20, 20), Image("pic_yuan2", 20, 0, 40, 20),
                          Image("pic_yuan3", 40, 0, 60, 20), Text("lab_wenben1", 60, 0, 200, 30),
                          Text("lab_wenben2", 200, 0, 300, 30), Text("lab_wenben3", 300, 0, 400, 30),
                          Image("lin_huangxian", 0, 55, 450, 60)});
  return {Plain("sel", 0, 0, 960, 640,
                {Text("lab_MissionCooner", 0, 0, 400, 600), List("ScrollItems", 450, 100, 900, 400, row),
                 Button("bt_close", 900, 0, 960, 60), Button("bt_anniu1", 450, 560, 550, 620),
                 Button("bt_anniu2", 570, 560, 670, 620), Button("bt_anniu3", 690, 560, 790, 620),
                 Button("bt_ChaKan", 810, 560, 900, 620), Text("lab_cishu", 450, 20, 550, 50),
                 Text("lab_ZhanLi", 560, 20, 600, 50), Image("pic_role", 620, 0, 700, 80),
                 Text("lab_mingzi", 720, 20, 900, 50)})};
}

inline std::vector<SWnd> EyptSubLayout() {
  const SWnd item = Plain("wnd_item_show_1", 0, 0, 400, 100,
                          {Image("pic_tu_1", 0, 0, 80, 80), Text("lab_dengji", 90, 0, 200, 30),
                           Text("lab_dongfang_1", 90, 30, 300, 60), Text("lab_shengyu", 300, 0, 400, 30),
                           Image("lin_huang", 0, 90, 400, 100)});
  return {Plain("sub", 0, 0, 400, 600,
                {List("ScrollItems", 0, 0, 400, 500, Plain("row", 0, 0, 400, 100, {item})),
                 Button("bt_left", 0, 520, 60, 580), Button("bt_right", 340, 520, 400, 580)})};
}

inline std::vector<SWnd> EyptRoomLayout() {
  std::vector<SWnd> children = {Button("bt_zhunbei", 700, 560, 780, 620), Button("bt_quxiao", 700, 560, 780, 620),
                                Button("bt_kaishi", 800, 560, 880, 620),  Button("bt_yaoqing", 600, 560, 680, 620),
                                Button("bt_close", 900, 0, 960, 60),      Text("lab_mingzi", 20, 20, 300, 50),
                                Text("lab_jingyan", 20, 60, 100, 90),     Text("lab_yinliang", 20, 100, 100, 130),
                                Text("lab_txt1", 100, 60, 200, 90),       Text("lab_txt2", 100, 100, 200, 130),
                                Button("bt_biaoqing", 500, 560, 580, 620),
                                SWnd{"WindowsLook/Editbox", "chat_input", 20, 560, 480, 620, {}},
                                List("chat_text_wnd", 20, 400, 940, 550,
                                     Plain("chat_row", 0, 0, 920, 30,
                                           {Plain("DynimicRoot", 0, 0, 920, 30), Button("bt_VoiceChat", 0, 0, 40, 21),
                                            Image("pic_voiceDataDownloadedFlag", 0, 0, 20, 20)}))};
  for (int k = 1; k <= CSmUIEyptCreate::kRewardButtons; ++k) {
    children.push_back(Button("bt_gold_" + std::to_string(k), 20 + 90 * k, 140, 100 + 90 * k, 220));
  }
  for (int n = 1; n <= CSmUIEyptCreate::kPlaces; ++n) {
    const std::string i = std::to_string(n);
    const int x = 300 * n - 250;
    children.push_back(Image("3d_role" + i, x, 240, x + 200, 440));
    children.push_back(Button("pic_suo" + i, x + 80, 300, x + 120, 340));
    children.push_back(Text("lab_mingzi_" + i, x, 440, x + 200, 460));
    children.push_back(Text("lab_dengji_" + i, x, 460, x + 200, 480));
    children.push_back(Text("lab_wenben" + i, x, 480, x + 200, 500));
    children.push_back(Digits("lab_zhanli_txt" + i, x + 60, 500, x + 200, 520));
    children.push_back(Image("pic_zhandouli_" + i, x, 500, x + 60, 520));
    children.push_back(Image("pic_yi_" + i, x + 160, 240, x + 200, 280));
    if (n >= 2) children.push_back(Button("bt_kick_" + i, x + 170, 400, x + 200, 430));
  }
  return {Plain("room", 0, 0, 960, 640, children)};
}

// A recruiting team as the centre server lists it.
inline STeamTerrace_ZhaoRen Recruiting(uint32_t player, const std::string& utf8Text, uint32_t mark) {
  STeamTerrace_ZhaoRen team;
  team.m_ID = player;
  team.m_Short = static_cast<uint16_t>(player % 1000);
  team.m_strText1 = UTF8ToGB18030(utf8Text);
  team.m_Value1 = mark;
  team.m_Bytes3 = {0, 0, 3, 0};
  return team;
}

class TeamEyptTest : public MissionSelTest {
 public:
  static constexpr uint32_t kOwn = 7;
  // The root's build step of the team dialogs.
  static constexpr int kTeamStep = 51;

 protected:
  // Made first, the root's hooks give way to the fixtures' recording ones.
  TeamEyptTest() : m_pRoot(std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene())) {}
  void SetUp() override {
    MissionSelTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen1.layout", EyptSelLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen1_1.layout", EyptSubLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen2.layout", EyptRoomLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen3.layout", TeamInviteLayout());
    m_pUI = &**m_pRoot;
    m_pUI->BuildStep(kTeamStep);
    m_pRoom = &m_pUI->m_UIEyptCreate;
    m_pSel = &m_pUI->m_UITeamEyptSel;
    ASSERT_TRUE(m_pRoom->IsBuild());
    ASSERT_TRUE(m_pSel->IsBuild());
    m_pRoom->SetItemTips(m_pTips.get());
    m_pBackdrop = &m_pUI->m_UIDeadWar_BgDlg;
    m_Players.m_Own.m_CharInfo.m_strName = UTF8ToGB18030("花间月");
    m_Players.m_Own.m_CharInfo.m_ZhiYe = 2;
    GetTeamClientSystem()->Reset();
    GetTeamClientSystem()->SetSelfInfo(kOwn, m_Players.m_Own.m_CharInfo.m_strName);
    GetClientChatSystem()->Reset();
    m_Log.clear();
  }
  void TearDown() override {
    m_pRoot.reset();
    GetTeamClientSystem()->Reset();
    GetTeamClientSystem()->SetSelfInfo(kTeamNoID, "");
    GetClientChatSystem()->Reset();
    MissionSelTest::TearDown();
  }

  // One team message as the server sends it.
  template <class T>
  static void Deliver(uint16_t id, T record) {
    const wire::Bytes bytes = wire::Write(record);
    GetTeamClientSystem()->OnRecvTeamMsg(id, bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  // The own player captain of team 90 with the members given (by slot).
  void MakeCaptain(const std::vector<STeamPlayerInfo>& members) {
    ASSERT_TRUE(GetTeamClientSystem()->CreateTeam("", 3, false, 0, 0, 0, 0, 0, 1));
    SCreateTeamReturn created;
    created.m_TeamID = 90;
    Deliver(NMSG_GS_C_CreateTeamRet, created);
    for (const STeamPlayerInfo& member : members) Deliver(NMSG_GS_C_TeamPlayerJoin, member);
    Sent();
  }
  // The own player member of team 91 led by captain, with these members in
  // slot order (the captain first).
  static void JoinAsMember(const std::vector<STeamPlayerInfo>& members) {
    SJoinTeam join;
    join.m_TeamData.m_Slots.m_TeamID = 91;
    join.m_TeamData.m_Slots.m_CaptainID = members.front().m_PlayerID;
    for (const STeamPlayerInfo& member : members) join.m_TeamData.AddMember(member.m_PlayerID);
    join.m_Members = members;
    Deliver(NMSG_GS_C_JoinTeam, join);
  }
  static STeamPlayerInfo Member(uint32_t id, const std::string& utf8Name, uint16_t level = 10) {
    STeamPlayerInfo member;
    member.m_PlayerID = id;
    member.m_Name = UTF8ToGB18030(utf8Name);
    member.m_Level = level;
    member.m_JoinCount = static_cast<int>(id % 10);
    member.m_ShowValue = static_cast<int>(id * 100);
    return member;
  }
  // The newest line of the world list, as shown.
  static std::string NewestChatLine() {
    SListChat row;
    return GetClientChatSystem()->GetChatByIndex(CClientChat::kWorld, 0, row) ? row.m_strText : "";
  }
  static SCS2CC_ReturnTeamTerraceInfo_ZhaoMu Terraces(std::vector<STeamTerrace_ZhaoRen> teams) {
    SCS2CC_ReturnTeamTerraceInfo_ZhaoMu list;
    list.m_List = std::move(teams);
    return list;
  }
  static CSmUIXMLBase* CellOf(CSmUIXMLBase* dialog, unsigned row) {
    return dialogkit::CellWindow(dialog->GetScrollWindow("ScrollItems"), row);
  }
  static std::string TextIn(CSmUIXMLBase* window, const std::string& name) {
    return window != nullptr ? TextOf(window->GetLabel(name)) : "<none>";
  }
  static void PressOn(CSmUIXMLBase* dialog, const std::string& name) {
    gx::GxNode* button = dialog->GetMenuItem(name);
    ASSERT_NE(button, nullptr) << name;
    dialog->menuCallback(button);
  }
  static bool ShownIn(CSmUIXMLBase* window, const std::string& name) {
    gx::GxNode* node = window != nullptr ? window->FindWnd(name) : nullptr;
    if (node == nullptr && window != nullptr) node = window->GetMenuItem(name);
    return node != nullptr && node->isVisible();
  }

  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  CSmUIBase* m_pUI = nullptr;
  CSmUITeamEyptSel* m_pSel = nullptr;
  CSmUIEyptCreate* m_pRoom = nullptr;
  CSmUIDeadWar_BgDlg* m_pBackdrop = nullptr;
};

}  // namespace missiontest

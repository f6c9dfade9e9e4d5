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
#include "game/dialogs/missions/tests/TeamLayouts.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/protocol/TeamMessageRecords.h"
#include "gx/scene/GxScene.h"

namespace missiontest {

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
    WatchMessageBox(*m_pUI);
    ClearLog();
  }
  void TearDown() override {
    m_pBoxWatch.reset();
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

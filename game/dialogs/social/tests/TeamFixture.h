#pragma once

// The team system of the process with the UI root's team room and team
// header built on a dialog stage (whose manual clock is the tests'), the
// chat manager's doubles, the own player and a few known players, the
// message box recorded and the game connection's requests recorded.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/missions/tests/TeamLayouts.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/social/TeamNotices.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/GameConnection.h"
#include "game/net/NetPack.h"
#include "game/net/tests/support/MessagePump.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "gx/platform/GxTime.h"
#include "gx/scene/GxScene.h"

namespace teamtest {

constexpr uint32_t kOwn = 100;
constexpr uint32_t kNone = 0xFFFFFFFFu;

// The own player and other players the scene knows.
class CKnownPlayers : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return m_bHasSelf ? &m_Players[kOwn] : nullptr; }
  SActPlayerInfo* GetPlayerInfoByGID(uint32_t gid) override {
    const auto it = m_Players.find(gid);
    return it == m_Players.end() ? nullptr : &it->second;
  }
  void Add(uint32_t gid, const std::string& utf8Name, unsigned short level) {
    SActPlayerInfo& player = m_Players[gid];
    player.m_CharInfo.m_GlobalID = gid;
    player.m_CharInfo.m_strName = UTF8ToGB18030(utf8Name);
    player.m_CharInfo.m_Level = level;
  }

  bool m_bHasSelf = true;
  std::map<uint32_t, SActPlayerInfo> m_Players;
};

// The notices given, as (code, result, team, player).
struct SNoticeLog {
  struct SNotice {
    uint16_t code;
    uint32_t result, team, player;
    bool operator==(const SNotice&) const = default;
  };
  std::vector<SNotice> m_Notices;
};

inline SNoticeLog* g_pNoticeLog = nullptr;

// Records the notice, then runs the real notice function.
inline void RecordNotice(uint16_t code, STeamCallBack* notice) {
  if (g_pNoticeLog != nullptr) {
    g_pNoticeLog->m_Notices.push_back({code, notice->m_Result, notice->m_TeamID, notice->m_PlayerID});
  }
  OnTeamNotice(code, notice);
}

// A member record of the server.
inline STeamPlayerInfo Member(uint32_t id, const std::string& utf8Name) {
  STeamPlayerInfo player;
  player.m_PlayerID = id;
  player.m_Name = UTF8ToGB18030(utf8Name);
  player.m_Level = 10;
  return player;
}

// An inviting team of that id and captain, with the captain as member.
inline SInviteTeamIncept Invitation(uint32_t teamID, uint32_t captain, const std::string& utf8Name) {
  SInviteTeamIncept invitation;
  invitation.m_TeamData.m_TeamName = UTF8ToGB18030(utf8Name);
  invitation.m_TeamData.m_Slots.m_TeamID = teamID;
  invitation.m_TeamData.SetCaptain(captain);
  invitation.m_Members.push_back(Member(captain, "队长"));
  return invitation;
}

inline SApplyTeamIncept Application(uint32_t applicant, const std::string& utf8Name) {
  SApplyTeamIncept application;
  application.m_ApplicantID = applicant;
  application.m_TargetID = kOwn;
  application.m_PlayerInfo = Member(applicant, utf8Name);
  return application;
}

class TeamTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    ASSERT_TRUE(m_Recorder.IsConnected());
    dialogkit::WriteImageset(m_Stage.Resources());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen2.layout", missiontest::EyptRoomLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen4.layout", missiontest::TeamHeaderLayout());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    ASSERT_TRUE(m_Root.Build(Room(), 8));
    ASSERT_TRUE(m_Root.Build(Header(), 8));
    m_Players.Add(kOwn, "花间月", 30);
    m_Players.Add(200, "甲", 12);
    m_Players.Add(300, "乙%s", 14);
    SetSceneHooks(&m_Players);
    team->Reset();
    team->SetSelfInfo(kOwn, UTF8ToGB18030("花间月"));
    team->SetNotifyCallBackFun(&RecordNotice);
    g_pNoticeLog = &m_Log;
    m_pBox = std::make_unique<dialogkit::CMessageBoxWatch>(
        m_Stage.Resources(), *m_Root,
        [this](const std::string& text, bool okCancel) { m_Boxes.push_back(text + (okCancel ? " [ok/cancel]" : "")); });
  }
  void TearDown() override {
    m_pBox.reset();
    g_pNoticeLog = nullptr;
    team->SetNotifyCallBackFun(nullptr);
    team->SetSelfInfo(kNone, "");
    team->Reset();
    SetSceneHooks(nullptr);
    m_Connection.GetNet().Disconnect();
  }

  // One message as the dispatcher hands it over: header and payload.
  void Dispatch(uint16_t id, const wire::Bytes& payload) {
    team->OnRecvTeamMsg(id, &nettest::CHeaderedMessage(id, payload).Header());
  }
  template <class T>
  void DispatchRecord(uint16_t id, T record) {
    Dispatch(id, wire::Write(record));
  }
  // The world rows written so far without their channel label, oldest first.
  std::vector<std::string> Lines() {
    static const std::string kWorldLabel = "【世界】:";
    std::vector<std::string> rows = chattest::Rows(m_Chat.chat, CClientChat::kWorld);
    std::vector<std::string> lines;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      lines.push_back(it->rfind(kWorldLabel, 0) == 0 ? it->substr(kWorldLabel.size()) : *it);
    }
    return lines;
  }
  // A team of the own player as captain (team 90, that size limit) with
  // members 200 and 300.
  void MakeTeam(uint16_t size) {
    ASSERT_TRUE(team->CreateTeam("t", size, false, 0, 0, 0, 0, 0, 1));
    SCreateTeamReturn created;
    created.m_TeamID = 90;
    DispatchRecord(NMSG_GS_C_CreateTeamRet, created);
    DispatchRecord(NMSG_GS_C_TeamPlayerJoin, Member(200, "甲"));
    DispatchRecord(NMSG_GS_C_TeamPlayerJoin, Member(300, "乙%s"));
  }
  // Waits for `count` requests in all and returns them.
  std::vector<dialogkit::SSentMsg> Sent(size_t count) { return m_Recorder.WaitSent(count); }
  CSmUIEyptCreate& Room() { return m_Root->m_UIEyptCreate; }
  CSmUITeamHeader& Header() { return m_Root->m_UITeamHeader; }
  // The text of a label of the room; "<none>" without it.
  std::string RoomText(const std::string& label) {
    CSmLabel* shown = Room().GetLabel(label);
    return shown != nullptr ? shown->getString() : "<none>";
  }

  dialogkit::CDialogStage m_Stage;
  // Made before the chat manager under test, which shows through the root's
  // (unbuilt) chat window and empties its lists while the root exists.
  dialogkit::CTestRoot m_Root{m_Stage.Stage(), m_Stage.Scene()};
  CClientTeam* team = GetTeamClientSystem();
  gx::GxManualClock& m_Clock = m_Stage.Clock();
  chattest::CChatUnderTest m_Chat;
  CKnownPlayers m_Players;
  SNoticeLog m_Log;
  // The root's message box: the texts it showed, " [ok/cancel]" after a
  // question.
  std::vector<std::string> m_Boxes;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBox;
  CGameConnection m_Connection;
  dialogkit::CSendRecorder m_Recorder{m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame};
};

}  // namespace teamtest

#pragma once

// A team server on the scripted game server: it keeps one team and answers
// the team requests as the real server does (create, invite, the answers to
// invitations and applications, apply, leave, kick, dismiss, ready), so that
// the team tests and the sample world's server play alike. Other players are
// the server's: it pushes their invitations (Invite) and joins. The replies
// run on the server's thread; the state is theirs once the server runs.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "game/net/RecordBytes.h"
#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/TeamMessageRecords.h"

namespace teamtest {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

template <class T>
nettest::Bytes TeamBytes(T& record) {
  const CMemoryBuffer buffer = WriteRecord(record);
  return nettest::Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

template <class T>
bool ReadTeamRequest(T& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "team script", __FILE__, __LINE__);
}

struct STeamServer {
  std::mutex m_Mutex;
  uint32_t m_NextTeamID = 7001;
  // The one team the player is in or is invited to, and its members.
  STeamDataInfo m_Team;
  std::vector<STeamPlayerInfo> m_Members;
  // The own player as the server knows him.
  STeamPlayerInfo m_Self;
};

// The invitation of another player's team: its own team of one, with him
// as captain, named after him ("…的队伍" in GB18030 is the caller's).
inline Messages Invite(STeamServer& server, const STeamPlayerInfo& captain, const std::string& gbTeamName) {
  std::lock_guard<std::mutex> lock(server.m_Mutex);
  server.m_Team = STeamDataInfo();
  server.m_Team.m_TeamName = gbTeamName;
  server.m_Team.m_MaxMember = 3;
  server.m_Team.m_Slots.m_TeamID = server.m_NextTeamID++;
  server.m_Team.SetCaptain(captain.m_PlayerID);
  server.m_Members = {captain};
  SInviteTeamIncept invitation;
  invitation.m_TeamData = server.m_Team;
  invitation.m_Members = server.m_Members;
  return {{NMSG_GS_C_InviteTeamIncept, TeamBytes(invitation)}};
}

inline void AddTeamReplies(nettest::SGameScript& script, std::shared_ptr<STeamServer> server) {
  // 30051: a new team with the player as captain.
  script.replies[NMSG_C_GS_CreateTeam] = [server](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SCreateTeamRequest request;
    if (!ReadTeamRequest(request, msg)) return Messages{};
    std::lock_guard<std::mutex> lock(server->m_Mutex);
    server->m_Team = STeamDataInfo();
    server->m_Team.SetFromCreateRequest(request);
    server->m_Team.m_Slots.m_TeamID = server->m_NextTeamID++;
    server->m_Team.SetCaptain(server->m_Self.m_PlayerID);
    server->m_Members = {server->m_Self};
    SCreateTeamReturn created;
    created.m_TeamID = server->m_Team.m_Slots.m_TeamID;
    return Messages{{NMSG_GS_C_CreateTeamRet, TeamBytes(created)}};
  };
  // 30053: an accepted invitation joins the team (35062); a refusal ends it.
  script.replies[NMSG_C_GS_InviteTeamReturn] = [server](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    STeamResultReturn answer;
    if (!ReadTeamRequest(answer, msg)) return Messages{};
    std::lock_guard<std::mutex> lock(server->m_Mutex);
    if (!answer.m_bAccept || answer.m_TeamID != server->m_Team.m_Slots.m_TeamID) return Messages{};
    server->m_Team.AddMember(server->m_Self.m_PlayerID);
    server->m_Members.push_back(server->m_Self);
    SJoinTeam join;
    join.m_TeamData = server->m_Team;
    join.m_Members = server->m_Members;
    // The members' scenes follow the join.
    STeamUpdataClient scene;
    scene.m_PlayerID = server->m_Members.front().m_PlayerID;
    scene.m_SceneID = server->m_Members.front().m_SceneID;
    return Messages{{NMSG_GS_C_JoinTeam, TeamBytes(join)}, {NMSG_GS_C_TeamUpdataClient, TeamBytes(scene)}};
  };
  // 30052: the invited player refuses (result 12).
  script.replies[NMSG_C_GS_InviteTeam] = [server](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SInviteTeamRequest request;
    if (!ReadTeamRequest(request, msg)) return Messages{};
    STeamResultReturn answer;
    answer.m_Result = 12;
    answer.m_PlayerID = request.m_TargetID;
    return Messages{{NMSG_GS_C_InviteTeamResult, TeamBytes(answer)}};
  };
  // 30054: the team applied to accepts (result 13).
  script.replies[NMSG_C_GS_ApplyTeam] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SApplyTeamRequest request;
    if (!ReadTeamRequest(request, msg)) return Messages{};
    STeamResultReturn answer;
    answer.m_Result = 13;
    answer.m_PlayerID = request.m_TargetID;
    return Messages{{NMSG_GS_C_ApplyTeamResult, TeamBytes(answer)}};
  };
  // 30057: a leave, kick or dismissal goes back to the team as 35057.
  script.replies[NMSG_C_GS_LeaveTeam] = [server](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SLeaveTeamRequest request;
    if (!ReadTeamRequest(request, msg)) return Messages{};
    std::lock_guard<std::mutex> lock(server->m_Mutex);
    if (request.m_TeamID != server->m_Team.m_Slots.m_TeamID) return Messages{};
    if (request.m_Kind == kTeamLeaveDismiss) {
      server->m_Team = STeamDataInfo();
      server->m_Members.clear();
    } else {
      server->m_Team.RemoveMember(request.m_PlayerID);
    }
    return Messages{{NMSG_GS_C_LeaveTeam, TeamBytes(request)}};
  };
  // 30072: a member's ready state (1 ready, 2 withdrawn) and its answer.
  script.replies[NMSG_C_GS_TeamEnterRoom] = [server](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    STeamEnterRoom request;
    if (!ReadTeamRequest(request, msg)) return Messages{};
    std::lock_guard<std::mutex> lock(server->m_Mutex);
    STeamRoomReadyNotify ready;
    ready.m_PlayerID = server->m_Self.m_PlayerID;
    ready.m_bReady = request.m_Kind == 1 ? 1 : 0;
    ready.m_Name = server->m_Self.m_Name;
    STeamRoomReadyReturn answer;
    return Messages{{NMSG_GS_C_TeamRoomReady, TeamBytes(ready)}, {NMSG_GS_C_TeamRoomReadyRet, TeamBytes(answer)}};
  };
}

}  // namespace teamtest

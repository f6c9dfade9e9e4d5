#include "tools/sample/servers/SampleGameNpcs.h"

#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/CreateInfoRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleGameSkills.h"
#include "tools/sample/tree/SampleScene.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

template <class T>
nettest::Bytes NpcRecordBytes(T& record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

uint32_t ObjectOf(const sample::SMapFigure& figure) {
  return sample::kMapFigureObject + static_cast<uint32_t>(figure.m_nRefreshID);
}

// The activation of a map figure: its object id for the figure of its
// refresh id, and its row of the attribute table.
nettest::Bytes ActivateMapFigure(const sample::SMapFigure& figure) {
  SGS2CC_GSActiveObj record;
  record.m_ObjID = ObjectOf(figure);
  record.m_SecondID = static_cast<uint32_t>(figure.m_nRefreshID);
  auto* npc = static_cast<SGSCreateInfoNpc*>(record.NewCreateInfo(eObjKind_Npc));
  npc->m_AttrExcelID = static_cast<uint32_t>(figure.m_nAttrID);
  return NpcRecordBytes(record);
}

// One command of the figure as the client packs it: the code, the acting
// object's id, then 32-bit little-endian words.
struct SCommand {
  int m_nCode = 0;
  std::vector<uint32_t> m_Words;
};

bool ReadCommand(const nettest::Bytes& payload, SCommand& out) {
  CMemoryBuffer buffer(payload.data(), static_cast<uint32_t>(payload.size()));
  CSerializer in;
  in.BeginReading(buffer, true);
  SCC2GS_GSObjectCmd message;
  message.Serialize(in);
  const uint8_t* data = message.m_CmdData.GetData();
  const uint32_t length = message.m_CmdData.GetLength();
  if (in.IsFailed() || length < 5) return false;
  out.m_nCode = data[0];
  for (uint32_t at = 5; at + 4 <= length; at += 4) {
    out.m_Words.push_back(static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
                          static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24);
  }
  return true;
}

nettest::Bytes NewMonster(uint32_t objectId, int monsterId, float x, float y) {
  SRefreshNewNpcObj record;
  record.m_ObjID = objectId;
  record.m_MonsterID = static_cast<uint32_t>(monsterId);
  record.m_PosX = x;
  record.m_PosY = y;
  record.m_Dir = 0;
  record.m_AttrParam = 0;  // the monster's own level
  return NpcRecordBytes(record);
}

// The order to enter the camp's monster mission (35218 kind 0).
nettest::Bytes EnterCampMission() {
  SGodBattleNew_Prepare prepare;
  prepare.m_Values.AddInt(0);
  prepare.m_Values.AddInt(sample::kCampMission);
  return NpcRecordBytes(prepare);
}

// Where the encounter places the bandit and its chief (map units from where
// the own player walked to): left of it, the bandit a little higher, the
// chief lower. A figure that steps left towards them strikes the bandit in
// its band; the chief, a map unit and more below, is out of it. One that
// steps down from there stands near the line of the chief's bolt.
constexpr float kEncounterLeft = 1.8f;
constexpr float kBanditAbove = 0.3f;
constexpr float kChiefBelow = 1.1f;

// Where the own player last walked to (map units), shared by the copies of
// the script.
struct SWalk {
  float m_fX = 0;
  float m_fY = 0;
};

}  // namespace

void AddSampleMapFigures(nettest::SGameScript& script, std::map<uint32_t, SampleTalkAnswer> talks) {
  for (const sample::SMapFigure& figure : sample::kMapFigures) {
    script.sceneMessages.push_back({NMSG_GS_C_SCENE_ActiveObj, ActivateMapFigure(figure)});
  }
  auto walk = std::make_shared<SWalk>();
  script.replies[NMSG_C_GS_SCENE_ObjectCmd] = [walk, talks](nettest::SGameScript& session, const nettest::SClientMsg& msg) {
    SCommand command;
    if (!ReadCommand(msg.payload, command) || command.m_Words.empty()) return Messages();
    if (command.m_nCode == kObjCmd_Move) {
      // The destination packed in steps of 0.05: x high, y low.
      walk->m_fX = static_cast<float>(static_cast<int16_t>(command.m_Words[0] >> 16)) * 0.05f;
      walk->m_fY = static_cast<float>(static_cast<int16_t>(command.m_Words[0] & 0xFFFF)) * 0.05f;
      return Messages();
    }
    if (command.m_nCode != kObjCmd_TalkToNpc) return Messages();
    if (command.m_Words[0] == ObjectOf(sample::kCampGateFigure)) {
      return Messages{{NMSG_GS_C_GodBattleNew_Prepare, EnterCampMission()}};
    }
    if (command.m_Words[0] != ObjectOf(sample::kBanditFigure)) {
      const auto talk = talks.find(command.m_Words[0]);
      return talk != talks.end() ? talk->second(session) : Messages();
    }
    SGS2CC_GSDisableActiveObj hidden;
    hidden.m_ObjID = ObjectOf(sample::kBanditFigure);
    return Messages{
        {NMSG_GS_C_SYNC_EnterSyncBattleMode, nettest::Bytes()},
        {NMSG_GS_C_SCENE_DisableActiveObj, NpcRecordBytes(hidden)},
        {NMSG_GS_C_SYNC_NewNpcObj, NewMonster(sample::kEncounterObject, sample::kMonsters[0],
                                              walk->m_fX - kEncounterLeft, walk->m_fY + kBanditAbove)},
        {NMSG_GS_C_SYNC_NewNpcObj, NewMonster(sample::kEncounterObject + 1, sample::kMonsters[1],
                                              walk->m_fX - kEncounterLeft, walk->m_fY - kChiefBelow)},
        SampleAuraCommand(sample::kEncounterObject + 1),
    };
  };
}

#include "tools/sample/servers/SampleGameHit.h"

#include "game/data/TextConvert.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleScene.h"

#include <algorithm>
#include <memory>

namespace {

constexpr uint8_t kHpAttribute = 0;
constexpr uint8_t kDeadState = 1;
constexpr uint32_t kPackQuality = 3;
constexpr float kPackSpread = 0.6f;  // map units between the packs of two kills

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

template <class Record>
nettest::Bytes Payload(Record record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

// The kill of a figure: its death, then its loot on the ground where the
// bandit stood on the map, each further pack a little to the left: away from
// the hunter, so that a figure which walks to it does not end beside him
// (which would open his talk).
void AnswerKill(uint32_t target, uint32_t pack, Messages& answer) {
  SRefreshObjState dead;
  dead.m_ObjID = target;
  dead.m_State = kDeadState;
  answer.emplace_back(NMSG_GS_C_SYNC_ObjState, Payload(dead));
  SSimpleComMsg drop;
  drop.AddULong(pack);
  drop.AddULong(sample::kGlowEffect);
  drop.AddULong(kPackQuality);
  const float spread = kPackSpread * static_cast<float>(pack - sample::kDropPackObject);
  drop.AddFloat(static_cast<float>(sample::kBanditFigure.m_nX) / 128.0f - spread);
  drop.AddFloat(static_cast<float>(sample::kBanditFigure.m_nY) / 128.0f);
  drop.AddString(UTF8ToGB18030("包裹"));
  answer.emplace_back(NMSG_GS_C_SYNC_NewDropPack, Payload(drop));
}

}  // namespace

void AddSampleHits(nettest::SGameScript& script, const SSampleRoleOf& role, std::map<uint32_t, int> hp) {
  const std::map<uint32_t, int> full = hp;
  auto book = std::make_shared<std::map<uint32_t, int>>(std::move(hp));
  // Each built map brings the own figure at its full HP (SampleGameHud.h).
  script.onSceneBuilt = [previous = script.onSceneBuilt, role, book](nettest::SGameScript& built,
                                                                     Messages& messages) {
    if (previous) previous(built, messages);
    (*book)[kSampleSelfObject] = SampleHeroLife(role, built);
  };
  // A figure placed anew (37181: the bandit's encounter started again) comes
  // with its full HP.
  const auto command = script.replies.find(NMSG_C_GS_SCENE_ObjectCmd);
  if (command != script.replies.end()) {
    command->second = [answer = command->second, book, full](nettest::SGameScript& current,
                                                            const nettest::SClientMsg& msg) {
      Messages replies = answer(current, msg);
      for (const auto& [id, payload] : replies) {
        SRefreshNewNpcObj placed;
        if (id != NMSG_GS_C_SYNC_NewNpcObj ||
            !ReadFromSerializeBufferEx(placed, payload.data(), payload.size(), "placed", __FILE__, __LINE__)) {
          continue;
        }
        const auto known = full.find(placed.m_ObjID);
        if (known != full.end()) (*book)[placed.m_ObjID] = known->second;
      }
      return replies;
    };
  }
  auto nextPack = std::make_shared<uint32_t>(sample::kDropPackObject);
  script.replies[NMSG_C_GS_SYNC_Damage] = [book, nextPack, role](nettest::SGameScript& current,
                                                                 const nettest::SClientMsg& msg) {
    Messages answer;
    SNewSync_Damage report;
    if (!ReadFromSerializeBufferEx(report, msg.payload.data(), msg.payload.size(), "damage", __FILE__, __LINE__)) {
      return answer;
    }
    if (report.m_TargetID == kSampleSelfObject) book->try_emplace(kSampleSelfObject, SampleHeroLife(role, current));
    const auto known = book->find(report.m_TargetID);
    if (known == book->end()) return answer;
    int& left = known->second;
    const bool alive = left > 0;
    left = std::max(left + std::max(report.m_HPChange, -left), 0);
    SRefreshNewObjAttr attr;
    attr.m_ObjID = report.m_TargetID;
    attr.m_AttrNum = kHpAttribute;
    attr.m_Value = left;
    const CMemoryBuffer bytes = WriteRecord(attr);
    answer.emplace_back(NMSG_GS_C_SYNC_ObjAttr, nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()));
    if (alive && left == 0 && report.m_TargetID != kSampleSelfObject) AnswerKill(report.m_TargetID, (*nextPack)++, answer);
    return answer;
  };
  // A pick-up request takes the pack of its id off the ground.
  script.replies[NMSG_C_GS_SCENE_PickUpDropPack] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    Messages answer;
    SSimpleComMsg pick;
    uint32_t pack = 0;
    if (!ReadFromSerializeBufferEx(pick, msg.payload.data(), msg.payload.size(), "pick up", __FILE__, __LINE__) ||
        !pick.GetULong(1, pack)) {
      return answer;
    }
    SSimpleComMsg gone;
    gone.AddULong(pack);
    answer.emplace_back(NMSG_GS_C_SYNC_DisappearDropPack, Payload(gone));
    return answer;
  };
}

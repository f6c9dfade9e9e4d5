#include "tools/sample/servers/SampleGameHit.h"

#include "game/net/RecordBytes.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/ReadMsg.h"

#include <algorithm>
#include <memory>

namespace {

constexpr uint8_t kHpAttribute = 0;

}  // namespace

void AddSampleHits(nettest::SGameScript& script, std::map<uint32_t, int> hp) {
  auto book = std::make_shared<std::map<uint32_t, int>>(std::move(hp));
  script.replies[NMSG_C_GS_SYNC_Damage] = [book](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    std::vector<std::pair<uint16_t, nettest::Bytes>> answer;
    SNewSync_Damage report;
    if (!ReadFromSerializeBufferEx(report, msg.payload.data(), msg.payload.size(), "damage", __FILE__, __LINE__)) {
      return answer;
    }
    const auto known = book->find(report.m_TargetID);
    if (known == book->end()) return answer;
    int& left = known->second;
    left = std::max(left + std::max(report.m_HPChange, -left), 0);
    SRefreshNewObjAttr attr;
    attr.m_ObjID = report.m_TargetID;
    attr.m_AttrNum = kHpAttribute;
    attr.m_Value = left;
    const CMemoryBuffer bytes = WriteRecord(attr);
    answer.emplace_back(NMSG_GS_C_SYNC_ObjAttr, nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()));
    return answer;
  };
}

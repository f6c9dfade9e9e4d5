/*
 * Answers a request for a chat link's item with one fixed sword, built anew each time, when the
 * link carries that sword's number, and otherwise with an empty list.
 */
#include "tools/sample/servers/SampleGameItemLink.h"

#include "game/data/TextConvert.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemTips.h"

namespace {

SGLItemInfo LinkedSword() {
  SGLItemInfo item;
  item.m_ItemID = kSampleLinkedItem;
  // The table id is derived from the link's number: 30000 + 5001 = 35001.
  item.m_ExcelID = 30000 + kSampleLinkedItem;
  item.m_Kind = kItemKind_Equip;
  item.m_strName = UTF8ToGB18030("精钢剑");
  item.m_Icon = static_cast<uint32_t>(sample::kBroadswordIcon);
  item.m_Level = 3;
  return item;
}

}  // namespace

void AddSampleItemLinks(nettest::SGameScript& script) {
  script.replies[NMSG_C_GS_ItemInfoRequest] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    std::vector<std::pair<uint16_t, nettest::Bytes>> answer;
    SItemInfoRequestCmd request;
    // The link number is compared only after the request has been read; an unreadable request and
    // another number end the same way.
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "sample link", __FILE__,
                                   __LINE__) ||
        request.m_LinkID != kSampleLinkedItem) {
      return answer;
    }
    // The item in the servers' full form, which the client reads.
    SServerLinkedItem response;
    response.m_LinkID = request.m_LinkID;
    response.m_Item = LinkedSword();
    answer.push_back({NMSG_GS_C_ItemInfoResponse, ServerPayload(response)});
    return answer;
  };
}

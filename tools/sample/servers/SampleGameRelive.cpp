/*
 * Answers a revive request by pricing it from the number of revives before it, then either refuses
 * it or takes the ingots and counts it. The count lives in a book held by the registered handler,
 * while the ingots and the factor are read from the script at each request.
 */
#include "tools/sample/servers/SampleGameRelive.h"

#include <memory>

#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;
constexpr uint8_t kReliveGranted = 2;
constexpr uint8_t kReliveRefused = 0;

// How often the character has been revived.
struct SReliveBook {
  int m_nRevives = 0;
};

std::pair<uint16_t, nettest::Bytes> Record(const nettest::SGameScript& script, const SReliveBook& book) {
  SActPlayerInfo update;
  update.m_UpdateType = ePlayerInfo_Fields;
  update.m_CharInfo.m_GlobalID = script.character.globalID;
  for (const unsigned short field : {ePlayerField_Currency, ePlayerField_ReliveCount}) {
    update.m_UpdateFlags.SetFlag(field);
  }
  update.m_CharInfo.m_Currency.m_llMoney = script.silver;
  update.m_CharInfo.m_Currency.m_llPoint = script.character.ingots;
  update.m_ReliveCount = book.m_nRevives;
  return {NMSG_GS_C_PlayerInfo, ServerPayload(update)};
}

Messages OnRelive(nettest::SGameScript& script, SReliveBook& book, const nettest::SClientMsg& msg) {
  SCC2GS_TxpReLive request;
  if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "relive", __FILE__, __LINE__)) {
    return {};
  }
  SGS2CC_TxpReliveR answer;
  answer.m_Mode = request.m_Mode;
  // With factor 10 the prices run 10, 20, 30, 40, so 100 ingots pay for exactly four revives and
  // the fifth, at 50, is refused.
  const long long price = static_cast<long long>(script.reliveFactor) * (book.m_nRevives + 1);
  if (script.character.ingots < price) {
    answer.m_Result = kReliveRefused;
    return {{NMSG_GS_C_RELIVE_TxpReliveR, ServerPayload(answer)}};
  }
  // Both changes come before Record is called, since it reads the new balance and the new count.
  script.character.ingots -= price;
  ++book.m_nRevives;
  answer.m_Result = kReliveGranted;
  return {{NMSG_GS_C_RELIVE_TxpReliveR, ServerPayload(answer)}, Record(script, book)};
}

}  // namespace

void AddSampleRelive(nettest::SGameScript& script) {
  script.reliveFactor = sample::kReliveFactor;
  // Shared ownership keeps the count alive after this function returns.
  auto book = std::make_shared<SReliveBook>();
  script.replies[NMSG_C_GS_RELIVE_TxpReLive] = [book](nettest::SGameScript& played, const nettest::SClientMsg& msg) {
    return OnRelive(played, *book, msg);
  };
}

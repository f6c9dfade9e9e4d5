#include "tools/sample/servers/SampleGamePay.h"

#include <utility>

#include "tools/sample/servers/SampleItemForm.h"

std::vector<SExcelPayTable> SamplePriceList() {
  // Price in yuan, ingots ten a yuan, bonus ingots from the third row on.
  const uint32_t prices[] = {6, 30, 68, 128, 328, 648};
  std::vector<SExcelPayTable> rows;
  uint32_t id = 1;
  for (uint32_t price : prices) {
    SExcelPayTable row;
    row.m_ID = id++;
    row.m_Price = price;
    row.m_Ingots = price * 10;
    row.m_BonusIngots = price >= 68 ? price : 0;
    rows.push_back(row);
  }
  return rows;
}

void AddSamplePay(nettest::SGameScript& script) {
  script.replies[NMSG_C_GS_PayRequest] = [](nettest::SGameScript&, const nettest::SClientMsg&) {
    SGS2CC_Pay_RequestRt list;
    list.m_Rows = SamplePriceList();
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{{NMSG_GS_C_PayList, ServerPayload(list)}};
  };
  const auto query = static_cast<uint16_t>(NMSG_C_CS_QueryGetPoint);
  script.replies[query] = [](nettest::SGameScript&, const nettest::SClientMsg&) {
    SCS2GS_QueryGetPointRT none;
    none.m_Result = 0;
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{{NMSG_GS_C_QueryGetPoint, ServerPayload(none)}};
  };
}

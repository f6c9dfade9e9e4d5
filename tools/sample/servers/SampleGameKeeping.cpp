#include "tools/sample/servers/SampleGameKeeping.h"

#include <utility>
#include <vector>

#include "tools/sample/servers/SampleItemForm.h"

namespace {

constexpr uint8_t kToday = 12;
// Days (counted from 0) whose ingots were not taken.
constexpr int kMissedDays[] = {2, 7};

}  // namespace

SGS2CC_Keeping_Open SampleKeepingOpen() {
  SGS2CC_Keeping_Open open;
  SGodKeeping& card = open.m_Keeping;
  card.m_bOpen = 1;
  card.m_Days = kToday;
  for (int day = 0; day < SGodKeeping::kDayCount; ++day) card.m_DayState[day] = day < kToday ? 1 : 0;
  for (int day : kMissedDays) card.m_DayState[day] = 0;
  return open;
}

void AddSampleKeeping(nettest::SGameScript& script) {
  script.replies[NMSG_C_GS_KeepingRequestOpen] = [](nettest::SGameScript&, const nettest::SClientMsg&) {
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{
        {NMSG_GS_C_KeepingOpen, ServerPayload(SampleKeepingOpen())}};
  };
}

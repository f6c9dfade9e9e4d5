// Arbitrary payloads as the lottery's state (35991) and item lists (35331),
// read as the dispatcher reads them and handed to the lottery and its
// prizes-won dialog. The first byte picks the message. The held cell always
// lies on the board, and the prizes won are the list as it came.
#include <cstdint>
#include <cstdlib>

#include "game/dialogs/activities/CSmActivityGetRewardDlg.h"
#include "game/dialogs/activities/CSmActivityRewardDlg.h"
#include "game/protocol/ReadMsg.h"
#include "fuzz/FuzzFrame.h"

namespace {

struct SDialogs {
  SDialogs() { m_Lottery.SetGetRewardDlg(&m_Won); }
  CSmActivityRewardDlg m_Lottery;
  CSmActivityGetRewardDlg m_Won;
};

SDialogs& Dialogs() {
  static SDialogs* dialogs = new SDialogs();
  return *dialogs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzFrame frame;
  SDialogs& d = Dialogs();
  if ((data[0] & 1) == 0) {
    SActiveSwardPointInfo state;
    if (ReadFromSerializeBufferEx(state, data + 1, size - 1, "fuzz", __FILE__, __LINE__)) d.m_Lottery.SetPointInfo(state);
    if (d.m_Lottery.GetPointInfo().m_nBoardPos >= CSmActivityRewardDlg::kCellCount) std::abort();
  } else {
    SGS2CAskItemListRt list;
    if (!ReadFromSerializeBufferEx(list, data + 1, size - 1, "fuzz", __FILE__, __LINE__)) return 0;
    if (list.m_Purpose == 3) d.m_Lottery.SetBoard(list);
    if (list.m_Purpose == 4) {
      d.m_Lottery.OnRewardList(list.m_Items);
      if (d.m_Won.GetRewardList().size() != list.m_Items.size()) std::abort();
    }
  }
  return 0;
}

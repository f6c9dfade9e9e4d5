// Reads arbitrary bytes as an item record (full form) or as one of the item
// panel, prize, item request and item reply records; the first byte picks the
// record. Records holding an item (read in full form, written in short form)
// or read-only gem lists must write without fault; every other record that
// reads whole must write bytes that read back into a record writing the same
// bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/game_protocol/RecordRoundTrip.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"

namespace {

constexpr RecordChecker kCheckers[] = {
    ReadThenWrite<SGLItemInfo>,
    Check<SGLItemPanelInfo>,
    Check<SSysPrizeCmd>,
    ReadThenWrite<SGS2CC_ApplyPanelItemReturn>,
    ReadThenWrite<SGS2CC_UpdatePanelItem>,
    ReadThenWrite<SGS2CAskItemListRt>,
    ReadThenWrite<SItemInfoResponseCmd>,
    ReadThenWrite<S_GS_C_ComposeEquipRt>,
    ReadThenWrite<SGS2CC_EquipSmeltRt>,
    ReadThenWrite<SGS2CC_DoJudgeObjRt>,
    ReadThenWrite<SGS2CC_EquipBeSetInfoRt>,
    ReadThenWrite<SCC2GS_GemTakeOffInfoRt>,
    Check<SGS2CC_ItemChangePanelSize>,
    Check<S_GS_C_RefineEquipRt>,
    Check<S_GS_C_EquipUpStarRt>,
    Check<SGS2CC_GemCarveInfoRt>,
    Check<SGS2CC_GemCompseInfoRt>,
    Check<SGLAskItemInfo>,
    Check<SGS2CC_GemCompose>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunPickedChecker(kCheckers, data, size);
  return 0;
}

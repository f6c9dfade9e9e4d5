// Server messages applied to a fresh item store and game state: the first
// byte picks the message, the rest is its record. The bag must stay in
// position order and its free-cell answers within the capacity; merged
// activity batches keep every activity they carried.
#include <cstdlib>

#include "fuzz/game_protocol/RecordRoundTrip.h"
#include "game/protocol/BuddySpermRecords.h"
#include "game/protocol/SceneCopyRecords.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"

namespace {

// Applies one record per input to a bag store and the global game state. The entry point strips
// the selector byte, starts both from scratch and takes the matching branch. Each branch that ends
// normally, even on an unreadable record, leads to CheckBag, which aborts if positions decrease
// along the bag or if the first free position is -1 without the bag being full, or the reverse.
void CheckBag(CCItemCenter& store) {
  const std::vector<SGLItemInfo>& bag = store.GetItemList(kItemPanel_Bag, 0);
  for (size_t i = 1; i < bag.size(); ++i) {
    if (bag[i - 1].m_Pos > bag[i].m_Pos) std::abort();
  }
  const int first = store.GetFirstFreePos();
  if (store.GetFreeSlotNum() > store.GetMaxItemNum() || first < -1 || (first == -1) != (store.GetFreeSlotNum() == 0)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // Some branches reuse this byte as a parameter, so equal remainders still differ: 1 and 13 both
  // reach case 1, with bag sizes 1 and 13.
  const uint8_t pick = data[0];
  ++data;
  --size;
  CCItemCenter store;
  // The game state is global; without this reset an input would see what an earlier one left.
  g_GameData = SGameData();
  switch (pick % 12) {
    case 0: {
      SGS2CC_ApplyPanelItemReturn msg;
      if (!ReadRecord(data, size, msg)) break;
      store.OnApplyPanelItemReturn(msg);
      if (msg.m_PanelInfo.m_Panel == kItemPanel_MingGeBag) g_GameData.ApplySoulBag(msg);
      break;
    }
    case 1: {
      SGS2CC_UpdatePanelItem msg;
      if (!ReadRecord(data, size, msg)) break;
      store.SetBagSize(pick);
      for (int i = 0; i < 3; ++i) {  // add, change and remove the same item in turn
        store.OnUpdatePanelItem(msg);
        OnMingGeItemChange(msg);
        // A first value above 2 is applied as it came and then joins the cycle: 7 runs as 7, 2, 0.
        msg.m_Change = static_cast<uint8_t>((msg.m_Change + 1) % 3);
      }
      break;
    }
    case 2: {
      SSimpleComMsg msg;
      if (!ReadRecord(data, size, msg)) break;
      // This branch's selectors give each length from 0 to 4: 50, 26, 2, 38 and 14 resize to 0, 1,
      // 2, 3 and 4.
      g_GameData.m_sVipInfo.m_Counters.resize(pick % 5);
      for (uint16_t id = NMSG_GS_C_MINGGE_SoulData; id <= NMSG_GS_C_MINGGE_DevourResult; ++id) OnMingGeMessage(id, msg);
      g_GameData.ApplyVipDayCounter(msg);
      g_GameData.ApplyVipKeyCounter(msg);
      g_GameData.RemoveDynamicActivity(msg);
      g_GameData.ApplyFuLiClearRewardFlag(msg);
      break;
    }
    case 3: {
      VigorConsumeInfo info;
      if (ReadRecord(data, size, info)) g_GameData.ApplyVigorConsume(info);
      break;
    }
    case 4: {
      SGS2CC_VipTypeInitInfo info;
      if (ReadRecord(data, size, info)) g_GameData.ApplyVipTypeInitInfo(info);
      break;
    }
    case 5: {
      S5XingDanCmd cmd;
      if (ReadRecord(data, size, cmd)) g_GameData.Apply5XingDan(cmd);
      break;
    }
    case 6:
      Check<SSceneCopyRequest>(data, size);
      break;
    case 7:
      Check<SBuddySpermCmd>(data, size);
      break;
    case 8: {
      SGS2CC_ItemChangePanelSize msg;
      if (ReadRecord(data, size, msg) && msg.m_PanelInfo.m_Panel == kItemPanel_Bag) store.SetBagSize(msg.m_PanelInfo.m_BaseSize);
      break;
    }
    case 9: {
      SGodQianDaoAtrr qianDao;
      if (ReadRecord(data, size, qianDao)) g_GameData.ApplyQianDao(qianDao);
      break;
    }
    case 10: {
      SDynamicActivityToClientGroup group;
      if (!ReadRecord(data, size, group)) break;
      g_GameData.ApplyDynamicActivityGroup(group);
      g_GameData.ApplyDynamicActivityGroup(group);
      // The group was applied twice, so a repeat may neither double its entries nor drop one.
      if (g_GameData.m_sDynamicActivityGroup.size() != group.m_Activities.size()) std::abort();
      break;
    }
    default:  // read in place, then a claim flag cleared in each group
      // The read result is not looked at, so flags are also cleared in a record that may be only
      // partly filled.
      ReadRecord(data, size, g_GameData.m_sFuLiRewardInfoNewTotal);
      for (uint32_t group = 0; group <= SFuliRewardInfoNewTotal::kGroupCount; ++group) {
        g_GameData.m_sFuLiRewardInfoNewTotal.MarkClaimed(group, pick);
      }
      break;
  }
  CheckBag(store);
  return 0;
}

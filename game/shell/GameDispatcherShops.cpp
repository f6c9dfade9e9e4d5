// The home's answers, the pets' speech and rewards and the wish seeds: the
// home takes or shows its slots and the answers to its actions, the reward
// viewer the rewards, and a seed list goes to the seed selection and then to
// the wish tree; the recharge dialog's price list, monthly-card product and
// credited recharges, and the waiting box taken down for a payment's order
// number; the monthly card's record and day list; the packages' contents.
#include <utility>

#include "game/protocol/HomeRecords.h"
#include "game/protocol/KeepingRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"

namespace {

constexpr uint8_t kHomeInfo = 0;
constexpr uint8_t kLastHomeAnswer = 4;
constexpr uint8_t kShowRewards = 1;
// The first-payment package's contents, which are not kept.
constexpr uint8_t kFirstPayPackage = 1;

}  // namespace

bool CSmGameLayer::DispatchShopsCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_PlayerWishTreeInfo: {
      SPlayerWishTreeInfoCmd record;
      if (!Read(record, header, "sPlayerWishTreeInfoCmd", __LINE__)) return true;
      m_pUi->ShowWaiting(false);
      if (record.m_Command == kHomeInfo) {
        if (record.m_bData) {
          m_pUi->OnHomePetInfo(record);
          m_pUi->ShowHome();
        } else if (record.m_bShow) {
          m_pUi->ShowHome();
        }
      } else if (record.m_Command <= kLastHomeAnswer) {
        m_pUi->OnHomeAnswer(record);
      }
      return true;
    }
    case NMSG_GS_C_WishSeedInfo: {
      SWishSeedInfoCmd record;
      if (!Read(record, header, "sWishSeedInfoCmd", __LINE__)) return true;
      m_pUi->ShowWaiting(false);
      m_pUi->OnWishSeedInfo(record);
      return true;
    }
    case NMSG_GS_C_HomePetSpeek: {
      SHomePetSpeekCmd record;
      if (Read(record, header, "sHomePetSpeekCmd", __LINE__)) {
        m_pUi->SetHomeSpeechRange(static_cast<int>(record.m_FirstID), static_cast<int>(record.m_SecondID));
      }
      return true;
    }
    case NMSG_GS_C_HomePetReward: {
      SHomePetRewardCmd record;
      if (Read(record, header, "sHomePetRewardCmd", __LINE__) && record.m_Command == kShowRewards) {
        m_pUi->ShowHomeReward(record.m_Reward);
      }
      return true;
    }
    case NMSG_GS_C_PayOffer: {
      SGS2CC_Pay_RequestRt record;
      if (Read(record, header, "sPayRequestRt", __LINE__)) m_pUi->SetPayMonthCardItem(record);
      return true;
    }
    case NMSG_GS_C_PayList: {
      SGS2CC_Pay_RequestRt record;
      if (Read(record, header, "sPayRequestRt", __LINE__)) m_pUi->OnPayListRt(record);
      return true;
    }
    case NMSG_GS_C_QueryGetPoint: {
      SCS2GS_QueryGetPointRT record;
      if (Read(record, header, "sQueryGetPointRT", __LINE__)) m_pUi->OnPayQueryResult(record);
      return true;
    }
    case NMSG_CS_C_PayOrderNumRt:
      m_pUi->ShowWaiting(false);
      return true;
    case NMSG_GS_C_KeepingInit: {
      SGS2CC_Keeping_Init record;
      if (!Read(record, header, "sKeeping_Init", __LINE__)) return true;
      m_pUi->OnKeepingInit(record);
      m_pUi->ShowWaiting(false);
      return true;
    }
    case NMSG_GS_C_KeepingOpen: {
      SGS2CC_Keeping_Open record;
      if (!Read(record, header, "sKeeping_Open", __LINE__)) return true;
      m_pUi->ShowWaiting(false);
      m_pUi->OnKeepingOpen(record);
      return true;
    }
    case NMSG_GS_C_PackageIncludeRt: {
      SGS2CC_PackageIncludeRt record;
      if (!Read(record, header, "sIncludeRt", __LINE__)) return true;
      m_pUi->ShowWaiting(false);
      if (record.m_Kind != kFirstPayPackage) g_GameData.m_PackageInclude = std::move(record);
      return true;
    }
    default:
      return false;
  }
}

// The home's answers, the pets' speech and rewards and the wish seeds: the
// home takes or shows its slots and the answers to its actions, the reward
// viewer the rewards, and a seed list goes to the seed selection and then to
// the wish tree; the recharge dialog's price list, monthly-card product and
// credited recharges, and a payment's order number, which takes the waiting
// box down; the monthly card's record and day list; the packages' contents;
// the mall's goods lists and purchase answers.
#include <utility>

#include "game/protocol/HomeRecords.h"
#include "game/protocol/KeepingRecords.h"
#include "game/protocol/MallRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/PayOrderRecords.h"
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
// A goods list that answers a request which was not only a refresh.
constexpr int kMallOpening = -1;
constexpr uint16_t kBought = 0;
constexpr uint16_t kTooFewIngots = 2;
constexpr uint16_t kNoPurchasesLeft = 3;

}  // namespace

bool CSmGameLayer::DispatchShopsCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_PlayerWishTreeInfo: {
      SPlayerWishTreeInfoCmd record;
      if (!Read(record, header, "sPlayerWishTreeInfoCmd", __LINE__)) return true;
      ShowWaiting(false);
      if (record.m_Command == kHomeInfo) {
        if (record.m_bData) {
          GetUIRoot().m_UIHome.OnPetInfo(record);
          GetUIRoot().m_UIHome.setVisible(true);
        } else if (record.m_bShow) {
          GetUIRoot().m_UIHome.setVisible(true);
        }
      } else if (record.m_Command <= kLastHomeAnswer) {
        m_Screens.OnHomeAnswer(record);
      }
      return true;
    }
    case NMSG_GS_C_WishSeedInfo: {
      SWishSeedInfoCmd record;
      if (!Read(record, header, "sWishSeedInfoCmd", __LINE__)) return true;
      ShowWaiting(false);
      // The seed selection takes the list, then the wish tree its seeds.
      GetUIRoot().m_UIWishSeedSelectDlg.OnWishSeedInfo(record);
      GetUIRoot().m_UIWishTreeDlg.OnWishSeedInfo(record);
      return true;
    }
    case NMSG_GS_C_HomePetSpeek: {
      SHomePetSpeekCmd record;
      if (Read(record, header, "sHomePetSpeekCmd", __LINE__)) {
        CSmUIHome& home = GetUIRoot().m_UIHome;
        home.SetSpeechTextRange(static_cast<int>(record.m_FirstID), static_cast<int>(record.m_SecondID));
      }
      return true;
    }
    case NMSG_GS_C_HomePetReward: {
      SHomePetRewardCmd record;
      if (Read(record, header, "sHomePetRewardCmd", __LINE__) && record.m_Command == kShowRewards) {
        GetUIRoot().m_UIHomeRewardViewer.SetReward(record.m_Reward);
        GetUIRoot().m_UIHomeRewardViewer.setVisible(true);
      }
      return true;
    }
    case NMSG_GS_C_PayOffer: {
      SGS2CC_Pay_RequestRt record;
      if (Read(record, header, "sInfo", __LINE__)) GetUIRoot().m_UIPayDlg.SetMonthCardItem(record.m_Rows);
      return true;
    }
    case NMSG_GS_C_PayList: {
      SGS2CC_Pay_RequestRt record;
      if (Read(record, header, "sInfo", __LINE__)) GetUIRoot().m_UIPayDlg.OnPayListRt(record);
      return true;
    }
    case NMSG_GS_C_QueryGetPoint: {
      SCS2GS_QueryGetPointRT record;
      if (Read(record, header, "sInfo", __LINE__)) GetUIRoot().m_UIPayDlg.OnQueryGetPointRt(record);
      return true;
    }
    case NMSG_GS_C_MallGoodsInfo: {
      SMallGoodsInfoCmd record;
      if (Read(record, header, "sMallGoodsInfoCmd", __LINE__)) DispatchMallAnswer(record);
      return true;
    }
    case NMSG_CS_C_PAY_OrderNumRt: {
      // The order number ends the wait, then reaches the recharge dialog's
      // hand-over to the payment service.
      SCS2C_PayWo_Request_OrderNumRt order;
      if (!Read(order, header, "sOrderNumRt", __LINE__)) return true;
      ShowWaiting(false);
      GetUIRoot().m_UIPayDlg.OnOrderNumRt(order);
      return true;
    }
    case NMSG_GS_C_KeepingInit: {
      SGS2CC_Keeping_Init record;
      if (!Read(record, header, "sKeeping_Init", __LINE__)) return true;
      m_Screens.OnKeepingInit(record);
      return true;
    }
    case NMSG_GS_C_KeepingOpen: {
      SGS2CC_Keeping_Open record;
      if (!Read(record, header, "sKeeping_Open", __LINE__)) return true;
      ShowWaiting(false);
      m_Screens.OnKeepingOpen(record);
      return true;
    }
    case NMSG_GS_C_PackageIncludeRt: {
      SGS2CC_PackageIncludeRt record;
      if (!Read(record, header, "sIncludeRt", __LINE__)) return true;
      ShowWaiting(false);
      if (record.m_Kind != kFirstPayPackage) g_GameData.m_PackageInclude = std::move(record);
      return true;
    }
    default:
      return false;
  }
}

void CSmGameLayer::DispatchMallAnswer(const SMallGoodsInfoCmd& record) {
  if (record.m_Command == SMallGoodsInfoCmd::kGoodsList) {
    GetUIRoot().m_UIMallDlg.OnMallGoodsInfo(record);
    if (record.m_FirstInt == kMallOpening) GetUIRoot().m_UIMallDlg.setVisible(true);
    return;
  }
  if (record.m_Command != SMallGoodsInfoCmd::kPurchase) return;
  ShowWaiting(false);
  switch (record.m_Result) {
    case kBought:
      m_Screens.OnMallBuyResult(record.m_FirstInt, record.m_SecondInt);
      break;
    case kTooFewIngots:
      m_Screens.OfferRecharge("您的元宝不够，前去购买？");
      break;
    case kNoPurchasesLeft:
      m_Screens.ShowMessage("今日购买次数已用完，提升VIP等级可以增加购买次数。");
      break;
    default:
      break;
  }
}

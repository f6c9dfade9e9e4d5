// The item messages: panel contents and item changes into the item store and
// the fate-soul bag, the bag's size, and the equipment-strengthening,
// identify and item-list replies to the dialogs that asked. A record that
// cannot be read is dropped.
#include "game/data/CommonFunctions.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "gx/platform/GxLog.h"

namespace {

// Purposes of a requested item list (its first byte).
enum EAskItemPurpose : uint8_t {
  // OnAskItemList picks the receiving dialog by these values. They come in the message, so they
  // must keep their numbers.
  eAskItem_Compose = 0,
  eAskItem_DayTask = 1,
  eAskItem_Strengthen = 2,
  eAskItem_RewardBoard = 3,
  eAskItem_RewardList = 4,
};

}  // namespace

// Each record is declared inside its if statement and lives only until that statement ends, so a
// dialog that needs the data later has to keep its own copy. An id with a case returns true even
// after a failed read; false hands the id to the chat dispatcher.
bool CSmGameLayer::DispatchItemCase(uint16_t id, const NFX30::MPackHeader& header) {
  CSmUIBase& ui = GetUIRoot();
  CSmUIEquipStrongDlg& strengthen = ui.m_UIEquipStrongDlg;
  switch (id) {
    case NMSG_GS_C_ITEM_ApplyPanelItemReturn:
      if (SGS2CC_ApplyPanelItemReturn panel; Read(panel, header, "applyPanelItemReturn", __LINE__)) OnPanelItems(panel);
      return true;
    case NMSG_GS_C_ITEM_UpdatePanelItem:
      if (SGS2CC_UpdatePanelItem update; Read(update, header, "updatePanelItem", __LINE__)) {
        // One change goes to three takers in turn: the item store, the fate-soul handling and the
        // chat. Without an item store only the first is skipped.
        if (CCItemCenter* items = GetItemCenter()) items->OnUpdatePanelItem(update);
        OnMingGeItemChange(update);
        GetClientChatSystem()->OnItemUpdate(update);
      }
      return true;
    case NMSG_GS_C_ITEM_ChangePanelSize:
      if (SGS2CC_ItemChangePanelSize size; Read(size, header, "sChangeItemPanelSize", __LINE__)) {
        CCItemCenter* items = GetItemCenter();
        // Only the bag's size is taken over; a size for another panel is read and ignored, as is
        // any size while there is no item store.
        if (size.m_PanelInfo.m_Panel == kItemPanel_Bag && items != nullptr) {
          items->SetBagSize(size.m_PanelInfo.GetPanelSize());
        }
      }
      return true;
    case NMSG_GS_C_RefineEquipRt:
      // Refine, compose, star and smelt replies go to the sub-dialogs that the strengthening
      // dialog hands out, while the gem replies further down go to the strengthening dialog
      // itself.
      if (S_GS_C_RefineEquipRt reply; Read(reply, header, "sRefineEquipRt", __LINE__)) strengthen.GetEquipRefineDlg()->OnRefineEquipRt(reply);
      return true;
    case NMSG_GS_C_AskItemListRt:
      if (SGS2CAskItemListRt list; Read(list, header, "sAskItemListRt", __LINE__)) OnAskItemList(list);
      return true;
    case NMSG_GS_C_ComposeEquipRt:
      if (S_GS_C_ComposeEquipRt reply; Read(reply, header, "sRefineEquipRt", __LINE__)) strengthen.GetEquipComposeDlg()->OnComposeEquipRt(reply);
      return true;
    case NMSG_GS_C_EquipUpStarRt:
      if (S_GS_C_EquipUpStarRt reply; Read(reply, header, "sUpStarRt", __LINE__)) strengthen.GetEquipUpStarDlg()->OnEquipUpStarRt(reply);
      return true;
    case NMSG_GS_C_EquipSmeltRt:
      if (SGS2CC_EquipSmeltRt reply; Read(reply, header, "sEquipSmelt", __LINE__)) strengthen.GetEquipSmeltDlg()->OnEquipSmeltRt(reply);
      return true;
    case NMSG_GS_C_EquipBeSetInfoRt:
      if (SGS2CC_EquipBeSetInfoRt reply; Read(reply, header, "sBesetInfoRt", __LINE__)) strengthen.OnEquipBeSetRt(reply);
      return true;
    case NMSG_GS_C_GemTakeOffInfoRt:
      if (SCC2GS_GemTakeOffInfoRt reply; Read(reply, header, "sTakeOffRt", __LINE__)) strengthen.OnGemTakeOffRt(reply);
      return true;
    case NMSG_GS_C_GemCarveInfoRt:
      if (SGS2CC_GemCarveInfoRt reply; Read(reply, header, "sCarveRt", __LINE__)) strengthen.OnGemCarveRt(reply);
      return true;
    case NMSG_GS_C_GemCompseInfoRt:
      if (SGS2CC_GemCompseInfoRt reply; Read(reply, header, "sComposRt", __LINE__)) strengthen.OnGemComposeRt(reply);
      return true;
    case NMSG_GS_C_Quaint_JudgeRt:
      if (SGS2CC_DoJudgeObjRt reply; Read(reply, header, "sJudgeRt", __LINE__)) {
        // The result and the item go to the equipment tip together, so it can show the outcome
        // without looking the item up in the store.
        ui.m_UIEquipTip.OnJudgeResult(reply.m_Result, reply.m_Item);
      } else {
        // The one item case that writes its own log line when the record cannot be read.
        gx::GxLog("CClientItemSystem::DealClientItemMessage NMSG_GS_C_Quaint_JudgeRt");
      }
      return true;
    case NMSG_GS_C_ItemInfoResponse:
      if (SItemInfoResponseCmd response; Read(response, header, "response", __LINE__)) {
        // The item in the reply is shown as a tip by the chat dialog; nothing is put into the item
        // store.
        ui.m_ChatTotalDlg.ShowLinkItemTip(response.m_Item);
      }
      return true;
    default:
      return false;
  }
}

void CSmGameLayer::OnPanelItems(const SGS2CC_ApplyPanelItemReturn& panel) {
  const uint8_t type = panel.m_PanelInfo.m_Panel;
  CCItemCenter* items = GetItemCenter();
  // The fate-soul bag is kept in the game state and not in the item store, so it is handled before
  // the test for a missing store and works without one.
  if (type == kItemPanel_MingGeBag) {
    g_GameData.ApplySoulBag(panel);
    return;
  }
  // Panels the item store keeps; any other changes nothing.
  const bool kept = type == kItemPanel_Bag || IsEquipPanel(type) || type == kItemPanel_MingGeWorn ||
                    type == kItemPanel_CheckEquip || type == kItemPanel_CheckMingGe;
  // A panel of another type, or a missing item store, ends the call without a log line and without
  // touching any window.
  if (!kept || items == nullptr) return;
  // The store takes the items first: the badge count and the check window's refresh below are
  // given no items of their own.
  items->OnApplyPanelItemReturn(panel);
  // New worn equipment can change how many companions need refining, so the badge is counted
  // again. The bag and the worn fate-souls also reach this point but refresh no window here.
  if (IsEquipPanel(type)) {
    GetUIRoot().m_UIMainUp.SetMenuBadge(GetUIRoot().m_UIRoleWnd.GetBuddyNumWhoNeedRefine());
  } else if (type == kItemPanel_CheckEquip || type == kItemPanel_CheckMingGe) {
    // Both panels of a checked role share one window, so either of them refreshes it.
    GetUIRoot().m_UICheckRoleWnd.RefreshEquipPanel();
  }
}

void CSmGameLayer::OnAskItemList(const SGS2CAskItemListRt& list) {
  CSmUIBase& ui = GetUIRoot();
  // The same list message serves several dialogs, and the purpose alone tells which one gets it. A
  // purpose outside the five known values is dropped without a trace.
  switch (list.m_Purpose) {
    case eAskItem_Compose: {
      CSmUIEquipComposeDlg* compose = ui.m_UIEquipStrongDlg.GetEquipComposeDlg();
      // The dialog is given the list before Refresh, which takes no argument and so could not show
      // the new items if called first.
      compose->OnAskItemListRt(list);
      compose->Refresh();
      break;
    }
    case eAskItem_DayTask: ui.m_UIDayTaskDlg.OnRewardItems(list); break;
    case eAskItem_Strengthen: ui.m_UIEquipStrongDlg.OnGemComposeItemInfo(list); break;
    case eAskItem_RewardBoard: GetUIRoot().m_ActivityRewardDlg.SetBoard(list); break;
    // Only the items are passed on here; the other receivers get the whole record.
    case eAskItem_RewardList: GetUIRoot().m_ActivityRewardDlg.OnRewardList(list.m_Items); break;
    default: break;
  }
}

/*
 * Runs the carving page around the embedded gem list. A pick stores the gem's id in m_SelGemID and
 * shows its fee, a click checks the gem and the silver and sends the request, and the reply marks
 * the element and resets the page. Only the id is kept: the record is looked up in the role window
 * at each use. BuildDlg has to run first, since it fetches the widgets the other methods draw on.
 */
#include "game/dialogs/role/CSmUIGemCarveDlg.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeShown.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// Indexed by element minus 1: pic_huo stands for element 1, pic_guang for element 5.
constexpr const char* kCarveElementImages[CSmUIGemCarveDlg::kElements] = {"pic_huo", "pic_shui", "pic_feng", "pic_lei",
                                                                         "pic_guang"};

}  // namespace

CSmUIGemCarveDlg::CSmUIGemCarveDlg() { SetTouchEnable(true); }

// The list is a member that hangs under a layout label, so it is detached before it is destroyed;
// otherwise the label would keep a pointer to a dead child.
CSmUIGemCarveDlg::~CSmUIGemCarveDlg() {
  if (m_GemSel.getParent() != nullptr) m_GemSel.removeFromParentAndCleanup(true);
}

bool CSmUIGemCarveDlg::BuildDlg() {
  if (!BuildByXml("diaozhuo.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pChildLabel = GetLabel("lab_child");
  m_GemSel.BuildDlg();
  if (m_pChildLabel != nullptr) m_pChildLabel->addChild(&m_GemSel);
  m_pActionButton = GetMenuItem("bt_shengpin");
  m_pGemButton = GetMenuItem("gol1");
  RegisterCallFunc("bt_shengpin", gx::gxSelector(&CSmUIGemCarveDlg::OnCarveClicked));
  m_pFeeLabel = GetLabel("lib_mingzi1");
  for (int i = 0; i < kElements; ++i) m_pElementImage[i] = FindWnd(kCarveElementImages[i]);
  return true;
}

void CSmUIGemCarveDlg::ClearElementEffects() {
  for (gx::GxNode* image : m_pElementImage) {
    if (image != nullptr) SetNodeEffect(image, -1, kEffectZOrder, 0, kEffectTag, 0);
  }
}

void CSmUIGemCarveDlg::ShowDlg(bool show) {
  setVisible(show);
  if (show) {
    SetButtonEnabled(m_pGemButton, false);
    m_GemSel.SetPickCount(1, CSmGemSelDlg::kCarveMode, true);
    if (m_pGemButton != nullptr) SetItemIconInfo(m_pGemButton, nullptr, 0);
    ClearElementEffects();
    SetButtonEnabled(GetMenuItem("gol11"), false);
  }
  m_GemSel.ShowDlg(show, 1, CSmGemSelDlg::kCarveMode);
}

// Leaves the element images alone, so the mark set by OnGemCarveRt outlives the reset and goes at
// the next pick or ShowDlg(true).
void CSmUIGemCarveDlg::ResetDlg() {
  m_GemSel.ShowDlg(true, 1, CSmGemSelDlg::kCarveMode);
  ClearGem();
}

void CSmUIGemCarveDlg::ClearGem() {
  if (m_pFeeLabel != nullptr) SetTTFLabelText(m_pFeeLabel, "%s", "0");
  m_SelGemID = CSmGemSelDlg::kNoGem;
  if (m_pGemButton != nullptr) SetItemIconInfo(m_pGemButton, nullptr, 0);
  m_GemSel.ClearSelected();
}

// The fee is m_FiveValues[3], the same value OnCarveClicked checks against the silver. If the bag
// has no such gem, the fee label keeps its text.
void CSmUIGemCarveDlg::OnGemSelected(unsigned long long id) {
  m_SelGemID = id;
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  const SGLItemInfo* gem = role != nullptr ? role->GetItemByID_ItemPanel(id) : nullptr;
  if (gem != nullptr && m_pFeeLabel != nullptr) SetTTFLabelText(m_pFeeLabel, "%u", gem->m_FiveValues[3]);
  if (m_pGemButton != nullptr) SetItemIconInfo(m_pGemButton, gem, 0);
  ClearElementEffects();
}

void CSmUIGemCarveDlg::OnCarveClicked() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  const SGLItemInfo* gem = role != nullptr ? role->GetItemByID_ItemPanel(m_SelGemID) : nullptr;
  if (gem == nullptr) {
    ShowMsgBox(UTF8ToGB18030("请先放入宝石，在进行雕琢！"));
    return;
  }
  if (!HasSilverFor(GetSceneHooks().GetPlayerInfo(), gem->m_FiveValues[3])) {
    ShowMsgBox(UTF8ToGB18030("银两不足，不能雕琢！"));
    return;
  }
  SGS2CC_GemCarveInfo request;
  request.m_ItemID = gem->m_ItemID;
  SendMsgClientToGameServer(NMSG_C_GS_GemCarveInfo, request, false);
  // The reply is applied to the gem in m_SelGemID, so the pick must not change while the answer is
  // pending.
  m_GemSel.SetRowsEnabled(false, true);
}

void CSmUIGemCarveDlg::OnGemCarveRt(const SGS2CC_GemCarveInfoRt& reply) {
  const uint8_t element = reply.m_CarveElement;
  if (reply.m_Result == 1) {
    // Elements count from 1, images from 0: element 3 marks m_pElementImage[2], while 0 or 6 marks
    // none.
    if (element >= 1 && element <= kElements && m_pElementImage[element - 1] != nullptr) {
      SetNodeEffect(m_pElementImage[element - 1], kCarvedEffect, kEffectZOrder, 0, kEffectTag, 0);
    }
    CSmUIRoleWnd* role = GetOwnRoleWnd();
    SGLItemInfo* gem = role != nullptr ? role->GetItemByID_ItemPanel(m_SelGemID) : nullptr;
    if (gem != nullptr) {
      gem->m_CarveElement = element;
      role->RefreshItemPage();
    }
  }
  ResetDlg();
}

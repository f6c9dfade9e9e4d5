// The VIP privileges: the header of the player's standing, the three pages
// around the level shown, their turns, the package claim and the way back.
#include "game/dialogs/shops/CSmUINewVipRightsShow.h"

#include <algorithm>
#include <optional>

#include "game/data/TextFormat.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/dialogs/shops/VipStanding.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr float kRightsPageGap = 20;
constexpr int kScrollZ = 5;
constexpr uint8_t kLevelPackageKind = 2;
constexpr int kEquipKind = 1;
const gx::GxPoint kTipPos(90, 200);
constexpr int kFashionBackToRights = 2;

}  // namespace

// The pages and the paged window are members: they leave the node tree
// before they go.
CSmUINewVipRightsShow::~CSmUINewVipRightsShow() {
  // This body runs before the members are destroyed, and the members go before the base class, so
  // a parent that still held one of them would keep a pointer to a dead object. A member that was
  // never added has no parent and is skipped.
  for (gx::GxNode* member : {static_cast<gx::GxNode*>(&m_Pages[0]), static_cast<gx::GxNode*>(&m_Pages[1]),
                             static_cast<gx::GxNode*>(&m_Pages[2]), static_cast<gx::GxNode*>(&m_ScrollWnd)}) {
    if (member->getParent() != nullptr) member->removeFromParentAndCleanup(true);
  }
}

// The tips are only pointed at, not owned. Either may be null, and OnGold checks for that before
// using one.
void CSmUINewVipRightsShow::SetTips(CSmUIItemTip* itemTip, CSmUIItemTip* equipTip) {
  m_pItemTip = itemTip;
  m_pEquipTip = equipTip;
}

bool CSmUINewVipRightsShow::BuildDlg() {
  if (!BuildByXml("ui_vipTeQuan.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUINewVipRightsShow::OnClose));
  for (CSmUINewVipRightsShowSub& page : m_Pages) {
    page.SetOwner(this);
    page.BuildDlg();
  }
  m_ScrollWnd.init();
  // The order fixes each page's role for RefreshPages: page 0 holds the level before, page 1 the
  // level shown and page 2 the level after.
  m_ScrollWnd.InitWithWnds(&m_Pages[0], &m_Pages[1], &m_Pages[2], kRightsPageGap);
  m_ScrollWnd.SetHandlerAndCallFunc(this, static_cast<gx::SEL_CALLFUNC>(&CSmUINewVipRightsShow::RefreshPages),
                                    static_cast<gx::SEL_CALLFUNC>(&CSmUINewVipRightsShow::OnTurnPrev),
                                    static_cast<gx::SEL_CALLFUNC>(&CSmUINewVipRightsShow::OnTurnNext));
  RegisterShowInheritNode(&m_ScrollWnd);
  if (gx::GxNode* root = GetRootWnd()) root->addChild(&m_ScrollWnd, kScrollZ);
  // The frame from the layout serves as a position marker: the paged window takes its place and
  // the frame itself is hidden.
  if (gx::GxNode* frame = FindWnd("bg_di")) {
    m_ScrollWnd.setPosition(frame->getPosition());
    frame->setVisible(false);
  }
  vipstanding::SetUtf8Text(GetLabel("lab_zi1"), "您当前的级别是");
  SetLabelText(GetLabel("lab_zi4"), "%s", "");
  // RefreshHeader writes through these four labels on each showing, so they are looked up once
  // here.
  m_pNeeded = GetLabel("lab_zi5");
  m_pLevel = GetLabel("lab_zi2");
  m_pNextLevel = GetLabel("lab_zi6");
  m_pProgress = GetLabel("lab_zi3");
  return true;
}

// The background and the top bar follow real changes only. The recharge dialog may hide this one
// when it is already hidden, and that call must not touch them. The comparison has to come before
// the base call, while isVisible still gives the old state.
void CSmUINewVipRightsShow::setVisible(bool visible) {
  if (visible != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(visible, true);
      ui->m_UIMainUp.SetBarHidden(visible, true);
    }
  }
  CSmUIXMLBase::setVisible(visible);
}

void CSmUINewVipRightsShow::ShowDlg(bool keepPage) {
  if (!keepPage) {
    // A player at level 3 sees page 4, one without VIP sees page 1, and one at level 10 stays on
    // 10 because min(11, 10) is 10.
    m_nPageLevel = vipstanding::IsTrialVip() ? 1 : std::min(vipstanding::VipLevel() + 1, vipstanding::kTopLevel);
  }
  RefreshHeader();
  RefreshPages();
  setVisible(true);
}

void CSmUINewVipRightsShow::RefreshHeader() {
  // A trial counts as level 0 here, so its header counts towards level 1.
  const int level = vipstanding::IsTrialVip() ? 0 : vipstanding::VipLevel();
  SetLabelText(m_pLevel, "%d", level);
  gx::GxNode* bar = GetImage("pic_lan");
  gx::GxNode* nextMark = FindWnd("lab_zi4");
  // At the top level there is nothing left to reach: the texts about the next level are emptied,
  // and the progress shows the top threshold against itself with a full bar.
  if (level >= vipstanding::kTopLevel) {
    SetLabelText(m_pNeeded, "%s", "");
    if (nextMark != nullptr) nextMark->setVisible(false);
    SetLabelText(m_pNextLevel, "%s", "");
    if (const std::optional<int> top = vipstanding::Threshold(vipstanding::kTopLevel)) {
      SetLabelText(m_pProgress, "%d/%d", *top, *top);
    }
    if (bar != nullptr) bar->setScaleX(1.0f);
    return;
  }
  // Shows the mark again in case an earlier refresh at the top level hid it.
  if (nextMark != nullptr) nextMark->setVisible(true);
  SetLabelText(m_pNextLevel, "%d", level + 1);
  const std::optional<int> next = vipstanding::Threshold(level + 1);
  // Without a threshold there is no sum to work out, so the recharge text, bar and progress are
  // left as they are.
  if (!next) return;
  const int threshold = *next;
  // A negative total counts as 0. With 300 recharged and a threshold of 1000, the header asks for
  // 700 more and shows 300/1000; a total past the threshold asks for 0, not a negative sum.
  const int total = std::max(vipstanding::RechargeTotal(), 0);
  vipstanding::SetUtf8Text(m_pNeeded, FormatToString("再充值：%d红钻成为", std::max(threshold - total, 0)));
  if (bar != nullptr) bar->setScaleX(vipstanding::Progress(total, threshold));
  SetLabelText(m_pProgress, "%d/%d", total, threshold);
}

void CSmUINewVipRightsShow::RefreshPages() {
  // Pages are not refilled while the window is moving. SetPage has stored the new level by then,
  // so a later call fills them from it.
  if (m_ScrollWnd.IsInAction()) return;
  // A level set from outside shows as it is; only page turns keep to 1..10.
  m_Pages[1].SetVipLevel(m_nPageLevel);
  m_Pages[1].setVisible(true);
  // Three pages serve all the levels by being refilled. At level 1 turning back is disabled and
  // page 2 gets level 2; at level 10 page 0 gets level 9 and turning on is disabled. A disabled
  // side keeps its old contents.
  const bool previous = m_nPageLevel - 1 >= 1;
  m_ScrollWnd.SetPreEnable(previous);
  if (previous) m_Pages[0].SetVipLevel(m_nPageLevel - 1);
  const bool next = m_nPageLevel + 1 <= vipstanding::kTopLevel;
  m_ScrollWnd.SetNextEnable(next);
  if (next) m_Pages[2].SetVipLevel(m_nPageLevel + 1);
  m_ScrollWnd.ResetPagePos();
}

void CSmUINewVipRightsShow::SetPage(int level) {
  // A turn back from level 1 asks for 0 and stays on 1; a turn on from 10 stays on 10.
  // SetVipShowLv stores its level without this clamp.
  m_nPageLevel = std::clamp(level, 1, vipstanding::kTopLevel);
  RefreshPages();
}

void CSmUINewVipRightsShow::OnGold(int index) {
  const SGS2CC_PackageIncludeRt::SOne* package = vipstanding::LevelPackage(m_nPageLevel);
  // The sign is tested before the cast, as a negative index would turn into a huge size_t.
  if (package == nullptr || index < 0 || static_cast<size_t>(index) >= package->m_Contents.size()) return;
  const SGLItemInfo& item = package->m_Contents[static_cast<size_t>(index)];
  const bool equipment = item.m_Kind == kEquipKind;
  CSmUIItemTip* tip = equipment ? m_pEquipTip : m_pItemTip;
  // The other tip is closed first, so an item tip and an equipment tip do not stand open together.
  // This happens even when the fitting tip is null.
  if (CSmUIItemTip* other = equipment ? m_pItemTip : m_pEquipTip) other->setVisible(false);
  if (tip == nullptr) return;
  tip->ShowItemTip(item, ITEM_TIP_VIEW);
  tip->setPosition(kTipPos);
}

void CSmUINewVipRightsShow::OnClaim() {
  // SetVipShowLv can store a level outside the range, and the cast to uint8_t below would wrap it
  // into some other index.
  if (m_nPageLevel < 1 || m_nPageLevel > vipstanding::kTopLevel) return;
  SCC2GS_PackageBuy claim;
  claim.m_Kind = kLevelPackageKind;
  // The message counts packages from 0: level 1 is sent as 0 and level 10 as 9.
  claim.m_Index = static_cast<uint8_t>(m_nPageLevel - 1);
  SendMsgClientToGameServer(NMSG_C_GS_PackageBuy, claim, false);
}

void CSmUINewVipRightsShow::OnFashion() {
  // Hiding first gives back the background and the top bar before the next dialog opens; OnClose
  // keeps the same order.
  setVisible(false);
  if (CSmUIBase* ui = GetUI()) {
    ui->m_FashionDressDlg.SetBackType(kFashionBackToRights);
    ui->m_FashionDressDlg.ShowDlg(true);
  }
}

void CSmUINewVipRightsShow::OnClose() {
  setVisible(false);
  // The way back stays: once the recharge dialog has set it, every close
  // opens the recharge dialog as the mall's recharge.
  if (m_BackType != kBackPay) return;
  if (CSmUIBase* ui = GetUI()) ui->m_UIPayDlg.OpenPayDlg(CSmUIPayDlg::kFromMall);
}

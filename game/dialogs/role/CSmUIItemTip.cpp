// The item tip: layout by mode, the use and sell actions, and the taps that
// close it.
#include "game/dialogs/role/CSmUIItemTip.h"

#include <string>

#include "game/data/CommonFunctions.h"
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/state/GameStateHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/NodePlacement.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

const gx::GxPoint g_TipPosLeftTop(90, 558);
const gx::GxPoint g_TipPosRightTop(480, 558);
const gx::GxPoint g_TipPosShopGoods(472, 518);
const gx::GxPoint g_TipPosWelfareLeft(100, 440);
const gx::GxPoint g_TipPosWelfareRight(452, 440);
const gx::GxPoint g_TipPosResultRight(550, 200);
const gx::GxPoint g_TipPosActivity(350, 200);
const gx::GxPoint g_TipPosVip(90, 200);
const gx::GxPoint g_TipPosMail(436, 400);
const gx::GxPoint g_TipPosAward(550, 400);

namespace {

// The tip is laid out upward in y from its lower edge: kBottom lies under the buttons, kGap above
// each row and kTitleGap once more above the name.
constexpr float kBottom = 20;
constexpr float kGap = 10;
constexpr float kTitleGap = 20;

float WidthOf(gx::GxNode* node) { return node != nullptr ? node->getContentSize().width : 0; }

// A UTF-8 text on a label.
void SetText(CSmLabel* label, const std::string& utf8) {
  if (label != nullptr) label->setString(utf8.c_str());
}

}  // namespace

bool IsShownNode(gx::GxNode* node) { return node != nullptr && node->isVisible(); }

// Only x changes, so both buttons keep the y they already have, and x is taken as a button's left
// edge. With width 300 and buttons of 100 and 80, the gap is (300 - 180) / 3 = 40: the first goes
// to 40, the second to 180 and ends at 260, leaving 40 on the right.
bool PlaceButtonPair(gx::GxNode* first, gx::GxNode* second, float width) {
  const bool firstShown = IsShownNode(first);
  const bool secondShown = IsShownNode(second);
  auto setX = [](gx::GxNode* node, float x) { node->setPosition(gx::GxPoint(x, node->getPosition().y)); };
  if (firstShown && secondShown) {
    const float gap = (width - WidthOf(first) - WidthOf(second)) / 3;
    setX(first, gap);
    setX(second, gap + WidthOf(first) + gap);
  } else if (firstShown) {
    setX(first, (width - WidthOf(first)) / 2);
  } else if (secondShown) {
    setX(second, (width - WidthOf(second)) / 2);
  }
  return firstShown || secondShown;
}

CSmUIItemTip::CSmUIItemTip() { SetTouchEnable(true); }

// A failed layout returns before any handler is registered, so the caller has to heed the result.
bool CSmUIItemTip::BuildDlg() {
  if (!BuildByXml("ui_ItemTip.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmUIItemTip::Hide));
  RegisterCallFunc("bt_use", gx::gxSelector(&CSmUIItemTip::OnUseClicked));
  RegisterCallFunc("bt_drop", gx::gxSelector(&CSmUIItemTip::OnDropClicked));
  if (CSmMenu* menu = GetMenu(true)) menu->setHandlerPriority(kMenuPriority);
  return true;
}

float CSmUIItemTip::LayoutWidth() {
  gx::GxNode* root = GetRootWnd();
  return root != nullptr ? root->getContentSize().width : 0;
}

// h is the running y of the next row, and what it has reached at the end becomes the window's
// height. Each text therefore has to be set before its height is added. For example, with a button
// 40 high, a price of 20, a description of 60 and a name of 24, the rows start at 70, 100 and 170,
// and the height is 224.
void CSmUIItemTip::ShowItemTip(const SGLItemInfo& item, int mode) {
  m_ItemInfo = item;
  const float w = LayoutWidth();
  gx::GxMenuItem* use = GetMenuItem("bt_use");
  gx::GxMenuItem* drop = GetMenuItem("bt_drop");
  SetY(use, kBottom);
  SetNodeShown(GetMenuItem("bt_sell"), false);
  const float buttonRow = HeightOf(use) + kGap;
  // The button row is counted in advance and taken back below when PlaceButtonPair finds neither
  // button shown: with a button 40 high, h starts at 70 and falls back to 20.
  float h = kBottom + buttonRow;

  // A record whose panel is kItemPanel_NoItemID counts as shop goods: it gets no sell button in
  // shop mode, and its price reads in ingots.
  const bool shopGoods = item.m_Panel == kItemPanel_NoItemID;
  SetNodeShown(use, mode == ITEM_TIP_OWN && item.m_Sellable != 0);
  SetNodeShown(drop, mode == ITEM_TIP_OWN || (mode == ITEM_TIP_SHOP && !shopGoods));
  // Visibility has to be settled before this call, since PlaceButtonPair places only shown buttons
  // and its result decides whether the row takes up height.
  if (!PlaceButtonPair(use, drop, w)) h -= buttonRow;

  CSmLabel* price = GetLabel("label_price");
  const bool priced = item.m_Priced != 0 && mode != ITEM_TIP_PLAIN;
  SetNodeShown(price, priced);
  if (priced) {
    // Shop goods cost ingots; everything else sells for silver.
    SetText(price, FormatToString(shopGoods ? "售价 %d元宝" : "售价 %d银两", static_cast<int>(item.m_SalePrice)));
    SetY(price, h);
    h += HeightOf(price) + kGap;
  }
  CSmLabel* description = GetLabel("label_description");
  // The record's strings are GB18030 while the labels take UTF-8, so each is converted on its way
  // to the screen.
  SetText(description, GB18030ToUTF8(item.m_strDesc));
  SetY(description, h);
  // The height comes from the text just rendered, so a longer description pushes the name up and
  // makes the window taller.
  if (description != nullptr) h += description->getTextureRect().size.height;
  h += kGap;
  CSmLabel* name = GetLabel("label_name");
  SetText(name, GB18030ToUTF8(item.m_strName));
  SetY(name, h);
  h += HeightOf(name) + kGap + kTitleGap;

  SetNodeShown(GetMenuItem("bt_close"), false);
  SetWndSize(gx::GxSize(w, h));
  setVisible(true);
}

// With the use button hidden this only closes the tip. Otherwise experience items and five-element
// stones go through a question, and other items are requested at once; both ways end by hiding the
// tip, except when the hero is refused.
void CSmUIItemTip::OnUseClicked() {
  if (!IsShownNode(GetMenuItem("bt_use"))) {
    Hide();
    return;
  }
  const bool exp = IsExpItem(m_ItemInfo.m_Kind, m_ItemInfo.m_SubKind);
  if (exp || IsWuXingShi(m_ItemInfo.m_Kind, m_ItemInfo.m_SubKind)) {
    CSmUIRoleWnd* role = GetOwnRoleWnd();
    const int buddy = role != nullptr ? role->GetBuddyExcelID() : -1;
    // The sign is tested before the cast because -1, meaning no companion, would turn into
    // 4294967295 and be compared as a real id.
    if (buddy >= 0 && static_cast<uint32_t>(buddy) == GetGameStateHooks().GetSelfBuddyExcelID()) {
      ShowMsgBox(UTF8ToGB18030("主角无法使用该道具!"));
      return;
    }
    // The question names the companion shown (no name and id −1 when none
    // is): the answer uses that one, whoever the role window shows by then.
    const std::string who = role != nullptr ? GB18030ToUTF8(role->GetBuddyName()) : std::string();
    // The names become UTF-8 to fit the UTF-8 format text; the finished question is turned back
    // into GB18030 for the message box.
    const std::string what = GB18030ToUTF8(m_ItemInfo.m_strName);
    const std::string question =
        exp ? FormatToString("确实要对伙伴[%s]使用[%s]么？请注意，伙伴使用[%s]增加经验，等级无法超过主角等级",
                             who.c_str(), what.c_str(), what.c_str())
            : FormatToString("确实要对伙伴[%s]使用[%s]么？伙伴使用[%s]后将重新获得随机五行属性", who.c_str(),
                             what.c_str(), what.c_str());
    // The id is copied for the answer, as the tip may describe another item by the time the
    // question is confirmed.
    const unsigned long long itemID = m_ItemInfo.m_ItemID;
    ShowMsgBox(UTF8ToGB18030(question), true, [itemID, buddy] { SendUse(itemID, static_cast<uint32_t>(buddy)); });
  } else {
    UseItem();
  }
  Hide();
}

// Without a role window the companion id is -1, sent as the unsigned 4294967295.
void CSmUIItemTip::UseItem() {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  SendUse(m_ItemInfo.m_ItemID, static_cast<uint32_t>(role != nullptr ? role->GetBuddyExcelID() : -1));
}

void CSmUIItemTip::SendUse(unsigned long long itemID, uint32_t buddyExcelID) {
  SCC2GS_Item_UseItem request;
  request.m_ItemID = itemID;
  request.m_BuddyExcelID = buddyExcelID;
  SendMsgClientToGameServer(NMSG_C_GS_Item_UseItem, request, false);
}

// The OK handler captures this and OnSellConfirmed reads m_ItemInfo only then, so the tip object
// has to outlive the open box. Hiding it straight away does no harm, because hiding leaves the
// record in place.
void CSmUIItemTip::OnDropClicked() {
  if (IsShownNode(GetMenuItem("bt_drop"))) {
    ShowMsgBox(UTF8ToGB18030("确实要出售该道具？"), true, [this] { OnSellConfirmed(); });
  }
  Hide();
}

void CSmUIItemTip::OnSellConfirmed() {
  // The shop takes the id's two halves, low first.
  const unsigned long long id = m_ItemInfo.m_ItemID;
  // An id of 0x0000000500000007 is passed as 7, then 5.
  if (CSmUIBase* ui = GetUI()) ui->m_UINpcShop.SellItem(static_cast<uint32_t>(id), static_cast<uint32_t>(id >> 32));
}

// The tutorial can object in two ways: by clearing allow when told of the touch, or by its current
// step's cut state. Either leaves the tip open; without a UI root there is nobody to ask and the
// tip hides.
void CSmUIItemTip::HideOnOutsideTouch() {
  bool allow = true;
  CSmUIBase* ui = GetUI();
  if (ui != nullptr) ui->m_UINewHand.OnControlTouched("NewHandError", allow, nullptr);
  if (!allow) return;
  if (ui != nullptr && ui->m_UINewHand.GetCurStepCutState()) return;
  Hide();
}

// A touch inside the panel is claimed, so its end reaches gxTouchEnded, which does the hiding. One
// outside is dealt with here and left unclaimed, and a hidden tip ignores touches altogether.
bool CSmUIItemTip::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  if (!isVisible()) return false;
  if (IsTouchInRootWnd(touch->getLocation())) return true;
  HideOnOutsideTouch();
  return false;
}

void CSmUIItemTip::gxTouchEnded(gx::GxTouch*, gx::GxEvent*) { Hide(); }

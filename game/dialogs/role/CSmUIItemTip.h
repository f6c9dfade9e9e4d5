#pragma once

#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"
#include "gx/base/GxGeometry.h"

// How a tip was opened, which decides its buttons: from the own bag or
// equipment, from the NPC shop, with no buttons (and, for the item tip, no
// price), or view only. Callers pass 0 to 3 only.
enum EItemTipMode {
  ITEM_TIP_OWN = 0,
  ITEM_TIP_SHOP = 1,
  ITEM_TIP_PLAIN = 2,
  ITEM_TIP_VIEW = 3,
};

// Top-left corners where the opening dialogs put a tip (position = anchor x,
// anchor y − the tip's height).
extern const gx::GxPoint g_TipPosLeftTop;
extern const gx::GxPoint g_TipPosRightTop;
extern const gx::GxPoint g_TipPosShopGoods;
extern const gx::GxPoint g_TipPosWelfareLeft;
extern const gx::GxPoint g_TipPosWelfareRight;
extern const gx::GxPoint g_TipPosResultRight;
extern const gx::GxPoint g_TipPosActivity;
extern const gx::GxPoint g_TipPosVip;
extern const gx::GxPoint g_TipPosMail;
extern const gx::GxPoint g_TipPosAward;

// The item tip ("ui_ItemTip.layout"): a floating panel describing one item
// that is neither equipment nor a gem, laid out upward from its buttons and
// sized to its text, and the base of the equipment and gem tips. Every
// action works on the tip's own copy of the record, which stays after the
// tip hides (for a confirmation's OK). A tap anywhere hides it, unless the
// tutorial holds the screen; the caller places it after ShowItemTip.
class CSmUIItemTip : public CSmUIXMLBase {
 public:
  static constexpr int kMenuPriority = -1800000001;

  CSmUIItemTip();

  virtual bool BuildDlg();
  // Copies the record, lays the tip out for the mode and shows it.
  virtual void ShowItemTip(const SGLItemInfo& item, int mode);

  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;

  // Use: experience items and five-element stones ask first and go to the
  // companion shown in the role window (never to the own hero).
  void OnUseClicked();
  // The use request for the companion named: the one shown now by default.
  void UseItem();
  // Sell, after a question.
  void OnDropClicked();
  void OnSellConfirmed();

  const SGLItemInfo& GetItemInfo() const { return m_ItemInfo; }
  // The use request (30314) of an item for a companion's table id.
  static void SendUse(unsigned long long itemID, uint32_t buddyExcelID);

 protected:
  void Hide() { setVisible(false); }
  // A touch outside the tip hides it unless the tutorial holds the screen.
  void HideOnOutsideTouch();
  float LayoutWidth();

  SGLItemInfo m_ItemInfo;
};

// A shown node of the tip (false for null or hidden).
bool IsShownNode(gx::GxNode* node);
// Places a pair of buttons in a row of width w: both shown side by side with
// equal gaps, one shown centred; false when neither is shown.
bool PlaceButtonPair(gx::GxNode* first, gx::GxNode* second, float width);

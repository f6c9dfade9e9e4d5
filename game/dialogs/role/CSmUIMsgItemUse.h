#pragma once

#include "game/ui/CSmUIXMLBase.h"

// The item-use box ("ui_MsgItemUse.layout"): uses a stacked bag item on the
// companion the role window shows, one unit or the whole stack, with the
// item tip's use request. The opener sets the item and shows the box; it
// hides after using the whole stack, after the last unit and when its item
// has left the bag. The bag changes when the server answers.
class CSmUIMsgItemUse : public CSmUIXMLBase {
 public:
  static constexpr unsigned long long kNoItem = ~0ULL;

  CSmUIMsgItemUse();

  bool BuildDlg();
  void SetItemID(unsigned long long itemID) { m_ItemID = itemID; }
  unsigned long long GetItemID() const { return m_ItemID; }

  void OnCloseClicked() { setVisible(false); }
  // One request per unit of the stack, then hidden.
  void OnUseAllClicked();
  // One request; hidden when that was the stack's last unit.
  void OnUseOneClicked();

 private:
  // The stack count of the item in the bag; -1 (the item forgotten and the
  // box hidden) when it is not there.
  int StackInBag();
  static void SendUse(unsigned long long itemID);

  unsigned long long m_ItemID = kNoItem;
};

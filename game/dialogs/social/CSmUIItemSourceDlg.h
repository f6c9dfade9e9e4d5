#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/dialogs/social/ChatPeerDialogs.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUIXMLScrollBase;

// The item-link picker ("ui_ItemSourceDlg.layout"): the bag's items as a
// grid of six icons a row with their quality frames. A touched icon becomes
// the link record (name, quality, item type id), handed to the dialog that
// opened the picker (open type 0: the UI root's chat window, which inserts
// it), and the picker hides.
// An item that left the bag meanwhile hands on nothing; the grid is counted
// again instead.
class CSmUIItemSourceDlg : public CSmUIXMLBase, public CChatItemLinkPicker {
 public:
  static constexpr int kColumns = 6;
  static constexpr int kSpriteTag = 151;
  static constexpr int kChatWindow = 0;

  bool BuildDlg();
  void setVisible(bool visible) override;
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  void OnIconClicked(gx::GxObject* sender);
  // The link record of the bag's first item of the type; its name, or ""
  // (the record unchanged) when the bag has none.
  std::string MakeLinkInfo(uint32_t typeID);

  void SetOpenType(int type) override { m_nOpenType = type; }
  void Show() override { setVisible(true); }
  const SItemLinkInfo& GetLinkInfo() override { return m_LinkInfo; }

 private:
  void RefreshGrid();

  CSmUIXMLScrollBase* m_pList = nullptr;
  SItemLinkInfo m_LinkInfo;
  int m_nOpenType = -1;
  // The item type each shown button stands for (the node's own user data
  // holds its window kind).
  std::map<gx::GxNode*, uint32_t> m_TypeOfButton;
};

#pragma once

#include <cstdint>

#include "game/ui/CSmUIXMLBase.h"

class CSmUIXMLScrollBase;
struct STeamPlayerInfo;

// The team dungeon's header ("ui_DuoRenFuBen4.layout"): one row per team
// member with the name, the HP of the member's figure in the scene and the
// member's share of the team's damage, read from the team system at every
// refresh. It slides aside to a strip and back; the slide and its home
// position survive hiding.
class CSmUITeamHeader : public CSmUIXMLBase {
 public:
  bool BuildDlg();
  void setVisible(bool visible) override;
  void tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell*) override {}
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  // One row per member, shown or not.
  void RefreshList();
  // The member of the row, or null.
  static STeamPlayerInfo* GetMemberInfo(unsigned row);
  // The member's share of the team's damage in whole percent.
  static int GetDamagePercent(uint32_t globalID);
  void OnToggleClicked();

  bool IsCollapsed() const { return m_bCollapsed; }

 private:
  CSmUIXMLScrollBase* m_pList = nullptr;
  bool m_bCollapsed = false;
  bool m_bHomeKept = false;
  gx::GxPoint m_Home;
};

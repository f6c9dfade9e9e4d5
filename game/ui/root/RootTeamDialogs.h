#pragma once

#include "game/dialogs/social/TeamDialogOps.h"

class CSmUITeamHeader;

// The root's team dialogs as the team system reaches them: the team
// header's member list.
class CRootTeamDialogs : public CTeamDialogOps {
 public:
  explicit CRootTeamDialogs(CSmUITeamHeader& header) : m_Header(header) {}
  void RefreshList() override;

 private:
  CSmUITeamHeader& m_Header;
};

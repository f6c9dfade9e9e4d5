#pragma once

#include <cstdint>
#include <map>

#include "game/scene/ScenePlayerInfo.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUIXMLScrollBase;

// The expedition team's invitation ("ui_DuoRenFuBen3.layout"): the player
// picks one of the players standing on the map and invites him through the
// team system, which reports the outcome in the chat. The players are a
// snapshot taken when the team room opens the dialog. Of the three source
// tabs only the nearby players have content: the friend and guild tabs are
// disabled and list nobody. Tab and selected row survive closing.
class CSmUITeamInvite : public CSmUIXMLBase {
 public:
  enum ETab { kNearbyTab = 0, kFriendTab = 1, kGuildTab = 2 };

  // False without the layout or its "line_Logo" zoom image.
  bool BuildDlg();
  // Takes the player figures of the current scene, the own one among them,
  // leaving out those of level 0.
  void CollectNearbyPlayers();
  // Showing reloads the list first, also when already shown.
  void setVisible(bool visible) override;
  void RefreshList();
  // The record of the row-th nearby player (ascending global id), or null.
  const SScenePlayerInfo* GetPlayerInfo(int row) const;
  // Nothing supplies friends or guild members: always null.
  static const SScenePlayerInfo* GetFriendInfo(int /*row*/) { return nullptr; }
  static const SScenePlayerInfo* GetGuildMemberInfo(int /*row*/) { return nullptr; }

  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  void OnNearbyTabClicked() { SelectTab(kNearbyTab); }
  void OnFriendTabClicked() { SelectTab(kFriendTab); }
  void OnGuildTabClicked() { SelectTab(kGuildTab); }
  void OnInviteClicked();
  void OnCloseClicked();

  int GetTab() const { return m_nTab; }
  int GetSelectedRow() const { return m_nSelectedRow; }
  const std::map<uint32_t, SScenePlayerInfo>& GetNearbyPlayers() const { return m_NearbyPlayers; }

 private:
  void SelectTab(int tab);

  CSmUIXMLScrollBase* m_pList = nullptr;
  int m_nTab = kNearbyTab;
  int m_nSelectedRow = 0;
  std::map<uint32_t, SScenePlayerInfo> m_NearbyPlayers;
};

#pragma once

#include <array>
#include <cstdint>

#include "game/dialogs/missions/TeamRoomChat.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/TeamRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
}  // namespace gx
class CAtEffectPlayer;
class CItemTips;
class CSmLabel;
class CSmUITeamInvite;
struct STeamRoomReadyReturn;

// The team room of a team expedition ("ui_DuoRenFuBen2.layout"): the
// team's dungeon with its experience and silver rewards and up to four drop
// items, three places with each member's figure, name, level, runs taken
// part in, fighting power and ready mark, and the buttons to get ready,
// withdraw, start (the captain), remove a member, invite players and leave.
// The team itself is the team system's; the room reads it and sends its
// ready and start requests (30072). The team's chat in the room's lower part
// is a component of its own, to which the room hands its chat buttons and
// rows.
class CSmUIEyptCreate : public CSmUIXMLBase {
 public:
  static constexpr int kPlaces = 3;
  static constexpr int kRewardButtons = 4;
  static constexpr int kPlaceEffect = 81;
  // 30072's kinds.
  static constexpr uint8_t kStart = 0;
  static constexpr uint8_t kReady = 1;
  static constexpr uint8_t kWithdraw = 2;

  bool BuildDlg();
  // The item tips the reward buttons open.
  void SetItemTips(CItemTips* tips) { m_pTips = tips; }
  // The invitation dialog bt_yaoqing opens.
  void SetInviteDialog(CSmUITeamInvite* invite) { m_pInvite = invite; }
  CTeamRoomChat& GetChat() { return m_Chat; }
  // Showing brings the dead-war background, hides the top bar and redraws
  // the room.
  void setVisible(bool visible) override;

  void SetMissionInfo(const SGodMissionInfo& mission) { m_MissionInfo = mission; }
  const SGodMissionInfo& GetMissionInfo() const { return m_MissionInfo; }
  // Rewards, places and the dungeon's name.
  void RefreshRoomInfo();
  // The three places and the buttons.
  void RefreshMembers();
  // The server's answer to the own ready or withdraw request (35072).
  void OnReadyResult(const STeamRoomReadyReturn& reply);
  bool IsReady() const { return m_IsReady; }

  // The member of place 0 to 5: the team's record, else one made from the
  // game layer's player record; null for an empty place.
  const STeamPlayerInfo* GetSlotMember(int place);

  // Button handlers.
  void OnStartClicked();
  void OnCancelReadyClicked();
  void OnCloseClicked();
  void OnKickClicked(gx::GxObject* sender);
  void OnRewardClicked(gx::GxObject* sender);
  void OnInviteClicked();
  // The chat's buttons and rows.
  void OnSendClicked() { m_Chat.OnSendClicked(); }
  void OnEmoticonClicked() { m_Chat.OnEmoticonClicked(); }
  void OnVoiceChatClicked(gx::GxObject* sender) { m_Chat.OnVoiceChatClicked(sender); }
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override { m_Chat.OnScrollWndScroll(row, index); }
  // The emoticon picker's choice for the room's input.
  void InsertEmoticon() { m_Chat.InsertEmoticon(); }

 private:
  struct SPlace {
    gx::GxNode* m_pRole = nullptr;
    gx::GxNode* m_pLock = nullptr;
    CSmLabel* m_pName = nullptr;
    CSmLabel* m_pLevel = nullptr;
    CSmLabel* m_pText = nullptr;
    gx::GxLabelBMFont* m_pPower = nullptr;
    gx::GxNode* m_pPowerPicture = nullptr;
    gx::GxNode* m_pReady = nullptr;
    gx::GxMenuItem* m_pKick = nullptr;
  };
  struct SRewardButton {
    gx::GxMenuItem* m_pButton = nullptr;
    gx::GxPoint m_At;
  };

  void BuildPlace(int n);
  void ShowMissionReward();
  void SetRewardIcon(int k, const SGLItemInfo* item);
  void ShowPlace(SPlace& place, const STeamPlayerInfo* member, bool ready);
  void RefreshButtons();
  void SendEnterRoom(uint8_t kind);
  const SGLItemInfo* GetDropItem(int k) const;
  // The drop's tip by its kind, placed beside the rewards.
  void ShowRewardTip(const SGLItemInfo& item);

  SGodMissionInfo m_MissionInfo;
  bool m_IsReady = false;
  std::array<SRewardButton, kRewardButtons> m_Rewards{};
  std::array<SPlace, kPlaces> m_Places{};
  // The member record made from the game layer, shared by all places.
  STeamPlayerInfo m_LocalMember;
  CItemTips* m_pTips = nullptr;
  CSmUITeamInvite* m_pInvite = nullptr;
  CTeamRoomChat m_Chat;
};

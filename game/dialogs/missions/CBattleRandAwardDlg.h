#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}  // namespace gx
class CItemTips;
class CSmLabel;

// The card-flip award after a won stage ("ui_ZhanDouFanPai.layout"): six
// cards face up (four items, experience, silver) chosen by the server, one
// free draw and one paid with ingots. A draw runs a highlight from card to
// card for two seconds; the server names the won card, which is marked and
// written into the draw's result row. The close ends the award step: a team
// expedition leaves the mission, the opening mission returns to the map, a
// later stage asks whether to continue.
class CBattleRandAwardDlg : public CSmUIXMLBase {
 public:
  static constexpr int kCards = 6;
  static constexpr int kRows = 5;
  // A roll step of the highlight and the roll's length.
  static constexpr float kRollStep = 0.06666667f;
  static constexpr float kRollSeconds = 2.0f;

  CBattleRandAwardDlg();

  bool BuildDlg();
  // Where the item tip lives; the item cards open it.
  void SetItemTips(CItemTips* tips) { m_pTips = tips; }
  // Shown: refreshed first.
  void setVisible(bool visible) override;
  void RefreshDlg() override;

  // Asks the server for the award set of the finished mission; nothing
  // without a mission scene.
  void RequestAward();
  // A reply of the server (35219).
  void OnRandAward(const SBattleRandAward_GS_C& award);

  // Button handlers.
  void OnCloseClicked();
  void OnStartClicked();
  void OnCardClicked(gx::GxObject* sender);

  // The roll, scheduled on the dialog.
  void StartRoll();
  void UpdateRoll(float dt);
  void NextRollCard();
  void ShowRollFrame();
  void StopRoll();

  bool IsRolling() const { return m_bRolling; }
  bool HasFreeDraw() const { return m_bFreeDraw; }
  int GetRollCard() const { return m_nRollCard; }
  const std::vector<uint32_t>& GetTakenCards() const { return m_TakenCards; }
  gx::GxMenuItem* GetCard(int index) const { return m_pCards[index]; }
  gx::GxNode* GetFrame(int index) const { return m_pFrames[index]; }
  CSmLabel* GetResultLabel(int row, int column) const { return m_pResults[row][column]; }

 private:
  void ShowAward();
  void ClearCards();
  void ShowCardTip(int index);
  bool IsCardTaken(uint32_t index) const;
  void ShowFreeResult() { ShowResultRow(0); }
  void ShowPaidResult() { ShowResultRow(1); }
  void ShowResultRow(int row);
  CSmLabel* PanelLabel(const char* name);
  void SendRequest(uint8_t type, uint8_t kind, int32_t missionId);
  bool CanPay() const;

  int m_nRollCard = 0;
  uint8_t m_byRollPhase = 2;
  float m_fRollTime = 0;
  float m_fLastStepTime = 0;
  bool m_bRolling = false;
  std::vector<uint32_t> m_TakenCards;
  bool m_bFreeDraw = true;
  SGLItemInfo m_ExpCard;
  SGLItemInfo m_SilverCard;
  SBattleRandAward_GS_C m_LastMsg;
  bool m_bBuilt = false;
  gx::GxNode* m_pFrames[kCards] = {};
  gx::GxMenuItem* m_pCards[kCards] = {};
  CSmUIXMLBase* m_pPanel = nullptr;
  CSmLabel* m_pResults[kRows][2] = {};
  CItemTips* m_pTips = nullptr;
};

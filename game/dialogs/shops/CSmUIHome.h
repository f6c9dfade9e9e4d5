#pragma once

#include <string>

#include "game/dialogs/shops/HomeGrowth.h"
#include "game/protocol/HomeRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CAtAttackPlayer;
class CAtEffectPlayer;
class CSmLabel;
class CSmUIImageZoom;

// The home ("ui_JiaYuan.layout"): the player's pet yard of five slots, the
// five rows of one list. A slot is locked until its opening level, then empty
// or holding a pet that grows by feeding and is harvested or released. The
// server decides everything; the home sends the player's choice and shows the
// answers, with each pet's growth bar, countdown and speech bubble, the
// player's cultivation value, ingots and silver and the releases left.
class CSmUIHome : public CSmUIXMLBase {
 public:
  static constexpr int kRows = SPlayerWishTreeInfoCmd::kPetCount;
  // The types of a pet request and of its answer.
  static constexpr uint8_t kPlantRequest = 1;
  static constexpr uint8_t kFeedRequest = 2;
  static constexpr uint8_t kHarvestRequest = 3;
  static constexpr uint8_t kReleaseRequest = 4;

  CSmUIHome();
  ~CSmUIHome() override;

  // Builds the layout, binds its widgets and starts the bar and countdown
  // timers; false without a layout.
  bool BuildDlg();
  void setVisible(bool show) override;
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;

  // The server's answers (37165 by type, 37168).
  void OnPetInfo(const SPlayerWishTreeInfoCmd& record);
  void OnPlantResult(const SPlayerWishTreeInfoCmd& record);
  void OnFeedResult(const SPlayerWishTreeInfoCmd& record);
  void OnHarvestResult(const SPlayerWishTreeInfoCmd& record);
  void OnReleaseResult(const SPlayerWishTreeInfoCmd& record);
  void SetSpeechTextRange(int first, int last);
  // The cultivation value, ingots and silver of the own player.
  void RefreshCurrency();

  // Buttons; the row's buttons carry its index as their tag.
  void OnCloseClicked();
  void OnSeeClicked();
  void OnNothingClicked() {}
  void OnNothingClicked(gx::GxObject*) {}
  void OnPlantClicked(gx::GxObject* sender);
  void OnFeedClicked(gx::GxObject* sender);
  void OnHarvestClicked(gx::GxObject* sender);
  void OnReleaseClicked(gx::GxObject* sender);
  void OnPetSpeakClicked(gx::GxObject* sender);

  void UpdateGrowthBars(float dt);
  void UpdateCountdowns(float dt);

  const SHomePetInfo& GetPet(int row) const { return m_Pets[row]; }
  const SHomeGrowth& GetGrowth(int row) const { return m_Growth[row]; }
  bool IsHarvestReady(int row) const { return m_bHarvestReady[row]; }
  float GetCountdown(int row) const { return m_fCountdown[row]; }
  CSmLabel* GetSpeechLabel() const { return m_pSpeechLabel; }
  // "%02d:%02d:%02d" of whole seconds.
  static std::string CountdownText(float seconds);
  // A text of the speech range, drawn with RandInt (GBK).
  std::string PickSpeechText() const;

 private:
  // The widgets of a filled row, kept with the row window.
  struct SRowWidgets {
    CSmUIXMLBase* m_pRow = nullptr;  // retained while kept
    CSmUIImageZoom* m_pGrowthBar = nullptr;
    CSmLabel* m_pGrowthLabel = nullptr;
    CSmLabel* m_pCountdownLabel = nullptr;
    gx::GxNode* m_pCountdownBg = nullptr;
    gx::GxNode* m_pGrowthFrame = nullptr;
    gx::GxMenuItem* m_pFeedButton = nullptr;
    std::string m_GrowthText;  // what the growth label shows
  };

  // A pet request of the type for the slot, with the waiting box.
  void RequestPet(uint8_t type, int slot);
  void RequestPlant(int slot) { RequestPet(kPlantRequest, slot); }
  void RequestFeed(int slot) { RequestPet(kFeedRequest, slot); }
  void RequestHarvest(int slot) { RequestPet(kHarvestRequest, slot); }
  void RequestRelease(int slot) { RequestPet(kReleaseRequest, slot); }
  void RequestRewardList();
  void OnReleaseConfirmed();
  void OnReleaseCancelled();
  void HideSpeechBubble();
  void RefreshRows();
  void KeepRow(int index, CSmUIXMLBase* row);
  void ShowGrowthWidgets(int index, bool shown);
  void ShowCountdownWidgets(int index, bool shown);
  void ReplacePetFigure(int index, gx::GxNode* speakButton, int kind);
  // The planting effect moved onto the row's new button, or let go once
  // played out.
  void FollowPlantingEffect(int index, gx::GxNode* wang);
  // The growth label and bar of the row from its shown value.
  void DrawGrowth(int index);
  void ShowReleaseCount(int count);
  // The row of a button's tag, or -1.
  static int RowOf(gx::GxObject* sender);
  // The row whose record names the slot, or -1.
  static int RowOfSlot(int slot) { return slot >= 0 && slot < kRows ? slot : -1; }

  SHomePetInfo m_Pets[kRows];
  SRowWidgets m_Rows[kRows];
  CAtEffectPlayer* m_pSlotEffects[kRows] = {};
  CAtEffectPlayer* m_pPlantEffects[kRows] = {};
  CAtAttackPlayer* m_pPetFigures[kRows] = {};
  SHomeGrowth m_Growth[kRows];
  float m_fCountdown[kRows] = {};
  bool m_bHarvestReady[kRows] = {};
  CSmUIXMLScrollBase* m_pScrollList = nullptr;
  gx::GxNode* m_pSpeechBubble = nullptr;
  CSmLabel* m_pSpeechLabel = nullptr;
  CSmLabel* m_pCultivationLabel = nullptr;
  CSmLabel* m_pIngotLabel = nullptr;
  CSmLabel* m_pSilverLabel = nullptr;
  CSmLabel* m_pReleaseCountLabel = nullptr;
  int m_nPlantedSlot = -1;
  bool m_bPlantedEffectPending = false;
  int m_nReleaseSlot = -1;
  int m_nFirstSpeechText = -1;
  int m_nLastSpeechText = -1;
};

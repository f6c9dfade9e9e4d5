#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/dialogs/battle/CBattleScreenHooks.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
class GxSprite;
}  // namespace gx

class CSmUIBattleSub;

// The full-screen dialog on which the server-computed battles are played
// back ("ui_fight.layout"): twelve fighter slots in two rows of six (side 0,
// the own side, below; side 1 above), the damage numbers and crit/dodge
// marks of each slot, the speed and skip buttons with their rules, and the
// start button of the line-up before a fight. The playback reaches it
// through its hooks (GetPresentHooks); the UI root holds it and installs
// them. Main thread only.
class CSmUIBattle : public CSmUIXMLBase {
 public:
  static constexpr int kSlotsPerSide = 6;
  // Fight states.
  static constexpr uint8_t kIdle = 0;
  static constexpr uint8_t kLineUp = 1;
  static constexpr uint8_t kFighting = 2;

  CSmUIBattle();
  ~CSmUIBattle() override;

  // Builds the layout, the slots, labels and marks; false, with a log line,
  // when the layout fails (the screen then has no windows).
  bool BuildDlg();
  // Shows or hides the dialog; either way a running intro stops.
  void setVisible(bool visible) override;
  // Stores the state, withdraws any skip permission and sets the buttons.
  void SetFightState(uint8_t state);
  uint8_t GetFightState() const { return m_FightState; }
  // All twelve slots (and the frame of each lower one) shown or hidden.
  void ShowFighterSlots(bool show);
  // Slots, info panels and skill show pictures back to their start.
  void ResetFightShow();
  // The skip button shows and skipping needs no privilege in this battle.
  void SetCanQuickEndVisible();
  bool IsCanQuickEnd() const { return m_bCanQuickEnd; }
  // A story fight may always be skipped; whoever starts one sets it.
  bool IsGutFight() const { return m_bGutFight; }
  void SetGutFight(bool gutFight) { m_bGutFight = gutFight; }
  // Stops the intro: its banners and heads hide, its pending steps go.
  void StopFightShow();
  // The restraint effects of all slots go, the hand hint hides and stops.
  void ClearRestraintEffects();

  // The slots, labels and marks by side (0 own, 1 opponent) and index
  // (0 to 5); null for any other side or index.
  CSmUIBattleSub* GetFighterSlot(uint8_t side, int index) const;
  gx::GxLabelBMFont* GetNumberLabel(uint8_t side, int index) const;
  // The mark showing the picture of the kind (1 crit, 0 dodge); null for
  // another kind, or when the picture is missing (the mark keeps its own).
  gx::GxSprite* GetHitMark(uint8_t side, int index, uint8_t kind) const;
  // Shows one slot (a lower one with its frame).
  void ShowFighterSlot(uint8_t side, int index);
  // Places the visible slots of both rows, with their labels and marks, for
  // count fighters a side (at most six), centred on the screen.
  void ArrangeSlots(int count);
  // Moves the visible slots out of the screen, above and below.
  void PlaceSlotsOffscreen();
  // Slides the visible slots in from the middle outwards, each durations
  // times the factor; each slot's home becomes its resting place.
  void SlideInSlots(float timeFactor);

  // Button handlers.
  void OnBeginFight();
  void OnBattleQuick();
  void OnBattleNormal();
  void OnQuickEnd();
  void OnTestAction() {}
  void OnTestEnd() {}

  // Seconds the versus intro takes.
  float GetIntroDuration() const { return m_fIntroDuration; }
  CBattlePresentHooks& GetPresentHooks() { return m_PresentHooks; }

  // The last line-up record (35218): own and enemy fighters, and the battle
  // kind (integer 1) and target (integer 2).
  SGodBattleNew_Prepare m_sBattlePrepareData;
  // For each place of the lower row, the index of an own fighter of the
  // line-up record; sent with the start request.
  std::vector<uint32_t> m_LineUpPositions;

 private:
  template <class T>
  using Row = std::array<T*, kSlotsPerSide>;

  // Slots stand this far apart.
  static constexpr int kSlotStep = 160;
  // The pictures of the hit marks; a mark starts with the crit one.
  static constexpr char kCritMark[] = "set:NewCommon_102 image:label_BaoJi";
  static constexpr char kDodgeMark[] = "set:NewCommon_102 image:label_ShanBi";

  // Shows or hides a window or button of the layout, when it exists.
  void ShowWnd(const char* name, bool show);
  // The screen's content size.
  float Width() const;
  float Height() const;
  void BuildNumbersAndMarks(int i);
  // The label at the centre of the node, the mark above it.
  void PlaceNumberAndMark(gx::GxNode* anchor, gx::GxLabelBMFont* label, gx::GxSprite* mark);
  void BuildSlots(int i);
  void SetLowerBigBacks(bool show);
  void SendBeginFight();
  // The player's shown level, 0 without a player record.
  static int PlayerLevel();

  uint8_t m_FightState = kIdle;
  gx::GxNode* m_pHintLabel = nullptr;
  gx::GxNode* m_pHand = nullptr;
  float m_fIntroDuration = 0.0f;
  Row<gx::GxLabelBMFont> m_NumbersA{};
  Row<gx::GxLabelBMFont> m_NumbersB{};
  Row<gx::GxNode> m_InfoImagesA{};
  Row<gx::GxNode> m_InfoImagesB{};
  Row<gx::GxSprite> m_HitMarksA{};
  Row<gx::GxSprite> m_HitMarksB{};
  Row<gx::GxNode> m_InfoPanelsA{};
  Row<gx::GxNode> m_InfoPanelsB{};
  Row<CSmUIBattleSub> m_LowerSlots{};
  Row<CSmUIBattleSub> m_UpperSlots{};
  gx::GxNode* m_pCenterBg = nullptr;
  gx::GxNode* m_pTotalBg = nullptr;
  Row<gx::GxNode> m_IntroHeadsLeft{};
  Row<gx::GxNode> m_IntroHeadsRight{};
  bool m_bGutFight = false;
  bool m_bCanQuickEnd = false;
  CBattleScreenHooks m_PresentHooks;
};

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/dialogs/battle/CBattleScreenPresenter.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
class GxRenderTexture;
class GxSprite;
}  // namespace gx

class CSmEffectForever;
class CSmEffectParticleForever;
class CSmUIBattleSub;
struct STempFightInfo;

// The full-screen dialog on which the server-computed battles are played
// back ("ui_fight.layout"): twelve fighter slots in two rows of six (side 0,
// the own side, below; side 1 above), the damage numbers and crit/dodge
// marks of each slot, the speed and skip buttons with their rules, and the
// start button of the line-up before a fight, where the player drags the
// own fighters into place with the five-element advice, and the versus
// intro of a third bout. The playback reaches it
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

  // The line-up's drags (CSmUIBattleDrag.cpp): a lower slot's frame dropped
  // on another lower slot swaps the two places, then the advice follows.
  void OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnMoveDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnEndDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  // Shows the picture of the node under the finger and hides the node;
  // null hides the picture and shows the dragged node again.
  void SetDragSnapshot(gx::GxNode* node);
  // The lower place whose frame is the node, else -1.
  int GetSlotIndexOfNode(gx::GxNode* node);
  // Swaps the fighters of two places and refreshes both slots.
  void SwapFighters(int from, int to);
  // The own fighter a place holds, the enemy fighter of an index; null when
  // there is none.
  const SActBuddyInfo* GetOwnFighterAt(int place) const;
  const SActBuddyInfo* GetEnemyFighterAt(int index) const;
  // The advice (CSmUILineUpAdvice.cpp): restraint effects where a fighter
  // restrains the one in front of it, and for young players a hand at the
  // swap that improves the match-ups most.
  void AnalyseLineup();
  gx::GxRenderTexture* GetDragPicture() const { return m_pDragPicture; }

  // The versus intro of a third bout (CSmUIBattleIntro.cpp). A side is
  // 0 (left, own) or 1 (right); the outcome 0 knocks the right heads away,
  // 1 the left, 2 both, any other none.
  void SetIntroSide(int side, const std::vector<STempFightInfo>& fighters);
  void SetIntroOutcome(uint8_t outcome) { m_IntroOutcome = outcome; }
  void PlayVersusIntro();
  // The intro's own nodes; effects and particles are null outside their time.
  struct SIntroNodes {
    std::array<gx::GxSprite*, 2> m_BannerLines{};
    std::array<gx::GxSprite*, 2> m_Glows{};
    std::array<gx::GxSprite*, 2> m_Rays{};
    std::array<CSmEffectParticleForever*, 2> m_LightLines{};
    std::array<CSmEffectParticleForever*, 2> m_Stars{};
    CSmEffectForever* m_pBall = nullptr;
    CSmEffectForever* m_pPillar = nullptr;
    std::array<CSmEffectForever*, 2> m_Rings{};
  };
  const SIntroNodes& GetIntroNodes() const { return m_Intro; }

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
  CBattlePresentHooks& GetPresentHooks() { return m_Presenter; }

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
  // Fills the line-up places with the own fighters in order unless every
  // place already holds one of them.
  void FillLineUpPositions();
  // Refreshes the lower slot of a place with an own fighter.
  void ShowOwnFighter(int place, const SActBuddyInfo& fighter);
  // The hand moving from one place to another and back, forever.
  void PointHand(int from, int to);

  // The intro's steps, each run by the intro's timeline.
  void BuildIntroNodes();
  void ShowIntroHeads();
  void FlyInHeads();
  void PlayIntroGlow();
  void PlayIntroRays();
  void PlayIntroCentreEffects();
  void PlayIntroOutcome();
  void ShowIntroStars();
  void RemoveIntroStars();
  void ShowIntroLightLines();
  void RemoveIntroLightLines();
  void RemoveIntroBall();
  void RemoveIntroCentreEffects();
  // Runs the step on the screen itself after the delay.
  void RunIntroStep(float delay, void (CSmUIBattle::*step)());
  // The ball's swings towards one side (+1 right, -1 left) and its flight there.
  void SwingBall(float direction);
  // The visible heads of a side knocked away after the swings.
  void KnockHeadsAway(int side);
  // The heads of a side (0 left, 1 right).
  const Row<gx::GxNode>& IntroHeads(int side) const { return side == 0 ? m_IntroHeadsLeft : m_IntroHeadsRight; }
  template <class Effect>
  void RemoveEffectNode(Effect*& holder);

  uint8_t m_FightState = kIdle;
  gx::GxRenderTexture* m_pDragPicture = nullptr;  // retained
  gx::GxNode* m_pDraggedNode = nullptr;
  gx::GxPoint m_DragGrab;  // touch point minus picture position
  gx::GxNode* m_pHintLabel = nullptr;
  gx::GxNode* m_pHand = nullptr;
  float m_fIntroDuration = 0.0f;
  SGodBattleNew_Begin m_IntroSides;
  uint8_t m_IntroOutcome = 0;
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
  SIntroNodes m_Intro;
  float m_fBannerHalfHeight = 0.0f;
  bool m_bGutFight = false;
  bool m_bCanQuickEnd = false;
  CBattleScreenPresenter m_Presenter;
};

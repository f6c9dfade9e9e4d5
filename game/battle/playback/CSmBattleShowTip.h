#pragma once

#include "gx/render/GxDrawingPrimitives.h"
#include "gx/scene/GxNode.h"

namespace gx {
class GxActionInterval;
class GxLabelBMFont;
class GxMoveTo;
class GxSprite;
}
class CSmBattleShowTipSceneColor;

// The battle's on-screen feedback above the map, kept at the middle of the
// screen by the scene: start and loss banners, the go-on arrow, the combo
// counter, the stage countdown, the kill counter, a full-screen tint with
// timed fades and a timed hiding of the map's background layers. Driven by
// Update every frame.
class CSmBattleShowTip : public gx::GxNode {
 public:
  static constexpr int kStartBannerEffect = 72;
  static constexpr int kLoseBannerEffect = 78;

  CSmBattleShowTip() = default;
  ~CSmBattleShowTip() override;
  CSmBattleShowTip(const CSmBattleShowTip&) = delete;
  CSmBattleShowTip& operator=(const CSmBattleShowTip&) = delete;

  void ShowBattleStart();
  void ShowBattleLose();
  void ShowGoArrow();
  void HideGoArrow();
  void AddCombo();
  void ShowBattleTimer(float seconds);
  void ShowKillCount(int total);
  void AddKill();
  void HideBattleInfo(bool hidden);
  void SetTimerHidden(bool hidden);
  void SetKillCountHidden(bool hidden);
  // A negative duration tints until HideSceneColor; colour components 0 to 1.
  void ShowSceneColor(float duration, float fadeIn, float fadeOut, float r, float g, float b, float a);
  void HideSceneColor(float fadeOut);
  void HideMapLayers(float seconds);
  void Update(float dt);
  void cleanup() override;

  bool IsStartBannerPlaying() const { return m_pStartBanner != nullptr; }
  int GetComboCount() const { return m_nComboCount; }
  int GetKillCount() const { return m_nKillCount; }
  float GetTimerSeconds() const { return m_fTimerSeconds; }
  gx::GxSprite* GetGoArrow() const { return m_pGoArrow; }
  gx::GxSprite* GetComboImage() const { return m_pComboImage; }
  gx::GxLabelBMFont* GetComboLabel() const { return m_pComboLabel; }
  gx::GxLabelBMFont* GetTimerLabel() const { return m_pTimerLabel; }
  gx::GxSprite* GetKillImage() const { return m_pKillImage; }
  gx::GxLabelBMFont* GetKillLabel() const { return m_pKillLabel; }
  CSmBattleShowTipSceneColor* GetSceneColor() const { return m_pSceneColor; }
  float GetMapHideCountdown() const { return m_fMapHideCountdown; }

 private:
  void UpdateBanners();
  void UpdateCombo();
  // Runs the kept motion on the node, stopping it first where it still runs.
  static void RunKept(gx::GxNode* node, gx::GxActionInterval* motion);
  void UpdateTimer(float dt);
  void UpdateSceneColor(float dt);
  void UpdateMapLayers(float dt);
  void WriteTimerText();
  void WriteKillText();
  void SetMapLayersVisible(bool visible);

  gx::GxNode* m_pStartBanner = nullptr;
  gx::GxNode* m_pLoseBanner = nullptr;
  gx::GxSprite* m_pGoArrow = nullptr;
  gx::GxSprite* m_pComboImage = nullptr;
  gx::GxLabelBMFont* m_pComboLabel = nullptr;
  int m_nComboCount = 0;
  int m_nComboShown = 0;
  // The combo display's motions (each retained), made with its first combo
  // and run again by every later one: a new combo slides in from the right
  // and its number grows and shrinks back, a continued one pops in place;
  // both then stay 5 s and hide. Only the slides' end points change.
  struct SComboMotions {
    gx::GxMoveTo* m_pImageSlide = nullptr;  // inside m_pImageSlideIn
    gx::GxActionInterval* m_pImageSlideIn = nullptr;
    gx::GxActionInterval* m_pImageStay = nullptr;
    gx::GxMoveTo* m_pLabelSlide = nullptr;  // inside m_pLabelSlideIn
    gx::GxActionInterval* m_pLabelSlideIn = nullptr;
    gx::GxActionInterval* m_pLabelGrow = nullptr;
    gx::GxActionInterval* m_pLabelStay = nullptr;
    gx::GxActionInterval* m_pLabelPop = nullptr;
  };
  void MakeComboMotions();
  void DropComboMotions();
  SComboMotions m_ComboMotions;
  gx::GxLabelBMFont* m_pTimerLabel = nullptr;
  float m_fTimerSeconds = 0;
  int m_nKillTotal = 0;
  int m_nKillCount = 0;
  gx::GxSprite* m_pKillImage = nullptr;
  gx::GxLabelBMFont* m_pKillLabel = nullptr;
  CSmBattleShowTipSceneColor* m_pSceneColor = nullptr;
  gx::_gxColor4F m_tSceneColor{0, 0, 0, 0};
  float m_fColorDuration = -1;
  float m_fFadeIn = 0;
  float m_fFadeOut = 0;
  float m_fTimeLeft = 0;
  float m_fPhaseLength = 0;
  gx::_gxColor4F m_tFromColor{0, 0, 0, 0};
  gx::_gxColor4F m_tToColor{0, 0, 0, 0};
  float m_fMapHideCountdown = 0;
};

#pragma once

#include <cstdint>
#include <string>

#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxSprite;
}

class CSmUIImageZoom;

// One fighter slot of the battle screen, from "ui_Fight_Sub.layout": the
// fighter's card head in a quality frame, a blood bar, the five-element mark
// with its restraint marks, and a dead look. The slot rests at its home
// position during a fight.
class CSmUIBattleSub : public CSmUIXMLBase {
 public:
  CSmUIBattleSub();

  // Builds the layout and finds its parts; false, with a log line, when the
  // layout fails.
  bool BuildDlg();
  // The living look of a fighter just placed: restraint marks hidden, card
  // head opaque, the plain frame, quality and element frames shown.
  void ResetShow();
  // The dead look: the card head fades out, the dead frame, no quality or
  // element frame.
  void SetDead();
  // Frame 2 of the named card head in the head holder; the name is kept.
  void SetBuddyHead(const std::string& name);
  // The blood bar at that share of its length; nothing without a bar.
  void SetBlood(float factor);
  // The element's mark (a value above 5 keeps the picture but is stored).
  void SetWuXing(uint8_t element);
  void BringWuXingToFront(uint8_t unused);
  // Shows which element the slot's element restrains; nothing for none.
  void ShowRestraintMarks();
  // Adds one looping restraint effect at the effect label; callers clear first.
  void ShowRestraintEffect();
  void ClearRestraintEffect();
  void SetHomePos(int x, int y);
  void ResetToHomePos();

  // The blood bar, or null.
  CSmUIImageZoom* GetCurBlood() const { return m_pBlood; }
  const std::string& GetCurBuddyName() const { return m_strBuddyName; }
  uint8_t GetWuXing() const { return m_WuXing; }
  float GetBloodFactor() const { return m_fBlood; }
  int GetHomeX() const { return m_nHomeX; }
  int GetHomeY() const { return m_nHomeY; }
  // The frame image every part hangs on, and the glowing back of a slot
  // that may be dragged; null when the layout has none.
  gx::GxNode* GetFightObj() { return GetImage("Fight_obj"); }
  gx::GxNode* GetBigBack() const { return m_pBigBack; }
  // The card-head sprite in the head holder, or null.
  gx::GxSprite* GetCardHead() const;

  // Where the restraint effect sits and the effect's tag there.
  static constexpr char kEffectLabel[] = "lbl_wuxing_ke_effect_pos";
  static constexpr int kRestraintEffectTag = 5000;

 private:
  CSmUIImageZoom* m_pBlood = nullptr;
  gx::GxNode* m_pQuality = nullptr;
  gx::GxNode* m_pHeadHolder = nullptr;
  gx::GxNode* m_pWuXingFrame = nullptr;
  gx::GxNode* m_pWuXingMark = nullptr;
  gx::GxNode* m_pShowSelf = nullptr;
  gx::GxNode* m_pShowKe = nullptr;
  gx::GxNode* m_pKeSign = nullptr;
  gx::GxNode* m_pKeUnderlay = nullptr;
  gx::GxNode* m_pBigBack = nullptr;
  std::string m_strBuddyName;
  uint8_t m_WuXing = 0;
  int m_nHomeX = 0;
  int m_nHomeY = 0;
  float m_fBlood = 1.0f;
};

#pragma once

#include "game/battle/playback/SShowHitRangeStruct.h"
#include "gx/base/GxGrowAhead.h"
#include "gx/scene/GxNode.h"

#include <map>
#include <vector>

namespace gx {
class GxBezierTo;
class GxLabelBMFont;
class GxMoveTo;
class GxSequence;
class GxSprite;
struct _gxBezierConfig;
}
class CSmPerson;

// Floating damage numbers, critical-hit and dodge marks over the figures, in
// scene coordinates. Labels and images come from pools per kind and are
// reused once hidden, each with the motions made for it on its first use;
// the pools grow as needed and empty only on cleanup. A pool that needs one
// more label takes a label made ahead, with its motions (one made then when
// none is). Labels are made ahead one a frame per pool, while more than
// three quarters of a pool are shown, up to twice what it held
// (gx::GxGrowAhead), so that a fight's busier moments find them made and no
// frame makes many. Every label of a pool has room for the longest number
// the pool has shown, so that a label meeting a longer number than it showed
// before allocates nothing. Two drawing overlays (figure markers, skill hit
// ranges) are off unless switched on.
class CSmBattleBloodTip : public gx::GxNode {
 public:
  enum EPool { kSelfPool, kFirstStylePool, kSecondStylePool, kPoolCount };

  CSmBattleBloodTip() = default;
  ~CSmBattleBloodTip() override;
  CSmBattleBloodTip(const CSmBattleBloodTip&) = delete;
  CSmBattleBloodTip& operator=(const CSmBattleBloodTip&) = delete;

  void ShowDamageNumber(bool secondStyle, int value, CSmPerson* attacker, CSmPerson* target);
  void ShowCritNumber(bool secondStyle, int value, CSmPerson* target);
  void ShowDodge(CSmPerson* target);
  void AddHitRange(const SShowHitRangeStruct& range);
  void Update(float dt);
  void draw() override;
  void cleanup() override;

  // The figures' bound boxes and the skills' hit ranges drawn or not.
  void ShowPersonBoundBox(bool on) { m_bShowPersonMarkers = on; }
  void ShowHitRange(bool on) { m_bShowHitRanges = on; }
  const std::vector<gx::GxLabelBMFont*>& GetLabelPool(EPool pool) const { return m_LabelPools[pool]; }
  // The labels made ahead for the pool, not yet in it.
  const std::vector<gx::GxLabelBMFont*>& GetSpareLabels(EPool pool) const { return m_SpareLabels[pool]; }
  const std::vector<gx::GxSprite*>& GetCritPool() const { return m_CritImages; }
  const std::vector<gx::GxSprite*>& GetDodgePool() const { return m_DodgeImages; }
  const std::vector<SShowHitRangeStruct>& GetHitRanges() const { return m_HitRanges; }

  // Where a number flying from the start point ends: away from the attacker
  // (side 1 to the left), bent back when two thirds of the way would leave
  // the move rectangle.
  static gx::GxPoint DamageEndPoint(const gx::GxPoint& start, int side, const gx::GxRect* moveRect);
  // The fan of a hit range in scene points; empty when no direction falls
  // inside its opening.
  static std::vector<gx::GxPoint> HitRangePolygon(const SShowHitRangeStruct& range);

 private:
  gx::GxLabelBMFont* TakeLabel(EPool pool);
  // A label for the pool made ahead, with its motions and its room among the
  // children.
  void MakeSpareLabel(EPool pool);
  // One label made ahead for each pool that is to grow.
  void MakeLabelsAhead();
  void DropSpareLabels();
  // A label of the pool showing the value at the scale.
  gx::GxLabelBMFont* TakeNumber(EPool pool, int value, float scale);
  gx::GxSprite* TakeSprite(std::vector<gx::GxSprite*>& pool, const char* image, int z);
  // Shows the node at the point and lets it rise 200 points in 1.5 s, then hides it.
  void Rise(gx::GxNode* node, const gx::GxPoint& at);
  // Shows the label at the start and lets it fly along the curve in 2 s,
  // then hides it.
  void Fly(gx::GxLabelBMFont* label, const gx::GxPoint& start, const gx::_gxBezierConfig& curve);

  // The motions of a pooled node (each sequence retained), made on its
  // first use and run again on every later one.
  struct SMotions {
    gx::GxBezierTo* m_pFly = nullptr;
    gx::GxSequence* m_pFlyThenHide = nullptr;
    gx::GxMoveTo* m_pRise = nullptr;
    gx::GxSequence* m_pRiseThenHide = nullptr;
  };
  void DropMotions();

  std::vector<gx::GxLabelBMFont*> m_LabelPools[kPoolCount];
  std::vector<gx::GxLabelBMFont*> m_SpareLabels[kPoolCount];  // made ahead, each retained
  gx::GxGrowAhead m_LabelGrowth[kPoolCount];
  unsigned m_nLongestNumbers[kPoolCount] = {};                 // characters
  std::vector<gx::GxSprite*> m_CritImages;
  std::vector<gx::GxSprite*> m_DodgeImages;
  bool m_bShowPersonMarkers = false;
  bool m_bShowHitRanges = false;
  std::vector<SShowHitRangeStruct> m_HitRanges;
  std::map<gx::GxNode*, SMotions> m_Motions;
};

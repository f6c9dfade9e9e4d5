/*
 * Shows numbers and marks over figures by taking a hidden node, placing it and running a motion
 * that ends by hiding it, which is also what makes it free again. The Show methods ask the
 * installed scene operations for positions, get a node through TakeNumber or TakeSprite and pass
 * it to Fly or Rise. Update has to run each frame to make labels ahead and to age the hit ranges,
 * which draw then paints. Nodes in the pools belong to the children list, while spare labels and
 * motion sequences are held by references of this class.
 */
#include "game/battle/playback/CSmBattleBloodTip.h"

#include "game/battle/playback/CBattleTipSceneOps.h"
#include "game/battle/playback/CVisibleTo.h"
#include "game/data/CommonFunctions.h"
#include "game/data/Random.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLStateCache.h"

#include <GLES2/gl2.h>
#include "gx/sprites/GxSprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

using namespace gx;

namespace {

constexpr const char* kNumberFonts[CSmBattleBloodTip::kPoolCount] = {
    "Images/ui_datafiles/fonts/ui_fight_fu.fnt", "Images/ui_datafiles/fonts/ui_fight_fu_1.fnt",
    "Images/ui_datafiles/fonts/ui_fight_fu_2.fnt"};

constexpr float kFlyTime = 2.0f;
constexpr float kRiseTime = 1.5f;

// The action eased out, then the node hidden; retained.
GxSequence* EasedThenHidden(GxActionInterval* action) {
  // The sequence is run many times, so it needs a reference of its own until DropMotions. It also
  // keeps the wrapped action alive, which is why the plain pointers to the fly and rise actions
  // stay valid.
  GxSequence* sequence =
      GxSequence::createWithTwoActions(GxEaseExponentialOut::create(action), CVisibleTo::create(0.01f, false));
  sequence->retain();
  return sequence;
}

}  // namespace

GxLabelBMFont* CSmBattleBloodTip::TakeLabel(EPool pool) {
  // Visibility is the only mark of a free label, so anything that hides a pooled label also offers
  // it for reuse.
  for (GxLabelBMFont* label : m_LabelPools[pool])
    if (!label->isVisible()) return label;
  if (m_SpareLabels[pool].empty()) MakeSpareLabel(pool);
  // Still empty when the label could not be created; the callers then show nothing.
  if (m_SpareLabels[pool].empty()) return nullptr;
  GxLabelBMFont* label = m_SpareLabels[pool].back();
  m_SpareLabels[pool].pop_back();
  addChild(label, 2000);
  // The spare's reference is given back only after addChild has taken one, or the label would be
  // destroyed in between.
  label->release();
  m_LabelPools[pool].push_back(label);
  return label;
}

void CSmBattleBloodTip::MakeSpareLabel(EPool pool) {
  GxLabelBMFont* label = GxLabelBMFont::create("", kNumberFonts[pool], 200, 1);
  if (!label) return;
  label->reserveCharacters(m_nLongestNumbers[pool]);
  label->retain();
  m_SpareLabels[pool].push_back(label);
  // Room for the spares too, so that TakeLabel can later move them into the pool without
  // allocating.
  m_LabelPools[pool].reserve(m_LabelPools[pool].size() + m_SpareLabels[pool].size());
  if (GxArray* children = getChildren()) {
    // The spares of all pools are counted, since they will all join the same children list.
    size_t spares = 0;
    for (const auto& spare : m_SpareLabels) spares += spare.size();
    children->reserve(static_cast<unsigned>(children->count() + spares));
  }
  // The targets here are placeholders. Fly and Rise write the real ones into these same actions
  // before each run.
  SMotions& motions = m_Motions[label];
  motions.m_pFly = GxBezierTo::create(kFlyTime, _gxBezierConfig{});
  motions.m_pFlyThenHide = EasedThenHidden(motions.m_pFly);
  motions.m_pRise = GxMoveTo::create(kRiseTime, GxPoint(0, 0));
  motions.m_pRiseThenHide = EasedThenHidden(motions.m_pRise);
}

void CSmBattleBloodTip::MakeLabelsAhead() {
  for (int i = 0; i < kPoolCount; ++i) {
    const auto pool = static_cast<EPool>(i);
    const std::vector<GxLabelBMFont*>& labels = m_LabelPools[pool];
    // Spares count as held labels below, so one made in an earlier frame is not asked for again.
    const auto shown = static_cast<size_t>(
        std::count_if(labels.begin(), labels.end(), [](GxLabelBMFont* label) { return label->isVisible(); }));
    if (m_LabelGrowth[pool].missing(shown, labels.size() + m_SpareLabels[pool].size()) > 0) MakeSpareLabel(pool);
  }
}

void CSmBattleBloodTip::DropSpareLabels() {
  for (auto& spare : m_SpareLabels) {
    // A spare is not a child yet, so the reference taken in MakeSpareLabel is the one to give
    // back.
    for (GxLabelBMFont* label : spare) label->release();
    spare.clear();
  }
  for (GxGrowAhead& growth : m_LabelGrowth) growth.reset();
}

GxLabelBMFont* CSmBattleBloodTip::TakeNumber(EPool pool, int value, float scale) {
  char text[16];
  // to_chars writes no terminator, so one byte is kept for it. The longest int, -2147483648, takes
  // 11 characters and fits.
  char* const end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  // A number longer than any before makes every label of the pool room for it.
  const auto length = static_cast<unsigned>(end - text);
  if (length > m_nLongestNumbers[pool]) {
    m_nLongestNumbers[pool] = length;
    // Spares get the same room as pooled labels, because either may be the one taken next.
    for (GxLabelBMFont* label : m_LabelPools[pool]) label->reserveCharacters(length);
    for (GxLabelBMFont* label : m_SpareLabels[pool]) label->reserveCharacters(length);
  }
  GxLabelBMFont* label = TakeLabel(pool);
  if (!label) return nullptr;
  // Setting a scale lays the label out again: a pooled label keeps its own.
  if (label->getScaleX() != scale || label->getScaleY() != scale) label->setScale(scale);
  label->setString(text);
  return label;
}

GxSprite* CSmBattleBloodTip::TakeSprite(std::vector<GxSprite*>& pool, const char* image, int z) {
  // A reused sprite keeps its image and z order, so each pool must be used with one image only.
  for (GxSprite* sprite : pool)
    if (!sprite->isVisible()) return sprite;
  GxSprite* sprite = GxSprite::create(image);
  if (!sprite) return nullptr;
  addChild(sprite, z);
  pool.push_back(sprite);
  return sprite;
}

// With start x 300, side 1 and a draw of 200 the end is x 100 and two thirds of the way is about
// 167. If the rectangle begins at 180 that is outside, so the end is drawn again to the right of
// the start.
GxPoint CSmBattleBloodTip::DamageEndPoint(const GxPoint& start, int side, const GxRect* moveRect) {
  GxPoint end;
  end.x = side == 1 ? start.x - static_cast<float>(RandInt(100, 250)) : start.x + static_cast<float>(RandInt(100, 250));
  end.y = start.y + static_cast<float>(RandInt(50, 200));
  if (moveRect) {
    // Computed anew at each call, so the right-edge test sees an end already moved by the
    // left-edge test.
    auto twoThirds = [&] { return start.x + (end.x - start.x) * 2 / 3; };
    if (twoThirds() < moveRect->getMinX()) end.x = start.x + static_cast<float>(RandInt(10, 150));
    if (twoThirds() > moveRect->getMaxX()) end.x = start.x - static_cast<float>(RandInt(10, 150));
  }
  return end;
}

void CSmBattleBloodTip::ShowDamageNumber(bool secondStyle, int value, CSmPerson* attacker, CSmPerson* target) {
  CBattleTipSceneOps* ops = GetBattleTipSceneOps();
  if (!ops || !target) return;
  // A hit on the own player takes its own pool whatever the style asked for.
  const EPool pool = ops->IsSelfPlayer(target) ? kSelfPool : secondStyle ? kSecondStylePool : kFirstStylePool;
  GxLabelBMFont* label = TakeNumber(pool, value, 0.8f);
  if (!label) return;
  const GxPoint start = ops->GetTipOrigin(target);
  // The number flies away from the attacker; at equal x it goes right. Without an attacker the
  // target's facing decides.
  const int side = attacker ? (ops->GetPersonX(target) < ops->GetPersonX(attacker) ? 1 : 0) : ops->GetPersonDir(target);
  const GxRect rect = ops->GetPlayerMoveRect();
  const GxPoint end = DamageEndPoint(start, side, &rect);
  _gxBezierConfig curve;
  // The curve climbs straight up first, then arches 100 above the end. From (300, 100) to (450,
  // 200) the control points are (300, 200) and (400, 300).
  curve.controlPoint1 = GxPoint(start.x, end.y);
  curve.controlPoint2 = GxPoint(start.x + (end.x - start.x) * 2 / 3, end.y + 100);
  curve.endPosition = end;
  Fly(label, start, curve);
}

void CSmBattleBloodTip::Fly(GxLabelBMFont* label, const GxPoint& start, const _gxBezierConfig& curve) {
  // The label's motion is one object used for every run, so it must be off the label before its
  // curve is rewritten and it runs again.
  label->stopAllActions();
  label->setPosition(start);
  label->setVisible(true);
  SMotions& motions = m_Motions[label];
  if (!motions.m_pFly) {
    motions.m_pFly = GxBezierTo::create(kFlyTime, curve);
    motions.m_pFlyThenHide = EasedThenHidden(motions.m_pFly);
  } else {
    // The kept sequence wraps this action, so giving it a new curve is enough and nothing is
    // rebuilt.
    motions.m_pFly->initWithDuration(kFlyTime, curve);
  }
  label->runAction(motions.m_pFlyThenHide);
}

void CSmBattleBloodTip::Rise(GxNode* node, const GxPoint& at) {
  node->stopAllActions();
  node->setPosition(at);
  node->setVisible(true);
  // Labels come with motions from MakeSpareLabel; a sprite gets an empty entry here and its motion
  // just below.
  SMotions& motions = m_Motions[node];
  const GxPoint top(at.x, at.y + 200);
  if (!motions.m_pRise) {
    motions.m_pRise = GxMoveTo::create(kRiseTime, top);
    motions.m_pRiseThenHide = EasedThenHidden(motions.m_pRise);
  } else {
    motions.m_pRise->initWithDuration(kRiseTime, top);
  }
  node->runAction(motions.m_pRiseThenHide);
}

void CSmBattleBloodTip::DropMotions() {
  for (auto& [node, motions] : m_Motions) {
    // Only the sequences were retained; the fly and rise actions go with them.
    for (GxSequence* sequence : {motions.m_pFlyThenHide, motions.m_pRiseThenHide}) {
      if (sequence) sequence->release();
    }
  }
  m_Motions.clear();
}

void CSmBattleBloodTip::ShowCritNumber(bool secondStyle, int value, CSmPerson* target) {
  CBattleTipSceneOps* ops = GetBattleTipSceneOps();
  if (!ops || !target) return;
  // Taking a node does not mark it as used; Rise does, by showing it. Returning early when the
  // number fails therefore leaves the image free.
  GxSprite* image = TakeSprite(m_CritImages, "Images/god_res/other/baoji.png", 1000);
  if (!image) return;
  GxLabelBMFont* label = TakeNumber(secondStyle ? kSecondStylePool : kFirstStylePool, value, 1.0f);
  if (!label) return;
  const GxPoint at = ops->GetTipOrigin(target);
  Rise(image, at);
  // Image and number rise by the same distance in the same time, so this offset holds all the way
  // up.
  Rise(label, GxPoint(at.x - 27, at.y - 10));
}

void CSmBattleBloodTip::ShowDodge(CSmPerson* target) {
  CBattleTipSceneOps* ops = GetBattleTipSceneOps();
  if (!ops || !target) return;
  GxSprite* image = TakeSprite(m_DodgeImages, "Images/god_res/other/shanbi.png", 2000);
  if (!image) return;
  Rise(image, ops->GetTipOrigin(target));
}

void CSmBattleBloodTip::AddHitRange(const SShowHitRangeStruct& range) {
  // Ranges are collected and aged only while their overlay is on.
  if (m_bShowHitRanges) m_HitRanges.push_back(range);
}

void CSmBattleBloodTip::Update(float dt) {
  MakeLabelsAhead();
  if (!m_bShowHitRanges) return;
  std::erase_if(m_HitRanges, [dt](SShowHitRangeStruct& range) {
    range.m_fTimeLeft -= dt;
    return range.m_fTimeLeft < 0;
  });
}

// Samples directions 22.5 degrees apart. An opening of 90 degrees keeps those from -45 to 45, five
// points, and the origin makes six.
std::vector<GxPoint> CSmBattleBloodTip::HitRangePolygon(const SShowHitRangeStruct& range) {
  const float mirror = range.m_nDir == 0 ? -1.0f : 1.0f;
  const float half = range.m_fAngle / 2;
  std::vector<GxPoint> points;
  for (int k = -7; k <= 8; ++k) {
    const float angle = static_cast<float>(k * std::numbers::pi / 8);
    // The small tolerance keeps a direction lying exactly on the edge of the opening despite
    // rounding.
    if (std::fabs(angle) > half + 1e-5f) continue;
    float distance = range.m_fRadius;
    const float across = std::fabs(std::sin(angle));
    // Shortens the ray so that it stays within the half width. With radius 100 and half width 50,
    // the ray at 45 degrees would reach 70.7 sideways, so it is cut to length 70.7, which reaches
    // 50. Straight ahead nothing is cut, so there is no division by zero.
    if (across * distance > range.m_fHalfWidth) distance = range.m_fHalfWidth / across;
    points.emplace_back(range.m_tOrigin.x + mirror * distance * std::cos(angle),
                        range.m_tOrigin.y + distance * std::sin(angle));
  }
  if (points.empty()) return points;
  // The origin goes first as the tip of the fan.
  points.insert(points.begin(), range.m_tOrigin);
  // Converted last, since radius and width are measured in map units.
  for (GxPoint& point : points)
    point = GxPoint(static_cast<float>(MapXtoScreenX(point.x)), static_cast<float>(MapYtoScreenY(point.y)));
  return points;
}

void CSmBattleBloodTip::draw() {
  GxNode::draw();
  if (m_bShowPersonMarkers || m_bShowHitRanges) gxGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (m_bShowPersonMarkers) {
    if (CBattleTipSceneOps* ops = GetBattleTipSceneOps()) {
      std::vector<GxPoint> figures;
      ops->GetFigurePoints(figures);
      for (const GxPoint& at : figures) {
        const GxPoint square[4] = {{at.x - 10, at.y}, {at.x + 10, at.y}, {at.x + 10, at.y + 20}, {at.x - 10, at.y + 20}};
        gxDrawSolidPoly(square, 4, _gxColor4F{1, 0, 0, 1});
      }
    }
  }
  if (m_bShowHitRanges) {
    for (const SShowHitRangeStruct& range : m_HitRanges) {
      const std::vector<GxPoint> polygon = HitRangePolygon(range);
      if (!polygon.empty()) gxDrawSolidPoly(polygon.data(), static_cast<unsigned>(polygon.size()), range.m_tColor);
    }
  }
}

// Both calls empty their containers, so nothing is released twice when cleanup ran before.
CSmBattleBloodTip::~CSmBattleBloodTip() {
  DropMotions();
  DropSpareLabels();
}

void CSmBattleBloodTip::cleanup() {
  // The children go first, which stops their motions before DropMotions releases them. The pools
  // hold plain pointers to these children and must be emptied in the same call.
  removeAllChildrenWithCleanup(true);
  DropMotions();
  DropSpareLabels();
  for (auto& pool : m_LabelPools) pool.clear();
  m_CritImages.clear();
  m_DodgeImages.clear();
  m_HitRanges.clear();
  GxNode::cleanup();
}

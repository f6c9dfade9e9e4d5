// The battle screen's versus intro before a third bout: a banner opens
// across the middle, both sides' card heads fly in, light bursts, and a ball
// of light swings between the sides until it knocks one side's heads away.
#include <cmath>
#include <string>

#include "game/battle/playback/STempFightInfo.h"
#include "game/data/Random.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/scene/animation/CSmEffectForever.h"
#include "game/scene/animation/CSmEffectParticleForever.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/SkillIcon.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
constexpr char kPictureFolder[] = "Images/god_res/Effect/";

// The banner's opening time.
constexpr float kBannerTime = 0.5f;
// When the steps after the opening run, from the start.
constexpr float kStarsTime = kBannerTime;
constexpr float kStarsEnd = kBannerTime + 1.3f;
constexpr float kLightLinesTime = 2.3f;
constexpr float kGlowTime = 3.3f;
constexpr float kRaysTime = 3.5f;
constexpr float kCentreTime = 4.6f;
// The swing time counts from here: the heads fly off at 5.1 + 4.3 = 9.4 seconds and come to rest
// at 10.2.
constexpr float kOutcomeTime = 5.1f;
// The ball swings this long; then the heads fly off.
constexpr float kSwingTime = 4.3f;
constexpr float kKnockTime = 0.8f;
// After its swings the ball is 130 points off the middle, at x 610 or 350; 700 more take it to
// 1310 or -350, outside the design width.
constexpr float kBallFlight = 700;

// The middle of the intro and the centres of its two sides.
constexpr float kIntroCentreY = kDesignHeight / 2;
constexpr float kIntroLeftX = kDesignWidth / 2 - 270;
constexpr float kIntroRightX = kDesignWidth / 2 + 270;

// The heads: the outer edge they start from, how far apart the columns
// start and end, how long the innermost column flies.
constexpr float kHeadStartReach = 900;
constexpr float kStartColumnStep = 50 * 2.5f;
constexpr float kEndColumnStep = 50;
constexpr float kHeadRowOffset = 54;
constexpr float kInnerFlight = 2.3f;
// The heads' speed, in points a second, until the left side's first head sets it.
constexpr float kFirstHeadSpeed = 1;
constexpr float kHeadStartScale = 1.5f;

// Knocked away, by column: the distance from the middle and the turn; by
// head index: the height above or below the centre.
constexpr float kKnockReach[] = {320, 390, 460};
constexpr float kKnockSpin[] = {585, 570, 555};
constexpr float kKnockHeight[] = {270, 180, 100, -270, -180, -100};

// The ball's swings towards the right: pattern p (4 to 7) swings p times.
constexpr int kFirstPattern = 4;
constexpr int kLastPattern = 7;
// Each value is a step from the ball's last position, and every row adds up to 130, such as -40 +
// 100 - 150 + 220, so all patterns end at the same spot before the final flight. Pattern p must
// stay in row p - 4 with p values; the zeros that pad a shorter row are not read.
constexpr float kSwings[][kLastPattern] = {{-40, 100, -150, 220},
                                           {40, -95, 130, -175, 230},
                                           {-30, 70, -95, 130, -175, 230},
                                           {25, -55, 70, -95, 130, -175, 230}};

struct SCentreEffect {
  const char* name;
  float scale;
  float rotation;
  int zOrder;
};
constexpr SCentreEffect kBall{"GuangBo", 2.9f, 0, 5000};
constexpr SCentreEffect kPillar{"GuangZhu", 2.6f, 0, 4900};
constexpr SCentreEffect kFirstRing{"GuangZhen", 2.5f, 180, 4950};
constexpr SCentreEffect kSecondRing{"GuangZhen", 2.5f, 0, 4950};

constexpr char kStars[] = "XingXing_001";
constexpr char kLightLines[] = "GuangXian_001";
constexpr int kParticleZ = 30000;

gx::GxSprite* IntroPicture(const char* name) {
  gx::GxSprite* sprite = gx::GxSprite::create((std::string(kPictureFolder) + name).c_str());
  return sprite ? sprite : gx::GxSprite::create();
}

gx::GxFiniteTimeAction* Later(float seconds, gx::GxFiniteTimeAction* action) {
  return gx::GxSequence::create(gx::GxDelayTime::create(seconds), action);
}

void ShowAndStop(gx::GxNode* node, bool shown) {
  if (!node) return;
  node->stopAllActions();
  node->setVisible(shown);
}

}  // namespace

// Takes the holder by reference so that it becomes null with the removal. A second call then does
// nothing, which lets a timed step and StopFightShow both remove the same effect.
template <class Effect>
void CSmUIBattle::RemoveEffectNode(Effect*& holder) {
  if (!holder) return;
  holder->removeFromParentAndCleanup(true);
  holder = nullptr;
}

void CSmUIBattle::BuildIntroNodes() {
  for (gx::GxSprite*& line : m_Intro.m_BannerLines) {
    line = IntroPicture("HuangXian_001.png");
    line->setAnchorPoint(gx::GxPoint(0, 0.5f));
    GetRootWnd()->addChild(line, 1000);
    FitNodeToScreen(line);
    // Set after the fit, so the line keeps its own thickness whatever vertical scale
    // FitNodeToScreen gave it.
    line->setScaleY(1.0f);
    line->setVisible(false);
  }
  for (int side = 0; side < 2; ++side) {
    m_Intro.m_Glows[side] = IntroPicture("GuangHuan_001.png");
    m_Intro.m_Rays[side] = IntroPicture("SheXian_001.png");
    addChild(m_Intro.m_Glows[side], 3000);
    addChild(m_Intro.m_Rays[side], 3001);
    for (gx::GxSprite* sprite : {m_Intro.m_Glows[side], m_Intro.m_Rays[side]}) {
      sprite->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
      sprite->setVisible(false);
    }
  }
}

// Must run before PlayVersusIntro, which reads the lists at once for the heads; PlayIntroGlow
// reads their sizes again later. Only the card head is copied, and a new call replaces the side's
// list.
void CSmUIBattle::SetIntroSide(int side, const std::vector<STempFightInfo>& fighters) {
  if (side != 0 && side != 1) return;
  std::vector<SActBuddyInfo>& list = side == 0 ? m_IntroSides.m_Side0 : m_IntroSides.m_Side1;
  list.clear();
  for (const STempFightInfo& fighter : fighters) {
    SActBuddyInfo record;
    record.m_strTexts[0] = fighter.m_strCardHead;
    list.push_back(record);
  }
}

// Runs the step as an action of the screen itself, so the stopAllActions in StopFightShow also
// cancels steps that still wait. The cast drops the class from the method's type, so the target
// passed with it must be a CSmUIBattle, as it is here.
void CSmUIBattle::RunIntroStep(float delay, void (CSmUIBattle::*step)()) {
  runAction(Later(delay, gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(step))));
}

// Starts the opening at once and queues the later steps. Their delays all count from this call,
// not from one another, so the order of the constants decides the order of the steps. The stars go
// at 1.8 seconds, but nothing queued here removes the light lines; they stay until StopFightShow.
void CSmUIBattle::PlayVersusIntro() {
  if (m_pCenterBg) {
    m_pCenterBg->setScaleY(0);
    m_pCenterBg->setPositionY(kIntroCentreY);
    m_pCenterBg->setVisible(true);
    m_pCenterBg->runAction(gx::GxMoveTo::create(
        kBannerTime, gx::GxPoint(m_pCenterBg->getPositionX(), kIntroCentreY - m_fBannerHalfHeight)));
    m_pCenterBg->runAction(gx::GxScaleTo::create(kBannerTime, m_pCenterBg->getScaleX(), 1.0f));
  }
  const float lineY[] = {kIntroCentreY + m_fBannerHalfHeight, kIntroCentreY - m_fBannerHalfHeight};
  for (int k = 0; k < 2; ++k) {
    gx::GxSprite* line = m_Intro.m_BannerLines[k];
    if (!line) continue;
    line->setPositionY(kIntroCentreY);
    line->setVisible(true);
    line->runAction(gx::GxMoveTo::create(kBannerTime, gx::GxPoint(line->getPositionX(), lineY[k])));
  }
  if (m_pTotalBg) {
    m_pTotalBg->setVisible(true);
    if (gx::GxSprite* picture = GetWindowSprite(m_pTotalBg)) {
      picture->setOpacity(0);
      picture->runAction(gx::GxFadeIn::create(kBannerTime));
    }
  }
  // The order matters: FlyInHeads skips heads that are not visible, and ShowIntroHeads is what
  // shows them.
  ShowIntroHeads();
  FlyInHeads();
  RunIntroStep(kStarsTime, &CSmUIBattle::ShowIntroStars);
  RunIntroStep(kStarsEnd, &CSmUIBattle::RemoveIntroStars);
  RunIntroStep(kLightLinesTime, &CSmUIBattle::ShowIntroLightLines);
  RunIntroStep(kGlowTime, &CSmUIBattle::PlayIntroGlow);
  RunIntroStep(kRaysTime, &CSmUIBattle::PlayIntroRays);
  RunIntroStep(kCentreTime, &CSmUIBattle::PlayIntroCentreEffects);
  RunIntroStep(kOutcomeTime, &CSmUIBattle::PlayIntroOutcome);
}

// Fighter k gets head k, and fighters past kSlotsPerSide get none. Heads beyond the list are left
// as they are; StopFightShow hides them all, so a longer earlier line-up does not show again.
void CSmUIBattle::ShowIntroHeads() {
  for (int side = 0; side < 2; ++side) {
    const std::vector<SActBuddyInfo>& fighters = side == 0 ? m_IntroSides.m_Side0 : m_IntroSides.m_Side1;
    for (size_t k = 0; k < fighters.size() && k < kSlotsPerSide; ++k) {
      gx::GxNode* head = IntroHeads(side)[k];
      if (!head) continue;
      head->setScale(1.0f);
      SetBuddyIcon(head, &fighters[k], 0, 0);
      head->setVisible(true);
    }
  }
}

// Heads 0 to 2 form the upper row and 3 to 5 the lower one, with column 0 ending nearest the
// middle. At one speed over different distances they land column by column: column 2 after about
// 1.02 seconds, column 1 after 1.66 and column 0 after 2.3, when the light lines appear.
void CSmUIBattle::FlyInHeads() {
  // Every head flies at the speed of the left side's first head, which
  // takes kInnerFlight; without it the heads keep the first speed.
  float speed = kFirstHeadSpeed;
  for (int i = 0; i < kSlotsPerSide; ++i) {
    const int column = i % 3;
    const float y = kIntroCentreY + (i < 3 ? kHeadRowOffset : -kHeadRowOffset);
    for (int side = 0; side < 2; ++side) {
      gx::GxNode* head = IntroHeads(side)[i];
      if (!head || !head->isVisible()) continue;
      const float outward = side == 0 ? -1.0f : 1.0f;
      const gx::GxPoint start(kDesignWidth / 2 + outward * (kHeadStartReach - column * kStartColumnStep), y);
      const gx::GxPoint end((side == 0 ? kIntroLeftX : kIntroRightX) + outward * column * kEndColumnStep, y);
      head->setPosition(start);
      head->setRotation(0);
      head->setScale(kHeadStartScale);
      // From x -420 to 210 are 630 points, which in 2.3 seconds gives about 274 points a second.
      // Side 0 must come first in the inner loop, so that this is set before another head's flight
      // time is worked out.
      if (i == 0 && side == 0) speed = (end.x - start.x) / kInnerFlight;
      const float seconds = std::fabs(end.x - start.x) / speed;
      head->runAction(gx::GxEaseExponentialIn::create(gx::GxMoveTo::create(seconds, end)));
      // The head starts to shrink 0.075 seconds before it lands and is done 0.225 after: from
      // 2.225 to 2.525 for column 0.
      head->runAction(
          Later(seconds - 0.075f, gx::GxEaseExponentialOut::create(gx::GxScaleTo::create(0.3f, 1.0f))));
    }
  }
}

// The fades and the pause, 0.4 + 0.7 + 0.4, last as long as the growth of 1.5 seconds, so the glow
// is gone when it reaches full size, 4.8 seconds into the intro.
void CSmUIBattle::PlayIntroGlow() {
  const size_t counts[] = {m_IntroSides.m_Side0.size(), m_IntroSides.m_Side1.size()};
  for (int side = 0; side < 2; ++side) {
    gx::GxSprite* glow = m_Intro.m_Glows[side];
    if (!glow) continue;
    // A lone fighter stands at the side's centre, more stand around it.
    const float spread = counts[side] == 1 ? 0.0f : kEndColumnStep;
    // With a spread of 50 the left glow sits at x 160, where column 1 ends its flight; a lone head
    // stands at 210.
    glow->setPosition(side == 0 ? gx::GxPoint(kIntroLeftX - spread, kIntroCentreY)
                                : gx::GxPoint(kIntroRightX + spread, kIntroCentreY));
    glow->setVisible(true);
    glow->setScale(0);
    glow->setOpacity(128);
    glow->runAction(gx::GxScaleTo::create(1.5f, 1.8f));
    glow->runAction(gx::GxSequence::create(gx::GxFadeIn::create(0.4f), gx::GxDelayTime::create(0.7f),
                                           gx::GxFadeOut::create(0.4f)));
  }
}

// Has to run after PlayIntroGlow, because the rays take their position from the glows. The fades
// and the pause add up to 1.3 seconds, as long as the turn, so rays and glows vanish together at
// 4.8.
void CSmUIBattle::PlayIntroRays() {
  for (int side = 0; side < 2; ++side) {
    gx::GxSprite* ray = m_Intro.m_Rays[side];
    if (!ray) continue;
    ray->setVisible(true);
    // The turn below leaves the ray at 45 degrees, so without this reset a second intro would show
    // no turn.
    ray->setRotation(0);
    ray->setOpacity(128);
    ray->setScale(0);
    if (m_Intro.m_Glows[side]) ray->setPosition(m_Intro.m_Glows[side]->getPosition());
    ray->runAction(gx::GxScaleTo::create(0.4f, 1.0f));
    ray->runAction(gx::GxRotateTo::create(1.3f, 45));
    ray->runAction(gx::GxSequence::create(gx::GxFadeIn::create(0.4f), gx::GxDelayTime::create(0.3f),
                                          gx::GxFadeOut::create(0.6f)));
  }
}

// The old effects go first, because the new pointers overwrite the stored ones and an effect still
// on the screen could then no longer be removed through them.
void CSmUIBattle::PlayIntroCentreEffects() {
  RemoveIntroBall();
  RemoveIntroCentreEffects();
  const auto make = [this](const SCentreEffect& kind) {
    CSmEffectForever* effect = CSmEffectForever::create();
    effect->SetPos(gx::GxPoint(kDesignWidth / 2, kIntroCentreY));
    effect->PlayEffect(kind.name);
    // The frames stand centred on the layer's origin: scaled and turned
    // about it, every effect stays in the middle of the screen.
    effect->setAnchorPoint(gx::GxPoint(0, 0));
    effect->setScale(kind.scale);
    effect->setRotation(kind.rotation);
    addChild(effect, kind.zOrder);
    if (gx::GxSprite* frame = effect->GetCurSprite()) {
      frame->setOpacity(0);
      frame->runAction(gx::GxFadeIn::create(0.5f));
    }
    return effect;
  };
  m_Intro.m_pBall = make(kBall);
  m_Intro.m_pPillar = make(kPillar);
  m_Intro.m_Rings[0] = make(kFirstRing);
  m_Intro.m_Rings[1] = make(kSecondRing);
}

// Outcome 0 sends the ball to the right and knocks the right side's heads away, 1 does the same to
// the left, and 2 knocks both sides away. The knocks are started now but wait kSwingTime on their
// own. With another value ball and heads stay, yet the pillar and the rings still go after the
// swing time.
void CSmUIBattle::PlayIntroOutcome() {
  switch (m_IntroOutcome) {
    case 0:
      SwingBall(1.0f);
      KnockHeadsAway(1);
      break;
    case 1:
      SwingBall(-1.0f);
      KnockHeadsAway(0);
      break;
    case 2:
      if (m_Intro.m_pBall) {
        const float third = kSwingTime / 3;
        // The three moves cancel out: the ball goes from x 480 to 545, to 415 and back to 480,
        // each in about 1.43 seconds, and vanishes there as the heads fly off.
        m_Intro.m_pBall->runAction(gx::GxSequence::create(gx::GxMoveBy::create(third, gx::GxPoint(65, 0)),
                                                          gx::GxMoveBy::create(third, gx::GxPoint(-130, 0)),
                                                          gx::GxMoveBy::create(third, gx::GxPoint(65, 0))));
        RunIntroStep(kSwingTime, &CSmUIBattle::RemoveIntroBall);
      }
      KnockHeadsAway(0);
      KnockHeadsAway(1);
      break;
    default:
      break;
  }
  // This does not include the ball: after outcomes 0 and 1 it remains a child of the screen until
  // StopFightShow or the next PlayIntroCentreEffects removes it.
  RunIntroStep(kSwingTime, &CSmUIBattle::RemoveIntroCentreEffects);
}

// Pattern p has p swings, the j-th taking a share (j + 1) of the swing time.
void CSmUIBattle::SwingBall(float direction) {
  if (!m_Intro.m_pBall) return;
  const int pattern = RandInt(kFirstPattern, kLastPattern);
  const float* offsets = kSwings[pattern - kFirstPattern];
  float shares = 0;
  for (int j = 1; j <= pattern; ++j) shares += static_cast<float>(j + 1);
  gx::GxFiniteTimeAction* swings = nullptr;
  for (int j = 1; j <= pattern; ++j) {
    // For pattern 4 the shares are 2 + 3 + 4 + 5 = 14, which gives about 0.61, 0.92, 1.23 and 1.54
    // seconds. The sum is kSwingTime for each pattern, and the delay in KnockHeadsAway relies on
    // that.
    const float seconds = kSwingTime * static_cast<float>(j + 1) / shares;
    gx::GxFiniteTimeAction* swing =
        gx::GxEaseSineOut::create(gx::GxMoveBy::create(seconds, gx::GxPoint(direction * offsets[j - 1], 0)));
    swings = swings ? gx::GxSequence::createWithTwoActions(swings, swing) : swing;
  }
  m_Intro.m_pBall->runAction(gx::GxSequence::createWithTwoActions(
      swings,
      gx::GxEaseExponentialOut::create(gx::GxMoveBy::create(kKnockTime, gx::GxPoint(direction * kBallFlight, 0)))));
}

void CSmUIBattle::KnockHeadsAway(int side) {
  const float outward = side == 0 ? -1.0f : 1.0f;
  for (int i = 0; i < kSlotsPerSide; ++i) {
    gx::GxNode* head = IntroHeads(side)[i];
    if (!head || !head->isVisible()) continue;
    const int column = i % 3;
    // Head 4 on the left is in column 1: x is 480 - 390 = 90, y is 320 - 180 = 140 and the spin is
    // -570. The heads stay visible where they land until StopFightShow.
    const gx::GxPoint away(kDesignWidth / 2 + outward * kKnockReach[column], kIntroCentreY + kKnockHeight[i]);
    // The upper heads of the left side turn forwards, the rest mirror them.
    const float spin = (i < 3 ? 1.0f : -1.0f) * -outward * kKnockSpin[column];
    head->runAction(Later(kSwingTime, gx::GxEaseExponentialOut::create(gx::GxMoveTo::create(kKnockTime, away))));
    head->runAction(Later(kSwingTime, gx::GxEaseExponentialOut::create(gx::GxRotateBy::create(kKnockTime, spin))));
  }
}

void CSmUIBattle::ShowIntroStars() {
  RemoveIntroStars();
  const float y[] = {kIntroCentreY + m_fBannerHalfHeight, kIntroCentreY - m_fBannerHalfHeight};
  for (int k = 0; k < 2; ++k) {
    CSmEffectParticleForever* stars = CSmEffectParticleForever::create();
    stars->SetPos(gx::GxPoint(kDesignWidth / 2, y[k]));
    stars->PlayEffect(kStars);
    if (k == 1) stars->setRotation(180);
    addChild(stars, kParticleZ);
    m_Intro.m_Stars[k] = stars;
  }
}

void CSmUIBattle::RemoveIntroStars() {
  for (CSmEffectParticleForever*& stars : m_Intro.m_Stars) RemoveEffectNode(stars);
}

void CSmUIBattle::ShowIntroLightLines() {
  RemoveIntroLightLines();
  const float y[] = {kIntroCentreY + m_fBannerHalfHeight + 25 + 8, kIntroCentreY - m_fBannerHalfHeight - 25};
  for (int k = 0; k < 2; ++k) {
    CSmEffectParticleForever* lines = CSmEffectParticleForever::create();
    lines->SetPos(gx::GxPoint(kDesignWidth / 2, y[k]));
    lines->PlayEffect(kLightLines);
    addChild(lines, kParticleZ);
    m_Intro.m_LightLines[k] = lines;
  }
}

void CSmUIBattle::RemoveIntroLightLines() {
  for (CSmEffectParticleForever*& lines : m_Intro.m_LightLines) RemoveEffectNode(lines);
}

void CSmUIBattle::RemoveIntroBall() { RemoveEffectNode(m_Intro.m_pBall); }

void CSmUIBattle::RemoveIntroCentreEffects() {
  RemoveEffectNode(m_Intro.m_pPillar);
  for (CSmEffectForever*& ring : m_Intro.m_Rings) RemoveEffectNode(ring);
}

// Can end the intro at any point, since null nodes and effects not yet made are skipped. The
// reused sprites are only hidden, while the effects are removed because their steps create new
// ones. Other actions run on the screen node itself end here too.
void CSmUIBattle::StopFightShow() {
  ShowAndStop(m_pCenterBg, false);
  for (gx::GxSprite* line : m_Intro.m_BannerLines) ShowAndStop(line, false);
  ShowAndStop(m_pTotalBg, false);
  // The banner back's picture fades in on its own.
  if (gx::GxSprite* picture = m_pTotalBg ? GetWindowSprite(m_pTotalBg) : nullptr) picture->stopAllActions();
  RemoveIntroStars();
  RemoveIntroLightLines();
  for (int side = 0; side < 2; ++side) {
    for (gx::GxNode* head : IntroHeads(side)) ShowAndStop(head, false);
    ShowAndStop(m_Intro.m_Glows[side], false);
    ShowAndStop(m_Intro.m_Rays[side], false);
  }
  RemoveIntroBall();
  RemoveIntroCentreEffects();
  // The intro's pending steps run as actions of the screen itself.
  stopAllActions();
}

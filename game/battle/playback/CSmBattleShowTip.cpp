/*
 * Runs the battle's screen-level displays: start and loss banners, go arrow, combo, countdown,
 * kill count, scene tint and hidden map layers. The Show and Add calls mostly set state, and
 * Update, called each frame, moves that state on and reports endings to the installed scene
 * operations. Most nodes are made on first use, kept as children and hidden between uses. The
 * displays share little, but the countdown stands still while the start banner exists.
 */
#include "game/battle/playback/CSmBattleShowTip.h"

#include "game/battle/playback/CBattleTipSceneOps.h"
#include "game/battle/playback/CSmBattleShowTipSceneColor.h"
#include "game/battle/playback/CVisibleTo.h"
#include "game/battle/playback/TipActions.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

#include <cstdio>

using namespace gx;

namespace {

constexpr int kPersonLayerTag = 444444;
constexpr int kBattleLayerTag = 444443;
// "Until hidden": a thousand days.
constexpr float kEndlessTint = 86400000.0f;

std::string FontPath(const char* font) { return std::string(kTipFontFolder) + font; }

// Waits, then hides the target (the end of every combo display).
GxActionInterval* StayAndHide(float seconds) {
  return TipSequence(GxDelayTime::create(seconds), CVisibleTo::create(0.01f, false));
}

// The ratio is the weight of the first colour: 1 gives from, 0 gives to. From 0 to 0.8 at ratio
// 0.25 gives 0.6, so the share of time left in a phase can be passed directly.
gx::_gxColor4F Blend(const gx::_gxColor4F& from, const gx::_gxColor4F& to, float ratio) {
  return {from.r * ratio + to.r * (1 - ratio), from.g * ratio + to.g * (1 - ratio),
          from.b * ratio + to.b * (1 - ratio), from.a * ratio + to.a * (1 - ratio)};
}

}  // namespace

// Gives back the references this class holds itself; the tint's is already gone if cleanup ran.
CSmBattleShowTip::~CSmBattleShowTip() {
  if (m_pSceneColor) m_pSceneColor->release();
  DropComboMotions();
}

void CSmBattleShowTip::ShowBattleStart() {
  CBattleTipSceneOps* ops = GetBattleTipSceneOps();
  if (!ops) return;
  // Removes a banner still showing, so that two never overlap.
  if (m_pStartBanner) removeChild(m_pStartBanner, true);
  m_pStartBanner = ops->PlayBanner(this, kStartBannerEffect);
}

void CSmBattleShowTip::ShowBattleLose() {
  CBattleTipSceneOps* ops = GetBattleTipSceneOps();
  if (!ops) return;
  if (m_pLoseBanner) removeChild(m_pLoseBanner, true);
  m_pLoseBanner = ops->PlayBanner(this, kLoseBannerEffect);
}

void CSmBattleShowTip::UpdateBanners() {
  CBattleTipSceneOps* ops = GetBattleTipSceneOps();
  // A banner also counts as ended when no scene operations are installed; it is then removed
  // without starting the fight.
  if (m_pStartBanner && !(ops && ops->IsBannerPlaying(m_pStartBanner))) {
    if (ops) ops->StartFight();
    // Tested again because StartFight may lead to cleanup, which removes the banner and clears the
    // pointer.
    if (m_pStartBanner) removeChild(m_pStartBanner, true);
    m_pStartBanner = nullptr;
  }
  if (m_pLoseBanner && !(ops && ops->IsBannerPlaying(m_pLoseBanner))) {
    removeChild(m_pLoseBanner, true);
    // Cleared before the mission is left, so that whatever LeaveLostMission sets off finds no
    // banner here.
    m_pLoseBanner = nullptr;
    if (ops) ops->LeaveLostMission();
  }
}

void CSmBattleShowTip::ShowGoArrow() {
  if (!m_pGoArrow) {
    m_pGoArrow = GxSprite::create("Images/god_res/other/Go.png");
    if (!m_pGoArrow) return;
    addChild(m_pGoArrow, 0);
  }
  const GxSize win = TipWinSize();
  const GxPoint start(win.width / 2 - 150, win.height / 2 - 250);
  const GxPoint out(start.x + 30, start.y);
  m_pGoArrow->stopAllActions();
  m_pGoArrow->setPosition(start);
  m_pGoArrow->setVisible(true);
  // Three swings of 0.6 s, then a move to where the arrow already is, which acts as a pause of 0.5
  // s.
  m_pGoArrow->runAction(GxRepeatForever::create(
      TipSequence(GxMoveTo::create(0.3f, out), GxMoveTo::create(0.3f, start), GxMoveTo::create(0.3f, out),
               GxMoveTo::create(0.3f, start), GxMoveTo::create(0.3f, out), GxMoveTo::create(0.3f, start),
               GxMoveTo::create(0.5f, start))));
  auto red = [] { return GxTintTo::create(0.3f, 255, 100, 100); };
  auto white = [](float seconds) { return GxTintTo::create(seconds, 255, 255, 255); };
  // Lasts 2.3 s like the swing above, so both loops stay in step; change their times together.
  m_pGoArrow->runAction(GxRepeatForever::create(
      TipSequence(red(), white(0.3f), red(), white(0.3f), red(), white(0.3f), white(0.5f))));
}

void CSmBattleShowTip::HideGoArrow() {
  if (!m_pGoArrow) return;
  m_pGoArrow->stopAllActions();
  m_pGoArrow->setVisible(false);
}

void CSmBattleShowTip::AddCombo() {
  // The last display has ended: the next hit starts a new combo.
  if (m_pComboLabel && m_pComboLabel->numberOfRunningActions() == 0) {
    m_nComboCount = 0;
    m_nComboShown = 0;
  }
  // Only counts. UpdateCombo shows the total once a frame, so three hits in one frame make one
  // pop.
  ++m_nComboCount;
}

void CSmBattleShowTip::UpdateCombo() {
  if (m_nComboCount == 0 || m_nComboCount == m_nComboShown) return;
  // Noted before the nodes are made, so a failed creation is tried again at the next hit and not
  // in each frame.
  m_nComboShown = m_nComboCount;
  if (!m_pComboImage) {
    m_pComboImage = GxSprite::create("Images/god_res/other/gombo.png");
    if (!m_pComboImage) return;
    addChild(m_pComboImage, 0);
  }
  if (!m_pComboLabel) {
    m_pComboLabel = GxLabelBMFont::create("", FontPath("ui_fight_fu_lianji.fnt").c_str(), 300, 0);
    if (!m_pComboLabel) return;
    // Room for combos up to 9999, so that a growing combo makes no characters.
    m_pComboLabel->reserveCharacters(4);
    addChild(m_pComboLabel, 0);
  }
  const GxSize win = TipWinSize();
  const float x0 = win.width / 2 - 100;
  const float y0 = win.height / 2 - 150;
  // Longer numbers start further left of the image. In a 960 by 640 window the image stands at
  // (380, 170), and a combo of 12 puts the label at (150, 190).
  const float dx = m_nComboCount < 10 ? -170.0f : m_nComboCount < 100 ? -230.0f : -270.0f;
  const GxPoint imageAt(x0, y0);
  const GxPoint labelAt(x0 + dx, y0 + 20);
  char text[16];
  std::snprintf(text, sizeof text, "%d", m_nComboCount);
  m_pComboLabel->setString(text);
  m_pComboImage->setVisible(true);
  m_pComboLabel->setVisible(true);
  // The first sequence stands for the whole set, since all of them are made and dropped together.
  if (!m_ComboMotions.m_pImageSlideIn) MakeComboMotions();
  const SComboMotions& motions = m_ComboMotions;
  // The image's motion runs until it is hidden, so an idle image means that a new combo begins.
  if (m_pComboImage->numberOfRunningActions() == 0) {
    // A new combo slides in from the right.
    m_pComboImage->setPosition(imageAt.x + 300, imageAt.y);
    // The kept sequence contains this move. The label's target depends on the digit count, so both
    // moves get their targets before the run.
    motions.m_pImageSlide->initWithDuration(0.2f, imageAt);
    RunKept(m_pComboImage, motions.m_pImageSlideIn);
    m_pComboLabel->setPosition(labelAt.x + 300, labelAt.y);
    motions.m_pLabelSlide->initWithDuration(0.2f, labelAt);
    RunKept(m_pComboLabel, motions.m_pLabelSlideIn);
    m_pComboLabel->setScale(1.5f);
    // Runs beside the slide and begins with a wait of 0.2 s, the slide's length, so the label
    // grows only once it has arrived.
    RunKept(m_pComboLabel, motions.m_pLabelGrow);
  } else {
    // A continued combo pops in place.
    m_pComboImage->stopAllActions();
    m_pComboImage->setPosition(imageAt);
    RunKept(m_pComboImage, motions.m_pImageStay);
    m_pComboLabel->stopAllActions();
    m_pComboLabel->setPosition(labelAt);
    // Starts the 5 s stay afresh, so each further hit keeps the combo on screen.
    RunKept(m_pComboLabel, motions.m_pLabelStay);
    m_pComboLabel->setScale(1.5f);
    RunKept(m_pComboLabel, motions.m_pLabelPop);
  }
}

// The same action object is run again and again, so it is taken off the node before being added
// once more.
void CSmBattleShowTip::RunKept(GxNode* node, GxActionInterval* motion) {
  node->stopAction(motion);
  node->runAction(motion);
}

void CSmBattleShowTip::MakeComboMotions() {
  SComboMotions& m = m_ComboMotions;
  // The zero target is a placeholder. The move itself is not retained; the sequence around it
  // keeps it alive.
  m.m_pImageSlide = GxMoveTo::create(0.2f, GxPoint(0, 0));
  m.m_pImageSlideIn = TipSequence(m.m_pImageSlide, StayAndHide(5));
  m.m_pImageStay = StayAndHide(5);
  m.m_pLabelSlide = GxMoveTo::create(0.2f, GxPoint(0, 0));
  m.m_pLabelSlideIn = TipSequence(m.m_pLabelSlide, StayAndHide(5));
  m.m_pLabelGrow =
      TipSequence(GxDelayTime::create(0.2f), GxScaleTo::create(0.25f, 2.0f), GxScaleTo::create(0.3f, 1.5f));
  m.m_pLabelStay = StayAndHide(5);
  m.m_pLabelPop = TipSequence(GxScaleTo::create(0.05f, 2.0f), GxScaleTo::create(0.1f, 1.5f));
  for (GxActionInterval* motion :
       {m.m_pImageSlideIn, m.m_pImageStay, m.m_pLabelSlideIn, m.m_pLabelGrow, m.m_pLabelStay, m.m_pLabelPop})
    motion->retain();
}

void CSmBattleShowTip::DropComboMotions() {
  SComboMotions& m = m_ComboMotions;
  for (GxActionInterval* motion :
       {m.m_pImageSlideIn, m.m_pImageStay, m.m_pLabelSlideIn, m.m_pLabelGrow, m.m_pLabelStay, m.m_pLabelPop})
    if (motion) motion->release();
  // Null pointers make a second drop harmless and let UpdateCombo build the set again.
  m = SComboMotions();
}

// Calling it again restarts the countdown on the same label.
void CSmBattleShowTip::ShowBattleTimer(float seconds) {
  m_fTimerSeconds = seconds;
  if (!m_pTimerLabel) {
    m_pTimerLabel = GxLabelBMFont::create("", FontPath("zhandouSJ.fnt").c_str(), 300, 1);
    if (!m_pTimerLabel) return;
    addChild(m_pTimerLabel, 2100);
    m_pTimerLabel->setPosition(0, TipWinSize().height / 2 - 70);
  }
  m_pTimerLabel->setVisible(true);
  WriteTimerText();
}

void CSmBattleShowTip::WriteTimerText() {
  if (!m_pTimerLabel || !m_pTimerLabel->isVisible() || m_fTimerSeconds < 0) return;
  const int whole = static_cast<int>(m_fTimerSeconds);
  // For 75.5 s there are 75 whole seconds and 7550 % 100 = 50 hundredths, shown as 01'15"50.
  const int hundredths = static_cast<int>(m_fTimerSeconds * 100) % 100;
  char text[32];
  std::snprintf(text, sizeof text, "%02d'%02d\"%02d", whole / 60 % 99, whole % 60, hundredths);
  m_pTimerLabel->setString(text);
}

void CSmBattleShowTip::UpdateTimer(float dt) {
  // A hidden timer does not run down, so hiding it also pauses the mission's time limit.
  if (!m_pTimerLabel || !m_pTimerLabel->isVisible()) return;
  // Returning here keeps AbortMission from being called again in the frames after the time ran
  // out.
  if (m_fTimerSeconds <= 0) {
    m_pTimerLabel->setString("00'00\"00");
    return;
  }
  // The time starts to count only once the start banner is gone.
  if (!m_pStartBanner) {
    m_fTimerSeconds -= dt;
    // Reaching 0 exactly counts as running out, so the mission always ends.
    if (m_fTimerSeconds <= 0) {
      m_fTimerSeconds = 0;
      if (CBattleTipSceneOps* ops = GetBattleTipSceneOps()) ops->AbortMission();
    }
  }
  WriteTimerText();
}

// Sets a new goal and starts the count again from 0, reusing the nodes if they exist.
void CSmBattleShowTip::ShowKillCount(int total) {
  m_nKillTotal = total;
  m_nKillCount = 0;
  const GxSize win = TipWinSize();
  if (!m_pKillImage) {
    m_pKillImage = GxSprite::create("Images/god_res/other/jisha.png");
    if (!m_pKillImage) return;
    m_pKillImage->setPosition(-80, win.height / 2 - 70);
    addChild(m_pKillImage, 0);
  }
  if (!m_pKillLabel) {
    m_pKillLabel = GxLabelBMFont::create("", FontPath("Orlyx_ArialBlack_Red.fnt").c_str(), 300, 0);
    if (!m_pKillLabel) return;
    addChild(m_pKillLabel, 0);
    m_pKillLabel->setScale(1.8f);
    m_pKillLabel->setAnchorPoint(GxPoint(0.5f, 0.5f));
    m_pKillLabel->setPosition(-20, win.height / 2 - 90);
  }
  m_pKillImage->setVisible(true);
  m_pKillLabel->setVisible(true);
  WriteKillText();
}

void CSmBattleShowTip::WriteKillText() {
  if (!m_pKillLabel) return;
  char text[32];
  // Totals from 99 up use three digits on both sides: 5 of 30 reads 05/30, 5 of 120 reads 005/120.
  std::snprintf(text, sizeof text, m_nKillTotal < 99 ? "%02d/%02d" : "%03d/%03d", m_nKillCount, m_nKillTotal);
  m_pKillLabel->setString(text);
}

void CSmBattleShowTip::AddKill() {
  ++m_nKillCount;
  if (!m_pKillImage || !m_pKillLabel) return;
  // Reaching the goal is reported once. With a goal of 10 the tenth kill matches; an eleventh
  // makes 11, which is cut back to 10 below without a report.
  if (m_nKillCount == m_nKillTotal) {
    if (CBattleTipSceneOps* ops = GetBattleTipSceneOps()) {
      ops->StartSlowMotion();
      ops->SetCanStopMission(true);
    }
  } else if (m_nKillCount > m_nKillTotal) {
    m_nKillCount = m_nKillTotal;
  }
  WriteKillText();
  // Quick kills do not stack pops, and each pop ends at 1.8, the label's resting scale.
  if (m_pKillLabel->numberOfRunningActions() == 0)
    m_pKillLabel->runAction(TipSequence(GxScaleTo::create(0.1f, 2.0f), GxScaleTo::create(0.1f, 1.8f)));
}

void CSmBattleShowTip::HideBattleInfo(bool hidden) {
  SetTimerHidden(hidden);
  SetKillCountHidden(hidden);
}

void CSmBattleShowTip::SetTimerHidden(bool hidden) {
  if (m_pTimerLabel) m_pTimerLabel->setVisible(!hidden);
}

void CSmBattleShowTip::SetKillCountHidden(bool hidden) {
  if (m_pKillImage) m_pKillImage->setVisible(!hidden);
  if (m_pKillLabel) m_pKillLabel->setVisible(!hidden);
}

// The tint runs in phases: fade-in, hold and fade-out, with the duration covering all three when
// there is a fade-in. A duration of 5 with fades of 1 and 2 holds for 2 s. With a fade-in of 0 the
// hold takes the full duration and the fade-out follows it.
void CSmBattleShowTip::ShowSceneColor(float duration, float fadeIn, float fadeOut, float r, float g, float b,
                                      float a) {
  if (!m_pSceneColor) {
    m_pSceneColor = CSmBattleShowTipSceneColor::create(TipWinSize());
    // A reference beside the one of the children list, given back by cleanup or the destructor.
    m_pSceneColor->retain();
    addChild(m_pSceneColor, -10000);
  }
  m_fColorDuration = duration < 0 ? kEndlessTint : duration;
  m_fFadeIn = fadeIn;
  m_fFadeOut = fadeOut;
  m_tSceneColor = {r, g, b, a};
  if (fadeIn <= 0.01f) {
    m_fPhaseLength = m_fTimeLeft = m_fColorDuration;
    m_tFromColor = m_tToColor = m_tSceneColor;
    m_pSceneColor->m_tColor = m_tSceneColor;
  } else {
    m_fPhaseLength = m_fTimeLeft = fadeIn;
    // Starts from the colour now on screen, so a tint that replaces another does not jump.
    m_tFromColor = m_pSceneColor->m_tColor;
    m_tToColor = m_tSceneColor;
  }
  m_pSceneColor->m_bShowing = true;
}

void CSmBattleShowTip::HideSceneColor(float fadeOut) {
  if (!m_pSceneColor) return;
  // Short fades end at once. A finished fade-out also arrives here, with a fade time of 0, to
  // switch the tint off.
  if (fadeOut <= 0.1f) {
    m_pSceneColor->m_bShowing = false;
    m_pSceneColor->m_tColor = {0, 0, 0, 0};
  } else {
    m_fColorDuration = m_fPhaseLength = m_fTimeLeft = fadeOut;
    // A zero fade-in tells UpdateSceneColor that the end of this phase ends the tint and is not
    // followed by a hold.
    m_fFadeIn = 0;
    m_tFromColor = m_pSceneColor->m_tColor;
    m_tToColor = {0, 0, 0, 0};
  }
  // The end of a fade-out then removes the tint at once.
  m_fFadeOut = 0;
}

void CSmBattleShowTip::UpdateSceneColor(float dt) {
  if (!m_pSceneColor || !m_pSceneColor->m_bShowing) return;
  m_fTimeLeft -= dt;
  if (m_fTimeLeft <= 0) {
    // A positive fade-in time marks the fade-in phase; it is zeroed when the hold begins.
    if (m_fFadeIn <= 0) {
      HideSceneColor(m_fFadeOut);
    } else {
      // The fade-in is over: hold the colour, as a phase of its own, until
      // the fade-out is due.
      m_fTimeLeft = m_fColorDuration - m_fFadeIn - m_fFadeOut;
      m_fPhaseLength = m_fTimeLeft;
      m_fFadeIn = 0;
      m_tFromColor = m_tToColor = m_tSceneColor;
      // Negative when the two fades together are longer than the duration; the fade-out then
      // starts without a hold.
      if (m_fTimeLeft < 0) HideSceneColor(m_fFadeOut);
    }
  }
  // HideSceneColor may just have switched the tint off, and blending now would overwrite the
  // colour it cleared.
  if (!m_pSceneColor->m_bShowing) return;
  // Falls from 1 to 0 over the phase. A phase of no length gives 0, the target colour, without
  // dividing by zero.
  const float ratio = m_fPhaseLength > 0 ? m_fTimeLeft / m_fPhaseLength : 0;
  m_pSceneColor->m_tColor = Blend(m_tFromColor, m_tToColor, ratio);
}

void CSmBattleShowTip::HideMapLayers(float seconds) {
  m_fMapHideCountdown = seconds;
  // Hidden at once; UpdateMapLayers shows the layers again when the countdown reaches 0.
  if (seconds > 0) SetMapLayersVisible(false);
}

void CSmBattleShowTip::UpdateMapLayers(float dt) {
  if (m_fMapHideCountdown <= 0) return;
  m_fMapHideCountdown -= dt;
  if (m_fMapHideCountdown <= 0) {
    m_fMapHideCountdown = 0;
    SetMapLayersVisible(true);
  }
}

void CSmBattleShowTip::SetMapLayersVisible(bool visible) {
  CBattleTipSceneOps* ops = GetBattleTipSceneOps();
  GxNode* map = ops ? ops->GetTiledMap() : nullptr;
  // Nothing happens without a scene, a map or children, so this can be called at any stage of the
  // scene's life.
  if (!map || !map->getChildren()) return;
  for (GxObject* object : *map->getChildren()) {
    auto* child = static_cast<GxNode*>(object);
    // The two tagged layers are left as they are, so the fight stays visible while the background
    // is hidden.
    if (child->getTag() != kPersonLayerTag && child->getTag() != kBattleLayerTag) child->setVisible(visible);
  }
}

void CSmBattleShowTip::Update(float dt) {
  // Comes before the timer, so the countdown already runs in the frame in which the start banner
  // ends.
  UpdateBanners();
  UpdateCombo();
  UpdateTimer(dt);
  UpdateSceneColor(dt);
  UpdateMapLayers(dt);
}

void CSmBattleShowTip::cleanup() {
  removeAllChildrenWithCleanup(true);
  // The removed children were held here by plain pointers. Nulling them keeps later calls off dead
  // nodes and lets the Show methods build new ones.
  m_pStartBanner = m_pLoseBanner = nullptr;
  m_pGoArrow = m_pComboImage = m_pKillImage = nullptr;
  m_pComboLabel = m_pTimerLabel = m_pKillLabel = nullptr;
  // Follows the removal of the children, which gave up only their own reference to the tint. The
  // combo motions stay until the destructor and can serve a new label and image.
  if (m_pSceneColor) m_pSceneColor->release();
  m_pSceneColor = nullptr;
  m_nComboCount = m_nComboShown = 0;
  m_fColorDuration = -1;
  GxNode::cleanup();
}

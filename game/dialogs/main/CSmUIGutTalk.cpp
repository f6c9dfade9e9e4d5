/*
 * Plays a dialogue as a queue: ShowNextLine takes the front line off m_talkInfo, splits its text
 * into m_text and picks the label that UpdateTyping then fills frame by frame. gxTouchBegan
 * finishes the line being typed or, once it is complete, asks for the next. Showing and hiding go
 * through m_wantShown, which ApplyShown compares with m_shown at once or after a delay. With the
 * queue empty, ShowNextLine starts the hide, runs the stored callback and reports the dialogue's
 * id. An NPC talk bypasses the queue and steps through m_npcTalkStep instead.
 */
#include "game/dialogs/main/CSmUIGutTalk.h"

#include "game/data/ResourceName.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeShown.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/SkillIcon.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"

#include <algorithm>
#include <utility>

// Both are set true when a dialogue covers the screen; ApplyShown may turn them false for certain
// maps just before it hands them to UncoverScreenAfterTalk.
bool CSmUIGutTalk::s_bMainAfterTalk = false;
bool CSmUIGutTalk::s_bBarAfterTalk = false;

namespace {

constexpr const char* kHeadFolder = "Images/god_res/Person/NpcHead/";
// Seconds, shared by the sliding head window and the fade-in of its picture, so both end together.
constexpr float kHeadSlide = 0.3f;
constexpr float kHeadScale = 1.2f;
constexpr int kHoleTextZ = 50;

// Kinds of a line.
constexpr uint8_t kPlayerLine = 1;
constexpr uint8_t kNpcLine = 2;
constexpr uint8_t kCardLine = 3;
constexpr uint8_t kHoleLine = 4;

// The dialogue takes the screen: the root's main screen hidden, its top
// bar's feature dialogs closed and the bar hidden.
void CoverScreenForTalk() {
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UIMain.setVisible(false);
    ui->m_UIMainUp.CloseAllDlgs();
    ui->m_UIMainUp.SetBarHidden(true, true);
  }
}

// The dialogue gives the screen back: the main screen and the top bar shown
// or kept hidden (the bar's show checked).
void UncoverScreenAfterTalk(bool main, bool bar) {
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UIMain.setVisible(main);
    // The argument is inverted because SetBarHidden takes the hidden state, not the shown one.
    ui->m_UIMainUp.SetBarHidden(!bar, true);
  }
}

// The UTF-8 characters of a text.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: 0x41 takes 1 byte, 0xC3 takes 2, 0xE4 takes 3 and 0xF0 takes
    // 4. A stray continuation byte (0x80 to 0xBF) counts as 1, so the loop still moves forward.
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A character cut off at the end of the text is clipped to the bytes that are left.
    length = std::min(length, utf8.size() - i);
    out.push_back(utf8.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace

// The side is part of the control names: "left" gives "label_left_name", "label_left_talk" and
// "chd_head_left". Without a window all four pointers stay null, which is why the users of a side
// test them before use.
CSmUIGutTalk::SSide CSmUIGutTalk::TakeSide(CSmUIXMLBase* window, const std::string& side) {
  if (window == nullptr) return {};
  return {window, window->GetLabel("label_" + side + "_name"), window->GetLabel("label_" + side + "_talk"),
          window->FindWnd("chd_head_" + side)};
}

bool CSmUIGutTalk::BuildDlg() {
  if (!BuildByXml("ui_Main_talk.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_left = TakeSide(GetWindow("talk_dlg_left"), "left");
  m_right = TakeSide(GetWindow("talk_dlg_right"), "right");
  if (m_left.m_pWnd) MoveNodeLeft(m_left.m_pWnd);
  if (m_right.m_pWnd) MoveNodeRight(m_right.m_pWnd);
  // The resting x of the right head is kept once, cut to a whole number. ShowRightLine slides back
  // to this value rather than to the current position, so an interrupted slide cannot move the
  // resting place.
  if (m_right.m_pHead) m_headRightX = static_cast<float>(static_cast<int>(m_right.m_pHead->getPositionX()));
  m_pHandClick = GetImage("hand_click");
  SetNodeShown(m_pHandClick, false);
  // A tap anywhere goes on while it shows.
  SetTouchEnable(true);
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIGutTalk::UpdateTyping));
  return true;
}

void CSmUIGutTalk::SetTalkInfo(const SExcelGutTalkTableListInfo& talk) {
  m_talkInfo = talk;
  // Taken now because the lines are erased as they play and the id is needed at the end. An empty
  // dialogue leaves the earlier id in place.
  if (!m_talkInfo.m_Lines.empty()) m_nowTalkId = m_talkInfo.m_Lines.front().m_LineID;
}

void CSmUIGutTalk::StartTalk(gx::GxObject* target, gx::SEL_CALLFUNC callback) {
  // Stored before the check for lines, since CallBack reads the members and not the parameters.
  m_callbackTarget = target;
  m_callback = callback;
  if (!IsHaveGutTalk()) {
    CallBack();
    return;
  }
  // Both flags are set together, so a later Hide(false, ...) counts as a change in ApplyShown, and
  // a delayed hide still waiting from an earlier dialogue finds nothing to do.
  m_shown = m_wantShown = true;
  GetCorrespondControlMng().SetStoryBusy(true);
  // Runs before setVisible(true); that works because the queue is known to hold a line here, and
  // only the empty branch of ShowNextLine looks at the visibility.
  ShowNextLine();
  s_bMainAfterTalk = s_bBarAfterTalk = true;
  CoverScreenForTalk();
  setVisible(true);
}

void CSmUIGutTalk::StartQueuedTalk(const SExcelGutTalkTableListInfo& talk) {
  SetTalkInfo(talk);
  CSmUIBase* ui = GetUI();
  // The dialogue is already stored at this point, so a later StartTalk can still play it.
  if (ui != nullptr && CSmUIBase::IsShown(ui->m_UILoading)) return;
  if (ui != nullptr) ui->m_BattleRandAwardDlg.setVisible(false);
  StartTalk(nullptr, nullptr);
}

void CSmUIGutTalk::StartNpcTalk(const std::string& npcName, const std::string& npcHead, const std::string& npcText,
                                const std::string& answerName, const std::string& answerHead,
                                const std::string& answerText) {
  m_answerName = answerName;
  m_answerHead = answerHead;
  m_answerText = answerText;
  // The text must be set before ShowLeftLine starts the typing, because that method does not use
  // its own text parameter.
  SetText(npcText);
  ShowLeftLine(npcName, npcHead, npcText, true, false);
  // Only hides are delayed, so this shows the window at once despite the false.
  Hide(true, false);
  // Step 1 means the NPC's line is up, 2 the answer; 0 stands for a queued dialogue or none.
  m_npcTalkStep = 1;
}

// The wish is recorded at once but compared only when ApplyShown runs. A Hide(true, ...) within
// the 0.7 s therefore cancels a pending hide: when the timer fires, m_wantShown equals m_shown
// again and nothing happens.
void CSmUIGutTalk::Hide(bool show, bool immediate) {
  m_wantShown = show;
  if (!show && !immediate) {
    runAction(gx::GxSequence::create(gx::GxDelayTime::create(kHideDelay),
                                     gx::GxCallFunc::create(this, gx::gxSelector(&CSmUIGutTalk::ApplyShown)), nullptr));
    return;
  }
  ApplyShown();
}

void CSmUIGutTalk::HoldHoleText() {
  SetNodeShown(m_pHoleText, false);
  m_bHoldHole = true;
}

void CSmUIGutTalk::HideSpeakers() {
  SetNodeShown(m_left.m_pWnd, false);
  SetNodeShown(m_right.m_pWnd, false);
}

void CSmUIGutTalk::CallBack() {
  // Once per dialogue: a tap during the closing delay must not run the
  // continuation a second time.
  gx::GxObject* target = std::exchange(m_callbackTarget, nullptr);
  const gx::SEL_CALLFUNC callback = std::exchange(m_callback, nullptr);
  // The members are already empty here, so the callback can start a dialogue with a continuation
  // of its own without losing it.
  if (target != nullptr && callback != nullptr) (target->*callback)();
}

void CSmUIGutTalk::ShowNextLine() {
  SetNodeShown(m_pHoleBack, false);
  SetNodeShown(m_pHoleWhite, false);
  if (!IsHaveGutTalk()) {
    if (!isVisible()) return;
    // The window stays visible during the delay, so another tap can reach this branch again. The
    // emptied callback and the id reset to UINT32_MAX keep both the callback and the report from
    // repeating.
    Hide(false, false);
    SetNodeShown(m_pHoleText, false);
    CallBack();
    if (m_npcTalkStep == 0 && m_nowTalkId != UINT32_MAX) {
      S_C_GS_GutTalkRt done;
      done.m_TalkID = m_nowTalkId;
      SendMsgClientToGameServer(NMSG_C_GS_GutTalkRt, done, false);
      m_nowTalkId = UINT32_MAX;
    }
    return;
  }
  // A copy, not a reference: the next statement erases the front element and a reference to it
  // would dangle.
  const SExcelGutTalkTable line = GetNowGutTalkTable();
  DelNowGutTalkTable();
  SetNodeShown(m_pHoleText, false);
  switch (line.m_SpeakerKind) {
    case kHoleLine:
      PrepareHoleParts();
      HideSpeakers();
      // Makes gxTouchBegan swallow taps until StartHoleTyping clears it, so the line cannot be
      // skipped before its text appears.
      m_bHoleMode = true;
      SetNodeShown(m_pHoleBack, true);
      SetText(line.m_TalkText);
      runAction(gx::GxSequence::create(gx::GxDelayTime::create(kHoleDelay),
                                       gx::GxCallFunc::create(this, gx::gxSelector(&CSmUIGutTalk::StartHoleTyping)),
                                       nullptr));
      break;
    case kPlayerLine:
    case kNpcLine:
    case kCardLine: {
      std::string name = line.m_SpeakerName;
      std::string head = line.m_HeadPicture;
      // The player's own name and portrait replace those of the line; if there is no player
      // record, the values of the line stay.
      if (line.m_SpeakerKind == kPlayerLine) {
        const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
        if (player != nullptr) {
          name = player->m_CharInfo.m_strName;
          head = GetPlayerPortrait(*player);
        }
      }
      SetText(line.m_TalkText);
      // Only an NPC on the left is mirrored: kind 2 on side 0 gives true, kind 2 on side 1 and
      // kind 1 on side 0 give false.
      const bool mirror = line.m_SpeakerKind == kNpcLine && line.m_Side == 0;
      const bool card = line.m_SpeakerKind == kCardLine;
      // Side 0 is the left; every other value goes to the right.
      if (line.m_Side == 0) {
        ShowLeftLine(name, head, line.m_TalkText, mirror, card);
      } else {
        ShowRightLine(name, head, line.m_TalkText, mirror, card);
      }
      break;
    }
    default:
      break;  // dropped: the next tap goes on
  }
}

void CSmUIGutTalk::PrepareHoleParts() {
  // A set m_pPrologue marks the work as done. If the root is missing or the build fails it stays
  // null, and the next full-screen line tries again.
  if (m_pPrologue != nullptr) return;
  CSmUIBase* ui = GetUI();
  if (ui == nullptr || !ui->m_UIMainXu.CheckBuild()) return;
  m_pPrologue = &ui->m_UIMainXu;
  m_pPrologue->setVisible(true);
  m_pHoleBack = m_pPrologue->GetImage("pic_hole_back");
  m_pHoleWhite = m_pPrologue->GetImage("pic_hole_white");
  m_pHoleText = m_pPrologue->GetLabel("lbl_talk_txt");
  m_pHoleHand = m_pPrologue->GetImage("hand_click");
  SetNodeShown(m_pHoleHand, false);
  if (m_pHoleText != nullptr) {
    m_pHoleText->setZOrder(kHoleTextZ);
    m_pHoleText->SetShadow(true);
  }
  for (gx::GxNode* picture : {m_pHoleBack, m_pHoleWhite}) {
    if (picture == nullptr) continue;
    FitImageToScreenWidth(picture);
    picture->setVisible(false);
  }
}

void CSmUIGutTalk::StartHoleTyping() {
  if (m_bHoldHole) return;
  SetNodeShown(m_pHoleText, true);
  m_typeTime = 0;
  // UpdateTyping types as soon as a label is set, so this assignment starts the typing; m_typeTime
  // is reset first so that it begins with the first character.
  m_pTypingLabel = m_pHoleText;
  m_bHoleMode = false;
}

void CSmUIGutTalk::ShowLeftLine(const std::string& name, const std::string& head, const std::string& text, bool mirror,
                                bool cardHead) {
  (void)text;
  SetNodeShown(m_left.m_pWnd, true);
  SetNodeShown(m_right.m_pWnd, false);
  // Names arrive in GB18030 while the labels take UTF-8.
  if (m_left.m_pName) m_left.m_pName->setString(GB18030ToUTF8(name).c_str());
  m_typeTime = 0;
  if (m_pTypingLabel != nullptr && m_pTypingLabel != m_left.m_pTalk && m_left.m_pHead != nullptr) {
    const gx::GxPoint place = m_left.m_pHead->getPosition();
    // Starts one head width to the left of the resting place: a head at x 20 that is 100 wide
    // starts at -80 and slides back to 20.
    m_left.m_pHead->setPosition(gx::GxPoint(place.x - m_left.m_pHead->getContentSize().width, place.y));
    m_left.m_pHead->runAction(gx::GxMoveTo::create(kHeadSlide, place));
  }
  m_pTypingLabel = m_left.m_pTalk;
  ShowHead(m_left.m_pHead, head, mirror, cardHead);
}

// Like ShowLeftLine it expects SetText to have run, but its head slides in on every call, from one
// head width to the right of m_headRightX.
void CSmUIGutTalk::ShowRightLine(const std::string& name, const std::string& head, const std::string& text,
                                 bool mirror, bool cardHead) {
  (void)text;
  SetNodeShown(m_right.m_pWnd, true);
  SetNodeShown(m_left.m_pWnd, false);
  if (m_right.m_pName) m_right.m_pName->setString(GB18030ToUTF8(name).c_str());
  m_typeTime = 0;
  m_pTypingLabel = m_right.m_pTalk;
  if (m_right.m_pHead != nullptr) {
    const float y = m_right.m_pHead->getPositionY();
    m_right.m_pHead->setPosition(gx::GxPoint(m_headRightX + m_right.m_pHead->getContentSize().width, y));
    m_right.m_pHead->runAction(gx::GxMoveTo::create(kHeadSlide, gx::GxPoint(m_headRightX, y)));
  }
  ShowHead(m_right.m_pHead, head, mirror, cardHead);
  // Must stay last: gxTouchBegan passes these very members as the reference parameters, so
  // clearing them earlier would empty the name and head before they are used.
  m_answerName.clear();
  m_answerHead.clear();
  m_answerText.clear();
}

void CSmUIGutTalk::ShowHead(gx::GxNode* window, const std::string& head, bool mirror, bool cardHead) {
  if (cardHead) {
    if (window != nullptr) SetCardHead(head, 0, window, 0, 1, false);
  } else {
    ShowHeadPicture(window, head, mirror);
  }
}

void CSmUIGutTalk::ShowHeadPicture(gx::GxNode* window, const std::string& head, bool mirror) {
  if (window == nullptr) return;
  // The sprite is reused from line to line through its tag; a child under that tag that is not a
  // sprite counts as none.
  auto* picture = dynamic_cast<gx::GxSprite*>(window->getChildByTag(kHeadTag));
  if (head.empty()) {
    SetNodeShown(picture, false);
    return;
  }
  // Only a plain name becomes a file of the head folder.
  const std::string path = ResourcePathInFolder(kHeadFolder, "NpcHead_" + head + ".png");
  // "Man_1" becomes "NpcHead_Man_1.png" in the head folder. A name that yields no path leaves the
  // window as it was.
  if (path.empty()) return;
  if (picture == nullptr) {
    picture = gx::GxSprite::create(path.c_str());
    if (picture == nullptr) return;
    window->addChild(picture, 1, kHeadTag);
  } else if (!picture->initWithFile(path.c_str())) {
    return;
  }
  picture->setFlipX(mirror);
  // Made transparent before the action, so the fade runs from nothing to full.
  picture->setOpacity(0);
  picture->runAction(gx::GxFadeIn::create(kHeadSlide));
  picture->setAnchorPoint(gx::GxPoint(0, 0));
  picture->setPosition(gx::GxPoint(0, 0));
  picture->setScale(kHeadScale);
  picture->setVisible(true);
}

// Kept as whole characters, so typing does not cut a multi-byte character in half.
void CSmUIGutTalk::SetText(const std::string& gbkText) { m_text = Characters(GB18030ToUTF8(gbkText)); }

// Needs a typing label and a count no larger than m_text.size(); beyond that the index would run
// past the end and the subtraction would wrap. UpdateTyping clamps the count and gxTouchBegan
// passes the exact size. With 4 characters and a count of 1 the label gets one character and 3
// spaces.
void CSmUIGutTalk::ShowTyped(size_t count) {
  std::string shown;
  for (size_t i = 0; i < count; ++i) shown += m_text[i];
  shown.append(m_text.size() - count, ' ');
  m_pTypingLabel->setString(shown.c_str());
}

void CSmUIGutTalk::UpdateTyping(float dt) {
  if (!isVisible()) return;
  if (m_pTypingLabel != nullptr) {
    m_typeTime += dt;
    // Derived from the total time, not added up per frame, so the speed does not depend on the
    // frame rate: 0.5 s * 21 = 10.5, cut to 10 characters.
    auto count = static_cast<size_t>(m_typeTime * kCharsPerSecond);
    const bool done = count >= m_text.size();
    if (done) count = m_text.size();
    ShowTyped(count);
    // Cleared only after ShowTyped, which writes through this pointer. Null means the line is
    // complete and the next tap may go on.
    if (done) m_pTypingLabel = nullptr;
    m_idleTime = 0;
    return;
  }
  m_idleTime += dt;
  if (m_idleTime > kTapHandDelay) ShowTapHand(true);
}

void CSmUIGutTalk::ShowTapHand(bool show) {
  // The prologue's hand is used only while its background picture is up; otherwise the hand of
  // this window is used.
  const bool prologue = m_pPrologue != nullptr && m_pPrologue->IsBuild() && m_pPrologue->isVisible() &&
                        m_pHoleBack != nullptr && m_pHoleBack->isVisible();
  SetNodeShown(prologue ? m_pHoleHand : m_pHandClick, show);
  m_idleTime = 0;
}

bool CSmUIGutTalk::gxTouchBegan(gx::GxTouch* /*touch*/, gx::GxEvent* /*event*/) {
  if (!isVisible()) return false;
  // Done before ShowNextLine can hide the background picture, so the hand that goes is the one
  // belonging to the line still on the screen.
  ShowTapHand(false);
  if (m_bHoleMode) return true;
  if (m_pTypingLabel != nullptr) {
    ShowTyped(m_text.size());
    m_pTypingLabel = nullptr;
    return true;
  }
  if (m_npcTalkStep == 0) {
    ShowNextLine();
  } else if (m_npcTalkStep == 1 && !m_answerText.empty()) {
    SetText(m_answerText);
    ShowRightLine(m_answerName, m_answerHead, m_answerText, false, false);
    m_npcTalkStep = 2;
  } else {
    // Reached after the answer, or after the NPC's line when there is no answer; the NPC dialog
    // then decides what follows.
    if (CSmUIBase* ui = GetUI()) ui->m_UINpcDlg.OnTalkClicked();
  }
  return true;
}

void CSmUIGutTalk::ApplyShown() {
  if (m_wantShown == m_shown) return;
  m_shown = m_wantShown;
  // The window is already in the wanted state through some other call, so only the tutorial
  // manager is released.
  if (isVisible() == m_shown) {
    GetCorrespondControlMng().SetStoryBusy(false);
    return;
  }
  if (!m_shown) {
    const CSmScene* scene = GetScene();
    const int map = scene != nullptr ? scene->GetMapID() : -1;
    // On map 10 and on maps above 100 the main screen and the bar stay hidden: 100 brings them
    // back, 101 does not. Without a scene the id is -1 and they come back.
    if (map == 10 || map > 100) s_bMainAfterTalk = s_bBarAfterTalk = false;
    setVisible(false);
    UncoverScreenAfterTalk(s_bMainAfterTalk, s_bBarAfterTalk);
    m_npcTalkStep = 0;
    for (SSide* side : {&m_left, &m_right}) {
      // Old names, texts and head pictures are dropped so that the next dialogue does not open
      // with them; ShowHeadPicture makes a new sprite when it finds none.
      if (side->m_pName) side->m_pName->setString("");
      if (side->m_pTalk) side->m_pTalk->setString("");
      if (side->m_pHead == nullptr) continue;
      if (gx::GxNode* head = side->m_pHead->getChildByTag(kHeadTag)) side->m_pHead->removeChild(head, true);
    }
    GetCorrespondControlMng().SetStoryBusy(false);
    return;
  }
  // Reached by StartNpcTalk's show; StartTalk sets m_shown itself and does the same steps there.
  s_bMainAfterTalk = s_bBarAfterTalk = true;
  CoverScreenForTalk();
  setVisible(true);
}

const char* GetSexStr(uint8_t sex) { return sex == 1 ? "Man" : sex == 2 ? "Wo" : ""; }

// Sex 2 with profession 3 gives "Wo_3"; an unknown sex code leaves the front empty, "_3".
std::string GetPlayerPortrait(const SActPlayerInfo& player) {
  return std::string(GetSexStr(player.m_CharInfo.m_Sex)) + "_" + std::to_string(player.m_CharInfo.m_ZhiYe);
}

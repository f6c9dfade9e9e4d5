// The battle screen: building it, its visibility and fight states, and the
// resets between battles.
#include "game/dialogs/battle/CSmUIBattle.h"

#include <string>
#include <utility>

#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmRepeatForever.h"
#include "game/ui/GUIImage.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/SkillIcon.h"
#include "gx/actions/GxActionColor.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxRenderTexture.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr char kNumberFont[] = "Images/ui_datafiles/fonts/ui_fight_fu.fnt";
constexpr int kNumberZA = 2100;
// Labels and marks are both children of the dialog, so the numbers (2100 and 2101) draw over the
// marks (30).
constexpr int kNumberZB = 2101;
constexpr int kMarkZ = 30;
constexpr int kSlotZ = 20;
// Marks float this far above the centre of their slot.
constexpr float kMarkRise = 50;
constexpr float kIntroDuration = 10.7f;

// Builds layout names: "back_player_" with 8 gives "back_player_8".
std::string Numbered(const char* pattern, int i) { return pattern + std::to_string(i); }

void SetOpacity(gx::GxSprite* sprite, unsigned char opacity) {
  if (sprite) sprite->setOpacity(opacity);
}

// Each of the big skill show's pictures above the one before, in the
// parent's order too.
void ResetShowPicture(gx::GxNode* picture, int zOrder) {
  if (!picture) return;
  picture->setVisible(false);
  SetNodeZOrder(picture, zOrder);
}

}  // namespace

CSmUIBattle::CSmUIBattle() : m_Presenter(*this) { SetTouchEnable(true); }

CSmUIBattle::~CSmUIBattle() {
  if (m_pDragPicture) m_pDragPicture->release();
}

// One call serves windows and buttons: the name is tried as a window first, then as a menu item.
// An unknown name is ignored, as is any call before the layout is built.
void CSmUIBattle::ShowWnd(const char* name, bool show) {
  if (!IsBuild()) return;
  gx::GxNode* window = FindWnd(name);
  if (!window) window = GetMenuItem(name);
  if (window) window->setVisible(show);
}

float CSmUIBattle::Width() const { return getContentSize().width; }

float CSmUIBattle::Height() const { return getContentSize().height; }

bool CSmUIBattle::BuildDlg() {
  if (!BuildByXml("ui_fight.layout")) {
    gx::GxLog("BuildByXml failed! UI Battle");
    return false;
  }
  FitImageToScreenWidth(GetImage("pic_background"));
  m_pHintLabel = GetLabel("lbl_HintTips");
  m_pHand = GetImage("pic_hand");
  if (m_pHand) {
    m_pHand->setVisible(false);
    SetNodeZOrder(m_pHand, 1000);
  }
  // Numbers, marks and slots must exist before ResetFightShow below, which walks the rows filled
  // here.
  for (int i = 0; i < kSlotsPerSide; ++i) {
    BuildNumbersAndMarks(i);
    BuildSlots(i);
  }
  // These start hidden; SetFightState later shows the start and speed buttons that fit the state.
  for (const char* name : {"pic_begin_fight", "pic_fight_top", "pic_fight_top1", "bt_begin_fight", "text_001",
                           "text_002", "back_newplayer", "back_newplayer1", "bt_battle_normal"}) {
    ShowWnd(name, false);
  }
  RegisterCallFunc("bt_begin_fight", static_cast<gx::SEL_CALLFUNC>(&CSmUIBattle::OnBeginFight));
  RegisterCallFunc("bt_battle_quick", static_cast<gx::SEL_CALLFUNC>(&CSmUIBattle::OnBattleQuick));
  RegisterCallFunc("bt_battle_normal", static_cast<gx::SEL_CALLFUNC>(&CSmUIBattle::OnBattleNormal));
  RegisterCallFunc("bt_quick_end", static_cast<gx::SEL_CALLFUNC>(&CSmUIBattle::OnQuickEnd));
  RegisterCallFunc("bt_test_action", static_cast<gx::SEL_CALLFUNC>(&CSmUIBattle::OnTestAction));
  RegisterCallFunc("bt_test_end", static_cast<gx::SEL_CALLFUNC>(&CSmUIBattle::OnTestEnd));
  if (gx::GxNode* desc = GetImage("pic_Normal_Skill_Desc")) {
    SetNodeZOrder(desc, 110);
    // The description is made invisible through its sprite's opacity, not by hiding the node;
    // ResetFightShow does the same between battles.
    SetOpacity(GetWindowSprite(desc), 0);
  }
  if (m_pHintLabel) {
    SetNodeZOrder(m_pHintLabel, 300);
    // One blink takes 2.5 s: 0.5 s fading in, 1.5 s waiting, 0.5 s fading out. The action runs
    // without end, so hiding the hint is left to ShowWnd.
    m_pHintLabel->runAction(CSmRepeatForever::create(static_cast<gx::GxActionInterval*>(gx::GxSequence::create(
        gx::GxFadeIn::create(0.5f), gx::GxDelayTime::create(1.5f), gx::GxFadeOut::create(0.5f)))));
  }
  ResetFightShow();
  BuildIntroNodes();
  for (const char* name : {"pic_center_bg", "pic_total_bg"}) {
    gx::GxNode* banner = GetImage(name);
    if (!banner) continue;
    FitImageToScreenWidth(banner);
    banner->setVisible(false);
    SetNodeZOrder(banner, 30);
  }
  m_pCenterBg = GetImage("pic_center_bg");
  m_pTotalBg = GetImage("pic_total_bg");
  // Stays 0 when the layout has no centre banner, so the height is not read through a null node.
  m_fBannerHalfHeight = m_pCenterBg ? m_pCenterBg->getContentSize().height / 2 : 0;
  for (int i = 0; i < kSlotsPerSide; ++i) {
    m_IntroHeadsLeft[i] = GetImage(Numbered("pic_fighthead_Left_", i));
    m_IntroHeadsRight[i] = GetImage(Numbered("pic_fighthead_Right_", i));
    for (gx::GxNode* head : {m_IntroHeadsLeft[i], m_IntroHeadsRight[i]}) {
      if (!head) continue;
      head->setVisible(false);
      head->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
      // Lower indices lie in front: head 0 gets 1100 and head 5 gets 1095. Heads of the two sides
      // with the same index share a value.
      SetNodeZOrder(head, 1100 - i);
    }
  }
  ShowWnd("bt_test_action", false);
  ShowWnd("bt_test_end", false);
  m_fIntroDuration = kIntroDuration;
  return true;
}

// The number labels and hit marks of both sides for index i, own side first;
// then those of a side whose info picture exists start at its centre, faded
// out (the opponent's pictures are looked up first).
void CSmUIBattle::BuildNumbersAndMarks(int i) {
  for (auto [label, zOrder] : {std::pair{&m_NumbersA[i], kNumberZA}, std::pair{&m_NumbersB[i], kNumberZB}}) {
    *label = gx::GxLabelBMFont::create("", kNumberFont, -1, 1);
    if (*label) addChild(*label, zOrder);
  }
  for (gx::GxSprite** mark : {&m_HitMarksA[i], &m_HitMarksB[i]}) {
    *mark = CreateSpriteFromGUIImage(kCritMark);
    // An empty sprite stands in when the picture is missing, because the code below adds the mark
    // and runs an action on it without a null check.
    if (!*mark) *mark = gx::GxSprite::create();
    addChild(*mark, kMarkZ);
  }
  // The panel and image entries are references, so the lookups below write straight into the
  // member rows. Label and mark are copied pointers, which is why both must be created before this
  // table is set up.
  struct SSide {
    gx::GxLabelBMFont* label;
    gx::GxSprite* mark;
    gx::GxNode*& panel;
    gx::GxNode*& image;
    const char* holder;
    // The layout numbers the opponent's info pictures 0 to 5 and the own ones 6 to 11. For i = 2
    // the opponent uses "back_player_2" inside "back_newplayer", the own side "back_player_8"
    // inside "back_newplayer1".
    int number;
  } sides[] = {{m_NumbersB[i], m_HitMarksB[i], m_InfoPanelsB[i], m_InfoImagesB[i], "back_newplayer", i},
               {m_NumbersA[i], m_HitMarksA[i], m_InfoPanelsA[i], m_InfoImagesA[i], "back_newplayer1",
                i + kSlotsPerSide}};
  for (SSide& side : sides) {
    side.panel = getChildByName(FindWnd(side.holder), Numbered("back_player_", side.number));
    side.image = getChildByName(side.panel, Numbered("pic_back_", side.number));
    if (side.image) {
      PlaceNumberAndMark(side.image, side.label, side.mark);
      if (side.label) side.label->runAction(gx::GxFadeOut::create(0.1f));
      side.mark->runAction(gx::GxFadeOut::create(0.1f));
    }
  }
}

void CSmUIBattle::PlaceNumberAndMark(gx::GxNode* anchor, gx::GxLabelBMFont* label, gx::GxSprite* mark) {
  // The label and mark are children of the dialog while the anchor sits deeper in the layout, so
  // its centre is converted to the dialog's space first. A centre of (300, 400) puts the mark at
  // (300, 450).
  const gx::GxPoint centre = GetCenterPosInAncestor(anchor, this);
  if (label) label->setPosition(centre);
  if (mark) mark->setPosition(gx::GxPoint(centre.x, centre.y + kMarkRise));
}

void CSmUIBattle::BuildSlots(int i) {
  gx::GxNode* root = GetRootWnd();
  // With a step of 160 the six columns stand at x = 80, 240, 400, 560, 720 and 880. ArrangeSlots
  // places the visible ones anew for the actual number of fighters.
  const float x = static_cast<float>(i * kSlotStep + 80);
  struct SRow {
    // A reference, so that assigning row.slot below fills the member row.
    CSmUIBattleSub*& slot;
    float y;
  } rows[] = {{m_LowerSlots[i], 84}, {m_UpperSlots[i], 484}};
  for (SRow& row : rows) {
    auto* slot = new CSmUIBattleSub();
    slot->BuildDlg();
    slot->setAnchorPoint(gx::GxPoint(0, 0));
    root->addChild(slot, kSlotZ);
    // The parent retains the slot when it is added, so the reference from new is given up here.
    // From then on the rows hold plain pointers that live as long as the slot stays under the
    // root.
    slot->release();
    slot->setVisible(true);
    slot->setPosition(gx::GxPoint(x, row.y));
    row.slot = slot;
  }
  // Only the lower frames are registered for dragging, so the player can move own fighters but not
  // the opponent's.
  if (gx::GxNode* frame = m_LowerSlots[i]->GetFightObj()) RegisterDragNode(frame);
  SetNodeShown(m_UpperSlots[i]->GetBigBack(), false);
}

void CSmUIBattle::setVisible(bool visible) {
  CSmUIXMLBase::setVisible(visible);
  StopFightShow();
}

// Hides the slots and clears rotation and opacity left over from a battle, so something must show
// the slots again afterwards, such as ShowFighterSlots. The null checks let it run with a partly
// filled screen.
void CSmUIBattle::ResetFightShow() {
  for (int i = 0; i < kSlotsPerSide; ++i) {
    SetNodeShown(m_InfoPanelsA[i], false);
    SetNodeShown(m_InfoPanelsB[i], false);
    if (CSmUIBattleSub* lower = m_LowerSlots[i]) {
      lower->setVisible(false);
      // The frame is hidden separately from its slot, so showing a lower slot again must also show
      // its frame.
      SetNodeShown(lower->GetFightObj(), false);
      lower->setRotation(0);
    }
    if (CSmUIBattleSub* upper = m_UpperSlots[i]) {
      upper->setVisible(false);
      upper->setRotation(0);
    }
    for (gx::GxNode* image : {m_InfoImagesA[i], m_InfoImagesB[i]}) {
      // Heads return to full opacity here, while their panels stay hidden.
      SetOpacity(FindCardHead(image), 255);
    }
  }
  if (gx::GxNode* desc = GetImage("pic_Normal_Skill_Desc")) SetOpacity(GetWindowSprite(desc), 0);
  const std::pair<const char*, int> pictures[] = {{"pic_BigSkillHeadShow", 40000}, {"pic_Big_Skill_Desc", 35000}};
  for (const auto& [name, zOrder] : pictures) {
    ResetShowPicture(GetImage(name), zOrder);
    // The plain name gets the base order and the numbered ones go down from it:
    // "pic_BigSkillHeadShow" has 40000, number 1 has 39999 and number 5 has 39995. The description
    // pictures run from 35000 to 34995, below all of the head pictures.
    for (int n = 1; n <= 5; ++n) ResetShowPicture(GetImage(Numbered(name, n)), zOrder - n);
  }
}

// Affects all slots, including those without a fighter; ShowFighterSlot is the way to show a
// single one.
void CSmUIBattle::ShowFighterSlots(bool show) {
  for (int i = 0; i < kSlotsPerSide; ++i) {
    if (CSmUIBattleSub* lower = m_LowerSlots[i]) {
      lower->setVisible(show);
      // Undoes the separate hiding of the frame in ResetFightShow; without it the slot would
      // appear with its frame still hidden.
      if (gx::GxNode* frame = lower->GetFightObj()) frame->setVisible(show);
    }
    if (CSmUIBattleSub* upper = m_UpperSlots[i]) upper->setVisible(show);
  }
}

void CSmUIBattle::ClearRestraintEffects() {
  for (const Row<CSmUIBattleSub>* row : {&m_LowerSlots, &m_UpperSlots}) {
    for (CSmUIBattleSub* slot : *row) {
      if (slot) slot->ClearRestraintEffect();
    }
  }
  if (m_pHand) {
    m_pHand->setVisible(false);
    // The hand's movement from PointHand repeats forever, so hiding alone would leave it running
    // and a later hint would be added on top of it.
    m_pHand->stopAllActions();
  }
}

// Used by SetFightState: the big backs of the lower row show during the line-up and go once the
// fight starts. The upper ones were hidden when the slots were built.
void CSmUIBattle::SetLowerBigBacks(bool show) {
  for (CSmUIBattleSub* slot : m_LowerSlots) {
    if (slot && slot->GetBigBack()) slot->GetBigBack()->setVisible(show);
  }
}

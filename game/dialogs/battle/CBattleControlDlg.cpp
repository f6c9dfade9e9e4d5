// The field-combat HUD: its build, show and hide, the own bars, the held
// attack and the auto-fight, chat and exit buttons.
#include "game/dialogs/battle/CBattleControlDlg.h"

#include <algorithm>

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/ClockFunctions.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/battle/BattleControlDlg_2.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/state/GameData.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/IconParts.h"
#include "game/ui/LabelText.h"
#include "game/ui/SkillIcon.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxProgressFromTo.h"
#include "gx/sprites/GxProgressTimer.h"
#include "gx/sprites/GxSprite.h"

// Time in milliseconds of the last held-attack attempt, shared by all instances of the dialog.
uint32_t CBattleControlDlg::s_nLastAttackTime = 0;

namespace {

// The tag under which an image window's sprite child is looked up.
constexpr int kWindowSpriteTag = 151;
// The own back bar drains behind the front bar over this time.
constexpr float kSelfBackTime = 0.5f;
// While the own unit carries this attach-state flag, UpdateSkillState greys the skill and attack
// pictures.
constexpr int kCannotActFlag = 3;

// Buttons without a click sound.
const char* const kSilentButtons[] = {"bt_Mengban", "bt_skill_4", "bt_skill_5", "bt_skill_6", "bt_skill_7",
                                      "bt_skill_8", "bt_gongji_aniu", "bt_zidongzhandou", "bt_YuiChu_0",
                                      "bt_skill_51"};
// The button and icon window of each put-on slot.
const char* const kSkillButtons[] = {"bt_skill_4", "bt_skill_6", "bt_skill_5", "bt_skill_7"};
// Indexed by slot like kSkillButtons, not by the number in the name: slot 1 is bt_skill_6 with
// pic_skill_2, slot 2 is bt_skill_5 with pic_skill_0. The OnSkill0 to OnSkill3 registrations in
// BuildDlg follow the same order, so a change here must be made there too.
const char* const kSkillIcons[] = {"pic_skill_1", "pic_skill_2", "pic_skill_0", "pic_skill_3"};

}  // namespace

// The share of a in b, held to 0 to 1. The divisor is at least 1 and at least a, so a zero maximum
// cannot divide by zero and an excess reads as full: 50 of 200 gives 0.25, 250 of 200 gives 1, 0
// of 0 gives 0.
float SafeRatio(float a, float b) { return std::clamp(a / std::max({a, b, 1.0f}), 0.0f, 1.0f); }

CBattleControlDlg::~CBattleControlDlg() {
  for (int slot = 0; slot < kSlotCount; ++slot) DropCoolTimer(slot);
  if (m_pCoolSprite) m_pCoolSprite->release();
  // The effect is removed only while it is still a child of this dialog; under another parent, or
  // none, it is left alone.
  if (m_pReadyEffect && m_pReadyEffect->getParent() == this) removeChild(m_pReadyEffect, true);
  // Balances the retain that RunBar takes on each action it creates.
  for (gx::GxProgressFromTo* action : m_pBarActions) {
    if (action) action->release();
  }
}

// Runs its setup once, so the update is scheduled a single time. A failed layout leaves m_bBuilt
// false and the next call tries again. Controls absent from the layout stay null, and the code
// that uses them tests for that.
bool CBattleControlDlg::BuildDlg() {
  if (m_bBuilt) return true;
  if (!BuildByXml("zhandouJM.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  for (const char* name : kSilentButtons) {
    if (gx::GxMenuItem* item = GetMenuItem(name)) item->setPlayerSound(false);
  }
  RegisterCallFunc("bt_gongji_aniu", static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnAttack));
  RegisterCallFunc("bt_skill_4", static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnSkill0));
  RegisterCallFunc("bt_skill_6", static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnSkill1));
  RegisterCallFunc("bt_skill_5", static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnSkill2));
  RegisterCallFunc("bt_skill_7", static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnSkill3));
  RegisterCallFunc("bt_zidongzhandou", static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnAutoFight));
  RegisterCallFunc("bt_skill_51", static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnBigHeroSkill));
  RegisterCallFunc("bt_skill_8", static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnChat));
  RegisterCallFunc("bt_YuiChu_0", static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnExit));
  m_pAttackBtn = GetMenuItem("bt_gongji_aniu");
  if (m_pAttackBtn) {
    // Besides its click, the attack button reports press and release, which UpdateAttackHold needs
    // to repeat the attack while it is held.
    m_pAttackBtn->setTouchLister(this);
    m_pAttackBtn->setTouchBeginCallback(static_cast<gx::SEL_TOUCHFUNC>(&CBattleControlDlg::OnAttackTouchBegin));
    m_pAttackBtn->setTouchEndCallback(static_cast<gx::SEL_TOUCHFUNC>(&CBattleControlDlg::OnAttackTouchEnd));
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    m_pSkillBtn[slot] = GetMenuItem(kSkillButtons[slot]);
    m_pSkillIcon[slot] = GetImage(kSkillIcons[slot]);
  }
  if (gx::GxMenuItem* chat = GetMenuItem("bt_skill_8")) chat->setVisible(false);
  m_pSelfBarBack = CreateBarTimer(GetImage("pic_XueTiao_0"), gx::kGxProgressTimerTypeBarFromLeft);
  m_pSelfBarFront = CreateBarTimer(GetImage("pic_z_xuecao2"), gx::kGxProgressTimerTypeBarFromLeft);
  m_pTargetBarBack = CreateBarTimer(GetImage("pic_XueTiao_1"), gx::kGxProgressTimerTypeBarToRight);
  m_pTargetBarFront = CreateBarTimer(GetImage("pic_y_xuecao6"), gx::kGxProgressTimerTypeBarToRight);
  m_pSelfHpText = GetLabelBMFont("lab_playerbloodtxt");
  m_pTargetHpText = GetLabelBMFont("lab_monsterbloodtxt");
  m_pSelfLevel = GetLabelBMFont("lab_levelup_0");
  m_pTargetLevel = GetLabelBMFont("lab_levelup_1");
  FindTargetPanel();
  m_pSummonBar = CreateBarTimer(GetImage("pic_xuetiao_liang"), gx::kGxProgressTimerTypeBarToRight);
  m_pSummonBarBg = GetImage("pic_xuetiao_an");
  m_pSummonBtn = GetMenuItem("bt_skill_51");
  m_pSummonIcon = GetImage("pic_skill_21");
  schedule(static_cast<gx::SEL_SCHEDULE>(&CBattleControlDlg::UpdateSkillState));
  m_bBuilt = true;
  return true;
}

// Swaps a window's static sprite for a progress timer made from it. The sprite is hidden and the
// timer takes the window's position and z-order, but its parent is the root, so hiding the window
// alone would not hide the bar. Null when the window, its sprite or the root is missing.
gx::GxProgressTimer* CBattleControlDlg::CreateBarTimer(gx::GxNode* window, int type) {
  auto* sprite = window ? dynamic_cast<gx::GxSprite*>(window->getChildByTag(kWindowSpriteTag)) : nullptr;
  gx::GxNode* root = GetRootWnd();
  if (!sprite || !root) return nullptr;
  sprite->setVisible(false);
  gx::GxProgressTimer* timer = gx::GxProgressTimer::create(sprite);
  timer->setType(type);
  timer->setPosition(window->getPosition());
  timer->setAnchorPoint(gx::GxPoint(0, 0));
  root->addChild(timer, window->getZOrder());
  return timer;
}

// Brings the separately parented bars, the cool-down timers, the summon controls, the target panel
// and the pad in line with the HUD. Hiding stops the bar animations and drops the cool-down
// timers; showing also picks the target and refreshes the skills and own bars before the dialog
// itself becomes visible.
void CBattleControlDlg::setVisible(bool show) {
  for (gx::GxProgressTimer* bar : {m_pSelfBarFront, m_pSelfBarBack, m_pTargetBarFront, m_pTargetBarBack}) {
    if (bar && !show) bar->stopAllActions();
  }
  if (!show) {
    for (int slot = 0; slot < kSlotCount; ++slot) DropCoolTimer(slot);
    ShowSummonControls(false, false);
  } else {
    for (gx::GxProgressTimer* timer : m_pCoolTimer) {
      if (timer) timer->setVisible(true);
    }
    if (!m_bHasSummon) {
      ShowSummonControls(false, false);
    } else {
      // A running action on the summon bar means it is still charging, so the bar shows in place
      // of the button.
      const bool charging = m_pSummonBar && m_pSummonBar->numberOfRunningActions() > 0;
      ShowSummonControls(!charging, charging);
    }
  }
  if (m_pSelfBarBack) m_pSelfBarBack->setVisible(show);
  if (m_pSelfBarFront) m_pSelfBarFront->setVisible(show);
  if (show) {
    // The running mission scene's kind, through the game layer (none
    // without it: no monster mission, no dead war, no players).
    CGameLayerOps* game = GetGameLayerOps();
    // A monster mission starts with the target panel hidden, and a dead-war mission leaves it as
    // it was. Otherwise it shows, aimed at the player with the smallest CRID if there are any
    // players.
    if (game && game->IsMonsterMission()) {
      ShowTargetPanel(false);
    } else if (!game || !game->IsDeadWarMission()) {
      ShowTargetPanel(true);
      const std::vector<uint32_t> players = game ? game->GetMissionPlayers() : std::vector<uint32_t>();
      if (!players.empty()) SetTarget(*std::min_element(players.begin(), players.end()));
    }
  }
  if (gx::GxMenuItem* exit = GetMenuItem("bt_YuiChu_0")) {
    // Depends on the mission alone, not on show: the opening mission offers no exit button.
    exit->setVisible(GetSceneHooks().GetMissionID() != kOpeningMissionID);
  }
  if (m_pPad) m_pPad->setVisible(show);
  if (show) RefreshDlg();
  CSmUIXMLBase::setVisible(show);
}

// With both arguments false, all four controls are hidden, as when there is no summon.
void CBattleControlDlg::ShowSummonControls(bool ready, bool charging) {
  if (m_pSummonBtn) m_pSummonBtn->setVisible(ready);
  if (m_pSummonIcon) m_pSummonIcon->setVisible(ready);
  if (m_pSummonBarBg) m_pSummonBarBg->setVisible(charging);
  if (m_pSummonBar) m_pSummonBar->setVisible(charging);
}

void CBattleControlDlg::RefreshDlg() {
  // Everything is hidden first, so a slot emptied since the last refresh does not keep its old
  // button.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (m_pSkillBtn[slot]) m_pSkillBtn[slot]->setVisible(false);
    if (m_pSkillIcon[slot]) m_pSkillIcon[slot]->setVisible(false);
  }
  CSkillPutonSystem::Skills skills;
  GetClientSkillSystem().GetSkillMng_SwardSoul().GetSkill_Puton().GetPutonSkills(skills);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (skills[slot] == CSkillPutonSystem::kEmpty) continue;
    if (m_pSkillBtn[slot]) m_pSkillBtn[slot]->setVisible(true);
    if (m_pSkillIcon[slot]) m_pSkillIcon[slot]->setVisible(true);
    SSkillTemplate skill;
    SSkillPresentInfo present;
    // The icon is found in two steps, from skill to template and from the template's present ID to
    // the icon. If a lookup fails, or the icon ID is 0 or UINT32_MAX, the button still shows and
    // the picture is left unchanged.
    if (GetSkillTemplate(static_cast<uint32_t>(skills[slot]), skill) &&
        GetSkillPresentInfo(static_cast<uint32_t>(skill.m_nPresentID), present) && present.m_nIconID != UINT32_MAX &&
        present.m_nIconID != 0 && m_pSkillIcon[slot]) {
      SetSkillIcon(static_cast<int>(present.m_nIconID), m_pSkillIcon[slot], true);
    }
  }
  RefreshPlayerInfo();
}

// Animates the own bars from the HP of the last refresh to the present one. With a maximum of
// 1000, a fall from 800 to 600 gives before = 80 and now = 60: the front bar goes to 60 with a
// zero duration while the back bar drains over half a second, showing the loss.
void CBattleControlDlg::RefreshPlayerInfo() {
  CSmBattleUnit* self = GetMyBattleUnit();
  if (!self || !m_pSelfBarFront || !m_pSelfBarBack) return;
  const auto hp = static_cast<float>(self->GetHP());
  const auto max = static_cast<float>(self->GetMaxHP());
  // A remembered value near zero, as after a refresh at 0 HP, is replaced by the current HP, so
  // the bars do not sweep up from empty.
  if (m_fLastSelfHp <= 0.001f) m_fLastSelfHp = hp;
  const float now = 100 * SafeRatio(hp, max);
  const float before = 100 * SafeRatio(m_fLastSelfHp, max);
  // Stopped before the percentages are set, or an action still running could overwrite them.
  m_pSelfBarFront->stopAllActions();
  m_pSelfBarBack->stopAllActions();
  m_pSelfBarFront->setPercentage(before);
  m_pSelfBarBack->setPercentage(before);
  RunBar(m_pSelfBarFront, m_pBarActions[0], 0, before, now);
  RunBar(m_pSelfBarBack, m_pBarActions[1], kSelfBackTime, before, now);
  ClearText(m_pSelfHpText);
  m_fLastSelfHp = hp;
  CropExpBar();
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player) ShowLevel(m_pSelfLevel, player->m_CharInfo.GetClientShowLevel());
  SetPlayerHead();
}

// Reuses one action per bar. The kept pointer is passed by reference and filled on the first run;
// later runs stop the action before giving it new values, so it is never reinitialised while the
// bar is running it.
void CBattleControlDlg::RunBar(gx::GxProgressTimer* bar, gx::GxProgressFromTo*& kept, float seconds, float from,
                               float to) {
  if (!bar) return;
  if (kept) {
    bar->stopAction(kept);
    kept->initWithDuration(seconds, from, to);
  } else {
    kept = gx::GxProgressFromTo::create(seconds, from, to);
    // Keeps the action alive after the bar lets go of it; the destructor releases it.
    kept->retain();
  }
  bar->runAction(kept);
}

void CBattleControlDlg::ShowLevel(gx::GxLabelBMFont* label, int level) {
  // The label is rebuilt only when the number differs from the one it shows.
  if (label && std::to_string(level) != label->getString()) SetLabelBMFontText(label, "%d", level);
}

void CBattleControlDlg::ClearText(gx::GxLabelBMFont* label) {
  if (label && *label->getString() != '\0') label->setString("");
}

// Crops the experience picture to the share earned: 30 of 120 on a window 200 wide gives 0.25 and
// a width of 50.
void CBattleControlDlg::CropExpBar() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (!player) return;
  const float share = SafeRatio(static_cast<float>(player->m_CharInfo.m_llExp),
                                static_cast<float>(player->m_CharInfo.m_llMaxExp));
  if (share == m_fExpShare) return;
  gx::GxNode* window = GetImage("pic_z_xuecao4");
  auto* sprite = window ? dynamic_cast<gx::GxSprite*>(window->getChildByTag(kWindowSpriteTag)) : nullptr;
  if (!sprite) return;
  // Remembered only once the sprite is found, so a call that finds none does not block a later
  // attempt.
  m_fExpShare = share;
  gx::GxRect rect = sprite->getTextureRect();
  // Measured from the window's full width, not from the sprite's rect, which an earlier crop may
  // already have narrowed.
  rect.size.width = share * window->getContentSize().width;
  sprite->setTextureRect(rect, sprite->isTextureRectRotated(), rect.size);
}

// Recolours only when the ability to act changes. Without an own unit it returns before touching
// m_bCanAct, so the change is picked up once a unit exists.
void CBattleControlDlg::UpdateSkillState(float) {
  CSmBattleUnit* self = GetMyBattleUnit();
  if (!self) return;
  const bool canAct = !self->IsHaveAttachStateFlag(kCannotActFlag);
  if (canAct == m_bCanAct) return;
  m_bCanAct = canAct;
  const gx::_gxColor3B colour = canAct ? gx::_gxColor3B{255, 255, 255} : gx::_gxColor3B{127, 127, 127};
  for (gx::GxNode* icon : m_pSkillIcon) {
    auto* sprite = icon ? dynamic_cast<gx::GxRGBAProtocol*>(icon->getChildByTag(kIconPictureTag)) : nullptr;
    if (sprite) sprite->setColor(colour);
  }
  gx::GxNode* normal = m_pAttackBtn ? m_pAttackBtn->getChildByTag(1) : nullptr;
  auto* image = normal ? dynamic_cast<gx::GxRGBAProtocol*>(normal->getChildByTag(110)) : nullptr;
  if (image) image->setColor(colour);
}

// Press and release only set the flag; UpdateAttackHold does the attacking.
void CBattleControlDlg::OnAttackTouchBegin(gx::GxTouch*) { m_bAttackHeld = true; }

void CBattleControlDlg::OnAttackTouchEnd(gx::GxTouch*) { m_bAttackHeld = false; }

void CBattleControlDlg::UpdateAttackHold() {
  if (!m_bAttackHeld) return;
  const uint32_t now = GetCurrentMillisecond();
  // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to 0x10
  // is 32 ms.
  if (now - s_nLastAttackTime < kAttackRepeatMs) return;
  // Stamped before the unit and skill checks, so a failed attempt also waits the full interval.
  s_nLastAttackTime = now;
  CSmBattleUnit* self = GetMyBattleUnit();
  if (!self) return;
  const uint32_t skill = self->GetComboSkill(GetClientSkillSystem().GetPlayerProfession());
  // The combo moves on only after a successful use, so a refused skill does not skip a step.
  if (UseSkill(skill)) self->AdvanceCombo();
}

void CBattleControlDlg::OnAutoFight() {
  CSmBattleUnit* self = GetMyBattleUnit();
  // Toggles by the AI's present state; without an own unit or its AI control the button does
  // nothing.
  if (self && self->GetAIControl()) self->SetAutoFight(!self->GetAIControl()->IsPlay());
}

void CBattleControlDlg::OnChat() {
  if (CSmUIBase* ui = GetUI()) ui->m_ChatTotalDlg.ShowDlg(!ui->m_ChatTotalDlg.isVisible());
}

void CBattleControlDlg::OnExit() {
  // Auto fight stops as soon as the button is pressed, before any question, and declining does not
  // turn it back on here.
  if (CSmBattleUnit* self = GetMyBattleUnit()) self->SetAutoFight(false);
  const char* question = nullptr;
  gx::SEL_CALLFUNC onOk = nullptr;
  // The scene's rule kind picks both the question and the handler: 5 and 4 only request to leave,
  // 0 exits or aborts the mission, and other kinds ask nothing.
  switch (g_GameData.m_sCurSceneRule.m_RuleKind) {
    case 5:
      question = "是否退出组队副本?";
      onOk = static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnLeaveMissionConfirm);
      break;
    case 4:
      question = "是否退出?世界BOSS副本进入有冷却时间，可能无法立即再进入副本";
      onOk = static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnLeaveMissionConfirm);
      break;
    case 0:
      question = "是否退出?退出副本将扣除消耗！";
      onOk = static_cast<gx::SEL_CALLFUNC>(&CBattleControlDlg::OnExitMissionConfirm);
      break;
    default:
      return;
  }
  // The question is UTF-8 in the source and is converted to GB18030 for the message box.
  if (CSmUIBase* ui = GetUI()) ui->m_UIMessageBox.ShowMsg(UTF8ToGB18030(question), true, this, onOk, nullptr, false);
}

// A PVP mission is aborted through the game layer and the HUD is left as it is; other missions, or
// a missing game layer, leave the scene through its hooks and hide the HUD.
void CBattleControlDlg::OnExitMissionConfirm() {
  CGameLayerOps* game = GetGameLayerOps();
  if (game && game->IsPVPMission()) {
    game->AbortMission();
    return;
  }
  GetSceneHooks().LeaveMissionScene(11);
  setVisible(false);
}

// Only sends the request; unlike OnExitMissionConfirm, it does not hide the HUD itself.
void CBattleControlDlg::OnLeaveMissionConfirm() { GetSceneHooks().RequestLeaveMission(); }

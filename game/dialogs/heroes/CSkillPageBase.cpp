/*
 * Does the work common to both skill pages: finds each button's nodes, fills a slot from a skill
 * template and moves the selection. The slots, the skill map and the effect list all use the same
 * slot index. A page therefore builds its slots in ascending order from 0, and empties the map and
 * the list before it fills the slots again. FillSlot starts the blink of a learnable slot and
 * lists it; PressSlot ends all blinking.
 */
#include "game/dialogs/heroes/CSkillPageBase.h"

#include <algorithm>

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/CSkillLearnTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CTextTable.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/IconParts.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SkillIcon.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxRGBAProtocol.h"
#include "gx/text/GxTextLayout.h"

namespace {

// The frame picture's sprite and the skill picture's, by their tags.
constexpr int kFrameSpriteTag = 151;
constexpr float kFadeSeconds = 0.25f;
constexpr float kBlinkWaitSeconds = 0.3f;
const gx::_gxColor3B kGrey = {127, 127, 127};
const gx::_gxColor3B kWhite = {255, 255, 255};

}  // namespace

bool CSkillPageBase::is_in_effect_list(int button) const {
  return std::find(m_EffectList.begin(), m_EffectList.end(), button) != m_EffectList.end();
}

void CSkillPageBase::hide_cur_effect() {
  for (int button : m_EffectList) {
    // The list holds plain numbers, so each is checked against the slots before it is used as an
    // index.
    if (button < 0 || button >= static_cast<int>(m_Slots.size())) continue;
    gx::GxNode* frame = m_Slots[static_cast<size_t>(button)].m_pFrame;
    RunSelEffect(frame, kStop);
    if (frame) frame->setVisible(false);
  }
}

// Effects run on the tagged sprite inside the frame, while visibility is switched on the frame
// itself. Without the sprite, kBlink and kFadeIn still show the frame, but nothing fades.
void CSkillPageBase::RunSelEffect(gx::GxNode* frame, int mode) {
  if (!frame) return;
  gx::GxNode* sprite = frame->getChildByTag(kFrameSpriteTag);
  // A blink repeats forever, so it has to be stopped here or it would run on beside the next
  // effect.
  if (sprite) sprite->stopAllActions();
  switch (mode) {
    case kBlink:
      frame->setVisible(true);
      if (sprite) {
        // One cycle fades out, waits, fades in and waits: 0.25 + 0.3 + 0.25 + 0.3 = 1.1 seconds.
        auto* blink = static_cast<gx::GxActionInterval*>(
            gx::GxSequence::create(gx::GxFadeOut::create(kFadeSeconds), gx::GxDelayTime::create(kBlinkWaitSeconds),
                                   gx::GxFadeIn::create(kFadeSeconds), gx::GxDelayTime::create(kBlinkWaitSeconds)));
        sprite->runAction(gx::GxRepeatForever::create(blink));
      }
      break;
    case kFadeIn:
      frame->setVisible(true);
      if (sprite) sprite->runAction(gx::GxFadeIn::create(kFadeSeconds));
      break;
    case kFadeOut:
      // Only the sprite fades; the frame node keeps its visible flag.
      if (sprite) sprite->runAction(gx::GxFadeOut::create(kFadeSeconds));
      break;
    default:
      break;
  }
}

// The number i picks the node names, but the slot is appended, so its index is the count of slots
// built before it. Slot 3 has to be the fourth call.
void CSkillPageBase::BuildSlot(int i, const std::string& frameName) {
  const std::string n = std::to_string(i);
  SSkillSlot slot;
  slot.m_pButton = GetMenuItem("bt_skill_num" + n);
  slot.m_pIcon = ::getChildByName(slot.m_pButton, "pic_skill_num" + n);
  slot.m_pFrame = ::getChildByName(slot.m_pButton, frameName);
  slot.m_pUnlearnt = ::getChildByName(slot.m_pButton, "pic_skill_un_learn_" + n);
  slot.m_pLock = ::getChildByName(slot.m_pButton, "pic_lock_" + n);
  slot.m_pLevel = ::GetLabel(slot.m_pButton, "lab_level_" + n);
  if (slot.m_pLevel) slot.m_pLevel->setHorizontalAlignment(gx::kGxTextAlignmentCenter);
  slot.m_pName = GetLabel("lab_mingcheng" + n);
  m_Slots.push_back(slot);
}

std::vector<uint32_t> CSkillPageBase::LearnRowSkills(int profession, int first) const {
  SSkillLearnInfo row;
  if (!GetSkillLearnInfo(static_cast<uint32_t>(profession), row)) return {};
  std::vector<uint32_t> skills;
  // Stops at the end of the row as well as at the last slot, so the result may be shorter than
  // m_Slots but never longer. Twelve slots from entry 10 take entries 10 to 21. Entries that stand
  // for no skill are passed on, and the pages filter them.
  for (size_t i = 0; i < m_Slots.size() && first + static_cast<int>(i) < SSkillLearnInfo::kSkillCount; ++i) {
    skills.push_back(row.m_Skills[first + i].m_nSkillID);
  }
  return skills;
}

void CSkillPageBase::FillSlot(int i, const SSkillTemplate& skill) {
  const SSkillSlot& slot = m_Slots[static_cast<size_t>(i)];
  if (const SSkillPresentInfo* present = skill.GetPresentInfo()) {
    // For these two icon numbers the slot keeps the picture it already has.
    if (present->m_nIconID != UINT32_MAX && present->m_nIconID != 0) {
      SetSkillIcon(static_cast<int>(present->m_nIconID), slot.m_pIcon, true);
    }
  }
  SetLabelText(slot.m_pName, "%s", GetTextByID(static_cast<uint32_t>(skill.m_nNameTextID)).c_str());
  if (slot.m_pIcon) slot.m_pIcon->setVisible(true);
  CClientSkillSystem& system = GetClientSkillSystem();
  const uint32_t id = static_cast<uint32_t>(skill.m_nID);
  const bool learnt = system.HasSkill(id);
  // The tint goes on the picture child, looked up after SetSkillIcon has set the icon. The cast
  // gives null when that child takes no colour.
  auto* picture =
      slot.m_pIcon ? dynamic_cast<gx::GxRGBAProtocol*>(slot.m_pIcon->getChildByTag(kIconPictureTag)) : nullptr;
  if (picture) picture->setColor(learnt ? kWhite : kGrey);
  // A skill not learnt keeps the "0" that the page's reset wrote.
  if (learnt) SetLabelText(slot.m_pLevel, "%d", LearntSkillLevel(id));
  if (slot.m_pUnlearnt) slot.m_pUnlearnt->setVisible(!learnt);
  m_SkillIDMap[static_cast<unsigned>(i)] = id;
  // A slot ends in one of three looks: learnt without a mark, not learnt with the mark, or
  // learnable with the blinking frame in place of the mark.
  if (!learnt && system.CanLearnSkill(id)) {
    m_EffectList.push_back(i);
    if (slot.m_pUnlearnt) slot.m_pUnlearnt->setVisible(false);
    RunSelEffect(slot.m_pFrame, kBlink);
  }
}

void CSkillPageBase::SelectFirstSlot() {
  // The selection is made once only; later refreshes find m_CurSel set and keep it. If slot 0 has
  // no skill but another has, m_CurSkillID becomes 0, not -1.
  if (m_CurSel != -1 || m_SkillIDMap.empty()) return;
  m_CurSel = 0;
  m_CurSkillID = static_cast<int>(SkillOf(0));
}

void CSkillPageBase::PressSlot(int i) {
  // The old selection is saved before it is overwritten. It may be -1, or a number past the skill
  // buttons when a put-on slot was selected.
  m_PreSel = m_CurSel;
  m_CurSel = i;
  m_CurSkillID = static_cast<int>(SkillOf(i));
  // hide_cur_effect reads the list, so clearing comes after it. From here until the next full
  // refresh, is_in_effect_list is false for every slot.
  hide_cur_effect();
  m_EffectList.clear();
}

uint32_t CSkillPageBase::SkillOf(int i) const {
  const auto found = m_SkillIDMap.find(static_cast<unsigned>(i));
  return found != m_SkillIDMap.end() ? found->second : 0;
}

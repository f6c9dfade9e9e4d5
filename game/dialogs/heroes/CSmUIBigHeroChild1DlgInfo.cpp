// The big-hero page's detail: level, experience, attributes and skill of the
// selected hero, learning, inviting, the item's tip and mission, and the
// server's hero list and learning results.
#include <algorithm>

#include "game/data/CBigHeroAttrTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CTextTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/heroes/BigHeroFigure.h"
#include "game/dialogs/heroes/CSmUIBigHeroChild1Dlg.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SkillIcon.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxProgressTimer.h"

namespace {

constexpr int kInfoFigureZ = 100;
constexpr uint32_t kMaxHeroLevel = 10;
// Nine steps lead from level 1 to level 10, so the per-level increment is multiplied by 9, not by
// 10.
constexpr uint32_t kLevelsToMax = kMaxHeroLevel - 1;

// The three attribute lines: label and attribute k of the role tables.
struct SHeroAttrLine {
  const char* label;
  int k;
};
// k counts from 1 while the attribute arrays count from 0, so k = 2 reads element 1. The order of
// the lines also has to match the three bonus values in ShowAttributes.
constexpr SHeroAttrLine kHeroAttrLines[3] = {{"lab_miaoshu12", 2}, {"lab_miaoshu13", 4}, {"lab_miaoshu14", 1}};

}  // namespace

void CSmUIBigHeroChild1Dlg::ShowHeroFigure(gx::GxNode* holder, const SMonsterAttr& monster) {
  if (holder == nullptr) return;
  // Takes off just the tagged figure and leaves the holder's other children alone, unlike
  // ShowRowFigure, which empties its holder.
  if (gx::GxNode* old = holder->getChildByTag(kFigureTag)) holder->removeChild(old, true);
  PutBigHeroFigure(holder, monster, kInfoFigureZ, 1.0f);
}

// Rounds down and stops at 100: 30 of 40 gives 75, 1 of 3 gives 33, and 50 of 40 would be 125 but
// gives 100. The zero check also prevents a division by zero.
uint32_t CSmUIBigHeroChild1Dlg::ExpPercent(uint32_t exp, uint32_t needed) {
  if (needed == 0) return 0;
  // 64-bit: 100 × experience overflows 32 bits above about 43 million.
  return static_cast<uint32_t>(std::min<uint64_t>(100ULL * exp / needed, 100));
}

void CSmUIBigHeroChild1Dlg::ShowHeroInfo(const SBigHeroInfo& hero) {
  CSmUIXMLBase* page = m_pInfoPage;
  // This check covers ShowAttributes and ShowSkill as well; they use m_pInfoPage without testing
  // it, so they must be reached through here.
  if (page == nullptr) return;
  // A hero already in battle cannot be invited again, so its button disappears.
  if (gx::GxMenuItem* invite = page->GetMenuItem("bt_yaoqing")) invite->setVisible(hero.m_InBattle != 1);
  SMonsterAttr monster;
  const bool hasMonster = GetMonsterAttr(static_cast<int32_t>(hero.m_HeroID), monster);
  // The name, figure and skill need the monster record. Level, experience and attributes are drawn
  // without it.
  if (hasMonster) {
    if (CSmLabel* name = page->GetLabel("lab_dongfang")) name->SetStringFormat("%s", monster.m_strName.c_str());
    ShowHeroFigure(page->FindWnd("ren"), monster);
  }
  if (gx::GxMenuItem* item = page->GetMenuItem("bt_gold")) SetItemIconInfo(item, &hero.m_LearnItem, 0);
  if (CSmLabel* level = page->GetLabel("lab_miaoshu1")) {
    level->SetStringFormat(UTF8ToGB18030("%u(最高10级)").c_str(), static_cast<unsigned>(hero.m_Level));
  }
  if (CSmLabel* exp = page->GetLabel("lab_jingyan")) exp->SetStringFormat("%u/%u", hero.m_Exp, hero.m_ExpToNextLevel);
  if (m_pExpBar != nullptr) m_pExpBar->setPercentage(static_cast<float>(ExpPercent(hero.m_Exp, hero.m_ExpToNextLevel)));
  SBigHeroAttriInfo chapter;
  if (GetBigHeroAttr(static_cast<int32_t>(hero.m_HeroID), chapter)) {
    if (CSmLabel* text = page->GetLabel("lab_wnben1")) {
      text->SetStringFormat(UTF8ToGB18030("闯过%s可结识").c_str(), chapter.m_strChapterName.c_str());
    }
    if (CSmLabel* text = page->GetLabel("lab_wenben2")) {
      text->setMultiQuad(true);
      text->SetStringFormat("%s", hero.m_LearnItem.m_strItemText.c_str());
    }
  }
  ShowAttributes(hero);
  if (hasMonster) ShowSkill(monster, hero);
}

void CSmUIBigHeroChild1Dlg::ShowAttributes(const SBigHeroInfo& hero) {
  SRoleAttrBase base;
  SRoleAttrAdd bonus;
  const bool hasBase = GetRoleAttrBase(static_cast<int32_t>(hero.m_HeroID), base);
  const bool hasBonus = GetRoleAttrAdd(static_cast<int32_t>(hero.m_HeroID), bonus);
  // Today's values come from the server's record, while the values at level 10 in brackets are
  // worked out from the local role tables.
  const uint16_t now[3] = {hero.m_Bonus1, hero.m_Bonus2, hero.m_Bonus3};
  for (int line = 0; line < 3; ++line) {
    const int k = kHeroAttrLines[line].k;
    const int baseValue = hasBase ? base.m_nAttrs[k - 1] : 0;
    // The product is cut to a whole number before the base is added: a base of 20 and an increment
    // of 1.5 give 13.5, cut to 13, and so 33. A missing table record counts as 0.
    const int bonusValue = hasBonus ? static_cast<int>(bonus.m_fIncrements[k - 1] * kLevelsToMax) : 0;
    if (CSmLabel* label = m_pInfoPage->GetLabel(kHeroAttrLines[line].label)) {
      label->SetStringFormat("%u%%(%u%%)", static_cast<unsigned>(now[line]), static_cast<unsigned>(baseValue + bonusValue));
    }
  }
}

void CSmUIBigHeroChild1Dlg::ShowSkill(const SMonsterAttr& monster, const SBigHeroInfo& hero) {
  SSkillTemplate skill;
  // The first of the monster's skills is the one shown, the same one UpdateBigHeroInfo hands to
  // the own figure.
  if (!GetSkillTemplate(monster.m_nSkillIDs[0], skill)) return;
  SSkillPresentInfo present;
  // Icon ids 0 and 0xFFFFFFFF both count as no icon; the skill's name is still written.
  if (GetSkillPresentInfo(static_cast<uint32_t>(skill.m_nPresentID), present) && present.m_nIconID != 0xFFFFFFFF &&
      present.m_nIconID != 0) {
    if (gx::GxNode* icon = m_pInfoPage->FindWnd("cur_sel_skill_pic")) {
      SetSkillIcon(static_cast<int>(present.m_nIconID), icon, true);
    }
  }
  // The level beside the name is the hero's own level, which UpdateBigHeroInfo also sets as the
  // skill's level.
  if (CSmLabel* name = m_pInfoPage->GetLabel("selskillname")) {
    name->SetStringFormat(UTF8ToGB18030("%s %u级").c_str(), GetTextByID(static_cast<uint32_t>(skill.m_nNameTextID)).c_str(),
                          static_cast<unsigned>(hero.m_Level));
  }
}

void CSmUIBigHeroChild1Dlg::OnLearnClicked() {
  const SBigHeroInfo* hero = SelectedHero();
  if (hero == nullptr) return;
  CCItemCenter* items = GetItemCenter();
  // Looks for the item in the local item centre first, so that a missing or used-up stack is
  // answered with a message and no request is sent.
  const SGLItemInfo* owned = items != nullptr ? items->FindItemByExcelID(hero->m_LearnItem.m_ExcelID, 0, 0) : nullptr;
  if (owned == nullptr || owned->m_StackCount == 0) {
    ShowMsgBox(UTF8ToGB18030("道具不足不能学艺"));
    return;
  }
  SCC2GS_UseHeroExpItem learn;
  // The request names the hero and the kind of item, not the stack found above. The outcome
  // arrives later in UseBigHeroExpRt.
  learn.m_HeroID = hero->m_HeroID;
  learn.m_ItemID = hero->m_LearnItem.m_ExcelID;
  SendMsgClientToGameServer(NMSG_C_GS_UseHeroExpItem, learn, false);
}

void CSmUIBigHeroChild1Dlg::UseBigHeroExpRt(const SGS2CC_UseHeroExpItemRt& result) {
  const char* text = nullptr;
  // An unknown result code returns from the switch, so text is set whenever the message box is
  // reached.
  switch (result.m_Result) {
    case 1:
      text = "学艺成功！";
      break;
    case 3:
      text = "没有道具学艺失败！";
      break;
    case 0:
      text = "不是学艺所需道具学艺失败！";
      break;
    case 2:
      text = "还没有结识大侠不能学艺！";
      break;
    default:
      return;
  }
  ShowMsgBox(UTF8ToGB18030(text));
}

void CSmUIBigHeroChild1Dlg::OnInviteClicked() {
  const SBigHeroInfo* hero = SelectedHero();
  if (hero == nullptr) return;
  SCC2GS_AskBigHeroFight invite;
  // Nothing changes locally; the button and the in-battle mark follow once UpdateBigHeroInfo
  // brings a new list.
  invite.m_HeroID = hero->m_HeroID;
  SendMsgClientToGameServer(NMSG_C_GS_AskBigHeroFight, invite, false);
}

void CSmUIBigHeroChild1Dlg::OnItemClicked() {
  const SBigHeroInfo* hero = SelectedHero();
  if (hero != nullptr && m_pItemTip != nullptr) m_pItemTip->ShowItemTip(hero->m_LearnItem, ITEM_TIP_VIEW);
}

void CSmUIBigHeroChild1Dlg::OnGoToItemMissionClicked() {
  const SBigHeroInfo* hero = SelectedHero();
  if (hero == nullptr) return;
  S_C_GS_GoToHeroItemMisson go;
  // The mission is asked for by the learning item's id; the hero itself is not sent.
  go.m_ItemID = hero->m_LearnItem.m_ExcelID;
  SendMsgClientToGameServer(NMSG_C_GS_GoToHeroItemMisson, go, false);
}

void CSmUIBigHeroChild1Dlg::UpdateBigHeroInfo(const SAllBigHeroInfo& info) {
  // The whole list is replaced, which ends the life of pointers from SelectedHero, while
  // m_nSelHero keeps its number and is checked again at its next use.
  m_Heroes = info;
  for (const SBigHeroInfo& hero : m_Heroes.m_Heroes) {
    SMonsterAttr monster;
    if (!GetMonsterAttr(static_cast<int32_t>(hero.m_HeroID), monster)) continue;
    const auto shape = static_cast<int32_t>(monster.m_nShapeID);
    // Heroes of the same shape share one cached figure: shapes 7, 7 and 9 lead to two figures, and
    // a later update with the same shapes builds none.
    if (m_FigureCache.count(shape) == 0) {
      CSmPlayer* figure = CreateBigHeroFigure(monster);
      if (figure == nullptr) return;
      // The figure is on no parent node, so the cache takes its own reference to keep it alive;
      // the destructor gives it back.
      figure->retain();
      m_FigureCache[shape] = figure;
    }
    if (hero.m_InBattle != 1) continue;
    // The skill goes to the own figure straight from the update, so it does not depend on the page
    // being open.
    if (auto* self = dynamic_cast<CSmPlayer*>(GetMyPlayer())) {
      self->SetBigHeroSkillID(static_cast<int32_t>(monster.m_nSkillIDs[0]));
      self->SetBigHeroSkillLevel(hero.m_Level);
    }
  }
  // The pages are redrawn after the loop, and just those in view; a hidden page is drawn when
  // ShowPage next turns to it.
  if (m_pListPage != nullptr && m_pListPage->isVisible()) RefreshHeroList();
  if (m_pInfoPage != nullptr && m_pInfoPage->isVisible()) RefreshHeroInfo();
}

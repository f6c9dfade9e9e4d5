/*
 * Fills a skill page's information panel and carries out the press on its learn or level-up
 * button. Build looks the widgets up once and has to run before Refresh, which reads the skill's
 * template, description and costs and writes them into those widgets. SkillUp uses no widgets: it
 * reads the player and the skill again and tests them with the same cost helpers that colour the
 * labels. Costs travel as optional 64-bit values, so a cost that cannot be read stays distinct
 * from a cost of 0.
 */
#include "game/dialogs/heroes/SkillInfoPanel.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/CSkillDescTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CTextTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/LabelText.h"
#include "game/ui/SkillIcon.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace {

const gx::_gxColor3B kRed = {255, 0, 0};
const gx::_gxColor3B kWhite = {255, 255, 255};
const gx::_gxColor3B kNameColour = {135, 134, 254};
const gx::_gxColor3B kCaptionColour = {168, 255, 120};
constexpr float kTextFontSize = 20;
constexpr float kCaptionFontSize = 18;
// The silver label stops following the level from here on.
constexpr int kSilverLevelLimit = 100;
// A description with no values or with more than this many prints no text of its own.
constexpr int kMostDescValues = 10;

// Pairs of control name and caption: required level, silver cost, honour cost and current honour.
constexpr const char* kCaptions[][2] = {{"skill_need_level1", "所需等级"},
                                        {"skill_need_level2", "银两消耗"},
                                        {"skill_need_level3", "荣誉消耗"},
                                        {"skill_need_level4", "当前荣誉"}};

// The tables' empty value: what a missing row or an empty cell prints.
constexpr int64_t kNoCost = -1;

// The cost of a skill level in one proficiency table at the template's
// column; none when the row or the column is missing or empty.
std::optional<int64_t> CostOf(bool (*getRow)(uint32_t, SSkillProficiencyConfigInfo&), int level, int column) {
  SSkillProficiencyConfigInfo row;
  // The column is tested before it is used as an index, and the row is read only for a valid
  // column.
  if (column < 0 || column >= SSkillProficiencyConfigInfo::kCostCount || !getRow(static_cast<uint32_t>(level), row)) {
    return std::nullopt;
  }
  const uint32_t cost = row.m_Costs[column];
  // The largest 32-bit value marks an empty cell; taken as a number it would be a cost of over
  // four billion.
  if (cost == UINT32_MAX) return std::nullopt;
  return static_cast<int64_t>(cost);
}

// Silver and honour costs lie in two tables with the same layout. The skill level picks the row,
// and the template names the column in each.
std::optional<int64_t> SilverCostOf(const SSkillTemplate& skill, int level) {
  return CostOf(&GetSkillProficiencyConfig_Money, level, skill.m_nMoneyCostIndex);
}

std::optional<int64_t> HonourCostOf(const SSkillTemplate& skill, int level) {
  return CostOf(&GetSkillProficiencyConfig, level, skill.m_nHonourCostIndex);
}

// The whole 64-bit amount against the cost; a cost that cannot be read is
// never met.
bool Short(int64_t have, const std::optional<int64_t>& cost) { return !cost || have < *cost; }

void Colour(gx::GxLabelBMFont* label, bool red) {
  if (label) label->setColor(red ? kRed : kWhite);
}

std::string Gbk(const char* utf8) { return UTF8ToGB18030(utf8); }

void ShowNotice(const char* utf8) { ShowMsgBox(Gbk(utf8)); }

// Too little silver: the question whose OK is the main screen's way to the
// fortune dialog.
void AskForSilver() {
  ShowMsgBox(Gbk("银两不足，是否前往财神到进行招财?"), true,
               [] {
                 if (CSmUIBase* ui = GetUI()) ui->m_UIMain.OnZhaoCaiClicked();
               },
               {});
}

constexpr const char* kLevelShort = "等级不足，不可以学习技能。";
constexpr const char* kHonourShort = "荣誉不足，不可以学习！";

// The description at level with the increments of the values that grow by
// the next level, in GBK.
std::string DescriptionText(const SExcelSkillDesc& desc, int level) {
  // Values are worked out for this level and the next one. If they are 10 and 5 now and 12 and 5
  // next, the text gets one increment, +2; the value that stays the same adds nothing.
  const int count = desc.GetCount();
  std::vector<int> now;
  std::vector<int> next;
  GetSkillDescValues(count, level, desc, now);
  GetSkillDescValues(count, level + 1, desc, next);
  std::string text;
  if (count >= 1 && count <= kMostDescValues) {
    // The data file's text is never a format: only its "%d" tokens take values.
    text = FormatSkillDescText(desc.m_strText, now);
  }
  // The two lists are compared index by index, so increments are added only when both have the
  // same length.
  if (now.size() == next.size()) {
    const std::string before = Gbk("( 等级增量 +");
    for (size_t i = 0; i < now.size(); ++i) {
      if (next[i] > now[i]) text += before + std::to_string(next[i] - now[i]) + " )";
    }
  }
  return text;
}

}  // namespace

int LearntSkillLevel(uint32_t skillId) {
  // No skill data means the skill is not learnt, which is where level 0 comes from.
  const CGLSkillData_SwardSoul* skill = GetClientSkillSystem().GetSkillMng_SwardSoul().GetSkillData(skillId);
  return skill ? skill->GetSkillLevel() : 0;
}

// A control that the layout lacks stays null and is passed over here and in Show. The texts are
// emptied so that nothing from the layout shows before the first Refresh.
void CSkillInfoPanel::Build(CSmUIXMLBase& page) {
  m_pIcon = page.GetImage("cur_sel_skill_pic");
  m_pName = page.GetLabel("selskillname");
  if (m_pName) {
    m_pName->setColor(kNameColour);
    m_pName->setString("");
  }
  m_pLevel = page.GetLabelBMFont("selskilllevel");
  m_pSkillText = page.GetLabel("skill_text");
  if (m_pSkillText) {
    m_pSkillText->setFontSize(kTextFontSize);
    m_pSkillText->setMultiQuad(true);
    m_pSkillText->setString("");
  }
  for (const auto& [name, text] : kCaptions) {
    if (CSmLabel* caption = page.GetLabel(name)) {
      caption->setFontSize(kCaptionFontSize);
      caption->setColor(kCaptionColour);
      caption->setString(text);
    }
  }
  m_pNeedLevel = page.GetLabelBMFont("skill_need_level");
  m_pMoney = page.GetLabelBMFont("skill_money");
  m_pHonourCost = page.GetLabelBMFont("skill_rongyu");
  m_pHonour = page.GetLabelBMFont("skill_cur_rongyu");
  for (gx::GxLabelBMFont* label : {m_pNeedLevel, m_pMoney, m_pHonourCost, m_pHonour}) {
    if (label) label->setString("");
  }
  m_pSkillUp = page.GetMenuItem("skill_up");
}

void CSkillInfoPanel::Show(bool show) {
  // The element type is spelled out because the widgets are pointers to different classes, from
  // which a plain braced list could not deduce one. The learn button is not in the list and keeps
  // its own visibility.
  for (gx::GxNode* widget : std::initializer_list<gx::GxNode*>{m_pIcon, m_pName, m_pSkillText, m_pLevel, m_pNeedLevel,
                                                              m_pMoney, m_pHonourCost, m_pHonour}) {
    if (widget) widget->setVisible(show);
  }
}

// An early return leaves the widgets not yet reached with the previous skill's contents. After
// kDescMissing these are the level, the required level, the costs and the honour, so the caller
// has to look at the result.
CSkillInfoPanel::ERefresh CSkillInfoPanel::Refresh(uint32_t skillId, bool passive) {
  Show(true);
  const SSkillTemplate* skill = FindSkillTemplate(skillId);
  if (!skill) return ERefresh::kTemplateMissing;
  if (const SSkillPresentInfo* present = skill->GetPresentInfo()) {
    // An icon ID of 0 or the largest 32-bit value means no icon; the picture is then left as it
    // was.
    if (present->m_nIconID != UINT32_MAX && present->m_nIconID != 0) {
      SetSkillIcon(static_cast<int>(present->m_nIconID), m_pIcon, true);
    }
  }
  // Set before the description is looked up, so a passive skill without a description row still
  // shows its name and template text. When there is a row, the lines below write both again.
  if (passive) {
    // The text goes in through "%s", so a percent sign in the table is printed and not read as a
    // format.
    SetLabelText(m_pName, "%s", GetTextByID(static_cast<uint32_t>(skill->m_nNameTextID)).c_str());
    SetLabelText(m_pSkillText, "%s", GetTextByID(static_cast<uint32_t>(skill->m_nDescTextID)).c_str());
  }
  const int level = LearntSkillLevel(skillId);
  SExcelSkillDesc desc;
  if (!GetSkillDesc(static_cast<int32_t>(skillId), desc)) return ERefresh::kDescMissing;
  SetLabelText(m_pSkillText, "%s", DescriptionText(desc, level).c_str());
  SetLabelText(m_pName, "%s", GetTextByID(static_cast<uint32_t>(skill->m_nNameTextID)).c_str());
  SetLabelBMFontText(m_pLevel, "%d", level);

  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  const int playerLevel = player ? player->m_CharInfo.m_Level : 0;
  const int64_t silver = player ? player->GetMoney() : 0;
  const int64_t honour = player ? player->m_CharInfo.m_XiuZhen : 0;
  // Once the player may learn the skill, the label shows the level it would reach next. It is red
  // when the skill has caught up with the player: at player level 30, a skill of level 30 shows 31
  // in red. Below the learning level, it shows the template's level in red.
  if (playerLevel >= skill->m_nNeedLevel) {
    SetLabelBMFontText(m_pNeedLevel, "%d", level + 1);
    Colour(m_pNeedLevel, level >= playerLevel);
  } else {
    SetLabelBMFontText(m_pNeedLevel, "%d", skill->m_nNeedLevel);
    Colour(m_pNeedLevel, true);
  }
  const std::optional<int64_t> silverCost = SilverCostOf(*skill, level);
  // From the limit on the text stays as it was, but the colour is still set for the current level.
  if (level < kSilverLevelLimit) SetLabelBMFontText(m_pMoney, "%lld", static_cast<long long>(silverCost.value_or(kNoCost)));
  Colour(m_pMoney, Short(silver, silverCost));
  const std::optional<int64_t> honourCost = HonourCostOf(*skill, level);
  // A cost that cannot be read prints as -1 and, since Short is true for it, in red.
  SetLabelBMFontText(m_pHonourCost, "%lld", static_cast<long long>(honourCost.value_or(kNoCost)));
  Colour(m_pHonourCost, Short(honour, honourCost));
  SetLabelBMFontText(m_pHonour, "%lld", static_cast<long long>(honour));
  return ERefresh::kDone;
}

void CSkillInfoPanel::SkillUp(uint32_t skillId) {
  const SSkillTemplate* skill = FindSkillTemplate(skillId);
  if (!skill) return;
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  const int playerLevel = player ? player->m_CharInfo.m_Level : 0;
  const int64_t silver = player ? player->GetMoney() : 0;
  const int64_t honour = player ? player->m_CharInfo.m_XiuZhen : 0;
  CClientSkillSystem& system = GetClientSkillSystem();
  const bool learnt = system.HasSkill(skillId);
  // A skill that is not learnt yet takes its costs from the row of level 1.
  const int level = learnt ? LearntSkillLevel(skillId) : 1;
  // A learnt skill must stay below the player's level: at player level 30, level 29 may rise and
  // level 30 is refused. A new skill needs the template's level instead.
  if (learnt ? level >= playerLevel : playerLevel < skill->m_nNeedLevel) {
    ShowNotice(kLevelShort);
  } else if (Short(silver, SilverCostOf(*skill, level))) {
    AskForSilver();
  } else if (Short(honour, HonourCostOf(*skill, level))) {
    ShowNotice(kHonourShort);
  } else if (!learnt) {
    system.RequestLearnSkill(skillId);
  } else if (system.CanPracticeSkill(skillId)) {
    system.RequestPracticeSkill(skillId);
  }
}

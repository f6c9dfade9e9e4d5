#pragma once

#include <cstdint>

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
class GxNode;
}  // namespace gx
class CSmLabel;
class CSmUIXMLBase;

// The information panel of the selected skill that both skill pages carry
// (the same control names in both layouts), and the checks of its learn /
// level-up button `skill_up`. Numbers come from the skill template, the
// description and the two proficiency tables; the player's level, silver
// and honour from the own record; learnt skills and levels from the client
// skill system.
class CSkillInfoPanel {
 public:
  // How far a panel refresh went.
  enum class ERefresh { kTemplateMissing, kDescMissing, kDone };

  // Looks the controls up on the page and gives the captions their style.
  void Build(CSmUIXMLBase& page);
  // Shows or hides the eight information widgets together.
  void Show(bool show);
  // The panel for the skill: icon, (passive: name and template text), level,
  // description with its level increments, required level, costs, honour.
  ERefresh Refresh(uint32_t skillId, bool passive);
  // The learn or level-up press for the skill: the level, silver and honour
  // checks in that order (a refusal shows its box and ends it), then the
  // request through the skill system.
  static void SkillUp(uint32_t skillId);

  gx::GxMenuItem* SkillUpButton() const { return m_pSkillUp; }
  CSmLabel* SkillText() const { return m_pSkillText; }
  CSmLabel* SkillName() const { return m_pName; }
  gx::GxLabelBMFont* NeedLevel() const { return m_pNeedLevel; }
  gx::GxLabelBMFont* Money() const { return m_pMoney; }
  gx::GxLabelBMFont* HonourCost() const { return m_pHonourCost; }
  gx::GxLabelBMFont* Honour() const { return m_pHonour; }
  gx::GxLabelBMFont* Level() const { return m_pLevel; }
  gx::GxNode* Icon() const { return m_pIcon; }

 private:
  gx::GxNode* m_pIcon = nullptr;
  CSmLabel* m_pName = nullptr;
  gx::GxLabelBMFont* m_pLevel = nullptr;
  CSmLabel* m_pSkillText = nullptr;
  gx::GxLabelBMFont* m_pNeedLevel = nullptr;
  gx::GxLabelBMFont* m_pMoney = nullptr;
  gx::GxLabelBMFont* m_pHonourCost = nullptr;
  gx::GxLabelBMFont* m_pHonour = nullptr;
  gx::GxMenuItem* m_pSkillUp = nullptr;
};

// The level of a learnt skill, 0 when the skill is not learnt.
int LearntSkillLevel(uint32_t skillId);

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/dialogs/heroes/SkillInfoPanel.h"
#include "game/ui/CSmUIXMLBase.h"

struct SSkillTemplate;

// One skill button of a skill page with the nodes inside it, and its name
// label beside it.
struct SSkillSlot {
  gx::GxMenuItem* m_pButton = nullptr;
  gx::GxNode* m_pIcon = nullptr;
  gx::GxNode* m_pFrame = nullptr;     // the selection frame, blinking when learnable
  gx::GxNode* m_pUnlearnt = nullptr;  // the not-learnt mark
  gx::GxNode* m_pLock = nullptr;      // may be absent
  CSmLabel* m_pLevel = nullptr;       // centred
  CSmLabel* m_pName = nullptr;
};

// What the active and the passive skill page share: the skill buttons, the
// skill shown on each, the selection, the learnable buttons whose frame
// blinks, the information panel and its learn / level-up button. The pages
// keep no skill state: every refresh reads the client skill system. They take
// touches as any dialog does; they lie in the frame's paged window, which is
// asked before them, and their menus let a drag through, so that a swipe over
// a page turns it.
class CSkillPageBase : public CSmUIXMLBase {
 public:
  // The selection frame's effects.
  enum ESelEffect { kStop = 0, kBlink = 1, kFadeIn = 2, kFadeOut = 3 };

  bool is_in_effect_list(int button) const;
  // Stops and hides the frames of the blinking buttons.
  void hide_cur_effect();
  static void RunSelEffect(gx::GxNode* frame, int mode);
  void ShowSkillInfo(bool show) { m_Panel.Show(show); }

  int GetCurSel() const { return m_CurSel; }
  int GetCurSkillID() const { return m_CurSkillID; }
  const std::vector<int>& GetEffectList() const { return m_EffectList; }
  const std::map<unsigned, unsigned>& GetSkillIDMap() const { return m_SkillIDMap; }
  const SSkillSlot& GetSlot(int i) const { return m_Slots[static_cast<size_t>(i)]; }
  const CSkillInfoPanel& GetPanel() const { return m_Panel; }

 protected:
  // Looks up the slot's button (bt_skill_num<i>), the nodes inside it by
  // their names and its name label.
  void BuildSlot(int i, const std::string& frameName);
  // The entries of the profession's SkillLearn row from first on, one for
  // each slot; empty without a row.
  std::vector<uint32_t> LearnRowSkills(int profession, int first) const;
  // A slot's skill from its template: icon, name, grey or white icon, level
  // or not-learnt mark, its map entry, and the blink when it can be learnt.
  void FillSlot(int i, const SSkillTemplate& skill);
  // Before a first selection: the first slot, when any slot has a skill.
  void SelectFirstSlot();
  // A skill-button press: the selection moves to it and the blinking stops.
  void PressSlot(int i);
  // The skill mapped to the slot, 0 for none.
  uint32_t SkillOf(int i) const;
  void OnSkillUpPressed() { CSkillInfoPanel::SkillUp(static_cast<uint32_t>(m_CurSkillID)); }

  int m_PreSel = -1;
  int m_CurSel = -1;
  int m_CurSkillID = -1;
  std::vector<SSkillSlot> m_Slots;
  CSkillInfoPanel m_Panel;
  std::map<unsigned, unsigned> m_SkillIDMap;
  std::vector<int> m_EffectList;
};

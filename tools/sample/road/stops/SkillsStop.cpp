// Stop "skills": on the first map the player opens the top bar's menu and,
// once the server has sent the skills, taps the skill button bt_Foster,
// which opens the skill dialog on its active page. The skill no one has
// learnt yet blinks; the player taps it and learns it (skill_up) for the
// silver and honour its panel shows, then puts
// it on (skill_down), after which skill_down offers to take it off; last the
// player turns to the passive page by its tab and closes the dialog by its
// own close button, which leaves the small background and the top bar's
// toggle in its Close look; the player taps the toggle: the main screen is
// back, and its system button opens the settings.
#include <utility>

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/shell/CSmGameLayer.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/MainScreenSteps.h"
#include "tools/sample/road/stops/TopBarSteps.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameSkillDlg.h"
#include "tools/sample/tree/SampleSkillDialogs.h"

namespace {

// The menu button bt_Foster among the top bar's six.
constexpr int kFosterButton = 3;
// The learnable skill's button: entry 2 of the profession's row.
constexpr int kLearnableButton = 2;

bool g_bSkillsClosed = false;

CSkillLearnDlg& SkillsDlg() { return GetUI()->m_SkillLearnDlg; }
CSkill_active_dlg& Active() { return SkillsDlg().GetActiveDlg(); }

bool SkillsArrived() { return GetClientSkillSystem().GetSkillMng_SwardSoul().GetTotalSkillDataIDMap().size() > 0; }
bool Learnt() { return GetClientSkillSystem().HasSkill(sample::kLearnableSkill); }
bool PutOn() { return GetClientSkillSystem().IsSkillPutOn(sample::kLearnableSkill); }

// The learning was paid: the silver and honour of level 1 are off the purse.
bool LearningPaid() {
  const SActPlayerInfo* player = GetGame() != nullptr ? GetGame()->GetPlayerInfo() : nullptr;
  return player != nullptr && player->GetMoney() == kSampleSilver - sample::SkillLevelCost(1) &&
         player->m_CharInfo.m_XiuZhen == sample::kSampleHonour - sample::SkillLevelCost(1);
}

bool SkillsPageShows(int page) {
  return GetUI() != nullptr && road::Shows(SkillsDlg()) && SkillsDlg().GetCurPage() == page &&
         !SkillsDlg().GetScrollWnd().IsInAction();
}

std::vector<SRoadStep> SkillsSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&SkillsArrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(kFosterButton); });
  });
  const std::vector<SRoadStep> skills = {
      {"skills", [] { return SkillsPageShows(0) && !Learnt(); },
       [] { return Active().is_in_effect_list(kLearnableButton); },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return Active().GetSlot(kLearnableButton).m_pButton; });
         player.QueueTap([] { return Active().GetPanel().SkillUpButton(); });
       }},
      {"learnt", [] { return SkillsPageShows(0) && Learnt() && !PutOn() && LearningPaid(); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return Active().GetSkillDown(); }); }},
      {"put on", [] { return SkillsPageShows(0) && PutOn(); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return SkillsDlg().GetMenuItem("bt_skill_beidong"); }); }},
      {"passive skills", [] { return SkillsPageShows(1); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return SkillsDlg().GetMenuItem("bt_close"); }); }},
      // The dialog's own close leaves the backdrop and the toggle's Close,
      // which closes everything.
      {"skills closed",
       [] {
         CSmUIMainUp& bar = GetUI()->m_UIMainUp;
         return !road::Shows(SkillsDlg()) && road::Shows(GetUI()->m_UICommonBgDlg) && bar.IsCloseShown() &&
                road::AtRest(bar.GetMainMenuBtn()) != nullptr;
       },
       [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return GetUI()->m_UIMainUp.GetMainMenuBtn(); });
         player.Queue([] { return g_bSkillsClosed = true; });
       }},
  };
  steps.insert(steps.end(), skills.begin(), skills.end());
  for (SRoadStep& step : BackOnTheMainScreenSteps([] { return g_bSkillsClosed; })) steps.push_back(std::move(step));
  return steps;
}

const bool kSkillsRegistered = RegisterRoadStop(
    {"skills", "opens the skill dialog, learns and puts on the blinking skill, turns to the passive page, closes it by "
     "its own button and leaves the backdrop by the top bar's toggle",
     &SkillsSteps});

}  // namespace

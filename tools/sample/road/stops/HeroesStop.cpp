// Stop "heroes": on the first map the player opens the top bar's menu and,
// once the server has sent the big heroes and their chapters, taps the big-hero
// button bt_daxia. The hero page lists the three heroes; the player views the
// first, learns with its item (30783) and sees the result, turns to the
// training page (bt_lilian) with the three hero chapters and opens the first
// (bt_0, 30214), whose missions fill the rows.
#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/heroes/CSmUIBigHeroDlg.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TopBarSteps.h"
#include "tools/sample/servers/SampleGameBigHeroes.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

// The menu button bt_daxia, last of the top bar's six.
constexpr int kBigHeroButton = 5;
constexpr unsigned kHeroRows = 3;

CSmUIBigHeroDlg& HeroesDlg() { return GetUI()->m_UIBigHeroDlg; }
CSmUIBigHeroChild1Dlg& Heroes() { return *HeroesDlg().GetBigHeroChild1Dlg(); }
CSmUIBigHeroChild2Dlg& Chapters() { return *HeroesDlg().GetBigHeroChild2Dlg(); }

bool Arrived() {
  return Heroes().GetHeroes().m_Heroes.size() == kHeroRows &&
         Chapters().GetChapterID(2) == sample::kFirstBigHeroChapter + 2;
}

// The dialog on a page, its pages at rest.
bool HeroesPageShows(int page) {
  return GetUI() != nullptr && road::Shows(HeroesDlg()) && HeroesDlg().GetPageScroll().GetCurShowIndex() == page &&
         !HeroesDlg().GetPageScroll().IsInAction() && !road::WaitingShows();
}

bool Visible(CSmUIXMLBase* window) { return window != nullptr && window->isVisible(); }

CSmUIXMLScrollBase* HeroList() {
  return Heroes().GetListPage() != nullptr ? Heroes().GetListPage()->GetScrollWindow("scroll_list") : nullptr;
}

// The hero rows laid out, none still sliding in.
bool RowsAtRest() {
  CSmUIXMLScrollBase* list = HeroList();
  CSmTableView* table = list != nullptr ? list->GetTableView() : nullptr;
  for (unsigned row = 0; row < kHeroRows; ++row) {
    gx::GxNode* cell = table != nullptr ? table->cellAtIndex(row) : nullptr;
    if (cell == nullptr || cell->numberOfRunningActions() != 0) return false;
  }
  return true;
}

gx::GxNode* ViewFirstHero() { return road::ListRowButton(HeroList(), 0, "bt_chakan"); }

std::string Experience() {
  const CSmLabel* label = Heroes().GetInfoPage() != nullptr ? Heroes().GetInfoPage()->GetLabel("lab_jingyan") : nullptr;
  return label != nullptr ? label->getString() : "";
}

std::vector<SRoadStep> HeroesSteps() {
  std::vector<SRoadStep> steps = TopBarMenuSteps(&Arrived, [](CRoadPlayer& player) {
    player.QueueTap([] { return GetUI()->m_UIMainUp.GetMenuButton(kBigHeroButton); });
  });
  const std::vector<SRoadStep> heroes = {
      {"heroes", [] { return HeroesPageShows(0) && Visible(Heroes().GetListPage()); }, [] { return RowsAtRest(); },
       [](CRoadPlayer& player) { player.QueueTap(&ViewFirstHero); }},
      {"hero",
       [] { return HeroesPageShows(0) && Visible(Heroes().GetInfoPage()) && !road::Shows(GetUI()->m_UIMessageBox); },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return Heroes().GetInfoPage()->GetMenuItem("bt_xueyi"); }); }},
      {"hero learnt", [] { return HeroesPageShows(0) && road::MessageBoxSays("学艺成功！"); },
       [] { return Experience() == "100/200"; }, [](CRoadPlayer&) {}, 0, true},
      // The box goes by itself; the player then turns to the training page.
      {"hero grown",
       [] {
         return HeroesPageShows(0) && Visible(Heroes().GetInfoPage()) && !road::Shows(GetUI()->m_UIMessageBox) &&
                Experience() == "100/200";
       },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return HeroesDlg().GetMenuItem("bt_lilian"); }); }},
      {"hero chapters", [] { return HeroesPageShows(1) && Visible(Chapters().GetWindow("B1")); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return Chapters().GetWindow("B1")->GetMenuItem("bt_0"); }); }},
      {"hero missions",
       [] {
         return HeroesPageShows(1) && Visible(Chapters().GetWindow("B2")) &&
                Chapters().GetRow(0).m_MissionID == sample::kFirstBigHeroMission;
       },
       [] { return true; }, nullptr},
  };
  steps.insert(steps.end(), heroes.begin(), heroes.end());
  return steps;
}

const bool kHeroesRegistered = RegisterRoadStop(
    {"heroes", "opens the big heroes, learns with the first, opens the first hero chapter's missions", &HeroesSteps});

}  // namespace

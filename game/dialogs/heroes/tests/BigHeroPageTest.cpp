// The big-hero page: list rows and their marks, the view button, the detail
// with its bar and attributes, learning, inviting, the item's tip and
// mission, the learning results and the figure cache.
#include "game/dialogs/heroes/CSmUIBigHeroChild1Dlg.h"
#include "game/dialogs/heroes/tests/BigHeroFixture.h"
#include "game/dialogs/heroes/CSmUIBigHeroDlg.h"
#include "game/dialogs/missions/CSmUIBigHeroChild2Dlg.h"
#include "game/data/tests/ResourceFileBytes.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/AttackFileBytes.h"
#include "gx/base/GxAutoreleasePool.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/NodeLookup.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxProgressTimer.h"

namespace bigherotest {
namespace {

// The page is tested on its own here, without the frame around it. The helpers read m_pPage at the
// time of the call, so a test can point it at another page and go on using them.
class BigHeroPageTest : public BigHeroTest {
 protected:
  void SetUp() override {
    BigHeroTest::SetUp();
    m_pPage = m_Stage.Add<CSmUIBigHeroChild1Dlg>(13);
    ASSERT_TRUE(m_pPage->BuildDlg());
    m_pPage->SetItemTip(m_pItemTip);
    m_pPage->ShowDlg(false);
    MakeRoot();  // whose message box tells the player
  }
  void TearDown() override {
    // The bag is global state; an item left in it would let a later test learn where it expects
    // the message about the missing item.
    GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
    BigHeroTest::TearDown();
  }
  CSmUIXMLBase* Row(unsigned i) {
    return dialogkit::CellWindow(dynamic_cast<CSmUIXMLScrollBase*>(m_pPage->GetListPage()->GetScrollWindow("scroll_list")), i);
  }
  static bool Shown(CSmUIXMLBase* row, const std::string& name) {
    // The name is looked for among the row's windows, then inside the view button, then among the
    // menu items. A name found nowhere counts as not shown, so a check for false also passes on a
    // misspelt name.
    gx::GxNode* node = row->FindWnd(name);
    if (node == nullptr) node = getChildByName(row->GetMenuItem("bt_chakan"), name);
    if (node == nullptr) node = row->GetMenuItem(name);
    return node != nullptr && node->isVisible();
  }
  void Press(CSmUIXMLBase* window, const std::string& name) {
    gx::GxNode* button = window->GetMenuItem(name);
    // A failed assertion leaves just this helper; the test that called it goes on.
    ASSERT_NE(button, nullptr) << name;
    m_pPage->menuCallback(button);
  }
  // The detail page of hero i of the list.
  void OpenDetail(unsigned i) {
    // Goes through the row's own view button, so the hero must be befriended: for another one the
    // press leads to the chapters and the last assertion fails.
    CSmUIXMLBase* row = Row(i);
    ASSERT_NE(row, nullptr);
    Press(row, "bt_chakan");
    ASSERT_TRUE(m_pPage->GetInfoPage()->isVisible());
  }
  std::string Detail(const std::string& name) { return TextOf(m_pPage->GetInfoPage()->GetLabel(name)); }

  CSmUIBigHeroChild1Dlg* m_pPage = nullptr;
};

TEST_F(BigHeroPageTest, RowsMarkBefriendedHeroesAndOnlyTheNextOneCanBeVisited) {
  // The two cases differ in the second hero's mark alone. The third hero is unbefriended in both
  // and can be visited when the two before it are befriended.
  struct SCase {
    const char* name;
    uint8_t secondBefriended;
    bool thirdViewShown;
  } cases[] = {{"the heroes before are befriended", 1, true}, {"hero 1 is not befriended", 0, false}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The second hero is also marked as in battle in both cases, which puts pic_chuzhan on row 1
    // while row 0 has none.
    m_pPage->UpdateBigHeroInfo(
        Heroes({Hero(501, 1), Hero(502, c.secondBefriended, 1), Hero(503, 0)}));
    m_pPage->ShowDlg(true);
    CSmUIXMLBase* first = Row(0);
    CSmUIXMLBase* third = Row(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(Shown(first, "pic_yijie"));
    EXPECT_FALSE(Shown(first, "pic_weijie"));
    EXPECT_FALSE(Shown(first, "mengban"));
    EXPECT_TRUE(Shown(first, "pic_chakan"));
    EXPECT_FALSE(Shown(first, "pic_chuzhan"));
    EXPECT_TRUE(Shown(Row(1), "pic_chuzhan"));
    EXPECT_TRUE(Shown(third, "pic_weijie"));
    EXPECT_TRUE(Shown(third, "mengban"));
    EXPECT_EQ(Shown(third, "bt_chakan"), c.thirdViewShown);
    EXPECT_EQ(Shown(third, "pic_baifang"), c.thirdViewShown);
    // The markup is read, not shown.
    EXPECT_EQ(TextOf(third->GetLabel("lab_mingzi1")), "ch503通关可结识");
    EXPECT_TRUE(Shown(third, "pic_3dren"));
    // Hidden again so that the next case goes through a full showing with its own heroes.
    m_pPage->ShowDlg(false);
  }
}

// A hero not yet befriended leads to the chapter page of the big-hero dialog
// that holds the page, its chapter of the hero's index chosen.
TEST_F(BigHeroPageTest, ViewingAHeroNotBefriendedLeadsToItsChapterAndABefriendedOneToItsDetail) {
  auto* dialog = m_Stage.Add<CSmUIBigHeroDlg>(13);
  ASSERT_TRUE(dialog->BuildDlg());
  // From here on Press, Row and Detail act on the page inside this dialog, because turning to a
  // chapter needs the frame and its second page.
  m_pPage = dialog->GetBigHeroChild1Dlg();
  m_pPage->SetItemTip(m_pItemTip);
  SGodTaskMissionStruct chapters;  // the chapters of the three heroes
  // The ids are those of the heroes' table rows: hero 503 names chapter 73, which is at position 2
  // and is the chapter selected below.
  chapters.m_Chapters = {{71, 1}, {72, 1}, {73, 0}};
  dialog->OpenBigHeroMissionDlg(chapters);
  m_pPage->UpdateBigHeroInfo(Heroes({Hero(501, 1), Hero(502, 1), Hero(503, 0)}));
  m_pPage->ShowDlg(true);
  Press(Row(2), "bt_chakan");
  EXPECT_EQ(dialog->GetPageScroll().GetCurShowIndex(), 1);
  EXPECT_EQ(dialog->GetBigHeroChild2Dlg()->GetSelectedChapter(), 2);
  // The page itself did not open a detail; its list is still there when the player comes back from
  // the chapters.
  EXPECT_TRUE(m_pPage->GetListPage()->isVisible());
  OpenDetail(1);
  EXPECT_EQ(m_pPage->GetSelectedHero(), 1);
  EXPECT_FALSE(m_pPage->GetListPage()->isVisible());
  EXPECT_EQ(Detail("lab_dongfang"), "hero502");
  Press(m_pPage->GetInfoPage(), "bt_fanhui");
  EXPECT_TRUE(m_pPage->GetListPage()->isVisible());
  EXPECT_FALSE(m_pPage->GetInfoPage()->isVisible());
}

TEST_F(BigHeroPageTest, TheDetailShowsLevelExperienceBarAndTheAttributesAtLevelTen) {
  // Befriended, in battle, level 3, with 50 of the 200 experience needed, which makes the bar 50 *
  // 100 / 200 = 25 percent.
  SBigHeroInfo hero = Hero(501, 1, 1, 3, 50, 200);
  hero.m_Bonus1 = 11;
  hero.m_Bonus2 = 12;
  hero.m_Bonus3 = 13;
  hero.m_LearnItem.m_strItemText = "[color=ff0000ff]learn[/color]";
  m_pPage->UpdateBigHeroInfo(Heroes({hero, Hero(502, 1), Hero(503, 1)}));
  m_pPage->ShowDlg(true);
  OpenDetail(0);
  EXPECT_EQ(Detail("lab_miaoshu1"), "3(最高10级)");
  EXPECT_EQ(Detail("lab_jingyan"), "50/200");
  ASSERT_NE(m_pPage->GetExpBar(), nullptr);
  EXPECT_FLOAT_EQ(m_pPage->GetExpBar()->getPercentage(), 25);
  EXPECT_EQ(m_pPage->GetExpBar()->getParent(), m_pPage->GetRootWnd()) << "the bar lies on the root window";
  EXPECT_EQ(m_pPage->GetExpBar()->getZOrder(), 10);
  EXPECT_EQ(Detail("lab_wnben1"), "闯过ch501可结识");
  EXPECT_EQ(Detail("lab_wenben2"), "learn") << "the markup is read";
  // Base k + whole part of 9 × bonus k, for k = 2, 4, 1: 20 + 22, 40 + 40, 10 + 13.
  EXPECT_EQ(Detail("lab_miaoshu12"), "11%(42%)");
  // Bonus 4 is 4.5, and 9 * 4.5 = 40.5 is cut to 40 before the base of 40 is added. The 12 in
  // front of the brackets is the hero's m_Bonus2.
  EXPECT_EQ(Detail("lab_miaoshu13"), "12%(80%)");
  EXPECT_EQ(Detail("lab_miaoshu14"), "13%(23%)");
  // Inviting is offered for a hero who is not in battle yet; hero 503 below has no battle mark and
  // shows the button.
  EXPECT_FALSE(m_pPage->GetInfoPage()->GetMenuItem("bt_yaoqing")->isVisible()) << "the hero in battle";
  ASSERT_NE(m_pPage->GetInfoPage()->FindWnd("ren")->getChildByTag(CSmUIBigHeroChild1Dlg::kFigureTag), nullptr);

  Press(m_pPage->GetInfoPage(), "bt_fanhui");
  // Hero 503 has neither attribute rows nor bonuses set in its record, so both numbers of the
  // label must come out as 0.
  OpenDetail(2);
  EXPECT_TRUE(m_pPage->GetInfoPage()->GetMenuItem("bt_yaoqing")->isVisible());
  EXPECT_EQ(Detail("lab_miaoshu12"), "0%(0%)") << "no attribute rows count 0";
  // The bar must be set back for the new hero: 0 of 100, after the 25 percent of the hero shown
  // before.
  EXPECT_FLOAT_EQ(m_pPage->GetExpBar()->getPercentage(), 0);
}

TEST_F(BigHeroPageTest, TheBarIsComputedWithoutOverflowAndIsEmptyWhenNothingIsNeeded) {
  struct SCase {
    // 50000000 * 100 is 5000000000, more than the 4294967295 that 32 bits hold, so a 32-bit
    // product would give a wrong percentage. A need of 0 must give 0 and not divide, and 300 of
    // 200 would be 150 but is held at 100.
    uint32_t exp, needed, percent;
  } cases[] = {{50, 200, 25}, {7, 0, 0}, {50000000, 100000000, 50}, {4000000000u, 4000000000u, 100},
               {300, 200, 100}};
  for (const SCase& c : cases) {
    EXPECT_EQ(CSmUIBigHeroChild1Dlg::ExpPercent(c.exp, c.needed), c.percent) << c.exp << "/" << c.needed;
  }
}

TEST_F(BigHeroPageTest, LearningNeedsTheItemInTheBagAndSendsTheHeroAndTheItem) {
  m_pPage->UpdateBigHeroInfo(Heroes({Hero(501, 1), Hero(502, 1)}));
  m_pPage->ShowDlg(true);
  OpenDetail(1);
  // Drops the requests and log lines of showing the page and opening the detail, so that the
  // checks below see the presses alone.
  SentMsgs();
  ClearLog();
  Press(m_pPage->GetInfoPage(), "bt_xueyi");
  EXPECT_EQ(m_Log, Log({"message 道具不足不能学艺"}));
  EXPECT_TRUE(SentMsgs().empty());

  SGLItemInfo owned;
  // The item's own id, 77, differs from its excel id. The request below carries 9100, which shows
  // that the excel id is the one sent.
  owned.m_ItemID = 77;
  owned.m_ExcelID = kLearnItem;
  owned.m_StackCount = 2;
  GetItemCenter()->GetItemList(kItemPanel_Bag, 0).push_back(owned);
  ClearLog();
  Press(m_pPage->GetInfoPage(), "bt_xueyi");
  // With the item in the bag nothing is told to the player on the press; the result text comes
  // with the server's reply.
  EXPECT_TRUE(m_Log.empty());
  Press(m_pPage->GetInfoPage(), "bt_yaoqing");
  Press(m_pPage->GetInfoPage(), "bt_qianduo");
  using wire::Cat;
  using wire::U32;
  // The requests stand in the order of the presses. Learning sends the hero and then the item,
  // inviting sends the hero alone, and bt_qianduo sends the item alone.
  EXPECT_EQ(SentMsgs(), (std::vector<std::pair<uint16_t, wire::Bytes>>{
                            {NMSG_C_GS_UseHeroExpItem, Cat({U32(502), U32(kLearnItem)})},
                            {NMSG_C_GS_AskBigHeroFight, U32(502)},
                            {NMSG_C_GS_GoToHeroItemMisson, U32(kLearnItem)}}));
  Press(m_pPage->GetInfoPage(), "bt_gold");
  EXPECT_TRUE(m_pItemTip->isVisible());
}

TEST_F(BigHeroPageTest, EachLearningResultShowsItsText) {
  // Result 4 stands for a value without a text of its own; the null pointer means that nothing may
  // be logged for it.
  const std::pair<uint8_t, const char*> cases[] = {{1, "message 学艺成功！"},
                                                   {3, "message 没有道具学艺失败！"},
                                                   {0, "message 不是学艺所需道具学艺失败！"},
                                                   {2, "message 还没有结识大侠不能学艺！"},
                                                   {4, nullptr}};
  for (const auto& [result, text] : cases) {
    ClearLog();
    SGS2CC_UseHeroExpItemRt reply;
    reply.m_Result = result;
    m_pPage->UseBigHeroExpRt(reply);
    // The cast makes a failure print the number, as a uint8_t would be written to the stream as a
    // character.
    EXPECT_EQ(m_Log, text != nullptr ? Log({text}) : Log()) << int(result);
  }
}

TEST_F(BigHeroPageTest, ButtonsWithoutASelectedHeroDoNothing) {
  // The list has a hero but no row was pressed, so nothing is selected. Press still reaches the
  // detail's buttons, because it does not need their page to be visible.
  m_pPage->UpdateBigHeroInfo(Heroes({Hero(501, 1)}));
  for (const char* name : {"bt_xueyi", "bt_yaoqing", "bt_qianduo", "bt_gold"}) {
    Press(m_pPage->GetInfoPage(), name);
  }
  EXPECT_TRUE(SentMsgs().empty());
  EXPECT_TRUE(m_Log.empty());
  EXPECT_FALSE(m_pItemTip->isVisible());
}

TEST_F(BigHeroPageTest, FiguresAreBuiltOncePerShapeAndTheDetailFollowsUpdates) {
  m_pPage->UpdateBigHeroInfo(Heroes({Hero(501, 1), Hero(502, 1), Hero(999, 1)}));
  EXPECT_EQ(m_pPage->GetCachedFigureCount(), 2u) << "hero 999 has no monster row";
  m_pPage->ShowDlg(true);
  OpenDetail(1);
  // Hero 503 brings shape 603, and the figure of 602 stays cached although hero 502 has left the
  // list: 601, 602 and 603 make three. The selection is a position, so index 1 now means hero 503
  // at level 7.
  m_pPage->UpdateBigHeroInfo(Heroes({Hero(501, 1), Hero(503, 1, 0, 7)}));
  EXPECT_EQ(m_pPage->GetCachedFigureCount(), 3u);
  EXPECT_EQ(m_pPage->GetSelectedHero(), 1);
  EXPECT_EQ(Detail("lab_dongfang"), "hero503") << "the detail shows the hero now at that position";
  EXPECT_EQ(Detail("lab_miaoshu1"), "7(最高10级)");
}

// A page that goes (with the interface that holds it) takes its cached
// figures with it: their animations, which the scheduler runs and holds,
// stop, so that nothing of the figures stays alive and runs on every frame.
TEST_F(BigHeroPageTest, APageThatGoesStopsItsCachedFigures) {
  const std::string attacks = "Images/god_res/Attack/";
  // Writes both index files before the shared manager reads them. It is called again at the end
  // with an empty index, so that the record for 601 does not stay in use after this test.
  const auto loadAttacks = [&](const std::string& index) {
    m_Stage.Resources().write(attacks + "PlistIndex.hash", IndexFile(0, ""));
    m_Stage.Resources().write(attacks + "AttackIndex.hash", index);
    GetAtAttackMng()->Load();
  };
  // Shape 601 is that of hero 501; with an attack file of that number the cached figure gets an
  // animation that can be watched.
  m_Stage.Resources().write(attacks + "601.atk", AttackBytes(SAtAttack{}, 7));
  loadAttacks(IndexFile(1, IndexRecord(601, "601.atk")));
  auto* page = m_Stage.Add<CSmUIBigHeroChild1Dlg>(13);
  ASSERT_TRUE(page->BuildDlg());
  page->UpdateBigHeroInfo(Heroes({Hero(501, 1)}));
  CSmPlayer* figure = page->GetCachedFigure(601);
  ASSERT_NE(figure, nullptr);
  gx::GxNode* animation = figure->GetAtAttackPlayer();
  ASSERT_NE(animation, nullptr);
  // Keeps the animation alive past its figure, so that its count can still be read after the page
  // has gone.
  animation->retain();
  page->removeFromParentAndCleanup(true);
  // Emptying the autorelease pool drops the references whose release was put off; the count would
  // otherwise still include them.
  gx::GxPoolManager::sharedPoolManager()->pop();
  // The one reference is the retain above. A higher count would mean that the scheduler or a
  // figure still holds the animation.
  EXPECT_EQ(animation->retainCount(), 1u) << "only the test holds the figure's animation";
  animation->release();
  loadAttacks(IndexFile(0, ""));
}

}  // namespace
}  // namespace bigherotest

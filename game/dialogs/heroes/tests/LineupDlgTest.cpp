// The line-up dialog: the bench's pages, the drags through the platform's
// touch entry with the change they write and send (or refuse), the drag
// picture, refining and what showing and hiding tell the rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/heroes/CSmUILineup.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/heroes/tests/LineupLayout.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/dialogs/tests/support/TutorialTable.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SkillIcon.h"
#include "gx/base/GxArray.h"
#include "gx/sprites/GxRenderTexture.h"
#include "gx/sprites/GxSprite.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTouchDriver.h"

namespace roletest {
namespace {

using namespace wire;

// Drives the line-up dialog with synthetic touches and direct calls, then compares four results:
// the line-up record in the buddy manager, the requests the recorder took, the logged messages or
// tips, and what the dialog's getters report. The record is the shared state: the helpers write it
// directly, and showing the dialog redraws the heads from it, so a test sets the data first and
// shows afterwards. The base fixture works on a dialog of its own on the stage, the drag fixture
// adds a fixed starting line-up, and the tutorial fixture points the same helpers at the root's
// line-up, which the guide opens.
constexpr uint32_t kHero = 1;
// Marks both an empty place in the record and an unfilled bench head.
constexpr uint32_t kNone = CSmUILineup::kNoID;

class LineupDlgTest : public HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_Lineup_dlg.layout", dialog_test::LineupLayout());
    // Twelve heads cover the largest case, eleven companions on the bench plus the hero. The names
    // match the head text AddBuddies gives each companion.
    for (uint32_t id = 1; id <= 12; ++id) {
      dialogkit::WriteSheet(m_Stage.Resources(), "Images/god_res/Person/CardHead/", "head" + std::to_string(id), 2, 16,
                            "%s_%d.png");
    }
    // Makes companion 1 the hero, on which the refusals to replace or refine it depend.
    m_State.m_HeroID = kHero;
    m_pDlg = m_Stage.Add<CSmUILineup>(2);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->SetCanDrag(true);
    // The qualified call runs the base version and skips the line-up's own handling of hiding, as
    // the root is only made on the next line. Starting hidden lets a test's first show count as
    // newly shown.
    m_pDlg->CSmUIXMLBase::setVisible(false);
    m_pUI = &MakeRoot();
    ClearLog();
  }
  // Companions 1..n (1 the hero), none placed.
  static void AddBuddies(uint32_t n) {
    // Appends without clearing, so a test that fills the list repeatedly has to empty it first.
    // Level and attributes are derived from the id so that a wrong companion or slot shows in the
    // number: companion 2 has level 12 and attribute 204 in slot 4.
    for (uint32_t id = 1; id <= n; ++id) {
      SActBuddyInfo buddy;
      buddy.m_ExcelID = id;
      buddy.m_strTexts = {"head" + std::to_string(id), "B" + std::to_string(id), ""};
      buddy.m_Level = static_cast<unsigned short>(10 + id);
      for (unsigned long slot = 0; slot < 10; ++slot) buddy.m_Attr.m_Attr[slot] = static_cast<int>(100 * id + slot);
      GetMyBuddyMng()->GetBuddyInfoList().push_back(buddy);
    }
  }
  // The own line-up: the open count and the companions of the places.
  static void SetLineup(uint8_t count, const std::vector<uint32_t>& ids) {
    SGodLineupSInfo& lineup = GetMyBuddyMng()->GetLineupInfoW();
    // Resets the whole record, so places beyond the given ids fall back to empty and the grid
    // indexes of an earlier case are dropped.
    lineup = SGodLineupSInfo();
    lineup.m_Count = count;
    for (size_t p = 0; p < ids.size(); ++p) lineup.m_IDs[p] = ids[p];
  }
  // The middle in world coordinates, the space in which the touch driver's points are given; an
  // 80-point head gives (40, 40) in its own space before the conversion.
  static gx::GxPoint Centre(gx::GxNode* node) {
    const gx::GxSize size = node->getContentSize();
    return node->convertToWorldSpace(gx::GxPoint(size.width / 2, size.height / 2));
  }
  // One finger goes down, passes the halfway point and lifts at the target. All three phases reach
  // the dialog before this returns, so the result can be checked at once.
  void Drag(gx::GxPoint from, gx::GxPoint to) {
    gx::test::TouchDriver touch;
    touch.begin(1, from.x, from.y);
    touch.move(1, (from.x + to.x) / 2, (from.y + to.y) / 2);
    touch.end(1, to.x, to.y);
  }
  // The expected payload of a change: companion id, old place, new place. The bench counts as
  // place 255, so companion 3 going from the bench to place 2 is {3, 255, 2}.
  static Bytes ChangeBytes(uint32_t id, uint8_t from, uint8_t to) { return Cat({U32(id), U8(from), U8(to)}); }
  // Reads the record, not the dialog, and includes the locked places, so a companion written past
  // the open count is seen too.
  std::vector<uint32_t> Places() {
    std::vector<uint32_t> ids;
    for (int p = 0; p < CSmUILineup::kPlaces; ++p) ids.push_back(GetMyBuddyMng()->GetLineupInfo().m_IDs[p]);
    return ids;
  }

  // The tutorial fixture redirects this to the root's own line-up; the helpers go through it and
  // so follow.
  CSmUILineup* m_pDlg = nullptr;
  CSmUIBase* m_pUI = nullptr;
};

// Steps twice in each direction so that the second step has to be stopped at the end. Eleven bench
// companions need two pages, the second with a single head, while an empty bench still counts as
// one page.
TEST_F(LineupDlgTest, TheBenchPagesTenHeadsOfTheCompanionsStandingInNoOpenPlace) {
  const struct {
    uint32_t bench;
    int pages;
    int lastPageHeads;
  } cases[] = {{0, 1, 0}, {10, 1, 10}, {11, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bench);
    // AddBuddies appends, so the companions of the previous case have to go first.
    GetMyBuddyMng()->GetBuddyInfoList().clear();
    // The hero stands in the one open place; a companion written into the
    // locked place 1 still counts as on the bench.
    AddBuddies(c.bench + 1);
    SetLineup(1, {kHero, c.bench > 0 ? 2u : kNone});
    m_pDlg->setVisible(true);
    EXPECT_EQ(m_pDlg->GetPage(), 1);
    EXPECT_FALSE(m_pDlg->GetMenuItem("bt_left")->isEnabled());
    EXPECT_EQ(m_pDlg->GetMenuItem("bt_right")->isEnabled(), c.pages > 1);
    m_pDlg->OnNextPage();
    m_pDlg->OnNextPage();
    EXPECT_EQ(m_pDlg->GetPage(), c.pages) << "clamped to the last page";
    EXPECT_EQ(m_pDlg->GetMenuItem("bt_left")->isEnabled(), c.pages > 1);
    EXPECT_FALSE(m_pDlg->GetMenuItem("bt_right")->isEnabled());
    int heads = 0;
    for (int i = 0; i < CSmUILineup::kBenchHeads; ++i) heads += m_pDlg->GetBenchID(i) != kNone ? 1 : 0;
    EXPECT_EQ(heads, c.lastPageHeads);
    // The hero is placed, so the bench begins with companion 2. Page one holds 2 to 11, which
    // makes 12 the first on page two.
    if (c.bench > 0) EXPECT_EQ(m_pDlg->GetBenchID(0), c.pages == 1 ? 2u : 12u);
    m_pDlg->OnPrevPage();
    m_pDlg->OnPrevPage();
    EXPECT_EQ(m_pDlg->GetPage(), 1);
  }
}

// The hero in place 0, companion 2 in place 1, place 2 open and empty,
// places 3 to 5 locked; companions 3 and 4 on the bench.
class LineupDragTest : public LineupDlgTest {
 protected:
  // The companions are added once here because AddBuddies appends; Reset restores just the line-up
  // and can run before each case.
  void SetUp() override {
    LineupDlgTest::SetUp();
    AddBuddies(4);
    Reset();
  }
  // The order matters: the record is written first, showing redraws from it, and only then are the
  // requests and log lines so far thrown away, leaving a drag's own results to be checked.
  void Reset() {
    SetLineup(3, {kHero, 2});
    m_pDlg->setVisible(true);
    Sent();
    ClearLog();
  }
  gx::GxPoint Place(int p) { return Centre(m_pDlg->GetPlace(p)); }
  gx::GxPoint Head(int i) { return Centre(m_pDlg->GetBenchHead(i)); }
};

// Place to place swaps contents even for the hero, but a bench companion may not replace the hero.
// Dropping a placed companion on the bench or outside leaves it where it was.
TEST_F(LineupDragTest, EachDropWritesAndSendsItsChangeOrNothing) {
  // A point on no head or place: it falls at layout height 440, below the bench names, which end
  // at 365, and above the card's pictures, which begin at 480.
  const gx::GxPoint outside(800, 200);
  const struct {
    const char* what;
    gx::GxPoint from;  // bench head 0 holds companion 3, head 1 companion 4
    gx::GxPoint to;
    std::vector<uint32_t> places;
    Bytes sent;  // empty: nothing sent
    std::vector<std::string> log;
    // Counted within the three open places only: moving companion 2 to locked place 4 empties
    // place 1 beside the already empty place 2, which gives 2.
    int free;  // open places left empty
  } cases[] = {
      {"bench onto the empty open place", Head(0), Place(2), {kHero, 2, 3, kNone, kNone, kNone}, ChangeBytes(3, 255, 2),
       {}, 0},
      {"bench onto an occupied place", Head(0), Place(1), {kHero, 3, kNone, kNone, kNone, kNone},
       ChangeBytes(3, 255, 1), {}, 1},
      {"bench onto the hero's place", Head(0), Place(0), {kHero, 2, kNone, kNone, kNone, kNone}, {},
       {"tip 主角不能下阵！"}, 1},
      {"bench onto a locked place", Head(0), Place(3), {kHero, 2, kNone, 3, kNone, kNone}, ChangeBytes(3, 255, 3), {},
       1},
      {"place onto place", Place(0), Place(2), {kNone, 2, kHero, kNone, kNone, kNone}, ChangeBytes(kHero, 0, 2), {}, 1},
      {"place onto a locked place", Place(1), Place(4), {kHero, kNone, kNone, kNone, 2, kNone}, ChangeBytes(2, 1, 4), {},
       2},
      {"place onto the bench", Place(1), Head(1), {kHero, 2, kNone, kNone, kNone, kNone}, {}, {}, 1},
      {"place outside", Place(1), outside, {kHero, 2, kNone, kNone, kNone, kNone}, {}, {}, 1},
      {"bench outside", Head(0), outside, {kHero, 2, kNone, kNone, kNone, kNone}, {}, {}, 1},
      {"an empty bench head", Head(5), Place(2), {kHero, 2, kNone, kNone, kNone, kNone}, {}, {}, 1},
      {"an empty place", Place(2), Place(1), {kHero, 2, kNone, kNone, kNone, kNone}, {}, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // Hides a refusal's tip from the previous case, which would otherwise be read as this one's.
    m_pUI->m_UIMessageTip.setVisible(false);
    Drag(c.from, c.to);
    EXPECT_EQ(Places(), c.places);
    // Taken once and kept, since reading the recorder hands over what it holds.
    const auto sent = Sent();
    if (c.sent.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_GodLineupChange);
      EXPECT_EQ(sent[0].m_Payload, c.sent);
    }
    const std::string tip = dialogkit::TipLine(*m_pUI);
    EXPECT_EQ(tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{"tip " + tip}, c.log);
    EXPECT_EQ(CSmUILineup::GetFreeLineupNum(), c.free);
    // No picture at all is fine too, as a drag that picks nothing up need not create one.
    EXPECT_FALSE(m_pDlg->GetDragImage() != nullptr && m_pDlg->GetDragImage()->isVisible());
    // The pending change has to be back at its bench default after each drop, so that the next
    // drag doesn't start from an old place.
    EXPECT_EQ(m_pDlg->GetPendingChange().m_FromPos, CSmUILineup::kBench);
  }
}

// In a swap the grid index travels with its companion: places 0 and 1 start with indexes 0 and 1
// and end with 1 and 0. A companion from the bench takes over the index of the place instead.
TEST_F(LineupDragTest, APlaceSwapSwapsTheGridIndexesAndTheBenchShowsTheReplacedCompanion) {
  Drag(Place(0), Place(1));
  const SGodLineupSInfo& lineup = GetMyBuddyMng()->GetLineupInfo();
  EXPECT_EQ(lineup.m_Pos[0], 1);
  EXPECT_EQ(lineup.m_Pos[1], 0);
  EXPECT_EQ(m_pDlg->GetPlaceID(0), 2u);
  EXPECT_EQ(m_pDlg->GetPlaceID(1), kHero);
  // Assigns into the same record, so the reference above reads the new state as well.
  Reset();
  Drag(Head(0), Place(1));
  EXPECT_EQ(m_pDlg->GetBenchID(0), 2u) << "back on the bench, in list order";
  EXPECT_EQ(m_pDlg->GetBenchID(1), 4u);
  EXPECT_EQ(lineup.m_Pos[1], 1) << "the place keeps its grid index";
}

TEST_F(LineupDragTest, TheDragPictureFollowsTheFingerWhileTheHeadHides) {
  gx::test::TouchDriver touch;
  const gx::GxPoint from = Head(1);
  // Grabs the head 10 and 5 points off its centre, so a picture that jumped to centre on the
  // finger would fail the position checks below.
  touch.begin(1, from.x + 10, from.y + 5);
  gx::GxRenderTexture* picture = m_pDlg->GetDragImage();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isVisible());
  gx::GxSprite* head = FindCardHead(m_pDlg->GetBenchHead(1));
  ASSERT_NE(head, nullptr);
  EXPECT_FALSE(head->isVisible());
  EXPECT_EQ(m_pDlg->GetSelectedBuddy(), 4u) << "the card shows the dragged companion";
  touch.move(1, 500, 300);
  // The picture's position is relative to its parent and has to be converted before it is compared
  // with the finger's world point.
  const gx::GxPoint at = picture->getParent()->convertToWorldSpace(picture->getPosition());
  EXPECT_NEAR(at.x, 500 - 10, 0.5f) << "the grabbed point stays under the finger";
  EXPECT_NEAR(at.y, 300 - 5, 0.5f);
  touch.end(1, 500, 300);
  EXPECT_FALSE(picture->isVisible());
  EXPECT_TRUE(head->isVisible());
}

TEST_F(LineupDragTest, TwoHundredDragsKeepOneDragPicture) {
  Drag(Head(0), gx::GxPoint(800, 200));
  gx::GxRenderTexture* picture = m_pDlg->GetDragImage();
  ASSERT_NE(picture, nullptr);
  // Counted after the first drag, which has already created the picture; from here on the number
  // must not grow.
  const unsigned children = m_pDlg->getChildrenCount();
  for (int i = 0; i < 200; ++i) Drag(Head(i % 2), gx::GxPoint(800, 200));
  EXPECT_EQ(m_pDlg->GetDragImage(), picture);
  EXPECT_EQ(m_pDlg->getChildrenCount(), children);
}

// Refining acts on the companion on the card, so ShowBuddyDetail comes first. The hero's refusal
// is a plain message, while the other is a question, marked by the closing \" ?\".
TEST_F(LineupDragTest, RefiningAsksFirstAndRefusesTheHero) {
  m_pDlg->ShowBuddyDetail(kHero);
  m_pDlg->OnRefineBuddy();
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 主角不能萃炼！"});
  EXPECT_TRUE(Sent().empty());
  ClearLog();
  m_pDlg->ShowBuddyDetail(3);
  m_pDlg->OnRefineBuddy();
  EXPECT_EQ(Lines(m_Log, "message"),
            Log{"message 确实要萃炼该伙伴？萃炼后将删除伙伴，获得该伙伴对应五行属性的五行丹 ?"});
  EXPECT_TRUE(Sent().empty()) << "nothing before OK";
  AnswerOk();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_Buddy);
  // The last four bytes are the id of the companion on the card.
  EXPECT_EQ(sent[0].m_Payload, Cat({U8(2), U32(3)}));
}

// The line-up's tutorial (type 4) on the UI root's guide and line-up: one
// step, a drag from the bench's first head to the third place. The root is
// the fixture's, whose hooks stay the test's.
class LineupTutorialTest : public LineupDlgTest {
 protected:
  // The guide opens the root's line-up, not the stage's, so that one is built and m_pDlg moved to
  // it. The step number must match the one in the tutorial table below.
  void SetUp() override {
    LineupDlgTest::SetUp();
    m_pUI->BuildStep(17);
    m_pDlg = &m_pUI->m_UILineup;
    ASSERT_NE(m_pDlg->GetPlace(0), nullptr);
    ClearLog();
  }
  // The guide's drag picture: null before its first drag hint.
  gx::GxSprite* DragPicture() {
    // The guide may have no children list yet. The hint's picture is taken from the first render
    // texture among the children.
    gx::GxArray* children = m_pUI->m_UINewHand.getChildren();
    if (children == nullptr) return nullptr;
    for (gx::GxObject* child : *children) {
      if (auto* texture = dynamic_cast<gx::GxRenderTexture*>(child)) return texture->getSprite();
    }
    return nullptr;
  }

  static constexpr const char* kHeadPath = "lineup/PICbuddy_head_1";
  // A member initialiser, so the table is written before SetUp runs. The target's name counts from
  // one: head_null_3 is place index 2.
  dialogkit::CTutorialTable m_Table{
      m_Stage.Resources(), {dialogkit::NewHandStepLine(4, 17, 0, {kHeadPath, "lineup/PIClineup_head_null_3"})}};
};

TEST_F(LineupTutorialTest, ShowingRedrawsTellsTheBarAndTheTutorialAndFillsTheCard) {
  AddBuddies(3);
  // Place 0 stays empty so that the first occupied place holds companion 2 while the bench begins
  // with the hero; the two ways of choosing the card's companion then give different ids.
  SetLineup(2, {kNone, 2});
  CSmUINewHand& guide = m_pUI->m_UINewHand;
  guide.StartNewHand(4);
  ASSERT_TRUE(m_pDlg->isVisible()) << "the guide opens its step's dialog";
  EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "small");
  // The background's own call to the bar, which stays up.
  EXPECT_EQ(m_Log, (Log{"bar shown checked"}));
  EXPECT_TRUE(dialogkit::IsCloseOnShownBar(*m_pUI));
  EXPECT_EQ(guide.GetCurName(), kHeadPath) << "newly shown: the guide's drag hint";
  ASSERT_NE(DragPicture(), nullptr);
  EXPECT_TRUE(DragPicture()->isVisible());
  EXPECT_EQ(m_pDlg->GetSelectedBuddy(), 2u) << "newly shown: the first occupied place";
  EXPECT_EQ(TextOf(m_pDlg->GetLabel("lbl_RoleName")), "B2");
  EXPECT_EQ(TextOf(m_pDlg->GetLabelBMFont("Label_Level")), "12");
  gx::GxNode* attributes = m_pDlg->FindWnd("pic_card_desc_bottom");
  // Companion 2's attributes are 200 plus the slot, so 200, 209 and 204 show that the labels read
  // slots 0, 9 and 4.
  EXPECT_EQ(TextOf(::GetLabelBMFont(attributes, "lbl_shengming")), "200");
  EXPECT_EQ(TextOf(::GetLabelBMFont(attributes, "lbl_sudu")), "209");
  EXPECT_EQ(TextOf(::GetLabelBMFont(attributes, "lbl_fafang")), "204");
  // Name labels count from zero, unlike the place pictures, so this is place 1.
  EXPECT_EQ(TextOf(m_pDlg->GetLabel("lbl_RoleNameLineUp_1")), "B2");
  ClearLog();
  // Shown again to redraw: the bench's first companion, no tutorial step.
  m_pDlg->setVisible(true);
  EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "small");
  EXPECT_EQ(m_Log, (Log{"bar shown checked"}));
  EXPECT_TRUE(dialogkit::IsCloseOnShownBar(*m_pUI));
  EXPECT_EQ(guide.GetCurNewHandType(), 4) << "the guide did not move past its last point";
  EXPECT_EQ(guide.GetCurName(), kHeadPath);
  EXPECT_EQ(m_pDlg->GetSelectedBuddy(), kHero);
  m_pDlg->ShowBuddyDetail(kNone);
  EXPECT_EQ(m_pDlg->GetSelectedBuddy(), kHero) << "id -1 keeps the card";
  ClearLog();
  m_pDlg->setVisible(false);
  EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "hidden");
  EXPECT_EQ(m_Log, (Log{"bar shown checked"})) << "the background's";
  EXPECT_FALSE(DragPicture()->isVisible()) << "the drag hint stops";
}

// The player takes over the guide's drag: the hint stops as a bench head is
// picked up; a drop that changes the line-up shows the guide's next point,
// which ends its one step and so its type; a drop that changes nothing does
// not.
TEST_F(LineupTutorialTest, ABenchDragStopsTheHintAndItsDropShowsTheNextPoint) {
  AddBuddies(4);
  SetLineup(3, {kHero, 2});
  CSmUINewHand& guide = m_pUI->m_UINewHand;
  const struct {
    const char* what;
    gx::GxPoint to;
    uint8_t typeAfter;
  } cases[] = {{"outside", gx::GxPoint(800, 200), 4}, {"onto the open place", Centre(m_pDlg->GetPlace(2)), 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Hidden first so that starting the guide shows the dialog anew and brings the hint back for
    // the second case.
    m_pDlg->setVisible(false);
    guide.StartNewHand(4);
    ASSERT_NE(DragPicture(), nullptr);
    ASSERT_TRUE(DragPicture()->isVisible());
    const gx::GxPoint from = Centre(m_pDlg->GetBenchHead(0));
    gx::test::TouchDriver touch;
    // The touch is driven by hand instead of through Drag, as the hint has to be gone on the
    // press, before the finger moves.
    touch.begin(1, from.x, from.y);
    EXPECT_FALSE(DragPicture()->isVisible());
    touch.move(1, (from.x + c.to.x) / 2, (from.y + c.to.y) / 2);
    touch.end(1, c.to.x, c.to.y);
    EXPECT_EQ(guide.GetCurNewHandType(), c.typeAfter);
  }
}

}  // namespace
}  // namespace roletest

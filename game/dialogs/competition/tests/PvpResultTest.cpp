// The result of a won fight against another player.
#include "game/dialogs/competition/CSmUIPVPResult.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "gx/labels/GxLabelBMFont.h"

namespace {

using namespace competitiontest;

class PvpResultTest : public CompetitionTest {
 protected:
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    SetSceneHooks(&m_Scene);
    m_pResult = NewDialog<CSmUIPVPResult>();
  }
  static SGodBattle_ResultGymkhana Result(int warSoul, int stars) {
    SGodBattle_ResultGymkhana result;
    result.m_WarSoul = warSoul;
    result.m_Stars = stars;
    return result;
  }
  bool Shown(const char* name) { return m_pResult->GetImage(name)->isVisible(); }
  float Y(const char* name) { return m_pResult->GetImage(name)->getPosition().y; }
  int Stars() { return Shown("pic_star_1") + Shown("pic_star_2") + Shown("pic_star_3"); }

  struct CScene : CSilentSceneHooks {
    void LeaveMissionScene(int reason) override { m_Left.push_back(reason); }
    std::vector<int> m_Left;
  } m_Scene;
  CSmUIPVPResult* m_pResult = nullptr;
};

TEST_F(PvpResultTest, AtMostThreeStarsShow) {
  const struct {
    int stars, shown;
  } cases[] = {{0, 0}, {2, 2}, {5, 3}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    ASSERT_TRUE(m_pResult->ShowDlg(Result(10, c.stars)));
    EXPECT_TRUE(m_pResult->isVisible());
    EXPECT_EQ(Stars(), c.shown);
  }
}

// The money and experience rows never show: the war-soul row takes their
// place, two separator heights up; without points it hides too.
TEST_F(PvpResultTest, TheWarSoulRowTakesThePlaceOfTheHiddenRowsOrHidesWithoutPoints) {
  const float soulY = Y("pic_hun");
  m_pResult->ShowDlg(Result(25, 1));
  EXPECT_FALSE(Shown("pic_money"));
  EXPECT_FALSE(Shown("pic_Exp"));
  EXPECT_TRUE(Shown("pic_hun"));
  EXPECT_EQ(Y("pic_hun"), soulY + 80);
  EXPECT_EQ(std::string(m_pResult->GetLabelBMFont("label_zhanhun")->getString()), "25");
  m_pResult->ShowDlg(Result(0, 1));
  EXPECT_FALSE(Shown("pic_hun"));
  EXPECT_FALSE(m_pResult->GetLabelBMFont("label_zhanhun")->isVisible());
}

// The item row is dropped: the dialog moves by its height and shrinks by it,
// the title keeps its place on the screen; a second showing lays out alike.
TEST_F(PvpResultTest, ShownTwiceTheLayoutIsTheSame) {
  const float dialogY = m_pResult->getPosition().y;
  const float height = m_pResult->getContentSize().height;
  const float titleY = Y("label_success");
  const float soulY = Y("pic_hun");
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    m_pResult->ShowDlg(Result(25, 3));
    EXPECT_EQ(m_pResult->getPosition().y, dialogY + 60);
    EXPECT_EQ(m_pResult->getContentSize().height, height - 60);
    EXPECT_EQ(Y("label_success"), titleY - 60);
    EXPECT_EQ(Y("pic_hun"), soulY + 80);
  }
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(m_pResult->GetMenuItem("item_botton_" + std::to_string(i))->isVisible());
}

TEST_F(PvpResultTest, ATouchClosesItAndLeavesTheFightsScene) {
  m_pResult->ShowDlg(Result(25, 3));
  m_pResult->OnTouchClose();
  EXPECT_FALSE(m_pResult->isVisible());
  EXPECT_EQ(m_Scene.m_Left, std::vector<int>{11});
}

}  // namespace

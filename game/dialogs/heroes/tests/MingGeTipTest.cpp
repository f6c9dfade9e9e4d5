// The fate-soul tip: its lines for a soul, a soul crystal and an experience
// crystal, its height per showing and the touch that hides it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/dialogs/heroes/CSmUIMingGeTip.h"
#include "game/dialogs/heroes/tests/MingGeTipLayout.h"
#include "game/dialogs/heroes/tests/SoulRecords.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// Holds one tip on an open stage. The tests show it with a soul record, then read texts, positions
// and heights back from its windows by name.
class MingGeTip : public testing::Test {
 protected:
  // The imageset and the layout must be on disk before LoadImagesets and BuildDlg read them. The
  // tip is hidden at the end, so a test that finds it visible knows ShowMingGeTip did it.
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    dialogkit::WriteImageset(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_MingGeTip.layout", dialog_test::MingGeTipLayout());
    m_pTip = m_Stage.Add<CSmUIMingGeTip>(4);
    ASSERT_TRUE(m_pTip->BuildDlg());
    m_pTip->setVisible(false);
  }
  static SGLItemInfo Soul() { return dialog_test::TigerSoul(); }
  CSmLabel* Label(const char* name) { return m_pTip->GetLabel(name); }
  std::string Text(const char* name) { return Label(name)->getString(); }
  // Looks among the windows first and then among the menu items, so one call serves labels,
  // pictures and buttons. The name must exist in the layout, as the node is used without a null
  // check.
  bool Shown(const char* name) {
    gx::GxNode* node = m_pTip->FindWnd(name);
    if (node == nullptr) node = m_pTip->GetMenuItem(name);
    return node->isVisible();
  }
  float Y(const char* name) { return m_pTip->FindWnd(name)->getPosition().y; }
  // A line's content height as its text sets it.
  float LineHeight(const char* name) { return Label(name)->getContentSize().height; }
  float Height() { return m_pTip->GetRootWnd()->getContentSize().height; }

  dialogkit::CDialogStage m_Stage;
  CSmUIMingGeTip* m_pTip = nullptr;
};

TEST_F(MingGeTip, ASoulShowsExperienceEffectLevelAndNameUpward) {
  m_pTip->ShowMingGeTip(Soul());
  EXPECT_TRUE(m_pTip->isVisible());
  EXPECT_EQ(Text("label_equip_attr_1"), "经验值:  120 / 300");
  EXPECT_EQ(Text("label_equip_attr_0"), "效果:  攻击+40");
  EXPECT_EQ(Text("label_equip_level"), "等级:  3");
  EXPECT_EQ(Text("label_name"), "Tiger");
  const gx::_gxColor3B colour = Label("label_name")->getColor();
  EXPECT_EQ((std::array<int, 3>{colour.r, colour.g, colour.b}), (std::array<int, 3>{232, 1, 242}));
  // From 20 up, each line 10 above the one below; the name 8 below its place.
  float h = 20;
  // Walks the lines from the lowest up. If each were 20 high, they would sit at 20, 50 and 80 and
  // leave h at 110: the name then goes to 102, the picture to 114, and the tip is 110 + 20 + 10 =
  // 140 high.
  for (const char* line : {"label_equip_attr_1", "label_equip_attr_0", "label_equip_level"}) {
    EXPECT_FLOAT_EQ(Y(line), h) << line;
    h += LineHeight(line) + 10;
  }
  EXPECT_FLOAT_EQ(Y("label_name"), h - 8);
  EXPECT_FLOAT_EQ(Y("pic_pinjie"), h + 4);
  // The picture gets a position even for this soul, which does not show it.
  EXPECT_FALSE(Shown("pic_pinjie"));
  EXPECT_FLOAT_EQ(Height(), h + LineHeight("label_name") + 10);
  for (const char* hidden : {"bt_equip", "bt_unequip", "bt_drop", "bt_sell", "label_price", "label_equip_limit_0",
                             "label_equip_limit_1", "label_equip_limit_2", "label_equip_attr_2", "bar_1", "bar_2"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
}

TEST_F(MingGeTip, CrystalsLeaveOutTheExperienceOrGiveTheDevourText) {
  // Quality and effect attribute act independently: quality 100 drops the experience line,
  // attribute 100 switches the effect text to the devour wording. The last case sets both.
  const struct {
    uint8_t quality;
    int attr;
    bool expLine;
    const char* effect;
  } cases[] = {{100, 1, false, "效果:  攻击+40"},
               {4, 100, true, "吞噬效果:  魂魄经验+40"},
               {100, 100, false, "吞噬效果:  魂魄经验+40"}};
  for (const auto& c : cases) {
    SGLItemInfo soul = Soul();
    soul.m_Quality = c.quality;
    soul.m_EffectAttr = c.attr;
    m_pTip->ShowMingGeTip(soul);
    EXPECT_EQ(Shown("label_equip_attr_1"), c.expLine) << int(c.quality) << " " << c.attr;
    EXPECT_EQ(Text("label_equip_attr_0"), c.effect);
    // Without the experience line the effect line takes the lowest place, 20, and the level line
    // moves down with it.
    const float effectY = c.expLine ? 20 + LineHeight("label_equip_attr_1") + 10 : 20;
    EXPECT_FLOAT_EQ(Y("label_equip_attr_0"), effectY);
    EXPECT_FLOAT_EQ(Y("label_equip_level"), effectY + LineHeight("label_equip_attr_0") + 10);
  }
}

TEST_F(MingGeTip, EachShowingRewritesTheLinesAndTheHeight) {
  SGLItemInfo crystal = Soul();
  // Only the quality and the name differ from the soul, so the experience line alone accounts for
  // the difference in height.
  crystal.m_Quality = 100;
  crystal.m_strName = "Crystal";
  m_pTip->ShowMingGeTip(crystal);
  const float crystalHeight = Height();
  m_pTip->ShowMingGeTip(Soul());
  EXPECT_TRUE(Shown("label_equip_attr_1")) << "the crystal hid it";
  EXPECT_EQ(Text("label_name"), "Tiger");
  const float soulHeight = Height();
  EXPECT_FLOAT_EQ(soulHeight, crystalHeight + LineHeight("label_equip_attr_1") + 10);
  m_pTip->ShowMingGeTip(crystal);
  EXPECT_FLOAT_EQ(Height(), crystalHeight) << "recomputed from 20, not grown";
  EXPECT_EQ(m_pTip->GetItemInfo().m_strName, "Crystal");
  m_pTip->ShowMingGeTip(Soul());
  EXPECT_FLOAT_EQ(Height(), soulHeight);
}

TEST_F(MingGeTip, AnEndedTouchHidesIt) {
  m_pTip->ShowMingGeTip(Soul());
  // Touch and event are both null, so the handler has to hide the tip without reading either.
  m_pTip->gxTouchEnded(nullptr, nullptr);
  EXPECT_FALSE(m_pTip->isVisible());
}

}  // namespace

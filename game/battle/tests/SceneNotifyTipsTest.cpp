// The notices over the screen: queued gains start one per tick in ten slots,
// the older ones jumping up; the combat-power number rolls up digit by digit.
#include "game/battle/playback/CSmSceneNotifyTips.h"
#include "game/battle/tests/TipStage.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

#include <climits>
#include <string>
#include <vector>

namespace {

class SceneNotifyTipsTest : public TipStage {
 protected:
  void SetUp() override {
    TipStage::SetUp();
    for (const char* picture : {"jinbijia.png", "hongzuanjia.png", "ZhanDouJia.png", "ZhanDouJian.png"})
      WriteTipPicture(m_Bundle, picture);
    WriteTipFont(m_Bundle, "ui_fight_fu_3.fnt");
    m_pTips = std::make_unique<CMountedTip<CSmSceneNotifyTips>>(m_pScene, 10000);
    m_pStage->frame(0.05f);  // the tick's clock starts on the first frame
  }
  void TearDown() override {
    // The roll's calls hold the node until this frame's pool lets them go.
    Tips().removeFromParentAndCleanup(true);
    m_pStage->frame(0);
    m_pTips.reset();
    TipStage::TearDown();
  }
  CSmSceneNotifyTips& Tips() { return **m_pTips; }
  void Frames(float seconds, int count) {
    for (int i = 0; i < count; ++i) m_pStage->frame(seconds);
  }
  bool IsChild(gx::GxNode* node) { return node && node->getParent() == &Tips(); }
  // The texts of the combat-power number after each roll.
  std::vector<std::string> Rolls(bool up, long long change, int steps) {
    up ? Tips().ShowFightPowerUp(change) : Tips().ShowFightPowerDown(change);
    std::vector<std::string> texts;
    for (int i = 0; i < steps; ++i) {
      Tips().RollNumber();
      texts.push_back(Tips().GetPowerLabel(up)->getString());
    }
    return texts;
  }

  std::unique_ptr<CMountedTip<CSmSceneNotifyTips>> m_pTips;
};

TEST_F(SceneNotifyTipsTest, OneNoticeStartsEachTickAndTheEleventhReusesTheFirstSlot) {
  for (int i = 1; i <= 11; ++i) Tips().QueueTip("jinbijia.png", "ui_fight_fu_1.fnt", i);
  Frames(0.21f, 1);
  EXPECT_EQ(Tips().GetSlotCounter(), 1);
  EXPECT_EQ(Tips().GetQueue().size(), 10u);
  const STipNumTable first = Tips().GetSlots()[0];
  ASSERT_TRUE(IsChild(first.m_pImage));
  EXPECT_STREQ(first.m_pLabel->getString(), "1");
  EXPECT_FLOAT_EQ(first.m_pLabel->getScale(), 0.6f);
  // The label stands left of the middle, the image its width further left and 50 back.
  EXPECT_FLOAT_EQ(first.m_pLabel->getPosition().x, 480 - 40);
  EXPECT_FLOAT_EQ(first.m_pImage->getPosition().x, 480 - 40 - 16 + 50);

  Frames(0.21f, 10);
  EXPECT_EQ(Tips().GetSlotCounter(), 11);
  EXPECT_TRUE(Tips().GetQueue().empty());
  const STipNumTable reused = Tips().GetSlots()[0];
  EXPECT_STREQ(reused.m_pLabel->getString(), "11");
  EXPECT_NE(reused.m_pImage, first.m_pImage);
  EXPECT_EQ(Tips().getChildrenCount(), 20u);  // the first notice's image and label are gone
}

TEST_F(SceneNotifyTipsTest, NoticesStillRisingJumpUp30WhenANewOneStarts) {
  for (int i = 0; i < 3; ++i) {
    Tips().QueueTip("jinbijia.png", "ui_fight_fu_1.fnt", 5);
    Tips().OnTick(0.2f);
    Frames(0.1f, 2);
  }
  std::vector<float> before;
  for (int i = 0; i < 3; ++i) before.push_back(Tips().GetSlots()[static_cast<size_t>(i)].m_pLabel->getPositionY());
  const float imageBefore = Tips().GetSlots()[0].m_pImage->getPositionY();
  Tips().QueueTip("hongzuanjia.png", "ui_fight_fu_1.fnt", 9);
  Tips().OnTick(0.2f);
  Frames(0.0001f, 2);  // next to no time passes: the jumps move, the rises hardly
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(Tips().GetSlots()[static_cast<size_t>(i)].m_pLabel->getPositionY(), before[static_cast<size_t>(i)] + 30,
                0.5f);
  EXPECT_NEAR(Tips().GetSlots()[0].m_pImage->getPositionY(), imageBefore + 30, 0.5f);
  EXPECT_NEAR(Tips().GetSlots()[3].m_pLabel->getPositionY(), 320 - 50, 0.5f);
}

TEST_F(SceneNotifyTipsTest, MissingPictureDropsTheNotice) {
  Tips().QueueTip("nothing.png", "ui_fight_fu_1.fnt", 5);
  Tips().OnTick(0.2f);
  EXPECT_TRUE(Tips().GetQueue().empty());
  EXPECT_EQ(Tips().GetSlotCounter(), 1);
  EXPECT_EQ(Tips().GetSlots()[0].m_pImage, nullptr);
  EXPECT_EQ(Tips().getChildrenCount(), 0u);
}

TEST_F(SceneNotifyTipsTest, CombatPowerRollsUpDigitByDigit) {
  struct SCase {
    bool m_bUp;
    long long m_Change;
    std::vector<std::string> m_Texts;
  };
  const SCase cases[] = {
      {true, 305, {"101", "202", "303", "304", "305", "305"}},
      {false, -120, {"110", "120", "120"}},
      {true, 0, {"", ""}},
      // 64 bits: 10^10 and the size of INT_MIN outgrow an int.
      {false, INT_MIN, {"1111111111", "2122222222", "2133333333", "2144443444", "2145453545", "2146463646",
                        "2147473647", "2147483648", "2147483648", "2147483648"}},
      {true, 9999999999LL, {"1111111111", "2222222222", "3333333333", "4444444444", "5555555555", "6666666666",
                            "7777777777", "8888888888", "9999999999", "9999999999"}},
  };
  for (const SCase& c : cases) {
    EXPECT_EQ(Rolls(c.m_bUp, c.m_Change, static_cast<int>(c.m_Texts.size())), c.m_Texts) << c.m_Change;
  }
  // The last change was a rise: the fall's image gave way.
  EXPECT_TRUE(Tips().GetPowerImage(true)->isVisible());
  EXPECT_FALSE(Tips().GetPowerImage(false)->isVisible());
}

TEST_F(SceneNotifyTipsTest, CombatPowerRollsInItsActionsThenRisesAndHides) {
  Tips().ShowFightPowerUp(305);
  gx::GxLabelBMFont* label = Tips().GetPowerLabel(true);
  EXPECT_FLOAT_EQ(label->getPositionY(), 320 - 80);
  Frames(0.05f, 12);
  EXPECT_STREQ(label->getString(), "305");
  EXPECT_GT(label->getPositionY(), 320 - 80);
  Frames(0.1f, 12);
  EXPECT_FALSE(label->isVisible());
  EXPECT_FALSE(Tips().GetPowerImage(true)->isVisible());
}

}  // namespace

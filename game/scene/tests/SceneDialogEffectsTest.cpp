/*
 * Checks that effects asked for by dialog code turn into scene effect nodes. The free functions
 * put a child with a known tag on a node, and the tests look it up by that tag and check its
 * class. They reach the scene's players through the hooks object, which is installed for as long
 * as it lives.
 */
#include "game/scene/animation/SceneDialogEffects.h"

#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CSmEffectForever.h"
#include "game/scene/tests/EffectStage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/SoulIcon.h"
#include "gx/sprites/GxSprite.h"

namespace {

class SceneDialogEffectsTest : public EffectStage {
 protected:
  void SetUp() override {
    EffectStage::SetUp();
    WriteSheet("Images/god_res/new_Effect/", "fire", 0, 3);
    WriteSheet("Images/god_res/Effect/", "burst", 0, 4, "%s_%04d.png");
    WriteSheet("Images/god_res/Effect/", "pair", 0, 2, "%s_%04d.png");
    LoadEffects({{1, "fire.plist"}}, {{95, {Part(1, 0, 2)}}});
    m_pNode = gx::GxNode::create();
    // A size of 100 by 80 puts the centre at (50, 40), where the effects are expected.
    m_pNode->setContentSize(gx::GxSize(100, 80));
    m_pScene->addChild(m_pNode);
  }
  gx::GxNode* m_pNode = nullptr;
  // No test uses it by name: its existence alone makes it the object GetDialogEffectHooks returns.
  CSceneDialogEffects m_Effects;
};

TEST_F(SceneDialogEffectsTest, IconEffectsPlayThroughTheEffectPlayers) {
  SetNodeEffect(m_pNode, 95, 20, 0, 100023, 0);
  auto* player = dynamic_cast<CAtEffectPlayer*>(m_pNode->getChildByTag(100023));
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->IsPlay());
  EXPECT_EQ(player->getPosition().x, 50);
  GetDialogEffectHooks().StopEffect(player);
  EXPECT_FALSE(player->IsPlay());

  SetSoulEffect("burst", m_pNode);
  auto* soul = dynamic_cast<CSmEffectForever*>(m_pNode->getChildByTag(100010));
  ASSERT_NE(soul, nullptr);
  ASSERT_NE(soul->GetCurSprite(), nullptr);
  EXPECT_EQ(soul->getPosition().x, 50);
  EXPECT_EQ(soul->getPosition().y, 40);
  gx::GxSprite* sprite = soul->GetCurSprite();
  // A second request under the same tag keeps the running effect node and its sprite.
  SetSoulEffect("pair", m_pNode);
  EXPECT_EQ(m_pNode->getChildByTag(100010), soul);
  EXPECT_EQ(soul->GetCurSprite(), sprite);
}

// Uses no fixture, since the fixture's own member would already be installed.
TEST(SceneDialogEffects, AreTheFrameworksEffectsWhileTheyExist) {
  {
    CSceneDialogEffects effects;
    EXPECT_EQ(&GetDialogEffectHooks(), &effects);
  }
  EXPECT_EQ(dynamic_cast<CSceneDialogEffects*>(&GetDialogEffectHooks()), nullptr);
}

}  // namespace

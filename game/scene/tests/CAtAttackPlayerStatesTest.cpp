/*
 * Checks the states laid over a playing attack figure: colour flash, highlight, fade out with its
 * callback, and equipment variants, as well as an effect that ends by itself. SetUp provides one
 * figure made of frames and one made of an armature; Playing builds a player, puts it in the tree
 * and starts the idle action. Frames then advances the time, and the tests read colour, opacity,
 * blending or children. Some players and effects leave the tree during an update, after which
 * their pointers must not be used.
 */
#include "extensions/armature/GxArmatureDataManager.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/AttackStage.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/ImageFixtures.h"

#include <cstring>

namespace {

// Sheet and attack ids are separate number ranges: kSheet and kExport are index entries, kFrames
// and kArmature are attack definitions. Equal values do not clash.
enum { kSheet = 1, kExport = 2, kFrames = 1, kArmature = 2, kSpark = 10 };

// The names have to agree with the rest of the setup: "body" is the bone the variant's light is
// attached to, and "body.png" is the frame in the doll sheet.
const char* const kDollJson = R"({
 "armature_data": [{"name": "doll", "version": 1.2, "bone_data": [{"name": "body", "display_data": [{"name": "body.png"}]}]}],
 "animation_data": [{"name": "doll", "mov_data": [{"name": "idle", "dr": 4, "mov_bone_data": [{"name": "body", "frame_data": [{"fi": 0}]}]}]}],
 "config_file_path": ["doll.png"]
})";

// A node whose callback counts and, when asked, takes it off the scene.
class Figure : public gx::GxNode {
 public:
  // The node is autoreleased, so a parent has to keep it beyond the current frame. The counter
  // belongs to the test and must outlive the node.
  static Figure* create(int* calls, bool leave) {
    auto* figure = new Figure();
    figure->m_pCalls = calls;
    figure->m_bLeave = leave;
    figure->autorelease();
    return figure;
  }
  // The count comes first: removal can release the last reference and destroy this node, after
  // which no member may be touched.
  void Faded() {
    ++*m_pCalls;
    if (m_bLeave) removeFromParentAndCleanup(true);
  }

 private:
  int* m_pCalls = nullptr;
  bool m_bLeave = false;
};

SAtChangeEquipInfo Variant(int id, const char* texture, int effect) {
  SAtChangeEquipInfo variant;
  variant.m_nID = id;
  std::strcpy(variant.m_szTexture, texture);
  variant.m_nEffectID = effect;
  std::strcpy(variant.m_Lights[0].m_szBone, "body");
  std::strcpy(variant.m_Lights[0].m_szFile, "glow.plist");
  variant.m_Lights[0].m_nType = 1;
  return variant;
}

class CAtAttackPlayerStatesTest : public AttackStage {
 protected:
  void SetUp() override {
    AttackStage::SetUp();
    // The manager is shared by the whole process. Emptying it here and again in TearDown keeps
    // armature data of one test from being found by another.
    gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
    WriteFrames("stand", 2);
    WriteSheet(kAttackFolder, "doll", 0, 1, "body.png");
    m_Bundle.write(std::string(kAttackFolder) + "doll.ExportJson", kDollJson);
    const gx::test::Bytes png = gx::test::pngFile(4, 4, gx::test::Bytes(4 * 4 * 4, 200));
    m_Bundle.write(std::string(kAttackFolder) + "robe.png", std::string(png.begin(), png.end()));
    WriteSheet("Images/god_res/new_Effect/", "spark", 0, 2);
    LoadEffects({{1, "spark.plist"}}, {{kSpark, {Part(1, 0, -1)}}});
    SAtAttack armature;
    armature.m_nArmatureID = kExport;
    // Variant 6 names a picture that is never written, and variant 7 has no effect. The equipment
    // test needs both cases.
    armature.m_Equips = {{5, Variant(5, "robe.png", kSpark)}, {6, Variant(6, "missing.png", kSpark)},
                         {7, Variant(7, "robe.png", 0)}};
    LoadAttacks({{kFrames, FrameFigure({{OBJ_ACTION_IDLE, kSheet}})}, {kArmature, armature}},
                {{kSheet, "stand.plist"}, {kExport, "doll.ExportJson"}});
  }
  void TearDown() override {
    gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
    AttackStage::TearDown();
  }
  // Without a parent the player is added to the scene. The tree owns it, so the returned pointer
  // is good only while it stays there.
  CAtAttackPlayer* Playing(int attack, gx::GxNode* parent = nullptr) {
    CAtAttackPlayer* player = CAtAttackPlayer::create();
    EXPECT_TRUE(player->Build(attack, false));
    (parent ? parent : m_pScene)->addChild(player);
    Frames(1, 0);  // a new schedule starts on the next frame
    EXPECT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 1, true));
    return player;
  }
};

}  // namespace

TEST_F(CAtAttackPlayerStatesTest, ARedFlashGoesToRedAtOnceAndBackToWhite) {
  CAtAttackPlayer* player = Playing(kFrames);
  gx::GxSprite* sprite = player->GetActionSprite(OBJ_ACTION_IDLE);
  player->Flash(0, 255, 0, 0, 1.0f);
  const struct {
    double seconds;
    int r, g, b;
  } steps[] = {{1.0 / 60, 255, 3, 3}, {0.5 - 1.0 / 60, 255, 127, 127}, {0.501, 255, 255, 255}};
  // The seconds are added up: the checks are made at 1/60 s, 0.5 s and 1.001 s. Red stays at 255
  // while green and blue climb back; halfway they are at 127, half of 255 rounded down.
  for (const auto& step : steps) {
    Frames(1, step.seconds);
    const gx::_gxColor3B colour = sprite->getColor();
    EXPECT_EQ(colour.r, step.r);
    EXPECT_EQ(colour.g, step.g) << step.seconds;
    EXPECT_EQ(colour.b, step.b);
  }
}

// A highlight of 0.0005 s and a fade of 0 s start no state at all. The fade's callback is not
// called either, so a caller cannot count on it for such a short time.
TEST_F(CAtAttackPlayerStatesTest, TooShortStatesChangeNothing) {
  CAtAttackPlayer* player = Playing(kFrames);
  gx::GxSprite* sprite = player->GetActionSprite(OBJ_ACTION_IDLE);
  // Kept for comparison, since the highlight changes the blending and has to restore exactly this
  // value when its 0.3 s are over.
  const gx::_gxBlendFunc blend = sprite->getBlendFunc();
  int calls = 0;
  Figure* figure = Figure::create(&calls, false);
  player->HighLight(0.0005f);
  player->FadeOut(0, gx::gxSelector(&Figure::Faded), figure);
  EXPECT_EQ(player->GetFade(), 0);
  Frames(10, 0.1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sprite->getOpacity(), 255);
  EXPECT_EQ(sprite->getBlendFunc().dst, blend.dst);

  player->HighLight(0.3f);
  EXPECT_EQ(player->GetFade(), 3);
  Frames(1, 0.1);
  EXPECT_NE(sprite->getBlendFunc().dst, blend.dst);
  Frames(3, 0.1);
  EXPECT_EQ(player->GetFade(), 0);
  EXPECT_EQ(sprite->getBlendFunc().dst, blend.dst);
}

// At 0.5 s of 1 s the opacity is 127. When the fade ends the state returns to 0, but the sprite
// stays transparent and is not reset to full opacity.
TEST_F(CAtAttackPlayerStatesTest, AFadeOutCallsBackOnceAndStaysTransparent) {
  int calls = 0;
  Figure* figure = Figure::create(&calls, false);
  m_pScene->addChild(figure);
  CAtAttackPlayer* player = Playing(kFrames, figure);
  gx::GxSprite* sprite = player->GetActionSprite(OBJ_ACTION_IDLE);
  player->FadeOut(1.0f, gx::gxSelector(&Figure::Faded), figure);
  EXPECT_EQ(player->GetFade(), 2);
  Frames(1, 0.5);
  EXPECT_EQ(sprite->getOpacity(), 127);
  EXPECT_EQ(calls, 0);
  Frames(1, 0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sprite->getOpacity(), 0);
  EXPECT_EQ(player->GetFade(), 0);
  // Another 2.5 s pass, which would show a second callback or a return of the opacity.
  Frames(5, 0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sprite->getOpacity(), 0);
}

// The player is a child of the figure, so the callback takes the player out of the tree while its
// own update is still running. Both kinds of figure are tried, and neither node may be left in the
// scene.
TEST_F(CAtAttackPlayerStatesTest, AFadeOutCallbackMayRemoveTheFigure) {
  for (int attack : {kFrames, kArmature}) {
    int calls = 0;
    Figure* figure = Figure::create(&calls, true);
    m_pScene->addChild(figure);
    CAtAttackPlayer* player = Playing(attack, figure);
    player->FadeOut(0.2f, gx::gxSelector(&Figure::Faded), figure);
    Frames(4, 0.1);  // the figure and its player go in the update; the frame ends clean
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_pScene->getChildrenCount(), 0u);
  }
}

TEST_F(CAtAttackPlayerStatesTest, AnEffectThatStopsItselfLeavesItsParentSafely) {
  WriteSheet("Images/god_res/new_Effect/", "puff", 0, 2);
  LoadEffects({{1, "puff.plist"}}, {{11, {Part(1, 0, 0.2f)}}});
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  ASSERT_TRUE(effect->Build(11));
  m_pScene->addChild(effect);
  ASSERT_TRUE(effect->Play(0, true, 1));
  // 2 s pass, far more than the 0.2 s of the effect's only part. The effect has removed itself by
  // then, so only the scene is examined.
  Frames(20, 0.1);
  EXPECT_EQ(m_pScene->getChildrenCount(), 0u);
}

// The steps run in order on one player, and each starts from what the one before left on. A frame
// figure has no armature to dress, so it refuses any change at once.
TEST_F(CAtAttackPlayerStatesTest, EquipmentVariants) {
  EXPECT_FALSE(Playing(kFrames)->ChangeEquip(5));
  CAtAttackPlayer* player = Playing(kArmature);
  const struct {
    int id;
    bool result;
    int worn;
    size_t effects;
  } steps[] = {
      {5, true, 5, 1},     // texture, effect and light
      {5, true, 5, 1},     // the same again: nothing changes
      {99, true, -1, 0},   // unknown: taken off
      {6, false, 6, 0},    // its texture is missing: the old one is off already
      {7, true, 7, 0},     // effect id 0: no effect
      {-1, true, -1, 0},
  };
  // Remembers the effect of the first step. Finding the same object after the second shows that
  // wearing the same variant again does not rebuild it.
  CAtEffectPlayer* first = nullptr;
  for (const auto& step : steps) {
    // Variant 6 returns false and still becomes the worn id, while the effect of variant 5 is
    // already gone. A false result therefore does not mean that the old equipment is still on.
    EXPECT_EQ(player->ChangeEquip(step.id), step.result) << step.id;
    EXPECT_EQ(player->GetEquipID(), step.worn) << step.id;
    const std::vector<CAtEffectPlayer*> effects = Effects(player);
    ASSERT_EQ(effects.size(), step.effects) << step.id;
    if (!effects.empty()) {
      EXPECT_TRUE(effects[0]->IsPlay());
      if (first) {
        EXPECT_EQ(effects[0], first);
      }
      first = effects[0];
    }
  }
  // The extra reference keeps the player alive after it leaves the scene, so that its equipment id
  // can still be read. It is given back at the end.
  player->retain();
  player->removeFromParentAndCleanup(true);
  EXPECT_EQ(player->GetEquipID(), -1);
  player->release();
}

/*
 * Drives a figure player and checks what its playing brings about: shakes, sounds, effect
 * children, mirroring and armature movements. The fixture writes the sheets and two armature
 * exports into a test bundle, Load registers attack definitions that refer to them, and Player
 * builds one figure, adds it to the scene and runs an empty frame. A test then calls PlayAction
 * and moves time on with Frames, because events come from the player's update. Definitions have to
 * be loaded before a player is built, and the armature data manager is shared by all tests, so it
 * is emptied around each of them.
 */
#include "game/scene/animation/CAtAttackPlayer.h"

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxArmatureAnimation.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "game/data/tests/ScriptedRandom.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/AttackStage.h"
#include "game/ui/SmSoundMng.h"
#include "gx/sprites/GxSprite.h"

namespace {

// Sprite sheets and armature exports share one id table: the sheet of an action and the
// m_nArmatureID of a definition are both resolved through the entries Load registers.
enum Sheet { kIdleSheet = 1, kHitSheet = 2, kArmatureJson = 3, kArmatureXml = 4 };
enum Attack { kFrameAttack = 1, kJsonFigure = 2, kXmlFigure = 3, kFlipped = 4, kFlip2 = 5 };
constexpr int kSparkEffect = 10;

// One bone "body" drawn with "body.png" of the sheet "hero.plist"; idle runs
// 10 frames, run only 1, hit 5 frames once.
const char* const kHeroJson = R"({
 "armature_data": [{"name": "hero", "version": 1.2, "bone_data": [
   {"name": "body", "display_data": [{"name": "body.png"}]}]}],
 "animation_data": [{"name": "hero", "mov_data": [
   {"name": "idle", "dr": 10, "mov_bone_data": [{"name": "body", "frame_data": [{"fi": 0, "x": 0}, {"fi": 9, "x": 4}]}]},
   {"name": "run", "dr": 1, "mov_bone_data": [{"name": "body", "frame_data": [{"fi": 0}]}]},
   {"name": "hit", "dr": 5, "lp": false, "mov_bone_data": [{"name": "body", "frame_data": [{"fi": 0}, {"fi": 4}]}]}]}],
 "config_file_path": ["hero.png"]
})";

// The same kind of figure in the other export format. Its one-frame movement is win where the
// hero's is run, so each format brings its own action type to be refused.
const char* const kKnightXml = R"(<skeleton version="2.0"><armatures><armature name="knight"><b name="body"/>
  </armature></armatures><animations><animation name="knight">
  <mov name="idle" dr="8" lp="1"><b name="body"><f dr="8" gx_x="0"/></b></mov>
  <mov name="win" dr="1" lp="0"><b name="body"><f dr="1" gx_x="0"/></b></mov>
  </animation></animations></skeleton>)";

class CAtAttackPlayerTest : public AttackStage {
 protected:
  void SetUp() override {
    AttackStage::SetUp();
    // The manager outlives a test. Emptied here and again in TearDown, it cannot give one test the
    // armature data that another has read.
    gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
    WriteFrames("idle", 4);
    WriteFrames("hit", 3);
    WriteSheet("Images/god_res/new_Effect/", "spark", 0, 2);
    WriteSheet(kAttackFolder, "hero", 0, 1, "body.png");
    m_Bundle.write(std::string(kAttackFolder) + "hero.ExportJson", kHeroJson);
    m_Bundle.write(std::string(kAttackFolder) + "knight.xml", kKnightXml);
    LoadEffects({{1, "spark.plist"}}, {{kSparkEffect, {Part(1, 0, -1)}}});
  }
  void TearDown() override {
    gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
    AttackStage::TearDown();
  }
  // Registers the given frame definition three times, as it is and with m_nFlip 1 and 2, beside
  // the two armature definitions. The flipped entries are copies and so carry the same events; the
  // armature entries carry none.
  void Load(SAtAttack frames) {
    SAtAttack json;
    json.m_nArmatureID = kArmatureJson;
    json.m_fScale = 2.0f;
    SAtAttack xml;
    xml.m_nArmatureID = kArmatureXml;
    SAtAttack flipped = frames;
    flipped.m_nFlip = 1;
    SAtAttack flip2 = frames;
    flip2.m_nFlip = 2;
    LoadAttacks({{kFrameAttack, frames}, {kJsonFigure, json}, {kXmlFigure, xml}, {kFlipped, flipped}, {kFlip2, flip2}},
                {{kIdleSheet, "idle.plist"}, {kHitSheet, "hit.plist"}, {kArmatureJson, "hero.ExportJson"},
                 {kArmatureXml, "knight.xml"}});
  }
  // A built player of the definition in the scene, playing idle to the right.
  CAtAttackPlayer* Player(int attack, bool preload = false) {
    CAtAttackPlayer* player = CAtAttackPlayer::create();
    EXPECT_TRUE(player->Build(attack, preload));
    m_pScene->addChild(player);
    Frames(1, 0);  // a new schedule starts on the next frame
    return player;
  }
  // Only idle gets the events. Hit is a second action with a sheet of its own.
  static SAtAttack WithEvents(const std::vector<SAtActionEventInfo>& events) {
    SAtAttack attack = FrameFigure({{OBJ_ACTION_IDLE, kIdleSheet}, {OBJ_ACTION_HIT, kHitSheet}});
    attack.m_Actions[OBJ_ACTION_IDLE].m_Events = events;
    return attack;
  }
};

}  // namespace

// The second Build asks for the JSON figure, so a player that had half switched over would show
// the other id or an armature. The refused PlayAction calls must leave the player usable too: idle
// still plays after them.
TEST_F(CAtAttackPlayerTest, BuildTwiceFailsAndChangesNothing) {
  Load(WithEvents({}));
  CAtAttackPlayer* player = Player(kFrameAttack);
  EXPECT_FALSE(player->Build(kJsonFigure, false));
  EXPECT_EQ(player->GetAttackID(), kFrameAttack);
  EXPECT_EQ(player->GetArmature(), nullptr);
  // No definition is registered under 99.
  EXPECT_FALSE(CAtAttackPlayer::create()->Build(99, false));
  EXPECT_FALSE(player->PlayAction(26, 1, true));
  EXPECT_FALSE(player->PlayAction(OBJ_ACTION_RUN, 1, true));  // the definition lacks it
  EXPECT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 1, true));
}

// A frame lasts a tenth of a second and the steps are slightly longer, so each crosses one frame
// boundary without depending on rounding: the times 0.01, 0.115, 0.22 and 0.325 fall in frames 0
// to 3, and 0.43 is past the 0.4 s cycle. The steps into frame 1 add no shake, as that frame has
// no event.
TEST_F(CAtAttackPlayerTest, LoopingEventsFireOncePerCycleAndSkippedFramesStillFire) {
  Load(WithEvents({Event(0, 3), Event(2, 3), Event(3, 3)}));
  CAtAttackPlayer* player = Player(kFrameAttack);
  MakeFigureScene();
  ASSERT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 1, true));
  const struct {
    double seconds;
    size_t shakes;  // after the step
  } steps[] = {
      {0.01, 1},   // frame 0
      {0.105, 1},  // 1
      {0.105, 2},  // 2
      {0.105, 3},  // 3
      {0.105, 4},  // a new cycle: frame 0 again
      {0.105, 4},  // 1
      {0.5, 7},    // past the end: 2 and 3 of this cycle, then 0 of the next
  };
  for (const auto& step : steps) {
    Frames(1, step.seconds);
    EXPECT_EQ(Shakes(), step.shakes) << "after " << step.seconds;
  }
  EXPECT_EQ(m_pFigureScene->GetShakeLevel(), 4);

  // The same action again restarts at frame 0, whose event fires again.
  Frames(1, 0.105);
  // Counted after the step above, so that a shake from that step is not taken for the one the
  // restart must bring.
  const size_t before = Shakes();
  ASSERT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 1, true));
  Frames(1, 0.01);
  EXPECT_EQ(Shakes(), before + 1);
}

// MakeFigureScene is not called here, so the event at frame 0 finds no figure scene to shake.
// Three steps of 0.05 carry the action well past that frame.
TEST_F(CAtAttackPlayerTest, WithoutASceneTheShakeIsDropped) {
  Load(WithEvents({Event(0, 3)}));
  CAtAttackPlayer* player = Player(kFrameAttack);
  ASSERT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 1, true));
  Frames(3, 0.05);
  EXPECT_EQ(m_pScene->numberOfRunningActions(), 0u);  // nothing shook the stage
}

// Three results follow different rules. The offset depends on the direction alone: x is -10 for
// direction 0 and 10 for 1. The sprite is mirrored for direction 0 when the flip is 0, and for
// direction 1 when it is 1 or 2. The effect follows the sprite for flips 0 and 1, but with flip 2
// it is mirrored for direction 0, opposite to the sprite.
TEST_F(CAtAttackPlayerTest, MirroringOfSpritesAndEffectsByFlipAndDirection) {
  Load(WithEvents({Event(0, 1, kSparkEffect, 10, 5)}));
  const struct {
    int attack, direction;
    bool spriteMirrored, effectMirrored;
    float effectX;
  } cases[] = {
      {kFrameAttack, 0, true, true, -10},   {kFrameAttack, 1, false, false, 10},  {kFlipped, 0, false, false, -10},
      {kFlipped, 1, true, true, 10},   {kFlip2, 0, false, true, -10},   {kFlip2, 1, true, false, 10},
  };
  for (const auto& c : cases) {
    CAtAttackPlayer* player = Player(c.attack);
    ASSERT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, c.direction, true));
    Frames(1, 0.01);
    EXPECT_EQ(player->GetActionSprite(OBJ_ACTION_IDLE)->isFlipX(), c.spriteMirrored) << c.attack << c.direction;
    CAtEffectPlayer* effect = nullptr;
    // The effect is started by the event and is not returned to the caller, so it has to be found
    // among the figure's children by its type.
    for (gx::GxObject* child : *player->getChildren())
      if (auto* e = dynamic_cast<CAtEffectPlayer*>(child)) effect = e;
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->IsPlay());
    EXPECT_EQ(effect->GetParts()[0].m_pSprite->isFlipX(), c.effectMirrored) << c.attack << c.direction;
    EXPECT_FLOAT_EQ(effect->getPositionX(), c.effectX);
    EXPECT_FLOAT_EQ(effect->getPositionY(), 5);
    player->removeFromParentAndCleanup(true);
  }
}

// A positive chance takes one draw, and the sound plays if the draw does not exceed it: with 30, a
// draw of 30 plays and 31 does not. 130 plays too, because the draw is first reduced to a smaller
// range. A chance of zero or less plays without a draw. The own-player condition comes on top: it
// silences a foreign figure even without a chance, and an own one still has to pass its draw.
TEST_F(CAtAttackPlayerTest, SoundEventsByChanceAndOwnPlayer) {
  constexpr int kSound = 7;
  const struct {
    float chance, ownOnly;
    bool self;
    int draw;
    bool plays;
  } cases[] = {
      {30, 0, false, 0, true},    {30, 0, false, 30, true},  {30, 0, false, 31, false},
      {30, 0, false, 130, true},  {0, 0, false, 99, true},   {-5, 0, false, 99, true},
      {0, 1, false, 0, false},    {0, 1, true, 0, true},     {30, 1, true, 31, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chance << " " << c.ownOnly << " " << c.self << " draw " << c.draw);
    Load(WithEvents({Event(0, 2, kSound, c.chance, c.ownOnly)}));
    // The clock stands still at 1000, so a repeat of a sound comes zero time after it and falls
    // within the interval.
    uint32_t now = 1000;
    CSmSoundMng sounds([&now] { return now; });
    CScriptedRandom draws({c.draw});
    CAtAttackPlayer* player = Player(kFrameAttack);
    player->SetIsSelfPlayer(c.self);
    ASSERT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 1, true));
    Frames(1, 0.01);
    // A sound played just now is refused within its interval.
    EXPECT_EQ(!sounds.PlayEffect(kSound, 1.0f), c.plays);
    // Also guards the number of draws taken, as a needless one would shift the values that later
    // users of the same random source get.
    EXPECT_EQ(draws.Taken(), c.chance > 0 ? 1u : 0u);
    player->removeFromParentAndCleanup(true);
  }
}

// A movement of a single frame counts as no action at all, just like one the export does not have,
// here skill1. Both formats must agree on this, so the same checks run on each with the action
// type that is short in it.
TEST_F(CAtAttackPlayerTest, ArmatureFiguresFromJsonAndXmlExports) {
  Load(WithEvents({}));
  const struct {
    int attack;
    const char* movement;  // an action type whose movement lasts one frame
    OBJ_ACTION_TYPE_ENUM shortType;
  } cases[] = {{kJsonFigure, "run", OBJ_ACTION_RUN}, {kXmlFigure, "win", OBJ_ACTION_WIN}};
  for (const auto& c : cases) {
    CAtAttackPlayer* player = Player(c.attack);
    ASSERT_NE(player->GetArmature(), nullptr) << c.attack;
    EXPECT_TRUE(player->HasAction(OBJ_ACTION_IDLE));
    EXPECT_FALSE(player->HasAction(c.shortType)) << c.movement;
    EXPECT_FALSE(player->HasAction(OBJ_ACTION_SKILL1));
    EXPECT_FALSE(player->PlayAction(c.shortType, 1, true));
    // An armature figure stores the type before it finds the movement unusable. A caller therefore
    // has to go by the result of PlayAction and not by this type.
    EXPECT_EQ(player->GetPlayAttackType(), c.shortType);  // taken even so
    ASSERT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 0, true));
    EXPECT_EQ(player->GetArmature()->getAnimation()->getCurrentMovementID(), "idle");
    EXPECT_LT(player->GetArmature()->getScaleX(), 0);  // facing left
  }
}

// Defines its own JSON figure, since the one from Load has no events. Idle runs ten frames, so the
// jump to frame 4 stays inside the first pass, and the three shakes are those of frames 1, 3 and
// 4, each fired once.
TEST_F(CAtAttackPlayerTest, ArmatureFramesSkippedByALongUpdateFireTheirEvents) {
  SAtAttack json;
  json.m_nArmatureID = kArmatureJson;
  json.m_Actions[OBJ_ACTION_IDLE].m_Events = {Event(1, 3), Event(3, 3), Event(4, 3)};
  LoadAttacks({{kJsonFigure, json}}, {{kArmatureJson, "hero.ExportJson"}});
  MakeFigureScene();
  CAtAttackPlayer* player = Player(kJsonFigure);
  ASSERT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 1, true));
  Frames(1, 0.01);
  EXPECT_EQ(Shakes(), 0u);
  Frames(1, 0.45);  // to frame 4 in one step
  EXPECT_EQ(Shakes(), 3u);
}

TEST_F(CAtAttackPlayerTest, CleanupDropsTheExportsUseCount) {
  Load(WithEvents({}));
  CAtAttackPlayer* player = Player(kJsonFigure);
  ASSERT_NE(player->GetArmature(), nullptr);
  // Keeps the player alive after the scene lets go of it, so that its state can still be asked.
  player->retain();
  player->removeFromParentAndCleanup(true);
  EXPECT_FALSE(player->IsBuild());
  player->release();
  // With no use left the export is read again when next added.
  std::string renamed = kHeroJson;
  // Only the first match is replaced, which is the name in armature_data. The file keeps its path,
  // so hero2 can be known to the manager only if the file was read a second time.
  renamed.replace(renamed.find("\"hero\""), 6, "\"hero2\"");
  m_Bundle.write(std::string(kAttackFolder) + "hero.ExportJson", renamed);
  CAtAttackPlayer* again = Player(kJsonFigure);
  (void)again;
  EXPECT_NE(gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->getArmatureData("hero2"), nullptr);
}

// With preload, Build makes the sprites of both actions, hidden, and the first PlayAction shows
// the sprite and gives it its one running action. That action is stepped by the frame loop, so the
// pass ends after 0.4 s although the player itself is not updated and the event at frame 1 never
// fires.
TEST_F(CAtAttackPlayerTest, APreloadedActionGetsItsAnimationOnFirstPlay) {
  Load(WithEvents({Event(1, 3)}));
  MakeFigureScene();
  CAtAttackPlayer* player = Player(kFrameAttack, true);
  gx::GxSprite* idle = player->GetActionSprite(OBJ_ACTION_IDLE);
  ASSERT_NE(idle, nullptr);
  EXPECT_FALSE(idle->isVisible());
  EXPECT_NE(player->GetActionSprite(OBJ_ACTION_HIT), nullptr);
  ASSERT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 1, false));
  EXPECT_TRUE(idle->isVisible());
  EXPECT_EQ(idle->numberOfRunningActions(), 1u);
  Frames(6, 0.105);
  EXPECT_TRUE(player->IsActionDoneOnce());
  EXPECT_EQ(Shakes(), 0u);  // a preloaded player does not update
}

// An action whose sheet is not in the bundle is refused: the current action
// plays on, unmirrored, and still ends its pass, so a figure that waits for
// the end of a once-played action is not held for ever.
TEST_F(CAtAttackPlayerTest, AnActionWhoseSheetCannotBeLoadedIsRefusedAndTheCurrentOnePlaysOn) {
  // The id is in the sheet table but its file was never written, so the failure comes from loading
  // the sheet and not from looking up the id.
  constexpr int kMissingSheet = 9;
  LoadAttacks({{kFrameAttack, FrameFigure({{OBJ_ACTION_IDLE, kIdleSheet}, {OBJ_ACTION_HIT, kMissingSheet}})}},
              {{kIdleSheet, "idle.plist"}, {kMissingSheet, "gone.plist"}});
  CAtAttackPlayer* player = Player(kFrameAttack);
  ASSERT_TRUE(player->PlayAction(OBJ_ACTION_IDLE, 1, false));
  EXPECT_FALSE(player->PlayAction(OBJ_ACTION_HIT, 0, false));
  // Unlike the armature figure with a one-frame movement, this one keeps its old type. The
  // direction stays too: the refused call asked for 0 and the player still faces 1.
  EXPECT_EQ(player->GetPlayAttackType(), OBJ_ACTION_IDLE);
  EXPECT_EQ(player->GetCurDir(), 1);
  EXPECT_EQ(player->GetActionSprite(OBJ_ACTION_HIT), nullptr);
  EXPECT_TRUE(player->GetActionSprite(OBJ_ACTION_IDLE)->isVisible());
  Frames(6, 0.105);  // idle's four frames
  EXPECT_TRUE(player->IsActionDoneOnce());
}

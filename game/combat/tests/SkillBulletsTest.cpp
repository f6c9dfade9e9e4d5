/*
 * Follows skill bullets from the scene's list to the hit they hand to the resolver, and the
 * projectile figures that fly with them. The first tests add bullets by hand or through a cast,
 * advance them with `Update`, and read the recorded hits and what is left in the list. The figure
 * tests then cover attach points, a projectile's life on the map, and the pool that hands used
 * figures out again. Bullet manager and hit resolver are reached through global functions, so the
 * stage clears both around each test, and a test that swaps the resolver has to put it back.
 */
#include "game/combat/tests/SkillEngineStage.h"
#include "game/data/CommonFunctions.h"
#include "game/data/tests/ScriptedRandom.h"
#include "game/scene/animation/ActionType.h"
#include "game/scene/SceneEffects.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmBullet.h"
#include "game/scene/figures/CSmBulletPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sets what a bullet needs to land on a target; everything else keeps the defaults of the struct,
// and `Sweep` adds the area values on top.
SBulletInfo_SwordSoul Bullet(uint32_t attacker, uint32_t target, uint32_t skill, float flight) {
  SBulletInfo_SwordSoul bullet;
  bullet.m_AttackerID = attacker;
  bullet.m_TargetID = target;
  bullet.m_SkillID = skill;
  bullet.m_SkillLevel = 3;
  bullet.m_fFlightTime = flight;
  return bullet;
}

// An area bullet of the sweep skill standing still at a point.
SBulletInfo_SwordSoul Sweep(uint32_t attacker, gx::GxPoint at, uint8_t hits) {
  // UINT32_MAX names no target. The 10 s of flight are far longer than the tests run, so a sweep
  // that ends does so through its hits and not through its time.
  SBulletInfo_SwordSoul bullet = Bullet(attacker, UINT32_MAX, skilltest::kSweep, 10);
  bullet.m_StartPos = at;
  bullet.m_HitsLeft = hits;
  return bullet;
}

}  // namespace

class SkillBulletsTest : public SkillEngineStage {
 protected:
  // Steps the bullets alone, without a scene frame, so the time that passes is exactly `dt`.
  void Update(float dt) { GetSkillBulletMng().UpdateSkillBullets(Scene(), dt); }
};

TEST_F(SkillBulletsTest, ABulletLandsOnceItsFlightTimeHasRun) {
  Unit(1, PERSON_TYPE_PLAYER, 2, 2);
  Unit(2, PERSON_TYPE_MONSTER, 3, 2);
  struct Case {
    float flight;
    int hitUpdate;
  };
  // With updates of 0.2 s, a flight of 0.5 s ends in the third (0.6 s), one of 0.4 s in the
  // second, where the time is just reached, and one of 0 in the first, not at the moment of
  // adding.
  for (const Case& c : {Case{0.5f, 3}, Case{0.4f, 2}, Case{0.0f, 1}}) {
    SCOPED_TRACE(c.flight);
    // The resolver is shared by the cases and would still hold the hit of the one before.
    m_Resolver.m_Hits.clear();
    GetSkillBulletMng().AddSkillBullet(Scene(), Bullet(1, 2, skilltest::kArea, c.flight));
    for (int update = 1; update <= c.hitUpdate; ++update) {
      // Checked ahead of each update, so a hit that comes one update early fails here.
      EXPECT_TRUE(m_Resolver.m_Hits.empty()) << update;
      Update(0.2f);
    }
    EXPECT_EQ(m_Resolver.m_Hits, (std::vector<std::string>{"1>2 " + std::to_string(skilltest::kArea)}));
    EXPECT_TRUE(Bullets().empty());
  }
}

TEST_F(SkillBulletsTest, ABulletWithoutAttackerOrWithAVanishedOneIsErasedWithoutAHit) {
  Unit(1, PERSON_TYPE_PLAYER, 2, 2);
  enginetest::CUnit* gone = Unit(3, PERSON_TYPE_PLAYER, 2, 2);
  Unit(2, PERSON_TYPE_MONSTER, 3, 2);
  // Both bullets fly 0.3 s and are due in the second update, at 0.4 s. The first has no attacker
  // from the start; the second loses unit 3 between the updates, so the attacker has to be looked
  // up again after launch.
  GetSkillBulletMng().AddSkillBullet(Scene(), Bullet(UINT32_MAX, 2, skilltest::kArea, 0.3f));
  GetSkillBulletMng().AddSkillBullet(Scene(), Bullet(3, 2, skilltest::kArea, 0.3f));
  Update(0.2f);
  gone->removeFromParentAndCleanup(true);  // leaves the map in flight
  Update(0.2f);
  EXPECT_TRUE(m_Resolver.m_Hits.empty());
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(SkillBulletsTest, AnAreaBulletHitsEachEnemyOnceUntilItsHitsRunOut) {
  Unit(1, PERSON_TYPE_PLAYER, 2, 2);
  enginetest::CUnit* first = Unit(2, PERSON_TYPE_MONSTER, 5, 2);
  GetSkillBulletMng().AddSkillBullet(Scene(), Sweep(1, gx::GxPoint(5, 2), 2));
  Update(0.1f);
  EXPECT_EQ(m_Resolver.m_Hits.size(), 1u);
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_EQ(Bullets().front().m_HitsLeft, 1);
  Update(0.1f);  // the same enemy is not hit again
  EXPECT_EQ(m_Resolver.m_Hits.size(), 1u);
  // Out of the area, so that the next update finds only the two new enemies.
  first->SetMapPos(gx::GxPoint(20, 2), false);
  Unit(3, PERSON_TYPE_MONSTER, 5.2f, 2);
  Unit(4, PERSON_TYPE_MONSTER, 4.8f, 2);
  // Two new enemies are hit although one hit was left: the count goes down by one for an update
  // that hits, not for each enemy. The update before, which found nobody new, cost nothing, or the
  // bullet would have ended there.
  Update(0.1f);
  EXPECT_EQ(m_Resolver.m_Hits.size(), 3u);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(SkillBulletsTest, AnAreaBulletWithoutHitsLeftEndsAfterItsFirstUpdate) {
  Unit(1, PERSON_TYPE_PLAYER, 2, 2);
  GetSkillBulletMng().AddSkillBullet(Scene(), Sweep(1, gx::GxPoint(5, 2), 0));
  Update(0.1f);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(SkillBulletsTest, AnAreaBulletTakesAtMostItsCountOfNewEnemiesAtRandomAndMarksThemAll) {
  Unit(1, PERSON_TYPE_PLAYER, 2, 2);
  for (int i = 0; i < 5; ++i) Unit(10 + i, PERSON_TYPE_MONSTER, 5 + 0.1f * static_cast<float>(i), 2);
  // Lies within reach but on the floor, so it is neither hit nor marked, and could be hit by a
  // later update once it stands.
  Unit(20, PERSON_TYPE_MONSTER, 5, 2.2f)->LieOnFloor();
  // Five enemies qualify and three may be hit, so two draws remove the surplus.
  CScriptedRandom random({0, 0});  // the first of the list goes, twice
  GetSkillBulletMng().AddSkillBullet(Scene(), Sweep(1, gx::GxPoint(5.2f, 2), 9));
  Update(0.1f);
  EXPECT_EQ(m_Resolver.m_Hits.size(), 3u);
  ASSERT_EQ(Bullets().size(), 1u);
  // All five are marked, also the two that were drawn out; this is why the second update hits
  // nobody, though the bullet still flies.
  EXPECT_EQ(Bullets().front().m_HitUnits.size(), 5u);
  EXPECT_EQ(Bullets().front().m_HitUnits.count(20), 0u);
  Update(0.1f);
  EXPECT_EQ(m_Resolver.m_Hits.size(), 3u);
}

namespace {

// A hit that makes a bullet landing at once, as a hit that casts does.
class CCastingResolver : public enginetest::CRecordingResolver {
 public:
  void ApplySkillToTarget(CSmBattleUnit* attacker, CGLSkillData_SwardSoul* skill, CSmBattleUnit* target, bool critical,
                          bool alt) override {
    CRecordingResolver::ApplySkillToTarget(attacker, skill, target, critical, alt);
    // Only the first hit answers with a bullet. Without this condition the two units would shoot
    // back at each other without end inside one update.
    if (m_Hits.size() == 1) {
      GetSkillBulletMng().AddSkillBullet(SCENE_ID(1, 0), Bullet(target->GetCRID(), attacker->GetCRID(),
                                                                skilltest::kArea, 0));
    }
  }
};

}  // namespace

TEST_F(SkillBulletsTest, BulletsMadeByTheFramesHitsLandInTheSameWalk) {
  CCastingResolver resolver;
  SetSkillHitResolver(&resolver);
  Unit(1, PERSON_TYPE_PLAYER, 2, 2);
  Unit(2, PERSON_TYPE_MONSTER, 3, 2);
  GetSkillBulletMng().AddSkillBullet(Scene(), Bullet(1, 2, skilltest::kArea, 0));
  Update(0.1f);
  const std::string skill = std::to_string(skilltest::kArea);
  // One update gives both hits, in this order: the answer is appended while the manager walks its
  // list, so the walk has to stand up to a growing list and reach the new entry.
  EXPECT_EQ(resolver.m_Hits, (std::vector<std::string>{"1>2 " + skill, "2>1 " + skill}));
  EXPECT_TRUE(Bullets().empty());
  // The local resolver ends with this test, while the teardown still works on the bullets, so the
  // stage's own goes back in.
  SetSkillHitResolver(&m_Resolver);
}

TEST_F(SkillBulletsTest, AFlyingCastMakesOneBulletWithItsProjectile) {
  enginetest::CUnit* caster = Unit(1, PERSON_TYPE_MONSTER, 2, 2, {skilltest::kFly});
  ASSERT_TRUE(caster->BuildPerson());
  EXPECT_EQ(Engine().CastSkill(caster, skilltest::kFly, nullptr, false, 0.5f), 1);
  ASSERT_EQ(Bullets().size(), 1u);
  const SBulletInfo_SwordSoul& bullet = Bullets().front();
  EXPECT_FLOAT_EQ(bullet.m_fFlightTime, 0.5f);  // 4 map units at 8 a second
  EXPECT_EQ(bullet.m_HitsLeft, 2);
  // Half a unit in front of the caster, who stands at 2 and faces right.
  EXPECT_FLOAT_EQ(bullet.m_StartPos.x, 2.5f);
  ASSERT_TRUE(bullet.m_pFigure);
  EXPECT_EQ(bullet.m_pFigure.get()->getParent(), m_pMapScene->GetPersonLayer());
  EXPECT_EQ(bullet.m_pFigure.get()->GetOwnerID(), 1u);
  // `bullet` refers into the list and must not be read after this.
  GetSkillBulletMng().ClearSkillBullets(Scene());
  EXPECT_TRUE(Bullets().empty());
}

// A figure 120 high whose head stands 10 to the right of its middle.
class BulletFigureTest : public SkillBulletsTest {
 protected:
  // The figure data is replaced before any unit is built, so that each owner built in these tests
  // has the height and head offset given here.
  void SetUp() override {
    SkillBulletsTest::SetUp();
    SAtAttack tall = Figure({{OBJ_ACTION_IDLE, kIdle}, {OBJ_ACTION_HIT, kHit}});
    tall.m_nHeight = 120;
    tall.m_nHeadX = 10;
    LoadAttacks({{3, tall}}, {{kIdle, "stand.plist"}, {kHit, "swing.plist"}});
  }
  enginetest::CUnit* Owner(int direction) {
    enginetest::CUnit* owner = Unit(1, PERSON_TYPE_MONSTER, 2, 2, {skilltest::kFly});
    EXPECT_TRUE(owner->BuildPerson());
    owner->SetPersonDir(direction);
    return owner;
  }
  // The start (3, 2) differs from the owner's place (2, 2), so a projectile wrongly put at its
  // owner would show.
  static SSkillBulletData Record(uint32_t owner, uint32_t skill) {
    SSkillBulletData record;
    record.m_SkillID = skill;
    record.m_OwnerID = owner;
    record.m_fDuration = 0.5f;
    record.m_fStartX = 3;
    record.m_fStartY = 2;
    return record;
  }
};

TEST_F(BulletFigureTest, AttachPointsFollowThePositionKindMirroredForAnOwnerFacingLeft) {
  struct Case {
    int kind;
    gx::GxPoint right;
  };
  // The heights are shares of the figure's 120: 60 is a half, 90 three quarters, 150 five
  // quarters, 240 twice. Kind 16 is the only one here with a sideways part, the head's 10, and so
  // the only one that shows the mirroring.
  const Case cases[] = {{0, {0, 60}}, {16, {10, 120}}, {18, {0, 0}},  {19, {0, 90}},
                        {21, {0, 150}}, {24, {0, 240}}, {25, {0, 30}}, {27, {0, -30}},
                        {29, {0, -90}}, {30, {0, 0}},  {17, {0, 0}}};
  for (int direction : {1, 0}) {
    enginetest::CUnit* owner = Owner(direction);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.kind) + " facing " + std::to_string(direction));
      const gx::GxPoint at = owner->GetAttachPoint(c.kind);
      EXPECT_FLOAT_EQ(at.x, direction == 1 ? c.right.x : -c.right.x);
      EXPECT_FLOAT_EQ(at.y, c.right.y);
    }
    // The next direction builds its owner under the same tag, 1.
    owner->removeFromParentAndCleanup(true);
  }
}

TEST_F(BulletFigureTest, AProjectileLeavesItsOwnerMovesAndLeavesTheMap) {
  Owner(0);
  CSmBullet* bullet = CSmBullet::create();
  ASSERT_TRUE(bullet->Init(Record(1, skilltest::kFly)));
  m_pMapScene->GetPersonLayer()->addChild(bullet);
  EXPECT_EQ(bullet->getName(), "CSmBullet");
  EXPECT_EQ(bullet->GetOwnerID(), 1u);
  EXPECT_FLOAT_EQ(bullet->GetDuration(), 0.5f);
  EXPECT_FLOAT_EQ(bullet->getPosition().x, static_cast<float>(MapXtoScreenX(3)));
  EXPECT_FLOAT_EQ(bullet->getPosition().y, static_cast<float>(MapYtoScreenY(2)));
  // Position kind 21 of an owner 120 high facing left.
  ASSERT_NE(bullet->GetEffect(), nullptr);
  EXPECT_FLOAT_EQ(bullet->GetEffect()->getPosition().x, 0);
  EXPECT_FLOAT_EQ(bullet->GetEffect()->getPosition().y, 150);

  bullet->SetBulletPos(4.5f, 1.5f);
  EXPECT_FLOAT_EQ(bullet->getPosition().x, static_cast<float>(MapXtoScreenX(4.5f)));
  EXPECT_FLOAT_EQ(bullet->getPosition().y, static_cast<float>(MapYtoScreenY(1.5f)));
  // The draw order is worked out from map y times -100, here -150, and has to be renewed with each
  // move.
  EXPECT_EQ(bullet->getZOrder(), MapYtoScreenY(1.5f * -100));
  bullet->RemoveSelf();
  EXPECT_EQ(bullet->getParent(), nullptr);
}

// The scene keeps its projectiles: one that has left the map comes back as
// a new one, and flies again from its new owner with a new effect.
TEST_F(BulletFigureTest, AKeptProjectileComesBackAsANewOne) {
  Owner(0);
  CSmBullet* first = TakeSceneBullet();
  ASSERT_TRUE(first->Init(Record(1, skilltest::kFly)));
  m_pMapScene->GetPersonLayer()->addChild(first);
  first->SetBulletPos(4.5f, 1.5f);
  CSmBullet* second = TakeSceneBullet();  // the first still flies
  EXPECT_NE(second, first);
  first->RemoveSelf();
  Frames(1);

  CSmBullet* again = TakeSceneBullet();
  // The same object comes back, so whatever the first flight left on it has to be gone: children,
  // effect, owner, duration, position and draw order.
  ASSERT_EQ(again, first);
  EXPECT_EQ(again->getChildrenCount(), 0u);
  EXPECT_EQ(again->GetEffect(), nullptr);
  EXPECT_EQ(again->GetOwnerID(), UINT32_MAX);
  EXPECT_FLOAT_EQ(again->GetDuration(), 0);
  EXPECT_FLOAT_EQ(again->getPosition().x, 0);
  EXPECT_EQ(again->getZOrder(), 0);
  SSkillBulletData record = Record(1, skilltest::kFly);
  // Another start than the first flight's 3, so that a position left over from it would show.
  record.m_fStartX = 5;
  ASSERT_TRUE(again->Init(record));
  m_pMapScene->GetPersonLayer()->addChild(again);
  EXPECT_FLOAT_EQ(again->getPosition().x, static_cast<float>(MapXtoScreenX(5)));
  ASSERT_NE(again->GetEffect(), nullptr);
  EXPECT_EQ(again->getChildrenCount(), 1u);
  EXPECT_TRUE(again->GetEffect()->IsPlay());
  EXPECT_FLOAT_EQ(again->GetEffect()->getPosition().y, 150);
}

// A take with none free makes one; once a frame, while more than three
// quarters fly, the pool makes one more ahead, up to twice what it held then,
// and the next takes find those. Landed figures come back without making
// more.
TEST_F(BulletFigureTest, APoolMakesOneAheadAFrameWhileMostFly) {
  CSmBulletPool pool;
  std::vector<CSmBullet*> flying;
  const auto take = [&](int n) {
    std::vector<size_t> kept;
    for (int i = 0; i < n; ++i) {
      CSmBullet* bullet = pool.Take();
      EXPECT_EQ(std::count(flying.begin(), flying.end(), bullet), 0);
      // For the pool a figure counts as flying while somebody else holds a reference to it; the
      // release further down is all that gives it back.
      bullet->retain();  // in flight
      flying.push_back(bullet);
      kept.push_back(pool.KeptCount());
    }
    return kept;
  };
  const auto frames = [&](int n) {
    std::vector<size_t> kept;
    for (int i = 0; i < n; ++i) {
      pool.MakeAhead();
      kept.push_back(pool.KeptCount());
    }
    return kept;
  };
  EXPECT_EQ(take(3), (std::vector<size_t>{1, 2, 3}));
  // All 3 fly, which is more than three quarters and sets the goal at 6. The pool goes on to it
  // one figure a frame, although at 4 kept only three quarters fly, and the fourth frame adds
  // none.
  EXPECT_EQ(frames(4), (std::vector<size_t>{4, 5, 6, 6}));
  EXPECT_EQ(take(3), (std::vector<size_t>{6, 6, 6}));  // the ones made ahead
  for (CSmBullet* bullet : flying) bullet->release();
  flying.clear();
  // None flies any more, so the count stays at 6: the pool neither grows nor drops figures.
  EXPECT_EQ(frames(1), (std::vector<size_t>{6}));
}

TEST_F(BulletFigureTest, AProjectileWithoutItsOwnerOrPresentationIsRefused) {
  Owner(1);
  // The first record names an owner who is not on the map; the other two have their owner and fail
  // through the skill.
  for (const SSkillBulletData& record : {Record(9, skilltest::kFly), Record(1, skilltest::kSweep),
                                         Record(1, skilltest::kUnknown)}) {
    SCOPED_TRACE(record.m_OwnerID * 10000 + record.m_SkillID);
    CSmBullet* bullet = CSmBullet::create();
    EXPECT_FALSE(bullet->Init(record));
  }
}

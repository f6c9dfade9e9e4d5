/*
 * Tests the emitter's simulation without drawing: a subclass records the position and alpha of the
 * particles passed to updateQuadWithParticle(), and the tests compare these with values worked out
 * by hand. Systems are built from dictionaries of text keys. Tests that follow a known particle
 * set the emission rate to zero after creation, call addParticle() and then update() with a chosen
 * step. Random values come from std::rand(), so the tests that depend on them seed it first.
 */
#include "gx/particles/GxParticleSystem.h"

#include "gx/testing/ParticleFixture.h"
#include "gx/testing/SceneFixture.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace gx::test {
namespace {

// Notes every particle handed over for drawing.
class RecordingSystem : public GxParticleSystem {
 public:
  // Ten particles emitted for ever unless the keys say otherwise.
  static RecordingSystem* create(ParticleKeys keys) {
    GxDictionary* dictionary = particleDictionary({{"maxParticles", "10"}, {"duration", "-1"}});
    // The given keys are set after the defaults, so a test's own "maxParticles" or "duration"
    // replaces the one above.
    for (const auto& [key, value] : keys) dictionary->setObject(GxString::create(value), key);
    auto* system = new RecordingSystem();
    system->autorelease();
    // The system is already autoreleased at this point, so a failed init can return null and leave
    // the object to the pool.
    return system->initWithDictionary(dictionary) ? system : nullptr;
  }

  // Values are copied out at the time of the call, because later updates change the particle in
  // place.
  void updateQuadWithParticle(gxParticle* particle, const GxPoint& position) override {
    m_drawn.push_back(position);
    m_alphas.push_back(particle->color.a);
  }

  // There is no range check. After one addParticle() on a new system, index 0 is that particle.
  gxParticle& particle(unsigned index) { return m_pParticles[index]; }
  // Taking the record also empties it, so the next call returns just what was handed over since.
  std::vector<GxPoint> takeDrawn() { return std::exchange(m_drawn, {}); }
  std::vector<float> takeAlphas() { return std::exchange(m_alphas, {}); }

 private:
  std::vector<GxPoint> m_drawn;
  std::vector<float> m_alphas;
};

// A still gravity-mode emitter: no variance, no speed, a life of 2 s.
const ParticleKeys kStill = {{"maxParticles", "100"}, {"particleLifespan", "2"},
                             {"startParticleSize", "10"}, {"finishParticleSize", "10"},
                             {"startColorAlpha", "1"}, {"finishColorAlpha", "1"}};

class ParticleSystemTest : public SceneFixture {};

TEST_F(ParticleSystemTest, EmissionRateDefaultsToCapacityOverLife) {
  RecordingSystem* system = RecordingSystem::create(kStill);
  ASSERT_NE(system, nullptr);
  // No rate is given, so it is worked out as 100 particles / 2 s = 50 a second, which keeps the
  // system full without overflowing it.
  EXPECT_FLOAT_EQ(system->getEmissionRate(), 50);
  EXPECT_EQ(system->getTotalParticles(), 100u);
  EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, EmitCounterCarriesTheRemainderToTheNextFrame) {
  RecordingSystem* system = RecordingSystem::create(
      {{"maxParticles", "100"}, {"particleLifespan", "5"}, {"emissionRate", "10"}});
  system->update(0.35f);
  EXPECT_EQ(system->getParticleCount(), 3u);  // 0.05 s left in the counter
  // At 10 a second a particle is due every 0.1 s. The 0.05 s left over grows to 0.09, still too
  // little, and the next 0.02 brings it to 0.11, which releases the fourth.
  system->update(0.04f);
  EXPECT_EQ(system->getParticleCount(), 3u);
  system->update(0.02f);
  EXPECT_EQ(system->getParticleCount(), 4u);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameEmission) {
  const ParticleKeys keys = {{"maxParticles", "30"}, {"particleLifespan", "0.5"},
                             {"particleLifespanVariance", "0.2"}, {"emissionRate", "20"},
                             {"speed", "100"}, {"speedVariance", "40"}, {"angleVariance", "180"},
                             {"sourcePositionVariancex", "8"}, {"gravityy", "-50"}};
  // At 20 a second one is due every 0.05 s: 0.11 s gives two and leaves 0.01, 0.03 makes that 0.04
  // and gives none, 0.2 makes 0.24 and gives four, and 0.016 makes 0.056 and gives one.
  const float steps[] = {0.11f, 0.03f, 0.2f, 0.016f, 0.3f, 0.1f};
  const auto run = [&] {
    // Each run seeds before it creates its system, so both runs take the same sequence from the
    // start.
    std::srand(1234);
    RecordingSystem* system = RecordingSystem::create(keys);
    std::vector<unsigned> counts;
    std::vector<GxPoint> drawn;
    for (float dt : steps) {
      system->update(dt);
      counts.push_back(system->getParticleCount());
      for (const GxPoint& p : system->takeDrawn()) drawn.push_back(p);
    }
    return std::make_pair(counts, drawn);
  };
  const auto first = run();
  const auto second = run();
  EXPECT_EQ(first.first, second.first);
  // The sizes must match before the loop, which indexes the second list by the length of the
  // first.
  ASSERT_EQ(first.second.size(), second.second.size());
  for (size_t i = 0; i < first.second.size(); ++i)
    EXPECT_TRUE(first.second[i].equals(second.second[i])) << i;
  // One every 0.05 s with the remainder carried; none dies before 0.3 s.
  EXPECT_EQ(std::vector<unsigned>(first.first.begin(), first.first.begin() + 4),
            (std::vector<unsigned>{2, 2, 6, 7}));
}

// Each random value is one rand() call, drawn in a fixed order per particle.
TEST_F(ParticleSystemTest, RandomValuesAreDrawnInOrder) {
  // Repeats the mapping the emitter is expected to use, from rand() onto -1 up to 1: 0 becomes -1,
  // and 1073741824, half of the divisor, becomes 0. The highest index the cases read is 18, so 24
  // values are enough.
  const auto randomValues = [](unsigned seed) {
    std::srand(seed);
    std::vector<float> values;
    for (int i = 0; i < 24; ++i)
      values.push_back(static_cast<float>(std::rand()) / 2147483648.0f * 2.0f - 1.0f);
    return values;
  };
  const unsigned seed = 99;
  const std::vector<float> r = randomValues(seed);
  const float rad = 0.017453292f;
  // The index into r is the place of a value in the order of draws. Places hold even for
  // properties with no variance: the speed case varies speed alone and still reads r[16], so a
  // draw must not be skipped when its variance is zero. The exception is a finish size of -1,
  // which draws nothing for the end size and moves the spin from r[13] to r[12]. The end size
  // itself is seen through its change per second, (20 + 4 × r[12]) / 2 for a start size of 0 and a
  // life of 2 s.
  const struct {
    const char* what;
    ParticleKeys keys;
    std::function<float(gxParticle&)> field;
    std::function<float(const std::vector<float>&)> expected;
  } cases[] = {
      {"life", {{"particleLifespan", "2"}, {"particleLifespanVariance", "1"}},
       [](gxParticle& p) { return p.timeToLive; }, [](auto& r) { return 2 + r[0]; }},
      {"position y", {{"sourcePositionVariancey", "10"}},
       [](gxParticle& p) { return p.pos.y; }, [](auto& r) { return 10 * r[2]; }},
      {"start green", {{"startColorGreen", "0.5"}, {"startColorVarianceGreen", "0.5"}},
       [](gxParticle& p) { return p.color.g; }, [](auto& r) { return 0.5f + 0.5f * r[4]; }},
      {"size", {{"startParticleSize", "10"}, {"startParticleSizeVariance", "4"}},
       [](gxParticle& p) { return p.size; }, [](auto& r) { return 10 + 4 * r[11]; }},
      {"end size", {{"particleLifespan", "2"}, {"finishParticleSize", "20"},
                    {"finishParticleSizeVariance", "4"}},
       [](gxParticle& p) { return p.deltaSize; }, [](auto& r) { return (20 + 4 * r[12]) / 2; }},
      {"spin after end size", {{"rotationStart", "30"}, {"rotationStartVariance", "10"}},
       [](gxParticle& p) { return p.rotation; }, [](auto& r) { return 30 + 10 * r[13]; }},
      {"spin without end size", {{"finishParticleSize", "-1"}, {"rotationStart", "30"},
                                 {"rotationStartVariance", "10"}},
       [](gxParticle& p) { return p.rotation; }, [](auto& r) { return 30 + 10 * r[12]; }},
      {"speed", {{"speed", "100"}, {"speedVariance", "50"}},
       [](gxParticle& p) { return p.modeA.dir.x; }, [](auto& r) { return 100 + 50 * r[16]; }},
      {"angle", {{"speed", "100"}, {"angle", "90"}, {"angleVariance", "10"}},
       [](gxParticle& p) { return p.modeA.dir.x; },
       [rad](auto& r) { return std::cos((90 + 10 * r[15]) * rad) * 100; }},
      {"tangential", {{"tangentialAcceleration", "3"}, {"tangentialAccelVariance", "1"}},
       [](gxParticle& p) { return p.modeA.tangentialAccel; }, [](auto& r) { return 3 + r[18]; }},
      {"radius", {{"emitterType", "1"}, {"maxRadius", "50"}, {"maxRadiusVariance", "5"}},
       [](gxParticle& p) { return p.modeB.radius; }, [](auto& r) { return 50 + 5 * r[16]; }},
      {"rotate per second", {{"emitterType", "1"}, {"rotatePerSecond", "90"},
                             {"rotatePerSecondVariance", "30"}},
       [](gxParticle& p) { return p.modeB.degreesPerSecond; },
       [rad](auto& r) { return (90 + 30 * r[18]) * rad; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingSystem* system = RecordingSystem::create(c.keys);
    ASSERT_NE(system, nullptr);
    // Seeding comes after creation and right before addParticle(), so r[0] is the first value this
    // particle draws.
    std::srand(seed);
    ASSERT_TRUE(system->addParticle());
    EXPECT_NEAR(c.field(system->particle(0)), c.expected(r), 1e-4);
  }
}

TEST_F(ParticleSystemTest, GravityAndRadiusModesMoveParticles) {
  RecordingSystem* gravity = RecordingSystem::create(
      {{"maxParticles", "1"}, {"particleLifespan", "10"}, {"speed", "10"}, {"gravityy", "-20"}});
  // Without this the emitter could fill the single slot itself; the particle must be the one added
  // by hand.
  gravity->setEmissionRate(0);
  gravity->addParticle();
  gravity->update(0.5f);  // direction (10, -10), then position += direction × 0.5
  std::vector<GxPoint> drawn = gravity->takeDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].x, 5, 1e-4);
  EXPECT_NEAR(drawn[0].y, -5, 1e-4);

  // The radius goes from 100 to 0 over 10 s, so it is 90 after one second.
  RecordingSystem* radius = RecordingSystem::create(
      {{"maxParticles", "2"}, {"particleLifespan", "10"}, {"emitterType", "1"},
       {"maxRadius", "100"}, {"minRadius", "0"}, {"rotatePerSecond", "90"}});
  // A minimum radius of -1 is not a target but means the radius stays at its start value, so this
  // system still has 100 after the turn.
  RecordingSystem* constant = RecordingSystem::create(
      {{"maxParticles", "2"}, {"particleLifespan", "10"}, {"emitterType", "1"},
       {"maxRadius", "100"}, {"minRadius", "-1"}, {"rotatePerSecond", "90"}});
  for (RecordingSystem* system : {radius, constant}) {
    system->setEmissionRate(0);
    system->addParticle();
    system->update(1);  // a quarter turn
  }
  drawn = radius->takeDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].x, 0, 1e-3);
  // The offset points away from the angle: at 90 degrees y is -sin(90°) × 90 = -90 and x is
  // -cos(90°) × 90, about 0.
  EXPECT_NEAR(drawn[0].y, -90, 1e-3);  // the radius shrinks 10 a second
  drawn = constant->takeDrawn();
  EXPECT_NEAR(drawn[0].y, -100, 1e-3);
}

TEST_F(ParticleSystemTest, EndSizeMinusOneKeepsTheStartSize) {
  RecordingSystem* system = RecordingSystem::create(
      {{"maxParticles", "1"}, {"particleLifespan", "2"}, {"startParticleSize", "12"},
       {"finishParticleSize", "-1"}});
  system->setEmissionRate(0);
  system->addParticle();
  // If -1 were taken as a real size, the change would be (-1 - 12) / 2 = -6.5 a second and the
  // size would be 5.5 by now.
  system->update(1);
  EXPECT_FLOAT_EQ(system->particle(0).size, 12);
}

TEST_F(ParticleSystemTest, FadeTimesShapeAlphaByAge) {
  const struct {
    float fadeIn, fadeOut, age, alpha;
  } cases[] = {
      {0.5f, 0.3f, 0.25f, 0.5f},  // fading in
      {0.5f, 0.3f, 1.0f, 1.0f},   // mid-life
      {0.5f, 0.3f, 1.85f, 0.5f},  // 0.15 s left
      {0.1f, 0.1f, 0.05f, 1.0f},  // 0.1 s fades nothing
  };
  // Life is 2 s and the colour's own alpha stays 1, so the fade alone shapes the result. Fading in
  // gives 0.25 / 0.5 = 0.5, and fading out gives 0.15 / 0.3 = 0.5. In the last case a 0.1 s fade
  // would also give 0.5 at age 0.05 if it were applied, but 1 is expected.
  for (const auto& c : cases) {
    RecordingSystem* system = RecordingSystem::create(kStill);
    system->setEmissionRate(0);
    system->SetFadeTime(c.fadeIn, c.fadeOut);
    system->addParticle();
    system->update(c.age);
    std::vector<float> alphas = system->takeAlphas();
    ASSERT_EQ(alphas.size(), 1u);
    EXPECT_NEAR(alphas[0], c.alpha, 1e-4) << c.age;
  }
}

TEST_F(ParticleSystemTest, DurationEndsEmissionAndParticlesLiveOut) {
  RecordingSystem* forever = RecordingSystem::create(
      {{"maxParticles", "10"}, {"particleLifespan", "1"}, {"duration", "-1"}});
  RecordingSystem* twoSeconds = RecordingSystem::create(
      {{"maxParticles", "10"}, {"particleLifespan", "1"}, {"duration", "2"}});
  // This makes 2.1 s in all, one step more than the duration, so rounding in the sum of 0.1 steps
  // can't leave the emitter just short of its end.
  for (int i = 0; i < 21; ++i) {
    forever->update(0.1f);
    twoSeconds->update(0.1f);
  }
  EXPECT_TRUE(forever->isActive());
  EXPECT_FALSE(twoSeconds->isActive());
  const unsigned left = twoSeconds->getParticleCount();
  EXPECT_GT(left, 0u);
  // Half a second after emission stopped, the youngest particles are still within their 1 s life.
  // The 0.6 s that follows takes the wait to 1.1 s, longer than a whole life, so none can remain.
  twoSeconds->update(0.5f);
  EXPECT_GT(twoSeconds->getParticleCount(), 0u);
  EXPECT_LE(twoSeconds->getParticleCount(), left);
  twoSeconds->update(0.6f);
  EXPECT_EQ(twoSeconds->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ResetKillsLiveParticlesAndEmitsAgain) {
  RecordingSystem* system = RecordingSystem::create(
      {{"maxParticles", "10"}, {"particleLifespan", "5"}, {"emissionRate", "10"},
       {"duration", "0.5"}});
  // The first step gives four particles and leaves 0.05 s. The second gives the fifth and takes
  // the elapsed time to 0.55 s, past the 0.5 s duration, so emission stops.
  system->update(0.45f);
  system->update(0.1f);
  ASSERT_FALSE(system->isActive());
  ASSERT_EQ(system->getParticleCount(), 5u);
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  system->update(0.15f);  // the old five die, one new one is born
  EXPECT_EQ(system->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, AutoRemoveTakesTheSystemOffItsParentWithTheLastParticle) {
  GxNode* parent = GxNode::create();
  RecordingSystem* system = RecordingSystem::create(
      {{"particleLifespan", "1"}, {"emissionRate", "10"}, {"duration", "0.1"}});
  system->setAutoRemoveOnFinish(true);
  parent->addChild(system);
  parent->onEnter();
  tick(0.15f);  // one particle, and the emitter stops
  ASSERT_EQ(system->getParticleCount(), 1u);
  ASSERT_FALSE(system->isActive());
  // A particle ages by the whole step in which it is born: it is 0.15 s old after the first tick,
  // 0.95 now and 1.05 after the next, past its life of 1 s. The system must stay on its parent
  // until then, although it stopped emitting long before.
  tick(0.8f);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  tick(0.1f);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  parent->onExit();
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
  GxNode* parent = GxNode::create();
  // The parent is away from the origin so that mixing up world and parent coordinates would show.
  // The free particle is born at world x 100, the emitter moves to 150, and the drawn position,
  // relative to the emitter, is 100 - 150 = -50.
  parent->setPosition(100, 0);
  const struct {
    int type;
    float drawnX;
  } cases[] = {
      {kGxPositionTypeFree, -50},      // stays in the world
      {kGxPositionTypeRelative, -50},  // stays in the parent
      {kGxPositionTypeGrouped, 0},     // moves with the emitter
  };
  for (const auto& c : cases) {
    RecordingSystem* system = RecordingSystem::create(kStill);
    parent->addChild(system);
    system->setPositionType(c.type);
    system->setEmissionRate(0);
    // The particle has to be born before the move, after the position type is set, because its
    // birthplace is what the first two types hold on to.
    system->addParticle();
    system->setPosition(50, 0);
    system->update(0.1f);
    EXPECT_FLOAT_EQ(system->takeDrawn().at(0).x, c.drawnX) << c.type;
  }
}

TEST_F(ParticleSystemTest, UnusableDescriptionsFail) {
  const struct {
    const char* what;
    ParticleKeys keys;
  } cases[] = {
      {"emitter type 2", {{"maxParticles", "10"}, {"emitterType", "2"}}},
      {"negative count", {{"maxParticles", "-5"}}},
  };
  for (const auto& c : cases) {
    // The first attempt checks the null result of create(); the second makes the object by hand,
    // since its retain count can only be read while the test still owns it.
    EXPECT_EQ(RecordingSystem::create(c.keys), nullptr) << c.what;
    // The half-made system is not left scheduled: its creator frees it.
    auto* system = new RecordingSystem();
    EXPECT_FALSE(system->initWithDictionary(particleDictionary(c.keys)));
    EXPECT_EQ(system->retainCount(), 1u) << c.what;
    system->release();
  }

  // Unlike a negative count, one that is too large is accepted and lowered to the limit.
  RecordingSystem* huge = RecordingSystem::create({{"maxParticles", "1000000"}});
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(huge->getTotalParticles(), GxParticleSystem::kMaxParticles);
}

TEST_F(ParticleSystemTest, ReadsTheParticleFile) {
  TempFolder folder;
  const std::string path = folder.write(
      "fire.plist", particlePlist({{"maxParticles", "40"}, {"angle", "90"}, {"duration", "-1"},
                                   {"blendFuncSource", "770"}, {"blendFuncDestination", "1"},
                                   {"startColorRed", "1"}, {"finishColorVarianceBlue", "0.25"},
                                   {"sourcePositionx", "160"}, {"sourcePositiony", "20"},
                                   {"sourcePositionVariancex", "7"}, {"gravityy", "-9"},
                                   {"particleLifespan", "0.8"}, {"emissionRate", "30"}}));
  // Made directly because create() takes keys, not a path; the test therefore owns the object and
  // releases it at the end.
  auto* system = new RecordingSystem();
  ASSERT_TRUE(system->initWithFile(path.c_str()));
  EXPECT_EQ(system->getPlistFile(), path);
  EXPECT_EQ(system->getTotalParticles(), 40u);
  EXPECT_FLOAT_EQ(system->getAngle(), 90);
  EXPECT_FLOAT_EQ(system->getDuration(), -1);
  // The pair 770 and 1 is GL_SRC_ALPHA and GL_ONE, which counts as additive.
  EXPECT_TRUE(system->isBlendAdditive());
  EXPECT_FLOAT_EQ(system->getStartColor().r, 1);
  EXPECT_FLOAT_EQ(system->getEndColorVar().b, 0.25f);
  // The source position in the file places the node itself, while the emitter's own source
  // position stays at zero; using both would shift the particles twice.
  EXPECT_TRUE(system->getPosition().equals(GxPoint(160, 20)));
  EXPECT_TRUE(system->getSourcePosition().equals(GxPointZero));
  EXPECT_FLOAT_EQ(system->getPosVar().x, 7);
  EXPECT_FLOAT_EQ(system->getGravity().y, -9);
  EXPECT_FLOAT_EQ(system->getLife(), 0.8f);
  EXPECT_FLOAT_EQ(system->getEmissionRate(), 30);
  system->release();
}

}  // namespace
}  // namespace gx::test

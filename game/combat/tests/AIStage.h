#pragma once

// The skill engine's map with automatic fighters: units carry a reset AI
// control, the god skill table holds the use rates of the monster skills,
// and the occupied points start and end empty. Draws are scripted with
// CScriptedRandom; Draw(f) is the draw that RandFloat(0, 1) turns into f.

#include "game/combat/ai/AIPoints.h"
#include "game/combat/ai/AIStates.h"
#include "game/combat/ai/CAIControl.h"
#include "game/combat/ai/CAIMachine.h"
#include "game/combat/tests/SkillEngineStage.h"
#include "game/data/CGodSkillTable.h"
#include "game/data/tests/ScriptedRandom.h"
#include "game/protocol/SimpleComMsg.h"

#include <memory>
#include <vector>

namespace aitest {

// Monster skills with a row in the god skill table (use rates 500 each),
// one without, rates beyond 0 to 10000, and the largest int.
constexpr uint32_t kRated = 7105;   // kPlain, range 0
constexpr uint32_t kRated2 = 7103;  // kSure, range 0
constexpr uint32_t kNegative = 7104;  // rate -5
constexpr uint32_t kHuge = 7204;      // kFly, rate 4000000000 (unsigned cell)
constexpr uint32_t kBig = 7203;       // kWind, rate 20000
constexpr uint32_t kMaxRate = 7990;   // no skill, rate 2147483647

// One frame of the AI tests.
constexpr float kFrame = 1.0f / 60;

inline int Draw(double fraction) { return static_cast<int>(fraction * 2147483648.0); }

}  // namespace aitest

class AIStage : public SkillEngineStage {
 protected:
  void SetUp() override {
    SkillEngineStage::SetUp();
    ClearOccupiedPoints();
    using skilltest::Line;
    using skilltest::N;
    const std::string text = Line(11, {{0, N(aitest::kRated)}, {1, "500"}}) +
                             Line(11, {{0, N(aitest::kRated2)}, {1, "500"}}) +
                             Line(11, {{0, N(aitest::kNegative)}, {1, "-5"}}) +
                             Line(11, {{0, N(aitest::kHuge)}, {1, "4000000000"}}) +
                             Line(11, {{0, N(aitest::kBig)}, {1, "20000"}}) +
                             Line(11, {{0, N(aitest::kMaxRate)}, {1, "2147483647"}});
    m_Bundle.write(std::string(kDataTableFolder) + "GodSkill.tx_", text);
    GetGodSkillTable().LoadTableFile((std::string(kDataTableFolder) + "GodSkill.txt").c_str());
  }
  void TearDown() override {
    ClearOccupiedPoints();
    GetGodSkillTable().Clear();
    SkillEngineStage::TearDown();
  }

  // A unit on the map, walking 2.2 map units a second, with its own reset
  // (playing) control.
  enginetest::CUnit* Fighter(int tag, enum_person_type type, float x, float y, std::vector<uint32_t> skills = {}) {
    enginetest::CUnit* unit = Unit(tag, type, x, y, std::move(skills));
    EXPECT_TRUE(unit->BuildPerson());
    unit->SetMapPos(gx::GxPoint(x, y), false);
    unit->SetSpeed(2.2f);
    auto control = std::make_unique<CAIControl>(unit);
    control->Reset();
    unit->SetAIControl(std::move(control));
    return unit;
  }
  // The own player: a fighter the scene takes as its own figure.
  enginetest::CUnit* OwnPlayer(int tag, float x, float y) {
    enginetest::CUnit* self = Fighter(tag, PERSON_TYPE_PLAYER, x, y);
    m_pMapScene->AttachSelfPlayer(self, -1);
    self->SetMapPos(gx::GxPoint(x, y), false);
    return self;
  }
  static CAIControl* Control(CSmBattleUnit* unit) { return static_cast<CAIControl*>(unit->GetAIControl()); }
  static CAIMachine* Machine(CSmBattleUnit* unit) { return Control(unit)->GetAIMachine(); }
  template <class State>
  static State* StateOf(CSmBattleUnit* unit, int id) {
    return dynamic_cast<State*>(Machine(unit)->GetState(id));
  }
  void DropPack(uint32_t id, float x, float y) {
    SSimpleComMsg msg;
    msg.AddULong(id);
    msg.AddULong(kProjectileEffect);
    msg.AddULong(3);
    msg.AddFloat(x);
    msg.AddFloat(y);
    msg.AddString("pack");
    m_pMapScene->AddDropPack(msg);
  }
  void TakePack(uint32_t id) {
    SSimpleComMsg msg;
    msg.AddULong(id);
    m_pMapScene->RemoveDropPack(msg);
  }
};

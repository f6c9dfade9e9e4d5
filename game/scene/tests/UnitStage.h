/*
 * Puts battle units on a test stage and turns what they ask of their surroundings into a list of
 * strings a test can compare. The fixture installs its recording hooks after the person stage is
 * set up, so units built later report to them. Most hooks append a line to one shared log, while
 * the answers they give come from plain fields a test sets beforehand. An automatic fighter made
 * through the hooks writes to that same log, so the order between hook calls and fighter calls can
 * be checked too.
 */
#pragma once

#include "game/data/CExcelTextTableClient.h"
#include "game/data/DataTableCatalogue.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/tests/PersonStage.h"
#include "game/scene/tests/SilentUnitHooks.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// An automatic fighter that writes down what the unit asked of it.
class RecordingAI : public CBattleUnitAI {
 public:
  // The log is borrowed, not owned: it must outlive this fighter. Clearing the vector between
  // steps is fine, since the pointer is to the vector itself and not to its elements.
  explicit RecordingAI(std::vector<std::string>* calls) : m_pCalls(calls) {}
  void Reset() override { m_pCalls->push_back("ai reset"); }
  // std::to_string prints a float with six decimals, so a rate of 1.5 is logged as "ai rate
  // 1.500000".
  void SetAIRateCfg(float rate) override { m_pCalls->push_back("ai rate " + std::to_string(rate)); }
  void Play() override {
    m_bPlay = true;
    m_pCalls->push_back("ai play");
  }
  void Stop() override {
    m_bPlay = false;
    m_pCalls->push_back("ai stop");
  }
  // Pausing and continuing leave m_bPlay alone, so IsPlay still answers true for a fighter paused
  // after Play.
  void Pause() override { m_pCalls->push_back("ai pause"); }
  void Continue() override { m_pCalls->push_back("ai continue"); }
  bool IsPlay() const override { return m_bPlay; }
  void Update(float) override { m_pCalls->push_back("ai update"); }
  void SetCurStateByID(int state) override {
    m_nState = state;
    m_pCalls->push_back("ai state " + std::to_string(state));
  }
  // True only while the last state set is 10; a new fighter starts in state 0, and Reset does not
  // bring it back there.
  bool IsWaitDie() const override { return m_nState == 10; }

  std::vector<std::string>* m_pCalls;
  bool m_bPlay = false;
  int m_nState = 0;
};

// The systems around a unit, written down; answers set by the test.
class RecordingUnitHooks : public CSilentUnitHooks {
 public:
  void UpdatePlayerControls(CSmBattleUnit&, float) override { m_Calls.push_back("controls"); }
  bool HasSkillData(CSmBattleUnit&, uint32_t skill) override {
    m_Calls.push_back("has skill " + std::to_string(skill));
    return m_bHasSkillData;
  }
  int BeginUseSkill(CSmBattleUnit&, uint32_t skill) override {
    m_Calls.push_back("begin " + std::to_string(skill));
    return m_nBeginResult;
  }
  bool RequestUseSkill(CSmBattleUnit&, uint32_t skill) override {
    m_Calls.push_back("request " + std::to_string(skill));
    return true;
  }
  void UpdateSkillMng(CSmBattleUnit&, float) override { m_Calls.push_back("skills"); }
  void ChainComboAttack(CSmBattleUnit&, uint32_t skill) override { m_Calls.push_back("combo " + std::to_string(skill)); }
  // The log line counts this call's skills, while m_AddedSkills gathers them over all calls:
  // adding 2 and then 1 logs "add skills 2" and "add skills 1" and leaves three records.
  void AddSkills(CSmBattleUnit&, const std::vector<SSkillDataInfo_SwardSoul>& skills) override {
    m_Calls.push_back("add skills " + std::to_string(skills.size()));
    m_AddedSkills.insert(m_AddedSkills.end(), skills.begin(), skills.end());
  }
  // Hands the fighter this object's own log, so the hooks must live as long as the fighter does.
  std::unique_ptr<CBattleUnitAI> CreateAIControl(CSmBattleUnit&) override {
    m_Calls.push_back("create ai");
    return std::make_unique<RecordingAI>(&m_Calls);
  }
  void SetOccupiedPoint(uint32_t id, const gx::GxPoint&) override { m_Calls.push_back("occupy " + std::to_string(id)); }
  void SetAutoFightMark(bool on) override { m_Calls.push_back(std::string("mark ") + (on ? "on" : "off")); }
  void OnBufferRemoved(CSmBattleUnit&, const SBattleUnitBuffer_SwordSoul& buffer) override {
    m_Calls.push_back("removed " + std::to_string(buffer.m_BufferID));
  }
  // Buffer id first, then its tick count: buffer 7 at count 3 gives "tick 7 3".
  void UpdateBufferTick(CSmBattleUnit&, const SBattleUnitBuffer_SwordSoul& buffer) override {
    m_Calls.push_back("tick " + std::to_string(buffer.m_BufferID) + " " + std::to_string(buffer.m_TickCount));
  }
  void BurstBullets(CSmBattleUnit&, const SBattleUnitBuffer_SwordSoul& buffer) override {
    m_Calls.push_back("burst " + std::to_string(buffer.m_BufferID));
  }
  void OnUnitDead(CSmBattleUnit&) override { m_Calls.push_back("dead"); }
  bool SpawnFollowUpMonster(CSmBattleUnit&) override {
    m_Calls.push_back("follow-up");
    return m_bFollowUp;
  }
  // These questions are answered without a log entry, so an exact comparison of m_Calls is not
  // disturbed by how often a unit asks them.
  int GetMissionType() override { return m_nMissionType; }
  int GetMissionID() override { return m_nMissionID; }
  int GetSpecialMissionID() override { return m_nSpecialMissionID; }
  int GetBattleKind() override { return m_nBattleKind; }
  void OpenDeathOffer(bool special) override { m_Calls.push_back(special ? "offer special" : "offer"); }
  void HideBattleControls() override { m_Calls.push_back("hide controls"); }
  void AbortMission() override { m_Calls.push_back("abort"); }
  void FinishMission() override { m_Calls.push_back("finish"); }
  bool IsTutorialStepCut() override { return m_bTutorialCut; }
  int GetTutorialOperator() override { return m_nTutorialOperator; }
  void SendSelfMove(const gx::GxPoint&) override { m_Calls.push_back("send move"); }

  std::vector<std::string> m_Calls;
  std::vector<SSkillDataInfo_SwardSoul> m_AddedSkills;
  bool m_bHasSkillData = true;
  int m_nBeginResult = 0;
  bool m_bFollowUp = false;
  int m_nMissionType = 0;
  int m_nMissionID = 7;
  int m_nSpecialMissionID = 9;
  int m_nBattleKind = 0;
  bool m_bTutorialCut = false;
  int m_nTutorialOperator = 0;
};

// A battle unit of the tests: a monster unless said otherwise.
class CTestUnit : public CSmBattleUnit {
 public:
  static CTestUnit* create(enum_person_type type = PERSON_TYPE_MONSTER) {
    CTestUnit* unit = CreateLayer<CTestUnit>();
    unit->SetPersonType(type);
    return unit;
  }
  using CSmBattleUnit::UpdateBigState;
  int GetProfession() const override { return m_nProfession; }
  int m_nProfession = 1;
};

// The person stage with recording unit hooks installed and data tables
// written by the tests.
class UnitStage : public PersonStage {
 protected:
  using PersonStage::PersonStage;

  void SetUp() override {
    PersonStage::SetUp();
    SetBattleUnitHooks(&m_Hooks);
  }
  // Undone in reverse order: the hooks are uninstalled before the person stage goes, and the
  // m_Hooks object itself lasts until the fixture is destroyed.
  void TearDown() override {
    SetBattleUnitHooks(nullptr);
    PersonStage::TearDown();
  }

  // Keeps a new figure on the scene and lets its schedule start.
  template <class Figure>
  Figure* OnStage(Figure* figure) {
    m_pScene->addChild(figure);
    Frames(1, 0);
    return figure;
  }

  // A built unit on the stage, standing at a map position.
  CTestUnit* Unit(enum_person_type type = PERSON_TYPE_MONSTER, gx::GxPoint at = gx::GxPoint(2, 1)) {
    CTestUnit* unit = OnStage(CTestUnit::create(type));
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a pointer; after a failed build the test goes on with the unit.
    EXPECT_TRUE(unit->BuildPerson());
    unit->SetMapPos(at, false);
    return unit;
  }

  RecordingUnitHooks m_Hooks;
};

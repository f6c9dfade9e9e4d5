/*
 * Lets a test feed battles to a real playback manager and read back what it did. SetUp loads the
 * skill rows into the global table and connects manager and hooks; Start hands over fighters and
 * course, and RunFor ticks the clock. The hooks keep calls as text, and events and results as
 * copies, so tests can check both order and content. The global table is emptied again in
 * TearDown.
 */
#pragma once

// The playback under test: its own manager with recording hooks, and the
// skill presentation table loaded from the fixture rows.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/battle/playback/CBattlePresentHooks.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/battle/tests/BattleFixtureData.h"
#include "game/battle/tests/SilentPresentHooks.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/tests/TestDataFolder.h"
#include "gx/labels/GxLabelProtocol.h"

// A label that keeps every text it was given.
class CRecordingLabel : public gx::GxLabelProtocol {
 public:
  void setString(const char* text) override { m_Texts.emplace_back(text); }
  // The pointer belongs to the last stored text and may become invalid with the next setString.
  const char* getString() const override { return m_Texts.empty() ? "" : m_Texts.back().c_str(); }

  std::vector<std::string> m_Texts;
};

// Records each call of the playback as a line of text.
class CRecordingHooks : public CSilentPresentHooks {
 public:
  void ShowBattleScreen() override { m_Calls.push_back("show screen"); }
  void OnPresentStarted() override { m_Calls.push_back("present started"); }
  void PlayBgMusic(const char* name, bool loop) override {
    m_Calls.push_back(std::string("music ") + name + (loop ? " loop" : ""));
  }
  float GetThirdBoutShowDuration() override { return m_fThirdBoutShow; }
  // Only the first fighter of side 1 has a label; the others get null, so their numbers are not
  // recorded.
  gx::GxLabelProtocol* GetNumberLabel(int side, int slot) override {
    return side == 1 && slot == 0 ? &m_Label : nullptr;
  }
  void PlayEvent(const SBattlePresentEvent& event) override {
    // Copied before the skip below, because the event may live in the list that ClearEvents
    // empties.
    m_Played.push_back(event);
    if (m_bSkipOnFirstEvent) {
      // Reset first, so that one request skips one battle.
      m_bSkipOnFirstEvent = false;
      m_pMng->ClearEvents();
    }
  }
  void HideWaitingBox() override { m_Calls.push_back("hide waiting"); }
  bool IsStageQuickEndAllowed() override { return m_bQuickEndAllowed; }
  void ShowQuickEndButton() override { m_Calls.push_back("quick end"); }
  void OnBattleFinished(const SGodBattle_Result& result) override {
    m_Finished.push_back(result);
    // The kind is a byte; to_string writes it as a number, for example "finished 1".
    m_Calls.push_back("finished " + std::to_string(result.m_Kind));
  }
  void OnBattleShowLeft(bool returning, const SGodBattle_Result&) override {
    m_Calls.push_back(returning ? "left returning" : "left");
  }

  std::vector<std::string> m_Calls;
  std::vector<SBattlePresentEvent> m_Played;
  std::vector<SGodBattle_Result> m_Finished;
  CRecordingLabel m_Label;
  float m_fThirdBoutShow = 1.5f;
  bool m_bQuickEndAllowed = false;
  bool m_bSkipOnFirstEvent = false;
  SBattlePresentMng* m_pMng = nullptr;
};

class BattlePlaybackTest : public BundleTableTest {
 protected:
  void SetUp() override {
    BundleTableTest::SetUp();
    // Written as .tx_ but asked for as .txt below: the table loader finds the one under the name
    // of the other.
    m_Bundle.write(std::string(kDataTableFolder) + "SkillPresent.tx_", battlefixture::SkillPresentText());
    g_ExcelSkillPresentTable.LoadTableFile((std::string(kDataTableFolder) + "SkillPresent.txt").c_str());
    // Without its rows an action builds no events, and tests would fail far from the cause. A
    // fatal failure here keeps the test body from running.
    ASSERT_NE(g_ExcelSkillPresentTable.GetSkillPresent(battlefixture::kCharge), nullptr);
    m_Hooks.m_pMng = &m_Mng;
    m_Mng.SetHooks(&m_Hooks);
  }
  void TearDown() override {
    g_ExcelSkillPresentTable.Clear();
    BundleTableTest::TearDown();
  }

  // Fighters, then the course of the battle: the playback starts.
  void Start(SGodBattleNew_Begin begin, SGodBattle_BattleInTotal battle) {
    // Fills the manager's message fields directly, skipping the wire decoding, then calls the
    // handler that reads them. Fighters have to come first.
    m_Mng.m_FightBegin = std::move(begin);
    m_Mng.OnBattleBegin();
    m_Mng.m_FightInTotal = std::move(battle);
    m_Mng.OnBattleInTotal();
  }
  // Ticks in frames of at most 1 s until the clock has passed `seconds`.
  void RunFor(float seconds) {
    while (seconds > 0.0f) {
      // Update drops frames that are too long, so 3.5 s is cut into 1, 1, 1 and 0.5. These are
      // real seconds: at a time scale of 0.5 the clock moves twice as far.
      const float dt = std::min(seconds, 1.0f);
      m_Mng.Update(dt);
      seconds -= dt;
    }
  }
  static SGodBattle_Result Result(uint8_t kind, uint8_t won = 1) {
    SGodBattle_Result result;
    result.m_Kind = kind;
    result.m_Won = won;
    return result;
  }

  SBattlePresentMng m_Mng;
  CRecordingHooks m_Hooks;
};

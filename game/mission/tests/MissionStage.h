#pragma once

// The mission scene on the combat stage: a camp map 25 map units wide (3200 ×
// 640 points, its "PlayerRect" across it), the mission table, the monster
// and fighter tables of monster 500 (level 3) and the birth points 1 (3, 1),
// 2 (5, 1) and 7 (10, 4). Requests go to a scripted game server; the engine
// clock is the stage's manual one.

#include "game/combat/tests/CombatStage.h"
#include "game/data/CAttrGrowthTable.h"
#include "game/data/CExcelBirthPointTable.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/Random.h"
#include "game/data/tests/TableFileTest.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/mission/CSmMissionScene.h"
#include "gx/base/GxArray.h"
#include "gx/platform/GxTime.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace missiontest {

// A map position as "(x, y)", for comparisons.
inline std::string At(const gx::GxPoint& p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%g, %g)", p.x, p.y);
  return text;
}

using Sent = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr int kMonster = 500;
constexpr int kBossMonster = 501;
constexpr int kUnbuiltMonster = 502;  // its role template has no rows

// The scene hooks of a mission: the own record, the PVP line-up, and the
// calls that reach the dialogs.
class CMissionHooks : public combattest::CRecordingSceneHooks {
 public:
  uint32_t GetPvpOpponentID() override { return 4242; }
  const std::vector<SActBuddyInfo>* GetPvpLineUp() override { return &m_LineUp; }
  void OpenExitDialog(uint8_t kind) override { m_Calls.push_back("exit " + std::to_string(kind)); }
  void ShowBattleControls(bool show) override { m_Calls.push_back(show ? "hud" : "no hud"); }
  void OnSceneBuilt() override { m_Calls.push_back("built"); }
  std::vector<SActBuddyInfo> m_LineUp;
  std::vector<std::string> m_Calls;
};

// A mission-file row: the cells given, the others empty.
struct SRow {
  std::map<int, std::string> m_Cells;
};

}  // namespace missiontest

class MissionStage : public CombatStage {
 protected:
  void SetUp() override {
    CombatStage::SetUp();
    SetSceneHooks(&m_Mission);
    m_Mission.m_Record = m_Hooks.m_Record;
    m_pRoot->removeChild(m_pScene, true);
    m_pMission = new CSmMissionScene();
    m_pRoot->addChild(m_pMission);
    m_pMission->release();
    m_pScene = m_pMission;
    WriteSceneTable(m_Bundle, {{1, "camp.tmx"}});
    // The client's file utilities read the tile sheets in their ".pvr" form.
    for (const auto& [name, width, height] : {std::tuple{"small", 64, 32}, std::tuple{"large", 128, 64}}) {
      const gx::test::Bytes pvr = gx::test::pvrFile(0x12, width, height,
                                                    gx::test::Bytes(static_cast<size_t>(width * height * 4), 200),
                                                    0xFF000000u);
      m_Bundle.write(kMapFolder + name + ".pvr", std::string(pvr.begin(), pvr.end()));
    }
    WriteTileMap(m_Bundle, "camp.tmx", 100, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "3200"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    Load(GetExcelBirthPointTable(), "BirthPoint.txt",
         {TableRow(3, {{0, "1"}, {1, "3"}, {2, "1"}}), TableRow(3, {{0, "2"}, {1, "5"}, {2, "1"}}),
          TableRow(3, {{0, "7"}, {1, "10"}, {2, "4"}})});
    Load(GetMonsterAttrTable(), "MonsterAttr.txt",
         {TableRow(17, {{0, "500"}, {1, "9"}, {2, "bandit"}, {5, "3"}}),
          TableRow(17, {{0, "501"}, {1, "9"}, {2, "chief"}, {5, "3"}}),
          TableRow(17, {{0, "502"}, {1, "8"}, {5, "3"}})});
    std::map<int, std::string> base = {{0, "9"}};
    for (int i = 0; i < 10; ++i) base[1 + i] = std::to_string(10 * (i + 1));
    Load(GetRoleAttrBaseTable(), "RoleAttrBase.txt", {TableRow(11, base)});
    std::map<int, std::string> add = {{0, "9"}, {1, "4"}, {3, "5"}, {5, "0"}, {7, "6"}, {9, "0"}};
    Load(GetRoleAttrAddTable(), "RoleAttrAdd.txt", {TableRow(16, add)});
    for (CAttrGrowthTable* table : {&GetAttrGrowthTable_HP(), &GetAttrGrowthTable_AP(), &GetAttrGrowthTable_DP(),
                                    &GetAttrGrowthTable_Other()}) {
      Load(*table, "Growth" + std::to_string(m_Tables.size()) + ".txt", {TableRow(11, {{0, "3"}})});
    }
    // Missions: 101 two stages (quotas 2, 2), 60 s; 102 one area (area 2's
    // quota 0); 103 three areas; 104 the file of number 7; the PVP mission.
    Load(GetMissionSelTable(), "MissionSel.txt",
         {Mission(101, {2, 2, -1}, 5), Mission(102, {2, 0, -1}, 5), Mission(103, {2, 2, 2}, 5),
          Mission(104, {2, 2, -1}, 7, "10005"), Mission(3000, {2, 2, -1}, -1), Mission(201, {2, 2, -1}, 5)});
    ASSERT_TRUE(m_Connection.GetNet().Connect("127.0.0.1", m_Server.Port()));
    SetRandSource([] { return 0; });
  }
  void TearDown() override {
    SetRandSource(nullptr);
    gx::GxDirector::sharedDirector()->SetSlowCamara(0, 1);
    for (CExcelTextTableClient* table : m_Tables) table->Clear();
    CombatStage::TearDown();
  }

  // A mission row; its goal shown as a kill counter of 9 unless given (2: a
  // countdown of goalValue seconds).
  static std::string Mission(int id, std::vector<int> quotas, int file, const std::string& key1 = "1",
                             int goalDisplay = 1, int goalValue = 9) {
    return TableRow(33, {{0, std::to_string(id)}, {6, key1}, {7, "2"}, {22, std::to_string(goalDisplay)},
                         {23, std::to_string(goalValue)}, {24, "60"},
                         {25, "1"}, {27, std::to_string(file)}, {29, std::to_string(quotas[0])},
                         {30, std::to_string(quotas[1])}, {31, std::to_string(quotas[2])}});
  }
  template <class Table>
  void Load(Table& table, const std::string& name, const std::vector<std::string>& lines) {
    WriteData(name, lines);
    table.LoadTableFile((std::string(kDataTableFolder) + name).c_str());
    m_Tables.push_back(&table);
  }
  void WriteData(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::string stored = std::string(kDataTableFolder) + name;
    stored.replace(stored.size() - 4, 4, ".tx_");
    m_Bundle.write(stored, text);
  }
  // A placement row of mission 101's keys (chapter 1, sub 2): the monster,
  // its count (unless a cell gives it) and the cells given.
  static std::string Placement(int id, int count, std::map<int, std::string> cells) {
    cells[0] = std::to_string(id);
    if (!cells.count(1)) cells[1] = std::to_string(missiontest::kMonster);
    if (!cells.count(6)) cells[6] = std::to_string(count);
    if (!cells.count(38)) cells[38] = "2";
    if (!cells.count(39)) cells[39] = "1";
    return TableRow(43, cells);
  }
  void WriteMissionFile(const std::vector<std::string>& rows, const std::string& name = "MissionInfo.txt") {
    WriteData(name, rows);
  }

  // An own player figure on the shown map.
  CSmPlayer* OwnPlayer(float x = 3, float y = 1) {
    CSmPlayer* player = CSmPlayer::create();
    player->setTag(7);
    player->SetPersonType(PERSON_TYPE_PLAYER);
    player->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(m_Hooks.m_Record.GetGID())));
    m_pMission->AttachSelfPlayer(player, 1);
    player->SetMapPos(gx::GxPoint(x, y), false);
    return player;
  }
  // The mission built on the camp map with the own player carried into it.
  void Enter(int mission, uint8_t type = 0) {
    ASSERT_TRUE(m_pMission->Build(SCENE_ID(1, 0), 0, -1, 0));
    OwnPlayer();
    ASSERT_TRUE(m_pMission->Build(SCENE_ID(1, 0), mission, -1, type));
  }
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) m_pMission->UpdateTimer(0.1f);
  }
  int Monsters() const {
    int count = 0;
    for (gx::GxObject* object : *m_pMission->GetPersonLayer()->getChildren()) {
      auto* unit = dynamic_cast<CSmBattleUnit*>(object);
      if (unit && unit->IsMonster() && !unit->IsInDeathState()) ++count;
    }
    return count;
  }
  // The requests the server got, once that many arrived and a moment more.
  missiontest::Sent Requests(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m_Server.Requests().size() < count && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    missiontest::Sent sent;
    for (const nettest::SClientMsg& msg : m_Server.Requests()) sent.emplace_back(msg.id, msg.payload);
    return sent;
  }

  missiontest::CMissionHooks m_Mission;
  CSmMissionScene* m_pMission = nullptr;
  std::vector<CExcelTextTableClient*> m_Tables;
  nettest::CGameTestServer m_Server{nettest::SGameScript{}};
  CGameConnection m_Connection;
};

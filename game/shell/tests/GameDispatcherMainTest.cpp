// The main screen's and the top bar's messages through the game layer's
// dispatcher.
#include <vector>

#include "game/net/RecordBytes.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"

namespace {

using namespace shelltest;

struct MainMessages : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    m_Saved = gFormulaPara_Orlyx;
    events.clear();
  }
  void TearDown() override {
    gFormulaPara_Orlyx = m_Saved;
    GameLayerStage::TearDown();
  }
  SFormulaPara_Orlyx m_Saved;
};

// The menu-open levels replace the whole table, then both menus are arranged.
TEST_F(MainMessages, MenuOpenLevelsReplaceTheTableAndArrangeTheMenus) {
  EXPECT_EQ(GetGameMessageRoute(NMSG_GS_C_MenuOpenLevel), EGameMessageRoute::eCase);
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(99);
  SMenuOpenLevel levels;
  for (int i = 0; i < SMenuOpenLevel::kMenuCount; ++i) levels.m_Levels[i] = static_cast<uint16_t>(i + 1);
  const CMemoryBuffer bytes = WriteRecord(levels);
  ASSERT_TRUE(Dispatch(NMSG_GS_C_MenuOpenLevel, std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength())));
  for (int i = 0; i < SMenuOpenLevel::kMenuCount; ++i) EXPECT_EQ(gFormulaPara_Orlyx.m_MenuOpenLevels[i], i + 1) << i;
  EXPECT_EQ(events, (Events{"menu arranged"}));
}

// A short record changes nothing.
TEST_F(MainMessages, AShortMenuOpenLevelRecordIsDropped) {
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(99);
  EXPECT_TRUE(Dispatch(NMSG_GS_C_MenuOpenLevel, {1, 0, 2}));
  EXPECT_EQ(gFormulaPara_Orlyx.m_MenuOpenLevels[0], 99);
  EXPECT_TRUE(events.empty());
}

// The task messages, each in golden bytes, reach their handler; a short
// record changes nothing.
TEST_F(MainMessages, TaskMessagesReachTheTaskModelAndTheDailyTaskWindow) {
  struct SCase {
    uint16_t id;
    std::vector<uint8_t> bytes;
    std::string event;
  };
  // Task 1001 as a list of one id-only record, an update of a counted goal
  // (kind 21) to state 4 at 3 of 10, a removal by id and byte, a task offer,
  // and the day's count 3 of 5.
  const std::vector<uint8_t> offer = {0x04, 0x81, 0x01, 0x02, 0x05, 0x69, 0x87, 0x01, 0x01, 0x01, 0x00};
  const std::vector<SCase> cases = {
      {NMSG_GS_C_BaseTaskInfoList, {0x04, 0x81, 0x01, 0x01, 0x05, 0x69, 0x87}, "tasks 1 1001"},
      {NMSG_GS_C_UpdateTaskInfo, {0x05, 0x69, 0x87, 0x01, 0x04, 0x01, 0x15, 0x04, 0x8A, 0x04, 0x83},
       "task update 1001 4 10 3"},
      {NMSG_GS_C_RemoveTask, {0x01, 0x02, 0x05, 0x69, 0x87, 0x01, 0x07}, "task removed 1001"},
      {NMSG_GS_C_CanAcceptTask, offer, "offers 1001"},
      {NMSG_GS_C_DayTasks, offer, "day task 1001"},
      {NMSG_GS_C_DayTaskCount, {0x01, 0x03, 0x01, 0x05}, "day count 3/5"},
  };
  for (const SCase& test : cases) {
    EXPECT_EQ(GetGameMessageRoute(test.id), EGameMessageRoute::eCase) << test.id;
    events.clear();
    EXPECT_TRUE(Dispatch(test.id, test.bytes)) << test.id;
    EXPECT_EQ(events, (Events{test.event})) << test.id;
    events.clear();
    EXPECT_TRUE(Dispatch(test.id, std::vector<uint8_t>(test.bytes.begin(), test.bytes.end() - 1))) << test.id;
    EXPECT_TRUE(events.empty()) << test.id;
  }
}

}  // namespace

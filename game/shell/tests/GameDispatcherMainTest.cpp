// The main screen's and the top bar's messages through the game layer's
// dispatcher.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/data/CAtEffectMng.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"
#include "gx/base/GxArray.h"

namespace {

using namespace shelltest;

struct MainMessages : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    m_Saved = gFormulaPara_Orlyx;
    events.clear();
  }
  void TearDown() override {
    GetCorrespondControlMng().Reset();
    gFormulaPara_Orlyx = m_Saved;
    GameLayerStage::TearDown();
  }
  SFormulaPara_Orlyx m_Saved;
};

// The effects the centre message bar of the layer's UI root plays.
size_t CentreEffects(CSmGameLayer& game) {
  const gx::GxArray* children = game.GetUIRoot().m_UICenterMessageTop.getChildren();
  size_t count = 0;
  if (children == nullptr) return count;
  for (gx::GxObject* child : *children) count += dynamic_cast<CAtEffectPlayer*>(child) != nullptr ? 1 : 0;
  return count;
}

// The centre bar's effect record reaches the bar whatever it holds; the bar
// itself plays only one with two numbers (the effect of the first).
TEST_F(MainMessages, TheCentreEffectReachesTheCentreMessageBar) {
  EXPECT_EQ(GetGameMessageRoute(NMSG_GS_C_COMMON_CenterMessageEffect), EGameMessageRoute::eCase);
  dialogkit::WriteSheet(m_Bundle, "Images/god_res/new_Effect/", "marker", 2, 16, "%s_%d.png");
  SEffectPlistCtrl part;
  part.m_nPlistID = 1;
  part.m_fLifeTime = 100;
  WriteEffects(m_Bundle, {{1, "marker.plist"}}, {{31, {part}}});
  CAtEffectMng effectTable;
  ASSERT_TRUE(effectTable.Load());
  for (const auto& [count, played] : {std::pair{2, 1u}, std::pair{1, 1u}}) {
    SSimpleComMsg effect;
    for (int i = 0; i < count; ++i) effect.AddULong(31);
    const CMemoryBuffer bytes = WriteRecord(effect);
    ASSERT_TRUE(Dispatch(NMSG_GS_C_COMMON_CenterMessageEffect,
                         std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength())));
    EXPECT_EQ(CentreEffects(*m_pGame), played) << count;
  }
  EXPECT_TRUE(Dispatch(NMSG_GS_C_COMMON_CenterMessageEffect, {0xFF}));
  EXPECT_EQ(CentreEffects(*m_pGame), 1u) << "an unreadable record is dropped";
  // The bar stands in no tree here: its effect's actions go with it.
  m_pGame->GetUIRoot().m_UICenterMessageTop.cleanup();
}

// The menu-open levels replace the whole table, then both menus are arranged.
TEST_F(MainMessages, MenuOpenLevelsReplaceTheTableAndArrangeTheMenus) {
  EXPECT_EQ(GetGameMessageRoute(NMSG_GS_C_MenuOpenLevel), EGameMessageRoute::eCase);
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(99);
  SMenuOpenLevel levels;
  for (int i = 0; i < SMenuOpenLevel::kMenuCount; ++i) levels.m_Levels[i] = static_cast<uint16_t>(i + 1);
  const CMemoryBuffer bytes = WriteRecord(levels);
  ASSERT_TRUE(Dispatch(NMSG_GS_C_MenuOpenLevel, std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength())));
  for (int i = 0; i < SMenuOpenLevel::kMenuCount; ++i) EXPECT_EQ(gFormulaPara_Orlyx.m_MenuOpenLevels[i], i + 1) << i;
  EXPECT_TRUE(m_pGame->GetUIRoot().m_UIMainUp.IsMenuArranged());
}

// A short record changes nothing.
TEST_F(MainMessages, AShortMenuOpenLevelRecordIsDropped) {
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(99);
  EXPECT_TRUE(Dispatch(NMSG_GS_C_MenuOpenLevel, {1, 0, 2}));
  EXPECT_EQ(gFormulaPara_Orlyx.m_MenuOpenLevels[0], 99);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(m_pGame->GetUIRoot().m_UIMainUp.IsMenuArranged());
}

// What the task model and the daily-task window of the layer's UI root
// hold: each task with its state and counts, the acceptable offers and the
// current daily task by their first value, and the day's count.
std::string TaskDialogs(CSmUIBase& root) {
  std::string text = "tasks";
  for (const SGS2CC_BaseTaskInfo& record : root.m_UITask.GetTaskList()) {
    const SGLBaseTaskInfo& task = record.m_Task;
    text += " " + std::to_string(task.m_TaskID) + " " + std::to_string(task.m_State) + " " +
            std::to_string(task.m_Goal.m_RequiredCount) + " " + std::to_string(task.m_Goal.m_CurrentCount);
  }
  text += ", offers";
  for (const SNpcTakeInfo& offer : root.m_UITask.GetAcceptList()) text += " " + std::to_string(offer.m_Values[0]);
  text += ", day task";
  for (const SNpcTakeInfo& offer : root.m_UIDayTaskDlg.GetCurTask()) text += " " + std::to_string(offer.m_Values[0]);
  const SGS2CCDayTaskCount& count = root.m_UIDayTaskDlg.GetDayCount();
  return text + ", count " + std::to_string(count.m_DoneToday) + "/" + std::to_string(count.m_DailyTotal);
}

// The task messages, each in golden bytes, reach the task model or the
// daily-task window of the layer's UI root; a short record changes nothing.
TEST_F(MainMessages, TaskMessagesReachTheTaskModelAndTheDailyTaskWindow) {
  struct SCase {
    uint16_t id;
    std::vector<uint8_t> bytes;
    std::string held;  // what the dialogs hold after it
  };
  // Task 1001 as a list of one id-only record, an update of a counted goal
  // (kind 21) to state 4 at 3 of 10, a removal by id and byte, a task offer,
  // and the day's count 3 of 5.
  const std::vector<uint8_t> offer = {0x04, 0x81, 0x01, 0x02, 0x05, 0x69, 0x87, 0x01, 0x01, 0x01, 0x00};
  const std::vector<SCase> cases = {
      {NMSG_GS_C_BaseTaskInfoList, {0x04, 0x81, 0x01, 0x01, 0x05, 0x69, 0x87},
       "tasks 1001 1 0 0, offers, day task, count 0/0"},
      {NMSG_GS_C_UpdateTaskInfo, {0x05, 0x69, 0x87, 0x01, 0x04, 0x01, 0x15, 0x04, 0x8A, 0x04, 0x83},
       "tasks 1001 4 10 3, offers, day task, count 0/0"},
      {NMSG_GS_C_RemoveTask, {0x01, 0x02, 0x05, 0x69, 0x87, 0x01, 0x07}, "tasks, offers, day task, count 0/0"},
      {NMSG_GS_C_CanAcceptTask, offer, "tasks, offers 1001, day task, count 0/0"},
      {NMSG_GS_C_DayTasks, offer, "tasks, offers 1001, day task 1001, count 0/0"},
      {NMSG_GS_C_DayTaskCount, {0x01, 0x03, 0x01, 0x05}, "tasks, offers 1001, day task 1001, count 3/5"},
  };
  CSmUIBase& root = m_pGame->GetUIRoot();
  for (const SCase& test : cases) {
    EXPECT_EQ(GetGameMessageRoute(test.id), EGameMessageRoute::eCase) << test.id;
    EXPECT_TRUE(Dispatch(test.id, test.bytes)) << test.id;
    EXPECT_EQ(TaskDialogs(root), test.held) << test.id;
    EXPECT_TRUE(Dispatch(test.id, std::vector<uint8_t>(test.bytes.begin(), test.bytes.end() - 1))) << test.id;
    EXPECT_EQ(TaskDialogs(root), test.held) << test.id;
  }
  EXPECT_TRUE(events.empty());
}

}  // namespace

// A story dialogue waits in the tutorial manager; a short one is dropped.
TEST_F(MainMessages, AStoryDialogueWaitsForTheScreen) {
  GetCorrespondControlMng().Reset();
  SExcelGutTalkTableListInfo talk;
  talk.m_Lines.resize(2);
  talk.m_Lines[0].m_LineID = 77;
  talk.m_Lines[1].m_TalkText = "second";
  std::vector<uint8_t> bytes = RecordBytes(talk);
  EXPECT_TRUE(Dispatch(NMSG_GS_C_GutTalk, std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)));
  EXPECT_TRUE(GetCorrespondControlMng().GetGutTalks().empty());
  ASSERT_TRUE(Dispatch(NMSG_GS_C_GutTalk, bytes));
  ASSERT_EQ(GetCorrespondControlMng().GetGutTalks().size(), 1u);
  const SExcelGutTalkTableListInfo& queued = GetCorrespondControlMng().GetGutTalks().front();
  ASSERT_EQ(queued.m_Lines.size(), 2u);
  EXPECT_EQ(queued.m_Lines[0].m_LineID, 77u);
  EXPECT_EQ(queued.m_Lines[1].m_TalkText, "second");
}

// Tutorial types 17 to 19 keep the items the guide looks for; every type
// waits as a task.
TEST_F(MainMessages, ATutorialTypeWaitsAndTypesSeventeenToNineteenKeepTheirItems) {
  using Values = std::array<uint32_t, 3>;
  const struct {
    uint8_t type;
    Values values;
  } cases[] = {
      {17, {501, 1, 2}},
      {18, {0, 501, 502}},
      {19, {0, 501, 502}},
      {20, {0, 1, 2}},  // nothing stored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    GetCorrespondControlMng().Reset();
    gFormulaPara_Orlyx.m_NewHandValues = {0, 1, 2};
    S_GS_C_NewHandHelp help;
    help.m_HelpType = c.type;
    help.m_Value1 = 501;
    help.m_Value2 = 502;
    ASSERT_TRUE(Dispatch(NMSG_GS_C_NewHandHelp, RecordBytes(help)));
    EXPECT_EQ(gFormulaPara_Orlyx.m_NewHandValues, c.values);
    EXPECT_EQ(GetCorrespondControlMng().GetTasks(),
              (std::map<uint8_t, uint8_t>{{SCorrespondControlMng::GetTaskOrderKey(c.type), c.type}}));
  }
}

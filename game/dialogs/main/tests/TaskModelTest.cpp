// The task model without a screen: the lists the server fills, the trace,
// the current task, the NPC signs and the walk to the current task.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/CommonFunctions.h"
#include "game/dialogs/main/CSmUITask.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/main/tests/TaskFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/tests/MapFiles.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/ImageFixtures.h"
#include "game/ui/SmSoundMng.h"

namespace tasktest {
namespace {

class TaskModelTest : public testing::Test {
 protected:
  void SetUp() override { m_pTask = new CSmUITask(); }
  void TearDown() override { m_pTask->release(); }

  // Ids in the order the model holds them, so a comparison checks position as well as content.
  std::vector<uint32_t> Ids() const {
    std::vector<uint32_t> ids;
    for (const SGS2CC_BaseTaskInfo& record : m_pTask->GetTaskList()) ids.push_back(record.m_Task.m_TaskID);
    return ids;
  }

  // Built before SetUp and destroyed after TearDown, so the game layer stays installed for the
  // whole life of the task model.
  CTaskHooks m_Hooks;
  CSmUITask* m_pTask = nullptr;
};

TEST_F(TaskModelTest, AListUpdatesKnownTasksInPlaceAndAppendsNewOnes) {
  m_pTask->OnTaskList(List({Task({.id = 1, .name = "甲"}), Task({.id = 2})}));
  // Task 3 comes first in this message but goes to the end, while task 1 keeps its slot and only
  // its content changes. The result is 1, 2, 3 and not 3, 1, 2.
  m_pTask->OnTaskList(List({Task({.id = 3}), Task({.id = 1, .state = 5, .name = "乙"})}));
  EXPECT_EQ(Ids(), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(m_pTask->FindTask(1)->m_Task.m_State, 5);
  EXPECT_EQ(GB18030ToUTF8(m_pTask->FindTask(1)->m_Task.m_Desc.m_TaskName), "乙");
  EXPECT_EQ(m_pTask->FindTask(4), nullptr);
}

// The UI root's task model and main screen: an appended task redraws the
// main screen's task button, an update of a held one does not.
class TaskButtonTest : public maintest::MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    m_pMain = std::make_unique<dialogkit::CMainScreenWatch>(m_Stage.Resources(), *m_Root);
  }
  void TearDown() override { m_pMain.reset(); }

  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  std::unique_ptr<dialogkit::CMainScreenWatch> m_pMain;
};

TEST_F(TaskButtonTest, OnlyAnAppendedTaskRedrawsTheMainScreensTaskButton) {
  CSmUITask& tasks = m_Root->m_UITask;
  // Task 1 is the current task, being the first one neither completed nor of category 3. Its scene
  // 101 gives the stage look, while scene 100 further down gives the world look.
  tasks.OnTaskList(List({Task({.id = 1, .goal = 2, .targetScene = 101, .name = "甲"}), Task({.id = 2})}));
  EXPECT_EQ(m_pMain->TaskButton(), "stage 甲");
  // Task 1 now leads to a scene of the world, under another name; the
  // button still shows it as it was before the appended task 3.
  tasks.OnTaskList(List({Task({.id = 3}), Task({.id = 1, .goal = 2, .targetScene = 100, .name = "乙"})}));
  EXPECT_EQ(m_pMain->TaskButton(), "stage 甲");
  // Appending task 4 redraws the button, which only now picks up the name and scene that task 1
  // received in the message before. Task 4 itself is not shown, as task 1 is still first.
  tasks.OnTaskList(List({Task({.id = 4})}));
  EXPECT_EQ(m_pMain->TaskButton(), "world 乙");
}

TEST_F(TaskModelTest, AnUpdateSetsStateAndCountsOfAHeldTaskOnly) {
  uint32_t now = 5000;
  CSmSoundMng sound([&now] { return now; });
  m_pTask->OnTaskList(List({Task({.id = 7, .goal = 22})}));
  m_pTask->OnTaskUpdate(Update(7, 2, 22, 300, 258));
  // Refers to the model's own record, so the checks after the second update see the new values
  // without another lookup.
  const SGLBaseTaskInfo& task = m_pTask->FindTask(7)->m_Task;
  // 300 is 0x12C and leaves 44; 258 is 0x102 and leaves 2.
  EXPECT_EQ(task.m_Goal.m_RequiredCount, 300 & 0xFF);  // each cut to a byte
  EXPECT_EQ(task.m_Goal.m_CurrentCount, 258 & 0xFF);
  // The counts default to 0 in this update, and they overwrite the held ones instead of leaving
  // them alone.
  m_pTask->OnTaskUpdate(Update(7, 3, 1));
  EXPECT_EQ(task.m_State, 3);
  EXPECT_EQ(task.m_Goal.m_RequiredCount, 0);
  EXPECT_EQ(task.m_Goal.m_CurrentCount, 0);

  // An unknown id changes nothing and plays nothing: sound 17 is still free.
  m_pTask->OnTaskUpdate(Update(8, 4));
  EXPECT_EQ(m_pTask->FindTask(8), nullptr);
  // State 4 would have played sound 17 for a held task. PlayEffect refuses a sound that played
  // within the given interval, so its success here shows that the unknown id stayed silent.
  EXPECT_TRUE(sound.PlayEffect(17, 0.1f));
}

// PlayEffect serves as the probe: false means sound 17 played less than 0.1 s ago, true means it
// did not. The clock moves only by hand, from 5000 to 5100 to 5200 milliseconds. A successful
// probe also plays the sound, so the only one expected to succeed comes last.
TEST_F(TaskModelTest, CompletionPlaysSoundSeventeenAtMostOnceATenthOfASecond) {
  uint32_t now = 5000;
  CSmSoundMng sound([&now] { return now; });
  m_pTask->OnTaskList(List({Task({.id = 1}), Task({.id = 2})}));
  m_pTask->OnTaskUpdate(Update(1, 4));
  m_pTask->OnTaskUpdate(Update(2, 4));  // the same frame: refused
  EXPECT_FALSE(sound.PlayEffect(17, 0.1f));
  now += 100;
  // Exactly 100 ms after the first play is enough for the sound to be allowed again.
  m_pTask->OnTaskUpdate(Update(2, 4));
  EXPECT_FALSE(sound.PlayEffect(17, 0.1f));  // played again just now
  now += 100;
  m_pTask->OnTaskUpdate(Update(2, 5));  // not completed: no sound
  EXPECT_TRUE(sound.PlayEffect(17, 0.1f));
}

TEST_F(TaskModelTest, RemovalErasesTheHeldIdAndIgnoresAnUnknownOne) {
  m_pTask->OnTaskList(List({Task({.id = 1}), Task({.id = 2}), Task({.id = 3})}));
  SGS2CC_BaseTaskInfo removal;
  removal.m_Form = 1;
  removal.m_Task.m_TaskID = 9;
  m_pTask->OnTaskRemoved(removal);
  EXPECT_EQ(Ids(), (std::vector<uint32_t>{1, 2, 3}));
  // The direct call reports an id that is not held through its return value, which the message
  // handler does not show.
  EXPECT_FALSE(m_pTask->RemoveTask(9));
  removal.m_Form = 2;
  removal.m_Task.m_TaskID = 2;
  m_pTask->OnTaskRemoved(removal);
  EXPECT_EQ(Ids(), (std::vector<uint32_t>{1, 3}));
}

TEST_F(TaskModelTest, TheTraceFillsWhileShownFromTasksOrOffers) {
  ASSERT_TRUE(m_pTask->BuildDlg());
  m_pTask->setVisible(false);  // as the root leaves it
  EXPECT_EQ(m_pTask->GetTraceMode(), 1);
  // Task 1 is completed and gets no slot. Task 2 is in progress with goal kind 2, so its slot
  // holds the target NPC and scene. Task 3 has the same goal but is ready to hand in, so it leads
  // back to its task NPC with no scene. Task 4 takes the last slot checked, which leaves none for
  // task 5.
  m_pTask->OnTaskList(List({Task({.id = 1, .state = 4}),
                            Task({.id = 2, .state = 2, .goal = 2, .npc = 10001, .targetNpc = 20005, .targetScene = 120}),
                            Task({.id = 3, .state = 5, .goal = 2, .npc = 10002, .targetNpc = 20006, .targetScene = 121}),
                            Task({.id = 4, .npc = 10003}), Task({.id = 5, .npc = 10004})}));
  SGS2CCanAcceptTask offers;
  offers.m_Offers = {Offer(11, 1, 10007)};
  m_pTask->OnAcceptableTasks(offers);
  EXPECT_EQ(m_pTask->GetTraceTaskID(0), -1);  // hidden: nothing traced
  // Showing the dialog fills the slots from what arrived while it was hidden; no new message is
  // needed.
  m_pTask->setVisible(true);
  const int expected[3][3] = {{2, 20005, 120}, {3, 10002, -1}, {4, 10003, -1}};
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(m_pTask->GetTraceTaskID(slot), expected[slot][0]) << slot;
    EXPECT_EQ(m_pTask->GetTraceNpc(slot), expected[slot][1]) << slot;
    EXPECT_EQ(m_pTask->GetTraceScene(slot), expected[slot][2]) << slot;
  }
  // Changing the mode refills the slots at once from the offers. With a single offer, the two
  // slots that tasks 3 and 4 held must be emptied to -1.
  m_pTask->SetTraceMode(2);
  EXPECT_EQ(m_pTask->GetTraceTaskID(0), 11);
  EXPECT_EQ(m_pTask->GetTraceNpc(0), 10007);
  EXPECT_EQ(m_pTask->GetTraceScene(0), -1);
  for (int slot : {1, 2}) EXPECT_EQ(m_pTask->GetTraceNpc(slot), -1) << slot;
}

// The current task is the first one neither completed nor of category 3.
TEST_F(TaskModelTest, TheCurrentTaskGivesTheCaptionAndTheStageLook) {
  struct SCase {
    const char* what;
    std::vector<SGS2CC_BaseTaskInfo> tasks;
    std::string text;
    bool inStage;
  };
  // The task's own name appears only for goal kind 2 in progress; the other rows give the fixed
  // text. Scenes 100 and 101 mark the two sides of the stage look. The last two rows use scene
  // 150, above that border, yet are not in a stage, so the scene number alone does not decide it.
  const std::vector<SCase> cases = {
      {"none", {}, "提交任务", false},
      {"completed and category 3 only", {Task({.id = 1, .state = 4}), Task({.id = 2, .category = 3})}, "提交任务", false},
      {"walks to scene 101",
       {Task({.id = 1, .state = 4}), Task({.id = 2, .goal = 2, .targetNpc = 1, .targetScene = 101, .name = "寻人"})},
       "寻人", true},
      {"walks to scene 100", {Task({.id = 2, .goal = 2, .targetNpc = 1, .targetScene = 100, .name = "送信"})}, "送信",
       false},
      {"goal kind 2 but ready to hand in", {Task({.id = 2, .state = 5, .goal = 2, .targetScene = 150})}, "提交任务",
       false},
      {"in progress with another goal", {Task({.id = 2, .goal = 21, .targetScene = 150})}, "提交任务", false},
  };
  for (const SCase& test : cases) {
    // OnTaskList keeps the tasks already held, so each case needs a new model or the earlier
    // cases' tasks would remain in front.
    CSmUITask* task = new CSmUITask();
    task->OnTaskList(List(test.tasks));
    EXPECT_EQ(GB18030ToUTF8(task->GetCurrentTaskText()), test.text) << test.what;
    EXPECT_EQ(task->IsCurrentTaskInStage(), test.inStage) << test.what;
    task->release();
  }
}

// The task model asked about NPCs of the scene's map: the scene's maps 1 and
// 2 (each entered as copy 3, the high half of the scene id), a field of
// the figures' layer.
class TaskSignTest : public maintest::MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    // Both maps share one field file, so a sign that differs between them can only come from the
    // map's id.
    WriteSceneTable(m_Stage.Resources(), {{1, "field.tmx"}, {2, "field.tmx"}});
    WriteTileMap(m_Stage.Resources(), "field.tmx", 40, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 64, 32, gx::test::Bytes(64 * 32 * 4, 200), 0xFF000000u);
    m_Stage.Resources().write(kMapFolder + "small.pvr", std::string(pvr.begin(), pvr.end()));
    m_pScene = new CSmScene();
    m_Stage.Scene()->addChild(m_pScene, -1);
    // The stage's scene keeps the node alive from here on. The pointer is only borrowed and stays
    // valid until TearDown removes the node from its parent.
    m_pScene->release();
    m_pTask = new CSmUITask();
  }
  void TearDown() override {
    m_pTask->release();
    m_pScene->removeFromParentAndCleanup(true);
  }
  // An NPC of the attribute row, on no layer.
  static CSmNpc* Npc(uint32_t attr) {
    CSmNpc* npc = CSmNpc::create();
    // The row is only one part of the union id that tasks carry; the map part comes from the
    // scene.
    npc->SetAttrExcelID(attr);
    return npc;
  }

  CTaskHooks m_Hooks;
  CSmScene* m_pScene = nullptr;
  CSmUITask* m_pTask = nullptr;
};

TEST_F(TaskSignTest, SignsMatchTheNpcsUnionIdOnTheScenesMap) {
  // Map 3 and row 42 give 30042, so row 5 has a different union id on map 1 than on map 2. The
  // checks below rely on that.
  EXPECT_EQ(MakeMapNPCUnionID(3, 42), 30042u);
  m_pTask->OnTaskList(List({Task({.id = 1, .state = 5, .npc = MakeMapNPCUnionID(1, 5)}),
                            Task({.id = 2, .state = 2, .npc = MakeMapNPCUnionID(1, 6)})}));
  SGS2CCanAcceptTask offers;
  offers.m_Offers = {Offer(11, 1, MakeMapNPCUnionID(2, 5))};
  m_pTask->OnAcceptableTasks(offers);
  // No scene map yet: no sign.
  EXPECT_FALSE(m_pTask->HasAcceptableTaskAt(Npc(5)));
  // The union ids above were made from the map alone, so the match must use map 1 without its copy
  // number 3.
  ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(1, 3), 0, 0));
  EXPECT_TRUE(m_pTask->HasHandInTaskAt(Npc(5)));
  EXPECT_FALSE(m_pTask->HasHandInTaskAt(Npc(6)));  // in progress
  EXPECT_FALSE(m_pTask->HasAcceptableTaskAt(Npc(5)));
  EXPECT_FALSE(m_pTask->HasAcceptableTaskAt(nullptr));
  // No task message comes between the two maps: the same NPC row changes its sign because the
  // scene's current map is read at each question.
  ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(2, 3), 0, 0));
  EXPECT_FALSE(m_pTask->HasHandInTaskAt(Npc(5)));
  EXPECT_TRUE(m_pTask->HasAcceptableTaskAt(Npc(5)));
  EXPECT_EQ(GB18030ToUTF8(GetTaskStateName(5)), "可交付");
  EXPECT_EQ(GetTaskStateName(6), "");
}

// The stage dialog keeps the scene of the task walked to (none but for a
// task's target).
TEST_F(TaskModelTest, TheWalkGoesToTheTargetTheTaskNpcTheFirstOfferOrNowhere) {
  // The models below are never handed this root, yet GoToCurrentTask writes to its stage dialog,
  // so the root has to exist before the first walk.
  const auto ui = std::make_unique<CSmUIBase>();
  CSmUIMissionSelDlg& stages = ui->m_UIMissionSelDlg;
  SGS2CCanAcceptTask offers;
  offers.m_Offers = {Offer(11, 1, 10031), Offer(12, 1, 10032)};
  struct SCase {
    const char* what;
    std::vector<SGS2CC_BaseTaskInfo> tasks;
    bool withOffers;
    Log log;
    uint32_t scene;
  };
  // Offers count only when there is no current task: the first two rows have them and still walk
  // to the task's own NPCs. The third has only a completed and a category 3 task, so it takes
  // offer 11 at NPC 10031 and not offer 12.
  const std::vector<SCase> cases = {
      {"target", {Task({.id = 1, .goal = 2, .npc = 10001, .targetNpc = 20005, .targetScene = 120})}, true,
       {"walk 20005"}, 120},
      {"task npc", {Task({.id = 1, .state = 5, .goal = 2, .npc = 10001, .targetNpc = 20005})}, true,
       {"walk 10001"}, CSmUIMissionSelDlg::kNoID},
      {"first offer", {Task({.id = 1, .state = 4}), Task({.id = 2, .category = 3})}, true,
       {"walk 10031"}, CSmUIMissionSelDlg::kNoID},
      {"nowhere", {Task({.id = 1, .state = 4})}, false, {}, CSmUIMissionSelDlg::kNoID},
  };
  for (const SCase& test : cases) {
    CSmUITask* task = new CSmUITask();
    task->OnTaskList(List(test.tasks));
    if (test.withOffers) task->OnAcceptableTasks(offers);
    // 999 is a scene no case expects, so each row proves that the walk wrote the scene, even the
    // last one, which walks nowhere.
    stages.SetNowTaskSceneID(999);
    m_Hooks.m_Log.clear();
    task->GoToCurrentTask();
    EXPECT_EQ(m_Hooks.m_Log, test.log) << test.what;
    EXPECT_EQ(stages.GetTaskSceneID(), test.scene) << test.what;
    task->release();
  }
}

}  // namespace
}  // namespace tasktest

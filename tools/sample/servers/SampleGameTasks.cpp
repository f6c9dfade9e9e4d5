#include "tools/sample/servers/SampleGameTasks.h"

#include <memory>

#include "game/data/CommonFunctions.h"
#include "game/data/TextConvert.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/TaskRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGameShop.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleRefusal.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleStrengthenDialogs.h"
#include "tools/sample/tree/SampleTables.h"

using namespace sample;

namespace {

// The goal kind of a row whose go-to walks to its target NPC.
constexpr uint8_t kWalkToNpcGoal = 2;

// A task's table row: its name, offer text and rewards at the task NPC.
SExeclBaseTaskInfo_ToC Row(const char* name, const char* offer, int exp, int silver, int npc, uint8_t goal) {
  SExeclBaseTaskInfo_ToC row;
  row.m_Form = 1;
  row.m_TaskName = UTF8ToGB18030(name);
  row.m_Description = UTF8ToGB18030(offer);
  row.m_ExpReward = exp;
  row.m_SilverReward = silver;
  row.m_TargetNpc = MakeMapNPCUnionID(kFirstMap, static_cast<uint32_t>(npc));
  row.m_PlaceForm = goal;
  row.m_ClosingByte = 1;
  return row;
}

SNpcTakeInfo Offer(uint32_t id, uint8_t state, const SExeclBaseTaskInfo_ToC& row) {
  SNpcTakeInfo offer;
  offer.m_Kind = 2;
  offer.m_Values[0] = id;
  offer.m_Values[1] = state;
  offer.m_TaskInfo = row;
  return offer;
}

// The chief's shop as an offer: its id and name.
SNpcTakeInfo ShopOffer() {
  SNpcTakeInfo offer;
  offer.m_Kind = 3;
  offer.m_Values[0] = kChiefShopID;
  offer.m_Text = UTF8ToGB18030("杂货铺");
  return offer;
}

// The main task as the chief offers it for handing in: its name and the
// hand-in lines.
SNpcTakeInfo HandInOffer() {
  SExeclBaseTaskInfo_ToC lines;
  lines.m_Form = 2;
  lines.m_TaskName = UTF8ToGB18030("拜见村长");
  lines.m_ShortText1 = UTF8ToGB18030("你来得正好，村子最近不太平。");
  lines.m_ShortText2 = UTF8ToGB18030("我会帮忙的。");
  return Offer(kMainTaskID, 5, lines);
}

// The main task: the player has met the chief's errand and hands it in to him.
SGS2CC_BaseTaskInfo MainTask() {
  SGS2CC_BaseTaskInfo main;
  main.m_Form = 0;
  main.m_Task.m_TaskID = kMainTaskID;
  main.m_Task.m_State = 5;
  main.m_Task.m_GoalKind = 1;
  main.m_Task.m_Desc = Row("拜见村长", "去见见村长吧。", 200, 100, kVillageChief, 1);
  return main;
}

SExeclBaseTaskInfo_ToC SideTaskRow() { return Row("猎户的请求", "帮猎户赶走山贼。", 300, 150, kHunter, 1); }

// The daily task's go-to walks to the hunter, beyond whom the bandit
// stands.
SExeclBaseTaskInfo_ToC DailyRow() {
  SExeclBaseTaskInfo_ToC row = Row("日常：清剿山贼", "[color=ffd040ff]击退山贼[/color]三次，保护村庄的安宁。", kDailyTaskExp,
                                   kDailyTaskSilver, kVillageChief, kWalkToNpcGoal);
  row.m_SceneNpc = MakeMapNPCUnionID(kFirstMap, kHunter);
  row.m_TaskScene = kFirstMap;
  return row;
}

// The daily task's state: under way until three bandits are driven off,
// then to be handed in.
uint8_t DailyState(const SSampleCharacter& character) { return character.m_DailyKills < kDailyTaskKills ? 2 : 5; }

// The daily task's update: its state and count.
SGS2CC_UpdateTaskInfo DailyUpdate(const SSampleCharacter& character) {
  SGS2CC_UpdateTaskInfo update;
  update.m_TaskID = kDailyTaskID;
  update.m_State = DailyState(character);
  update.m_GoalKind = kFirstCountedGoal;
  update.m_RequiredCount = kDailyTaskKills;
  update.m_CurrentCount = character.m_DailyKills;
  return update;
}

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// One of the daily task's rewards, as the reward boxes show it.
SGLItemInfo DailyReward(uint32_t excelID, const char* name, int icon, uint8_t count) {
  SGLItemInfo item;
  item.m_ExcelID = excelID;
  item.m_Kind = kItemKind_Goods;
  item.m_Panel = kItemPanel_NoItemID;
  item.m_Icon = static_cast<uint32_t>(icon);
  item.m_Quality = 2;
  item.m_StackCount = count;
  item.m_strName = UTF8ToGB18030(name);
  return item;
}

// The daily task's five reward items.
std::vector<SGLItemInfo> DailyRewardItems() {
  return {DailyReward(30105, "回春丹", kPotionIcon, 2), DailyReward(30109, "灵石", kSpiritStoneIcon, 5),
          DailyReward(30110, "草药", kHerbIcon, 3), DailyReward(30107, "宝箱", kChestIcon, 1),
          DailyReward(30220, "初级升星石", kPrimaryStoneIcon, 2)};
}

// The daily task's five rewards (35331 of purpose 1).
std::pair<uint16_t, nettest::Bytes> DailyRewards() {
  SServerAskedItems rewards;
  rewards.m_Purpose = kDailyRewardPurpose;
  rewards.m_Items = DailyRewardItems();
  return {NMSG_GS_C_AskItemListRt, ServerPayload(std::move(rewards))};
}

bool DailyHandedIn(const SSampleCharacter& character) { return character.m_TasksDone.count(kDailyTaskID) != 0; }

// The daily task handed in (30352 once its three bandits are driven off):
// its silver and items paid, the task gone from the list and counted among
// the day's. A second hand-in is refused.
Messages HandInDaily(nettest::SGameScript& script, SSampleCharacter& character, const SampleBagGain& gain) {
  if (DailyHandedIn(character)) return {SampleRefusal("该任务的奖励已经领取过了。")};
  character.m_TasksDone.insert(kDailyTaskID);
  script.silver += kDailyTaskSilver;
  Messages answer = {SampleSilverUpdate(script, script.silver)};
  for (auto& given : gain(script, DailyRewardItems())) answer.push_back(std::move(given));
  SGS2CC_BaseTaskInfo removed;
  removed.m_Form = 1;
  removed.m_Task.m_TaskID = kDailyTaskID;
  answer.emplace_back(NMSG_GS_C_RemoveTask, ServerPayload(removed));
  return answer;
}

// A task under way, as the task list holds it once accepted: a talk (goal
// 1), or a count of driven off bandits (a counted goal).
SGS2CC_BaseTaskInfo UnderWay(uint32_t id, const SExeclBaseTaskInfo_ToC& row, uint8_t required) {
  SGS2CC_BaseTaskInfo task;
  task.m_Form = 0;
  task.m_Task.m_TaskID = id;
  task.m_Task.m_State = 2;
  task.m_Task.m_GoalKind = required == 0 ? 1 : kFirstCountedGoal;
  task.m_Task.m_Goal.m_RequiredCount = required;
  task.m_Task.m_Desc = row;
  return task;
}

// The daily task accepted, as the task list holds it: its state and count.
SGS2CC_BaseTaskInfo DailyTask(const SSampleCharacter& character) {
  SGS2CC_BaseTaskInfo daily = UnderWay(kDailyTaskID, DailyRow(), kDailyTaskKills);
  daily.m_Task.m_State = DailyState(character);
  daily.m_Task.m_Goal.m_CurrentCount = character.m_DailyKills;
  return daily;
}

// The accepted tasks as they stand: the daily task with its count.
std::vector<SGS2CC_BaseTaskInfo> AcceptedTasks(const SSampleCharacter& character) {
  std::vector<SGS2CC_BaseTaskInfo> tasks;
  if (character.m_TasksAccepted.count(kSideTaskID) != 0) tasks.push_back(UnderWay(kSideTaskID, SideTaskRow(), 0));
  if (character.m_TasksAccepted.count(kDailyTaskID) != 0 && !DailyHandedIn(character)) {
    tasks.push_back(DailyTask(character));
  }
  return tasks;
}

// The daily task finished at once (30370) for its ingots: accepted if it
// was not, its bandits counted as driven off, so that it is to be handed in
// (5): the ingots left (35153), the task in the list (35352) and its update
// (35353). Refused once handed in, or when the ingots do not pay.
Messages FinishDailyNow(nettest::SGameScript& script, SSampleCharacter& character) {
  if (DailyHandedIn(character) ||
      (character.m_TasksAccepted.count(kDailyTaskID) != 0 && DailyState(character) == 5)) {
    return {SampleRefusal("当前任务已经完成。")};
  }
  if (script.character.ingots < kFinishDailyTaskIngots) return {SampleRefusal("没有足够的元宝完成任务！")};
  script.character.ingots -= kFinishDailyTaskIngots;
  character.m_TasksAccepted.insert(kDailyTaskID);
  character.m_DailyKills = kDailyTaskKills;
  SGS2CCBaseTaskInfoList list;
  list.m_Tasks = {DailyTask(character)};
  return {SampleSilverUpdate(script, script.silver),
          {NMSG_GS_C_BaseTaskInfoList, ServerPayload(list)},
          {NMSG_GS_C_UpdateTaskInfo, ServerPayload(DailyUpdate(character))}};
}

// All of the day's daily tasks finished at once (30371) for their ingots:
// the ingots left (35153), then the current one handed in with its rewards
// (HandInDaily) and the day's count at its total from then on. Refused once
// the day's tasks are all done, or when the ingots do not pay.
Messages FinishAllDaily(nettest::SGameScript& script, SSampleCharacter& character, const SampleBagGain& gain) {
  if (character.m_DailyAllFinished) return {SampleRefusal("今日任务已经全部完成。")};
  if (script.character.ingots < kFinishAllDailyTasksIngots) return {SampleRefusal("没有足够的元宝完成任务！")};
  script.character.ingots -= kFinishAllDailyTasksIngots;
  character.m_DailyAllFinished = true;
  Messages answer = {SampleSilverUpdate(script, script.silver)};
  if (!DailyHandedIn(character)) {
    character.m_TasksAccepted.insert(kDailyTaskID);
    character.m_DailyKills = kDailyTaskKills;
    for (auto& paid : HandInDaily(script, character, gain)) answer.push_back(std::move(paid));
  }
  return answer;
}

// A bandit driven off (the encounter's bandit or its chief, a camp's
// monster): the character counts it, and the daily task under way (35353).
void CountBandit(SSampleCharacter& character, Messages& answer) {
  ++character.m_MonstersBeaten;
  if (character.m_TasksAccepted.count(kDailyTaskID) == 0 || character.m_DailyKills >= kDailyTaskKills) return;
  ++character.m_DailyKills;
  answer.emplace_back(NMSG_GS_C_UpdateTaskInfo, ServerPayload(DailyUpdate(character)));
}

}  // namespace

SampleTalkAnswer AddSampleChiefTalk(nettest::SGameScript& script, const SampleCharacters& characters) {
  script.replies[NMSG_C_GS_HandInTask] = [characters](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SCC2GS_BaseTaskInfo request;
    SSampleCharacter& character = characters->Of(current);
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "hand in", __FILE__, __LINE__) ||
        request.m_TaskID != kMainTaskID || character.m_TasksDone.count(kMainTaskID) != 0) {
      return Messages();
    }
    character.m_TasksDone.insert(kMainTaskID);
    SGS2CC_BaseTaskInfo removed;
    removed.m_Form = 1;
    removed.m_Task.m_TaskID = kMainTaskID;
    return Messages{{NMSG_GS_C_RemoveTask, ServerPayload(removed)}};
  };
  script.replies[NMSG_C_GS_AcceptTask] = [characters](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SCC2GS_BaseTaskInfo request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "accept", __FILE__, __LINE__)) {
      return Messages();
    }
    Messages answer;
    // The tasks the sample offers are kept as accepted and join the task list.
    if (request.m_TaskID == kSideTaskID || request.m_TaskID == kDailyTaskID) {
      SSampleCharacter& character = characters->Of(current);
      character.m_TasksAccepted.insert(request.m_TaskID);
      SGS2CCBaseTaskInfoList list;
      for (const SGS2CC_BaseTaskInfo& task : AcceptedTasks(character)) {
        if (task.m_Task.m_TaskID == request.m_TaskID) list.m_Tasks.push_back(task);
      }
      answer.emplace_back(NMSG_GS_C_BaseTaskInfoList, ServerPayload(list));
    }
    SGS2CC_UpdateTaskInfo update;
    update.m_TaskID = request.m_TaskID;
    update.m_State = 2;
    update.m_GoalKind = 1;
    if (request.m_TaskID == kDailyTaskID) update = DailyUpdate(characters->Of(current));
    answer.emplace_back(NMSG_GS_C_UpdateTaskInfo, ServerPayload(update));
    return answer;
  };
  constexpr uint32_t chief = kMapFigureObject + static_cast<uint32_t>(kVillageChiefFigure.m_nRefreshID);
  return [characters](const nettest::SGameScript& current) {
    SGS2CCNpcInfo info;
    info.m_NpcObjectID = chief;
    if (characters->Of(current).m_TasksDone.count(kMainTaskID) == 0) info.m_Offers.push_back(HandInOffer());
    info.m_Offers.push_back(ShopOffer());
    return Messages{{NMSG_GS_C_NpcInfo, ServerPayload(info)}};
  };
}

void AddSampleTasks(nettest::SGameScript& script, const SampleCharacters& characters, const SampleBagGain& gain) {
  script.finishTaskIngots = {kFinishDailyTaskIngots, kFinishAllDailyTasksIngots};
  // Every built map brings the task list as it stands: the main task until
  // it is handed in, the hunter's task once accepted; and the hunter's task
  // offered until then.
  script.onSceneBuilt = [previous = script.onSceneBuilt, characters](nettest::SGameScript& built, Messages& messages) {
    if (previous) previous(built, messages);
    const SSampleCharacter& character = characters->Of(built);
    SGS2CCBaseTaskInfoList list;
    if (character.m_TasksDone.count(kMainTaskID) == 0) list.m_Tasks.push_back(MainTask());
    for (const SGS2CC_BaseTaskInfo& task : AcceptedTasks(character)) list.m_Tasks.push_back(task);
    messages.emplace_back(NMSG_GS_C_BaseTaskInfoList, ServerPayload(list));
    SGS2CCanAcceptTask offers;
    if (character.m_TasksAccepted.count(kSideTaskID) == 0) offers.m_Offers = {Offer(kSideTaskID, 1, SideTaskRow())};
    messages.emplace_back(NMSG_GS_C_CanAcceptTask, ServerPayload(offers));
  };
  // The daily task's 领取 once its bandits are driven off hands it in; once
  // handed in, it is refused.
  script.replies[NMSG_C_GS_AcceptTask] = [accept = script.replies[NMSG_C_GS_AcceptTask], characters, gain](
                                             nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SCC2GS_BaseTaskInfo request;
    SSampleCharacter& character = characters->Of(current);
    if (ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "hand in", __FILE__, __LINE__) &&
        request.m_TaskID == kDailyTaskID && character.m_TasksAccepted.count(kDailyTaskID) != 0 &&
        DailyState(character) == 5) {
      return HandInDaily(current, character, gain);
    }
    return accept(current, msg);
  };
  // Finishing the daily task at once, or all of the day's, for ingots.
  script.replies[NMSG_C_GS_FinishTaskNow] = [characters](nettest::SGameScript& current, const nettest::SClientMsg&) {
    return FinishDailyNow(current, characters->Of(current));
  };
  script.replies[NMSG_C_GS_FinishAllDayTasks] = [characters, gain](nettest::SGameScript& current,
                                                                   const nettest::SClientMsg&) {
    return FinishAllDaily(current, characters->Of(current), gain);
  };
  // The daily task is offered (1) until the player accepts it, under way (2)
  // from then on, to be handed in (5) at three bandits; once handed in there
  // is none left today.
  script.replies[NMSG_C_GS_DayTaskList] = [characters](nettest::SGameScript& current, const nettest::SClientMsg&) {
    const SSampleCharacter& character = characters->Of(current);
    const uint8_t state = character.m_TasksAccepted.count(kDailyTaskID) != 0 ? DailyState(character) : 1;
    SGS2CCanAcceptTask daily;
    if (!DailyHandedIn(character)) daily.m_Offers = {Offer(kDailyTaskID, state, DailyRow())};
    SGS2CCDayTaskCount count;
    count.m_DoneToday = character.m_DailyAllFinished
                            ? static_cast<uint8_t>(kDailyTasksTotal)
                            : static_cast<uint8_t>(kDailyTasksDone + (DailyHandedIn(character) ? 1 : 0));
    count.m_DailyTotal = kDailyTasksTotal;
    return Messages{{NMSG_GS_C_DayTasks, ServerPayload(daily)},
                    {NMSG_GS_C_DayTaskCount, ServerPayload(count)},
                    DailyRewards()};
  };
}

void AddSampleDailyTaskKills(nettest::SGameScript& script, const SampleCharacters& characters) {
  // A blow that fells the encounter's bandit or its chief (its death, 37183).
  const auto damage = script.replies.find(NMSG_C_GS_SYNC_Damage);
  if (damage != script.replies.end()) {
    damage->second = [answer = damage->second, characters](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
      Messages replies = answer(current, msg);
      for (size_t i = 0, n = replies.size(); i < n; ++i) {
        if (replies[i].first != NMSG_GS_C_SYNC_ObjState) continue;
        SRefreshObjState state;
        const nettest::Bytes& payload = replies[i].second;
        if (ReadFromSerializeBufferEx(state, payload.data(), payload.size(), "death", __FILE__, __LINE__) &&
            (state.m_ObjID == kEncounterObject || state.m_ObjID == kEncounterObject + 1)) {
          CountBandit(characters->Of(current), replies);
        }
      }
      return replies;
    };
  }
  // A monster of a mission the client reports killed (32220): a bandit of
  // the camp.
  script.replies[NMSG_C_GS_SYNC_KillReport] = [characters](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SSimpleComMsg kill;
    uint32_t kind = 0;
    Messages answer;
    if (ReadFromSerializeBufferEx(kill, msg.payload.data(), msg.payload.size(), "kill", __FILE__, __LINE__) &&
        kill.GetULong(2, kind) && (kind == static_cast<uint32_t>(kMonsters[0]) || kind == static_cast<uint32_t>(kMonsters[1]))) {
      CountBandit(characters->Of(current), answer);
    }
    return answer;
  };
}

/*
 * Serialises tasks, their progress and the task actions, where a form or kind byte sent ahead
 * decides which fields follow. That byte is read into its member before it is tested, so the same
 * code serves both directions. A whole task nests its text part and then its goal data, whose
 * shape depends on the goal kind. Fields that a form leaves out keep their values on reading.
 */
#include "game/protocol/TaskRecords.h"

#include <ctime>

#include "game/protocol/WireFields.h"

namespace {

// How the goal data of one goal kind travels: an optional leading byte, then
// `groups` groups of `columns` ulong values and, with `byte`, one uchar each.
struct SGoalLayout {
  bool lead;
  int groups;
  int columns;
  bool byte;
};

// Gives the shape for goal kinds that travel in groups. The widest shapes, 5 groups and 4 columns,
// fill the bounds of STaskGoalData::m_Columns, so a larger one needs larger arrays. An unlisted
// kind has no groups and carries nothing.
SGoalLayout GoalLayoutOf(uint8_t goalKind) {
  switch (goalKind) {
    case 4:
    case 5:
      return {true, 5, 2, false};
    case 6:
      return {true, 2, 2, false};
    case 7:
      return {false, 5, 2, true};
    case 8:
      return {false, 1, 2, true};
    case 9:
    case 17:
      return {false, 2, 4, false};
    case 10:
      return {false, 3, 2, false};
    case 11:
      return {false, 5, 2, false};
    case 12:
      return {false, 1, 3, false};
    case 13:
      return {false, 2, 3, true};
    case 16:
      return {false, 1, 2, false};
    default:
      return {false, 0, 0, false};
  }
}

// Goal kind 2 carries pairs the client does not keep: it reads past them and
// writes none.
void SerializeDroppedPairs(CSerializer& ar) {
  uint8_t count = 0;
  if (ar.IsStoring()) {
    ar << count;
    return;
  }
  if (!ReadArchiveCount(ar, count, UINT8_MAX)) {
    return;
  }
  // The pairs are read only to move the archive past them; otherwise the next task of a list would
  // start inside this one.
  for (int i = 0; i < count; ++i) {
    uint32_t first = 0;
    uint32_t second = 0;
    ar >> first >> second;
  }
}

void SerializeGoal(CSerializer& ar, uint8_t goalKind, STaskGoalData& goal) {
  if (goalKind == 2) {
    SerializeDroppedPairs(ar);
    return;
  }
  if (goalKind >= kFirstCountedGoal && goalKind <= kLastCountedGoal) {
    SerializeFields(ar, goal.m_RequiredCount, goal.m_CurrentCount);
    return;
  }
  const SGoalLayout layout = GoalLayoutOf(goalKind);
  if (layout.lead) {
    SerializeValue(ar, goal.m_Lead);
  }
  // Values travel group by group although they are stored by column. Kind 13 sends
  // m_Columns[0][0], [1][0], [2][0] and m_Bytes[0], then the same for group 1.
  for (int group = 0; group < layout.groups; ++group) {
    for (int column = 0; column < layout.columns; ++column) {
      SerializeValue(ar, goal.m_Columns[column][group]);
    }
    if (layout.byte) {
      SerializeValue(ar, goal.m_Bytes[group]);
    }
  }
}

}  // namespace

void SExeclBaseTaskInfo_ToC::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Form);
  if (m_Form == 2) {
    SerializeFields(ar, m_TaskName, m_ShortText1, m_ShortText2);
    return;
  }
  if (m_Form != 1 && m_Form != 3) {
    return;
  }
  SerializeFields(ar, m_TaskName, m_Description, m_ThirdText, m_OfferTalk, m_ExpReward, m_SilverReward, m_ExtraValue,
                   m_TargetNpc, m_PlaceForm);
  // On reading, the call above has just filled m_PlaceForm, so it must stay ahead of this test.
  if (m_PlaceForm == 2) {
    SerializeFields(ar, m_SceneNpc, m_TaskScene);
  }
  SerializeValue(ar, m_ClosingByte);
}

// Clear assigns a fresh object, so it takes the current time again as well.
SGLBaseTaskInfo::SGLBaseTaskInfo() : m_Time(static_cast<long long>(std::time(nullptr))) {}

void SGLBaseTaskInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_TaskID, m_State, m_Byte2, m_Time, m_GoalKind, m_Value, m_Desc);
  // The goal data carries no tag of its own: m_GoalKind has to be read before this call, as it
  // tells how much follows.
  SerializeGoal(ar, m_GoalKind, m_Goal);
}

void SGS2CC_BaseTaskInfo::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Form);
  if (m_Form == 0) {
    m_Task.Serialize(ar);
  } else if (m_Form == 1) {
    SerializeValue(ar, m_Task.m_TaskID);
  } else if (m_Form == 2) {
    SerializeFields(ar, m_Task.m_TaskID, m_Byte);
  }
}

void SGS2CCBaseTaskInfoList::Serialize(CSerializer& ar) {
  if (!ar.IsStoring()) m_Tasks.clear();
  SerializeList<int>(ar, m_Tasks);
}

void SGS2CC_UpdateTaskInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_TaskID, m_State, m_GoalKind);
  // The counts are int here but uint8_t in STaskGoalData, so one above 255 does not fit into a
  // task's goal.
  if (m_GoalKind >= kFirstCountedGoal && m_GoalKind <= kLastCountedGoal) {
    SerializeFields(ar, m_RequiredCount, m_CurrentCount);
  }
}

void SGS2CCDayTaskCount::Serialize(CSerializer& ar) { SerializeFields(ar, m_DoneToday, m_DailyTotal); }

void SCC2GS_BaseTaskInfo::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Form);
  // Forms 0 and 1 share members but order them differently: the task id is first in form 0 and
  // third in form 1.
  switch (m_Form) {
    case 0:
      SerializeFields(ar, m_TaskID, m_ActionFlag, m_NpcObjectID, m_Value64, m_Value);
      break;
    case 1:
      SerializeFields(ar, m_NpcTableID, m_NpcObjectID, m_TaskID, m_Value, m_Byte);
      break;
    case 2:
      SerializeValue(ar, m_TaskID);
      break;
    case 3:
      SerializeFields(ar, m_TaskID, m_Byte);
      break;
    default:
      break;
  }
}

/*
 * Checks the task, story, offer and big-hero records, many of which have a byte such as the goal
 * kind or the form that decides what fields follow. ReadsBackTheSame reads given bytes, expects
 * the same bytes when writing, and hands back the record for field checks. One goal kind does not
 * survive that round trip and has a test of its own. The last test makes sure that reading into a
 * used record replaces its list.
 */
#include <gtest/gtest.h>

#include "game/protocol/BigHeroRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

// A task's fixed head: id 7, state 2, byte 2 1, time 1000, the goal kind,
// value 9, and a description of form 0.
Bytes TaskHead(uint8_t goalKind) { return Cat({U32(7), U8(2), U8(1), I64(1000), U8(goalKind), U32(9), U8(0)}); }

// Kinds in one row share a layout, given as one letter per field: B for a byte, L for a 32-bit
// value. Kind 2 has no row, because what it reads is not written back.
TEST(TaskRecords, EveryGoalKindCarriesItsGoalData) {
  const struct {
    std::vector<int> kinds;
    std::string goal;
  } cases[] = {
      {{0, 1, 3, 14, 15, 18, 19, 20, 38, 200, 255}, ""},
      {{4, 5}, "BLLLLLLLLLL"},
      {{6}, "BLLLL"},
      {{7}, "LLBLLBLLBLLBLLB"},
      {{8}, "LLB"},
      {{9, 17}, "LLLLLLLL"},
      {{10}, "LLLLLL"},
      {{11}, "LLLLLLLLLL"},
      {{12}, "LLL"},
      {{13}, "LLLBLLLB"},
      {{16}, "LL"},
      {{21, 22, 30, 36, 37}, "BB"},
  };
  for (const auto& c : cases) {
    for (int kind : c.kinds) {
      SCOPED_TRACE(kind);
      const SGLBaseTaskInfo task =
          ReadsBackTheSame<SGLBaseTaskInfo>(Cat({TaskHead(static_cast<uint8_t>(kind)), Pattern(c.goal)}));
      EXPECT_EQ(task.m_TaskID, 7u);
      EXPECT_EQ(task.m_Time, 1000);
      EXPECT_EQ(task.m_GoalKind, kind);
    }
  }
}

TEST(TaskRecords, GroupsAreKeptColumnByColumn) {
  const SGLBaseTaskInfo triples = ReadsBackTheSame<SGLBaseTaskInfo>(Cat({TaskHead(7), Pattern("LLBLLBLLBLLBLLB")}));
  // Pattern numbers its fields from 1; an L holds its number times 1000 and a B the number itself.
  // For i = 1 the group is fields 4, 5 and 6, so 4000, 5000 and 6.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(triples.m_Goal.m_Columns[0][i], (3u * i + 1) * 1000);
    EXPECT_EQ(triples.m_Goal.m_Columns[1][i], (3u * i + 2) * 1000);
    EXPECT_EQ(triples.m_Goal.m_Bytes[i], 3 * i + 3);
  }
  // A counted goal carries the required count before the current one, each in a byte.
  const SGLBaseTaskInfo counted = ReadsBackTheSame<SGLBaseTaskInfo>(Cat({TaskHead(25), U8(10), U8(4)}));
  EXPECT_EQ(counted.m_Goal.m_RequiredCount, 10);
  EXPECT_EQ(counted.m_Goal.m_CurrentCount, 4);
  const SGLBaseTaskInfo pairs = ReadsBackTheSame<SGLBaseTaskInfo>(Cat({TaskHead(6), Pattern("BLLLL")}));
  EXPECT_EQ(pairs.m_Goal.m_Lead, 1);
  EXPECT_EQ(pairs.m_Goal.m_Columns[0][1], 4000u);
  EXPECT_EQ(pairs.m_Goal.m_Columns[1][1], 5000u);
}

TEST(TaskRecords, GoalKindTwoPairsAreReadAndDropped) {
  SGS2CCBaseTaskInfoList list;
  // Goal data of kind 2: a count of 3, then three pairs. The second entry follows directly, so its
  // id 55 comes out right only if the pairs were read to their end.
  const Bytes task = Cat({U8(0), TaskHead(2), U8(3), Pattern("LLLLLL")});
  const Bytes next = Cat({U8(1), U32(55)});
  ASSERT_TRUE(Read(list, Cat({I32(2), task, next})));
  ASSERT_EQ(list.m_Tasks.size(), 2u);
  EXPECT_EQ(list.m_Tasks[1].m_Task.m_TaskID, 55u);
  // On writing, the pairs are gone and their count is 0.
  EXPECT_EQ(Write(list), Cat({I32(2), U8(0), TaskHead(2), U8(0), next}));
}

TEST(TaskRecords, DescriptionFormsCarryTheirTexts) {
  const Bytes full = Cat({Str("name"), Str("desc"), Str("third"), Str("talk"), I32(50), I32(60), U32(1), U32(2)});
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"form 2: name and two short texts", Cat({U8(2), Str("name"), Str("s1"), Str("s2")})},
      {"form 1 without a scene", Cat({U8(1), full, U8(0), U8(9)})},
      {"form 3 in a mission scene", Cat({U8(3), full, U8(2), U32(300), U32(400), U8(9)})},
      {"form 0: nothing", U8(0)},
      {"form 4: nothing", U8(4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReadsBackTheSame<SExeclBaseTaskInfo_ToC>(c.bytes);
  }
  // Picks form 3 by position, so the order of the cases matters here and for form 2 below. The
  // scene byte 2 brings the two ids 300 and 400, which form 1 with its 0 goes without.
  const auto scene = ReadsBackTheSame<SExeclBaseTaskInfo_ToC>(cases[2].bytes);
  EXPECT_EQ(scene.m_OfferTalk, "talk");
  EXPECT_EQ(scene.m_SilverReward, 60);
  EXPECT_EQ(scene.m_TargetNpc, 2u);
  EXPECT_EQ(scene.m_SceneNpc, 300u);
  EXPECT_EQ(scene.m_TaskScene, 400u);
  const auto form2 = ReadsBackTheSame<SExeclBaseTaskInfo_ToC>(cases[0].bytes);
  EXPECT_EQ(form2.m_ShortText2, "s2");
}

// Kinds 21 and 37 carry counts while their neighbours 20 and 38 do not. Here the counts are
// 32-bit, where the task record itself uses bytes.
TEST(TaskRecords, TaskUpdateCarriesCountsOnlyForCountedGoals) {
  for (int kind : {20, 38, 0}) {
    ReadsBackTheSame<SGS2CC_UpdateTaskInfo>(Cat({U32(5), U8(2), U8(static_cast<uint8_t>(kind))}));
  }
  for (int kind : {21, 37}) {
    const auto update =
        ReadsBackTheSame<SGS2CC_UpdateTaskInfo>(Cat({U32(5), U8(2), U8(static_cast<uint8_t>(kind)), I32(8), I32(3)}));
    EXPECT_EQ(update.m_RequiredCount, 8);
    EXPECT_EQ(update.m_CurrentCount, 3);
  }
}

// Form 0 holds a whole task, 1 an id, 2 an id and a byte, and 3 nothing after the form byte.
TEST(TaskRecords, TaskFormsFillTheKeptTask) {
  const auto whole = ReadsBackTheSame<SGS2CC_BaseTaskInfo>(Cat({U8(0), TaskHead(1)}));
  EXPECT_EQ(whole.m_Task.m_State, 2);
  const auto idOnly = ReadsBackTheSame<SGS2CC_BaseTaskInfo>(Cat({U8(1), U32(44)}));
  EXPECT_EQ(idOnly.m_Task.m_TaskID, 44u);
  const auto idAndByte = ReadsBackTheSame<SGS2CC_BaseTaskInfo>(Cat({U8(2), U32(45), U8(6)}));
  EXPECT_EQ(idAndByte.m_Byte, 6);
  ReadsBackTheSame<SGS2CC_BaseTaskInfo>(U8(3));
}

TEST(TaskRecords, TaskActionFormsSendTheirFields) {
  SCC2GS_BaseTaskInfo accept;
  accept.m_TaskID = 12;
  accept.m_ActionFlag = 1;
  accept.m_NpcObjectID = 99;
  accept.m_Value = 0xFFFFFFFF;
  EXPECT_EQ(Write(accept), Cat({U8(0), U32(12), U8(1), U32(99), U64(0), U32(0xFFFFFFFF)}));

  SCC2GS_BaseTaskInfo handIn;
  handIn.m_Form = 1;
  handIn.m_NpcTableID = 3;
  handIn.m_NpcObjectID = 4;
  handIn.m_TaskID = 5;
  EXPECT_EQ(Write(handIn), Cat({U8(1), U32(3), U32(4), U32(5), U32(0), U8(0)}));

  // One record goes through three forms; it keeps its fields, but each form writes only its own,
  // and form 4 just the form byte.
  SCC2GS_BaseTaskInfo two;
  two.m_Form = 2;
  two.m_TaskID = 6;
  EXPECT_EQ(Write(two), Cat({U8(2), U32(6)}));
  two.m_Form = 3;
  two.m_Byte = 7;
  EXPECT_EQ(Write(two), Cat({U8(3), U32(6), U8(7)}));
  two.m_Form = 4;
  EXPECT_EQ(Write(two), U8(4));
}

// The big-hero requests name no default: their ids start at 0.
TEST(TaskRecords, BigHeroRequestsStartWithZeroIds) {
  SCC2GS_AskBigHeroFight fight;
  SCC2GS_UseHeroExpItem learn;
  S_C_GS_GoToHeroItemMisson go;
  EXPECT_EQ(Write(fight), U32(0));
  EXPECT_EQ(Write(learn), Cat({U32(0), U32(0)}));
  EXPECT_EQ(Write(go), U32(0));
}

// Reads an empty list into a record holding two entries: none may be left.
template <class T, class List>
void ExpectReadReplacesList(List T::*list) {
  T empty;
  const Bytes bytes = Write(empty);
  T record;
  (record.*list).resize(2);
  // A read that appended would leave the two old entries in place.
  ASSERT_TRUE(Read(record, bytes));
  EXPECT_TRUE((record.*list).empty());
}

// Each member pointer fixes both the record type and the list type, so one helper serves all of
// these records.
TEST(TaskRecords, ReadingAListRecordReplacesItsEntries) {
  ExpectReadReplacesList(&SGS2CCBaseTaskInfoList::m_Tasks);
  ExpectReadReplacesList(&SGS2CCanAcceptTask::m_Offers);
  ExpectReadReplacesList(&SGS2CCNpcInfo::m_Offers);
  ExpectReadReplacesList(&SAllBigHeroInfo::m_Heroes);
  ExpectReadReplacesList(&SExcelGutTalkTableListInfo::m_Lines);
}

}  // namespace

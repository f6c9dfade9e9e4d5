/*
 * Answers the client's big hero requests from one hero list that lives as long as the handlers
 * holding it. The starting list and the chapter offer are queued with the scene's messages;
 * learning and inviting then change the list under its mutex and send it back whole, so the client
 * never has to merge a change. Chapter requests share their message number with the stage map, so
 * that handler is wrapped and must already be registered.
 */
#include "tools/sample/servers/SampleGameBigHeroes.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/net/ArchiveContainers.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/BigHeroRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameStages.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleStageDialog.h"
#include "tools/sample/tree/SampleTables.h"

using namespace sample;

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// Goes in the star field of a mission, where 3 and 1 are real results, to mark it as locked.
constexpr uint8_t kLockedHeroMission = 255;
constexpr uint16_t kHeroFreeRuns = 3;
constexpr uint8_t kLearned = 1;
constexpr int kHeroCount = static_cast<int>(std::size(kBigHeroes));

// The bag's potion, which every hero learns with.
SGLItemInfo LearningItem() {
  // Has the same item id as the bag's potion stack, 105, which makes the ExcelID 30105. The stack
  // count here is 1, not the bag's count.
  SGLItemInfo item;
  item.m_ItemID = kPotionID;
  item.m_ExcelID = 30000 + static_cast<uint32_t>(kPotionID);
  item.m_Kind = kItemKind_Goods;
  item.m_Icon = static_cast<uint32_t>(kPotionIcon);
  item.m_StackCount = 1;
  item.m_Quality = 2;
  item.m_strName = UTF8ToGB18030("金疮药");
  item.m_strItemText = UTF8ToGB18030("[color=ff8040ff]大侠学艺所需的道具。[/color]");
  return item;
}

// The heroes' list (35375) with the learning items in the full item form.
struct SServerBigHeroes {
  // Serves writing only: the count comes from the list already held and nothing resizes it, so a
  // reading archive would not fill it.
  void Serialize(CSerializer& ar) {
    auto count = static_cast<int>(m_All.m_Heroes.size());
    ar << count;
    for (SBigHeroInfo& hero : m_All.m_Heroes) {
      // The order of these fields is the wire order, with the item last; moving one shifts
      // everything the client reads after it.
      SerializeFields(ar, hero.m_HeroID, hero.m_Befriended, hero.m_InBattle, hero.m_Level, hero.m_Exp, hero.m_Bonus1,
                      hero.m_Bonus2, hero.m_Bonus3, hero.m_ExpToNextLevel);
      WriteServerItem(ar, hero.m_LearnItem);
    }
  }

  // Held by value, so building the record copies the list and serializing works on the copy.
  SAllBigHeroInfo m_All;
};

// The index decides the state: hero 0 starts at level 3 with 50 experience and bonuses 10, 20 and
// 5; hero 1 at level 2 with 50, bonuses 11, 21 and 6, and in battle; hero 2 at level 0 with none.
SAllBigHeroInfo StartingHeroes() {
  SAllBigHeroInfo all;
  for (int i = 0; i < kHeroCount; ++i) {
    SBigHeroInfo hero;
    hero.m_HeroID = static_cast<uint32_t>(kBigHeroes[i]);
    hero.m_Befriended = i < 2 ? 1 : 0;
    hero.m_InBattle = i == 1 ? 1 : 0;
    hero.m_Level = static_cast<uint8_t>(i < 2 ? 3 - i : 0);
    hero.m_Exp = i < 2 ? 50 : 0;
    hero.m_ExpToNextLevel = 200;
    hero.m_Bonus1 = static_cast<uint16_t>(10 + i);
    hero.m_Bonus2 = static_cast<uint16_t>(20 + i);
    hero.m_Bonus3 = static_cast<uint16_t>(5 + i);
    hero.m_LearnItem = LearningItem();
    all.m_Heroes.push_back(hero);
  }
  return all;
}

// The mutex guards the list once replies can run. The list fills itself on construction, so a new
// object is ready to send.
struct SHeroes {
  std::mutex m_Mutex;
  SAllBigHeroInfo m_All = StartingHeroes();
};

// The pointer leads into the vector, so the caller must hold the mutex while using it and must not
// add or remove heroes meanwhile. Null means no hero has the id.
SBigHeroInfo* FindHero(SAllBigHeroInfo& all, uint32_t id) {
  for (SBigHeroInfo& hero : all.m_Heroes) {
    if (hero.m_HeroID == id) return &hero;
  }
  return nullptr;
}

// The upper bound is exclusive: with three heroes from chapter 81 on, 81 to 83 pass and 84 does
// not.
bool IsHeroChapter(uint32_t chapter) {
  return chapter >= static_cast<uint32_t>(kFirstBigHeroChapter) &&
         chapter < static_cast<uint32_t>(kFirstBigHeroChapter + kHeroCount);
}

// A hero chapter's three missions: won with three stars, with one, and locked.
SGodMissionListStruct ChapterMissions(uint32_t chapter) {
  const char* const names[] = {"初试身手", "再战强敌", "决战大侠"};
  const uint8_t stars[] = {3, 1, kLockedHeroMission};
  SGodMissionListStruct list;
  list.m_ChapterID = chapter;
  for (uint32_t i = 0; i < 3; ++i) {
    SGodMissionInfo mission;
    // Each chapter has a block of ten ids: chapter 82's second mission is 80001 + 10 * 1 + 1 =
    // 80012. The chapter must have passed IsHeroChapter, since a lower one would wrap the unsigned
    // subtraction.
    mission.m_MissionID = kFirstBigHeroMission + 10 * (chapter - static_cast<uint32_t>(kFirstBigHeroChapter)) + i;
    mission.m_Name = UTF8ToGB18030(names[i]);
    mission.m_HeadPicture = SampleStageHeadName(i);
    mission.m_Stars = stars[i];
    mission.m_RunsToday = static_cast<uint16_t>(i);
    mission.m_FreeRuns = kHeroFreeRuns;
    mission.m_Drops = {LearningItem()};
    list.m_Missions.push_back(mission);
  }
  return list;
}

SNpcTakeInfo ChapterOffer() {
  SNpcTakeInfo offer;
  offer.m_Kind = SGS2CCNpcInfo::kMissionOffer;
  offer.m_Mission.m_Value = 1;
  for (int i = 0; i < kHeroCount; ++i) {
    offer.m_Mission.m_Chapters.push_back({static_cast<uint32_t>(kFirstBigHeroChapter + i), 0});
  }
  return offer;
}

}  // namespace

void AddSampleBigHeroes(nettest::SGameScript& script) {
  auto heroes = std::make_shared<SHeroes>();
  SGS2CCNpcInfo chapters;
  chapters.m_Offers.push_back(ChapterOffer());
  // No reply runs yet: the fresh state is read without its lock.
  script.sceneMessages.emplace_back(NMSG_GS_C_AllBigHeroInfo, ServerPayload(SServerBigHeroes{heroes->m_All}));
  script.sceneMessages.emplace_back(NMSG_GS_C_NpcBigHero, ServerPayload(chapters));
  script.replies[NMSG_C_GS_UseHeroExpItem] = [heroes](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SCC2GS_UseHeroExpItem request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "learn", __FILE__, __LINE__)) {
      return Messages();
    }
    // Held until the reply is built, so the list sent is the one this request left behind.
    std::lock_guard<std::mutex> lock(heroes->m_Mutex);
    SBigHeroInfo* hero = FindHero(heroes->m_All, request.m_HeroID);
    if (hero == nullptr) return Messages();
    // Adds 50 a time, taking hero 0 from 50 to 100 on the first request; level and bonuses stay as
    // they are.
    hero->m_Exp += kBigHeroLearnExp;
    SGS2CC_UseHeroExpItemRt result;
    result.m_HeroID = request.m_HeroID;
    result.m_ItemID = request.m_ItemID;
    result.m_Result = kLearned;
    return Messages{{NMSG_GS_C_UseHeroExpItemRt, ServerPayload(result)},
                    {NMSG_GS_C_AllBigHeroInfo, ServerPayload(SServerBigHeroes{heroes->m_All})}};
  };
  script.replies[NMSG_C_GS_AskBigHeroFight] = [heroes](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SCC2GS_AskBigHeroFight request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "fight", __FILE__, __LINE__)) {
      return Messages();
    }
    std::lock_guard<std::mutex> lock(heroes->m_Mutex);
    // Checked before the loop below, which would otherwise take every hero out of battle for an
    // unknown id.
    if (FindHero(heroes->m_All, request.m_HeroID) == nullptr) return Messages();
    for (SBigHeroInfo& hero : heroes->m_All.m_Heroes) hero.m_InBattle = hero.m_HeroID == request.m_HeroID ? 1 : 0;
    return Messages{{NMSG_GS_C_AllBigHeroInfo, ServerPayload(SServerBigHeroes{heroes->m_All})}};
  };
  // Copied before the entry is replaced; a reference would end up calling the new handler itself.
  // Where nothing was registered the copy is empty, which the last line of the handler tests for.
  auto stages = script.replies[NMSG_C_GS_BattleMissionZhang];
  script.replies[NMSG_C_GS_BattleMissionZhang] = [stages](nettest::SGameScript& session, const nettest::SClientMsg& msg) {
    S_C_GS_BattleMission_Zhang request;
    // A request that does not read, or names another chapter, goes on to the stage handler with
    // the untouched message.
    if (ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "chapter", __FILE__, __LINE__) &&
        IsHeroChapter(request.m_ChapterID)) {
      return Messages{{NMSG_GS_C_GodMissionList, SampleMissionListPayload(ChapterMissions(request.m_ChapterID))}};
    }
    return stages ? stages(session, msg) : Messages();
  };
}

/*
 * Registers the script's handlers for stage requests and builds the stage, offer and stamina
 * messages they answer with. Stage lists are made afresh from the chapter number, so the state
 * kept between requests is the stamina map, which the handlers that need it share through a
 * shared_ptr copied into their closures. A challenge passes through TakeSampleStamina before it
 * reports what is left; a built map and the envoy's talk report from the map as well.
 * AddSampleStamina and AddSampleStages need the same map, or their figures would disagree.
 */
#include "tools/sample/servers/SampleGameStages.h"

#include <string>
#include <vector>

#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/data/TextConvert.h"
#include "game/net/ArchiveContainers.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/servers/SampleRefusal.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleRoleDialogs.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleStageDialog.h"
#include "tools/sample/tree/SampleTables.h"

using namespace sample;

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kLockedStars = 255;
constexpr uint32_t kFirstActivityChapter = 10000;
constexpr uint16_t kFreeRuns = 3;
const char* const kStageNames[] = {"山贼前哨", "山贼营地", "山贼粮仓", "黑风寨", "山贼大寨"};

SGLItemInfo Drop(unsigned long long id, uint8_t kind, int icon, const char* nameUtf8) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_ExcelID = 40000 + static_cast<uint32_t>(id);
  item.m_Kind = kind;
  item.m_Icon = static_cast<uint32_t>(icon);
  item.m_StackCount = 1;
  item.m_Quality = 2;
  item.m_strName = UTF8ToGB18030(nameUtf8);
  return item;
}

// One stage with its drops in the full item form.
void WriteServerStage(CSerializer& ar, SGodMissionInfo& stage) {
  // The order of these calls is the wire order. The drops are preceded by a 16-bit count, while
  // the stage list around them has a 32-bit one, so the two types must not be exchanged.
  SerializeFields(ar, stage.m_Stars, stage.m_MissionID, stage.m_Name, stage.m_HeadPicture, stage.m_Level,
                  stage.m_RunsToday, stage.m_FreeRuns);
  auto drops = static_cast<uint16_t>(stage.m_Drops.size());
  ar << drops;
  for (SGLItemInfo& item : stage.m_Drops) WriteServerItem(ar, item);
  SerializeFields(ar, stage.m_Value1, stage.m_Value2);
}

// A chapter's stage list (35217).
struct SServerStageList {
  void Serialize(CSerializer& ar) {
    SerializeValue(ar, m_List.m_ChapterID);
    auto count = static_cast<uint32_t>(m_List.m_Missions.size());
    ar << count;
    for (SGodMissionInfo& stage : m_List.m_Missions) WriteServerStage(ar, stage);
  }

  SGodMissionListStruct m_List;
};

// One stage on its own (35073).
struct SServerStage {
  void Serialize(CSerializer& ar) { WriteServerStage(ar, m_Stage); }

  SGodMissionInfo m_Stage;
};

// The five stages of a chapter, numbered from the chapter's hundred: three
// stars, two stars, no free run left, and two locked ones.
SGodMissionListStruct ChapterStages(uint32_t chapter) {
  SGodMissionListStruct list;
  list.m_ChapterID = chapter;
  const uint8_t stars[] = {3, 2, 1, kLockedStars, kLockedStars};
  for (uint32_t i = 0; i < 5; ++i) {
    SGodMissionInfo stage;
    // An activity's stages stay among the activity stage ids.
    const uint32_t first = chapter >= kFirstActivityChapter ? 10000 + chapter % 100 * 10 : chapter * 100;
    // Chapter 2 starts from 200 and numbers its stages 201 to 205. Activity 10006 keeps only its
    // last two digits, 6, starts from 10060 and gets 10061 to 10065.
    stage.m_MissionID = first + 1 + i;
    stage.m_Name = UTF8ToGB18030(kStageNames[i]);
    stage.m_HeadPicture = SampleStageHeadName(i);
    stage.m_Stars = stars[i];
    // The third stage has used 3 of its 3 free runs; the others take their index, so the first two
    // show 0 and 1.
    stage.m_RunsToday = i == 2 ? kFreeRuns : static_cast<uint16_t>(i);
    stage.m_FreeRuns = kFreeRuns;
    // Five drops, one for each of the selection's drop boxes, so that no
    // box stands empty under its caption.
    stage.m_Drops = {Drop(50 + i, 1, kSwordIcon, "精钢剑"), Drop(60 + i, 1, kHelmetIcon, "铁盔"),
                     Drop(70 + i, 1, kCoatIcon, "布衣"), Drop(80 + i, 1, kRingIcon, "铁戒"),
                     Drop(90 + i, 1, kAmuletIcon, "护身符")};
    stage.m_Value1 = 120 + 30 * i;
    stage.m_Value2 = 200 + 50 * i;
    list.m_Missions.push_back(stage);
  }
  return list;
}

// The envoy's offer: the stage map's first three chapters.
SNpcTakeInfo StageOffer() {
  SNpcTakeInfo offer;
  offer.m_Kind = SGS2CCNpcInfo::kMissionOffer;
  offer.m_Mission.m_Value = 1;
  offer.m_Mission.m_Chapters = {{1, 2}, {2, 1}, {3, 0}};
  return offer;
}

nettest::Bytes Stamina(uint32_t gid, int left) {
  SActPlayerInfo update;
  update.m_UpdateType = ePlayerInfo_Fields;
  update.m_CharInfo.m_GlobalID = gid;
  // The two flags mark which fields of the partial update are filled in; a value set without its
  // flag would not be announced as changed.
  update.m_UpdateFlags.SetFlag(ePlayerField_Vigor);
  update.m_UpdateFlags.SetFlag(ePlayerField_MaxVigor);
  update.m_CharInfo.m_Vigor = left;
  update.m_CharInfo.m_MaxVigor = kSampleStamina;
  return ServerPayload(update);
}

// The whole table: each kind's stamina cost and its runs a day, none taken
// yet (kind 0 counts the runs left), and the day's arena challenges.
nettest::Bytes StaminaCosts(const SSampleVigor& vigor) {
  VigorConsumeInfo costs;
  costs.m_Selector = VigorConsumeInfo::kWholeTable;
  for (uint16_t& cost : costs.m_C) cost = kStageCost;
  for (uint16_t& runs : costs.m_E) runs = kDailyRuns;
  // Kind 0 starts at 5 because it counts down, so a full value means no run taken. The arena's
  // kind counts up from 0 with the challenges made, which is why it comes from the character's own
  // record.
  costs.m_D[0] = kDailyRuns;
  costs.m_D[kArenaVigorKind] = vigor.m_ArenaChallenges;
  return ServerPayload(costs);
}

nettest::Bytes Pair(uint32_t first, uint32_t second) {
  SSimpleComMsg msg;
  msg.AddInt(static_cast<int>(first));
  msg.AddInt(static_cast<int>(second));
  return ServerPayload(msg);
}

}  // namespace

std::optional<std::pair<uint16_t, nettest::Bytes>> TakeSampleStamina(const nettest::SGameScript& script,
                                                                      const SampleStamina& stamina) {
  // The lookup adds a character on first use with the defaults of SSampleVigor, so nothing has to
  // fill the map beforehand. The full 30 pays for six actions at 5 each; a seventh finds 0 and is
  // refused with nothing taken.
  int& left = (*stamina)[script.character.globalID].m_Stamina;
  if (left < kStageCost) return SampleRefusal("对不起，您的体力不足！");
  left -= kStageCost;
  return std::nullopt;
}

std::pair<uint16_t, nettest::Bytes> SampleStaminaLeft(const nettest::SGameScript& script, const SampleStamina& stamina) {
  const uint32_t gid = script.character.globalID;
  return {NMSG_GS_C_PlayerInfo, Stamina(gid, (*stamina)[gid].m_Stamina)};
}

std::pair<uint16_t, nettest::Bytes> SampleStaminaTable(const nettest::SGameScript& script, const SampleStamina& stamina) {
  return {NMSG_GS_C_VigorConsumeInfo, StaminaCosts((*stamina)[script.character.globalID])};
}

void AddSampleStamina(nettest::SGameScript& script, const SampleStamina& stamina) {
  // The callback already set is captured by value and runs first, so its messages stay and come
  // before the stamina. Replacing it without that call would silence whatever was installed
  // earlier. The captured shared_ptr keeps the map alive as long as the callback.
  script.onSceneBuilt = [previous = script.onSceneBuilt, stamina](nettest::SGameScript& built, Messages& messages) {
    if (previous) previous(built, messages);
    messages.push_back(SampleStaminaLeft(built, stamina));
    messages.push_back(SampleStaminaTable(built, stamina));
  };
}

SampleTalkAnswer AddSampleStages(nettest::SGameScript& script, const SampleStamina& stamina) {
  script.replies[NMSG_C_GS_BattleMissionZhang] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    S_C_GS_BattleMission_Zhang request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "chapter", __FILE__, __LINE__)) {
      return Messages();
    }
    return Messages{{NMSG_GS_C_GodMissionList, ServerPayload(SServerStageList{ChapterStages(request.m_ChapterID)})}};
  };
  script.replies[NMSG_C_GS_BattleMissionPrepare] = [stamina](nettest::SGameScript& played, const nettest::SClientMsg&) {
    // A value here is the refusal; an empty optional means the stamina is already taken. The
    // stamina reported below is therefore the reduced one, 25 after a first challenge. The request
    // isn't read, so whichever stage was chosen, the camp mission follows.
    if (auto refused = TakeSampleStamina(played, stamina)) return Messages{*refused};
    SGodBattleNew_Prepare prepare;
    prepare.m_Values.AddInt(0);
    prepare.m_Values.AddInt(kCampMission);
    return Messages{SampleStaminaLeft(played, stamina), {NMSG_GS_C_GodBattleNew_Prepare, ServerPayload(prepare)}};
  };
  script.replies[NMSG_C_GS_MISSION_BuyExtraRun] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SSimpleComMsg request;
    int stage = -1;
    // A payload that can't be read, or one without an integer at index 1, gets no answer at all,
    // so the initial -1 is never sent.
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "buy", __FILE__, __LINE__) ||
        !request.GetInt(1, stage)) {
      return Messages();
    }
    // No purchase is stored or charged here: each request is answered with a count of 1 and a next
    // price of 40, twice the base of 20.
    return Messages{{NMSG_GS_C_VIP_KeyCounter, Pair(static_cast<uint32_t>(stage), 1)},
                    {37018, nettest::Bytes()},
                    {NMSG_GS_C_MISSION_ExtraRunPrice, Pair(static_cast<uint32_t>(stage), kExtraRunPrice * 2)}};
  };
  return [stamina](const nettest::SGameScript& session) {
    SGS2CCNpcInfo info;
    info.m_NpcObjectID = kMapFigureObject + static_cast<uint32_t>(kTrialEnvoyFigure.m_nRefreshID);
    info.m_Offers.push_back(StageOffer());
    return Messages{SampleStaminaLeft(session, stamina), SampleStaminaTable(session, stamina),
                    {NMSG_GS_C_NpcInfo, ServerPayload(info)}};
  };
}

// The wrapper takes a copy of the list because its Serialize works on non-const fields, so the
// caller's list stays untouched.
nettest::Bytes SampleMissionListPayload(const SGodMissionListStruct& list) { return ServerPayload(SServerStageList{list}); }

nettest::Bytes SampleMissionInfoPayload(const SGodMissionInfo& mission) { return ServerPayload(SServerStage{mission}); }

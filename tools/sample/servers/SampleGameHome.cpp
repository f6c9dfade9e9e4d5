/*
 * Plays a home of pet slots kept in memory, one for each call of AddSampleHome and not one for
 * each character. A request is read first; then, under the lock, HomeInfo describes the whole home
 * or Act checks the action, changes one slot and answers with that slot alone. A request that
 * cannot be read, or that the slot's state does not allow, gets an empty answer and changes
 * nothing. The returned command shares the state with the home reply, so its push shows the
 * actions taken so far.
 */
#include "tools/sample/servers/SampleGameHome.h"

#include <memory>
#include <mutex>

#include "game/data/TextConvert.h"
#include "game/protocol/HomeRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleHomeDialogs.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// The bat starts at growth 3, so two feeds (7, 11) make it ripe; a planted sea horse starts at 0
// and needs three (4, 8, 12).
constexpr int kGrowthNeeded = 10;
constexpr int kFeedGrowth = 4;
constexpr int kSeaHorse = 1;
constexpr int kBat = 2;
constexpr int kCountdown = 3600;
constexpr int kHarvestSilver = 1;
constexpr int kHarvestAmount = 500;
// EmptySlot indexes this by slot without a check, so it needs an entry for each slot below
// kPetCount.
constexpr int kOpeningLevels[] = {1, 1, 30, 40, 50};

// HomeInfo and Act do not lock; their callers hold m_Mutex while they run.
struct SHomeState {
  std::mutex m_Mutex;
  SHomePetInfo m_Pets[SPlayerWishTreeInfoCmd::kPetCount];
  int m_nReleases = 3;
};

// Serves a new home and also clears a slot after a harvest or a release, which is why the flag and
// level are set again here. Act takes kind -1 as "no pet", so this relies on SHomePetInfo starting
// with that kind.
SHomePetInfo EmptySlot(int slot) {
  SHomePetInfo pet;
  pet.m_Slot = slot;
  pet.m_bFlag = slot < 2;
  pet.m_Value5 = kOpeningLevels[slot];
  return pet;
}

void Fill(SHomePetInfo& pet, int kind, int growth) {
  pet.m_PetKind = kind;
  pet.m_Growth = growth;
  pet.m_GrowthTarget = kGrowthNeeded;
  pet.m_Value7 = kCountdown;
}

std::shared_ptr<SHomeState> NewHome() {
  auto home = std::make_shared<SHomeState>();
  for (int slot = 0; slot < SPlayerWishTreeInfoCmd::kPetCount; ++slot) home->m_Pets[slot] = EmptySlot(slot);
  Fill(home->m_Pets[0], kBat, 3);
  return home;
}

// The home's whole answer (type 0) with the pets' speech range.
Messages HomeInfo(SHomeState& home) {
  SPlayerWishTreeInfoCmd info;
  info.m_Command = 0;
  info.m_bShow = true;
  info.m_bData = true;
  info.m_ReleasesLeft = home.m_nReleases;
  for (int slot = 0; slot < SPlayerWishTreeInfoCmd::kPetCount; ++slot) info.m_Pets[slot] = home.m_Pets[slot];
  SHomePetSpeekCmd speech;
  speech.m_FirstID = kFirstPetSpeech;
  speech.m_SecondID = kLastPetSpeech;
  return {{NMSG_GS_C_HomePetSpeek, ServerPayload(speech)}, {NMSG_GS_C_PlayerWishTreeInfo, ServerPayload(info)}};
}

// The answer to an action on a slot: the slot's record first.
Messages Act(SHomeState& home, const SPlayerWishTreeInfoCmd& request) {
  const int slot = request.m_Slot;
  if (slot < 0 || slot >= SPlayerWishTreeInfoCmd::kPetCount) return {};
  SHomePetInfo& pet = home.m_Pets[slot];
  SPlayerWishTreeInfoCmd answer;
  answer.m_Command = request.m_Command;
  answer.m_Slot = slot;
  switch (request.m_Command) {
    case 1:
      if (!pet.m_bFlag || pet.m_PetKind != -1) return {};
      Fill(pet, kSeaHorse, 0);
      break;
    case 2:
      if (pet.m_PetKind == -1) return {};
      // Growth is not capped at the target, so the harvest compares with "less than" and accepts
      // 11 of 10. The text names the same 4 as kFeedGrowth; the two have to change together.
      pet.m_Growth += kFeedGrowth;
      answer.m_Text2 = UTF8ToGB18030("喂养成功，成长+4");
      break;
    case 3:
      if (pet.m_PetKind == -1 || pet.m_Growth < pet.m_GrowthTarget) return {};
      pet = EmptySlot(slot);
      answer.m_HarvestKind = kHarvestSilver;
      answer.m_HarvestAmount = kHarvestAmount;
      break;
    case 4:
      // Nothing here raises the count again, so the releases last as long as this state does.
      if (pet.m_PetKind == -1 || home.m_nReleases < 1) return {};
      pet = EmptySlot(slot);
      --home.m_nReleases;
      break;
    default:
      return {};
  }
  // pet refers to the home's own slot, so this copies it after the change. The record goes to
  // index 0 whatever the slot; m_Slot tells which one it is.
  answer.m_Pets[0] = pet;
  answer.m_ReleasesLeft = home.m_nReleases;
  return {{NMSG_GS_C_PlayerWishTreeInfo, ServerPayload(answer)}};
}

Messages Rewards() {
  SHomePetRewardCmd answer;
  answer.m_Command = 1;
  SHomePetRewardItemInfo silver;
  silver.m_Kind = 0;
  silver.m_Amount = 1500;
  silver.m_Name = UTF8ToGB18030("银两");
  SHomePetRewardItemInfo gems = silver;
  gems.m_Kind = 3;
  gems.m_Amount = 2;
  gems.m_Name = UTF8ToGB18030("宝石");
  answer.m_Reward.m_Items = {silver, gems};
  return {{NMSG_GS_C_HomePetReward, ServerPayload(answer)}};
}

}  // namespace

SampleGmCommand AddSampleHome(nettest::SGameScript& script) {
  std::shared_ptr<SHomeState> home = NewHome();
  script.replies[NMSG_C_GS_PlayerWishTreeInfo] = [home](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SPlayerWishTreeInfoCmd request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "home", __FILE__, __LINE__)) {
      return Messages{};
    }
    std::lock_guard<std::mutex> lock(home->m_Mutex);
    return request.m_Command == 0 ? HomeInfo(*home) : Act(*home, request);
  };
  script.replies[NMSG_C_GS_HomePetReward] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SHomePetRewardCmd request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "rewards", __FILE__, __LINE__) ||
        request.m_Command != 1) {
      return Messages{};
    }
    return Rewards();
  };
  return [home](nettest::SGameScript&, const std::string&) {
    std::lock_guard<std::mutex> lock(home->m_Mutex);
    return HomeInfo(*home);
  };
}

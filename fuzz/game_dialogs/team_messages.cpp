// Arbitrary payloads as the team messages of the game and centre servers.
// The first byte picks the message id; the rest is its payload. The team
// system keeps its bounds: at most six pending invitations and
// applications and six member slots.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "game/dialogs/social/CClientTeam.h"
#include "game/net/NetPack.h"

namespace {

constexpr uint16_t kIds[] = {35051, 35052, 35053, 35054, 35055, 35056, 35057, 35059, 35060, 35061, 35062,
                             35063, 35065, 35066, 35067, 35069, 35070, 35071, 35072, 35073, 35074, 45251};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  CClientTeam* team = GetTeamClientSystem();
  if (data[0] == 0xFF) team->Reset();
  team->SetSelfInfo(1001, "self");
  const uint16_t id = kIds[data[0] % std::size(kIds)];
  std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + size - 1);
  auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
  header->Set(static_cast<uint32_t>(message.size()), 0, id, 0, 0);
  std::copy(data + 1, data + size, header->GetMPackData());
  team->OnRecvTeamMsg(id, header);
  if (team->GetInviteList().size() > CClientTeam::kPendingMax) std::abort();
  if (team->GetApplyList().size() > CClientTeam::kPendingMax) std::abort();
  if (team->GetTeamMemberNum() > kTeamSlotCount) std::abort();
  for (uint8_t slot = 0; slot < 8; ++slot) team->IsSlotReady(slot);
  return 0;
}

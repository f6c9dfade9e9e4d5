/*
 * Turns a fixed table of players into board records. The full list walks the table and the single
 * lookup turns a global id back into a table index, but both build their record through the same
 * helper, so the two cannot disagree. Nothing is stored between calls.
 */
#include "tools/sample/servers/SampleGamePlayers.h"

#include <iterator>

#include "game/data/TextConvert.h"

namespace {

struct SPlayer {
  const char* m_Name;
  int m_Level;
  uint32_t m_Power;
};

// By arena place: the first four above the arena's opponents of the
// character that plays, then its seven opponents.
constexpr SPlayer kPlayers[sample::kSamplePlayers] = {
    {"碧落", 30, 10200}, {"天枢", 29, 9900}, {"瑶光", 28, 9600}, {"明月", 27, 9300}, {"青云子", 20, 9000},
    {"白鹤", 21, 8700},  {"赤霄", 22, 8400}, {"玄武", 23, 8100}, {"紫电", 24, 7800}, {"流云", 25, 7500},
    {"寒星", 26, 7200}};

SCreditBoardRoleInfo Entry(uint32_t place) {
  const SPlayer& player = kPlayers[place];
  SCreditBoardRoleInfo entry;
  entry.m_ID = place;
  entry.m_Base.m_ID = sample::kFirstSamplePlayer + place;
  entry.m_Base.m_strName = UTF8ToGB18030(player.m_Name);
  entry.m_Base.m_Byte2 = static_cast<uint8_t>(place % 2);
  // Professions in turn, the arena's first opponent (place 5) of the first.
  entry.m_Base.m_Byte3 = static_cast<uint8_t>(1 + (place + 2) % 3);
  entry.m_Base.m_Short1 = static_cast<unsigned short>(player.m_Level);
  entry.m_Base.m_Value1 = 10 + place;
  entry.m_Base.m_Short2 = static_cast<unsigned short>(3 + place);
  entry.m_Base.m_Short3 = static_cast<unsigned short>(place);
  entry.m_Board.m_Value4 = player.m_Power;
  return entry;
}

}  // namespace

std::vector<SCreditBoardRoleInfo> SamplePlayers() {
  std::vector<SCreditBoardRoleInfo> players;
  for (uint32_t place = 0; place < std::size(kPlayers); ++place) players.push_back(Entry(place));
  return players;
}

// Ids 6997 to 7007 map to indexes 0 to 10. The lower bound is tested first because the unsigned
// subtraction would wrap for a smaller id. On false the caller's player is left as it was.
bool SamplePlayer(uint32_t gid, SCreditBoardRoleInfo& player) {
  if (gid < sample::kFirstSamplePlayer || gid - sample::kFirstSamplePlayer >= std::size(kPlayers)) return false;
  player = Entry(gid - sample::kFirstSamplePlayer);
  return true;
}

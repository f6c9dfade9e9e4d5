#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/ItemRecords.h"
#include "tools/sample/servers/SampleGameSkills.h"
#include "tools/sample/servers/SampleGameSouls.h"

namespace sample {
// The honour a character starts with.
inline constexpr int kSampleHonour = 37;
// The arena points a character starts with, each to be exchanged for a point
// of honour.
inline constexpr int kArenaPrize = 120;
// The activity points lottery's start: 45 points, on cell 3.
inline constexpr int kSampleLotteryPoints = 45;
inline constexpr uint16_t kSampleLotteryStartCell = 3;
}  // namespace sample

// What the sample game server keeps of each character apart from the
// others: its purse, honour and level, its bag and what its hero wears, its
// skills and fate souls, what it did with its mails, its VIP level, how far
// its guides and tasks have come, the monsters it drove off, its arena points,
// where it stands in the lottery, its monthly card and VIP packages, the
// rewards and activities it claimed, how far its queries took the site's payments and its
// accumulated recharge.
struct SSampleCharacter {
  long long m_Silver = 0;
  long long m_Ingots = 0;
  int m_Honour = sample::kSampleHonour;
  uint16_t m_Level = 0;
  std::vector<SGLItemInfo> m_Bag;
  std::vector<SGLItemInfo> m_Worn;
  // A file without skills or souls starts them as a new character does.
  SSampleSkills m_Skills;
  SSampleSouls m_Souls = StartingSampleSouls();
  std::set<unsigned long long> m_ReadMails;
  std::set<unsigned long long> m_TakenMails;  // their attachments claimed
  std::set<unsigned long long> m_DeletedMails;
  uint8_t m_Vip = 0;
  bool m_StoryTold = false;
  std::set<uint8_t> m_GuidesDone;  // the guide (tutorial) types finished
  std::set<uint32_t> m_TasksAccepted;
  std::set<uint32_t> m_TasksDone;  // handed in
  uint8_t m_DailyKills = 0;          // bandits driven off for the daily task
  bool m_DailyAllFinished = false;   // the day's daily tasks all finished for ingots
  uint32_t m_MonstersBeaten = 0;     // bandits and camp monsters driven off
  int m_ArenaPoints = sample::kArenaPrize;  // not yet exchanged for honour
  // The activity points lottery: the points, the rolls made, the cell stood
  // on and the cells of the prizes won, in order; a file without them starts
  // there too.
  int m_LotteryPoints = sample::kSampleLotteryPoints;
  uint16_t m_LotteryRolls = 0;
  uint16_t m_LotteryCell = sample::kSampleLotteryStartCell;
  std::vector<uint16_t> m_LotteryWon;
  // The monthly card: when it was bought (seconds since 1970; -1: never)
  // and its days (from 0) whose ingots were taken.
  long long m_CardBought = -1;
  std::set<uint8_t> m_CardDaysTaken;
  std::set<uint8_t> m_PackagesClaimed;  // VIP packages by index (level − 1)
  std::set<uint32_t> m_LoginDaysClaimed;  // the login-day rewards' keys
  // The dynamic activities' claims: by activity, each sub-entry's count.
  std::map<uint32_t, std::map<uint32_t, int>> m_ActivityClaims;
  bool m_CentreRewardClaimed = false;   // the reward centre's reached reward
  // The site's payments this character's queries have looked at: its own
  // among them are credited, the later ones wait for its next query.
  uint64_t m_PaymentsSeen = 0;
  int m_RechargeTotal = 0;  // the ingots of every recharge credited
};

// A character as a text file of one line a value; items in the form the
// server sends them, in hexadecimal.
std::string SampleCharacterText(const SSampleCharacter& character);
// The character a text holds; nothing for a text that is not one of
// SampleCharacterText's (an unknown line, a value out of its range, an item
// cut short).
std::optional<SSampleCharacter> ReadSampleCharacter(const std::string& text);

// The characters of the sample game server, each started the first time it
// plays and, given a data folder, kept there in a file of its own
// ("sample-character-<global id>.txt"), read when it plays first in a run. A
// file that cannot be read is left alone: its character plays from its start
// and is not kept.
class CSampleCharacters {
 public:
  // Gives a new character its starting values (the server's parts add one each).
  using Start = std::function<void(const nettest::SGameScript& script, SSampleCharacter& character)>;

  explicit CSampleCharacters(std::string folder = "") : m_Folder(std::move(folder)) {}

  void AddStart(Start start) { m_Starts.push_back(std::move(start)); }
  // The character the script plays now: kept, read from its file or started.
  SSampleCharacter& Of(const nettest::SGameScript& script);
  // Writes the character's file when it changed since it was last written:
  // a whole new file, renamed over the old, so that a killed server keeps
  // every answer given before.
  void Keep(const nettest::SGameScript& script);
  // The character's file in the data folder.
  std::string FileOf(uint32_t globalID) const;

 private:
  std::string m_Folder;
  std::vector<Start> m_Starts;
  std::map<uint32_t, SSampleCharacter> m_Characters;
  std::map<uint32_t, std::string> m_Written;  // the text each file holds
  std::set<uint32_t> m_Refused;               // their files cannot be read
};

// The characters as the server's parts share them.
using SampleCharacters = std::shared_ptr<CSampleCharacters>;

// Plays each session's character as kept: on entering, the script takes its
// purse, level and accumulated recharge; after every answer the character
// keeps what the answer changed of them, and is written out (CSampleCharacters::Keep). Added after
// every other entry hook, as the last one.
void KeepSampleCharacters(nettest::SGameScript& script, const SampleCharacters& characters);

/*
 * Keeps each character's state in memory by global id and mirrors it in a text file. Entering a
 * game reaches Of, which returns the state already in memory, reads it from the file, or runs the
 * start functions; the entry hook then copies purse, level and recharge into the script. After
 * each answer the second hook copies them back and calls Keep, which writes only when the text
 * differs from what the file is known to hold. The writer and the line reader must agree on kinds,
 * word order and line order, since one refused line rejects the whole file.
 */
#include "tools/sample/servers/SampleCharacters.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>

#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"
#include "gx/testing/FileBytes.h"
#include "tools/sample/servers/SampleFileWords.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

// One item in the form the server sends it.
struct SKeptItem {
  // Storing and reading take different routes, so what WriteServerItem writes must be what the
  // item's own Serialize reads; otherwise ReadItem refuses a saved item.
  void Serialize(CSerializer& ar) {
    if (ar.IsStoring()) {
      WriteServerItem(ar, m_Item);
    } else {
      m_Item.Serialize(ar);
    }
  }
  SGLItemInfo m_Item;
};

std::string ItemWord(const SGLItemInfo& item) {
  SKeptItem kept{item};
  // The length is passed along with the bytes, so zero bytes inside a record survive the way into
  // the string.
  const CMemoryBuffer bytes = WriteRecord(kept);
  return HexWord(std::string(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()));
}

bool ReadItem(std::istringstream& in, std::vector<SGLItemInfo>& items) {
  std::string bytes;
  if (!ReadHexWord(in, bytes)) return false;
  SKeptItem kept;
  CMemoryBuffer buffer(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  CSerializer reader;
  reader.BeginReading(buffer, true);
  kept.Serialize(reader);
  // The whole word is one item, no byte left over.
  if (reader.IsFailed() || buffer.GetRemain() != 0) return false;
  // The item is added only after every check has passed, so a refused word leaves the list as it
  // was.
  items.push_back(std::move(kept.m_Item));
  return true;
}

// A value that appears twice is accepted and simply stays once in the set.
template <class T>
bool ReadInto(std::istringstream& in, std::set<T>& values) {
  T value{};
  if (!ReadNumber(in, value)) return false;
  values.insert(value);
  return true;
}

// Read as a number so that only 0 and 1 pass; a 2 is refused instead of counting as true.
bool ReadFlag(std::istringstream& in, bool& flag) {
  uint8_t value = 0;
  if (!ReadNumber(in, value) || value > 1) return false;
  flag = value == 1;
  return true;
}

// A character being read: its skills and souls replace a new character's
// from their first line on.
struct SReading {
  // A reference: lines are read straight into the character that ReadSampleCharacter owns, while
  // the two flags last for that one reading.
  SSampleCharacter& m_Character;
  bool m_bSkills = false;
  bool m_bSouls = false;
};

// The skill-slots line must come once and before any skill line. It clears the levels a new
// character has, so the levels afterwards are exactly those in the text.
bool ReadSkills(const std::string& kind, std::istringstream& in, SReading& reading) {
  SSampleSkills& skills = reading.m_Character.m_Skills;
  if (kind == "skill-slots") {
    if (reading.m_bSkills) return false;
    reading.m_bSkills = true;
    skills.m_Levels.clear();
    // The line needs one number for each slot: too few fail here, and a number too many is found
    // by ReadEachLine as an unread word.
    for (uint32_t& slot : skills.m_Slots) {
      if (!ReadNumber(in, slot)) return false;
    }
    return true;
  }
  uint32_t id = 0;
  uint16_t level = 0;
  // emplace reports false for an id already present, so a skill listed twice refuses the text.
  return reading.m_bSkills && ReadNumber(in, id) && ReadNumber(in, level) && skills.m_Levels.emplace(id, level).second;
}

// The same order as for skills: one souls line first, which empties the starting bag and worn
// souls, then the soul-bag and soul-worn lines that fill them.
bool ReadSouls(const std::string& kind, std::istringstream& in, SReading& reading) {
  SSampleSouls& souls = reading.m_Character.m_Souls;
  if (kind == "souls") {
    if (reading.m_bSouls) return false;
    reading.m_bSouls = true;
    souls.m_Bag.clear();
    souls.m_Worn.clear();
    return ReadNumber(in, souls.m_SummonMask) && ReadNumber(in, souls.m_NextID);
  }
  if (!reading.m_bSouls) return false;
  if (kind == "soul-bag") return ReadItem(in, souls.m_Bag);
  uint8_t grid = 0;
  // A one-item list lets ReadItem serve here too; after it succeeds the list has its item, and
  // front() takes it out.
  std::vector<SGLItemInfo> worn;
  if (!ReadNumber(in, grid) || !ReadItem(in, worn)) return false;
  souls.m_Worn.emplace_back(grid, std::move(worn.front()));
  return true;
}

// Sends a line to the reader of its kind. A repeated single value such as silver overwrites the
// earlier one, while an unknown kind, or the empty kind of a blank line, reaches the final return
// and refuses the text.
bool ReadLine(const std::string& kind, std::istringstream& in, SReading& reading) {
  SSampleCharacter& c = reading.m_Character;
  if (kind == "skill-slots" || kind == "skill") return ReadSkills(kind, in, reading);
  if (kind == "souls" || kind == "soul-bag" || kind == "soul-worn") return ReadSouls(kind, in, reading);
  if (kind == "silver") return ReadNumber(in, c.m_Silver);
  if (kind == "ingots") return ReadNumber(in, c.m_Ingots);
  if (kind == "honour") return ReadNumber(in, c.m_Honour);
  if (kind == "level") return ReadNumber(in, c.m_Level);
  if (kind == "bag") return ReadItem(in, c.m_Bag);
  if (kind == "worn") return ReadItem(in, c.m_Worn);
  if (kind == "mail-read") return ReadInto(in, c.m_ReadMails);
  if (kind == "mail-taken") return ReadInto(in, c.m_TakenMails);
  if (kind == "mail-deleted") return ReadInto(in, c.m_DeletedMails);
  if (kind == "vip") return ReadNumber(in, c.m_Vip);
  if (kind == "story") return ReadFlag(in, c.m_StoryTold);
  if (kind == "guide-done") return ReadInto(in, c.m_GuidesDone);
  if (kind == "task-accepted") return ReadInto(in, c.m_TasksAccepted);
  if (kind == "task-done") return ReadInto(in, c.m_TasksDone);
  if (kind == "daily-kills") return ReadNumber(in, c.m_DailyKills);
  if (kind == "daily-all-finished") return ReadFlag(in, c.m_DailyAllFinished);
  if (kind == "monsters-beaten") return ReadNumber(in, c.m_MonstersBeaten);
  // The value is stored before its sign is tested; that does no harm because a refused line
  // discards the whole character.
  if (kind == "arena-points") return ReadNumber(in, c.m_ArenaPoints) && c.m_ArenaPoints >= 0;
  if (kind == "lottery") {
    return ReadNumber(in, c.m_LotteryPoints) && ReadNumber(in, c.m_LotteryRolls) && ReadNumber(in, c.m_LotteryCell);
  }
  if (kind == "card") return ReadNumber(in, c.m_CardBought) && c.m_CardBought >= -1;
  if (kind == "card-day") return ReadInto(in, c.m_CardDaysTaken);
  if (kind == "package-claimed") return ReadInto(in, c.m_PackagesClaimed);
  if (kind == "login-day-claimed") return ReadInto(in, c.m_LoginDaysClaimed);
  if (kind == "activity-claims") {
    uint32_t activity = 0;
    uint32_t sub = 0;
    int count = 0;
    // The map entry is touched only after all three numbers are read and the count is positive.
    // With "activity-claims 7 2 1" given twice, the second emplace finds sub-entry 2 under
    // activity 7 and refuses the text.
    return ReadNumber(in, activity) && ReadNumber(in, sub) && ReadNumber(in, count) && count > 0 &&
           c.m_ActivityClaims[activity].emplace(sub, count).second;
  }
  if (kind == "centre-claimed") return ReadFlag(in, c.m_CentreRewardClaimed);
  if (kind == "payments-seen") return ReadNumber(in, c.m_PaymentsSeen);
  if (kind == "recharge-total") return ReadNumber(in, c.m_RechargeTotal) && c.m_RechargeTotal >= 0;
  if (kind == "lottery-won") {
    uint16_t cell = 0;
    if (!ReadNumber(in, cell)) return false;
    // A list, not a set: the order of the lines and repeated cells are both kept.
    c.m_LotteryWon.push_back(cell);
    return true;
  }
  return false;
}

}  // namespace

// Each kind written here needs its branch in ReadLine, or the next run refuses the file. The
// skill-slots and souls lines must stay ahead of the lines that depend on them.
std::string SampleCharacterText(const SSampleCharacter& c) {
  std::ostringstream out;
  out << "silver " << c.m_Silver << "\ningots " << c.m_Ingots << "\nhonour " << c.m_Honour << "\nlevel " << c.m_Level
      << '\n';
  for (const SGLItemInfo& item : c.m_Bag) out << "bag " << ItemWord(item) << '\n';
  for (const SGLItemInfo& item : c.m_Worn) out << "worn " << ItemWord(item) << '\n';
  // Written even when no skill is known, because reading this line is what removes the starting
  // levels.
  out << "skill-slots";
  for (uint32_t slot : c.m_Skills.m_Slots) out << ' ' << slot;
  out << '\n';
  for (const auto& [id, level] : c.m_Skills.m_Levels) out << "skill " << id << ' ' << level << '\n';
  out << "souls " << c.m_Souls.m_SummonMask << ' ' << c.m_Souls.m_NextID << '\n';
  for (const SGLItemInfo& soul : c.m_Souls.m_Bag) out << "soul-bag " << ItemWord(soul) << '\n';
  for (const auto& [grid, soul] : c.m_Souls.m_Worn) out << "soul-worn " << int(grid) << ' ' << ItemWord(soul) << '\n';
  for (unsigned long long id : c.m_ReadMails) out << "mail-read " << id << '\n';
  for (unsigned long long id : c.m_TakenMails) out << "mail-taken " << id << '\n';
  for (unsigned long long id : c.m_DeletedMails) out << "mail-deleted " << id << '\n';
  out << "vip " << int(c.m_Vip) << "\nstory " << int(c.m_StoryTold) << '\n';
  for (uint8_t type : c.m_GuidesDone) out << "guide-done " << int(type) << '\n';
  for (uint32_t id : c.m_TasksAccepted) out << "task-accepted " << id << '\n';
  for (uint32_t id : c.m_TasksDone) out << "task-done " << id << '\n';
  out << "daily-kills " << int(c.m_DailyKills) << "\ndaily-all-finished " << int(c.m_DailyAllFinished) << '\n';
  out << "monsters-beaten " << c.m_MonstersBeaten << "\narena-points " << c.m_ArenaPoints << '\n';
  out << "lottery " << c.m_LotteryPoints << ' ' << c.m_LotteryRolls << ' ' << c.m_LotteryCell << '\n';
  for (uint16_t cell : c.m_LotteryWon) out << "lottery-won " << cell << '\n';
  out << "card " << c.m_CardBought << '\n';
  for (uint8_t day : c.m_CardDaysTaken) out << "card-day " << int(day) << '\n';
  for (uint8_t index : c.m_PackagesClaimed) out << "package-claimed " << int(index) << '\n';
  for (uint32_t key : c.m_LoginDaysClaimed) out << "login-day-claimed " << key << '\n';
  // The nested map becomes one line for each pair: activity 7 with sub-entries 2 and 5 gives two
  // lines starting "activity-claims 7". An activity without sub-entries leaves no line.
  for (const auto& [activity, claims] : c.m_ActivityClaims) {
    for (const auto& [sub, count] : claims) out << "activity-claims " << activity << ' ' << sub << ' ' << count << '\n';
  }
  out << "centre-claimed " << int(c.m_CentreRewardClaimed) << "\npayments-seen " << c.m_PaymentsSeen << '\n';
  out << "recharge-total " << c.m_RechargeTotal << '\n';
  return out.str();
}

// A value without a line keeps the default it has in SSampleCharacter, so an empty text gives a
// default character, not a failure.
std::optional<SSampleCharacter> ReadSampleCharacter(const std::string& text) {
  SSampleCharacter character;
  SReading reading{character};
  const bool read = ReadEachLine(
      text, [&reading](const std::string& kind, std::istringstream& in) { return ReadLine(kind, in, reading); });
  if (!read) return std::nullopt;
  return character;
}

std::string CSampleCharacters::FileOf(uint32_t globalID) const {
  return m_Folder + "/sample-character-" + std::to_string(globalID) + ".txt";
}

SSampleCharacter& CSampleCharacters::Of(const nettest::SGameScript& script) {
  const uint32_t id = script.character.globalID;
  const auto kept = m_Characters.find(id);
  if (kept != m_Characters.end()) return kept->second;
  // The entry is made before the file is looked at, so later calls find it whichever way it is
  // filled. References to map entries stay valid when other characters are added.
  SSampleCharacter& character = m_Characters[id];
  const std::string path = m_Folder.empty() ? std::string() : FileOf(id);
  if (!path.empty() && std::filesystem::exists(path)) {
    const std::string text = FileBytes(path);
    if (std::optional<SSampleCharacter> read = ReadSampleCharacter(text)) {
      character = std::move(*read);
      // The file's own text is remembered, not a newly made one: an unchanged character is not
      // written again, while a file lacking some lines differs from the full text and is completed
      // by the next Keep.
      m_Written[id] = text;
      return character;
    }
    // The file is left as it is: the character plays from its start, unkept.
    std::fprintf(stderr, "local servers: %s cannot be read; the character is not kept\n", path.c_str());
    m_Refused.insert(id);
  }
  // Reached for a new character and for one whose file was refused, not for one read from its
  // file. The functions run in the order they were added, so a later one sees the values set
  // before it, and one added after this point misses this character.
  for (const Start& start : m_Starts) start(script, character);
  return character;
}

void CSampleCharacters::Keep(const nettest::SGameScript& script) {
  const uint32_t id = script.character.globalID;
  if (m_Folder.empty() || m_Refused.count(id) != 0) return;
  const auto kept = m_Characters.find(id);
  if (kept == m_Characters.end()) return;
  std::string text = SampleCharacterText(kept->second);
  // For a character without a file this makes an empty text, which never equals the real one, so
  // the first Keep writes.
  std::string& written = m_Written[id];
  if (text == written) return;
  if (!WriteWholeFile(FileOf(id), text)) {
    std::fprintf(stderr, "local servers: %s cannot be written\n", FileOf(id).c_str());
    // The remembered text stays as it was, so the next Keep tries the write again.
    return;
  }
  written = std::move(text);
}

// Wraps the hooks already set: each new hook holds the former one and runs it first. Both hold a
// copy of the shared pointer, so the characters live as long as the script's hooks do.
void KeepSampleCharacters(nettest::SGameScript& script, const SampleCharacters& characters) {
  script.onEnter = [previous = script.onEnter, characters](nettest::SGameScript& entered) {
    if (previous) previous(entered);
    const SSampleCharacter& character = characters->Of(entered);
    entered.silver = character.m_Silver;
    entered.character.ingots = character.m_Ingots;
    entered.character.level = character.m_Level;
    entered.character.rechargeTotal = character.m_RechargeTotal;
  };
  script.onAnswered = [previous = script.onAnswered, characters](nettest::SGameScript& answered) {
    if (previous) previous(answered);
    SSampleCharacter& character = characters->Of(answered);
    // After an answer the script's figures win: a change an earlier hook made only to the
    // character's silver, ingots, level or recharge total is overwritten here. The copy has to
    // come before Keep, or the file would lag one answer behind.
    character.m_Silver = answered.silver;
    character.m_Ingots = answered.character.ingots;
    character.m_Level = answered.character.level;
    character.m_RechargeTotal = answered.character.rechargeTotal;
    characters->Keep(answered);
  };
}

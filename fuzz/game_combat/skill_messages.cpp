// The game server's skill messages 35501 to 35511 from whatever bytes arrive:
// the first byte picks the message, the rest is its payload. The skill system
// holds skills of a small table, so that lists, records and answers find
// rows; after each message its cool-downs run a frame and the whole manager
// must write bytes that read back into the same bytes.
#include "../FuzzBundle.h"
#include "../FuzzFrame.h"

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/net/RecordBytes.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <utility>
#include <string>

namespace {

void WriteTable(const std::string& bundle, const char* name, const std::string& text) {
  std::ofstream(bundle + kDataTableFolder + name) << text;
}

// A table line: the cells given by column, the others empty.
std::string Line(std::initializer_list<std::pair<int, const char*>> cells) {
  std::string line;
  int column = 0;
  for (const auto& [at, text] : cells) {
    for (; column < at; ++column) line += column ? "\t" : "";
    line += (column ? "\t" : "") + std::string(text);
    ++column;
  }
  return line + "\r\n";
}

bool SameBytes(const CMemoryBuffer& a, const CMemoryBuffer& b) {
  return a.GetLength() == b.GetLength() && (a.GetLength() == 0 || std::memcmp(a.GetData(), b.GetData(), a.GetLength()) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string bundle = MakeFuzzBundle("skill_messages");
  std::filesystem::create_directories(bundle + kDataTableFolder);
  // Logic rows: intonation and a cool-down; the attack interval; a channel.
  WriteTable(bundle, "SkillData.tx_",
             Line({{0, "1"}, {12, "1.5"}, {13, "3.5"}}) + Line({{0, "2"}, {13, "-1"}, {17, "1"}, {22, "2.5"}}));
  std::string templates;
  for (const char* id : {"101", "102", "9071", "9072", "9073", "9075", "9079", "50"}) {
    templates += Line({{0, id}, {7, "10"}, {8, "0"}, {27, "1"}, {29, "2"}});
  }
  WriteTable(bundle, "SkillTemplate.tx_", templates);
  GetSkillLgcInfoDataTable().LoadTableFile((std::string(kDataTableFolder) + "SkillData.txt").c_str());
  GetSkillTemplateTable().LoadTableFile((std::string(kDataTableFolder) + "SkillTemplate.txt").c_str());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  FuzzFrame frame;
  CClientSkillSystem& system = GetClientSkillSystem();
  const auto id = static_cast<uint16_t>(35501 + data[0] % 11);
  system.HandleSkillMessage(id, data + 1, static_cast<uint32_t>(size - 1));
  CGLSkillDataMng_SwardSoul& mng = system.GetSkillMng_SwardSoul();
  if (CGLSkillData_SwardSoul* skill = mng.GetCurIntonateSkill()) skill->GetLgcData();
  mng.Update(0.5f);
  const CMemoryBuffer first = WriteRecord(mng);
  CGLSkillDataMng_SwardSoul again;
  CMemoryBuffer bytes(first.GetData(), first.GetLength());
  CSerializer ar;
  ar.BeginReading(bytes, true);
  again.Serialize(ar);
  if (ar.IsFailed() || !SameBytes(WriteRecord(again), first)) std::abort();
  // The next input starts from an intonating skill of the list, when any.
  if (!mng.GetTotalSkillDataIDMap().empty()) mng.SetCurrentIntonateSkill(mng.GetTotalSkillDataIDMap().begin()->second.get());
  return 0;
}

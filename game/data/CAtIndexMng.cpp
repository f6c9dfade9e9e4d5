/*
 * Parses a binary index of ids and file names into a map and answers lookups from it. Load checks
 * the whole buffer first, the record count and then the terminator of each name, and touches the
 * map only after both passes. A refused file therefore leaves entries from earlier loads as they
 * were.
 */
#include "game/data/CAtIndexMng.h"

#include "game/data/ResourceName.h"
#include "gx/platform/GxFileUtils.h"

#include <cstring>
#include <memory>

namespace {

// 260 bytes: the id, then the name buffer, packed without padding.
constexpr unsigned long kRecordBytes = 4 + sizeof(SIndexInfo::name);

// Assembles the value byte by byte, so neither the host's byte order nor the alignment of p
// matters; bytes 1, 2, 0, 0 give 513.
int32_t ReadInt32(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

void SIndexInfo::Clear() {
  id = -1;
  std::memset(name, 0, sizeof name);
}

bool CAtIndexMng::Load(const std::string& fullPath) {
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(
      gx::GxFileUtils::sharedFileUtils()->getFileData(fullPath.c_str(), "rb", &size));
  if (!data) return false;
  // Under four bytes there is no count, and -1 forces the refusal below before size - 4 could wrap
  // around. A 524-byte file can hold two records, (524 - 4) / 260.
  const int32_t count = size < 4 ? -1 : ReadInt32(data.get());
  // A count the file cannot hold is refused whole rather than read past its end.
  if (count < 0 || static_cast<unsigned long>(count) > (size - 4) / kRecordBytes) return false;
  const unsigned char* const first = data.get() + 4;
  // This pass is separate from the copying one so that a bad last record cannot leave the earlier
  // ones half added.
  for (int32_t i = 0; i < count; ++i) {
    const unsigned char* name = first + i * kRecordBytes + 4;
    if (!std::memchr(name, '\0', sizeof SIndexInfo::name)) return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    const unsigned char* record = first + i * kRecordBytes;
    SIndexInfo info;
    info.id = ReadInt32(record);
    std::memcpy(info.name, record + 4, sizeof info.name);
    // A name that is not a plain file name could reach outside the folder.
    if (IsPlainFileName(info.name)) m_IndexMap[info.id] = info;
  }
  return true;
}

const SIndexInfo* CAtIndexMng::GetIndexInfo(int id) const {
  const auto found = m_IndexMap.find(id);
  return found == m_IndexMap.end() ? nullptr : &found->second;
}

#pragma once

#include <cstdint>
#include <map>
#include <string>

// One record of an id-to-file index (".hash" file): the id and the file name
// relative to the index's folder, NUL-terminated (at most 255 characters).
struct SIndexInfo {
  int32_t id;
  char name[256];

  SIndexInfo() { Clear(); }
  // Id -1, name all zeros.
  void Clear();
};

// An id-to-file index read from a ".hash" file: a little-endian signed 32-bit
// count, then that many records of a 32-bit id and a 256-byte name.
class CAtIndexMng {
 public:
  // Adds the file's records (a later record replaces an earlier one of the same
  // id); a record whose name is not a plain file name is left out. False,
  // adding nothing, when the file cannot be read, is shorter than its count
  // says or holds a name without its terminating zero. Nothing is logged: the
  // owner decides what a missing index means.
  bool Load(const std::string& fullPath);
  // The stored record, valid while the index lives; null for an unknown id.
  const SIndexInfo* GetIndexInfo(int id) const;
  const std::map<int, SIndexInfo>& GetIndexMap() const { return m_IndexMap; }

 private:
  std::map<int, SIndexInfo> m_IndexMap;
};

#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

// Base attributes 0-9 of a role template, a row of "RoleAttrBase.txt".
struct SRoleAttrBase {
  void Clear() { *this = SRoleAttrBase(); }

  uint32_t m_nID = UINT32_MAX;  // 0, the key
  int32_t m_nAttrs[10] = {};    // 1-10
};

// Per-level increments of attributes 0-9 and the five growth selectors of a
// role template, a row of "RoleAttrAdd.txt". Columns 1-10 interleave
// selectors and increments: selectors 0, 1, 3, 2, 4 in columns 1, 3, 5, 7, 9
// and increments 0-4 in columns 2, 4, 6, 8, 10; increments 5-9 follow.
struct SRoleAttrAdd {
  void Clear() { *this = SRoleAttrAdd(); }

  uint32_t m_nID = UINT32_MAX;  // 0, the key
  float m_fIncrements[10] = {};
  int32_t m_nSelectors[5] = {};
};

class CRoleAttrBaseTable : public CExcelTextTableMap<int32_t, SRoleAttrBase> {
 public:
  void ReadDataFromMemery() override;
  // Clears out, then copies the row; false (out cleared) when absent.
  bool GetRoleAttrBase(int32_t id, SRoleAttrBase& out) const {
    out.Clear();
    return CopyRow(id, out);
  }
};

class CRoleAttrAddTable : public CExcelTextTableMap<int32_t, SRoleAttrAdd> {
 public:
  void ReadDataFromMemery() override;
  // False, out untouched, when absent.
  bool GetRoleAttrAdd(int32_t id, SRoleAttrAdd& out) const { return CopyRow(id, out); }
};

CRoleAttrBaseTable& GetRoleAttrBaseTable();
CRoleAttrAddTable& GetRoleAttrAddTable();
// The lookups on those tables.
bool GetRoleAttrBase(int32_t id, SRoleAttrBase& out);
bool GetRoleAttrAdd(int32_t id, SRoleAttrAdd& out);

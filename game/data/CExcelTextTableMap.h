#pragma once

#include "game/data/CExcelTextTableClient.h"
#include "game/data/TableRows.h"

#include <cstdint>
#include <type_traits>

// The common shape of a data table: rows kept by value in m_Map under the
// value of column 0. A table derives from it, overrides ReadDataFromMemery with
// a call of ReadRows, and offers its Get<Row> lookup through CopyRow:
//
//   class CFooTable : public CExcelTextTableMap<uint32_t, SFoo> {
//    public:
//     void ReadDataFromMemery() override {
//       ReadRows([this](int line, SFoo& row) { m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX); ... });
//     }
//     bool GetFoo(uint32_t id, SFoo& out) const { return CopyRow(id, out); }
//   };
template <class Key, class Row>
class CExcelTextTableMap : public CExcelTextTableClient {
  static_assert(std::is_same_v<Key, int32_t> || std::is_same_v<Key, uint32_t>,
                "table keys are signed or unsigned 32-bit ids");

 public:
  using RowMap = CTableRows<Key, Row>;

  // The key of a line whose column 0 is empty: -1, all bits set when unsigned.
  static constexpr Key kNoKey = static_cast<Key>(-1);

  void Clear() override {
    CExcelTextTableClient::Clear();
    m_Map.clear();
  }
  const RowMap& GetMap() const { return m_Map; }

 protected:
  // Copies the row of key into out and returns true; false, out unchanged,
  // when the table has no such row.
  bool CopyRow(Key key, Row& out) const {
    const auto found = m_Map.find(key);
    if (found == m_Map.end()) return false;
    out = found->second;
    return true;
  }

  // For every line in order: a fresh row (its constructor clears it) is filled
  // by readColumns(line, row) and stored under the line's column-0 key,
  // replacing a row stored earlier under the same key.
  template <class ReadColumns>
  void ReadRows(ReadColumns readColumns) {
    m_Map.reserve(static_cast<size_t>(m_Table.GetMaxLn()));
    for (int line = 0; line < m_Table.GetMaxLn(); ++line) {
      Key key;
      if constexpr (std::is_signed_v<Key>) {
        m_Table.GetInt(line, 0, &key, kNoKey);
      } else {
        m_Table.GetULong(line, 0, &key, kNoKey);
      }
      readColumns(line, m_Map.Append(key));
    }
    m_Map.Order();
  }

  RowMap m_Map;
};

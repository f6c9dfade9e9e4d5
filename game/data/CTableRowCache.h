#pragma once

#include <map>

// The store behind a table's Find<Row> lookup: a row copied out of its table on
// first use and kept, at the same address, for the program's life (links that
// a row resolves on first use are stored in the kept copy). A failed lookup is
// not remembered, so a later call asks the table again; key -1 (all bits set
// for unsigned keys) gives null without asking. One cache per row type, as a
// function-level static of the Find function:
//
//   SFoo* FindFoo(uint32_t id) {
//     static CTableRowCache<uint32_t, SFoo> cache;
//     return cache.Find(id, [](uint32_t key, SFoo& row) { return GetFooTable().GetFoo(key, row); });
//   }
template <class Key, class Row>
class CTableRowCache {
 public:
  // copyRow(key, row) fills row and returns true when the table has the key.
  template <class CopyRow>
  Row* Find(Key key, CopyRow copyRow) {
    if (key == static_cast<Key>(-1)) return nullptr;
    const auto found = m_Rows.find(key);
    if (found != m_Rows.end()) return &found->second;
    const auto added = m_Rows.try_emplace(key).first;
    if (!copyRow(key, added->second)) {
      m_Rows.erase(added);
      return nullptr;
    }
    return &added->second;
  }

 private:
  std::map<Key, Row> m_Rows;
};

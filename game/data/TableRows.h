#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

// The rows of a data table in ascending key order, one row per key, kept in
// one array: a table's rows are built once per load, then only looked up and
// walked. Lookups, walks and the pair elements (first: key, second: row) read
// as those of a std::map. A pointer or reference to a row stays valid until
// the rows change.
template <class Key, class Row>
class CTableRows {
 public:
  using value_type = std::pair<Key, Row>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  const_iterator begin() const { return m_Rows.begin(); }
  const_iterator end() const { return m_Rows.end(); }
  iterator begin() { return m_Rows.begin(); }
  iterator end() { return m_Rows.end(); }
  size_t size() const { return m_Rows.size(); }
  bool empty() const { return m_Rows.empty(); }
  void clear() { m_Rows.clear(); }

  // The first row whose key is not below key.
  const_iterator lower_bound(Key key) const { return std::lower_bound(begin(), end(), key, KeyBelow); }
  iterator lower_bound(Key key) { return std::lower_bound(begin(), end(), key, KeyBelow); }
  const_iterator find(Key key) const {
    const auto found = lower_bound(key);
    return found != end() && found->first == key ? found : end();
  }
  iterator find(Key key) {
    const auto found = lower_bound(key);
    return found != end() && found->first == key ? found : end();
  }
  size_t count(Key key) const { return find(key) != end() ? 1 : 0; }
  // Throws std::out_of_range for a key without a row.
  const Row& at(Key key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("no table row under the key");
    return found->second;
  }
  // The row of key, added value-initialised in its place when there is none.
  Row& operator[](Key key) {
    auto found = lower_bound(key);
    if (found == end() || found->first != key) found = m_Rows.emplace(found, key, Row{});
    return found->second;
  }

  // Building a load's rows: reserve, append one row per line in file order,
  // then Order.
  void reserve(size_t rows) { m_Rows.reserve(rows); }
  Row& Append(Key key) { return m_Rows.emplace_back(key, Row{}).second; }
  // Puts the appended rows in ascending key order; of rows with one key the
  // one appended last stays. Files list their keys in ascending order, for
  // which nothing moves.
  void Order() {
    const auto ascending = [](const value_type& a, const value_type& b) { return a.first < b.first; };
    if (std::adjacent_find(begin(), end(), [](const value_type& a, const value_type& b) {
          return !(a.first < b.first);
        }) == end()) {
      return;
    }
    std::stable_sort(begin(), end(), ascending);
    // Of each run of equal keys the last row is kept, moved to the run's front.
    auto out = begin();
    for (auto run = begin(); run != end();) {
      auto last = run;
      while (last + 1 != end() && (last + 1)->first == run->first) ++last;
      if (out != last) *out = std::move(*last);
      ++out;
      run = last + 1;
    }
    m_Rows.erase(out, end());
  }

 private:
  static bool KeyBelow(const value_type& row, Key key) { return row.first < key; }

  std::vector<value_type> m_Rows;
};

/*
 * Checks a table container that is filled in two steps: rows are appended in any order, then
 * Order() sorts them by key and drops repeated keys. Lookups come after Order() and are expected
 * to behave like those of std::map, including the exception from at() and the insertion by
 * operator[].
 */
#include "game/data/TableRows.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = CTableRows<int32_t, std::string>;

// Copies the rows into a vector, so that a comparison covers their order as well as their content.
std::vector<std::pair<int32_t, std::string>> Contents(const Rows& rows) { return {rows.begin(), rows.end()}; }

}  // namespace

// Rows appended in file order end in key order, the last row of a key kept.
TEST(TableRowsTest, OrderSortsAndKeepsTheLastRowOfAKey) {
  const struct {
    std::vector<std::pair<int32_t, std::string>> appended;
    std::vector<std::pair<int32_t, std::string>> ordered;
  } cases[] = {
      {{}, {}},
      {{{1, "a"}, {2, "b"}, {9, "c"}}, {{1, "a"}, {2, "b"}, {9, "c"}}},
      {{{9, "c"}, {2, "b"}, {-1, "a"}}, {{-1, "a"}, {2, "b"}, {9, "c"}}},
      {{{7, "first"}, {5, "x"}, {7, "second"}, {5, "y"}, {7, "third"}}, {{5, "y"}, {7, "third"}}},
      {{{3, "a"}, {3, "b"}, {3, "c"}}, {{3, "c"}}},
      {{{1, "a"}, {2, "b"}, {2, "c"}, {3, "d"}}, {{1, "a"}, {2, "c"}, {3, "d"}}},
  };
  for (const auto& c : cases) {
    Rows rows;
    rows.reserve(c.appended.size());
    // Append takes a key that is already there. In the fourth case 7 comes three times and 5
    // twice, and Order() leaves 5 with "y" and 7 with "third".
    for (const auto& [key, text] : c.appended) rows.Append(key) = text;
    rows.Order();
    EXPECT_EQ(Contents(rows), c.ordered) << c.appended.size() << " rows appended";
  }
}

TEST(TableRowsTest, LookupsReadAsThoseOfAnOrderedMap) {
  Rows rows;
  for (int32_t key : {2, 4, 6}) rows.Append(key) = std::to_string(key);
  rows.Order();
  EXPECT_EQ(rows.find(4)->second, "4");
  EXPECT_EQ(rows.find(5), rows.end());
  EXPECT_EQ(rows.lower_bound(5)->first, 6);
  EXPECT_EQ(rows.lower_bound(7), rows.end());
  EXPECT_EQ(rows.count(2), 1u);
  EXPECT_EQ(rows.count(3), 0u);
  EXPECT_EQ(rows.at(6), "6");
  EXPECT_THROW(rows.at(1), std::out_of_range);

  // Indexing a missing key adds an empty row in its place.
  rows[3] += "three";
  // Key 4 exists, so indexing returns its row and "4" grows to "4!" without a new entry.
  rows[4] += "!";
  EXPECT_EQ(Contents(rows), (std::vector<std::pair<int32_t, std::string>>{
                                {2, "2"}, {3, "three"}, {4, "4!"}, {6, "6"}}));
  rows.clear();
  EXPECT_TRUE(rows.empty());
}

#pragma once

#include <cstddef>
#include <iterator>

// Copies the n-th row of a row map, in ascending key order, into out; false,
// out untouched, when n is not below the number of rows.
template <class RowMap, class Row>
bool CopyRowAt(const RowMap& rows, size_t n, Row& out) {
  if (n >= rows.size()) return false;
  out = std::next(rows.begin(), static_cast<std::ptrdiff_t>(n))->second;
  return true;
}

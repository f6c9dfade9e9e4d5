#pragma once

#include "game/data/CExcelTextTable.h"

#include <cstdint>
#include <span>

// Readers of a run of cells of one line into an array of fields: element k
// comes from column first + k * step, an empty or missing cell gives the default.
inline void ReadIntRun(const CExcelTextTable& table, int line, int first, std::span<int32_t> out,
                       int step = 1) {
  for (size_t k = 0; k < out.size(); ++k) table.GetInt(line, first + static_cast<int>(k) * step, &out[k], -1);
}

inline void ReadULongRun(const CExcelTextTable& table, int line, int first, std::span<uint32_t> out,
                         int step = 1) {
  for (size_t k = 0; k < out.size(); ++k) {
    table.GetULong(line, first + static_cast<int>(k) * step, &out[k], UINT32_MAX);
  }
}

inline void ReadFloatRun(const CExcelTextTable& table, int line, int first, std::span<float> out,
                         int step = 1) {
  for (size_t k = 0; k < out.size(); ++k) table.GetFloat(line, first + static_cast<int>(k) * step, &out[k], 0.0f);
}

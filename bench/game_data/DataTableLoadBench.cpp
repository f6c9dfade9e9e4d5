// Start-up loading of every data table of the catalogue from a generated
// fixture set of about 2 MB, beside a plain read and line split of the same
// files. Catalogue files whose table class is not in the tree load into a
// stand-in table that reads every column of its rows.
#include <benchmark/benchmark.h>

#include "game/data/CExcelTextTableMap.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/DataTableCatalogue.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kIntColumns = 20;
constexpr int kRowsPerFile = 300;

struct SBenchRow {
  std::array<int32_t, kIntColumns> m_Values{};
  std::string m_strName;
  std::string m_strDesc;
};

class CStandInTable : public CExcelTextTableMap<uint32_t, SBenchRow> {
 public:
  void ReadDataFromMemery() override {
    ReadRows([this](int line, SBenchRow& row) {
      for (int column = 0; column < kIntColumns; ++column) {
        m_Table.GetInt(line, column + 1, &row.m_Values[column], -1);
      }
      m_Table.GetString(line, kIntColumns + 1, &row.m_strName, "");
      m_Table.GetString(line, kIntColumns + 2, &row.m_strDesc, "");
    });
  }
};

// A GBK text of n two-byte characters.
std::string GbkText(int n, int seed) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += static_cast<char>(0xB0 + (seed + i) % 40);
    text += static_cast<char>(0xA1 + (seed * 7 + i) % 90);
  }
  return text;
}

// One table file: a comment header, then rows of an id, numbers and two texts.
std::string TableText(int fileIndex) {
  std::string text = "#id";
  for (int column = 0; column < kIntColumns + 2; ++column) text += "\tc" + std::to_string(column);
  text += "\r\n";
  for (int row = 0; row < kRowsPerFile; ++row) {
    text += std::to_string(fileIndex * 100000 + row);
    for (int column = 0; column < kIntColumns; ++column) {
      text += '\t' + std::to_string((row * 131 + column * 17 + fileIndex) % (column < 5 ? 100000 : 1000) - 1);
    }
    text += '\t' + GbkText(2 + row % 5, row) + '\t' + GbkText(8 + row % 24, row + fileIndex) + "\r\n";
  }
  return text;
}

class Fixture {
 public:
  Fixture() {
    gx::CSmFileUtils::sharedSmFileUtils();
    gx::gxSetBundleFolder(m_Bundle.path());
    int index = 0;
    for (const SDataTableFile& file : GetDataTableCatalogue()) {
      const std::string text = TableText(index++);
      std::string stored = file.m_szName;
      stored.replace(stored.size() - 4, 4, ".tx_");
      m_Paths.push_back(m_Bundle.write(kDataTableFolder + stored, text));
      m_Bytes += text.size();
      if (file.m_pfnTable) {
        m_Bound.push_back(file);
      } else {
        m_StandIns.emplace_back(kDataTableFolder + std::string(file.m_szName), std::make_unique<CStandInTable>());
      }
    }
  }

  TempFolder m_Bundle;
  std::vector<std::string> m_Paths;
  std::vector<SDataTableFile> m_Bound;
  std::vector<std::pair<std::string, std::unique_ptr<CStandInTable>>> m_StandIns;
  size_t m_Bytes = 0;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_LoadAllDataTables(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    LoadTableFiles(f.m_Bound, kDataTableFolder);
    for (auto& [name, table] : f.m_StandIns) table->LoadTableFile(name.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.m_Bytes));
  state.counters["stand-ins"] = static_cast<double>(f.m_StandIns.size());
  state.counters["fixture MB"] = static_cast<double>(f.m_Bytes) / 1e6;
}
BENCHMARK(BM_LoadAllDataTables)->Unit(benchmark::kMillisecond);

// The same files parsed into lines of cells, without rows.
void BM_ParseAllDataTables(benchmark::State& state) {
  Fixture& f = fixture();
  CExcelTextTableClient table;
  for (auto _ : state) {
    for (const SDataTableFile& file : GetDataTableCatalogue()) {
      table.LoadTableFile((std::string(kDataTableFolder) + file.m_szName).c_str());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.m_Bytes));
}
BENCHMARK(BM_ParseAllDataTables)->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitLines(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    for (const std::string& path : f.m_Paths) {
      std::FILE* file = std::fopen(path.c_str(), "rb");
      std::fseek(file, 0, SEEK_END);
      std::string bytes(static_cast<size_t>(std::ftell(file)), '\0');
      std::fseek(file, 0, SEEK_SET);
      benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
      std::fclose(file);
      std::vector<std::string> lines;
      size_t start = 0;
      for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.emplace_back(bytes, start, end - start);
      }
      benchmark::DoNotOptimize(lines.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.m_Bytes));
}
BENCHMARK(BM_ReadAndSplitLines)->Unit(benchmark::kMillisecond);

}  // namespace

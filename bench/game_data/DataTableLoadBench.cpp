// Start-up loading of every data table of the catalogue from a generated
// fixture set of about 2 MB, beside a plain read and line split of the same
// files. Argument process_files: 1 ships a fight-process file for every process
// that "FightProcessCfg.txt" names, as the game does; 0 leaves them out, so the
// load's last step is a failed look-up per configuration row. Catalogue files
// whose table class is not in the tree load into a stand-in table that reads
// every column of its rows.
#include <benchmark/benchmark.h>

#include "game/data/CExcelFightProcessTable.h"
#include "game/data/CExcelTextTableMap.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/DataTableCatalogue.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kIntColumns = 20;
constexpr int kRowsPerFile = 300;
// A fight-process file: an id, five numbers and six groups of five.
constexpr int kProcessColumns = 36;
constexpr int kRowsPerProcess = 6;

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

// The process number of a configuration row.
int ProcessOfRow(int row) { return 1000 + row; }

// "FightProcessCfg.txt": an id and a process number per row.
std::string ProcessCfgText() {
  std::string text = "#id\tprocess\r\n";
  for (int row = 0; row < kRowsPerFile; ++row) {
    text += std::to_string(row + 1) + '\t' + std::to_string(ProcessOfRow(row)) + "\r\n";
  }
  return text;
}

// "FightProcess_<n>.txt": rows of numbers.
std::string ProcessText(int process) {
  std::string text = "#id\tvalues\r\n";
  for (int row = 0; row < kRowsPerProcess; ++row) {
    text += std::to_string(row + 1);
    for (int column = 1; column < kProcessColumns; ++column) {
      text += '\t' + std::to_string((process * 7 + row * 31 + column * 13) % 2000 - 1);
    }
    text += "\r\n";
  }
  return text;
}

// The fight-process tables of one load. The start-up load keeps them for the
// program's life; the benchmark drops each iteration's tables after it.
std::unique_ptr<CHoleFightProcessData> g_ProcessTables;
void LoadProcessTablesOfIteration(const char* folder) { LoadFightProcessTables(folder, *g_ProcessTables); }

class Fixture {
 public:
  explicit Fixture(bool processFiles) {
    gx::CSmFileUtils::sharedSmFileUtils();
    int index = 0;
    for (const SDataTableFile& file : GetDataTableCatalogue()) {
      const bool processCfg = std::strcmp(file.m_szName, "FightProcessCfg.txt") == 0;
      Write(file.m_szName, processCfg ? ProcessCfgText() : TableText(index));
      ++index;
      if (!file.m_pfnTable) {
        m_StandIns.emplace_back(kDataTableFolder + std::string(file.m_szName), std::make_unique<CStandInTable>());
        continue;
      }
      m_Bound.push_back(file);
      if (file.m_pfnAfterLoad == static_cast<void (*)(const char*)>(&LoadFightProcessTables)) {
        m_Bound.back().m_pfnAfterLoad = LoadProcessTablesOfIteration;
      }
    }
    for (int row = 0; row < kRowsPerFile; ++row) {
      const std::string name = "FightProcess_" + std::to_string(ProcessOfRow(row)) + ".txt";
      if (processFiles) Write(name, ProcessText(ProcessOfRow(row)));
    }
  }

  // The files of the fixture: names relative to the bundle, full paths, bytes.
  std::vector<std::string> m_Names;
  std::vector<std::string> m_Paths;
  size_t m_Bytes = 0;
  TempFolder m_Bundle;
  std::vector<SDataTableFile> m_Bound;
  std::vector<std::pair<std::string, std::unique_ptr<CStandInTable>>> m_StandIns;

 private:
  // Stores the file as the file utilities find it (".txt" names as ".tx_").
  void Write(const std::string& name, const std::string& text) {
    std::string stored = name;
    stored.replace(stored.size() - 4, 4, ".tx_");
    m_Names.push_back(kDataTableFolder + name);
    m_Paths.push_back(m_Bundle.write(kDataTableFolder + stored, text));
    m_Bytes += text.size();
  }
};

// The fixture of the argument, made the bundle.
Fixture& UseFixture(const benchmark::State& state) {
  static Fixture missing(false);
  static Fixture shipped(true);
  Fixture& f = state.range(0) ? shipped : missing;
  gx::gxSetBundleFolder(f.m_Bundle.path());
  return f;
}

void SetBytes(benchmark::State& state, const Fixture& f) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.m_Bytes));
  state.counters["fixture MB"] = static_cast<double>(f.m_Bytes) / 1e6;
  state.counters["files"] = static_cast<double>(f.m_Paths.size());
}

void BM_LoadAllDataTables(benchmark::State& state) {
  Fixture& f = UseFixture(state);
  for (auto _ : state) {
    state.PauseTiming();
    g_ProcessTables = std::make_unique<CHoleFightProcessData>();
    state.ResumeTiming();
    LoadTableFiles(f.m_Bound, kDataTableFolder);
    for (auto& [name, table] : f.m_StandIns) table->LoadTableFile(name.c_str());
  }
  SetBytes(state, f);
  state.counters["stand-ins"] = static_cast<double>(f.m_StandIns.size());
}
BENCHMARK(BM_LoadAllDataTables)->ArgName("process_files")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same files parsed into lines of cells, without rows.
void BM_ParseAllDataTables(benchmark::State& state) {
  Fixture& f = UseFixture(state);
  CExcelTextTableClient table;
  for (auto _ : state) {
    for (const std::string& name : f.m_Names) table.LoadTableFile(name.c_str());
  }
  SetBytes(state, f);
}
BENCHMARK(BM_ParseAllDataTables)->ArgName("process_files")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitLines(benchmark::State& state) {
  Fixture& f = UseFixture(state);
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
  SetBytes(state, f);
}
BENCHMARK(BM_ReadAndSplitLines)->ArgName("process_files")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

// Insert and look up 10,000 keys in a dictionary, beside the standard hash map
// doing the same work.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "gx/base/GxDictionary.h"

namespace {

constexpr int kKeys = 10000;

// The keys are made on the first call and then shared, so both string benchmarks use the same
// strings in the same order.
const std::vector<std::string>& stringKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> result;
    for (int i = 0; i < kKeys; ++i) {
      // The numbers are all different, so no key repeats: key 2 ends in "sprite_15838.png". The
      // largest, 9999 * 7919 = 79182081, still fits an int.
      result.push_back("Images/god_res/sprite_" + std::to_string(i * 7919) + ".png");
    }
    return result;
  }();
  return keys;
}

void BM_DictionaryStringKeys(benchmark::State& state) {
  // A single stack object serves as the value of every key, so references taken on it must be
  // given back before the function returns.
  gx::GxObject value;
  for (auto _ : state) {
    auto* dictionary = new gx::GxDictionary();
    for (const std::string& key : stringKeys()) {
      dictionary->setObject(&value, key);
    }
    for (const std::string& key : stringKeys()) {
      benchmark::DoNotOptimize(dictionary->objectForKey(key));
    }
    // Gives up the reference from new, so taking the dictionary down is timed, as the map's
    // destruction is below.
    dictionary->release();
  }
}
BENCHMARK(BM_DictionaryStringKeys);

void BM_StdMapStringKeys(benchmark::State& state) {
  gx::GxObject value;
  for (auto _ : state) {
    std::unordered_map<std::string, gx::GxObject*> map;
    for (const std::string& key : stringKeys()) {
      // The map holds bare pointers, so references are counted by hand to match what an owning
      // container has to do.
      value.retain();
      map[key] = &value;
    }
    for (const std::string& key : stringKeys()) {
      benchmark::DoNotOptimize(map.find(key));
    }
    // One release per entry balances the retains only because the keys are distinct; a repeated
    // key would be retained twice and released once.
    for (auto& entry : map) {
      entry.second->release();
    }
  }
}
BENCHMARK(BM_StdMapStringKeys);

void BM_DictionaryIntegerKeys(benchmark::State& state) {
  gx::GxObject value;
  for (auto _ : state) {
    auto* dictionary = new gx::GxDictionary();
    for (intptr_t key = 0; key < kKeys; ++key) {
      // The keys are 0, 7919, 15838 and so on, spaced out rather than consecutive; the lookups
      // repeat the same product.
      dictionary->setObject(&value, key * 7919);
    }
    for (intptr_t key = 0; key < kKeys; ++key) {
      benchmark::DoNotOptimize(dictionary->objectForKey(key * 7919));
    }
    dictionary->release();
  }
}
BENCHMARK(BM_DictionaryIntegerKeys);

void BM_StdMapIntegerKeys(benchmark::State& state) {
  gx::GxObject value;
  for (auto _ : state) {
    std::unordered_map<intptr_t, gx::GxObject*> map;
    for (intptr_t key = 0; key < kKeys; ++key) {
      value.retain();
      map[key * 7919] = &value;
    }
    for (intptr_t key = 0; key < kKeys; ++key) {
      // The result is handed to DoNotOptimize so that the compiler can't drop the lookup.
      benchmark::DoNotOptimize(map.find(key * 7919));
    }
    for (auto& entry : map) {
      entry.second->release();
    }
  }
}
BENCHMARK(BM_StdMapIntegerKeys);

}  // namespace

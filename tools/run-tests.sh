#!/usr/bin/env bash
# Sets up the machine, builds and runs every test under AddressSanitizer and
# UndefinedBehaviorSanitizer and the network tests under ThreadSanitizer, then
# builds the fuzz targets with clang and runs each one for a bounded time on its
# seed corpus. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh

export CCACHE_BASEDIR="$root"
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORLYX_SANITIZE=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test -j "$jobs" --output-on-failure --timeout 300

# The network tests again under ThreadSanitizer: each connection runs a send
# and a receive thread beside the main thread (the shell's poll drains them),
# each account-kit request a thread of its own.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORLYX_TSAN=ON -DORLYX_BENCH=OFF
cmake --build build/tsan -j "$jobs" --target game_net_tests game_shell_tests account_kit_tests sample_tests
TSAN_OPTIONS=halt_on_error=1 build/tsan/game/net/game_net_tests
TSAN_OPTIONS=halt_on_error=1 build/tsan/game/shell/game_shell_tests
TSAN_OPTIONS=halt_on_error=1 build/tsan/account_kit/account_kit_tests
TSAN_OPTIONS=halt_on_error=1 build/tsan/tools/sample/sample_tests

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DORLYX_FUZZ=ON
cmake --build build/fuzz -j "$jobs" --target fuzz_all
bash tools/run-fuzz.sh build/fuzz "${ORLYX_FUZZ_SECONDS:-15}"

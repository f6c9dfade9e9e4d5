#!/usr/bin/env bash
# Sets up the machine, then builds and runs every test and fuzz target:
# - build/test (clang): every library with AddressSanitizer,
#   UndefinedBehaviorSanitizer and libFuzzer's coverage instrumentation; the
#   test programs, the benchmarks and the fuzz targets, with the standard
#   library's headers precompiled. CTest runs each test program in a few
#   processes (shards).
# - build/tsan (clang): the programs whose tests run threads (connections, the
#   account kit's requests, the local servers), under ThreadSanitizer; it
#   compiles every library without precompiled headers, so that a missing
#   include still fails.
# - The fuzz targets, on their seed corpora, within a fixed wall time shared
#   over the targets and the cores (ORLYX_FUZZ_BUDGET seconds, default 180).
# Ends with each phase's wall and CPU time (user + system). Exits non-zero on
# any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

export CCACHE_BASEDIR="$root"
jobs=$(nproc)
# Both sanitizer builds keep only line tables of debug information: all a
# sanitizer's report shows, in smaller objects built and linked sooner.
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DORLYX_DEBUG_INFO=-gline-tables-only)

# phase <label> <command>...: runs the command and notes its wall time and the
# CPU time of every process it ran. errexit is off inside a function run so:
# the build_* functions join their steps with &&.
summary=()
cpu_file=$(mktemp)
cpu=0
note_cpu() {  # cpu = user + system of this shell's finished children, in seconds
  times >"$cpu_file"  # in this shell: a subshell would report its own
  cpu=$(tail -n 1 "$cpu_file" | awk '{ t = 0; for (i = 1; i <= 2; ++i) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] } print t }')
}
phase() {
  local label=$1; shift
  local wall0=$EPOCHREALTIME cpu0 rc=0
  note_cpu; cpu0=$cpu
  "$@" || rc=$?
  note_cpu
  summary+=("$(awk -v l="$label" -v w0="$wall0" -v w1="$EPOCHREALTIME" -v c0="$cpu0" -v c1="$cpu" \
    -v rc="$rc" 'BEGIN { printf "%-34s %7.0f s wall %8.0f s CPU%s", l, w1 - w0, c1 - c0, rc ? "  FAILED" : "" }')")
  [[ $rc -eq 0 ]] || exit "$rc"
}
report() {
  echo
  echo "== phases ($jobs cores)"
  printf '%s\n' "${summary[@]}"
  awk -v w="$SECONDS" 'BEGIN { printf "%-34s %7d s wall\n", "total", w }'
  rm -f "$cpu_file"
}
trap report EXIT

phase "set-up" bash tools/setup.sh

build_asan() {
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug "${clang[@]}" -DORLYX_FUZZ=ON -DORLYX_PCH=ON >/dev/null &&
    cmake --build build/test -j "$jobs"
}
phase "build: ASan+UBSan, fuzz targets" build_asan
phase "tests: ASan+UBSan" \
  ctest --test-dir build/test -j "$jobs" --output-on-failure --timeout 300

# The threaded code again under ThreadSanitizer: each connection runs a send
# and a receive thread beside the main thread (the shell's poll drains them),
# each account-kit request a thread of its own, the local servers theirs.
# Every library is compiled here without precompiled headers: that is also
# the check that each file has its own includes (it costs less than a
# separate pass, which would parse every file again).
tsan_programs=(game_net_tests game_shell_tests account_kit_tests sample_tests)
build_tsan() {
  cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug "${clang[@]}" -DORLYX_TSAN=ON -DORLYX_PCH=OFF \
    -DORLYX_BENCH=OFF >/dev/null &&
    cmake --build build/tsan -j "$jobs" --target orlyx_libraries "${tsan_programs[@]}"
}
phase "build: TSan" build_tsan
phase "tests: TSan" env TSAN_OPTIONS=halt_on_error=1 \
  ctest --test-dir build/tsan -j "$jobs" --output-on-failure --timeout 300 \
  -R "^($(IFS='|'; echo "${tsan_programs[*]}"))/"

phase "fuzzing" bash tools/run-fuzz.sh --budget "${ORLYX_FUZZ_BUDGET:-180}" build/test

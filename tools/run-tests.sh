#!/usr/bin/env bash
# Sets up the machine, then builds and runs every test and fuzz target:
# - build/test (clang): every library with AddressSanitizer,
#   UndefinedBehaviorSanitizer and libFuzzer's coverage instrumentation; the
#   test programs, the benchmarks and the fuzz targets, with the standard
#   library's headers precompiled, the files of each library and test program
#   compiled in batches. CTest runs each test program in a few processes
#   (shards), each benchmark program once, whole, as a smoke run
#   (bench_smoke/<library>), and unity_names (tools/check-unity-names.py),
#   which fails on a file-local name that two files of one batched target
#   define.
# - build/tsan (clang): the programs whose tests run threads (connections, the
#   account kit's requests, the local servers), under ThreadSanitizer.
# - The include check of the files the commit changed (tools/check-includes.sh;
#   --full there checks every file).
# - The fuzz targets, on their seed corpora, within a fixed CPU time shared
#   over the targets (ORLYX_FUZZ_BUDGET seconds, default 240: two minutes
#   on two cores, less on more), from the moment the ASan tests end.
# Ends with each phase's wall and CPU time (user + system). Exits non-zero on
# any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

export CCACHE_BASEDIR="$root"
# ccache reuses objects built with a precompiled header only so.
export CCACHE_SLOPPINESS=pch_defines,time_macros
# ccache keys a compile by the include list the compiler writes (-MD) instead
# of running the preprocessor first: a compile it has not seen costs the
# compile alone (about a tenth less on a cold cache); a repeated one is still
# found.
export CCACHE_DEPEND=1
jobs=$(nproc)
# Both sanitizer builds keep only line tables of debug information: all a
# sanitizer's report shows, in smaller objects built and linked sooner.
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DORLYX_DEBUG_INFO=-gline-tables-only)

# Phases run in subshells of their own, each noting its wall time, its start
# and end (seconds into the run) and the CPU time of every process it ran:
# some run side by side, and each one's figures stay its own. errexit is off
# inside a function run so: the build_* functions join their steps with &&.
summary=()
logs=$(mktemp -d)
labels=()
pids=()
status=()
failed=0
run_phase() {  # run_phase <id> <command>...: the subshell's body
  local id=$1; shift
  local wall0=$EPOCHREALTIME rc=0
  "$@" || rc=$?
  times >"$logs/$id.times"  # this subshell's finished children: the phase's CPU
  awk -v l="${labels[$id]}" -v w0="$wall0" -v w1="$EPOCHREALTIME" -v t0="$run0" -v rc="$rc" '
    NR == 2 { c = 0; for (i = 1; i <= 2; ++i) { split($i, p, "m"); sub("s", "", p[2]); c += p[1] * 60 + p[2] } }
    END { printf "%-34s %7.0f s wall %8.0f s CPU   %5.0f-%-5.0f%s\n", l, w1 - w0, c, w0 - t0, w1 - t0, rc ? "  FAILED" : "" }
  ' "$logs/$id.times" >"$logs/$id.sum"
  return "$rc"
}
# start <label> <command>...: starts a phase beside the others; its output
# goes to a log that finish prints. Sets $id to the phase's number.
start() {
  id=${#labels[@]}
  labels+=("$1"); shift
  run_phase "$id" "$@" >"$logs/$id.log" 2>&1 &
  pids[$id]=$!
}
# finish <id> [<status>]: waits for the phase (unless its exit status is
# given), prints its output and notes its figures.
finish() {
  local rc=${2:-}
  if [[ -z $rc ]]; then
    rc=0
    wait "${pids[$1]}" || rc=$?
  fi
  echo "== ${labels[$1]}"
  cat "$logs/$1.log"
  summary+=("$(cat "$logs/$1.sum")")
  status[$1]=$rc
  (( rc == 0 )) || failed=1
  return 0
}
# first <id>...: waits for the first of these phases to end, finishes it and
# sets $id to it.
first() {
  local ended rc=0 i
  wait -n -p ended $(for i; do echo "${pids[$i]}"; done) || rc=$?
  for i; do [[ ${pids[$i]} == "$ended" ]] && id=$i; done
  finish "$id" "$rc"
}
# phase <label> <command>...: a phase in the foreground, its output shown as it
# comes.
phase() {
  id=${#labels[@]}
  labels+=("$1"); shift
  local rc=0
  ( run_phase "$id" "$@" ) || rc=$?
  summary+=("$(cat "$logs/$id.sum")")
  (( rc == 0 )) && return 0
  # The phases started beside it end and report before the run fails.
  local i
  for i in "${!pids[@]}"; do finish "$i"; done
  exit "$rc"
}
report() {
  echo
  echo "== phases ($jobs cores; start-end in seconds into the run)"
  printf '%s\n' "${summary[@]}"
  awk -v w="$SECONDS" 'BEGIN { printf "%-34s %7d s wall\n", "total", w }'
  rm -rf "$logs"
}
run0=$EPOCHREALTIME
trap report EXIT

phase "set-up" bash tools/setup.sh

build_asan() {
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug "${clang[@]}" -DORLYX_FUZZ=ON -DORLYX_PCH=ON \
    -DORLYX_UNITY=ON -DORLYX_UNITY_LIBRARIES=ON >/dev/null &&
    cmake --build build/test -j "$jobs"
}
# The include check of the files this commit changed (tools/check-includes.sh)
# needs no build: it starts now, at the lowest priority, and runs on what the
# builds and tests leave of the cores (the builds' serial configure, precompile
# and link steps, the tests' tail) until it ends.
start "includes: changed files" nice -n 19 bash tools/check-includes.sh
includes=$id
phase "build: ASan+UBSan, fuzz targets" build_asan

# The threaded code again under ThreadSanitizer: each connection runs a send
# and a receive thread beside the main thread (the shell's poll drains them),
# each account-kit request a thread of its own, the local servers theirs. Only
# these programs and the libraries they link are built, with the same
# precompiled headers and batches as build/test.
tsan_programs=(game_net_tests game_shell_tests account_kit_tests sample_server_tests)
build_tsan() {
  cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug "${clang[@]}" -DORLYX_TSAN=ON -DORLYX_PCH=ON -DORLYX_UNITY=ON \
    -DORLYX_UNITY_LIBRARIES=ON -DORLYX_BENCH=OFF >/dev/null &&
    cmake --build build/tsan -j "$jobs" --target "${tsan_programs[@]}"
}

# After the ASan build, side by side: its tests and the TSan build. The TSan build shares the cores evenly with the
# ASan tests: its tests, which follow it as soon as it ends, wait on their
# servers more than they compute and cannot be spread over many cores, so the
# sooner they start the less they hold up the end of the run. The fuzzing, at
# the lower priority, starts once the ASan tests end: from then on the cores
# have room for its fixed share (beside the tests it would get too little time
# to run its targets).
# Twice as many test processes as cores: a road test's client keeps pace with
# the clock and its servers wait on the network, so one holds less than half a
# core; on two cores the road's tests end in three quarters of the time at
# twice the processes (three times: no sooner).
# llvmpipe's shader cache on, in a folder of this build: the shaders one test
# process compiles, the next ones read instead of compiling them again (about
# a twentieth of a road test's CPU). A test program run by hand keeps it off
# (tools/testing/TestEnvironment.cpp).
start "tests: ASan+UBSan" env MESA_SHADER_CACHE_DISABLE=false MESA_SHADER_CACHE_DIR="$root/build/test/mesa-shader-cache" \
  ctest --test-dir build/test -j "$((jobs * 2))" --output-on-failure --timeout 300
asan_tests=$id
start "build: TSan" build_tsan
tsan_build=$id
start_tsan_tests() {
  (( status[tsan_build] == 0 )) || return 0
  start "tests: TSan" env TSAN_OPTIONS=halt_on_error=1 \
    ctest --test-dir build/tsan -j "$jobs" --output-on-failure --timeout 300 \
    -R "^($(IFS='|'; echo "${tsan_programs[*]}"))/"
  tsan_tests=$id
}
start_fuzzing() {
  start "fuzzing" nice -n 10 bash tools/run-fuzz.sh --budget "${ORLYX_FUZZ_BUDGET:-240}" build/test
  fuzzing=$id
}
first "$asan_tests" "$tsan_build"
if (( id == tsan_build )); then
  start_tsan_tests
  finish "$asan_tests"
  start_fuzzing
else
  start_fuzzing
  finish "$tsan_build"
  start_tsan_tests
fi
[[ -z ${tsan_tests:-} ]] || finish "$tsan_tests"
finish "$includes"
[[ -z ${fuzzing:-} ]] || finish "$fuzzing"
exit "$failed"

#!/usr/bin/env bash
# run-fuzz.sh <fuzz build folder> <seconds per target>
# Runs every fuzz_* program of the build for the given time, in parallel, on a
# scratch copy of its seed corpus (fuzz/corpus/<name>/). Fails on any crash.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
out="$build/fuzz-runs"
rm -rf "$out" && mkdir -p "$out"

run_one() {
  local exe=$1 seconds=$2 root=$3 out=$4
  local name=${exe##*/fuzz_}
  local work="$out/$name"
  mkdir -p "$work/corpus"
  local seeds=()
  [[ -d "$root/fuzz/corpus/$name" ]] && seeds=("$root/fuzz/corpus/$name")
  if (cd "$work" && "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 corpus "${seeds[@]}" >log.txt 2>&1); then
    echo "fuzz $name: ok ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log.txt" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz $name: FAILED"; tail -n 60 "$work/log.txt"; return 1
  fi
}
export -f run_one

mapfile -t exes < <(find "$build" -maxdepth 3 -type f -name 'fuzz_*' -perm -u+x | sort)
if [[ ${#exes[@]} -eq 0 ]]; then echo "no fuzz targets"; exit 0; fi
printf '%s\n' "${exes[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$root" "$out"

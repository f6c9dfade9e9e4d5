#!/usr/bin/env bash
# run-fuzz.sh <build folder> <seconds per target>
# run-fuzz.sh --budget <CPU seconds> <build folder>
# Runs every fuzz_* program of the build on a scratch copy of its seed corpus
# (fuzz/corpus/<name>/), as many at once as the machine has cores: either each
# for the given time (deep runs), or all of them within about the given CPU
# time, which is shared out over the targets (CI): each runs its seeds, then
# fuzzes for its share, however many cores there are (on more cores the phase
# ends sooner rather than spending more). Fails on any crash.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
budget=
if [[ ${1:-} == --budget ]]; then
  budget=$2
  build=$(cd "$3" && pwd)
else
  build=$(cd "$1" && pwd)
  seconds=$2
fi
out="$build/fuzz-runs"
rm -rf "$out" && mkdir -p "$out"
cores=$(nproc)

# The targets are links to one program (fuzz/CMakeLists.txt).
mapfile -t exes < <(find "$build" -maxdepth 3 -type l -name 'fuzz_*' | sort)
if [[ ${#exes[@]} -eq 0 ]]; then echo "no fuzz targets"; exit 0; fi
if [[ -n $budget ]]; then
  # Each target's share, less the two seconds or so a run takes to start
  # and read its corpus.
  seconds=$(( budget / ${#exes[@]} - 2 ))
  (( seconds >= 1 )) || seconds=1
  echo "fuzz: ${#exes[@]} targets, $cores at once, $seconds s each (budget $budget CPU s)"
fi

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

printf '%s\n' "${exes[@]}" | xargs -P "$cores" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$root" "$out"

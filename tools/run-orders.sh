#!/usr/bin/env bash
# run-orders.sh <build folder> [program name]...
# Runs each GoogleTest program of the build (or the ones named) whole in one
# process, then shuffled with each seed of ORLYX_SEEDS (default "1 2"), as many
# at once as the machine has cores, and names every run that failed. A test
# must pass in any order beside the others: CTest's shards run a program's
# tests in slices, one process a slice. The suites that have a process of their
# own (names ending in OwnProcess or DeathTest) are left out here.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
read -r -a seeds <<<"${ORLYX_SEEDS:-1 2}"

programs=()
if [[ $# -eq 0 ]]; then
  mapfile -t programs < <(find "$build" -type f -name '*_tests' -perm -u+x | sort)
fi
for name in "$@"; do
  programs+=("$(find "$build" -type f -name "$name" -perm -u+x | head -n 1)")
done
out="$build/order-runs"
rm -rf "$out" && mkdir -p "$out"

run_one() {
  local program=$1 order=$2 out=$3
  local log="$out/${program##*/}.$order.log"
  local args=(--gtest_filter=-*OwnProcess.*:*OwnProcess/*:*DeathTest.*:*DeathTest/*)
  [[ $order == whole ]] || args+=(--gtest_shuffle "--gtest_random_seed=$order")
  # In the scratch folder, as CTest runs them in the build's: files a test
  # writes where it runs stay out of the source tree.
  if (cd "$out" && "$program" "${args[@]}") >"$log" 2>&1; then
    echo "${program##*/} ($order): ok"
  else
    echo "${program##*/} ($order): FAILED, see $log"
    grep -E '^\[  FAILED  \] .*\(' "$log" || tail -n 20 "$log"
    return 1
  fi
}
export -f run_one

for program in "${programs[@]}"; do
  echo "$program whole"
  for seed in "${seeds[@]}"; do echo "$program $seed"; done
done | xargs -P "$(nproc)" -L 1 bash -c 'run_one "$2" "$3" "$1"' _ "$out" && exit 0
echo "run-orders: some runs failed"
exit 1

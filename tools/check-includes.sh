#!/usr/bin/env bash
# check-includes.sh [--full] [--base <commit>]
# Checks that a source file has the includes it needs: the builds compile with
# precompiled standard headers and in batches of files, where a missing
# include goes unnoticed. Each file checked is parsed alone (clang
# -fsyntax-only) with its own compile flags and neither of those helps:
# - a .cpp/.c file of the libraries and programs, the tests (their support
#   files too), the benchmarks and the fuzz targets;
# - a header beside them, as a file of its own, and, when its own include lines
#   changed, each such source file that includes it (a dropped include may have
#   brought in what the source uses; other changes to a header cannot break a
#   source that compiled alone before).
# By default only the files the commit under test changed are checked: those
# differing between HEAD and its first parent (for a merge, what the merge
# brought in) or --base <commit>, and any not yet committed. --full checks
# every file. Flags come from build/includes, a configuration without
# precompiled headers or batches, with the tests, benchmarks and fuzz targets
# on (configured, never built).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

full=0
base=HEAD^1
while (( $# )); do
  case $1 in
    --full) full=1 ;;
    --base) base=$2; shift ;;
    *) echo "usage: $0 [--full] [--base <commit>]" >&2; exit 2 ;;
  esac
  shift
done

build=build/includes
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DORLYX_PCH=OFF -DORLYX_UNITY=OFF -DORLYX_TESTS=ON -DORLYX_BENCH=ON -DORLYX_FUZZ=ON >/dev/null
# The one generated header a checked file includes: the archive benchmark's
# protobuf classes (protoc only, no compile).
cmake --build "$build" --target game_net_proto >/dev/null

# The compile commands of the sources checked, one per line: "<file>\t<command>".
commands=$(mktemp)
trap 'rm -f "$commands" "$commands.list"' EXIT
python3 - "$build/compile_commands.json" "$root" >"$commands" <<'EOF'
import json, shlex, sys, os
root = sys.argv[2]
for e in json.load(open(sys.argv[1])):
    f = os.path.relpath(os.path.join(e["directory"], e["file"]), root)
    if f.startswith("build/") or "/CMakeFiles/" in f:
        continue
    args = shlex.split(e["command"])
    if args[0].endswith("ccache"):
        args = args[1:]
    # Drop the output, the source and a precompiled header (the test programs
    # precompile gtest.h with clang whatever ORLYX_PCH says); keep the flags.
    keep, i = [], 0
    while i < len(args):
        a = args[i]
        if a == "-Xclang" and args[i + 1:i + 2] in (["-include-pch"], ["-include"]):
            i += 4; continue
        if a == "-o":
            i += 2; continue
        if a != "-c" and not a.endswith(e["file"]):
            keep.append(a)
        i += 1
    print(f + "\t" + e["directory"] + "\t" + shlex.join(keep))
EOF

# The files to check.
list="$commands.list"
if (( full )); then
  cut -f1 "$commands" >"$list"
  for dir in $(cut -f1 "$commands" | sed 's|/[^/]*$||' | sort -u); do
    find "$dir" -maxdepth 1 -name '*.h'
  done >>"$list"
else
  if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
    echo "includes: no $base to compare with; checking every file"
    exec bash "$0" --full
  fi
  changed=$( { git diff --name-only "$base" HEAD; git diff --name-only HEAD; } | sort -u)
  sources=$(cut -f1 "$commands")
  # The changed headers that stand beside a source file checked.
  dirs=$(sed 's|/[^/]*$||' <<<"$sources" | sort -u)
  headers=$(for h in $(grep -E '\.h$' <<<"$changed" || true); do
    [[ -f $h ]] && grep -Fxq "${h%/*}" <<<"$dirs" && echo "$h"
  done || true)
  # Of those, the ones whose include lines changed.
  regrouped=$(for h in $headers; do
    { git diff "$base" HEAD -- "$h"; git diff HEAD -- "$h"; } |
      grep -qE '^[+-][[:space:]]*#[[:space:]]*include' && echo "$h"
  done || true)
  {
    grep -Fxf <(printf '%s\n' "$changed") <<<"$sources" || true
    [[ -z $headers ]] || echo "$headers"
    if [[ -n $regrouped ]]; then
      # The sources that include them, found in one pass.
      grep -lFf <(sed 's|.*|#include "&"|' <<<"$regrouped") $sources 2>/dev/null || true
    fi
  } | sort -u >"$list"
fi

n=$(wc -l <"$list")
echo "includes: $n files"
(( n > 0 )) || exit 0

check_one() {  # check_one <file> <commands file>
  local f=$1 line dir flags lang=()
  if [[ $f == *.h ]]; then
    # A header takes the flags of a source file beside it, as C++.
    line=$(awk -F'\t' -v d="$(dirname "$f")" '{ n = $1; sub("/[^/]*$", "", n) } n == d && $1 ~ /\.cpp$/ { print; exit }' "$2")
    lang=(-x c++)
  else
    line=$(awk -F'\t' -v f="$f" '$1 == f { print; exit }' "$2")
  fi
  dir=$(cut -f2 <<<"$line")
  flags=$(cut -f3 <<<"$line")
  local src="$PWD/$f"
  if ! out=$(cd "$dir" && eval "$flags -fsyntax-only -Wno-pragma-once-outside-header ${lang[*]} \"$src\"" 2>&1); then
    echo "includes: $f does not compile alone:"
    echo "$out" | head -n 20
    return 1
  fi
}
export -f check_one
xargs -P "$(nproc)" -I{} bash -c 'check_one "$@"' _ {} "$commands" <"$list"
echo "includes: ok"

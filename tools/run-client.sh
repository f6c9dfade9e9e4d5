#!/usr/bin/env bash
# Sets up the machine, builds the client and runs it; arguments go to the client.
# Without --resources the client plays the sample world: the sample tree
# (build/sample/, written when missing or older than its generator) and the
# local servers on 127.0.0.1, which stop when the client ends and keep their
# accounts and characters in build/sample/data/ across runs; a second client
# joins the servers that run already. The client has that writable folder too
# unless --writable is given. There it runs
# beside the road's player (tools/sample/road), which off screen takes the
# road from the start to the first map (in a window the person at it plays),
# and on to a named stop with --stop NAME (tools/sample/road/stops/), and the
# road's screens and the time to the login dialog are printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh
export CCACHE_BASEDIR="$root"
# clang, as CI builds and tests the tree with clang. The build runs
# CMAKE_BUILD_PARALLEL_LEVEL jobs where it is set (CMake's own convention),
# one a core otherwise.
cmake -S . -B build/client -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DORLYX_TESTS=OFF -DORLYX_BENCH=OFF >/dev/null
cmake --build build/client -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target orlyx orlyx_sample_tree orlyx_local_servers orlyx_sample_road

writable=yes
for arg in "$@"; do
  if [[ $arg == --resources ]]; then
    exec build/client/app/orlyx "$@"
  fi
  [[ $arg == --writable ]] && writable=
done

sample="$root/build/sample"
# Local servers that run already (another client's) are joined: the second
# client plays the same world, with the same accounts, beside the first.
running=
if (exec 3<>/dev/tcp/127.0.0.1/47180) 2>/dev/null; then
  running=yes
fi
generator=build/client/tools/sample/orlyx_sample_tree
if [[ -z $running && ( ! -f $sample/.generated || $generator -nt $sample/.generated ) ]]; then
  # The data folder (settings, packages, the servers' accounts) outlives the tree.
  mkdir -p "$sample"
  find "$sample" -mindepth 1 -maxdepth 1 ! -name data -exec rm -rf {} +
  "$generator" "$sample"
  touch "$sample/.generated"
fi
mkdir -p "$sample/data"
if [[ -n $running ]]; then
  echo "run-client: joining the local servers that run on 127.0.0.1 (they stop with the client that started them)"
else
  log="$sample/local-servers.log"
  build/client/tools/sample/orlyx_local_servers "$sample/web" --data "$sample/data" >"$log" 2>&1 &
  servers=$!
  trap 'kill "$servers" 2>/dev/null; wait "$servers" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    grep -q '^local servers: web' "$log" && break
    kill -0 "$servers" 2>/dev/null || break
    sleep 0.05
  done
  if ! grep -q '^local servers: web' "$log"; then
    cat "$log" >&2
    echo "run-client: the local servers did not start" >&2
    exit 1
  fi
  cat "$log"
fi

status=0
# The sample world's settings and packages stay beside it (unless --writable
# says otherwise), apart from those of other servers.
# A client that joins keeps its own (its saved account and settings apart).
data=()
if [[ -n $writable ]]; then
  folder="$sample/data"
  [[ -n $running ]] && folder="$sample/data/joined"
  mkdir -p "$folder"
  data=(--writable "$folder")
fi
build/client/tools/sample/orlyx_sample_road --resources "$sample/resources" "${data[@]}" "$@" || status=$?
exit "$status"

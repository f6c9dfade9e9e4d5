#!/usr/bin/env bash
# Sets up the machine, builds the client and runs it; arguments go to the client.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh
export CCACHE_BASEDIR="$root"
cmake -S . -B build/client -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORLYX_TESTS=OFF -DORLYX_BENCH=OFF >/dev/null
cmake --build build/client -j "$(nproc)" --target orlyx
exec build/client/app/orlyx "$@"

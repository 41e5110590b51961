#!/usr/bin/env bash
# Configures and builds in build/: everything (front end, asset table, host,
# tests), or only the targets named as arguments, e.g. `scripts/build.sh velmora`.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "$#" -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi

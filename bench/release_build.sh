#!/usr/bin/env bash
# Refuses a build directory that is not a Release build: the benchmarks'
# figures compare only between builds made alike (at -O2 the plain-pass
# reference of the sheet cycle slows 2.5 times, the program much less).
# Usage: bench/release_build.sh BUILD_DIR
set -euo pipefail
recorded=${1:?usage: release_build.sh BUILD_DIR}/bench/build_type
type=$(cat "$recorded" 2>/dev/null || true)
if [[ $type != Release ]]; then
  echo "$1 is a ${type:-unknown} build; the benchmarks measure Release builds only:" >&2
  echo "  cmake -S . -B $1 -G Ninja -DCMAKE_BUILD_TYPE=Release -DDAZEZED_BENCH=ON -DDAZEZED_TESTS=OFF" >&2
  exit 2
fi

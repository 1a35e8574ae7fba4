#!/usr/bin/env bash
# Installs what Quendra needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUENDRA_TESTS=OFF -DQUENDRA_BENCH=OFF
cmake --build build -j"$(nproc)"
if [ -x build/bin/quendra ]; then
  exec build/bin/quendra
else
  exec build/bin/quendra-eval -- "3,83*x*(1-x)" 0.4 0.4000001 0.4000002
fi

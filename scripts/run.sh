#!/usr/bin/env bash
# Installs what Quendra needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUENDRA_TESTS=OFF -DQUENDRA_BENCH=OFF
cmake --build build -j"$(nproc)"
if [ ! -x build/bin/quendra ]; then
  echo "run.sh: the window program build/bin/quendra was not built; see the build's messages above." >&2
  exit 1
fi
exec build/bin/quendra "$@"

#!/usr/bin/env bash
# Installs what Quendra needs, builds it and starts it. The program is built in a folder of its own,
# build-run/ (optimised, without tests and benchmarks), so that it never shares a build with the
# test command's folders, whichever of the two commands ran before.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DQUENDRA_SANITIZE=OFF -DQUENDRA_GUI=ON \
  -DQUENDRA_TESTS=OFF -DQUENDRA_BENCH=OFF -DCMAKE_UNITY_BUILD=ON
cmake --build build-run -j"$(nproc)"
if [ ! -x build-run/bin/quendra ]; then
  echo "run.sh: the window program build-run/bin/quendra was not built; see the build's messages above." >&2
  exit 1
fi
exec build-run/bin/quendra "$@"

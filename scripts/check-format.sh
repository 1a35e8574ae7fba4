#!/usr/bin/env bash
# Fails when a C++ file of the project differs from the layout that the root .clang-format gives.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if ! clang-format --style=file --dry-run --Werror "${files[@]}"; then
  echo "check-format.sh: the files above differ from .clang-format; run clang-format -i on them." >&2
  exit 1
fi
echo "check-format.sh: ${#files[@]} files follow .clang-format"

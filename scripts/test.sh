#!/usr/bin/env bash
# Installs what Quendra needs, builds it twice and runs the tests of each build:
#   build/       plain, every test (also the end-to-end ones on private X and sound servers)
#   build-asan/  with AddressSanitizer and UndefinedBehaviorSanitizer, every test that can run there
# and then checks the Debian package made from build/. Each build's options are set here in full, so
# the result does not depend on what configured these folders before (scripts/run.sh has its own).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
started=$SECONDS
stage_started=$SECONDS
stage() {
  echo "test.sh: $1 took $((SECONDS - stage_started)) s"
  stage_started=$SECONDS
}

scripts/install-deps.sh
stage "installing packages"
scripts/check-format.sh
stage "format check"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRA_SANITIZE=OFF -DQUENDRA_GUI=ON \
  -DQUENDRA_TESTS=ON -DQUENDRA_BENCH=ON
cmake --build build -j"$jobs"
stage "plain build"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
stage "plain tests"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUENDRA_SANITIZE=address -DQUENDRA_GUI=ON \
  -DQUENDRA_TESTS=ON -DQUENDRA_BENCH=OFF
cmake --build build-asan -j"$jobs"
stage "AddressSanitizer build"
ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" -LE no-sanitizer
stage "AddressSanitizer tests"

QUENDRA_BUILD_DIR=build scripts/package-check.sh
stage "package check"
echo "test.sh: everything passed in $((SECONDS - started)) s"

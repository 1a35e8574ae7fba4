#!/usr/bin/env bash
# Installs what Quendra needs, builds it three times and runs the tests of each build:
#   build/       plain, every test (also the end-to-end ones on private X and sound servers)
#   build-asan/  with AddressSanitizer and UndefinedBehaviorSanitizer, every test that can run there
#   build-tsan/  with ThreadSanitizer, only the libraries and tests whose code runs on threads
# and then checks the Debian package made from build/. Each build's options are set here in full, so
# the result does not depend on what configured these folders before (scripts/run.sh has its own).
# Each build but the first compiles while the tests of the one before it run.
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

# Unity builds (CMake joins a target's sources eight at a time) parse Qt's and GoogleTest's headers
# once per batch instead of once per source. On the two-core AMD EPYC in a fresh clone the plain
# build fell from 569 s to 381 s (with more sources), and the chart tests' part of the
# AddressSanitizer build from 113 s to 44 s of processor time.
unity="-DCMAKE_UNITY_BUILD=ON"

# The plain build keeps line tables only, as the sanitizer builds do: its tests and the package
# check need no variables in a debugger, and full debug information is most of its objects' size.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRA_SANITIZE=OFF -DQUENDRA_GUI=ON \
  -DQUENDRA_TESTS=ON -DQUENDRA_BENCH=ON $unity -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build build -j"$jobs"
stage "plain build"

# The tests of one build run while the next build compiles at the lowest priority: the end-to-end
# tests spend most of their time waiting for the program's windows and sounds, and the explorer's
# tests for its sweeps, so the compiler takes only the time the tests leave. A test's output is
# shown when its stage ends.
background_tests() {
  local log="$1"
  shift
  ("$@" >"$log" 2>&1) &
  tests_pid=$!
}
finish_tests() {
  local log="$1" what="$2" status=0
  wait "$tests_pid" || status=$?
  tests_pid=""
  cat "$log"
  if [ "$status" -ne 0 ]; then
    echo "test.sh: $what failed" >&2
    exit "$status"
  fi
}
logs="$(mktemp -d)"
tests_pid=""
trap 'if [ -n "$tests_pid" ]; then kill "$tests_pid" 2>/dev/null || true; fi; rm -rf "$logs"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp"

background_tests "$logs/plain" ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUENDRA_SANITIZE=address -DQUENDRA_GUI=ON \
  -DQUENDRA_TESTS=ON -DQUENDRA_BENCH=OFF $unity
nice -n 19 cmake --build build-asan -j"$jobs"
stage "AddressSanitizer build (beside the plain tests)"
finish_tests "$logs/plain" "the plain build's tests"
stage "plain tests (the rest of them)"

background_tests "$logs/asan" \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" -LE no-sanitizer
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRA_SANITIZE=thread \
  -DQUENDRA_GUI=ON -DQUENDRA_TESTS=ON -DQUENDRA_BENCH=OFF $unity
nice -n 19 cmake --build build-tsan -j"$jobs" --target thread_tests
stage "ThreadSanitizer build (beside the AddressSanitizer tests)"
finish_tests "$logs/asan" "the AddressSanitizer build's tests"
stage "AddressSanitizer tests (the rest of them)"

background_tests "$logs/package" env QUENDRA_BUILD_DIR=build scripts/package-check.sh
ctest --test-dir build-tsan --output-on-failure --no-tests=error -j"$jobs" -L threads
stage "ThreadSanitizer tests (beside the package check)"
finish_tests "$logs/package" "the package check"
stage "package check (the rest of it)"
echo "test.sh: everything passed in $((SECONDS - started)) s"

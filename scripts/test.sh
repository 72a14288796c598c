#!/usr/bin/env bash
# Sets up, builds and runs every test. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-layers.sh
# The ceiling of include cycles is today's figure: lower it as cycles go, never raise it.
bash scripts/check-structure.sh --max-classes 112 --max-cycle 10
bash scripts/check-format.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 4)
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$jobs" "$@"

# ctest runs each test alone in its own process. Here each program runs its
# tests together, shuffled with a fixed seed and twice over, so state that one
# test leaves behind for the next fails the run. test_app and test_e2e are left
# out: their tests run the program in processes of their own.
seed=${SLOTS_TEST_SEED:-15}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
find "$BUILD_DIR/tests" -maxdepth 1 -type f -executable -name 'test_*' ! -name test_app ! -name test_e2e | sort |
    xargs -P "$jobs" -I{} sh -c \
        'run() { "$1" --gtest_shuffle --gtest_random_seed="$2" --gtest_repeat=2 --gtest_brief=1 >"$3/$(basename "$1").log" 2>&1; }
         run "$@" && exit 0
         # The seed is fixed, so leaked state fails again. A failure that does
         # not come back is a test that depends on timing or on the machine:
         # it fails the run as well, with what the failing run said.
         cp "$3/$(basename "$1").log" "$3/$(basename "$1").first.log"
         if run "$@"; then
           echo "shuffled run of $1 failed once and passed when run again (seed $2); the failing run said:"
           cat "$3/$(basename "$1").first.log"
           exit 255
         fi
         echo "shuffled run failed: $1 (seed $2)"; cat "$3/$(basename "$1").log"; exit 255' \
        _ {} "$seed" "$logs"
echo "shuffled and repeated runs passed (seed $seed)"

#!/usr/bin/env bash
# The sanitizer round of CI, in its own build folder (build-fuzz, clang):
#   1. everything built with AddressSanitizer and UndefinedBehaviorSanitizer
#      (plus libFuzzer's coverage hooks, so the same libraries serve step 3);
#   2. the whole test suite run once under them;
#   3. each fuzz target of tests/fuzz run for FUZZ_SECONDS (default 15), seeded
#      from the project's fixtures and the kept corpus in tests/fuzz/corpus,
#      from a fresh working corpus, with the dictionary of edge numbers
#      (tests/fuzz/edge-numbers.dict) and one fixed random seed (FUZZ_SEED,
#      default 1), so the same code explores the same inputs and what a run
#      finds is found again.
# Exits non-zero on a failing test or on any crash, leak or sanitizer report.
# What a target found is left in build-fuzz/fuzz/<target>/artifacts and copied
# into tests/fuzz/corpus/<target>/: it is committed there with its fix, and the
# ordinary build's corpus test replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-15}
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 4)}
SEED=${FUZZ_SEED:-1}  # libFuzzer takes 0 for a seed of its own choosing

# Warnings fail the README's (GCC) build in CI; this clang build only shows
# them (clang's -Wundefined-inline flags the line engines' always-inline
# evaluate(), which each engine's own source defines on purpose).
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSLOTS_FUZZ=ON -DSLOTS_BUILD_BENCH=OFF
fi
start=$(date +%s)
cmake --build "$BUILD_DIR" -j "$jobs"
echo "fuzz.sh: sanitizer build $(( $(date +%s) - start )) s"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
start=$(date +%s)
# The many-clients road runs each built program several times slower and
# larger under the sanitizers: a few clients, fewer at once, show the same
# faults there.
export SLOTS_MANY_CLIENTS=${SLOTS_MANY_CLIENTS:-6} SLOTS_MANY_CLIENTS_AT_ONCE=${SLOTS_MANY_CLIENTS_AT_ONCE:-3}
# A window test loads the system's GL driver, whose leaks LeakSanitizer cannot
# name once it is unloaded: that one runs without the leak check.
window='^SamePictures\.WindowAndOffScreen'
# The real-window roads run on the real clock beside a virtual X server: a few
# at a time after the rest, since under the sanitizers a whole machine of other
# tests beside them slows their start past their bounds.
roads='^Window\.'
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$jobs" -E "$window|$roads"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j 3 -R "$roads"
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest --test-dir "$BUILD_DIR" --output-on-failure -R "$window"
echo "fuzz.sh: sanitizer suite $(( $(date +%s) - start )) s"

# Seeds: the kept corpus and the fixtures each parser reads.
fixtures=tools/testserver/fixtures
seeds_for() {
  case "$1" in
    json|json_lenient) echo "$fixtures/setup $fixtures/game $fixtures/general data/builtin" ;;
    answer) echo "$fixtures/game $fixtures/general $fixtures/setup/getClientVersions.json" ;;
    game_data) echo "$fixtures/setup/getGameData.json $fixtures/game_data_partial.json" ;;
    setup) echo "$fixtures/setup" ;;
    catalogue) echo "$fixtures/game/depositData.json" ;;
    promo) echo "$fixtures/promos.json" ;;
    album) echo "$fixtures/setup/getGameData.json" ;;
    gift) echo "tests/fuzz/corpus/mail" ;;
    *) echo "" ;;
  esac
}

# One target: its run, what it found kept in the corpus, its line of the
# summary. Each target is a process of its own with its own seed, so running
# them side by side changes nothing a run explores.
fuzz_one() {
  exe=$1
  name=${exe##*/fuzz_}
  work="$BUILD_DIR/fuzz/$name"
  # Last run's finds would change where this run starts from.
  rm -rf "$work/corpus" "$work/seeds" "$work/artifacts"
  mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
  cp -f tests/fuzz/corpus/"$name"/* "$work/seeds/" 2>/dev/null || true
  for s in $(seeds_for "$name"); do
    if [ -d "$s" ]; then cp -f "$s"/*.json "$work/seeds/" 2>/dev/null || true; else cp -f "$s" "$work/seeds/"; fi
  done
  log="$work/run.log"
  result=0
  if ! "$exe" -seed="$SEED" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
      -dict=tests/fuzz/edge-numbers.dict -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$work/seeds" >"$log" 2>&1; then
    result=1
    echo "fuzz.sh: $name FOUND A FAULT with seed $SEED (see $log and $work/artifacts):"
    grep -m5 -E "ERROR|SUMMARY|runtime error" "$log" || tail -20 "$log"
  fi
  for found in "$work"/artifacts/*; do
    [ -f "$found" ] || continue
    mkdir -p "tests/fuzz/corpus/$name"
    cp -f "$found" "tests/fuzz/corpus/$name/"
    echo "fuzz.sh: kept tests/fuzz/corpus/$name/${found##*/}; commit it with the fix (replay: $exe $found)"
  done
  execs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  printf '  %-14s %10s executions\n' "$name" "$execs" >"$work/summary"
  return $result
}
export -f fuzz_one seeds_for
export BUILD_DIR SEED SECONDS_PER_TARGET fixtures

# The targets run side by side, two cores each at most (libFuzzer's own
# thread and the sanitizers' bookkeeping).
parallel=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))
status=0
ls "$BUILD_DIR"/tests/fuzz_* | xargs -P "$parallel" -I{} bash -c 'fuzz_one "$1"' _ {} || status=1
echo "fuzz.sh: ${SECONDS_PER_TARGET} s per target, $parallel at a time"
for exe in "$BUILD_DIR"/tests/fuzz_*; do
  cat "$BUILD_DIR/fuzz/${exe##*/fuzz_}/summary" 2>/dev/null || true
done
exit $status

#!/usr/bin/env bash
# Keeps the structure from sliding back; run by scripts/test.sh. Fails when
#  - more classes sit in include cycles, or the largest cycle holds more, than
#    the ceiling given (--max-classes N --max-cycle N, scripts/class-cycles.py);
#  - a folder of src/ holding sources is not named in ARCHITECTURE.md's layer
#    table: the folder two levels under its layer (src/core/engine/transport is
#    "engine/transport" in the core's row, src/rt/scene is "scene" in the
#    runtime's), or one level where the sources stand there (src/game/network);
#    a deeper name counts for its folder ("view/gui/lobby" names view/gui);
#  - a test of the built program (tests/e2e, tests/app) sleeps for a fixed
#    time: those tests wait on conditions (log lines, the server's record,
#    pictures), through the polls of tests/support;
#  - a seam is filled in src outside src/shell/wiring: a member that a seam's
#    check lists (its SeamList join names the seam) assigned through the
#    seam's name (N::get().member, N::links().member, N::member) or through a
#    reference bound to it; the seam's own files (defaults, reset) aside; or
#    the machines' engine maker handed over (HallModel::setEngineMaker).
set -euo pipefail
cd "$(dirname "$0")/.."

max_classes=""
max_cycle=""
while [ $# -gt 0 ]; do
    case $1 in
        --max-classes) max_classes=$2; shift 2 ;;
        --max-cycle) max_cycle=$2; shift 2 ;;
        *) echo "usage: $0 [--max-classes N] [--max-cycle N]" >&2; exit 2 ;;
    esac
done

fail=0

ceiling=()
[ -n "$max_classes" ] && ceiling+=(--max-classes "$max_classes")
[ -n "$max_cycle" ] && ceiling+=(--max-cycle "$max_cycle")
if [ ${#ceiling[@]} -gt 0 ]; then
    if ! out=$(python3 scripts/class-cycles.py --top 3 "${ceiling[@]}" 2>&1); then
        echo "$out" >&2
        echo "check-structure: include cycles above the ceiling (scripts/test.sh)" >&2
        fail=1
    fi
fi

mapfile -t LAYERS < <(grep -E '^[a-z]' cmake/layers.txt)
for layer in "${LAYERS[@]}"; do
    row=$(grep -E "^\| src/$layer \|" ARCHITECTURE.md | cut -d'|' -f3 || true)
    if [ -z "$row" ]; then
        echo "check-structure: ARCHITECTURE.md's layer table has no row for src/$layer" >&2
        fail=1
        continue
    fi
    names=$(grep -oE '[A-Za-z_][A-Za-z0-9_]*(/[A-Za-z0-9_]+)*' <<<"$row" | sort -u)
    while IFS= read -r folder; do
        [ -n "$folder" ] || continue
        if ! grep -qxF "$folder" <<<"$names" && ! grep -q "^$folder/" <<<"$names"; then
            echo "check-structure: src/$layer/$folder is not named in ARCHITECTURE.md's layer table (row src/$layer)" >&2
            fail=1
        fi
    done < <(find "src/$layer" -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' |
             sed -E "s#^src/$layer/?##" | cut -d/ -f1-2 | sort -u)
done

while IFS= read -r hit; do
    echo "check-structure: $hit: a fixed sleep; wait on a condition instead (tests/support polls)" >&2
    fail=1
done < <(grep -rnE '\b(sleep_for|sleep_until|usleep|nanosleep)\b|\bsleep[[:space:]]*\(' tests/e2e tests/app \
             --include='*.cpp' --include='*.h' || true)

seam_fills() {
    # Runs in its own subshell: a grep that finds nothing is not a failure here.
    set +e +o pipefail
    seams=$(grep -rlE 'SeamList::Join' src --include='*.cpp' | sort)
    flat() { tr '\n' ' ' < "$1" | tr -s ' '; }
    # A seam file's members: the ("member", expression) pairs of its check.
    members_of() { flat "$1" | grep -oE '\) ?\( ?"[a-zA-Z_]+", ?' | grep -oE '"[a-zA-Z_]+"' | tr -d '"' | sort -u | paste -sd'|'; }
    outside() { grep -v '^src/shell/wiring/' | grep -vF -f <(printf '%s:\n' $seams) | grep -vE '^[^:]+:[0-9]+: *//'; }
    for f in $seams; do
        for name in $(flat "$f" | grep -oE 'SeamList::Join [A-Za-z0-9_]+ ?\{ ?"[A-Za-z]+(::links\(\))?"' |
                      grep -oE '"[^"]+"' | tr -d '"' | sed 's/[()]/\\&/g'); do
            # The members are listed where the seam's check is, here or in its own file.
            m=$(for g in "$f" $(grep -rlE "\b${name%%::*}::unfilled\(\)( const)? *\{" src --include='*.cpp') \
                           $(find src -name "${name%%::*}.h" -exec grep -l 'unfilled() *{' {} +); do
                    members_of "$g"; done | tr '|' '\n' | sort -u | paste -sd'|')
            [ -n "$m" ] || continue
            # Through the seam's name: N::get().member, N::links().member, N::member.
            grep -rnE "\b$name(::get\(\))?(\.|::)($m) *= *[^=]" src --include='*.cpp' --include='*.h' | outside
            # Through a reference to it: a member of that seam assigned in a file that binds one.
            [[ $name == *links* ]] && continue
            for g in $(grep -rlE "\b(($name|auto)& +[a-z][A-Za-z]* *= *$name::get\(\)|$name& +[a-z][A-Za-z]* *[,)])" src --include='*.cpp' --include='*.h' |
                       grep -v '^src/shell/wiring/' | grep -vxF -f <(printf '%s\n' $seams)); do
                for v in $(grep -oE "\b(($name|auto)& +[a-z][A-Za-z]* *= *$name::get\(\)|$name& +[a-z][A-Za-z]* *[,)])" "$g" | sed -E 's/.*& +([a-zA-Z]+).*/\1/' | sort -u); do
                    grep -nE "(^|[^.a-zA-Z_])$v\.($m) *= *[^=]" "$g" | sed "s|^|$g:|"
                done
            done
        done
    done
    # The machines' engine maker, filled through its setter.
    grep -rnE '\bsetEngineMaker *\(' src --include='*.cpp' --include='*.h' |
        grep -vE '^src/game/model/game/slots/HallModel\.(h|cpp):' | outside
}
while IFS= read -r hit; do
    echo "check-structure: $hit: a seam filled outside src/shell/wiring (docs/seams.md)" >&2
    fail=1
done < <(seam_fills)

exit "$fail"

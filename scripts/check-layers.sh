#!/usr/bin/env bash
# Fails when a file includes a header of a higher layer. The layers are the
# folders under src/ in the order of cmake/layers.txt (app/ stands above them);
# a quoted include is placed by the layer folder that holds it. The build refuses
# such an include too (each library sees only its own folder and those below);
# this names the file and line, and also finds a header that two layers hold.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t LAYERS < <(grep -E '^[a-z]' cmake/layers.txt)
top=$(( ${#LAYERS[@]} + 1 ))


fail=0
for i in "${!LAYERS[@]}"; do
    layer=${LAYERS[$i]}
    [ -d "src/$layer" ] || { echo "check-layers: src/$layer (cmake/layers.txt) is missing" >&2; fail=1; }
done
for d in src/*/; do
    d=${d%/}; name=${d#src/}
    printf '%s\n' "${LAYERS[@]}" | grep -qx "$name" || {
        echo "check-layers: $d is in no layer (add it to cmake/layers.txt)" >&2; fail=1; }
done

# layer_of INCLUDE: the place of the layer that holds it (0: none of ours).
layer_of() {
    local inc=$1 i found=0
    for i in "${!LAYERS[@]}"; do
        local base="src/${LAYERS[$i]}"
        [ "${LAYERS[$i]}" = rt ] && base=src
        if [ -f "$base/$inc" ]; then
            if [ "$found" != 0 ]; then
                echo "check-layers: $inc is in two layers (${LAYERS[$((found - 1))]} and ${LAYERS[$i]})" >&2
                fail=1
            fi
            found=$((i + 1))
        fi
    done
    echo "$found"
}

declare -A placed=()
while IFS= read -r file; do
    own=$top
    for i in "${!LAYERS[@]}"; do
        [[ $file == src/${LAYERS[$i]}/* ]] && own=$((i + 1))
    done
    while IFS=: read -r line inc; do
        if [ -z "${placed[$inc]+x}" ]; then placed[$inc]=$(layer_of "$inc"); fi
        other=${placed[$inc]}
        if [ "$other" -gt "$own" ]; then
            echo "check-layers: $file:$line includes $inc of ${LAYERS[$((other - 1))]}, a higher layer" >&2
            fail=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
             sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find src app -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$fail" -ne 0 ]; then
    echo "check-layers: includes must only look down (cmake/layers.txt, ARCHITECTURE.md)" >&2
    exit 1
fi
echo "check-layers: every include looks down"

#!/usr/bin/env bash
# Fails when a file includes a header of a higher layer (ARCHITECTURE.md,
# "Layers"). Each file and each quoted include is placed by the first pattern
# of the table that matches its path under src/ (app/ files are the top).
# Includes in the same layer are free; a new folder needs a row here.
set -euo pipefail
cd "$(dirname "$0")/.."

# layer  path pattern under src/ (bash glob; the first match wins, so a
# file or folder placed apart from its parent folder comes first)
LAYERS='
1 rt/*
3 engine/mobile/*
3 engine/user/*
3 engine/social/*
3 engine/scene/*
4 engine/setup/*
3 model/common/ResourcesConfig.*
3 engine/display/scene/*
3 engine/display/layoutbuilder/*
3 engine/display/UIContainer*
3 engine/display/EmptyUIContainer*
3 engine/display/PopupDisplayList*
3 engine/display/Movier*
3 engine/managers/PopupManager*
3 engine/managers/KeyboardManager*
3 engine/managers/MouseManager*
3 engine/effects/*
2 engine/*
2 model/common/*
2 model/generated/*
2 framework/*
2 controller/utils/*
3 Framework.*
3 FrameworkGpu.*
3 FrameworkLinks.*
3 GameApi.*
3 IFwApplication.*
3 SocialNetwork.*
3 FontAssets.*
3 Font_*
4 model/game/*
4 slots/*
4 GameFacade*
4 controller/game/slots/server/*
4 network/*
5 FWapplication.*
5 application.*
5 ApplicationListeners.*
5 ApplicationLinks.*
5 controller/*
5 view/*
5 Dialogs/*
5 mobile_boot.*
5 slots_mobile.*
5 android_splash_loader.*
6 app/*
'

layer_of() {
    local path=$1 n pat
    while read -r n pat; do
        [ -z "$n" ] && continue
        # shellcheck disable=SC2053
        if [[ $path == $pat ]]; then echo "$n"; return; fi
    done <<<"$LAYERS"
    echo 0
}

fail=0
while IFS= read -r file; do
    rel=${file#src/}
    [[ $file == app/* ]] && rel=$file
    own=$(layer_of "$rel")
    if [ "$own" = 0 ]; then
        echo "check-layers: $file is in no layer (add a row to scripts/check-layers.sh)" >&2
        fail=1
        continue
    fi
    while IFS=: read -r line inc; do
        [ -f "src/$inc" ] || continue  # not one of ours (a library or a sibling header)
        other=$(layer_of "$inc")
        if [ "$other" -gt "$own" ]; then
            echo "check-layers: $file:$line includes $inc, a higher layer ($other over $own)" >&2
            fail=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
             sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find src app -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$fail" -ne 0 ]; then
    echo "check-layers: includes must only look down (see ARCHITECTURE.md, Layers)" >&2
    exit 1
fi
echo "check-layers: every include looks down"

#!/usr/bin/env bash
# Plays every shipped episode headless with the scripted player and reports, per episode, whether it
# found as many objects as the episode's find list asks for, without an error line.
# Usage: scripts/soak.sh [GAME_SECONDS] (default 240).
# Expects a release build (scripts/start.sh or scripts/test.sh makes one).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$root/build/release/app/game"
seconds="${1:-240}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

play() {  # map episode [menu]
    local dir="$work/m$1e$2${3:-}" label="map $1 episode $2${3:+ from the menu}" later=false
    [[ -n "${3:-}" ]] && later=true
    mkdir -p "$dir"
    # Straight into this episode; with "menu", a later start that goes through the home menu's card.
    printf '{"DataSave": {"currentMap": %d, "currentLevel": %d, "firstTutInLoading": %s}}\n' \
        "$1" "$2" "$later" >"$dir/save.json"
    "$game" --headless --autoplay --data-dir "$dir" --run-seconds "$seconds" --log "$dir/log" >/dev/null 2>&1 || true
    local errors done
    # Error lines the game writes by design (a first start's new record, a popup opened by name whose
    # template is not shipped, the interstitial's and the offline services' lines...) are listed, one
    # pattern a line, in scripts/designed-errors.txt.
    errors=$(grep '^ERROR' "$dir/log" | grep -vc -f "$root/scripts/designed-errors.txt" || true)
    done=$(grep -c 'autoplay: episode done' "$dir/log" || true)
    # The first episode played: what its find list asks for against the last count found in it.
    local wanted found
    wanted=$(grep -o 'autoplay: find list [0-9]*' "$dir/log" | head -1 | grep -o '[0-9]*$' || true)
    found=$(awk '/autoplay: find list/ {n++} n == 1 && /autoplay: found/ {v = $NF} END {print v}' "$dir/log")
    if [[ "$done" -ge 1 && "$errors" -eq 0 && -n "$wanted" && "$found" == "$wanted" ]]; then
        echo "$label: ok (found $found of $wanted)"
    else
        echo "$label: FAILED (done $done, errors $errors, found ${found:-none} of ${wanted:-none})"
        grep -E '^(ERROR|WARNING)' "$dir/log" | head -5 | sed 's/^/    /'
    fi
}
export -f play
export root game seconds work
jobs=$(( $(nproc) > 2 ? $(nproc) / 2 : 1 ))
{ for m in 1 2 3; do for e in 1 2 3 4 5 6 7 8 12; do echo "$m $e"; done; done; echo "1 1 menu"; } |
    xargs -P "$jobs" -L 1 bash -c 'play $0 $1 ${2:-}' | sort -V | tee "$work/report"
! grep -q FAILED "$work/report"

#!/usr/bin/env bash
# Plays every shipped episode headless with the scripted player and reports, per episode, whether it
# found everything without an error line. Usage: scripts/soak.sh [GAME_SECONDS] (default 240).
# Expects a release build (scripts/start.sh or scripts/test.sh makes one).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$root/build/release/app/game"
seconds="${1:-240}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

play() {  # map episode
    local dir="$work/m$1e$2"
    mkdir -p "$dir"
    # A later start (the loading screen's first-start tour is done) straight into this episode.
    printf '{"DataSave": {"currentMap": %d, "currentLevel": %d, "firstTutInLoading": false}}\n' \
        "$1" "$2" >"$dir/save.json"
    "$game" --headless --autoplay --data-dir "$dir" --run-seconds "$seconds" --log "$dir/log" >/dev/null 2>&1 || true
    local errors done
    # Error lines the game writes by design: a first start's new record, the booster prompt meeting an
    # open popup, a popup opened by name whose template is not shipped yet, the interstitial asked for before
    # one loaded and its opening line, and the offline lookup and empty remote-configuration address.
    errors=$(grep '^ERROR' "$dir/log" | grep -vc -e '^ERROR: new game $' -e '^ERROR: Add time$' -e "^ERROR: not found 'Popup" -e '^ERROR: Interstitial Admob ad is not ready yet.$' -e '^ERROR: Interstitial Admob ad full screen content opened.$' -e '^ERROR: Error getting IP info: ' -e "^ERROR: RemoteConfig: the remote-configuration service's dependencies are unresolved" || true)
    done=$(grep -c 'autoplay: episode done' "$dir/log" || true)
    if [[ "$done" -ge 1 && "$errors" -eq 0 ]]; then
        echo "map $1 episode $2: ok ($(grep -o 'autoplay: found [0-9]*' "$dir/log" | tail -1))"
    else
        echo "map $1 episode $2: FAILED (done $done, errors $errors)"
        grep -E '^(ERROR|WARNING)' "$dir/log" | head -5 | sed 's/^/    /'
    fi
}
export -f play
export game seconds work
jobs=$(( $(nproc) > 2 ? $(nproc) / 2 : 1 ))
for m in 1 2 3; do for e in 1 2 3 4 5 6 7 8 12; do echo "$m $e"; done; done |
    xargs -P "$jobs" -L 1 bash -c 'play $0 $1' | sort -V | tee "$work/report"
! grep -q FAILED "$work/report"

#!/usr/bin/env bash
# Remakes the screenshots in docs/ with the game's own `play --screenshot`:
# a fresh start, then saves the greedy player of `sim` reaches after a while
# of play, shown mid-game with the level-up popup, in each of the four
# worlds, and with the decoration and worlds popups open. Usage:
#   scripts/screenshots.sh [BUILD_DIR]   (default build/default, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
game="$build/app/citysweep"
[ -x "$game" ] || { echo "screenshots: no $game; build it first (make game)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=UTC
start="2026-12-25 10:00:00"
frames=180

# save NAME SECONDS: the greedy player's save after SECONDS of play from $start.
save() {
  "$game" sim --policy greedy --seconds "$2" --step 0.1 --quiet --save "$work/$1.db" \
    --now "$start" >/dev/null
}

# shot FILE SAVE SECONDS [POPUP]: a screenshot of a copy of SAVE, the clock
# where that play left it (so there is no offline reward), POPUP open.
shot() {
  local at copy="$work/shot.db"
  at=$(date -d "$start UTC + $3 seconds" "+%Y-%m-%d %H:%M:%S")
  cp "$work/$2.db" "$copy"
  "$game" play --save "$copy" --now "$at" --frames "$frames" --screenshot "docs/$1" \
    ${4:+--popup "$4"}
}

"$game" play --frames "$frames" --screenshot docs/fresh.png
save world1 1200
save world2 7200
save world3 43200
save world4 108000
shot levelup.png world1 1200 levelup
shot world1.png world1 1200
shot world2.png world2 7200
shot world3.png world3 43200
shot world4.png world4 108000
shot decorations.png world1 1200 decorations
shot worlds.png world3 43200 worlds

#!/usr/bin/env bash
# Remakes the screenshots in docs/ with the game's own `play --screenshot`:
# a fresh start, then saves the greedy player of `sim` reaches after a while
# of play, shown mid-game with the level-up popup, in each of the four
# worlds, and with the decoration and worlds popups open; then, cut from
# 1080 x 1920 pictures, the crew at work close up and world 4 at night. Usage:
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

# big FILE SAVE SECONDS X Y W H: a 1080 x 1920 picture of a copy of SAVE (or a
# fresh start for SAVE "-"), cut to the rectangle (pixels from the top left).
big() {
  local at copy="$work/shot.db" whole="$work/big.png"
  if [ "$2" = - ]; then
    "$game" play --width 1080 --height 1920 --frames "$frames" --screenshot "$whole" >/dev/null
  else
    at=$(date -d "$start UTC + $3 seconds" "+%Y-%m-%d %H:%M:%S")
    cp "$work/$2.db" "$copy"
    "$game" play --save "$copy" --now "$at" --width 1080 --height 1920 --frames "$frames" \
      --screenshot "$whole" >/dev/null
  fi
  python3 scripts/crop_png.py "$whole" "docs/$1" "$4" "$5" "$6" "$7"
  echo "wrote docs/$1 (cut from 1080 x 1920)"
}
big crew.png world1 1200 220 600 600 600
big night.png world4 108000 0 330 1080 1000

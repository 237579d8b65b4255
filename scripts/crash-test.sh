#!/usr/bin/env bash
# Runs the simulation on one save and kills it with SIGKILL at a random moment,
# CRASH_KILLS times (default 200). After each kill the save must be whole: no
# file set aside, SQLite's integrity check passing, and no progress lost
# (levels never fall, and a world's coins fall only when one of its levels
# rose, that is when something was bought). Prints what it found; exits 1 on
# any loss.
set -euo pipefail

citysweep=${1:?usage: crash-test.sh path/to/citysweep}
kills=${CRASH_KILLS:-200}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
save=$folder/crash.db

# The save's coins and levels as "key value" lines, after the integrity check.
snapshot() {
  python3 - "$1" <<'PY'
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
if verdict != "ok":
    print("integrity_check: " + verdict)
    sys.exit(2)
for key, kind, value in db.execute("SELECT key, kind, value FROM prefs ORDER BY key"):
    if kind == "float":
        value = struct.unpack("<f", struct.pack("<I", value))[0]
    if key.startswith("currentCoins_") or (kind == "int" and not key.startswith("Event_")):
        print(key, value)
PY
}

# Compares two snapshots; prints each loss.
compare() {
  python3 - "$1" "$2" <<'PY'
import sys
def read(name):
    with open(name) as f:
        return dict(line.split(" ", 1) for line in f.read().splitlines())
before, after = read(sys.argv[1]), read(sys.argv[2])
lost = False
for key, value in before.items():
    if key not in after:
        print("lost key " + key); lost = True; continue
    old, new = float(value), float(after[key])
    if key.startswith("currentCoins_"):
        world = key[len("currentCoins_"):]
        rose = any(float(after.get(k, 0)) > float(before.get(k, 0)) for k in after
                   if k.endswith(world) and not k.startswith("currentCoins_"))
        if new < old and not rose:
            print(f"{key} fell from {old} to {new} with nothing bought"); lost = True
    elif new < old:
        print(f"{key} fell from {old} to {new}"); lost = True
sys.exit(1 if lost else 0)
PY
}

echo "crash-test: $kills kills of citysweep sim on $save"
: >"$folder/before"
losses=0
killed=0
for ((i = 1; i <= kills; i++)); do
  killed=$i
  "$citysweep" sim --seconds 1000000 --step 0.1 --policy greedy --save "$save" \
    >/dev/null 2>"$folder/stderr" &
  pid=$!
  sleep "$(python3 -c 'import random; print(round(random.uniform(0.05, 1.5), 3))')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if compgen -G "$save.damaged-*" >/dev/null; then
    echo "kill $i: the save was set aside: $(ls "$save".damaged-* | head -1)"
    losses=$((losses + 1))
    break
  fi
  [ -f "$save" ] || continue
  # Killed while the store made the file, before anything was ever saved: an
  # empty file (perhaps beside a journal) that the next run starts afresh.
  if [ ! -s "$save" ] && [ ! -s "$folder/before" ]; then continue; fi
  if ! snapshot "$save" >"$folder/after"; then
    echo "kill $i: $(cat "$folder/after")"
    losses=$((losses + 1))
    break
  fi
  if ! compare "$folder/before" "$folder/after" >"$folder/found"; then
    echo "kill $i: $(cat "$folder/found")"
    losses=$((losses + 1))
  fi
  mv "$folder/after" "$folder/before"
  # A kill takes up to two seconds: a count now and then shows it going.
  if ((i % 20 == 0 && i < kills)); then echo "crash-test: $i of $kills kills, $losses with loss"; fi
done

# The last kill's save opens too.
"$citysweep" sim --frames 0 --save "$save" >/dev/null 2>&1 || true
if compgen -G "$save.damaged-*" >/dev/null; then
  echo "after the last kill: the save was set aside"
  losses=$((losses + 1))
fi

echo "crash-test: after $killed kills: $losses with loss; the save ended at:"
sed 's/^/  /' "$folder/before"
[ "$losses" -eq 0 ]

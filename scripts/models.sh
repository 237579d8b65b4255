#!/usr/bin/env bash
# Runs every model script under art/ in Blender, each exporting its .glb
# files into data/models/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v blender >/dev/null || { echo "models: no blender (apt-get install blender)" >&2; exit 1; }
mkdir -p data/models
for script in art/*.py; do
  [ "$(basename "$script")" = kit.py ] && continue
  log=$(mktemp)
  if ! blender -b --factory-startup -noaudio -P "$script" -- data/models >"$log" 2>&1 ||
     grep -q "^Traceback\|^Error" "$log"; then
    cat "$log" >&2; rm -f "$log"
    echo "models: $script failed" >&2; exit 1
  fi
  rm -f "$log"
  echo "models: $script"
done

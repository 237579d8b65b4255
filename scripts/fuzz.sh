#!/usr/bin/env bash
# Runs every fuzz target (the fuzz preset), one a core, for FUZZ_SECONDS each
# (default 60), from seed corpora made of the real table files, CSVs and a
# real save. The corpora grow under build/fuzz/corpus/ from run to run; a
# finding is kept under build/fuzz/findings/ and makes the exit code 1.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=build/fuzz
targets=(fuzz_table_reader fuzz_table_csv fuzz_store_bytes fuzz_store_values fuzz_game
  fuzz_game_tables fuzz_model_file fuzz_save_code)
corpus=$build/corpus
findings=$build/findings
logs=$build/logs
mkdir -p "$findings" "$logs"

seed() {  # seed <target> <files...>
  mkdir -p "$corpus/$1"
  local target=$1
  shift
  cp "$@" "$corpus/$target/"
}

if [ ! -d "$corpus" ]; then
  save=$(mktemp -d)
  trap 'rm -rf "$save"' EXIT
  "$build/app/citysweep" sim --seconds 120 --step 0.1 --policy greedy --save "$save/seed.db" \
    --now "2026-12-24 10:00:00" >/dev/null
  seed fuzz_table_reader "$build"/resources/ExcelData/*.bytes
  seed fuzz_table_csv data/tables/*.csv
  seed fuzz_store_bytes "$save/seed.db"
  seed fuzz_game_tables "$build"/resources/ExcelData/*.bytes
  for target in fuzz_store_values fuzz_game; do
    seed "$target" "$save/seed.db" "$build"/resources/ExcelData/*.bytes
  done
fi
# A corpus made before this target was added has none of its own yet.
if [ ! -d "$corpus/fuzz_save_code" ]; then
  mkdir -p "$corpus/fuzz_save_code"
  "$build/app/citysweep" save export --save "$corpus/fuzz_store_bytes/seed.db" \
    -o "$corpus/fuzz_save_code/seed.txt"
fi

# The game on checked tables must keep each input short and small: a hang or
# a runaway heap there is a finding.
limits() {
  case $1 in
    fuzz_game_tables) echo -timeout=20 -rss_limit_mb=1024 ;;
    *) echo -timeout=60 -rss_limit_mb=4096 ;;
  esac
}

# Seeded on its own, so that a corpus made before the target was added gets it too.
[ -d "$corpus/fuzz_model_file" ] || seed fuzz_model_file data/models/*.glb

# At most one target a core: a target sharing its core with others would run
# its inputs slower than the time limit assumes and report a slow one as a hang.
slots=$(nproc)
run() {  # run <target>: its exit status lands in <target>.status
  local status=0
  # shellcheck disable=SC2046
  "$build/fuzz/$1" -max_total_time="$seconds" $(limits "$1") \
    -print_final_stats=1 -artifact_prefix="$findings/$1-" "$corpus/$1" \
    >"$logs/$1.log" 2>&1 || status=$?
  echo "$status" >"$logs/$1.status"
}
for target in "${targets[@]}"; do
  mkdir -p "$corpus/$target"
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do wait -n || true; done
  run "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  status=$(cat "$logs/$target.status")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log" | tail -1)
  if [ "$status" -eq 0 ]; then
    echo "fuzz: $target: ${runs:-?} runs in ${seconds} s, no findings"
  else
    failed=1
    echo "fuzz: $target: FINDING after ${runs:-?} runs (exit $status); see $logs/$target.log"
    grep -m 3 -E 'ERROR|runtime error|deadly signal|Test unit written' "$logs/$target.log" || true
  fi
done
exit $failed

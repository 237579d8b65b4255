#!/usr/bin/env bash
# Runs the tests of build folder $1 with $2 jobs. A terminal sees one line
# counting up; elsewhere (a pipe, CI) only failures and the summary are
# printed, not a line per passing test.
set -uo pipefail
cd "$1"
if [ -t 1 ]; then
  exec ctest --progress --output-on-failure -j "$2"
fi
ctest --output-on-failure -j "$2" 2>&1 |
  grep --line-buffered -Ev '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
exit "${PIPESTATUS[0]}"

#!/usr/bin/env bash
# Runs the tests of build folder $1 with $2 jobs: every case in a process of
# its own, or with $3 "fast" the quick loop (each binary once, without the
# slow cases). A terminal sees one line counting up; elsewhere (a pipe, CI)
# only failures and the summary are printed, not a line per passing test.
set -uo pipefail
cd "$1"
if [ "${3:-}" = fast ]; then select=(-L '^fast$'); else select=(-LE '^fast$'); fi
# Under AddressSanitizer the leak check at exit misreads this glibc's dynamic
# TLS blocks (the EGL driver's, loaded at run time) and crashes now and then,
# depending on where the blocks land; it leaves dynamic TLS out.
export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
if [ -t 1 ]; then
  exec ctest --progress --output-on-failure -j "$2" "${select[@]}"
fi
ctest --output-on-failure -j "$2" "${select[@]}" 2>&1 |
  grep --line-buffered -Ev '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
exit "${PIPESTATUS[0]}"

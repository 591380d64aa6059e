#!/usr/bin/env bash
# Usage: kickora_check_e2e.sh SCRATCH EXAMPLE_FOLDER PROGRAM [EMULATOR]
# The program folders are given relative to the scratch folder, so both builds read the same paths.
set -uo pipefail
scratch=$1; example=$2; program=$3; emulator=${4:-}
fail=0
problem() { echo "FAIL: $*"; fail=1; }
rm -rf "$scratch" && mkdir -p "$scratch/clean/Teams/Alpha" "$scratch/example/Teams" "$scratch/broken/Teams/Alpha"
printf 'ECHO on\r\n' >"$scratch/clean/Teams/Alpha/install-h.bat"
printf 'ECHO off\r\n' >"$scratch/clean/Teams/Alpha/cleanup-h.bat"
# The shipped examples as a user installs them: copied from Examples into Teams.
cp -r "$example/Examples/." "$scratch/example/Teams/"
printf 'ECHO on\r\nCOPY missing.dat ..\\..\\..\\data\\x.dat\r\n' >"$scratch/broken/Teams/Alpha/install-h.bat"
printf 'ECHO off\r\n' >"$scratch/broken/Teams/Alpha/cleanup-h.bat"
cd "$scratch"

# run ARGS...: the report in $out (line ends as on Linux), the exit status in $status.
run() {
  status=0
  out=$($emulator "$program" "$@" </dev/null 2>/dev/null | tr -d '\r') || status=$?
}

run
[ "$status" = 2 ] || problem "no arguments: exit $status, not 2"
[ "$out" = "Usage: kickora-check PROGRAM_FOLDER [--game GAME_FOLDER]" ] || problem "no arguments printed: $out"
run clean --game
[ "$status" = 2 ] || problem "--game without a folder: exit $status, not 2"
run missing
[ "$status" = 2 ] || problem "a missing program folder: exit $status, not 2"

run clean
[ "$status" = 0 ] || problem "a clean folder: exit $status, not 0"
[ "$(tail -n 1 <<<"$out")" = "Patches checked: 1, with findings: 0, findings: 0" ] ||
  problem "a clean folder printed: $out"

# Without its game the example patch still checks clean: each of its lines runs only where its files are.
run example
[ "$status" = 0 ] || problem "the example patch without a game: exit $status, not 0"
[ "$(tail -n 1 <<<"$out")" = "Patches checked: 2, with findings: 0, findings: 0" ] ||
  problem "the example patch printed: $(tail -n 3 <<<"$out")"

# A patch that copies a file it does not hold.
run broken
[ "$status" = 1 ] || problem "a patch with a finding: exit $status, not 1"
grep -qx 'Teams\\Alpha\\install-h.bat, line 2: no such file: missing.dat -- COPY missing.dat ..\\..\\..\\data\\x.dat' <<<"$out" ||
  problem "no line for the missing file in: $out"
[ "$(tail -n 1 <<<"$out")" = "Patches checked: 1, with findings: 1, findings: 1" ] ||
  problem "the patch with a finding printed: $(tail -n 3 <<<"$out")"

[ "$fail" = 0 ] && echo "PASS: kickora-check"
exit $fail

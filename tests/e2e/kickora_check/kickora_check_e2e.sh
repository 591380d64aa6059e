#!/usr/bin/env bash
# Usage: kickora_check_e2e.sh SCRATCH EXAMPLE_FOLDER PROGRAM [EMULATOR]
# The program folders are given relative to the scratch folder, so both builds read the same paths.
set -uo pipefail
scratch=$1; example=$2; program=$3; emulator=${4:-}
fail=0
problem() { echo "FAIL: $*"; fail=1; }
rm -rf "$scratch" && mkdir -p "$scratch/clean/Teams/Alpha" && cp -r "$example" "$scratch/example"
printf 'ECHO on\r\n' >"$scratch/clean/Teams/Alpha/install-h.bat"
printf 'ECHO off\r\n' >"$scratch/clean/Teams/Alpha/cleanup-h.bat"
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

# Without its game, the example patch names archives and files that are not there.
run example
[ "$status" = 1 ] || problem "the example patch without a game: exit $status, not 1"
grep -qx 'Teams\\Example Team\\install-h.bat, line 27: no such archive: ..\\..\\..\\data\\kits.fsh -- Pictor /i ..\\..\\..\\data\\kits.fsh kh01 home.fsh' <<<"$out" ||
  problem "no line for the missing kit archive in: $out"
[ "$(tail -n 1 <<<"$out")" = "Patches checked: 2, with findings: 1, findings: 6" ] ||
  problem "the example patch printed: $(tail -n 3 <<<"$out")"

[ "$fail" = 0 ] && echo "PASS: kickora-check"
exit $fail

#!/usr/bin/env bash
# Runs the unpacked console tools under Wine as a user would first try them: without arguments each prints its
# banner and usage; Pictor lists an empty archive, KickCheck checks the example patches copied into Teams.
# Usage: package_programs_test.sh <winerun.sh> <unpacked Kickora folder>
set -euo pipefail
run=$1; top=$2
fail=0
problem() { echo "FAIL: $*"; fail=1; }
cd "$top"

pictor=$("$run" Pictor.exe </dev/null 2>/dev/null | tr -d '\r' || true)
[ "$(head -n 1 <<<"$pictor")" = "Pictor v0.3" ] || problem "Pictor.exe printed: $(head -n 3 <<<"$pictor")"
grep -q '^Usage:' <<<"$pictor" || problem "Pictor.exe printed no usage"

status=0
arcon=$("$run" Arcon.exe </dev/null 2>/dev/null | tr -d '\r') || status=$?
[ "$(head -n 1 <<<"$arcon")" = "Arcon v1.0" ] || problem "Arcon.exe printed: $(head -n 3 <<<"$arcon")"
[ "$status" = 2 ] || problem "Arcon.exe without arguments ended with $status, not 2"

status=0
check=$("$run" KickCheck.exe </dev/null 2>/dev/null | tr -d '\r') || status=$?
grep -q '^Usage: kickora-check PROGRAM_FOLDER' <<<"$check" || problem "KickCheck.exe printed: $(head -n 3 <<<"$check")"
[ "$status" = 2 ] || problem "KickCheck.exe without arguments ended with $status, not 2"
# A copy of the unpacked folder with the examples copied into Teams, as a user tries them: without the game
# around it, their lines run only where their files are, so the check finds nothing.
tried=$(mktemp -d)
cp -r "$top" "$tried/Kickora" && cp -r "$top/Examples/." "$tried/Kickora/Teams/"
status=0
check=$(cd "$tried/Kickora" && "$run" KickCheck.exe . </dev/null 2>/dev/null | tr -d '\r') || status=$?
rm -rf "$tried"
[ "$(tail -n 1 <<<"$check")" = "Patches checked: 2, with findings: 0, findings: 0" ] ||
  problem "KickCheck.exe . printed: $(tail -n 3 <<<"$check")"
[ "$status" = 0 ] || problem "KickCheck.exe . ended with $status, not 0"

# An FSH archive without pictures: the header alone.
empty=$(mktemp -d)
printf 'SHPI\x10\x00\x00\x00\x00\x00\x00\x00GIMX' >"$empty/empty.fsh"
listing=$(cd "$empty" && "$run" "$top/Pictor.exe" /l empty.fsh </dev/null 2>/dev/null | tr -d '\r' || true)
rm -rf "$empty"
[ "$(tail -n 1 <<<"$listing")" = "[-- Statistics: 0 files with 0 bytes --]" ] ||
  problem "Pictor.exe /l on an empty archive printed: $listing"

[ "$fail" = 0 ] && echo "PASS: the unpacked tools run"
exit $fail

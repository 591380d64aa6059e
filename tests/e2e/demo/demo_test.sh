#!/usr/bin/env bash
# Lays out the demo from this build and runs it in the build's Wine prefix. Beside the demo's own checks (its
# exit status: each switch shows the patches of its match), the game's archives must end as the second match
# wants them: Leeds' kit and crest in, Chelsea's away kit and crest from the first match out again, the game's
# own away kit back for Bradford (Neutral), the Premier ball kept; and there is a screenshot of each switch.
# Usage: demo_test.sh <source folder> <windows build folder> <demo folder> [<folder of the shipped programs>
#        [examples]]
# With the fourth folder (an unpacked release) the demo runs Kickora, Pictor, Arcon, Ok.wav and the help from there;
# with "examples" after it, the release's example patches, copied from its Examples into Teams as a user installs
# them, stand in for Arsenal's patch and for Neutral. No switch may log an error line.
set -euo pipefail
src=$1; build=$(cd "$2" && pwd -P); demo=$3
[ -z "${4:-}" ] || export KICKORA_PROGRAMS=$(cd "$4" && pwd -P)
fail=0
problem() { echo "FAIL: $*"; fail=1; }

cd "$src"
mkdir -p "$demo"
demo=$(cd "$demo" && pwd -P)
demo/lay-out.sh "$build" "$demo"
app=$demo/FIFA\ 2001/Kickora
if [ "${5:-}" = examples ]; then
  rm -rf "$app/Teams/Arsenal" "$app/Teams/Neutral"
  cp -r "$KICKORA_PROGRAMS/Examples/Example Team" "$app/Teams/Arsenal"
  cp -r "$KICKORA_PROGRAMS/Examples/Neutral" "$app/Teams/Neutral"
fi
out=$demo/output.txt
status=0
"$build/winerun.sh" "$build/demo/kickora_demo.exe" "Z:${demo//\//\\}" "$demo" </dev/null >"$out" 2>&1 || status=$?
tr -d '\r' <"$out"
[ "$status" = 0 ] || problem "the demo ended with $status"

data=$demo/FIFA\ 2001/data
has() { LC_ALL=C grep -q -a -F "$2" "$data/$1"; }
for text in "Leeds home kit: all white" "the game's own away kit" "Premier League ball 2001"; do
  has kits.fsh "$text" || problem "kits.fsh does not hold \"$text\""
done
for text in "Arsenal home kit" "Chelsea away kit"; do
  has kits.fsh "$text" && problem "kits.fsh still holds \"$text\" of the first match"
done
has crests.big "Leeds crest: the white rose" || problem "crests.big does not hold Leeds' crest"
has crests.big "no crest (away side)" || problem "crests.big does not hold the game's own away crest"
has crests.big "Chelsea crest" && problem "crests.big still holds Chelsea's crest of the first match"
for shot in switch-1 switch-2 game; do
  [ -s "$demo/shots/demo-$shot.png" ] || problem "no screenshot demo-$shot.png"
done
[ "$(grep -c '^  | Last savegame: Slot' "$out")" = 3 ] || problem "the log does not show the start and two saves"
# No error or warning line, nothing missing, and each switch counts no error itself.
errors=$(tr -d '\r' <"$out" | grep '^  | ' | grep -v '^  | Switch done, ' |
         grep -i '\(error\|warning\|not found\|missing\)' || true)
[ -z "$errors" ] || problem "the switches logged errors:
$errors"
tr -d '\r' <"$out" | grep '^  | Switch done, ' | grep -v -q ', errors: 0$' && problem "a switch counted errors"
if [ "${5:-}" = examples ]; then
  for line in "Example Team: home kit installed" "Example Team: taking the home kit back out" \
              "Neutral: no away patch for this team"; do
    tr -d '\r' <"$out" | grep -q -F "  | $line" || problem "the example patch did not log \"$line\""
  done
fi

[ "$fail" = 0 ] && echo "PASS: the demo's two switches"
exit $fail

#!/usr/bin/env bash
# lay-out.sh <windows build> <demo folder> [<linux build>]: lays out the demo's folders from the source and a
# 32-bit Windows build: the game folder "FIFA 2001" with the stand-in game as Fifa2001.exe, and Kickora's
# program folder inside it with the programs, the sound, the help files and the patch scripts of demo/.
# The demo driver adds the game's data. KICKORA_PROGRAMS (below) lays it out with a release's programs. With a Linux build, "show-archives" lists the game's archives with its
# native pictor and arcon for the demo; without one it says that it cannot. Run from the source folder.
set -euo pipefail
windows=$1 demo=$2 linux=${3:-}
game=$demo/FIFA\ 2001
app=$game/Kickora

# A fresh world every time; a Wine prefix in the demo folder stays, it takes a while to make.
rm -rf "$game" "$demo/shots" "$demo"/game.log* "$demo"/archives.txt*
mkdir -p "$app" "$demo/shots"
# KICKORA_PROGRAMS names a folder that holds the shipped files side by side (an unpacked release) to take them
# from instead of the build; the stand-in game always comes from the build.
for file in ui/Kickora.exe pictor/Pictor.exe arcon/Arcon.exe ui/Ok.wav ui/Warning.wav ui/Kickora_en.chm ui/Kickora_de.chm \
            ui/Kickora_sp.chm; do
  if [ -n "${KICKORA_PROGRAMS:-}" ]; then
    cp "$KICKORA_PROGRAMS/$(basename "$file")" "$app/"
  else
    cp "$windows/$file" "$app/"
  fi
done
cp "$windows/tests/programs/stand_in_game.exe" "$game/Fifa2001.exe"
# Patch scripts with CR LF, as they are on Windows: the interpreter takes the byte before each LF as the CR.
(cd demo && find Teams _* -name '*.bat') | while IFS= read -r file; do
  mkdir -p "$app/$(dirname "$file")"
  sed -e 's/\r$//' -e 's/$/\r/' "demo/$file" >"$app/$file"
done

here=$(pwd -P)
out=$(cd "$demo" && pwd -P)/archives.txt
if [ -n "$linux" ]; then
  linux=$(cd "$linux" && pwd -P)
  cat >"$demo/show-archives" <<SCRIPT
sh '$here/demo/show-archives.sh' '$linux/pictor/pictor' '$linux/arcon/arcon' \\
  '$(cd "$game" && pwd -P)/data' >'$out.part' 2>&1
mv '$out.part' '$out'
SCRIPT
else
  echo "echo '  (listed only with the native pictor and arcon)' >'$out'" >"$demo/show-archives"
fi

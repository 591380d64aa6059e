#!/usr/bin/env bash
# Makes the release archive from a Windows build, unpacks it into a fresh folder and checks what a user gets:
# the files and nothing else, the 32-bit programs, the sound and help files as the build made them, and text
# files with CR LF line ends. Leaves the unpacked folder for the tests that run the programs from it.
# Usage: package_contents_test.sh <source folder> <windows build folder> <scratch folder>
set -euo pipefail
src=$1; build=$(cd "$2" && pwd); scratch=$3
fail=0
problem() { echo "FAIL: $*"; fail=1; }

rm -rf "$scratch"
mkdir -p "$scratch" "$scratch/shots"  # the switch tests leave their screenshots there
scratch=$(cd "$scratch" && pwd)
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9][0-9.]*\).*/\1/p' "$src/CMakeLists.txt" | head -n 1)
[ -n "$version" ] || { echo "FAIL: no version in CMakeLists.txt"; exit 1; }

"$src/scripts/package" "$build" "$scratch/dist" >"$scratch/package.log" 2>&1 || {
  cat "$scratch/package.log"; echo "FAIL: scripts/package"; exit 1; }
zip_file=$scratch/dist/Kickora-$version-win32.zip
[ -f "$zip_file" ] || { echo "FAIL: $zip_file was not made"; exit 1; }

mkdir "$scratch/unpacked"
(cd "$scratch/unpacked" && unzip -q "$zip_file")
# One folder without a version, so that a new release unzipped over the old one lands in the same place.
top=$scratch/unpacked/Kickora
[ -d "$top" ] || { echo "FAIL: the archive has no folder Kickora"; exit 1; }
[ "$(ls "$scratch/unpacked")" = "Kickora" ] || problem "the archive holds more than its one folder"
# Teams is there for the user's patches, and empty: nothing of ours may land among them.
[ -d "$top/Teams" ] && [ -z "$(ls -A "$top/Teams")" ] || problem "Teams is missing or not empty"

expected="Arcon.exe
KickCheck.exe
Kickora.exe
Kickora_de.chm
Kickora_en.chm
Kickora_sp.chm
Ok.wav
Pictor.exe
Examples/Example Team/cleanup-a.bat
Examples/Example Team/cleanup-h.bat
Examples/Example Team/install-a.bat
Examples/Example Team/install-h.bat
Examples/Neutral/cleanup-a.bat
Examples/Neutral/cleanup-h.bat
Examples/Neutral/install-a.bat
Examples/Neutral/install-h.bat
README.txt
Warning.wav"
[ -f "$src/LICENSE" ] && expected=$(printf '%s\nLICENSE.txt' "$expected" | sort)
actual=$(cd "$top" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] || problem "files in the archive:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual") || true)"

# What we ship is what the build made and the tests ran.
for pair in ui/Kickora.exe:Kickora.exe pictor/Pictor.exe:Pictor.exe arcon/Arcon.exe:Arcon.exe ui/Ok.wav:Ok.wav \
            ui/Warning.wav:Warning.wav kickora_check/KickCheck.exe:KickCheck.exe ui/Kickora_en.chm:Kickora_en.chm \
            ui/Kickora_de.chm:Kickora_de.chm ui/Kickora_sp.chm:Kickora_sp.chm; do
  cmp -s "$build/${pair%%:*}" "$top/${pair##*:}" || problem "${pair##*:} differs from $build/${pair%%:*}"
done

# 32-bit programs: the PE header's machine field is i386 (0x014c).
le16_at() { od -An -tu2 -j "$2" -N 2 "$1" | tr -d ' '; }
le32_at() { od -An -tu4 -j "$2" -N 4 "$1" | tr -d ' '; }
for exe in Kickora.exe Pictor.exe Arcon.exe KickCheck.exe; do
  pe=$(le32_at "$top/$exe" 60)
  [ "$(head -c 2 "$top/$exe")" = MZ ] && [ "$(od -An -c -j "$pe" -N 4 "$top/$exe" | tr -d ' ')" = 'PE\0\0' ] ||
    { problem "$exe is not a Windows program"; continue; }
  [ "$(le16_at "$top/$exe" $((pe + 4)))" = 332 ] || problem "$exe is not a 32-bit (i386) program"
done

# Every text line ends in CR LF, the last one included.
while IFS= read -r text; do
  file=$top/$text
  lines=$(wc -l <"$file")
  crlf=$(grep -c $'\r$' "$file" || true)
  [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] && [ "$(tail -c 2 "$file" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
    problem "$text does not end every line with CR LF"
done < <(cd "$top" && { echo README.txt; find Examples -name '*.bat'; })
grep -q "Kickora $version" "$top/README.txt" || problem "README.txt does not name version $version"
# The README.md of the source names the same version (it is written there by hand).
grep -q "^Version $version\." "$src/README.md" || problem "README.md does not begin with version $version"
for named in $(grep -o 'Kickora-[0-9][0-9.]*[0-9]-win32\.zip' "$src/README.md"); do
  [ "$named" = "Kickora-$version-win32.zip" ] || problem "README.md names $named"
done
for word in Kickora_en.chm Kickora.exe F1 Examples Teams 'inside the game folder' 'How to update'; do
  grep -q "$word" "$top/README.txt" || problem "README.txt does not mention $word"
done

# The example patch: each team script is commented and uses the commands the help explains.
for script in install-h install-a cleanup-h cleanup-a; do
  grep -q '^REM ' "$top/Examples/Example Team/$script.bat" || problem "Example Team/$script.bat has no comment"
done
grep -q 'Pictor /i ' "$top/Examples/Example Team/install-h.bat" || problem "the example imports no picture"

[ "$fail" = 0 ] && echo "PASS: $zip_file"
exit $fail

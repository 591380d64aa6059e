#!/usr/bin/env bash
# A new release unzipped over a user's Kickora folder, as README.txt tells: the user's patches (also their own
# Teams\Neutral), settings, log and kept originals stay byte for byte; our own files are replaced.
# Usage: package_update_test.sh <source folder> <scratch folder of package_contents>
set -euo pipefail
src=$1; scratch=$(cd "$2" && pwd)
fail=0
problem() { echo "FAIL: $*"; fail=1; }
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9][0-9.]*\).*/\1/p' "$src/CMakeLists.txt" | head -n 1)
zip_file=$scratch/dist/Kickora-$version-win32.zip
[ -f "$zip_file" ] || { echo "FAIL: $zip_file was not made"; exit 1; }

game="$scratch/update/FIFA 2001"
user=$game/Kickora
rm -rf "$scratch/update"
mkdir -p "$user/Teams/Neutral" "$user/Teams/Arsenal" "$user/_Premier" "$user/Originals/data"
printf 'ECHO my own neutral home\r\n' >"$user/Teams/Neutral/install-h.bat"
printf 'ECHO my own neutral cleanup\r\n' >"$user/Teams/Neutral/cleanup-h.bat"
printf 'ECHO Arsenal\r\n' >"$user/Teams/Arsenal/install-h.bat"
printf 'ECHO Premier\r\n' >"$user/_Premier/install.bat"
head -c 333 /dev/urandom >"$user/Kickora.cfg"
printf 'Last savegame: Slot 3\r\n' >"$user/Kickora.log"
head -c 4096 /dev/urandom >"$user/Originals/data/kits.fsh"
printf 'data\\new.fsh\r\n' >"$user/Originals/Created by patches.lst"
# An older release's own files, which the new one replaces.
printf 'an older Kickora.exe' >"$user/Kickora.exe"
printf 'an older README.txt' >"$user/README.txt"

hashes() { (cd "$user" && find Teams _Premier Kickora.cfg Kickora.log Originals -type f -print0 | LC_ALL=C sort -z |
            xargs -0 sha256sum); }
before=$(hashes)
(cd "$game" && unzip -q -o "$zip_file")
after=$(hashes)
[ "$before" = "$after" ] || problem "the user's files changed:
$(diff <(echo "$before") <(echo "$after") || true)"
[ "$(ls "$game")" = Kickora ] || problem "the zip made another folder beside Kickora: $(ls "$game")"
cmp -s "$scratch/unpacked/Kickora/Kickora.exe" "$user/Kickora.exe" || problem "Kickora.exe was not replaced"
cmp -s "$scratch/unpacked/Kickora/README.txt" "$user/README.txt" || problem "README.txt was not replaced"
[ -f "$user/Examples/Neutral/install-h.bat" ] || problem "the examples did not arrive in Examples"

[ "$fail" = 0 ] && echo "PASS: unzipped over a user's folder, nothing of theirs changed"
exit $fail

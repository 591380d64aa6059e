#!/usr/bin/env bash
# While hold_archive holds an archive open to change it (one picture or file queued), Pictor and Arcon are run
# on the same archive: an import and a copy must be refused with the "in use" line and change nothing, a listing
# and an export still work. Once released, the archive holds exactly the first program's change.
# Usage: held_archive_e2e.sh SCRATCH_DIR PICTOR ARCON HOLD_ARCHIVE [EMULATOR...]
set -u
scratch=$1
pictor=$2
arcon=$3
hold=$4
shift 4
emulator=("$@")

. "$(dirname "$0")/../bytes.sh"

passed=0
failed=0

check() {
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

# hold KIND ARCHIVE FILE ID: starts the holder in the background and waits until it holds the archive.
hold() {
    rm -f ready release
    "${emulator[@]}" "$hold" "$@" ready release > hold.out 2>&1 < /dev/null &
    holder=$!
    for _ in $(seq 1 3000); do
        [ -e ready ] && return 0
        kill -0 "$holder" 2>/dev/null || break
        sleep 0.02
    done
    echo "holder did not start"; cat hold.out
    return 1
}

release() {
    touch release
    wait "$holder"
}

rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 2

# FSH: 'abcd' 16 bytes, 'efgh' 8 bytes; the holder queues a new picture 'newp'.
{
    printf 'SHPI'; le32 56; le32 2; printf 'GIMX'
    printf 'abcd'; le32 32; printf 'efgh'; le32 48
    fill 16 A; fill 8 B
} > pics.fsh
cp pics.fsh before.fsh
fill 12 N > new.bin
fill 4 Q > small.bin
if hold fsh pics.fsh new.bin newp; then
    out=$("${emulator[@]}" "$pictor" /i pics.fsh abcd small.bin < /dev/null)
    check "pictor /i is turned away" [ "$out" = $'Pictor v0.3\r\nERROR: pics.fsh is in use by another program\r' ]
    out=$("${emulator[@]}" "$pictor" /c pics.fsh abcd before.fsh efgh < /dev/null)
    check "pictor /c is turned away" [ "$out" = $'Pictor v0.3\r\nERROR: pics.fsh is in use by another program\r' ]
    check "nothing changed meanwhile" cmp -s pics.fsh before.fsh
    out=$("${emulator[@]}" "$pictor" /e pics.fsh efgh out.bin < /dev/null)
    check "export still reads" cmp -s out.bin <(fill 8 B)
    release
    check "holder ended well" grep -q 'Imported newp from new.bin' hold.out
    out=$("${emulator[@]}" "$pictor" /l pics.fsh < /dev/null | tr -d '\r')
    check "the first program's result" [ "$out" = "Pictor v0.3
    abcd         24 bytes at 0x00000028
    efgh         16 bytes at 0x00000040
    newp         16 bytes at 0x00000050
[-- Statistics: 3 files with 56 bytes --]" ]
    out=$("${emulator[@]}" "$pictor" /i pics.fsh abcd small.bin < /dev/null | tr -d '\r')
    check "free again once released" [ "$out" = "Pictor v0.3
Importing small.bin (4 bytes) to abcd...success" ]
else
    failed=$((failed + 1))
fi

# BIG: 'a.dat' 5 bytes, 'b.dat' 3 bytes; the holder queues 'new.dat'.
{
    printf 'BIGF'; be32 48; be32 2; be32 38
    be32 40; be32 5; printf 'a.dat\0'
    be32 45; be32 3; printf 'b.dat\0'
    fill 2 '\0'; fill 5 A; fill 3 B
} > data.big
cp data.big before.big
fill 6 M > new.dat
fill 2 Z > a.dat
if hold big data.big new.dat new.dat; then
    out=$("${emulator[@]}" "$arcon" /i data.big a.dat < /dev/null)
    check "arcon /i is turned away" [ "$out" = $'Arcon v1.0\r\nERROR: data.big is in use by another program\r' ]
    check "nothing changed meanwhile" cmp -s data.big before.big
    release
    check "holder ended well" grep -q 'Importing queued file new.dat' hold.out
    out=$("${emulator[@]}" "$arcon" /l data.big < /dev/null | tr -d '\r' | tr -s ' ')
    check "the first program's result" [ "$out" = "Arcon v1.0
a.dat 5 bytes at 0x0000003E
b.dat 3 bytes at 0x00000048
new.dat 6 bytes at 0x00000050
[-- Statistics: 3 files with 14 bytes --]" ]
else
    failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

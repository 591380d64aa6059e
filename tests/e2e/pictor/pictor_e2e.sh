#!/usr/bin/env bash
# Runs Pictor as a user does, each case in a fresh scratch folder with its own fixture archives, and compares
# standard output byte for byte. The same expected bytes hold for the Linux and the Windows build.
# Usage: pictor_e2e.sh SCRATCH_DIR PICTOR [EMULATOR...]
set -u
scratch=$1
pictor=$2
shift 2
emulator=("$@")

. "$(dirname "$0")/../bytes.sh"
. "$(dirname "$0")/../cases.sh"

# pics.fsh: 'abcd' 1024 bytes at 0x40 (after a 24-byte gap), 'AB12' 100 bytes, 'zz' 12 bytes; 1200 in all.
# src.fsh: 's1' 8 bytes, 'big' 40 bytes, 'e0' empty at the end. empty.fsh: no pictures. bad.fsh: not an archive.
make_fixtures() {
    {
        printf 'SHPI'; le32 1200; le32 3; printf 'GIMX'
        printf 'abcd'; le32 64; printf 'AB12'; le32 1088; printf 'zz\0\0'; le32 1188
        fill 24 '\0'; fill 1024 A; fill 100 B; fill 12 C
    } > pics.fsh
    {
        printf 'SHPI'; le32 88; le32 3; printf 'GIMX'
        printf 's1\0\0'; le32 40; printf 'big\0'; le32 48; printf 'e0\0\0'; le32 88
        fill 8 S; fill 40 G
    } > src.fsh
    { printf 'SHPI'; le32 16; le32 0; printf 'GIMX'; } > empty.fsh
    printf 'shpi this is text' > bad.fsh
    fill 12 Q > zz
    fill 5 N > new.bin
    # kits.fsh: pictures with real records. 'kit1' 32-bit 2x2 at 40; 'kit2' 8-bit 2x2 at 72 with its 24-bit
    # palette of two colours attached 20 bytes in (and 2 bytes of padding); 'kit3' 24-bit 4x1 at 116; 144 in all.
    {
        printf 'SHPI'; le32 144; le32 3; printf 'GIMX'
        printf 'kit1'; le32 40; printf 'kit2'; le32 72; printf 'kit3'; le32 116
        printf '\x7d\0\0\0'; le32 $((2 | 2 << 16)); fill 8 '\0'
        printf '\x10\x20\x30\xff\x40\x50\x60\x80\0\0\0\0\xff\xff\xff\xff'
        printf '\x7b\x14\0\0'; le32 $((2 | 2 << 16)); fill 8 '\0'; printf '\0\x01\x01\0'
        printf '\x24\0\0\0'; le32 $((2 | 1 << 16)); fill 8 '\0'; printf '\xff\0\0\0\0\xff'; fill 2 '\0'
        printf '\x7f\0\0\0'; le32 $((4 | 1 << 16)); fill 8 '\0'
        printf '\0\0\xff\0\xff\0\xff\0\0\x80\x80\x80'
    } > kits.fsh
    cp kits.fsh kits.orig
}

banner=$'Pictor v0.3\r\n'
usage=$'Pictor imports, lists or exports pictures from a EA Sports FSH file\r\nUsage:\r\n'
usage+=$'Export: Pictor /e [FSHfile] [SourceID] {Dest file}\n'
usage+=$'Import: Pictor /i [FSHfile] [DestID] {Source file}\n'
usage+=$'List  : Pictor /l [FSHfile] {ID}\n'
usage+=$'Copy  : Pictor /c [DestFSH] [DestID] [SourceFSH] [SourceID]\n'
usage+=$'View  : Pictor /v [FSHfile] [SourceID] {Dest file.png}\n'
usage+=$'Put   : Pictor /p [FSHfile] [DestID] [Picture file: PNG, BMP or TGA]\n'
usage+=$'Sheet : Pictor /s [FSHfile] [Sheet file.png]\n'
usage+=$'Notice:\n'
usage+=$'There is a limited wildcard support, If you want to use it you have toinclude the ID Pattern in the file pattern. When you are using wildcards\n'
usage+=$'the filepattern is case sensitive to the ID pattern!\n'
list_all=$'    abcd       1024 bytes at 0x00000040\n'
list_all+=$'    AB12        100 bytes at 0x00000440\n'
list_all+=$'      zz         12 bytes at 0x000004A4\n'
list_all+=$'[-- Statistics: 3 files with 1136 bytes --]\n'

# check NAME EXPECTED -- ...: Pictor always ends with status 0; see run_case in cases.sh.
check() {
    run_case "$pictor" "$1" 0 "$2" "${@:3}"
}

check no_arguments "$banner$usage" --
check unknown_switch "$banner$usage" -- -l pics.fsh
check one_argument "$banner$usage" -- /l
check list_all "$banner$list_all" -- /l pics.fsh
check list_upper_switch_pattern "$banner"$'    abcd       1024 bytes at 0x00000040\n    AB12        100 bytes at 0x00000440\n[-- Statistics: 2 files with 1124 bytes --]\n' -- /L pics.fsh a*
check list_prefix "$banner"$'    AB12        100 bytes at 0x00000440\n[-- Statistics: 1 files with 100 bytes --]\n' -- /l pics.fsh aB1
check list_empty "$banner"$'[-- Statistics: 0 files with 0 bytes --]\n' -- /l empty.fsh
check list_missing "$banner"$'Can\'t open missing.fsh for reading\r\n' -- /l missing.fsh
check list_not_fsh "$banner"$'bad.fsh is not a valid FSH file\r\n' -- /l bad.fsh
check export_too_few "$banner" -- /e pics.fsh
check export_one "$banner"$'Exporting zz... (12 Bytes)\r\nExported 1 files with 12 bytes\r\n' -- /e pics.fsh zz \
    '!!' '[ "$(cat zz)" = CCCCCCCCCCCC ]'
check export_pattern "$banner"$'Exporting x_abcd.raw... (1024 Bytes)\r\nExporting x_AB12.raw... (100 Bytes)\r\nExported 2 files with 1124 bytes\r\n' \
    -- /e pics.fsh 'a*' 'x_a*.raw' '!!' '[ "$(wc -c < x_AB12.raw)" -eq 100 ]'
check export_no_folder "$banner"$'ERROR: Exporting nodir\\zz.raw... (12 Bytes)Can\'t open FSH file\r\nExported 0 files with 0 bytes\r\n' \
    -- /e pics.fsh zz 'nodir\zz.raw'
check import_too_few "$banner" -- /i pics.fsh
check import_fits "$banner"$'Importing zz (12 bytes) to zz...success\r\n' -- /i pics.fsh zz \
    '!!' 'tail -c 12 pics.fsh | grep -q QQQQQQQQQQQQ'
check import_queued "$banner"$'Queueing new.bin (5 bytes)...\r\nRebuilding file...\r\nImported nw01 from new.bin...\r\n'"$banner"$'    abcd       1032 bytes at 0x00000030\n    AB12        104 bytes at 0x00000438\n      zz         16 bytes at 0x000004A0\n    nw01          8 bytes at 0x000004B0\n[-- Statistics: 4 files with 1160 bytes --]\n' \
    -- /i pics.fsh nw01 new.bin ';;' /l pics.fsh
# The ID pattern stands in the file name: the ID is read out of the name at that place.
check import_id_from_name "$banner"$'Queueing new.bin (5 bytes)...\r\nRebuilding file...\r\nImported new. from new.bin...\r\n' \
    -- /i pics.fsh new new.bin
check import_missing_archive "$banner"$'Can\'t open missing.fsh for reading\r\n' -- /i missing.fsh zz
check copy_fits "$banner"$'Importing zz from src.fsh...success\r\n' -- /c pics.fsh zz src.fsh S1
check copy_queued "$banner"$'Queueing zz from src.fsh...\r\nRebuilding file...\r\nImported zz from src.fsh...\r\n' \
    -- /c pics.fsh zz src.fsh big '!!' '[ "$(wc -c < pics.fsh)" -eq 1224 ]'
check copy_not_in_source "$banner"$'Error: nope not in src.fsh\r\n' -- /c pics.fsh zz src.fsh nope
check copy_empty_picture "$banner" -- /c pics.fsh zz src.fsh e0
check copy_too_few "$banner" -- /c pics.fsh zz src.fsh

# The picture forms. Their files are pinned by their hashes, so the Windows build run under Wine must write the
# very same bytes as the native one.
view_all=$'Exporting kit1.png... (2x2 32-bit)\r\nExporting kit2.png... (2x2 8-bit)\r\nExporting kit3.png... (4x1 24-bit)\r\nExported 3 pictures as PNG\r\n'
check view_all "$banner$view_all" -- /v kits.fsh '*' \
    '!!' '[ "$(cat kit1.png kit2.png kit3.png | sha256sum | cut -c1-16)" = 36c6b460c2a7dc09 ]'
# Named as /e names its files; an ending .png (any case) is kept, any other gets .png behind it.
check view_pattern "$banner"$'Exporting out_kit1.PNG... (2x2 32-bit)\r\nExporting out_kit2.PNG... (2x2 8-bit)\r\nExporting out_kit3.PNG... (4x1 24-bit)\r\nExported 3 pictures as PNG\r\n'"$banner"$'Exporting k2.raw.png... (2x2 8-bit)\r\nExported 1 pictures as PNG\r\n' \
    -- /v kits.fsh '*' 'out_*.PNG' ';;' /v kits.fsh kit2 'k2.raw' '!!' 'cmp -s out_kit2.PNG k2.raw.png'

check view_missing "$banner"$'Can\'t open missing.fsh for reading\r\n' -- /v missing.fsh '*'
check view_too_few "$banner" -- /v kits.fsh
# A picture put back as it was exported leaves a 32-bit picture's archive byte for byte as it was.
check put_back "$banner"$'Exporting kit1.png... (2x2 32-bit)\r\nExported 1 pictures as PNG\r\n'"$banner"$'Importing kit1.png (32 bytes) to kit1...success\r\n' \
    -- /v kits.fsh kit1 ';;' /p kits.fsh kit1 kit1.png '!!' 'cmp -s kits.fsh kits.orig'
check put_other "$banner"$'Exporting kit2.png... (2x2 8-bit)\r\nExported 1 pictures as PNG\r\n'"$banner"$'Importing kit2.png (32 bytes) to kit1...success\r\n'"$banner"$'Exporting k1.png... (2x2 32-bit)\r\nExported 1 pictures as PNG\r\n' \
    -- /v kits.fsh kit2 ';;' /p kits.fsh kit1 kit2.png ';;' /v kits.fsh kit1 k1 '!!' 'cmp -s k1.png kit2.png'
check put_wrong_size "$banner"$'Exporting kit3.png... (4x1 24-bit)\r\nExported 1 pictures as PNG\r\n'"$banner"$'ERROR: Converting kit3.png for kit1...kit3.png is 4x1, picture kit1 is 2x2\r\n' \
    -- /v kits.fsh kit3 ';;' /p kits.fsh kit1 kit3.png '!!' 'cmp -s kits.fsh kits.orig'
check put_not_a_picture "$banner"$'ERROR: Converting zz for kit1...not a PNG, BMP or TGA picture\r\n' -- /p kits.fsh kit1 zz \
    '!!' 'cmp -s kits.fsh kits.orig'
check put_too_few "$banner" -- /p kits.fsh kit1
check sheet "$banner"$'Writing sheet.png with 3 pictures...success\r\n' -- /s kits.fsh sheet.png \
    '!!' '[ "$(sha256sum < sheet.png | cut -c1-16)" = d91c7348cccefc14 ]'
check sheet_too_few "$banner" -- /s kits.fsh

echo "pictor e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

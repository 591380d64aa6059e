#!/usr/bin/env bash
# Runs Arcon as a user does, each case in a fresh scratch folder with its own fixture archive, and compares
# standard output byte for byte and the exit status. The same expectations hold for the Linux and the
# Windows build.
# Usage: arcon_e2e.sh SCRATCH_DIR ARCON [EMULATOR...]
set -u
scratch=$1
arcon=$2
shift 2
emulator=("$@")

. "$(dirname "$0")/../bytes.sh"
. "$(dirname "$0")/../cases.sh"

# data.big (and its copy orig.big): 'a.dat' 5 bytes at 64, 'sub\b.txt' 3 bytes at 72, 'c.fsh' 12 bytes at 80 (the last); 92 in all.
make_fixtures() {
    {
        printf 'BIGF'; be32 92; be32 3; be32 62
        be32 64; be32 5; printf 'a.dat\0'
        be32 72; be32 3; printf 'sub\\b.txt\0'
        be32 80; be32 12; printf 'c.fsh\0'
        fill 2 '\0'; fill 5 A; fill 3 '\0'; fill 3 B; fill 5 '\0'; fill 12 C
    } > data.big
    printf 'bigf not an archive' > bad.big
    # Sources to import: a.dat of 8 bytes fits its entry exactly; new.dat and new.bin are new names.
    fill 4 N > new.dat
    fill 6 M > new.bin
    fill 8 Z > a.dat
    cp data.big orig.big
}

banner=$'Arcon v1.0\r\n'
usage=$'Arcon lists, exports or imports the files of a BIG archive\r\nUsage:\r\n'
usage+=$'List  : Arcon /l [BIGfile] {Pattern}\r\n'
usage+=$'Export: Arcon /e [BIGfile] [Pattern] {Pattern ...}\r\n'
usage+=$'Import: Arcon /i [BIGfile] [File] {File ...}\r\n'
usage+=$'Import: Arcon /is [BIGfile] [File] [Name] {Name ...}\r\n'
usage+=$'Patterns take * and ?; a part without * also matches longer names (abc matches abcd.dat).\r\n'
usage+=$'A file that does not fit into its entry is added when the archive is rebuilt at the end.\r\n'
list_a=$'a.dat                                     5 bytes at 0x00000040\n'
list_b=$'sub\\b.txt                                 3 bytes at 0x00000048\n'
list_c=$'c.fsh                                    12 bytes at 0x00000050\n'
list_all="$list_a$list_b$list_c"$'[-- Statistics: 3 files with 20 bytes --]\n'
# data.big after new.dat (4 bytes) was added by a rebuild.
list_rebuilt=$'a.dat                                     5 bytes at 0x00000050\n'
list_rebuilt+=$'sub\\b.txt                                 3 bytes at 0x00000058\n'
list_rebuilt+=$'c.fsh                                    12 bytes at 0x00000060\n'
list_rebuilt+=$'new.dat                                   4 bytes at 0x00000070\n'
list_rebuilt+=$'[-- Statistics: 4 files with 24 bytes --]\n'

# check NAME STATUS EXPECTED -- ...: see run_case in cases.sh.
check() {
    run_case "$arcon" "$@"
}

# Usage and bad usage.
check no_args 2 "$banner$usage" --
check unknown_switch 2 "$banner$usage" -- /x data.big a
check dash_switch 2 "$banner$usage" -- -l data.big
check export_too_few 2 "$banner$usage" -- /e data.big
check import_as_too_few 2 "$banner$usage" -- /is data.big new.bin

# Listing.
check list_all 0 "$banner$list_all" -- /l data.big
check list_pattern_upper_switch 0 "$banner$list_c"$'[-- Statistics: 1 files with 12 bytes --]\n' -- /L data.big '*.fsh'
check list_missing 1 "$banner"$'Can\'t open missing.big for reading\r\n' -- /l missing.big
check list_not_big 1 "$banner"$'bad.big is not a valid BIG file\r\n' -- /l bad.big

# Export.
check export_patterns 0 "$banner"$'Exporting a.dat... (5 Bytes)\r\nExported 1 files with 5 bytes\r\nExporting c.fsh... (12 Bytes)\r\nExported 1 files with 12 bytes\r\n' \
    -- /e data.big a c '!!' '[ "$(cat a.dat)" = AAAAA ] && [ "$(cat c.fsh)" = CCCCCCCCCCCC ] && [ ! -e sub ]'
check export_into_missing_folder 1 "$banner"$'ERROR: Exporting sub\\b.txt... (3 Bytes)Can\'t open BIG file\r\nExported 0 files with 0 bytes\r\n' \
    -- /e data.big sub
check export_into_folder 0 "$banner"$'Exporting sub\\b.txt... (3 Bytes)\r\nExported 1 files with 3 bytes\r\n' \
    -- '@@' 'mkdir sub' /e data.big 's*.txt' '!!' '[ "$(cat sub/b.txt)" = BBB ]'
check export_no_match 1 "$banner"$'Exported 0 files with 0 bytes\r\n' -- /e data.big zzz

# Import: in place, queued with one rebuild, under other names, and a missing source.
check import_in_place 0 "$banner"$'Importing a.dat (8 bytes) to a.dat...success\r\n'"$banner"$'a.dat                                     8 bytes at 0x00000040\n[-- Statistics: 1 files with 8 bytes --]\n' \
    -- /i data.big a.dat ';;' /l data.big a.dat '!!' '[ "$(od -An -tx1 -j64 -N8 data.big | tr -d " \n")" = 5a5a5a5a5a5a5a5a ]'
check import_queued 0 "$banner"$'Queueing new.dat...\r\nRebuilding file...\r\nImporting queued file new.dat\r\n'"$banner$list_rebuilt" \
    -- /i data.big new.dat ';;' /l data.big '!!' '[ "$(wc -c < data.big)" -eq 120 ] && [ -z "$(ls ar*.tmp 2>/dev/null)" ]'
check import_as_names 0 "$banner"$'Queueing new.bin...\r\nQueueing new.bin...\r\nRebuilding file...\r\nImporting queued file x.dat\r\nImporting queued file y.dat\r\n' \
    -- /is data.big new.bin x.dat y.dat
check import_missing 1 "$banner"$'ERROR: Error: none.dat no such file\r\n' -- /i data.big none.dat \
    '!!' 'cmp -s data.big orig.big'

echo "arcon e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/bin/sh
# show-archives.sh <pictor> <arcon> <the game's data folder>: what the demo game's archives hold, as the native
# tools list them, and the text of every picture and file in them (the demo's pictures are lines of text).
set -u
pictor=$1 arcon=$2 data=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$data" || exit 1

echo "  \$ pictor /l kits.fsh"
"$pictor" /l kits.fsh | sed 's/^/  /'
(cd "$tmp" && "$pictor" /e "$data/kits.fsh" '*' >/dev/null)
for id in $("$pictor" /l kits.fsh | awk '/ bytes at /{print $1}'); do
  printf '      %s holds "%s"\n' "$id" "$(tr -d '\000' <"$tmp/$id")"
done

echo "  \$ arcon /l crests.big"
"$arcon" /l crests.big | sed 's/^/  /'
(cd "$tmp" && "$arcon" /e "$data/crests.big" '*' >/dev/null)
for name in $("$arcon" /l crests.big | awk '/ bytes at /{print $1}'); do
  printf '      %s holds "%s"\n' "$name" "$(tr -d '\000' <"$tmp/$name")"
done

#!/usr/bin/env bash
# Checks the compiled help files against their sources: every page of a language is inside its .chm, the three
# languages have the same pages, every link leads to a page of the same language, and the sources are plain
# ASCII (letters beyond it are HTML entities, which HTML Help shows in any code page), and each has its keyword
# index.
# Usage: docs/check_help.sh <folder with the .chm files> <docs/help>
set -euo pipefail
chm_dir=$1; src=$2
fail=0
problem() { echo "help: $*"; fail=1; }

pages_of() { (cd "$src/$1" && ls | grep -v '\.hhp$' | sort); }
reference=$(pages_of en)
for lang in en de sp; do
  chm="$chm_dir/Kickora_$lang.chm"
  [ -s "$chm" ] || { problem "$chm is missing"; continue; }
  [ "$(pages_of "$lang")" = "$reference" ] || problem "$lang has other pages than en"
  inside=$(chmls -n list "$chm" 2>/dev/null | sed -n 's|^/||p')
  # The keyword index: HTML Help shows its Index tab only when the file holds the compiled one.
  grep -qx '$WWKeywordLinks/BTree' <<<"$inside" || problem "$lang: $(basename "$chm") has no keyword index"
  grep -q "^Index file=keywords.hhk" "$src/$lang/Kickora_$lang.hhp" || problem "$lang: the project names no keywords.hhk"
  for page in $(pages_of "$lang"); do
    grep -qx "$page" <<<"$inside" || problem "$lang: $page is not in $(basename "$chm")"
    if LC_ALL=C grep -q '[^ -~]' <(tr -d '\r\n\t' <"$src/$lang/$page"); then
      problem "$lang/$page holds bytes beyond ASCII"
    fi
    for target in $(grep -o -E '(href|value)="[^"#:]+\.(htm|css)' "$src/$lang/$page" | sed 's/.*="//'); do
      [ -f "$src/$lang/$target" ] || problem "$lang/$page links to missing $target"
    done
  done
done
exit $fail

# shellcheck shell=bash
# The steps the scripts share, each written once. Sourced by test, run, bench, package, fuzz and wine-ctest;
# build_quietly and for_each_fuzz_target expect the top folder of the checkout to be the current one.

# on_exit COMMAND [ARGUMENTS]: a step to take when the script ends, however it ends. One trap runs them all: a
# second trap would silently replace the first.
exit_steps=()
run_exit_steps() {
  local step
  for step in "${exit_steps[@]+"${exit_steps[@]}"}"; do eval "$step"; done
}
on_exit() {
  local step
  printf -v step '%q ' "$@"
  exit_steps+=("$step")
  trap run_exit_steps EXIT
}

# build_quietly PRESET [BUILD-DIR] [LOG]: configures and builds one preset with its output in LOG (default a
# temporary file); on failure shows the end of it and stops the script.
build_quietly() {
  local preset=$1 dir=${2:-build/$1} log=${3:-} keep=1
  if [ -z "$log" ]; then
    log=$(mktemp)
    keep=
  fi
  if ! scripts/build "$preset" "$dir" >"$log" 2>&1; then
    tail -n 40 "$log"
    [ -n "$keep" ] || rm -f "$log"
    exit 1
  fi
  [ -n "$keep" ] || rm -f "$log"
}

# start_wine_server WINERUN: one persistent wine server for the prefix in WINEPREFIX, ended with the script.
# Each program started under Wine then costs only its own start. The first wine process makes the prefix and
# starts services that keep its output pipes open: it runs with /dev/null, and so does the warm-up after it.
start_wine_server() {
  local winerun=$1
  "$winerun" cmd /c exit </dev/null >/dev/null 2>&1
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
  on_exit stop_wine_server
  "$winerun" cmd /c exit </dev/null >/dev/null 2>&1
}

stop_wine_server() { wineserver -k 2>/dev/null || true; }

# for_each_fuzz_target COMMAND: runs COMMAND NAME PROGRAM CORPUS for every fuzz target of build/fuzz, in name
# order, after adding the target's seeds to its corpus (build/fuzz/corpus/<module>). The paths are absolute:
# libFuzzer's fork mode starts its jobs through argv[0], and a target may change into a scratch folder first.
for_each_fuzz_target() {
  local command=$1 program name module corpus seeds
  for program in $(find "$PWD/build/fuzz/tests/fuzz" -type f -name 'fuzz_*' -perm -u+x 2>/dev/null | sort); do
    name=$(basename "$program")
    module=${name#fuzz_}
    corpus=$PWD/build/fuzz/corpus/$module
    mkdir -p "$corpus"
    seeds=$(dirname "$program")/seeds_$module
    [ -x "$seeds" ] && "$seeds" "$corpus" >/dev/null
    "$command" "$name" "$program" "$corpus"
  done
}

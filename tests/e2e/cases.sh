# cases.sh: the table runner of the end-to-end scripts (sourced, not run).

passed=0
failed=0

# run_case TOOL NAME STATUS EXPECTED -- [@@ SETUP] ARGS... [;; ARGS...] [!! SHELL-CHECK]: runs TOOL (through
# the emulator array, when set) once per argument list in a fresh folder under $scratch, after make_fixtures
# and the SETUP command; the joined standard output must equal EXPECTED byte for byte, the last run's exit
# status must be STATUS, and the SHELL-CHECK must hold. Counts into $passed and $failed.
run_case() {
    local tool=$1 name=$2 want_status=$3 expected=$4
    shift 5
    local dir="$scratch/$name"
    rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 2
    make_fixtures
    : > actual
    local args=() post=""
    while [ $# -gt 0 ]; do
        case $1 in
            ';;') "${emulator[@]}" "$tool" "${args[@]}" < /dev/null >> actual 2> stderr; args=() ;;
            '!!') post=$2; shift ;;
            '@@') eval "$2"; shift ;;
            *) args+=("$1") ;;
        esac
        shift
    done
    "${emulator[@]}" "$tool" "${args[@]}" < /dev/null >> actual 2> stderr
    local status=$?
    printf '%s' "$expected" > expected
    if cmp -s expected actual && [ "$status" -eq "$want_status" ] && { [ -z "$post" ] || eval "$post"; }; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name (status $status, wanted $want_status)"
        diff <(od -c expected) <(od -c actual) | head -20
        [ -n "$post" ] && echo "check: $post"
    fi
    # Back where no case's files are, so that unquoted patterns in the table never meet them.
    cd "$scratch" || exit 2
}

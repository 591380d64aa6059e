# bytes.sh: byte writers for archive fixtures built in shell scripts (sourced, not run).

# le32 N / be32 N: a 32-bit number as four bytes, little- or big-endian.
le32() {
    local v=$(( $1 & 0xFFFFFFFF ))
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))"
}
be32() {
    local v=$(( $1 & 0xFFFFFFFF ))
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v >> 24 & 255)) $((v >> 16 & 255)) $((v >> 8 & 255)) $((v & 255)))"
}

# fill COUNT CHAR: COUNT bytes of one character.
fill() {
    head -c "$1" /dev/zero | tr '\0' "$2"
}

#!/bin/sh
# What grows with the number of games, at 100, 1,000 and 4,000 games of a generated data folder (nothing
# of a real collection is committed), each figure printed as it is measured:
#   floor         the files an import of N games writes (a record and what its SGF file said, each),
#                 written durably one after the other: what the imports are measured against
#   sgf import    rupora-sgf import of N SGF files into a new opponent, and of 100 files into an
#                 opponent that has N games already
#   data import   "データの取り込み" of a data folder of N games into an empty one, 20 an opponent and all of
#                 one opponent: the plan (reading the source, placing it) and the copying; and the plan of
#                 the same import again, when every file is there
#   overview      its rows read from every record (the first showing) and from the cache (every later
#                 one), the window's first and later showing, and the memory the window takes (over a
#                 data folder without games, the main window open) and its rows add
# Use a Release build (make bench builds it):
#   bench/growth.sh build/release [sizes…]
set -eu
build=${1:?usage: growth.sh BUILD_DIR [SIZES…]}
shift
sizes=${*:-100 1000 4000}
tool=$build/bench/rupora_growth
sgf=$build/src/rupora-sgf
dir=$(mktemp -d "${TMPDIR:-/var/tmp}/rupora-growth.XXXXXX")
trap 'rm -rf "$dir"' EXIT

# Seconds of a command on the clock (its output dropped).
timed() {
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || echo "  ($1 ended with $?)" >&2
    end=$(date +%s.%N)
    awk "BEGIN { printf \"%.3f\", $end - $start }"
}
per() { awk "BEGIN { printf \"%.2f\", $1 * 1000 / $2 }"; }

"$tool" sgf 100 "$dir/hundred"
printf '%-7s %-44s %10s %12s\n' games figure seconds 'ms a game'
for n in $sizes; do
    rm -rf "$dir/sgf" "$dir/data" "$dir/source" "$dir/floor"
    "$tool" sgf "$n" "$dir/sgf"

    s=$("$tool" floor "$n" "$dir/floor")
    printf '%-7s %-44s %10s %12s\n' "$n" "floor: records and SGF information, durably" "$s" "$(per "$s" "$n")"

    mkdir "$dir/data"
    s=$(RUPORA_HOME="$dir/data" timed "$sgf" import --opponent 相手 "$dir"/sgf/*.sgf)
    printf '%-7s %-44s %10s %12s\n' "$n" "sgf import: N files, new opponent" "$s" "$(per "$s" "$n")"
    s=$(RUPORA_HOME="$dir/data" timed "$sgf" import --opponent 相手 "$dir"/hundred/*.sgf)
    printf '%-7s %-44s %10s %12s\n' "$n" "sgf import: 100 files, opponent of N games" "$s" "$(per "$s" 100)"

    rm -rf "$dir/data"
    mkdir "$dir/data" "$dir/source"
    "$tool" records "$n" 20 "$dir/source"
    set -- $("$tool" data-import "$dir/source" "$dir/data")
    printf '%-7s %-44s %10s %12s\n' "$n" "data import: plan" "$1" "$(per "$1" "$n")"
    printf '%-7s %-44s %10s %12s\n' "$n" "data import: copying ($3 files)" "$2" "$(per "$2" "$n")"
    rm -rf "$dir/one" "$dir/into"
    mkdir "$dir/one" "$dir/into"
    "$tool" records "$n" "$n" "$dir/one"
    set -- $("$tool" data-import "$dir/one" "$dir/into")
    printf '%-7s %-44s %10s %12s\n' "$n" "data import of one opponent: plan" "$1" "$(per "$1" "$n")"
    printf '%-7s %-44s %10s %12s\n' "$n" "data import of one opponent: copying" "$2" "$(per "$2" "$n")"
    set -- $("$tool" data-import "$dir/one" "$dir/into")
    printf '%-7s %-44s %10s %12s\n' "$n" "the same again (every file there): plan" "$1" "$(per "$1" "$n")"
    rm -rf "$dir/one" "$dir/into"

    set -- $("$tool" overview "$dir/data" 2>/dev/null)
    printf '%-7s %-44s %10s\n' "$n" "overview rows, read (ms)" "$2"
    printf '%-7s %-44s %10s\n' "$n" "overview rows, from the cache (ms)" "$3"
    printf '%-7s %-44s %10s\n' "$n" "overview window, first showing (ms)" "$4"
    printf '%-7s %-44s %10s\n' "$n" "overview window, later showing (ms)" "$5"
    printf '%-7s %-44s %10s\n' "$n" "overview window without games, memory (MB)" "$6"
    printf '%-7s %-44s %10s\n' "$n" "overview window, memory its rows add (MB)" "$7"
done

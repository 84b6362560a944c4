#!/bin/sh
# Imports every SGF bomb of tests/sgf/sgf_bombs.h, each as large as an SGF file may be (4 MiB), and prints
# the seconds (on the clock and of CPU: on a busy machine the first is longer) and the largest resident
# size of each import with its outcome. Use a Release build:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRUPORA_TESTS=OFF
#   cmake --build build/release --target rupora_sgf_bomb
#   bench/sgf_bombs.sh build/release [seconds allowed] [MB of address space allowed]
# An import over the limits is stopped and shown as such.
set -u
build=${1:?usage: sgf_bombs.sh BUILD_DIR [SECONDS] [MB]}
seconds=${2:-120}
megabytes=${3:-4096}
tool=$build/bench/rupora_sgf_bomb
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '%-36s %8s %8s %7s  %s\n' bomb seconds 'cpu s' 'max MB' outcome
count=$("$tool" count)
n=0
while [ "$n" -lt "$count" ]; do
    name=$("$tool" write "$n" "$dir/bomb.sgf")
    (ulimit -v $((megabytes * 1024)); exec /usr/bin/time -f '%e %U %S %M' -o "$dir/time" \
        timeout "$seconds" "$tool" import "$dir/bomb.sgf") >"$dir/out" 2>"$dir/err"
    status=$?
    if [ "$status" -eq 124 ]; then
        outcome="stopped after $seconds s"
    elif [ "$status" -ne 0 ]; then
        outcome="failed ($status): $(grep -v '^Command' "$dir/err" | head -c 60 | tr '\n' ' ')"
    else
        outcome=$(cat "$dir/out")
    fi
    set -- $(tail -n 1 "$dir/time" 2>/dev/null) - - - -
    case $1 in
    [0-9]*) secs=$1 cpu=$(awk "BEGIN { print $2 + $3 }") mb=$(($4 / 1024)) ;;
    *) secs=- cpu=- mb=- ;;
    esac
    printf '%-36s %8s %8s %7s  %s\n' "$name" "$secs" "$cpu" "$mb" "$outcome"
    n=$((n + 1))
done

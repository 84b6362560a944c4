#!/bin/sh
# Imports each source of bench/tools/import_source.cpp ("データの取り込み" from a USB stick or a zip that
# holds far more than the data: sparse text files of 8 MB, a small zip that unpacks to gigabytes, records
# of 8 MB, 200000 photos) into an empty data folder, and prints the seconds (on the clock and of CPU) and
# the largest resident size of each import with its outcome. Use a Release build:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target rupora_import_source
#   bench/import_memory.sh build/release [seconds allowed] [MB of address space allowed]
# An import over the limits is stopped and shown as such.
set -u
build=${1:?usage: import_memory.sh BUILD_DIR [SECONDS] [MB]}
seconds=${2:-300}
megabytes=${3:-4096}
tool=$build/bench/rupora_import_source
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '%-40s %8s %8s %7s %8s  %s\n' source seconds 'cpu s' 'max MB' 'size MB' outcome
count=$("$tool" count)
n=0
while [ "$n" -lt "$count" ]; do
    rm -rf "$dir/source" "$dir/data"
    mkdir "$dir/data"
    path="$dir/source"
    name=$("$tool" make "$n" "$path") || exit 1
    size=$(du -sm --apparent-size "$path" | cut -f1)
    (ulimit -v $((megabytes * 1024)); exec /usr/bin/time -f '%e %U %S %M' -o "$dir/time" \
        timeout "$seconds" "$tool" import "$path" "$dir/data") >"$dir/out" 2>"$dir/err"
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
    printf '%-40s %8s %8s %7s %8s  %s\n' "$name" "$secs" "$cpu" "$mb" "$size" "$outcome"
    n=$((n + 1))
done

#!/usr/bin/env bash
# start_time.sh BUILD_DIR [ROUNDS]: how long rupora takes until its window is mapped (wall time, and the CPU
# time the process has used when it asks for the map), and its peak memory, against two windows started in
# the same run on the same private X server: an empty Qt window, and a window holding the main window's
# controls, fonts and board picture that does nothing else (start/controls_window.cpp). The CPU figure
# grows less than the wall time when other programs load the machine, but it still moves; with valgrind
# installed the instructions each program runs until the map are counted too (callgrind), a figure the
# load does not move. The programs are started in turn ROUNDS times (default 15) after one start of each
# that is not counted; the medians and the ratios to the empty window are printed. rupora starts on an
# empty data folder and on generated ones of 100, 1,000 and 4,000 games in progress (20 an opponent, a
# quarter as many archived, an address file each: RUPORA_START_SIZES sets the sizes), each compared with
# the empty one too: what the start costs for what the folder holds. Needs Xvfb. Figures only; never a
# test.
set -euo pipefail
build=${1:?usage: start_time.sh BUILD_DIR [ROUNDS]}
rounds=${2:-15}
probe=$build/bench/rupora_map_probe
empty=$build/bench/rupora_empty_window
controls=$build/bench/rupora_controls_window
preload=$(ls "$build"/bench/*rupora_map_cpu.so)
rupora=$build/src/rupora
growth=$build/bench/rupora_growth
sizes=${RUPORA_START_SIZES-100 1000 4000}

display=
for n in $(seq 80 120); do
    if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "start_time.sh: no free X display number" >&2; exit 1; }
home=$(mktemp -d)
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
export DISPLAY=:$display XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A data folder of its own: the first start fills it; every start finds it as the user's next start would.
# Each run prints "wall_ms rss_kb cpu_ms".
measure() {
    local line
    line=$(LD_PRELOAD=$preload MAP_CPU_FILE=$home/cpu "$@")
    echo "$line $(cat "$home/cpu")"
}
run_rupora() { rm -f "$home/data/.rupora.lock"; RUPORA_HOME=$home/data measure "$probe" "$rupora"; }
run_empty() { measure "$probe" "$empty"; }
run_controls() { measure "$probe" "$controls"; }
# rupora on the data folder of N games: run_games N
run_games() { rm -f "$home/data$1/.rupora.lock"; RUPORA_HOME=$home/data$1 measure "$probe" "$rupora"; }
run() { case $1 in games*) run_games "${1#games}" ;; *) "run_$1" ;; esac; }
for n in $sizes; do
    "$growth" records "$n" 20 "$home/data$n" $((n / 4))
    # Private to the user, as the program makes it: else the start asks about it (a message box).
    chmod 700 "$home/data$n"
    run_games "$n" >/dev/null
done
run_rupora >/dev/null
run_empty >/dev/null
run_controls >/dev/null

names=(empty controls rupora)
for n in $sizes; do names+=("games$n"); done
declare -A ms kb cpu
for _ in $(seq "$rounds"); do
    for name in "${names[@]}"; do
        read -r m k c < <(run "$name")
        ms[$name]+="$m " kb[$name]+="$k " cpu[$name]+="$c "
    done
done
# shellcheck disable=SC2086 # the lists are split on purpose
median() { printf '%s\n' $1 | sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
declare -A mm mk mc
for name in "${names[@]}"; do
    mm[$name]=$(median "${ms[$name]}") mk[$name]=$(median "${kb[$name]}") mc[$name]=$(median "${cpu[$name]}")
done

# Instructions until the map: with MAP_EXIT the preloaded probe ends the program when it asks for the map.
declare -A ins
if command -v valgrind >/dev/null; then
    count() {
        LD_PRELOAD=$preload MAP_CPU_FILE=$home/cpu MAP_EXIT=1 valgrind --tool=callgrind \
            --callgrind-out-file=/dev/null "$@" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
    }
    rm -f "$home/data/.rupora.lock"
    ins[rupora]=$(RUPORA_HOME=$home/data count "$rupora")
    ins[empty]=$(count "$empty")
    ins[controls]=$(count "$controls")
    for n in $sizes; do
        rm -f "$home/data$n/.rupora.lock"
        ins[games$n]=$(RUPORA_HOME=$home/data$n count "$rupora")
    done
fi

printf 'Start until the window is mapped, median of %d (load %s):\n' "$rounds" "$(cut -d' ' -f1 /proc/loadavg)"
printf '                      wall time    CPU time   peak memory   instructions\n'
label() {
    case $1 in
    empty) echo "empty Qt window" ;;
    controls) echo "same controls" ;;
    games*) echo "rupora, ${1#games} games" ;;
    *) echo "$1" ;;
    esac
}
for name in "${names[@]}"; do
    awk -v l="$(label "$name")" -v a="${mm[$name]}" -v b="${mm[empty]}" -v c="${mc[$name]}" -v d="${mc[empty]}" \
        -v e="${mk[$name]}" -v f="${mk[empty]}" -v g="${ins[$name]:-0}" -v h="${ins[empty]:-0}" 'BEGIN {
        printf "  %-16s %7.1f ms  %7.1f ms  %8d kB  %8.1f M\n", l, a, c, e, g / 1e6
        if (l != "empty Qt window")
            printf "    × empty        %7.2f ×    %7.2f ×     %8.2f ×   %8s\n", a / b, c / d, e / f,
                (h > 0 ? sprintf("%.2f ×", g / h) : "-")
    }'
    [ "$name" = rupora ] || continue
    awk -v a="${mm[rupora]}" -v b="${mm[controls]}" -v c="${mc[rupora]}" -v d="${mc[controls]}" \
        -v e="${mk[rupora]}" -v f="${mk[controls]}" -v g="${ins[rupora]:-0}" -v h="${ins[controls]:-0}" 'BEGIN {
        printf "    × same controls %6.2f ×    %7.2f ×     %8.2f ×   %8s\n", a / b, c / d, e / f,
            (h > 0 ? sprintf("%.2f ×", g / h) : "-")
    }'
done
for n in $sizes; do
    awk -v n="$n" -v a="${mm[games$n]}" -v b="${mm[rupora]}" -v c="${mc[games$n]}" -v d="${mc[rupora]}" \
        -v e="${mk[games$n]}" -v f="${mk[rupora]}" -v g="${ins[games$n]:-0}" -v h="${ins[rupora]:-0}" 'BEGIN {
        printf "  %5d games × rupora on an empty folder: %5.2f × wall, %5.2f × CPU, %5.2f × memory, %s\n", n,
            a / b, c / d, e / f, (h > 0 ? sprintf("%.2f × instructions", g / h) : "-")
    }'
done

#!/usr/bin/env bash
# start_time.sh BUILD_DIR [ROUNDS]: how long rupora takes until its window is mapped (wall time, and the CPU
# time the process has used when it asks for the map), and its peak memory, against an empty Qt window
# started in the same run on the same private X server. The CPU figure holds while other programs load the
# machine; the wall time does not. The two programs are
# started in turn ROUNDS times (default 15) after one start of each that is not counted; the medians and
# their ratios are printed. Needs Xvfb. Figures only; never a test.
set -euo pipefail
build=${1:?usage: start_time.sh BUILD_DIR [ROUNDS]}
rounds=${2:-15}
probe=$build/bench/rupora_map_probe
empty=$build/bench/rupora_empty_window
preload=$(ls "$build"/bench/*rupora_map_cpu.so)
rupora=$build/src/rupora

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
run_rupora >/dev/null
run_empty >/dev/null

rupora_ms=() rupora_kb=() rupora_cpu=() empty_ms=() empty_kb=() empty_cpu=()
for _ in $(seq "$rounds"); do
    read -r ms kb cpu < <(run_empty); empty_ms+=("$ms"); empty_kb+=("$kb"); empty_cpu+=("$cpu")
    read -r ms kb cpu < <(run_rupora); rupora_ms+=("$ms"); rupora_kb+=("$kb"); rupora_cpu+=("$cpu")
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
em=$(median "${empty_ms[@]}") ek=$(median "${empty_kb[@]}") ec=$(median "${empty_cpu[@]}")
rm_=$(median "${rupora_ms[@]}") rk=$(median "${rupora_kb[@]}") rc=$(median "${rupora_cpu[@]}")
printf 'Start until the window is mapped, median of %d (load %s):\n' "$rounds" "$(cut -d' ' -f1 /proc/loadavg)"
printf '                   wall time    CPU time   peak memory\n'
printf '  empty Qt window  %7.1f ms  %7.1f ms  %8d kB\n' "$em" "$ec" "$ek"
printf '  rupora           %7.1f ms  %7.1f ms  %8d kB\n' "$rm_" "$rc" "$rk"
awk -v a="$rm_" -v b="$em" -v e="$rc" -v f="$ec" -v c="$rk" -v d="$ek" \
    'BEGIN {printf "  ratio            %7.2f ×   %7.2f ×   %8.2f ×\n", a / b, e / f, c / d}'

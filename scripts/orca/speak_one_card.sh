#!/bin/bash
# One card followed through Debian's Orca screen reader: the program runs on a private X server with its
# own D-Bus session and accessibility bus, Orca speaks into its debug file, xdotool presses the keys, and
# what Orca said after each step is printed.
#   bash scripts/orca/speak_one_card.sh [BUILD_DIR]     (default build/test; run as an ordinary user)
#   ORCA_USER=name bash scripts/orca/speak_one_card.sh  (as root: runs the whole check as that user)
# Needs: orca, at-spi2-core, dbus-x11, xvfb, xdotool, speech-dispatcher with espeak-ng, python3-pyatspi
# (apt-get install -y orca at-spi2-core dbus-x11 xvfb xdotool speech-dispatcher-espeak-ng python3-pyatspi).
# The lines printed are "== step" and then each "SPEECH OUTPUT" of Orca's log for that step; before them,
# whether the tree holds a frame-role object inside a window (frames_in_tree.py).
set -euo pipefail

here="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$here/build/test}" && pwd)"
program="$build/src/rupora"
[ -x "$program" ] || { echo "$program がありません（先にビルドしてください）" >&2; exit 1; }

if [ "$(id -u)" = 0 ]; then
    [ -n "${ORCA_USER:-}" ] || { echo "Orca は一般のユーザーで動かします: ORCA_USER=<ユーザー名> を付けてください" >&2; exit 1; }
    exec runuser -u "$ORCA_USER" -- env ${ORCA_STEPS:+ORCA_STEPS="$ORCA_STEPS"} bash "$0" "$build"
fi

if [ -z "${ORCA_INNER:-}" ]; then
    exec env ORCA_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build"
fi

work="$(mktemp -d)"
finish() {
    kill $(jobs -p) 2>/dev/null || true
    local speechd="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
    [ -f "$speechd" ] && kill "$(cat "$speechd")" 2>/dev/null
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && { pkill -P "$DBUS_SESSION_BUS_PID" || true; kill "$DBUS_SESSION_BUS_PID" || true; }
    sleep 0.5
    [ -n "${ORCA_KEEP:-}" ] && cp -r "$work" "$ORCA_KEEP"
    rm -rf "$work"
}
trap finish EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p -m 700 "$HOME" "$XDG_RUNTIME_DIR"
# Speech goes to no sound card: speech-dispatcher plays through libao's null driver, so that it answers
# Orca at once on a machine without sound.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'default_driver=null\n' >"$HOME/.libao"
{
    cat /etc/speech-dispatcher/speechd.conf
    printf 'AudioOutputMethod "libao"\n'
} >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
sleep 1

# A data folder with one opponent and a game whose next move (7, Black at ４・五) takes White's stone 2.
data="$work/data"
mkdir -p "$data/対局中棋譜/山田"
chmod -R 700 "$data"
line() { printf '%s,%2d ,%2d ,%2d ,%30s\r\n' 01-10-2024 "$1" "$2" "$3" ''; }
{
    printf '2024/01/05, 0 , 1 , 33 ,黒\r\n'
    line 1 3 4; line 2 4 4; line 3 5 4; line 4 16 16; line 5 4 3; line 6 16 4
} | iconv -f UTF-8 -t CP932 >"$data/対局中棋譜/山田/第１局.txt"

log="$work/orca.log"
orca --disable braille --disable braille-monitor --disable main-window --debug-file="$log" >"$work/orca.out" 2>&1 &
orca=$!
for _ in $(seq 50); do grep -q "Orca: Launched\|Orca ready\|About to launch" "$log" 2>/dev/null && break; sleep 0.2; done
sleep 3

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 RUPORA_HOME="$data"
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
"$program" >"$work/rupora.out" 2>&1 &
pid=$!
window=""
for _ in $(seq 100); do window="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)" && [ -n "$window" ] && break; sleep 0.2; done
[ -n "$window" ] || { echo "ルポラの窓が開きません" >&2; cat "$work/rupora.out" >&2; exit 1; }
sleep 2
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# Until Orca has read the window's title.
for _ in $(seq 50); do grep -q "SPEECH OUTPUT: 'ルポラ" "$log" && break; sleep 0.2; done
sleep 1

# step NAME KEYS...: presses the keys, a second apart. What Orca said is matched to the steps by time at
# the end (Orca writes its log through a buffer).
step() {
    local name="$1"
    shift
    echo "$(date +%H:%M:%S.%N) $name" >>"$work/steps"
    for key in "$@"; do
        case "$key" in
        type:*) xdotool type --delay 150 "${key#type:}" ;;
        *) xdotool key "$key" ;;
        esac
        sleep 0.6
    done
    sleep 1.5
}

# Each step's name, then what Orca said from its start to the next one's (the echo of Tab, Enter, the
# arrows and the modifiers left out; typed characters are kept).
report() {
    kill -TERM "$orca"
    for _ in $(seq 150); do kill -0 "$orca" 2>/dev/null || break; sleep 0.2; done # it writes its log out as it ends
    grep -a -o "^[0-9:.]* - SPEECH OUTPUT: .*" "$log" | sed 's/ - SPEECH OUTPUT: / /' |
        cat "$work/steps" - | sort -s -k1,1 |
        awk '/^[0-9:.]+ [^\x27]/ && !/ \x27/ { $1 = ""; print "==" $0; next }
             { sub(/^[0-9:.]+ /, ""); sub(/\{.*$/, ""); sub(/ $/, "")
               if ($0 !~ /^\x27(tab|return|left|right|up|down|(left |right )?(shift|alt|control)) \x27$/)
                   print "   " $0 }'
}

. "${ORCA_STEPS:-$here/scripts/orca/one_card_steps.sh}"
sleep 3 # Orca's last words
# Orca writes its log through a buffer that it does not write out when it is ended: presses of Shift,
# which say nothing, push the last step's lines out.
echo "$(date +%H:%M:%S.%N) (Shift ×40, to write out Orca's log)" >>"$work/steps"
for _ in $(seq 40); do xdotool key shift; done
sleep 3
# The tree as the address window (the last step's) shows it: no frame-role object inside a window.
python3 "$here/scripts/orca/frames_in_tree.py" || true
report

#!/usr/bin/env bash
# Two Syncthing instances on this machine, talking over loopback only, that keep two data folders of
# rupora in step: two "computers" sharing one data folder, for trying the program by hand with a real
# sync client. Not run by the tests or CI. Needs Debian's syncthing, curl and python3.
#
#   two-syncthing.sh start   make (first time) and start both instances; returns when they are connected
#   two-syncthing.sh wait    wait until both sides hold the same files (a change is brought across)
#   two-syncthing.sh status  each side's folder state and what it still needs
#   two-syncthing.sh stop    stop both instances (their homes and the data folders stay)
#   two-syncthing.sh clean   stop, then remove both homes and both data folders
#
# Where (environment, with defaults):
#   ST_HOME_A=/tmp/st-a  ST_HOME_B=/tmp/st-b           Syncthing's own folders (keys, config, database)
#   RUPORA_A=/tmp/ruporaA  RUPORA_B=/tmp/ruporaB       the two data folders (RUPORA_HOME of each program)
#   ST_GUI_A=18384 ST_GUI_B=18385                      REST/GUI ports on 127.0.0.1
#   ST_SYNC_A=22101 ST_SYNC_B=22102                    sync ports on 127.0.0.1
#
# Each side lists the other with its explicit address; global and local discovery, relays, NAT, usage
# reporting, crash reporting and upgrades are off, so nothing leaves the machine. The folder rescans every
# 10 s and its watcher reports a change after 1 s. Kept out of the sync by .stignore, per computer:
#   .rupora.lock  the lock of the program running on this computer; a copy from the other computer would
#                 name its program and block or confuse this one
#   Tmp.txt       the backup copy of this computer's last save, of whatever game: of no use on the other
#                 computer (its "復 元" refuses a copy it did not write and uses the game's own backup)
set -euo pipefail

ST_HOME_A=${ST_HOME_A:-/tmp/st-a}
ST_HOME_B=${ST_HOME_B:-/tmp/st-b}
RUPORA_A=${RUPORA_A:-/tmp/ruporaA}
RUPORA_B=${RUPORA_B:-/tmp/ruporaB}
ST_GUI_A=${ST_GUI_A:-18384}
ST_GUI_B=${ST_GUI_B:-18385}
ST_SYNC_A=${ST_SYNC_A:-22101}
ST_SYNC_B=${ST_SYNC_B:-22102}
FOLDER_ID=rupora

die() { echo "two-syncthing.sh: $*" >&2; exit 1; }

device_id() { syncthing serve --home="$1" --device-id; }
api_key() { sed -n 's:.*<apikey>\(.*\)</apikey>.*:\1:p' "$1/config.xml"; }
rest() { # home port path
  curl -fsS -H "X-API-Key: $(api_key "$1")" "http://127.0.0.1:$2$3"
}

# config.xml of one side: its GUI and listen address, the other device, the shared folder.
configure() { # home gui-port sync-port folder-path peer-id peer-sync-port self-name peer-name
  python3 - "$@" <<'EOF'
import sys
import xml.etree.ElementTree as ET

home, gui, sync, path, peer, peer_sync, me, peer_name = sys.argv[1:]
conf = home + "/config.xml"
tree = ET.parse(conf)
root = tree.getroot()
self_dev = root.find("device")
self_id = self_dev.get("id")
self_dev.set("name", me)

root.find("gui/address").text = "127.0.0.1:" + gui
opts = root.find("options")
def opt(name, value):
    el = opts.find(name)
    if el is None:
        el = ET.SubElement(opts, name)
    el.text = value
opt("listenAddress", "tcp://127.0.0.1:" + sync)
opt("globalAnnounceEnabled", "false")
opt("localAnnounceEnabled", "false")
opt("relaysEnabled", "false")
opt("natEnabled", "false")
opt("urAccepted", "-1")
opt("urSeen", "3")
opt("autoUpgradeIntervalH", "0")
opt("crashReportingEnabled", "false")
opt("startBrowser", "false")
opt("reconnectionIntervalS", "5")
opt("announceLANAddresses", "false")

for old in root.findall("device")[1:]:
    root.remove(old)
for old in root.findall("folder"):
    root.remove(old)
dev = ET.Element("device", id=peer, name=peer_name, compression="metadata", introducer="false",
                 skipIntroductionRemovals="false", introducedBy="")
ET.SubElement(dev, "address").text = "tcp://127.0.0.1:" + peer_sync
ET.SubElement(dev, "paused").text = "false"
ET.SubElement(dev, "autoAcceptFolders").text = "false"
root.insert(list(root).index(self_dev) + 1, dev)

folder = ET.Element("folder", id="rupora", label="rupora", path=path, type="sendreceive",
                    rescanIntervalS="10", fsWatcherEnabled="true", fsWatcherDelayS="1",
                    ignorePerms="false", autoNormalize="true")
ET.SubElement(folder, "filesystemType").text = "basic"
for d in (self_id, peer):
    ET.SubElement(ET.SubElement(folder, "device", id=d, introducedBy=""), "encryptionPassword")
ET.SubElement(folder, "minDiskFree", unit="%").text = "1"
ET.SubElement(folder, "maxConflicts").text = "10"
ET.SubElement(folder, "markerName").text = ".stfolder"
root.insert(0, folder)
tree.write(conf, encoding="unicode")
EOF
}

prepare_folder() { # path
  mkdir -p "$1/.stfolder"
  printf '%s\n' '// per computer, never synced (scripts/two-syncthing.sh)' '.rupora.lock' 'Tmp.txt' \
    > "$1/.stignore"
}

connected() { # home gui-port peer-id
  rest "$1" "$2" /rest/system/connections 2>/dev/null |
    python3 -c 'import json,sys; sys.exit(0 if json.load(sys.stdin)["connections"][sys.argv[1]]["connected"] else 1)' "$3" 2>/dev/null
}

start() {
  command -v syncthing >/dev/null || die "syncthing is not installed (apt-get install syncthing)"
  for h in "$ST_HOME_A" "$ST_HOME_B"; do
    [ -f "$h/config.xml" ] || syncthing generate --home="$h" --no-default-folder --skip-port-probing >/dev/null 2>&1
  done
  local id_a id_b
  id_a=$(device_id "$ST_HOME_A")
  id_b=$(device_id "$ST_HOME_B")
  configure "$ST_HOME_A" "$ST_GUI_A" "$ST_SYNC_A" "$RUPORA_A" "$id_b" "$ST_SYNC_B" A B
  configure "$ST_HOME_B" "$ST_GUI_B" "$ST_SYNC_B" "$RUPORA_B" "$id_a" "$ST_SYNC_A" B A
  prepare_folder "$RUPORA_A"
  prepare_folder "$RUPORA_B"
  for h in "$ST_HOME_A" "$ST_HOME_B"; do
    if [ -f "$h/pid" ] && kill -0 "$(cat "$h/pid")" 2>/dev/null; then continue; fi
    STNOUPGRADE=1 STNORESTART=1 nohup syncthing serve --home="$h" --no-browser --no-restart --no-upgrade \
      --logfile="$h/syncthing.log" --logflags=3 >/dev/null 2>&1 &
    echo $! >"$h/pid"
  done
  for _ in $(seq 60); do
    if connected "$ST_HOME_A" "$ST_GUI_A" "$id_b" && connected "$ST_HOME_B" "$ST_GUI_B" "$id_a"; then
      echo "connected: A $id_a ($RUPORA_A), B $id_b ($RUPORA_B)"
      return 0
    fi
    sleep 1
  done
  die "the two instances did not connect in 60 s; see $ST_HOME_A/syncthing.log and $ST_HOME_B/syncthing.log"
}

# One side idle and complete for the other.
side_in_step() { # home gui-port peer-id
  rest "$1" "$2" "/rest/db/status?folder=$FOLDER_ID" |
    python3 -c 'import json,sys; s=json.load(sys.stdin); sys.exit(0 if s["state"]=="idle" and s["needTotalItems"]==0 else 1)' &&
    rest "$1" "$2" "/rest/db/completion?folder=$FOLDER_ID&device=$3" |
    python3 -c 'import json,sys; sys.exit(0 if json.load(sys.stdin)["completion"]==100 else 1)'
}

# Both sides in step: what one side changed is on the other.
in_step() {
  side_in_step "$ST_HOME_A" "$ST_GUI_A" "$(device_id "$ST_HOME_B")" &&
    side_in_step "$ST_HOME_B" "$ST_GUI_B" "$(device_id "$ST_HOME_A")"
}

wait_synced() {
  sleep 2 # the watcher's delay: a change made just now is not yet seen
  for _ in $(seq 120); do
    if in_step; then echo "in step"; return 0; fi
    sleep 1
  done
  die "not in step after 120 s"
}

side_status() { # name home gui-port
  printf '%s: ' "$1"
  rest "$2" "$3" "/rest/db/status?folder=$FOLDER_ID" |
    python3 -c 'import json,sys; s=json.load(sys.stdin); print(s["state"], "files", s["localFiles"], "needs", s["needTotalItems"])'
}

status() {
  side_status A "$ST_HOME_A" "$ST_GUI_A"
  side_status B "$ST_HOME_B" "$ST_GUI_B"
}

stop() {
  for h in "$ST_HOME_A" "$ST_HOME_B"; do
    [ -f "$h/pid" ] || continue
    local pid
    pid=$(cat "$h/pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
    rm -f "$h/pid"
  done
}

case "${1:-}" in
start) start ;;
wait) wait_synced ;;
status) status ;;
stop) stop ;;
clean) stop; rm -rf "$ST_HOME_A" "$ST_HOME_B" "$RUPORA_A" "$RUPORA_B" ;;
*) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
esac

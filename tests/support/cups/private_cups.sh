#!/usr/bin/env bash
# A private CUPS server for the printing tests. It touches nothing of the system's printing: its own
# configuration, spool, state and cache live in one folder, it listens only on a socket in that folder,
# and its queues write every job to one PDF file there: "rupora-test" (the default, no margins),
# "rupora-margins" (margins as most printers report them: 3.9 and 4.6 mm on a postcard), "rupora-a4only"
# (no postcard paper) and "rupora-refusing", which takes no jobs (as a queue stopped by its owner).
#
#   private_cups.sh start DIR   start the server in DIR (made if missing), add the queue, make it the
#                               default; prints the line CUPS_SERVER=DIR/cups.sock
#   private_cups.sh stop DIR    stop the server started in DIR and remove DIR
#   private_cups.sh env DIR     print the CUPS_SERVER line again
#
# Clients find the server through CUPS_SERVER=DIR/cups.sock. Each job's pages land in DIR/printed.pdf
# (replaced by the next job). The queue's PPD passes PDF through: Qt's PDF reaches the file as it was
# made (apart from CUPS's pdftopdf page handling), so its text can be read back with pdftotext.
#
# The filters run as the user lp when the server runs as root: every folder on the way to the PPD and to
# the output file must be world-traversable, so DIR must not lie below a 0700 folder such as /root. The
# default DIR of the ctest fixture lies in /tmp.
set -euo pipefail

die() {
  echo "private_cups: $*" >&2
  exit 1
}

[ $# -eq 2 ] || die "usage: $0 start|stop|env DIR"
cmd=$1
dir=$2
case $dir in /*) ;; *) dir="$PWD/$dir" ;; esac

queue=rupora-test
socket="$dir/cups.sock"
cupsd_bin=$(command -v cupsd || echo /usr/sbin/cupsd)
lpadmin_bin=$(command -v lpadmin || echo /usr/sbin/lpadmin)

# Every folder from / down to DIR must let lp pass.
check_traversable() {
  local p=$1
  while [ "$p" != / ]; do
    local mode
    mode=$(stat -c %A "$p")
    [ "${mode:9:1}" = x ] || [ "${mode:9:1}" = t ] ||
      die "$p is not world-traversable ($mode); the filters run as lp and cannot reach the queue"
    p=$(dirname "$p")
  done
}

# write_ppd NAME A4-AREA POSTCARD-AREA HAS-POSTCARD: a PDF pass-through PPD in DIR/NAME.ppd, with the
# imageable areas given (points: left bottom right top).
write_ppd() {
  local name=$1 a4=$2 card=$3 has_card=$4 card_size="" card_region="" card_area="" card_dim=""
  if [ "$has_card" = yes ]; then
    card_size='*PageSize Postcard/Postcard 100x148mm: "<</PageSize[283 420]/ImagingBBox null>>setpagedevice"'
    card_region='*PageRegion Postcard/Postcard 100x148mm: "<</PageSize[283 420]/ImagingBBox null>>setpagedevice"'
    card_area="*ImageableArea Postcard/Postcard 100x148mm: \"$card\""
    card_dim='*PaperDimension Postcard/Postcard 100x148mm: "283 420"'
  fi
  cat >"$dir/$name.ppd" <<EOF
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "RUPORA.PPD"
*Manufacturer: "rupora"
*Product: "(rupora test printer)"
*ModelName: "rupora test PDF printer"
*ShortNickName: "rupora test PDF printer"
*NickName: "rupora test PDF printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter: "application/vnd.cups-pdf 0 -"

*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
$card_size
*CloseUI: *PageSize

*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
$card_region
*CloseUI: *PageRegion

*DefaultImageableArea: A4
*ImageableArea A4/A4: "$a4"
$card_area
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
$card_dim
EOF
}

write_config() {
  mkdir -p "$dir"/{conf/ppd,spool/tmp,state,cache,log}
  local group
  group=$(id -gn)
  cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
StateDir $dir/state
CacheDir $dir/cache
ServerBin /usr/lib/cups
DataDir /usr/share/cups
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
SystemGroup $group
User lp
Group lp
EOF
  cat >"$dir/conf/cupsd.conf" <<EOF
Listen $socket
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
DefaultEncryption Never
MaxJobs 0
PreserveJobFiles No
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
  # PostScript-free PDF printers: whatever reaches them as PDF goes to the device unchanged. The default
  # queue has no margins; "rupora-margins" reports margins as most printers do; "rupora-a4only" has no
  # postcard paper.
  write_ppd rupora-test "0 0 595 842" "0 0 283 420" yes
  write_ppd rupora-margins "12 15 583 828" "11 13 272 407" yes
  write_ppd rupora-a4only "12 15 583 828" "" no
  write_ppd rupora-refusing "0 0 595 842" "0 0 283 420" yes
  # cupsd refuses configuration files that others can write; the filters (lp) must read the PPD.
  chmod 755 "$dir" "$dir"/{conf,conf/ppd,spool,state,cache,log}
  chmod 1777 "$dir/spool/tmp"
  chmod 644 "$dir"/conf/*.conf "$dir"/*.ppd
}

start() {
  command -v "$cupsd_bin" >/dev/null || die "cupsd is missing (Debian package cups-daemon)"
  [ -x /usr/lib/cups/filter/pdftopdf ] || die "pdftopdf is missing (Debian package cups-filters)"
  if [ -f "$dir/cupsd.pid" ] && kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
    stop_server
  fi
  mkdir -p "$dir"
  [ -O "$dir" ] || die "$dir belongs to someone else"
  chmod 755 "$dir"
  check_traversable "$dir"
  write_config
  rm -f "$socket" "$dir/printed.pdf"
  # -f: stay in the foreground (as our child, so that its PID is ours to stop); -c/-s: our two files.
  "$cupsd_bin" -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
    >"$dir/log/cupsd.out" 2>&1 </dev/null &
  echo $! >"$dir/cupsd.pid"
  local tries=0
  until [ -S "$socket" ] && CUPS_SERVER=$socket lpstat -r >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
      cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
      die "cupsd did not start"
    fi
    sleep 0.1
  done
  for q in "$queue" rupora-margins rupora-a4only rupora-refusing; do
    CUPS_SERVER=$socket "$lpadmin_bin" -p "$q" -E -v "file://$dir/printed.pdf" -P "$dir/$q.ppd" \
      -o printer-error-policy=abort-job
  done
  CUPS_SERVER=$socket "$(command -v cupsreject || echo /usr/sbin/cupsreject)" -r "stopped for the tests" rupora-refusing
  CUPS_SERVER=$socket "$lpadmin_bin" -d "$queue"
  echo "CUPS_SERVER=$socket"
}

stop_server() {
  local pidfile="$dir/cupsd.pid"
  [ -f "$pidfile" ] || return 0
  local pid
  pid=$(cat "$pidfile")
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
  fi
  rm -f "$pidfile"
}

case $cmd in
start) start ;;
stop)
  stop_server
  # Only a folder this script set up is removed.
  if [ -f "$dir/conf/cups-files.conf" ]; then rm -rf "$dir"; fi
  ;;
env) echo "CUPS_SERVER=$socket" ;;
*) die "unknown command $cmd" ;;
esac

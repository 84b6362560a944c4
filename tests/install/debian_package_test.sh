#!/usr/bin/env bash
# debian_package_test.sh CPACK BUILD_DIR DESKTOP_FILE_VALIDATE
# Makes the Debian package of BUILD_DIR, checks what it depends on and holds, opens it into a scratch
# root (dpkg -x) and starts the program there from the menu entry's command line, offscreen, with a
# fresh home folder: it must make its data folder in ~/.local/share/rupora and copy into it the help
# texts of the share folder beside it; the installed rupora-sgf must find that folder and its lock.
set -euo pipefail
cpack=$1 build=$2 validate=$3

work=$(mktemp -d /tmp/rupora-deb-XXXXXX)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# 1. The package.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/rupora_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single rupora_<version>_amd64.deb: ${debs[*]}"
deb=${debs[0]}
echo "made $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6printsupport6 libarchive13 qt6-qpa-plugins qt6-translations-l10n \
            fonts-ipafont-gothic fonts-ipafont-mincho xdg-utils qt6-base-abi; do
  grep -Eq "(^|, )$need( |,|$)" <<< "$depends" || fail "Depends lacks $need"
done

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' > "$work/contents"
id=org.rupora.Rupora
for file in /usr/bin/rupora /usr/bin/openfolder /usr/bin/rupora-sgf \
            /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/$id.svg \
            /usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$id.png \
            /usr/share/man/man1/rupora.1.gz /usr/share/man/man1/openfolder.1.gz /usr/share/man/man1/rupora-sgf.1.gz \
            /usr/share/rupora/starter/着手説明.txt /usr/share/rupora/starter/用語.txt; do
  grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done
grep -v '/$' "$work/contents" | grep -v '^/usr/' && fail "files outside /usr"

# 2. Opened into a scratch root.
root=$work/root
dpkg -x "$deb" "$root"
"$validate" "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate on the installed entry"
for size in 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}px icon is not a ${size}x$size PNG"
done
for page in rupora openfolder rupora-sgf; do
  warnings=$(LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

# A line only the installed copy holds shows that the help texts come from the share folder.
marker="（この行は試験で足したものです）"
echo "$marker" >> "$root/usr/share/rupora/starter/着手説明.txt"

# 3. Started from the menu entry's command line with a fresh home folder.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
[ "$command" = rupora ] || fail "Exec=$command"
home=$work/home
mkdir -p "$home"
(
  unset RUPORA_HOME XDG_DATA_HOME XDG_CONFIG_HOME
  export HOME=$home QT_QPA_PLATFORM=offscreen PATH="$root/usr/bin:$PATH"
  exec $command
) > "$work/rupora.log" 2>&1 &
pid=$!

data=$home/.local/share/rupora
starters=$(ls "$root/usr/share/rupora/starter" | wc -l)
for _ in $(seq 1 120); do
  kill -0 "$pid" 2>/dev/null || { cat "$work/rupora.log"; fail "rupora ended at its start"; }
  [ -d "$data" ] && [ "$(ls "$data"/*.txt 2>/dev/null | wc -l)" -ge "$starters" ] && break
  sleep 0.5
done
sleep 1 # the last file being written
kill -0 "$pid" 2>/dev/null || { cat "$work/rupora.log"; fail "rupora ended at its start"; }
for folder in 対局中棋譜 退避後棋譜 Address; do
  [ -d "$data/$folder" ] || fail "no data folder $data/$folder"
done
for name in $(ls "$root/usr/share/rupora/starter"); do
  [ -f "$data/$name" ] || fail "help text $name not in the data folder"
  iconv -f CP932 -t UTF-8 "$data/$name" > /dev/null || fail "$name is not code page 932"
done
iconv -f CP932 -t UTF-8 "$data/着手説明.txt" | grep -qF "$marker" ||
  fail "着手説明.txt was not taken from the installed share folder"
[ -z "$(ls -A "$root/usr/bin" | grep -v -x -e rupora -e openfolder -e rupora-sgf)" ] ||
  fail "the program wrote into its bin folder: $(ls -A "$root/usr/bin")"
echo "rupora started from the scratch root; its data folder holds: $(ls "$data" | tr '\n' ' ')"

# 4. The installed rupora-sgf finds the same data folder: while rupora runs there it imports nothing.
printf '(;GM[1]FF[4]SZ[19];B[pd];W[dp])' > "$work/one.sgf"
code=0
(
  unset RUPORA_HOME XDG_DATA_HOME
  export HOME=$home
  exec "$root/usr/bin/rupora-sgf" import --opponent 試験 "$work/one.sgf"
) > "$work/sgf.log" 2>&1 || code=$?
[ "$code" = 1 ] && grep -qF "すでに起動しています" "$work/sgf.log" ||
  fail "rupora-sgf beside the running rupora: exit $code, $(cat "$work/sgf.log")"
[ ! -e "$data/対局中棋譜/試験" ] || fail "rupora-sgf wrote beside the running rupora"
echo "rupora-sgf refused to import beside the running rupora"

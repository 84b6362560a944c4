#!/usr/bin/env bash
# debian_package_test.sh CPACK BUILD_DIR DESKTOP_FILE_VALIDATE LINTIAN
# Makes the Debian package of BUILD_DIR, checks its control fields, what it depends on and holds and
# what lintian says of it, opens it into a scratch root (dpkg -x) and starts the program there from the
# menu entry's command line, offscreen, with a fresh home folder: it must make its data folder in
# ~/.local/share/rupora and copy into it the help texts of the share folder beside it; the installed
# rupora-sgf must find that folder and its lock.
set -euo pipefail
cpack=$1 build=$2 validate=$3 lintian=$4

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

# A game's package, kept by a real address (the packaging setting's default, not one at localhost).
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
maintainer=$(field Maintainer)
expected=$(sed -n 's/^RUPORA_PACKAGE_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
[ "$maintainer" = "$expected" ] || fail "Maintainer: $maintainer, the setting says $expected"
grep -Eq '^[^<>]+ <[^@<> ]+@[^@<> ]+\.[a-z]+>$' <<< "$maintainer" && ! grep -qi localhost <<< "$maintainer" ||
  fail "Maintainer $maintainer is no name with a mail address"

depends=$(field Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6printsupport6 libarchive13 qt6-qpa-plugins qt6-translations-l10n \
            fonts-ipafont-gothic fonts-ipafont-mincho xdg-utils; do
  grep -Eq "(^|, )$need( |,|$)" <<< "$depends" || fail "Depends lacks $need"
done
twice=$(sed 's/, /\n/g' <<< "$depends" | sed 's/ .*//' | sort | uniq -d)
[ -z "$twice" ] || fail "Depends lists more than once: $twice"
# No private part of Qt: the package holds to no one release of it.
grep -q 'qt6-base-abi' <<< "$depends" && fail "Depends holds to one release of Qt (qt6-base-abi)"

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' > "$work/contents"
id=org.rupora.Rupora
for file in /usr/games/rupora /usr/games/openfolder /usr/games/rupora-sgf \
            /usr/share/doc/rupora/copyright /usr/share/doc/rupora/changelog.gz \
            /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/$id.svg \
            /usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$id.png \
            /usr/share/man/man1/rupora.1.gz /usr/share/man/man1/openfolder.1.gz /usr/share/man/man1/rupora-sgf.1.gz \
            /usr/share/rupora/starter/着手説明.txt /usr/share/rupora/starter/用語.txt; do
  grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done
grep -v '/$' "$work/contents" | grep -v '^/usr/' && fail "files outside /usr"
grep '^/usr/bin/.' "$work/contents" && fail "a game's programs in /usr/bin"

# What Debian's own check says: no error, at most two warnings.
"$lintian" --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
warnings=$(grep -c '^W: ' "$work/lintian.log" || true)
[ "$warnings" -le 2 ] || fail "lintian reports $warnings warnings"

# 2. Opened into a scratch root.
root=$work/root
dpkg -x "$deb" "$root"
"$validate" "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate on the installed entry"
for size in 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}px icon is not a ${size}x$size PNG"
done
# The copyright file in Debian's machine-readable form, every licence it names written out; the changelog
# in Debian's form, its newest entry this version, compressed without a name or time.
doc=$root/usr/share/doc/rupora
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright: not machine-readable"
for licence in $(sed -n 's/^License: //p' "$doc/copyright" | sort -u); do
  [ "$(grep -c "^License: $licence$" "$doc/copyright")" -ge 2 ] || fail "copyright: the licence $licence is not written out"
done
for part in 'Files: \*' 'Files: resources/postal/postal_codes.txt' 'Files: resources/desktop/org.rupora.Rupora.svg'; do
  grep -qx "$part" "$doc/copyright" || fail "copyright: no paragraph $part"
done
gzip -lv "$doc/changelog.gz" > /dev/null || fail "changelog.gz is no gzip file"
[ "$(od -An -tu4 -j4 -N4 "$doc/changelog.gz" | tr -d ' ')" = 0 ] || fail "changelog.gz keeps a time"
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^rupora ($(field Version)) " || fail "changelog: not this version"
zcat "$doc/changelog.gz" > "$work/changelog"
[ "$(LANG=C dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$(field Version)" ] ||
  fail "changelog: dpkg-parsechangelog does not read it"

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
  export HOME=$home QT_QPA_PLATFORM=offscreen PATH="$root/usr/games:$PATH"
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
[ -z "$(ls -A "$root/usr/games" | grep -v -x -e rupora -e openfolder -e rupora-sgf)" ] ||
  fail "the program wrote into its programs' folder: $(ls -A "$root/usr/games")"
echo "rupora started from the scratch root; its data folder holds: $(ls "$data" | tr '\n' ' ')"

# 4. The installed rupora-sgf finds the same data folder: while rupora runs there it imports nothing.
printf '(;GM[1]FF[4]SZ[19];B[pd];W[dp])' > "$work/one.sgf"
code=0
(
  unset RUPORA_HOME XDG_DATA_HOME
  export HOME=$home
  exec "$root/usr/games/rupora-sgf" import --opponent 試験 "$work/one.sgf"
) > "$work/sgf.log" 2>&1 || code=$?
[ "$code" = 1 ] && grep -qF "すでに起動しています" "$work/sgf.log" ||
  fail "rupora-sgf beside the running rupora: exit $code, $(cat "$work/sgf.log")"
[ ! -e "$data/対局中棋譜/試験" ] || fail "rupora-sgf wrote beside the running rupora"
echo "rupora-sgf refused to import beside the running rupora"

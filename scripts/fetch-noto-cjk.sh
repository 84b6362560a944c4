#!/usr/bin/env bash
# fetch-noto-cjk.sh DIR: unpacks Debian's fonts-noto-cjk into DIR without installing it, for the test of
# a desktop that has Noto CJK and no IPA fonts (tests/platform/font_stand_ins_test.cpp). Installing it
# would change the fonts of every other test. Without the package archive the test is skipped, so a
# failed download only warns.
set -uo pipefail
dir=${1:?usage: fetch-noto-cjk.sh DIR}
[ -d "$dir/usr/share/fonts/opentype/noto" ] && exit 0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if (cd "$tmp" && apt-get download -qq fonts-noto-cjk 2>/dev/null) && dpkg -x "$tmp"/fonts-noto-cjk_*.deb "$tmp/root"; then
    mkdir -p "$dir" && cp -a "$tmp/root/." "$dir/"
else
    echo "fetch-noto-cjk.sh: fonts-noto-cjk could not be fetched; the Noto CJK font test will be skipped" >&2
fi
exit 0

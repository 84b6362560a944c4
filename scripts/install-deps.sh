#!/usr/bin/env bash
# Installs the Debian packages that rupora needs and that are missing.
#   install-deps.sh run      what building and running the program needs
#   install-deps.sh install  that, and rsvg-convert for the icons (make install)
#   install-deps.sh deb      that, and what CPack's Debian packages need (make deb)
#   install-deps.sh test     all of these, and what the tests, fuzzers and benchmarks need (cups-filters
#                            brings pdftopdf for the tests' private printer; the tests start their own
#                            cupsd; desktop-file-utils and appstream check the menu entry and metadata,
#                            lintian the Debian package)
set -euo pipefail

run_pkgs=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libfontconfig-dev
  libarchive-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xdg-utils
)
install_pkgs=(librsvg2-bin)
deb_pkgs=(dpkg-dev file)
test_pkgs=(
  clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils libx11-dev imagemagick poppler-utils
  cups-daemon cups-client cups-filters
  gnugo
  desktop-file-utils appstream man-db lintian
)

pkgs=("${run_pkgs[@]}")
case "${1:-run}" in
  install) pkgs+=("${install_pkgs[@]}") ;;
  deb) pkgs+=("${install_pkgs[@]}" "${deb_pkgs[@]}") ;;
  test) pkgs+=("${install_pkgs[@]}" "${deb_pkgs[@]}" "${test_pkgs[@]}") ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages that rupora needs and that are missing.
#   install-deps.sh run    what building and running the program needs
#   install-deps.sh test   that, and what the tests, fuzzers and benchmarks need (cups-filters brings
#                          pdftopdf for the tests' private printer; the tests start their own cupsd)
set -euo pipefail

run_pkgs=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n
  fonts-ipafont-gothic fonts-ipafont-mincho
  xdg-utils
)
test_pkgs=(
  clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils libx11-dev imagemagick poppler-utils
  cups-daemon cups-client cups-filters
  gnugo
)

pkgs=("${run_pkgs[@]}")
[ "${1:-run}" = test ] && pkgs+=("${test_pkgs[@]}")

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

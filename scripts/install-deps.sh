#!/usr/bin/env bash
# Installs the Debian packages needed to build, test, benchmark and fuzz the
# program, and to build and check its Debian package. Does nothing (and says
# nothing) when every package is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  qt6-base-dev qt6-base-dev-tools libxkbcommon-dev libgl-dev libxcb1-dev
  libx11-dev libxdamage-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2
  xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick poppler-utils openbox
  xdg-utils shared-mime-info qt6-translations-l10n
  dpkg-dev lintian desktop-file-utils appstream
  libcsv-dev libzip-dev libxml2-dev libxlsxwriter-dev
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ "$status" == installed ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  "${missing[@]}"

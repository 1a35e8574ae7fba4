#!/usr/bin/env bash
# Installs everything Quendra needs to build, run and test, from Debian 12's packages.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libasound2-dev libfluidsynth-dev libpulse-dev timgm6mb-soundfont
  fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  libcli11-dev libmpfr-dev
  clang libclang-rt-14-dev clang-format
  xvfb openbox xdotool x11-apps x11-utils imagemagick
  pulseaudio pulseaudio-utils sox aubio-tools fluidsynth python3 python3-mido
  dpkg-dev file desktop-file-utils appstream scdoc lintian man-db shared-mime-info xdg-utils
  libfile-mimeinfo-perl
  # The worksheet's test reads the PDF back: pdftotext, pdfimages, pdfinfo.
  poppler-utils
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

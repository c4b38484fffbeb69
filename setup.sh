#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing PELVANTO need.
# Installs nothing when every package is already there.
set -euo pipefail
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
paquetes=(
  build-essential cmake pkg-config libzstd-dev libx11-dev libfontconfig-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-multimedia-dev
  qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libgtest-dev
  fonts-liberation locales
  xvfb xauth x11-apps imagemagick
)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${faltan[@]}"
fi
# A Spanish locale, where numbers take a decimal comma: the tests check that
# the programs' formats and fields never follow the locale.
if ! locale -a 2>/dev/null | grep -qiE '^es_ES\.utf-?8$'; then
  $sudo_cmd localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi

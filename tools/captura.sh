#!/usr/bin/env bash
# Screenshot of one program under a virtual screen of 800 x 600:
#   tools/captura.sh <program> <out.png> [seconds to wait]
# The program is started from build/bin (or $PELVANTO_BIN), as the launcher
# starts it, on a screen of $PELVANTO_DEPTH bits (24 unless set); after the
# wait the whole screen is written as a PNG (xwd and convert, from x11-apps
# and imagemagick, which setup.sh installs).
set -euo pipefail
programa=${1:?program}
salida=${2:?out.png}
espera=${3:-2}
bin=${PELVANTO_BIN:-$(cd "$(dirname "$0")/.." && pwd)/build/bin}
pantalla=:$((90 + RANDOM % 100))
Xvfb "$pantalla" -screen 0 800x600x${PELVANTO_DEPTH:-24} -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $pid $xvfb 2>/dev/null || true' EXIT
sleep 0.5
cd "$bin"
DISPLAY=$pantalla ./"$programa" >/dev/null 2>&1 &
pid=$!
sleep "$espera"
DISPLAY=$pantalla xwd -root -silent | convert xwd:- "png:$salida"

#!/usr/bin/env bash
# Start-up benchmark: how soon each built program shows its first painted
# window, and how much memory it holds at rest, against a bare Qt dialog.
#
# Usage: tools/banco_arranque.sh [program_folder] [-- probe options]
#   program_folder  the built programs (build/bin)
#   probe options   -r rounds (7); -v one line per trial on stderr; -c folder:
#                   in the first round, a screenshot of the whole screen at the
#                   instant each first paint is detected (folder/<name>.xwd;
#                   convert xwd:folder/Dados.xwd Dados.png to look at it)
#
# Builds its own probe and reference dialog into build/banco_arranque (a
# CMake project of its own, apart from the main build), starts Xvfb on a free
# display with one screen of 800x600x16, the mode the launcher wants, runs
# the probe there and stops Xvfb at the end, whatever happens. It is a
# report: it exits 0 whatever the figures.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
programs="$root/build/bin"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  programs="$1"
  shift
fi
[ "${1:-}" = "--" ] && shift
programs="$(cd "$programs" && pwd)"
build="$root/build/banco_arranque"

# What building and running it needs.
missing=()
for p in cmake g++ libx11-dev qt6-base-dev xvfb x11-apps; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Missing packages; install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

mkdir -p "$build"
cmake -S "$root/tools/banco_arranque" -B "$build" >"$build/build.log" 2>&1 &&
  cmake --build "$build" -j3 >>"$build/build.log" 2>&1 ||
  { cat "$build/build.log" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
probe_pid=""
cleanup() {
  if [ -n "$probe_pid" ]; then
    kill "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display and writes its number once it takes clients.
# A black root, so that a window that has not painted reads black.
Xvfb -displayfd 3 -screen 0 800x600x16 -br -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

# Qt wants a runtime folder, as a desktop session gives it.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi

# In the background, so that a signal to this script is acted on at once:
# the probe then stops the program it is timing.
DISPLAY=":$(head -n1 "$work/display")" "$build/sonda" "$@" "$programs" "$build/dialogo_referencia" \
  PELVANTO Dados Dorvane Urnas Ocupacion Desintegrador Brastel Quelvir Puertas &
probe_pid=$!
status=0
wait "$probe_pid" || status=$?
probe_pid=""
exit "$status"

# shellcheck shell=bash
# What the tests of the real window share, sourced with the game's program as $1: a folder of their own to work
# in, which goes at the end together with the game and the display, and a way to fail that shows the game's log.
set -euo pipefail
mall=$(readlink -f "$1")
work=$(mktemp -d)
cleanup() {
  [[ -z ${game:-} ]] || kill "$game" 2>/dev/null || true
  [[ -z ${display:-} ]] || kill "$display" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

fail() {
  echo "FAILED: $*"
  [[ ! -f game.log ]] || sed 's/^/  game: /' game.log
  exit 1
}

# Starts a virtual display of that size, WxH, on a number that no other display has, and points DISPLAY at it.
open_display() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>display-number 2>xvfb.log &
  display=$!
  for _ in $(seq 100); do [[ -s display-number ]] && break; sleep 0.1; done
  [[ -s display-number ]] || fail "the virtual display did not start: $(cat xvfb.log)"
  export DISPLAY=":$(cat display-number)"
}

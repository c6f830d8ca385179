#!/usr/bin/env bash
# The real game in a real window: on a virtual display it shows a picture, a click with the mouse on an animal of
# the menu takes the game on to the map, and minimised it waits without work. It opens no network connection.
# Without a display, and without GL, it says so in one line and ends with 1; without a sound device it warns once
# and plays on. It is started from a folder that holds no content.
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

# No display at all.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$mall" --data-dir data >no-display.log 2>&1 || status=$?
((status == 1)) || fail "without a display the game ended with $status"
(($(wc -l <no-display.log) == 1)) || fail "without a display the game said more than one line: $(cat no-display.log)"
grep -qi display no-display.log || fail "without a display the game did not say so: $(cat no-display.log)"

# A virtual display, and a sound library that finds no device.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>display-number 2>xvfb.log &
display=$!
for _ in $(seq 100); do [[ -s display-number ]] && break; sleep 0.1; done
[[ -s display-number ]] || fail "the virtual display did not start: $(cat xvfb.log)"
export DISPLAY=":$(cat display-number)"
# A display without GL: the system's GL may add a line of its own, but the game says one.
status=0
LIBGL_DRIVERS_PATH=/nonexistent timeout 60 "$mall" --data-dir data >no-gl.log 2>&1 || status=$?
((status == 1)) || fail "without GL the game ended with $status"
(($(grep -c '^mall:' no-gl.log) == 1)) || fail "without GL the game did not say so in one line: $(cat no-gl.log)"
grep -q 'OpenGL' no-gl.log || fail "without GL the game did not say so: $(cat no-gl.log)"

# Every connection that the game opens is written down: with the shipped settings it opens none to a network.
# The leak checker cannot work under a tracer; the runs above and the driver's check for leaks.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ALSOFT_DRIVERS=none strace -f -qq --seccomp-bpf -e trace=connect,sendto,sendmsg -o calls.log \
  "$mall" --size 1280x720 --data-dir data >game.log 2>&1 &
tracer=$!
for _ in $(seq 100); do game=$(pgrep -P "$tracer" || true) && [[ -n $game ]] && break; sleep 0.05; done
[[ -n $game ]] || fail "the game did not start"

shot() { xwd -root -silent | convert xwd:- "$1"; }
colours() { convert "$1" -format %k info:; }
# The share of the pixels, in percent, that differ between two pictures by more than a little.
changed() { compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 | awk -v all=$((1280 * 720)) '{ printf "%d", 100 * $1 / all }'; }

for _ in $(seq 120); do
  xdotool search --name '^Mall$' >/dev/null && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its window came up"
  sleep 0.25
done
xdotool search --name '^Mall$' >/dev/null || fail "no window came up"
# The title, then the menu with its nine animals: a picture of many colours that stays much the same.
seen=0
for _ in $(seq 60); do
  kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
  sleep 0.5
  shot menu.png
  if (($(colours menu.png) > 500)); then
    sleep 1.5
    shot menu-later.png
    (($(changed menu.png menu-later.png) < 30)) && { seen=1 && break; }
  fi
done
((seen)) || fail "no steady picture came up"

# The third animal of the menu stands there.
xdotool mousemove --sync 740 540 click 1
reacted=0
for _ in $(seq 80); do
  sleep 0.25
  shot after.png
  (($(changed menu-later.png after.png) > 60)) && { reacted=1 && break; }
done
((reacted)) || fail "a click on the menu's animal changed nothing much ($(changed menu-later.png after.png) %)"
kill -0 "$game" 2>/dev/null || fail "the game ended after the click"

# Minimised, the window is unmapped, as a window manager does: the game waits and takes next to no time.
window=$(xdotool search --name '^Mall$' | head -1)
xdotool windowunmap --sync "$window"
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# On a busy machine the art that the map prefetched may still be rasterising for a while: give it some seconds.
for _ in $(seq 6); do
  before=$(ticks)
  sleep 3
  spent=$(($(ticks) - before))
  ((spent <= 10)) && break
done
((spent <= 10)) || fail "minimised, the game took $spent ticks of the processor in 3 s"
xdotool windowmap --sync "$window"
sleep 1
kill -0 "$game" 2>/dev/null || fail "the game ended when it was shown again"

kill -TERM "$game"
status=0
wait "$tracer" || status=$?
game=
((status == 0)) || fail "closed, the game ended with $status"
grep -E 'AF_INET|AF_PACKET|AF_NETLINK' calls.log && fail "the game opened a network connection"
grep -q 'AF_UNIX' calls.log || fail "the connections were not watched"
(($(grep -c -i 'sound device' game.log) == 1)) || fail "without a sound device the game did not warn once"
grep -v -i 'sound device' game.log | grep -qi 'error' && fail "the game logged an error"
echo "picture, click and answer seen; minimised, $spent ticks in 3 s; $(grep -c AF_UNIX calls.log) local connections, none to a network"

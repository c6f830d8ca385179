#!/usr/bin/env bash
# The real game in a real window, played with the mouse as a child plays it. On a virtual display it shows a
# picture; a click on an animal of the menu takes it to the mall, where it waits without work while minimised.
# The walking arrow and clicks then take it through a door into the food hall, a trolley is dragged to the
# walker, and the hall's list leads into a department; the back button leads to the hall, the mall and the menu,
# and the menu's door asks whether to quit: "Quit" ends the game with status 0. It opens no network connection.
# Where the game is, is read from its log, which names each level as it starts; the clicks are those of a child,
# who taps again when nothing answers. The places are those of a 1280x720 window.
# Without a display, and without GL where it draws through GL, it says so in one line and ends with 1; drawn on
# the processor it needs no GL; without a sound device it warns once and plays on. It is started from a folder
# that holds no content.
source "$(dirname "$(readlink -f "$0")")/virtual_display.sh"

# No display at all.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$mall" --data-dir data >no-display.log 2>&1 || status=$?
((status == 1)) || fail "without a display the game ended with $status"
(($(wc -l <no-display.log) == 1)) || fail "without a display the game said more than one line: $(cat no-display.log)"
grep -qi display no-display.log || fail "without a display the game did not say so: $(cat no-display.log)"

# A virtual display, and a sound library that finds no device.
open_display 1280x720
# GL told to look for its drivers where there are none: the game draws through GL, as it does wherever the user
# points GL at a driver, and cannot. The system's GL may add a line of its own, but the game says one.
status=0
LIBGL_DRIVERS_PATH=/nonexistent timeout 60 "$mall" --data-dir data >no-gl.log 2>&1 || status=$?
((status == 1)) || fail "without GL the game ended with $status"
(($(grep -c '^mall:' no-gl.log) == 1)) || fail "without GL the game did not say so in one line: $(cat no-gl.log)"
grep -q 'OpenGL' no-gl.log || fail "without GL the game did not say so: $(cat no-gl.log)"

shot() { xwd -root -silent | convert xwd:- "$1"; }
colours() { convert "$1" -format %k info:; }
# Drawn on the processor, the game needs no GL at all: without its drivers it shows the menu, and loads no
# part of GL's.
MALL_DRAWING=processor LIBGL_DRIVERS_PATH=/nonexistent SDL_AUDIODRIVER=none "$mall" --data-dir data \
  >game.log 2>&1 &
game=$!
for _ in $(seq 120); do
  grep -q '^mall: info: level Menu' game.log && shot drawn.png && (($(colours drawn.png) > 500)) && break
  kill -0 "$game" 2>/dev/null || fail "drawn on the processor without GL, the game ended by itself"
  sleep 0.25
done
(($(colours drawn.png) > 500)) || fail "drawn on the processor without GL, the menu showed $(colours drawn.png) colours"
loaded=$(awk '/swrast|libLLVM|libGLX_mesa|libEGL_mesa/ { print $6 }' "/proc/$game/maps" | sort -u)
[[ -z $loaded ]] || fail "drawn on the processor, the game loaded $loaded"
kill "$game"
wait "$game" 2>/dev/null || true
game=
grep -qi 'error' game.log && fail "drawn on the processor without GL, the game logged an error"

# Every connection that the game opens is written down: with the shipped settings it opens none to a network.
# The leak checker cannot work under a tracer; the runs above and the driver's check for leaks.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=none strace -f -qq --seccomp-bpf -e trace=connect,sendto,sendmsg -o calls.log \
  "$mall" --size 1280x720 --data-dir data >game.log 2>&1 &
tracer=$!
# The tracer's first children are its own, which try what the kernel lets it do and end at once: the game is the
# child that runs the game's program.
game=
for _ in $(seq 100); do
  for child in $(pgrep -P "$tracer" || true); do
    [[ $(readlink "/proc/$child/exe" 2>/dev/null || true) == "$mall" ]] && game=$child && break 2
  done
  sleep 0.05
done
[[ -n $game ]] || fail "the game did not start"

brightness() { convert "$1" -colorspace gray -format '%[fx:round(100 * mean)]' info:; }
# The tracer ends as the game did, with its status or its signal, once the game's children have ended too.
alive() {
  kill -0 "$game" 2>/dev/null && return 0
  game=
  local status=0
  for _ in $(seq 50); do kill -0 "$tracer" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$tracer" 2>/dev/null && fail "the game ended by itself in ${where:-its start}"
  wait "$tracer" || status=$?
  ((status > 128)) && status="signal $((status - 128))" || status="status $status"
  fail "the game ended by itself in ${where:-its start}, with $status"
}

# The levels so far, in the order in which they started, and how many of them the walk has taken in.
levels() { sed -n 's/^mall: info: level //p' game.log; }
taken=0
started() { (($(grep -c '^mall: info: level ' game.log) > taken)); }
# Waits that many seconds at most for the next level to start.
starts() {
  local until=$((${EPOCHREALTIME//[.,]/} + $1 * 1000000))
  while ((${EPOCHREALTIME//[.,]/} < until)); do
    started && return 0
    alive
    sleep 0.1
  done
  started
}
# The next level has started, and it is that one.
enter() {
  local level
  level=$(levels | sed -n "$((taken + 1))p")
  [[ $level =~ ^($1)$ ]] || fail "from ${where:-the start} the game went to $level, not to $1"
  where=$level
  ((++taken))
}
# Without --sync, which waits for a move to the place where the pointer already is for a long while.
tap() { xdotool mousemove "$1" "$2" sleep 0.1 click 1; }
drag() {
  local step
  xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1
  sleep 0.3
  for step in $(seq 10); do
    xdotool mousemove $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
    sleep 0.1
  done
  sleep 0.3
  xdotool mouseup 1
}
# Taps there, after a first look of `look` seconds, until that level starts: a child whose tap went unanswered
# taps again. A tap that was taken leads to the next level well within `patience` seconds, and the level before
# it no longer feels touches while it goes, so that no tap lands in the level after.
tap_into() {
  local x=$1 y=$2 level=$3 look=$4 patience=$5
  sleep "$look"
  for _ in $(seq 8); do
    started && break
    tap "$x" "$y"
    starts "$patience" && break
  done
  started || fail "taps at $x,$y in $where did not lead to $level"
  enter "$level"
}

for _ in $(seq 120); do
  xdotool search --name '^Mall$' >/dev/null && break
  alive
  sleep 0.25
done
xdotool search --name '^Mall$' >/dev/null || fail "no window came up"
starts 60 || fail "no level started"
enter Menu
# The menu with its nine animals, once the picture has come out of black.
for _ in $(seq 40); do
  shot menu.png
  (($(colours menu.png) > 500)) && break
  sleep 0.25
done
(($(colours menu.png) > 500)) || fail "the menu showed a picture of $(colours menu.png) colours"

# The third animal of the menu stands there.
tap_into 800 540 Map 1 8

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
alive

# The mall: the camera glides along it, the walker comes in at the front door, and the shopping list is shown on
# its notepad for five seconds. Then the child holds the right arrow a while and taps where the walker has come
# to, again and again, until the food hall's door, the first on the way, is under the finger: a hold walks the
# walker less far than that door is wide. The door opens, and the walker goes in; taps and holds on the way hit
# nothing that matters.
sleep 4
for _ in $(seq 16); do
  started && break
  xdotool mousemove 1183 623 sleep 0.1 mousedown 1 sleep 1.5 mouseup 1
  tap 800 285
  starts 4 && break
done
started || fail "walking right and tapping in $where did not lead to Map_Food"
enter Map_Food
# The walker stops inside, and trolleys roll in: one dragged to the walker is taken, and the walker goes on. Then
# the hall's list of departments comes in at the right, and its first entry leads there.
# The walk to the farthest department takes some ten seconds.
sleep 6
for _ in $(seq 6); do
  started && break
  drag 720 630 260 500
  for _ in 1 2 3; do
    sleep 1.5
    started && break 2
    tap 1195 140
  done
  starts 12 && break
done
started || fail "neither a trolley nor the list of the food hall led to a department"
enter 'Food_[A-Za-z]+'
department=$where
# Back the way it came, each time by the back button at the top left.
tap_into 75 75 Map_Food 2 6
tap_into 75 75 Map 2 6
tap_into 75 75 Menu 2 6

# The menu's door asks whether to quit, over a darkened menu.
light=0
for _ in $(seq 40); do
  sleep 0.5
  shot menu-again.png
  was=$light light=$(brightness menu-again.png)
  (($(colours menu-again.png) > 500 && light - was < 3 && was - light < 3)) && break
done
dark() { shot prompt.png && (($(brightness prompt.png) * 10 < light * 7)); }
for _ in $(seq 5); do
  tap 1205 78
  for _ in $(seq 20); do
    sleep 0.25
    dark && break 2
  done
done
dark || fail "the menu's door did not ask whether to quit"
# "Quit" is at the left of the prompt, which may still be coming in: tapped while the prompt is there.
for _ in $(seq 5); do
  sleep 1
  kill -0 "$game" 2>/dev/null || break
  dark || fail "the prompt went away before Quit was tapped"
  tap 385 467
  for _ in $(seq 20); do
    kill -0 "$game" 2>/dev/null || break 2
    sleep 0.25
  done
done
kill -0 "$game" 2>/dev/null && fail "the game did not end when Quit was clicked"
status=0
wait "$tracer" || status=$?
game=
((status == 0)) || fail "quit, the game ended with $status"
walked="Menu Map Map_Food $department Map_Food Map Menu"
[[ $(levels | paste -sd ' ') == "$walked" ]] || fail "the levels were $(levels | paste -sd ' '), not $walked"
grep -E 'AF_INET|AF_PACKET|AF_NETLINK' calls.log && fail "the game opened a network connection"
grep -q 'AF_UNIX' calls.log || fail "the connections were not watched"
(($(grep -c -i 'sound device' game.log) == 1)) || fail "without a sound device the game did not warn once"
grep -v -i 'sound device' game.log | grep -qi 'error' && fail "the game logged an error"
echo "walked through ${walked// / → } and quit; minimised, $spent ticks in 3 s; $(grep -c AF_UNIX calls.log) local connections, none to a network"

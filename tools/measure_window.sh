#!/usr/bin/env bash
# Measures the game as a user meets it: the real binary in a real window on a virtual display, without a GPU.
# For each screen size it prints the seconds from the start to the first picture, then the share of one core
# that the game takes and its peak memory, first in the menu left alone, then in a department of the food hall
# while a child (the mouse, moved by xdotool) drags and taps about in it, and left alone there. If GCompris or
# Tux Paint are installed, they are measured the same way in the same run, at 1280x720: GCompris with each of
# its renderers, left alone in its menu and in its fish game while the mouse taps about; Tux Paint left alone,
# and painting brush strokes.
#
#   tools/measure_window.sh build/release/mall [SECONDS] [SIZE...]
#
# The sizes are 1280x720 and 2560x1440 unless given; PEERS names the peers to measure, "gcompris tuxpaint"
# unless given (PEERS=no leaves them out). Each line names what was measured, the seconds, the CPU % of one core
# and the peak memory in MiB; the load average of the machine comes first and last.
#
# With STARTS=N only the first picture is timed, at the first size: N starts of the game, of each build that
# BUILDS names (other builds of it, to compare) and of Tux Paint (in PEERS), in turn, each on a new display; a
# line for each start, then the median and the range of each.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/packages.sh"
install_missing xvfb xdotool x11-apps x11-utils imagemagick
mall=$(readlink -f "$1")
builds=("$mall")
for build in ${BUILDS:-}; do builds+=("$(readlink -f "$build")"); done
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
sizes=("$@")
((${#sizes[@]})) || sizes=(1280x720 2560x1440)
work=$(mktemp -d)
program=
display=
cleanup() {
  stop
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
ticks_per_second=$(getconf CLK_TCK)

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
load() { cut -d' ' -f1-3 /proc/loadavg; }
ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
peak_mib() { awk '/^VmHWM:/ { printf "%.0f", $2 / 1024 }' "/proc/$program/status"; }
# The share of one core over `seconds`, while `$2...` runs (or for the time given, if nothing is to run).
measure() {
  local name=$1
  shift
  local before after start end
  before=$(ticks)
  start=${EPOCHREALTIME//[.,]/}
  if (($#)); then
    "$@"
  else
    sleep "$seconds"
  fi
  kill -0 "$program" 2>/dev/null || fail "$name: the program ended"
  after=$(ticks)
  end=${EPOCHREALTIME//[.,]/}
  awk -v name="$name" -v ticks=$((after - before)) -v micro=$((end - start)) -v hz="$ticks_per_second" \
    -v peak="$(peak_mib)" 'BEGIN { printf "%-40s seconds=%.1f cpu_percent=%.1f peak_mib=%s\n", name, micro / 1e6,
      100 * ticks / hz / (micro / 1e6), peak }'
}

start_display() {
  local size=$1
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>display-number 2>xvfb.log &
  display=$!
  for _ in $(seq 100); do [[ -s display-number ]] && break; sleep 0.1; done
  [[ -s display-number ]] || fail "the virtual display did not start: $(cat xvfb.log)"
  export DISPLAY=":$(cat display-number)"
}
# Ends a process and those it started; one that does not end on being asked is killed.
end() {
  local pid=$1
  pkill -TERM -P "$pid" 2>/dev/null || true
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
  pkill -KILL -P "$pid" 2>/dev/null || true
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
stop() {
  [[ -z $program ]] || end "$program"
  program=
  [[ -z $display ]] || end "$display"
  display=
  rm -f display-number
}
wait_for_window() {
  for _ in $(seq 240); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    kill -0 "$program" 2>/dev/null || fail "$1 ended before its window came up"
    sleep 0.25
  done
  fail "no window of $1 came up"
}

# The seconds from `$2` (the shell's clock, taken as the program was started) to its first picture on the screen
# that is not black: the screen is copied over and over until a tenth of its bytes are not 0. A copy takes some
# hundredths of a second, which is the measure's grain.
first_picture() {
  local name=$1 start=$2 bytes
  local enough=$(($(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1] * size[2] }') * 4 / 10))
  for _ in $(seq 3000); do
    # A window that comes or goes while the screen is copied fails the copy.
    bytes=$({ xwd -root -silent 2>/dev/null || true; } | tr -d '\000' | wc -c)
    if ((bytes > enough)); then
      awk -v name="$name" -v micro=$((${EPOCHREALTIME//[.,]/} - start)) \
        'BEGIN { printf "%-40s first_picture_s=%.3f\n", name, micro / 1e6 }'
      return 0
    fi
    kill -0 "$program" 2>/dev/null || fail "$name ended before it showed a picture"
  done
  fail "$name showed no picture"
}

# Some programs' windows have no name that xdotool finds: their first picture on the screen tells instead.
wait_for_picture() {
  for _ in $(seq 120); do
    (($(xwd -root -silent | convert xwd:- -format %k info:) > 50)) && return 0
    kill -0 "$program" 2>/dev/null || fail "$1 ended before it showed a picture"
    sleep 0.5
  done
  fail "$1 showed no picture"
}

# The game's places are those of a 1280x720 window, scaled.
scale=1
at() { echo $(($1 * scale)) $(($2 * scale)); }
tap() { xdotool mousemove $(at "$1" "$2") sleep 0.1 click 1; }
drag() {
  local step
  xdotool mousemove $(at "$1" "$2") sleep 0.1 mousedown 1
  sleep 0.2
  for step in $(seq 10); do
    xdotool mousemove $(at $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10)))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
}
levels() { sed -n 's/^mall: info: level //p' game.log; }
level_count() { grep -c '^mall: info: level ' game.log || true; }
# Taps there until a level other than the current starts, and waits for it.
tap_until_next() {
  local x=$1 y=$2 count
  count=$(level_count)
  for _ in $(seq 10); do
    tap "$x" "$y"
    for _ in $(seq 20); do
      (($(level_count) > count)) && return 0
      sleep 0.5
    done
  done
  fail "taps at $x,$y did not lead on from $(levels | tail -1)"
}
# A child who drags things about and taps what is there, for `seconds`, away from the back button.
play_about() {
  local until=$((${EPOCHREALTIME//[.,]/} + seconds * 1000000)) x y
  RANDOM=7
  while ((${EPOCHREALTIME//[.,]/} < until)); do
    x=$((250 + RANDOM % 900)) y=$((200 + RANDOM % 450))
    if ((RANDOM % 2)); then
      drag "$x" "$y" $((250 + RANDOM % 900)) $((200 + RANDOM % 450))
    else
      tap "$x" "$y"
      sleep 0.3
    fi
  done
}

measure_game() {
  local size=$1
  scale=$((${size%x*} / 1280))
  start_display "$size"
  local start=${EPOCHREALTIME//[.,]/}
  ALSOFT_DRIVERS=null "$mall" --size "$size" --data-dir data >game.log 2>&1 &
  program=$!
  first_picture "Mall $size" "$start"
  wait_for_window '^Mall$'
  for _ in $(seq 120); do levels | grep -qx Menu && break; sleep 0.25; done
  levels | grep -qx Menu || fail "the menu did not start"
  # The menu's fade, and what it makes ahead.
  sleep 5
  measure "Mall $size menu left alone"
  # Into the mall, the food hall and its first department, as the window test goes.
  tap_until_next 740 540
  sleep 8
  # The food hall's door stands beyond the first screen: the child holds the right arrow a while and taps where
  # the walker has come to, until the door is under the finger.
  local count
  count=$(level_count)
  for _ in $(seq 16); do
    xdotool mousemove $(at 1183 623) sleep 0.1 mousedown 1 sleep 1.5 mouseup 1
    tap 800 285
    for _ in $(seq 8); do (($(level_count) > count)) && break 2; sleep 0.5; done
  done
  (($(level_count) > count)) || fail "walking right and tapping did not lead on from the mall"
  sleep 6
  count=$(level_count)
  for _ in $(seq 6); do
    drag 720 630 260 500
    for _ in 1 2 3; do
      sleep 1.5
      (($(level_count) > count)) && break 2
      tap 1195 140
    done
    for _ in $(seq 24); do (($(level_count) > count)) && break 2; sleep 0.5; done
  done
  (($(level_count) > count)) || fail "the food hall did not lead to a department"
  local department
  department=$(levels | tail -1)
  sleep 4
  measure "Mall $size $department played" play_about
  measure "Mall $size $department left alone"
  echo "  levels: $(levels | paste -sd ' ')"
  stop
}

# A peer in a window of 1280x720: left alone for `seconds`, then, if `play` names a way, played so long.
measure_peer() {
  local name=$1 title=$2 play=$3
  shift 3
  start_display 1280x720
  local start=${EPOCHREALTIME//[.,]/}
  "$@" >peer.log 2>&1 &
  program=$!
  first_picture "$name" "$start"
  wait_for_picture "$title"
  sleep 8
  measure "$name left alone"
  [[ -z $play ]] || measure "$name played" "$play"
  stop
}
taps_about() {
  local until=$((${EPOCHREALTIME//[.,]/} + seconds * 1000000))
  scale=1
  while ((${EPOCHREALTIME//[.,]/} < until)); do
    tap $((100 + RANDOM % 1080)) $((100 + RANDOM % 520))
    sleep 0.4
  done
}
# Brush strokes across the middle of the canvas.
brush_strokes() {
  local until=$((${EPOCHREALTIME//[.,]/} + seconds * 1000000))
  scale=1
  while ((${EPOCHREALTIME//[.,]/} < until)); do
    drag 300 $((200 + RANDOM % 300)) 900 $((200 + RANDOM % 300))
  done
}

# Starts a program on a new display of that size and times its first picture, on a line of its own.
time_start() {
  local name=$1 size=$2
  shift 2
  start_display "$size"
  local start=${EPOCHREALTIME//[.,]/}
  "$@" >start.log 2>&1 &
  program=$!
  first_picture "$name" "$start" | tee -a starts
  stop
}
time_starts() {
  local size=${sizes[0]} build
  for _ in $(seq "$STARTS"); do
    for build in "${builds[@]}"; do
      ALSOFT_DRIVERS=null time_start "Mall $build" "$size" "$build" --size "$size" --data-dir data
    done
    # Without --nolockfile it refuses to start again so soon.
    [[ -z $tuxpaint ]] ||
      time_start "Tux Paint" "$size" "$tuxpaint" --windowed "--$size" --nosound --nosysconfig --nolockfile
  done
  awk '{ time = $NF; sub(/first_picture_s=/, "", time); $NF = ""; sub(/ +$/, ""); print $0 "\t" time }' starts |
    sort -t "$(printf '\t')" -k1,1 -k2,2n | awk -F '\t' '
      function flush(median) {
        if (!count) return
        median = count % 2 ? times[(count + 1) / 2] : (times[count / 2] + times[count / 2 + 1]) / 2
        printf "%-40s starts=%d median_s=%.3f fastest_s=%.3f slowest_s=%.3f\n", name, count, median, times[1],
          times[count]
      }
      $1 != name { flush(); name = $1; count = 0 }
      { times[++count] = $2 }
      END { flush() }'
}

echo "load before: $(load), $(nproc) cores"
gcompris= tuxpaint=
peers=${PEERS:-gcompris tuxpaint}
if [[ -n ${STARTS:-} ]]; then
  [[ $peers != *tuxpaint* ]] || tuxpaint=$(command -v tuxpaint || command -v /usr/games/tuxpaint || true)
  time_starts
  echo "load after: $(load)"
  exit 0
fi
for size in "${sizes[@]}"; do measure_game "$size"; done
if [[ $peers == *gcompris* ]]; then
  gcompris=$(command -v gcompris-qt || command -v /usr/games/gcompris-qt || true)
fi
if [[ $peers == *tuxpaint* ]]; then
  tuxpaint=$(command -v tuxpaint || command -v /usr/games/tuxpaint || true)
fi
if [[ -n $gcompris ]]; then
  # GCompris keeps the renderer that it was last started with: each start names it.
  for renderer in software opengl; do
    measure_peer "GCompris $renderer, menu" GCompris "" "$gcompris" "--$renderer-renderer" -w -m
    measure_peer "GCompris $renderer, fish" GCompris taps_about "$gcompris" "--$renderer-renderer" -w -m \
      --launch clickgame
  done
fi
if [[ -n $tuxpaint ]]; then
  measure_peer "Tux Paint" 'Tux Paint' brush_strokes "$tuxpaint" --windowed --1280x720 --nosound --nosysconfig
fi
echo "load after: $(load)"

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
#   LEVELS="Food_Meat Toys_Find" tools/measure_window.sh build/release/mall [SECONDS] [SIZE...]
#
# The sizes are 1280x720 and 2560x1440 unless given; PEERS names the peers to measure, "gcompris tuxpaint"
# unless given (PEERS=no leaves them out). Each line names what was measured, the seconds, the CPU % of one core,
# the peak memory in MiB and the CPU % of its main thread; the load average of the machine comes first and last.
#
# With STARTS=N only the first picture is timed, at the first size: N starts of the game, of each build that
# BUILDS names (other builds of it, to compare) and of Tux Paint (in PEERS), in turn, each on a new display; a
# line for each start, then the median and the range of each.
#
# LEVELS names levels to measure instead of the menu and the food hall's first department ("all" for every
# level). One game walks to each in turn by touch: from the mall's map to a hall's door and through it, along
# the hall to a department's door, to a guest's order in the café, to a ride in the park, and to the checkout
# once a shoe shop's pairs have been found. The doors are found on the screen by their green badges, and told
# apart by where the walker has walked to. Each level is played, then left alone: the maps by walking to and
# fro with the arrows, the departments, rides and the checkout as the food hall's department is; the menu and
# the café, where a tap on an animal or a guest leads on, are only left alone. The peak memory of a level is that
# from the step of the walk that leads into it, its first frame included (the process's peak is set back before
# each step); the peak of the whole walk comes last. A level that is
# not reached is said so, and a new game walks on to the next. SHOTS names a folder for a picture of the screen
# as each level is reached, before it is measured.
#
# CONFIG names a file of settings for the service layer (`mall --config`), as a parent who sets a server gives
# it; without it the game has the shipped settings, which ask no server.
#
# SETTINGS names a file of the game's own settings (the settings.yaml of its data folder) that every game of the
# run starts from, as a child's who has played before: the toy shelves, for one, stand still with a hint until
# the first listed toy is in the trolley, and run from the trolley's arrival on once that hint is done
# (`{ints: {tutorialKey_ToysShelves_Play: 1}, floats: {}, strings: {}}`). Without it every game starts from none.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/packages.sh"
install_missing xvfb xdotool x11-apps x11-utils imagemagick
mall=$(readlink -f "$1")
config_options=()
[[ -z ${CONFIG:-} ]] || config_options=(--config "$(readlink -f "$CONFIG")")
settings=
[[ -z ${SETTINGS:-} ]] || settings=$(readlink -f "$SETTINGS")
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
  # What the program said last, and how it ended, tell a fault of the game from one of the display.
  if [[ -n $program ]] && ! kill -0 "$program" 2>/dev/null; then
    wait "$program" 2>/dev/null && echo "  it ended with 0" >&2 || echo "  it ended with $?" >&2
  fi
  [[ ! -s game.log ]] || sed 's/^/  /' game.log | tail -n 20 >&2
  [[ ! -s xvfb.log ]] || sed 's/^/  display: /' xvfb.log | tail -n 5 >&2
  exit 1
}
load() { cut -d' ' -f1-3 /proc/loadavg; }
ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
# The main thread's: the fields after its name, which may hold spaces.
main_ticks() { sed 's/.*) //' "/proc/$program/task/$program/stat" | awk '{ print $12 + $13 }'; }
peak_mib() { awk '/^VmHWM:/ { printf "%.0f", $2 / 1024 }' "/proc/$program/status"; }
# The share of one core over `seconds`, while `$2...` runs (or for the time given, if nothing is to run).
measure() {
  local name=$1
  shift
  local before after main_before main_after start end
  before=$(ticks)
  main_before=$(main_ticks)
  start=${EPOCHREALTIME//[.,]/}
  if (($#)); then
    "$@"
  else
    sleep "$seconds"
  fi
  kill -0 "$program" 2>/dev/null || fail "$name: the program ended"
  after=$(ticks)
  main_after=$(main_ticks)
  end=${EPOCHREALTIME//[.,]/}
  awk -v name="$name" -v ticks=$((after - before)) -v micro=$((end - start)) -v hz="$ticks_per_second" \
    -v peak="$(peak_mib)" -v main=$((main_after - main_before)) 'BEGIN {
      printf "%-40s seconds=%.1f cpu_percent=%.1f peak_mib=%s main_thread_percent=%.1f\n", name, micro / 1e6,
        100 * ticks / hz / (micro / 1e6), peak, 100 * main / hz / (micro / 1e6) }'
}

start_display() {
  local size=$1
  # Displays started at the same moment by other runs on this machine may take the number that this one
  # chose: it then ends, or another display answers, and a new one is started.
  for _ in 1 2 3 4 5; do
    rm -f display-number
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>display-number 2>xvfb.log &
    display=$!
    for _ in $(seq 100); do [[ -s display-number ]] && break; sleep 0.1; done
    [[ -s display-number ]] || fail "the virtual display did not start: $(cat xvfb.log)"
    export DISPLAY=":$(cat display-number)"
    sleep 0.2
    if kill -0 "$display" 2>/dev/null && [[ $(xdpyinfo 2>/dev/null) =~ dimensions:\ *$size\  ]]; then return 0; fi
    end "$display"
  done
  fail "no virtual display of $size could be started: $(cat xvfb.log)"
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
# Taps there until a level other than the current starts, and waits for it; `tries` taps at most.
taps_lead_on() {
  local x=$1 y=$2 tries=${3:-10} count
  count=$(level_count)
  for _ in $(seq "$tries"); do
    tap "$x" "$y"
    for _ in $(seq 20); do
      (($(level_count) > count)) && return 0
      sleep 0.5
    done
  done
  return 1
}
tap_until_next() { taps_lead_on "$1" "$2" || fail "taps at $1,$2 did not lead on from $(levels | tail -1)"; }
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

# Starts the game at that size and waits for its menu; the seconds to its first picture are said unless `quiet`.
start_game() {
  local size=$1 quiet=${2:-} start
  scale=$((${size%x*} / 1280))
  start_display "$size"
  if [[ -n $settings ]]; then
    mkdir -p data
    cp "$settings" data/settings.yaml
  fi
  start=${EPOCHREALTIME//[.,]/}
  # The mix goes to a sink that takes it as speakers do, and plays it nowhere: the display has none.
  SDL_AUDIODRIVER=dummy "$mall" --size "$size" --data-dir data "${config_options[@]}" >game.log 2>&1 &
  program=$!
  if [[ -z $quiet ]]; then first_picture "Mall $size" "$start"; fi
  wait_for_window '^Mall$'
  for _ in $(seq 120); do levels | grep -qx Menu && break; sleep 0.25; done
  levels | grep -qx Menu || fail "the menu did not start"
  # The menu's fade, and what it makes ahead.
  sleep 5
}

measure_game() {
  local size=$1
  start_game "$size"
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

# Every level, in the order of a walk through the mall: the checkout comes after the shoe shop, whose pairs,
# once found, are the purchase that leads there.
all_levels=(Menu Map Map_Food Food_Fruits Food_Breads Food_Milk Food_Fishes Food_Meat Food_Cakes Food_Candyes
  Map_Cloth Cloth_Dressing Cloth_Accesory Cloth_Shooes Cash Map_Toys Toys_Shelves Toys_Find Toys_Factory
  Toys_Warehouse Map_Kafe Kafe_Coctail Kafe_Pizza Kafe_Icecream Map_Attractions Attractions_Toys Attractions_Beach
  Attractions_Circle Attractions_Dance Attractions_Roller)
# The level that each is entered from.
declare -A above=([Map]=Menu [Map_Food]=Map [Map_Cloth]=Map [Map_Toys]=Map [Map_Kafe]=Map [Map_Attractions]=Map
  [Kafe_Coctail]=Map_Kafe [Kafe_Pizza]=Map_Kafe [Kafe_Icecream]=Map_Kafe [Cash]=Map_Cloth)
# Where the badge of each door stands on its map, in the map's units: the view is 2 high, and the camera
# follows the walker between the map's ends. The content lays the doors out so.
declare -A door=([Map_Food]=4.85 [Map_Cloth]=7.95 [Map_Toys]=11.05 [Map_Kafe]=14.15 [Map_Attractions]=17.65
  [Food_Fruits]=4.95 [Food_Breads]=8.05 [Food_Milk]=11.15 [Food_Fishes]=15.55 [Food_Meat]=18.65 [Food_Cakes]=21.75
  [Food_Candyes]=24.85 [Cloth_Dressing]=5.3 [Cloth_Accesory]=8.4 [Cloth_Shooes]=11.8 [Toys_Shelves]=5.05
  [Toys_Find]=8.15 [Toys_Factory]=11.25 [Toys_Warehouse]=14.7 [Attractions_Toys]=4.77 [Attractions_Beach]=8.13
  [Attractions_Circle]=11.45 [Attractions_Dance]=14.45 [Attractions_Roller]=18.27)
# For each map: its length, its own badges (the exit, and in the halls the checkout) and where the walker stands
# when it comes from above. In the park the walker follows a curved path, along which it walks more slowly.
declare -A map_length=([Map]=19.2 [Map_Food]=26.65 [Map_Cloth]=13.5 [Map_Toys]=16.35 [Map_Attractions]=19.85)
declare -A map_badges=([Map]=0.85 [Map_Food]="0.55 1.88" [Map_Cloth]="0.55 1.88" [Map_Toys]="0.55 1.88"
  [Map_Attractions]=0.85)
declare -A map_start=([Map]=1.5 [Map_Food]=1.2 [Map_Cloth]=1.2 [Map_Toys]=1.2 [Map_Attractions]=1.5)
declare -A map_speed=([Map]=1.125 [Map_Food]=1.125 [Map_Cloth]=1.125 [Map_Toys]=1.125 [Map_Attractions]=0.9)
for level in Food_Fruits Food_Breads Food_Milk Food_Fishes Food_Meat Food_Cakes Food_Candyes; do above[$level]=Map_Food; done
for level in Cloth_Dressing Cloth_Accesory Cloth_Shooes; do above[$level]=Map_Cloth; done
for level in Toys_Shelves Toys_Find Toys_Factory Toys_Warehouse; do above[$level]=Map_Toys; done
for level in Attractions_Toys Attractions_Beach Attractions_Circle Attractions_Dance Attractions_Roller; do
  above[$level]=Map_Attractions
done
for level in "${!door[@]}"; do map_badges[${above[$level]}]+=" ${door[$level]}"; done
# Where the walker is thought to be on the map that is up, in its units.
walker_x=

# The doors' badges on the screen, one "x y" a line in the places of a 1280x720 window: discs of their green,
# of their size, above the floor.
badges() {
  # A window that comes or goes while the screen is copied fails the copy, and nothing is seen.
  { xwd -root -silent 2>/dev/null |
    convert xwd:- -fill black +opaque '#62C454' -fill white -opaque '#62C454' -colorspace gray -threshold 50% \
      -define connected-components:verbose=true -define connected-components:area-threshold=$((1500 * scale * scale)) \
      -connected-components 8 null: 2>/dev/null || true; } |
    awk -v s="$scale" '$NF == "gray(255)" { split($2, box, /[x+]/); split($3, middle, ",")
      w = box[1] / s; h = box[2] / s
      if (w >= 75 && w <= 100 && h >= 75 && h <= 100 && middle[2] / s < 450) printf "%.0f %.0f\n", middle[1] / s, middle[2] / s }'
}
hold_arrow() {
  local x=97
  [[ $1 == right ]] && x=1183
  xdotool mousemove $(at $x 623) sleep 0.1 mousedown 1 sleep "$2" mouseup 1
}
# Walks along the map that is up to the door of `level`, and taps its badge once it is in sight. Each badge in
# sight is told apart from the others by where the walker is thought to be, and then says where it is.
walk_to_door() {
  local level=$1 map=$2 count plan action waits=0 side held x y
  count=$(level_count)
  for _ in $(seq 40); do
    plan=$(badges | awk -v target="${door[$level]}" -v walker="$walker_x" -v span="${map_length[$map]}" \
      -v speed="${map_speed[$map]}" -v known="${map_badges[$map]}" -f <(cat <<'EOF'
function abs(v) { return v < 0 ? -v : v }
function clamp(v, low, high) { return v < low ? low : v > high ? high : v }
BEGIN { n = split(known, badge, " "); half = 1280 / 720; low = half; high = span - half }
{ x[++seen] = $1; y[seen] = $2 }
END {
  camera = clamp(walker, low, high)
  for (i = 1; i <= seen; i++) {
    at = camera + (x[i] - 640) / 360
    near = ""
    for (j = 1; j <= n; j++) if (near == "" || abs(badge[j] - at) < abs(near - at)) near = badge[j]
    if (abs(near - at) > 1.2) continue
    if (!found || abs(x[i] - 640) < nearest) { found = 1; nearest = abs(x[i] - 640); shown = near - (x[i] - 640) / 360 }
    if (abs(near - target) < 0.01 && x[i] > 200 && x[i] < 1090) tap = x[i] " " y[i]
  }
  if (found) {
    if (shown > low + 0.02 && shown < high - 0.02) walker = shown
    else if (shown <= low + 0.02) walker = walker > low ? low : walker
    else walker = walker < high ? high : walker
  }
  if (tap != "") { printf "tap %s %.3f\n", tap, walker; exit }
  way = clamp(target, low, high) - walker
  if (abs(way) < 0.25) { printf "wait %.3f\n", walker; exit }
  seconds = abs(way) / speed
  if (seconds > 2.5) seconds = 2.5
  printf "hold %s %.2f %.3f\n", (way > 0 ? "right" : "left"), seconds,
    clamp(walker + (way > 0 ? 1 : -1) * speed * seconds, 0.75, span - 0.75)
}
EOF
      ))
    read -r action _ <<<"$plan"
    walker_x=${plan##* }
    case $action in
      tap)
        read -r _ x y _ <<<"$plan"
        tap "$x" "$y"
        for _ in $(seq 40); do (($(level_count) > count)) && return 0; sleep 0.5; done
        ;;
      hold)
        read -r _ side held _ <<<"$plan"
        hold_arrow "$side" "$held"
        waits=0
        ;;
      *)
        ((++waits > 8)) && return 1
        sleep 0.5
        ;;
    esac
  done
  return 1
}
# Whether the walker's arrows are shown: the blue of either disc where it stands.
arrows_shown() {
  local colours
  colours=$({ xwd -root -silent 2>/dev/null || true; } |
    convert xwd:- -format "%[hex:p{$((60 * scale)),$((625 * scale))}] %[hex:p{$((1210 * scale)),$((650 * scale))}]" info: 2>/dev/null || true)
  [[ $colours == *58B7EE* ]]
}
# Waits for the walker's arrows, which show once the walker may walk. Coming from the mall into a hall the
# walker takes a trolley first: one is dragged to it.
wait_for_arrows() {
  local map=$1 from=$2
  for round in $(seq 40); do
    arrows_shown && return 0
    if [[ ${map_badges[$map]} == 0.55* && $from == Map ]] && ((round % 3 == 0)); then drag 720 630 260 500; fi
    sleep 1
  done
  return 1
}
# In the café each guest orders one of its games in a bubble, at random: the child taps the bubbles in turn.
order_in_cafe() {
  local bubble
  sleep 6
  for bubble in "365 150" "622 110" "878 150" "365 150" "622 110" "878 150"; do
    # shellcheck disable=SC2086
    taps_lead_on $bubble 2 && return 0
  done
  return 1
}
# The shoe shop's pairs: the child opens every two boxes in turn until the shop has been played to its end.
find_pairs() {
  local boxes=("300 300" "467 300" "632 300" "797 300" "300 590" "467 590" "632 590" "797 590") count i j
  count=$(level_count)
  for _ in 1 2 3; do
    for ((i = 0; i < 8; ++i)); do
      for ((j = i + 1; j < 8; ++j)); do
        # shellcheck disable=SC2086
        tap ${boxes[i]}
        sleep 0.7
        # shellcheck disable=SC2086
        tap ${boxes[j]}
        sleep 1.5
        (($(level_count) > count)) && return 0
      done
    done
  done
  return 1
}
# The child walks to and fro with the arrows, for `seconds`.
walk_about() {
  local until=$((${EPOCHREALTIME//[.,]/} + seconds * 1000000))
  while ((${EPOCHREALTIME//[.,]/} < until)); do
    hold_arrow right 1.5
    sleep 0.3
    hold_arrow left 1.5
    sleep 0.3
  done
}
# Whether `level` lies behind `from`, however deep.
is_below() {
  local level=$1
  while [[ -n ${above[$level]:-} ]]; do
    level=${above[$level]}
    [[ $level == "$2" ]] && return 0
  done
  return 1
}
# One step from `here` towards `level`: through a door of this level or back to the one above. The checkout is
# reached from the shoe shop played to its end and the clothes hall's back button.
bought=
step_towards() {
  local level=$1 here=$2 next
  if [[ $level == Cash ]]; then
    if [[ $here == Map_Cloth && -n $bought ]]; then
      taps_lead_on 75 75 6
      return
    fi
    if [[ $here == Cloth_Shooes ]]; then
      find_pairs && bought=1
      return
    fi
    level=Cloth_Shooes
  fi
  [[ $here == "$level" ]] && return 0
  if ! is_below "$level" "$here"; then
    taps_lead_on 75 75 6
    return
  fi
  next=$level
  while [[ ${above[$next]} != "$here" ]]; do next=${above[$next]}; done
  case $here in
    Menu) taps_lead_on 740 540 ;;
    Map_Kafe) order_in_cafe ;;
    *) walk_to_door "$next" "$here" ;;
  esac
}
# Where the walker stands on coming to `map` from `from`: before the door it came out of, or where the map begins.
came_to() {
  local map=$1 from=$2
  [[ -n ${map_length[$map]:-} ]] || return 0
  [[ $from == Cash ]] && from=Map_Cloth
  if [[ ${above[$from]:-} == "$map" && -n ${door[$from]:-} ]]; then
    walker_x=$(awk -v x="${door[$from]}" -v park="$([[ $map == Map_Attractions ]] && echo 1)" \
      'BEGIN { printf "%.3f", park ? x : x - 0.4 }')
  else
    walker_x=${map_start[$map]}
  fi
  wait_for_arrows "$map" "$from"
}
# The process's peak memory is set back before each step of the walk, so that what a level holds is measured
# from the step that leads into it: its first frame, and what the level left still holds then, included.
walk_peak=0
set_back_peak() {
  walk_peak=$(($(peak_mib) > walk_peak ? $(peak_mib) : walk_peak))
  echo 5 >"/proc/$program/clear_refs"
}
measure_level() {
  local size=$1 level=$2 count
  count=$(level_count)
  sleep 4
  if [[ -n ${SHOTS:-} ]]; then xwd -root -silent | convert xwd:- "$SHOTS/$size-$level.png"; fi
  case $level in
    Menu | Map_Kafe) ;;
    Map*) measure "Mall $size $level played" walk_about ;;
    *) measure "Mall $size $level played" play_about ;;
  esac
  measure "Mall $size $level left alone"
  if (($(level_count) > count)); then echo "  $level was left for $(levels | tail -1) while it was measured"; fi
}
measure_levels() {
  local size=$1 pending=() level here last="" steps=0 wanted=" $2 "
  [[ $wanted == " all " ]] && wanted=" ${all_levels[*]} "
  for level in $wanted; do
    [[ " ${all_levels[*]} " == *" $level "* ]] || fail "there is no level $level: the levels are ${all_levels[*]}"
  done
  for level in "${all_levels[@]}"; do [[ $wanted == *" $level "* ]] && pending+=("$level"); done
  start_game "$size"
  bought="" walk_peak=0
  while ((${#pending[@]})); do
    here=$(levels | tail -1)
    if [[ $here != "$last" ]]; then
      came_to "$here" "$last" || true
      last=$here
    fi
    # A level that the walk comes to before its turn, such as another game of the café, is measured then.
    if [[ " ${pending[*]} " == *" $here "* ]]; then
      measure_level "$size" "$here"
      for level in "${!pending[@]}"; do [[ ${pending[level]} == "$here" ]] && unset "pending[level]"; done
      pending=("${pending[@]}") steps=0
      continue
    fi
    set_back_peak
    if ((++steps > 16)) || ! step_towards "${pending[0]}" "$here"; then
      echo "Mall $size ${pending[0]}: not reached, from $here (levels: $(levels | paste -sd ' '))"
      pending=("${pending[@]:1}") steps=0 last="" bought=""
      walk_peak=$(($(peak_mib) > walk_peak ? $(peak_mib) : walk_peak))
      stop
      start_game "$size" quiet
    fi
  done
  walk_peak=$(($(peak_mib) > walk_peak ? $(peak_mib) : walk_peak))
  echo "Mall $size, the whole walk: peak_mib=$walk_peak"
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
      SDL_AUDIODRIVER=dummy time_start "Mall $build" "$size" "$build" --size "$size" --data-dir data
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
for size in "${sizes[@]}"; do
  if [[ -n ${LEVELS:-} ]]; then measure_levels "$size" "$LEVELS"; else measure_game "$size"; fi
done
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

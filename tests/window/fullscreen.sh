#!/usr/bin/env bash
# `mall --fullscreen` on a bare X server of 1920x1080, as in a kiosk without a window manager: the window covers
# the screen from 0,0, and its picture is the whole of the game's, the same as a 1280x720 window shows, scaled.
# The upper part of the menu is compared, the bar, the logo and the door, which are cut off when the game draws
# for a size that its window does not have. F11 then makes it a window of its own size again, and back.
source "$(dirname "$(readlink -f "$0")")/virtual_display.sh"

open_display 1920x1080

shot() { xwd -root -silent | convert xwd:- "$1"; }
colours() { convert "$1" -format %k info:; }
# x y width height of the game's window, as the X server has it.
place() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
# Starts the game, and waits for its menu to come out of black, with the bar slid in.
start() {
  SDL_AUDIODRIVER=none "$mall" --data-dir data "$@" >game.log 2>&1 &
  game=$!
  for _ in $(seq 120); do
    window=$(xdotool search --name '^Mall$' 2>/dev/null | head -1) && [[ -n $window ]] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    sleep 0.25
  done
  [[ -n $window ]] || fail "no window came up"
  for _ in $(seq 120); do
    grep -q '^mall: info: level Menu' game.log && shot menu.png && (($(colours menu.png) > 500)) && break
    sleep 0.25
  done
  (($(colours menu.png) > 500)) || fail "the menu did not come out of black"
  sleep 3
}
stop() {
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=
}
# How far the upper part of two pictures of 1280x720 lie apart, from 0 (the same) to 100.
upper() { convert "$1" -crop 1280x300+0+0 +repage "$2"; }
apart() {
  upper "$1" a.png && upper "$2" b.png
  { compare -metric RMSE a.png b.png null: 2>&1 || true; } | sed -E 's/.*\((.*)\)/\1/' | awk '{ print int($1 * 100 + 0.5) }'
}

start --size 1280x720
read -r x y w h < <(place)
((w == 1280 && h == 720)) || fail "the window is ${w}x${h}, not 1280x720"
shot windowed-screen.png
convert windowed-screen.png -crop "1280x720+$x+$y" +repage windowed.png
stop

start --fullscreen
read -r x y w h < <(place)
[[ "$x $y $w $h" == "0 0 1920 1080" ]] || fail "the fullscreen window is ${w}x${h} at $x,$y"
shot fullscreen.png
convert fullscreen.png -resize 1280x720 scaled.png
whole=$(apart windowed.png scaled.png)
# What a window of 1280x720 would show of a picture drawn for the whole screen.
convert fullscreen.png -crop 1280x720+320+180 +repage cropped.png
cut=$(apart windowed.png cropped.png)
((whole * 3 < cut)) || fail "the fullscreen picture is $whole apart from a window's, a cut one $cut"

xdotool key --window "$window" F11
sleep 2
read -r x y w h < <(place)
[[ "$w $h" == "1280 720" ]] || fail "after F11 the window is ${w}x${h}, not 1280x720"
xdotool key --window "$window" F11
sleep 2
read -r x y w h < <(place)
[[ "$x $y $w $h" == "0 0 1920 1080" ]] || fail "after F11 twice the window is ${w}x${h} at $x,$y"
shot again.png
convert again.png -resize 1280x720 again-scaled.png
again=$(apart windowed.png again-scaled.png)
((again * 3 < cut)) || fail "after F11 twice the picture is $again apart from a window's, a cut one $cut"
stop
grep -qi 'error' game.log && fail "the game logged an error"
echo "fullscreen without a window manager: 1920x1080 at 0,0, $whole apart from a window's picture (a cut one: $cut), and again after F11 twice: $again"

#!/usr/bin/env bash
# Draws the same frames through GL and on the processor, and fails where they differ by more than a GPU's
# rounding: the start, middle and end of levels with a mask (the cocktail's glass), text (the dance floor's
# digits), the roller coaster's rails, the shoe shop's filtered art and the menu, and every service screen, with
# its rounded panels, but for the featured game's, whose video plays as fast as the run goes. Each difference,
# times 64, is left in FOLDER/difference.
# Usage: both_canvases.sh MALL-DRIVE FOLDER
set -euo pipefail
drive=$1 folder=$2
levels=(Menu Kafe_Coctail Attractions_Dance Attractions_Roller Cloth_Shooes)
# Filters, blends and outlines round differently on the two ways: over every level's start, middle and end, at
# most 0.72 % of a picture's pixels differed (the shoe shop's art, filtered at many sizes), by 1 or 2 of 255,
# and nothing else. A wrong edge, a seam or a missed mask differs by far more than 2; a wrong filter or blend
# over a whole picture would pass 1 %.
most_difference=2
most_share=0.01

rm -rf "$folder"
for way in gl processor; do
  MALL_DRAWING=$way "$drive" --seed 5 --shots "$folder/$way" play "${levels[@]}" >"$folder.$way.log"
  MALL_DRAWING=$way "$drive" screens --shots "$folder/$way" >>"$folder.$way.log"
done
mkdir -p "$folder/difference"
failed=0 pictures=0
for picture in "$folder"/gl/*.png; do
  name=$(basename "$picture")
  # The featured game's video plays at the display's pace, so that which of its frames is photographed depends
  # on how quick the run was, not on how it was drawn.
  if [[ $name == *-offers-featured.png ]]; then continue; fi
  other="$folder/processor/$name"
  if [[ ! -f $other ]]; then
    echo "$name: not drawn on the processor"
    failed=1
    continue
  fi
  # The largest of a pixel's channel differences, as a grey picture.
  convert "$picture" "$other" -alpha off -compose difference -composite -separate -evaluate-sequence max \
    "$folder/difference/$name.max.png"
  read -r largest share < <(convert "$folder/difference/$name.max.png" \
    -format '%[fx:round(255*maxima)] ' -write info:- -threshold 0 -format '%[fx:mean]\n' info:-)
  convert "$folder/difference/$name.max.png" -evaluate multiply 64 "$folder/difference/$name"
  rm "$folder/difference/$name.max.png"
  pictures=$((pictures + 1))
  if ((largest > most_difference)) || awk "BEGIN { exit !($share > $most_share) }"; then
    echo "$name: differs by up to $largest of 255 in $(awk "BEGIN { printf \"%.3f\", 100 * $share }") % of its pixels"
    failed=1
  fi
done
echo "$pictures pictures compared"
((pictures > 0 && failed == 0))

#!/bin/sh
# Draws the program icon (a green page with a white star above a red-white-green
# band: Esperanto over Hungarian) at the three sizes the window and the desktop
# use, as 256-colour PNGs, plus the Windows .ico built from them.
# Needs ImageMagick. Run from this directory; the outputs are committed.
set -e
draw() {
  size=$1
  convert -size 480x480 xc:none \
    -fill '#1f7a3a' -stroke '#0d3d1c' -strokewidth 12 -draw 'roundrectangle 24,24 456,456 60,60' \
    -stroke none -fill white \
    -draw 'polygon 240,60 274,164 384,164 295,228 329,332 240,268 151,332 185,228 96,164 206,164' \
    -fill '#ce2939' -draw 'rectangle 60,352 420,382' \
    -fill white -draw 'rectangle 60,382 420,402' \
    -fill '#8fd19e' -draw 'rectangle 60,402 420,424' \
    -filter Lanczos -resize ${size}x${size} \
    -colors 256 PNG8:verbanox-${size}.png
}
for s in 16 32 48; do draw $s; done
convert verbanox-16.png verbanox-32.png verbanox-48.png verbanox.ico

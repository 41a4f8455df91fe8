#!/usr/bin/env bash
# Renders the desktop icon set (48, 64, 128 and 256 px) from kq83.svg with ImageMagick.
# The PNGs are kept in the repository; run this after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 64 128 256; do
  # Render at four times the size, then scale down for smooth edges.
  convert -background none -density $((size * 72 / 64 * 4)) kq83.svg -resize "${size}x${size}" \
          -strip png32:"kq83-${size}.png"
done

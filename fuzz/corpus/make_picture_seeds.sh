#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture target's seeds: small JPEGs of the lesson's own mood picture in the encodings a
# JPEG may come in (baseline, progressive, grey, other subsamplings, restart markers, a CMYK one).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../../assets/pictures/mood-happy.jpg"
out="$here/picture"
mkdir -p "$out"
c() { convert "$src" -resize 35x20! -strip "$@"; }
c -quality 60 "$out/baseline-420.jpg"
c -quality 60 -interlace JPEG "$out/progressive.jpg"
c -colorspace Gray -quality 60 "$out/grey.jpg"
c -sampling-factor 1x1 -quality 80 "$out/subsampling-444.jpg"
c -sampling-factor 2x1 -quality 50 "$out/subsampling-422.jpg"
c -define jpeg:restart-interval=1 -quality 50 "$out/restart-markers.jpg"
c -colorspace CMYK -quality 50 "$out/cmyk.jpg"
convert "$src" -resize 3x2! -strip -quality 40 "$out/tiny-3x2.jpg"

#!/usr/bin/env bash
# Encodes every WAV clip in a folder as Ogg Opus beside it (<clip>.opus): the web page loads
# these where the browser decodes Opus, a tenth of the bytes. Only clips newer than their
# encoding are done again.
# Usage: encode_sounds.sh <folder> [kbit/s]
set -euo pipefail
folder=$1
rate=${2:-48}
for wav in "$folder"/*.wav; do
  opus=${wav%.wav}.opus
  [ "$opus" -nt "$wav" ] && continue
  opusenc --quiet --bitrate "$rate" "$wav" "$opus"
done

#!/usr/bin/env bash
# Records which pictures each scene draws, at which sizes, into assets/scenes/: the lists a
# first run uses to make a scene's pictures under the loading overlay, before the scene shows.
# Plays every mode once in a window at the reference 720 x 1280 (under Xvfb when there is no
# display). Run it again when scenes change a lot; a stale list only makes a few pictures too
# many or too few, never wrong ones.
# Usage: scripts/record-scene-pictures.sh [seconds of autoplay, default 420]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-420}"
cmake --build --preset release --target casestudio >/dev/null

work="$(mktemp -d)"
xvfb=""
# The run records what it draws, not what the last lists said: they are set aside meanwhile,
# and put back if it fails.
finish() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    if [ ! -d assets/scenes ] && [ -d "$work/previous" ]; then mv "$work/previous" assets/scenes; fi
    rm -rf "$work"
}
trap finish EXIT
if [ -z "${DISPLAY:-}" ]; then
    Xvfb :87 -screen 0 1080x1920x24 >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:87
    sleep 1
fi
mkdir -p "$work/cache" "$work/data"
if [ -d assets/scenes ]; then mv assets/scenes "$work/previous"; fi
XDG_CACHE_HOME="$work/cache" ./build/release/app/casestudio --autoplay --seconds "$seconds" \
    --data-dir "$work/data" >/dev/null

shopt -s nullglob
recorded=("$work"/cache/CaseStudio/pictures/scenes/*-720x1280.txt)
if [ ${#recorded[@]} -eq 0 ]; then
    echo "record-scene-pictures: no lists at 720 x 1280 (the display must be 1080 x 1920)" >&2
    exit 1
fi
mkdir -p assets/scenes
for list in "${recorded[@]}"; do
    scene="$(basename "$list" -720x1280.txt)"
    {
        echo "scene pictures seed 2"
        echo "screen 720 1280"
        # Paths under the asset folder only, made relative to it; "first" marks what the
        # scene's first frame drew.
        tail -n +2 "$list" | sed -n -e 's|^\([0-9]* [0-9]* [01]\) .*/share/casestudio/assets/|\1 |p' \
            -e 's|^first .*/share/casestudio/assets/|first |p'
    } >"assets/scenes/$scene.txt"
    echo "$scene: $(($(wc -l <"assets/scenes/$scene.txt") - 2)) pictures"
done

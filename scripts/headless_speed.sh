#!/usr/bin/env bash
# How many times faster than real time a seeded headless autoplay runs: simulated seconds over
# wall seconds, the median of several runs, for this build and (when given) an earlier one.
# Runs alternate between the two so that a busy machine slows both alike; the two runs' logs
# must be the same line for line.
#
#   scripts/headless_speed.sh [runs] [seconds] [earlier-binary]
#   e.g. scripts/headless_speed.sh 9 400 /work/base/build/release/app/casestudio
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
seconds=${2:-400}
before=${3:-}
game=./build/release/app/casestudio
args=(--headless --autoplay --seed 1 --seconds "$seconds")
[ -x "$game" ] || { echo "build the release game first: cmake --preset release && cmake --build --preset release" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall and processor seconds (user + system) of one run; its log goes to $2.
timed() { /usr/bin/time -f "%e %U %S" -o "$work/t" "$1" "${args[@]}" >"$2" 2>/dev/null; awk '{ print $1, $2 + $3 }' "$work/t"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
wall() { cut -d' ' -f1 "$1" | median; }
cpu() { cut -d' ' -f2 "$1" | median; }

for ((i = 0; i < runs; i++)); do
    timed "$game" "$work/after.log" >>"$work/after"
    [ -n "$before" ] && timed "$before" "$work/before.log" >>"$work/before"
done

# On a busy machine a run waits for a processor: its processor time is the steadier figure.
report() {  # name, file of times
    awk -v n="$1" -v s="$seconds" -v w="$(wall "$2")" -v c="$(cpu "$2")" -v r="$runs" 'BEGIN {
        printf "%-7s %s s of game in %.3f s wall, %.3f s processor (medians of %d): %.0f times real time (%.0f by processor time)\n", n, s, w, c, r, s / w, s / c }'
}
report after "$work/after"
if [ -n "$before" ]; then
    report before "$work/before"
    awk -v a="$(wall "$work/after")" -v b="$(wall "$work/before")" -v ac="$(cpu "$work/after")" -v bc="$(cpu "$work/before")" \
        'BEGIN { printf "speed-up %.2fx wall, %.2fx processor\n", b / a, bc / ac }'
    if cmp -s "$work/before.log" "$work/after.log"; then echo "logs: the same, line for line"
    else echo "logs: DIFFERENT"; diff "$work/before.log" "$work/after.log" | head -5; exit 1; fi
fi

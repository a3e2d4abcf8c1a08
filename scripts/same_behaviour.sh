#!/usr/bin/env bash
# Shows that a change leaves the game's behaviour as it was: builds the release game at two
# revisions and compares, mode by mode, the logs of a seeded headless autoplay. Any difference
# is printed and fails the run.
#
#   scripts/same_behaviour.sh [before-rev] [after-rev] [seconds]
#   e.g. scripts/same_behaviour.sh main HEAD 120
#
# Each revision is checked out and built once under build/behaviour/<commit> (kept for the next
# run; the compiler cache makes a second revision quick).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-HEAD~1}
after=${2:-HEAD}
seconds=${3:-120}
top=$PWD
jobs=${JOBS:-6}

# The release game of one revision; prints the binary's path.
build_at() {
    local commit dir
    commit=$(git rev-parse --verify --quiet "$1^{commit}") || { echo "not a revision: $1" >&2; exit 2; }
    dir=$top/build/behaviour/$commit
    if [ ! -d "$dir/src" ]; then
        mkdir -p "$dir"
        git worktree add --detach "$dir/src" "$commit" >/dev/null 2>&1
    fi
    (cd "$dir/src" && cmake --preset release >/dev/null &&
        cmake --build --preset release --target casestudio -j"$jobs" >/dev/null) >&2
    echo "$dir/src/build/release/app/casestudio"
}

old=$(build_at "$before") || exit 2
new=$(build_at "$after") || exit 2
# The modes the newer game knows, from its own help text.
modes=$("$new" --help 2>&1 | sed -n 's/.*autoplay only this mode: //p' | tr -d ',')
[ -n "$modes" ] || { echo "could not read the modes from $new --help" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
different=0
for mode in $modes; do
    args=(--headless --autoplay --autoplay-mode "$mode" --seed 1 --seconds "$seconds")
    "$old" "${args[@]}" >"$work/$mode.before" 2>&1 || true
    "$new" "${args[@]}" >"$work/$mode.after" 2>&1 || true
    if cmp -s "$work/$mode.before" "$work/$mode.after"; then
        echo "same:      $mode ($(wc -l <"$work/$mode.after") log lines over $seconds s)"
    else
        echo "DIFFERENT: $mode"
        diff "$work/$mode.before" "$work/$mode.after" | head -20
        different=1
    fi
done
exit $different

#!/usr/bin/env bash
# Builds and runs every test: a plain build, a build under AddressSanitizer and
# UndefinedBehaviorSanitizer, the release build that scripts/play.sh runs (its tests, and a
# short headless game of the binary itself), and the web page played in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
for preset in debug asan release; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== release game, 60 s headless =="
./build/release/app/casestudio --headless --autoplay --seconds 60 --seed 1 >/dev/null
echo "played 60 s"
echo "== web =="
bash scripts/web.sh build
(cd tests/web && node --test --test-concurrency=1 packs.test.mjs vector.test.mjs play.test.mjs app.test.mjs start.test.mjs saves.test.mjs gallery.test.mjs)

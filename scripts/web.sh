#!/usr/bin/env bash
# The web build: `bash scripts/web.sh build` lays the page out in build/web/site;
# `bash scripts/web.sh serve [port]` builds it and serves it on http://127.0.0.1:<port>/
# (default 8080) until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The page's icons are made by a native build's tool, and its packs follow what each scene
# draws, which the native build lists (and bakes, for the atlas pages).
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target iconpng pictures
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
case "${1:-build}" in
  build) ;;
  serve) exec node tests/web/serve.mjs build/web/site "${2:-8080}" ;;
  *) echo "usage: $0 [build|serve [port]]" >&2; exit 2 ;;
esac

#!/usr/bin/env bash
# Installs the distribution packages the game needs to build, test and run, and the browser
# test's driver (npm, from tests/web/package-lock.json).
# Safe to run again: it only installs what is missing. Prints one line; the package manager's
# output goes to a log file (its end is shown when the install fails).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-dev libstb-dev nlohmann-json3-dev liblz4-dev  # the picture bake
  fonts-comfortaa fonts-dejavu-core
  xvfb xauth
  emscripten opus-tools chromium  # the web build and the browser it is tested in
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v npm >/dev/null || missing+=(nodejs npm)

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages present"
else
  log="${TMPDIR:-/tmp}/casestudio-setup.log"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  if ! { "${sudo_cmd[@]}" apt-get update -q &&
         DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"; } >"$log" 2>&1; then
    echo "setup: installing ${missing[*]} failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
  echo "setup: installed ${#missing[@]} packages (${missing[*]}); log in $log"
fi

if [ ! -f tests/web/node_modules/playwright-core/package.json ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  echo "setup: installed the browser test's driver (tests/web/node_modules)"
fi

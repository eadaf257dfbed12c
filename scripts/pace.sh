#!/usr/bin/env bash
# Plays the main scene headless from a new game for MINUTES of game time, buying the cheapest upgrade or
# opening as soon as it is affordable and the cheapest base upgrade its gems cover, and prints the timeline
# (first upgrade, openings, income, base upgrades and gems).
# Usage: scripts/pace.sh MINUTES   (build folder: $BALLISLES_BUILD_DIR or build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ne 1 ]; then
  echo "usage: scripts/pace.sh MINUTES" >&2
  exit 2
fi
dir="${BALLISLES_BUILD_DIR:-$root/build}"
# Builds what the tool needs (a no-op when up to date); build output goes to stderr.
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$dir" --target pace -j"$(nproc)" >&2
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec "$dir/pace" "$@"

#!/usr/bin/env bash
# Renders the main scene off-screen after SECONDS of game time and writes the last frame as PNG.
# Usage: [BALLISLES_SNAPSHOT_RECORD=SAVE.json] scripts/snapshot.sh SECONDS OUT.png [SCREEN] [WIDTHxHEIGHT]   (build folder: $BALLISLES_BUILD_DIR or build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ] || [ $# -gt 4 ]; then
  echo "usage: [BALLISLES_SNAPSHOT_RECORD=SAVE.json] scripts/snapshot.sh SECONDS OUT.png [SCREEN] [WIDTHxHEIGHT]" >&2
  exit 2
fi
dir="${BALLISLES_BUILD_DIR:-$root/build}"
# Builds what the tool needs (a no-op when up to date); build output goes to stderr.
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$dir" --target snapshot -j"$(nproc)" >&2
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec "$dir/snapshot" "$@"

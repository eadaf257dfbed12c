#!/usr/bin/env bash
# Plays the main scene headless from a new game for SECONDS of real time and records what it sounds like
# (SDL's disk audio driver) as a WAV file. --music and --effects start it with those stored volume settings
# (percent; otherwise a new game's). --check also listens for what the volumes should give: music throughout
# from a click-free start (none at 0), spawn pops through it (none at 0), no clipping.
# Usage: scripts/record-audio.sh SECONDS OUT.wav [--check] [--music PERCENT] [--effects PERCENT]
#        (build folder: $BALLISLES_BUILD_DIR or build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ]; then
  echo "usage: scripts/record-audio.sh SECONDS OUT.wav [--check] [--music PERCENT] [--effects PERCENT]" >&2
  exit 2
fi
dir="${BALLISLES_BUILD_DIR:-$root/build}"
# Builds what the tool needs (a no-op when up to date); build output goes to stderr.
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$dir" --target record_audio -j"$(nproc)" >&2
exec "$dir/record_audio" "$@"

#!/usr/bin/env bash
# Plays the main scene headless from a new game for SECONDS of real time and records what it sounds like
# (SDL's disk audio driver) as a WAV file. --check also listens: music throughout, spawn pops through it,
# no clipping.
# Usage: scripts/record-audio.sh SECONDS OUT.wav [--check]   (build folder: $BALLISLES_BUILD_DIR or build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: scripts/record-audio.sh SECONDS OUT.wav [--check]" >&2
  exit 2
fi
dir="${BALLISLES_BUILD_DIR:-$root/build}"
# Builds what the tool needs (a no-op when up to date); build output goes to stderr.
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$dir" --target record_audio -j"$(nproc)" >&2
exec "$dir/record_audio" "$@"

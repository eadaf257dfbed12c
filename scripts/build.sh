#!/usr/bin/env bash
# Configures and builds into a build folder: every target, or with --target only that one (and what it needs).
# Usage: scripts/build.sh [--target NAME] [BUILD_DIR] [extra cmake args...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "$2")
  shift 2
fi
dir="${1:-$root/build}"; shift || true
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# One compiler per core, but no more than the free memory holds (about 1.5 GiB each).
jobs="$(nproc)"
avail_kb="$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
by_memory=$(( avail_kb / 1572864 ))
[ "$by_memory" -lt 1 ] && by_memory=1
[ "$by_memory" -lt "$jobs" ] && jobs="$by_memory"
cmake --build "$dir" -j"$jobs" "${target[@]}"

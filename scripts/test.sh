#!/usr/bin/env bash
# Installs what is missing, builds, runs every test; then again with ASan+UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
jobs="$(nproc)"

echo "== layers"
bash "$root/scripts/check-layers.sh"

echo "== build and test"
bash "$root/scripts/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j"$jobs" --timeout 600)

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
bash "$root/scripts/build.sh" "$root/build-asan" -DBALLISLES_SANITIZE=ON -DBALLISLES_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd "$root/build-asan" && ctest --output-on-failure -j"$jobs" --timeout 900)
echo "== all tests passed"

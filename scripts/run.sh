#!/usr/bin/env bash
# Installs what is missing, builds the game alone (the tests and benchmarks are scripts/test.sh's) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" --target ballisles "$root/build"
exec "$root/build/ballisles" "$@"

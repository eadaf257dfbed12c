#!/usr/bin/env bash
# Fails on any include under src/ that points to a layer further right than the including file's own.
# Layers, left to right: engine masterdata core ads sound field progression ui debug scene (then main.cpp).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
layers=(engine masterdata core ads sound field progression ui debug scene)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

bad=0
while IFS= read -r -d '' file; do
  rel="${file#"$root"/src/}"
  own="${rel%%/*}"
  [ "$own" = "$rel" ] && continue  # src/main.cpp sits above every layer
  if [ -z "${rank[$own]+x}" ]; then
    echo "$file: folder '$own' is not a known layer"; bad=1; continue
  fi
  while IFS= read -r hit; do
    line="${hit%%:*}"
    target="$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$hit")"
    [ -z "${rank[$target]+x}" ] && continue
    if [ "${rank[$target]}" -gt "${rank[$own]}" ]; then
      echo "src/$rel:$line: $own includes $target (a layer above it)"; bad=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$file" || true)
done < <(find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

[ "$bad" -eq 0 ] && echo "layers: every include points down" || exit 1

#!/usr/bin/env bash
# Fails on any include under src/ that points to a layer further right than the including file's own.
# Layers, left to right: engine masterdata core ads sound field progression ui debug scene (then main.cpp).
# Inside ui the same holds for its folders: kit <- indicators <- the screens (enhance, shop, baseupgrade,
# popups, which do not include each other) <- hud <- BuildScreens, the one file at src/ui's top level.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
layers=(engine masterdata core ads sound field progression ui debug scene)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
# Folders of the same rank stand side by side and may not include each other; "." is src/ui itself.
declare -A ui_rank=([kit]=0 [indicators]=1 [enhance]=2 [shop]=2 [baseupgrade]=2 [popups]=2 [hud]=3 [.]=4)
ui_top_files=(BuildScreens.h BuildScreens.cpp)

# Sets `folder` to the ui folder a path below src/ui/ stands in: its first folder, or "." for a file at the top.
ui_folder() {
    case "$1" in
        */*) folder="${1%%/*}" ;;
        *) folder="." ;;
    esac
}

bad=0
while IFS= read -r -d '' file; do
  rel="${file#"$root"/src/}"
  own="${rel%%/*}"
  [ "$own" = "$rel" ] && continue  # src/main.cpp sits above every layer
  if [ -z "${rank[$own]+x}" ]; then
    echo "$file: folder '$own' is not a known layer"; bad=1; continue
  fi
  own_ui=""
  if [ "$own" = ui ]; then
    ui_folder "${rel#ui/}"; own_ui="$folder"
    if [ -z "${ui_rank[$own_ui]+x}" ]; then
      echo "src/$rel: folder 'ui/$own_ui' is not a known ui folder"; bad=1; continue
    fi
    if [ "$own_ui" = . ] && [[ ! " ${ui_top_files[*]} " == *" ${rel#ui/} "* ]]; then
      echo "src/$rel: only BuildScreens stands at src/ui's top level"; bad=1
    fi
  fi
  while IFS= read -r hit; do
    line="${hit%%:*}"
    [[ "$hit" =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    path="${BASH_REMATCH[1]}"
    target="${path%%/*}"
    [ -z "${rank[$target]+x}" ] && continue
    if [ "${rank[$target]}" -gt "${rank[$own]}" ]; then
      echo "src/$rel:$line: $own includes $target (a layer above it)"; bad=1
    elif [ -n "$own_ui" ] && [ "$target" = ui ]; then
      ui_folder "${path#ui/}"; target_ui="$folder"
      if [ -z "${ui_rank[$target_ui]+x}" ]; then
        echo "src/$rel:$line: includes $path (not a known ui folder)"; bad=1
      elif [ "${ui_rank[$target_ui]}" -gt "${ui_rank[$own_ui]}" ]; then
        echo "src/$rel:$line: ui/$own_ui includes $path (a ui folder above it)"; bad=1
      elif [ "${ui_rank[$target_ui]}" -eq "${ui_rank[$own_ui]}" ] && [ "$target_ui" != "$own_ui" ]; then
        echo "src/$rel:$line: ui/$own_ui includes $path (screens do not include each other)"; bad=1
      fi
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$file" || true)
done < <(find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

[ "$bad" -eq 0 ] && echo "layers: every include points down" || exit 1

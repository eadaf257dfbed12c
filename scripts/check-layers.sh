#!/usr/bin/env bash
# Fails on any include under src/ that points to a layer further right than the including file's own.
# Layers, left to right: engine masterdata core ads sound field progression ui debug scene (then main.cpp).
# Inside ui and scene the same holds for their folders (see the folder tables below); folders of one rank
# stand side by side and do not include each other; "." is the layer's own top level.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
layers=(engine masterdata core ads sound field progression ui debug scene)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# ui: kit <- indicators <- the screens (enhance, shop, baseupgrade, popups) <- hud <- BuildScreens.
declare -A ui_rank=([kit]=0 [indicators]=1 [enhance]=2 [shop]=2 [baseupgrade]=2 [popups]=2 [hud]=3 [.]=4)
ui_top_files=(BuildScreens.h BuildScreens.cpp)
# scene: the level's builders and the hooks' wiring side by side <- the main scene, its options and tools.
declare -A scene_rank=([level]=0 [hooks]=0 [.]=1)
scene_top_files=()  # any

# Sets `folder` to the folder a path below a layer stands in: its first folder, or "." for a file at the top.
sub_folder() {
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
  own_sub=""
  if [ "$own" = ui ] || [ "$own" = scene ]; then
    declare -n sub_rank="${own}_rank" top_files="${own}_top_files"
    sub_folder "${rel#"$own"/}"; own_sub="$folder"
    if [ -z "${sub_rank[$own_sub]+x}" ]; then
      echo "src/$rel: folder '$own/$own_sub' is not a known $own folder"; bad=1; continue
    fi
    if [ "$own_sub" = . ] && [ ${#top_files[@]} -gt 0 ] && [[ ! " ${top_files[*]} " == *" ${rel#"$own"/} "* ]]; then
      echo "src/$rel: only ${top_files[*]} stand at src/$own's top level"; bad=1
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
    elif [ -n "$own_sub" ] && [ "$target" = "$own" ]; then
      sub_folder "${path#"$own"/}"; target_sub="$folder"
      if [ -z "${sub_rank[$target_sub]+x}" ]; then
        echo "src/$rel:$line: includes $path (not a known $own folder)"; bad=1
      elif [ "${sub_rank[$target_sub]}" -gt "${sub_rank[$own_sub]}" ]; then
        echo "src/$rel:$line: $own/$own_sub includes $path (a folder above it)"; bad=1
      elif [ "${sub_rank[$target_sub]}" -eq "${sub_rank[$own_sub]}" ] && [ "$target_sub" != "$own_sub" ]; then
        echo "src/$rel:$line: $own/$own_sub includes $path (folders side by side do not include each other)"; bad=1
      fi
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$file" || true)
  [ -n "$own_sub" ] && unset -n sub_rank top_files
done < <(find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

[ "$bad" -eq 0 ] && echo "layers: every include points down" || exit 1

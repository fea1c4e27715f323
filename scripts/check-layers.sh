#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. Layers, lowest
# first: engine/math, engine/core, engine/culture, engine/content, the engine services (each
# may use the ones listed for it; audio keeps its switches through storage), the GL backend,
# the engine's top (engine/*.cpp, engine/platform), then base and runner, game, app.
# Usage: check-layers.sh SOURCE_DIR
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# What each layer may include besides itself.
declare -A allowed=(
  [engine/math]=""
  [engine/core]="engine/math"
  [engine/culture]=""
  [engine/content]="engine/math engine/core"
  [engine/physics]="engine/math engine/core engine/content"
  [engine/storage]="engine/math engine/core engine/content"
  [engine/audio]="engine/math engine/core engine/content engine/storage"
  [engine/replay]="engine/math engine/core engine/content engine/storage"
  [engine/tween]="engine/math engine/core engine/content"
  [engine/animation]="engine/math engine/core engine/content"
  [engine/particles]="engine/math engine/core engine/content engine/physics"
  [engine/render]="engine/math engine/core engine/content"
  [engine/camera]="engine/math engine/core engine/content engine/render engine/tween"
  [engine/ui]="engine/math engine/core engine/content engine/render engine/physics"
  [engine/input]="engine/math engine/core engine/content engine/physics engine/render engine/ui"
  [engine/gl]="engine/math engine/core engine/content engine/particles engine/render engine/ui"
  [engine]="engine/*"
  [engine/platform]="engine engine/* engine/gl"
  [base]="engine engine/*"
  [runner]="engine engine/*"
  [game]="engine engine/* base runner"
  [app]="engine engine/* engine/gl base runner game"
)

layer_of() {
  local path=$1
  case $path in
    engine/gl/*) echo engine/gl ;;  # the GL backend draws the UI too
    engine/*/*) echo "${path%%/*}/$(cut -d/ -f2 <<<"$path")" ;;
    engine/*) echo engine ;;
    *) echo "${path%%/*}" ;;
  esac
}

status=0
while IFS= read -r -d '' file; do
  from=$(layer_of "$file")
  if [[ -z ${allowed[$from]+set} ]]; then
    echo "$file: folder $from has no place in the layers (add it to scripts/check-layers.sh)"
    status=1
    continue
  fi
  while IFS= read -r included; do
    to=$(layer_of "$included")
    [[ $to == "$from" ]] && continue
    ok=0
    for pattern in ${allowed[$from]}; do
      # shellcheck disable=SC2053  # the pattern is a glob on purpose
      if [[ $to == $pattern ]]; then ok=1; fi
    done
    if ((!ok)); then
      echo "$file: includes $included, a layer above $from"
      status=1
    fi
  done < <(sed -n 's/^#include "\(\(engine\|base\|runner\|game\|app\)\/[^"]*\)".*/\1/p' "$file")
done < <(find engine base runner game app -name '*.h' -print0 -o -name '*.cpp' -print0)
exit $status

#!/usr/bin/env bash
# Plants each kind of include the layers forbid in a scratch copy of the sources and expects
# scripts/check-layers.sh to fail naming each planted file with its reason; allowed includes
# planted the same way must not be named, and a loop planted in the table is refused too.
# Usage: refuse-planted.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "${1:?usage: refuse-planted.sh SOURCE_DIR}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$source_dir" &&
  find engine base runner game app testkit tests bench fuzz scripts -type f \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.sh' \) -print0 |
  tar --null -T - -cf -) | tar -xf - -C "$scratch"

# case | planted file | its include line | what the check must say about it
cases=(
  'upward in the engine|engine/core/Planted.h|#include "engine/render/Mesh.h"|may not include engine/render'
  'render includes ui|engine/render/Planted.cpp|#include "engine/ui/Canvas.h"|may not include engine/ui'
  'label includes flow|game/label/Planted.cpp|#include "game/flow/Main.h"|may not include game/flow'
  'game includes the platform|game/core/Planted.cpp|#include "engine/platform/GameWindow.h"|may not include engine/platform'
  'base includes the platform|base/ui/Planted.cpp|#include "engine/platform/GameWindow.h"|may not include engine/platform'
  'base includes the GL backend|base/core/Planted.cpp|#include "engine/gl/GlBackend.h"|may not include engine/gl'
  'angle brackets|engine/math/Planted.h|#include <engine/core/Object.h>|may not include engine/core'
  'no space after include|engine/math/Planted.h|#include<engine/core/Object.h>|may not include engine/core'
  'indented and spaced|engine/core/Planted.h|  #  include "engine/render/Mesh.h"|may not include engine/render'
  'a tab after the hash|engine/core/Planted.h|#	include "engine/ui/Canvas.h"|may not include engine/ui'
  'tests include bench|tests/engine/Planted.cpp|#include "bench/Planted.h"|may not include bench'
  'bench includes tests|bench/Planted.cpp|#include "tests/game/flow/ShopWorld.h"|may not include tests'
  'fuzz includes the platform|fuzz/Planted.cpp|#include "engine/platform/GameWindow.h"|may not include engine/platform'
  'testkit includes tests|testkit/Planted.h|#include "tests/support/TestWorld.h"|may not include tests'
  'testkit includes bench|testkit/Planted.cpp|#include "bench/Planted.h"|may not include bench'
  'a relative climb|game/label/Planted.cpp|#include "../flow/Main.h"|by a relative path'
  'an unknown folder|engine/planted/Planted.h|#include "engine/core/Object.h"|folder engine/planted has no place'
  'an include of an unknown folder|app/Planted.cpp|#include "game/planted/Planted.h"|which has no place in the layers'
)

failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

check() {
  if bash "$scratch/scripts/check-layers.sh" "$scratch" 2>&1; then echo "(the check passed)"; fi
}

# Every case is planted at once, each in a file of its own, and the check runs once.
for i in "${!cases[@]}"; do
  IFS='|' read -r _ file line _ <<<"${cases[$i]}"
  mkdir -p "$scratch/$(dirname "$file")"
  printf '%s\n' "$line" >"$scratch/${file/Planted/Planted$i}"
done
# Allowed includes of every form, which must not be named.
allowed_plant=engine/ui/PlantedAllowed.cpp
printf '%s\n' '#include <engine/render/Mesh.h>' '  # include "engine/core/Object.h"' \
  '#include <vector>' >"$scratch/$allowed_plant"

output=$(check)
for i in "${!cases[@]}"; do
  IFS='|' read -r name file _ expected <<<"${cases[$i]}"
  file=${file/Planted/Planted$i}
  said=$(grep -F -- "$file: " <<<"$output" || true)
  [[ -n $said ]] || fail "$name: $file is not named"
  [[ -z $said || $said == *"$expected"* ]] || fail "$name: expected \"$expected\", got: $said"
done
grep -qF "$allowed_plant" <<<"$output" && fail "allowed includes: $allowed_plant is named"
grep -qF "(the check passed)" <<<"$output" && fail "the check passed"

# The table itself may not let two layers reach each other.
echo 'allowed[engine/render]+=" engine/ui"' >>"$scratch/scripts/layers.sh"
grep -qF "reach each other in a loop" <<<"$(check)" || fail "a loop in the table is not refused"

if ((failures)); then
  echo "$failures of the planted violations were not refused as they should be"
  exit 1
fi
echo "every planted violation was refused"

# shellcheck shell=bash disable=SC2034  # the table is read by the scripts that source it
# The layers of the source folders and what each may include besides itself: the one table
# that scripts/check-layers.sh enforces and scripts/layer-graph.sh draws. Sourced, not run.
#
# Every folder of engine/, base/ and game/ is a layer (a deeper folder belongs to the one
# below its top folder: engine/culture/icu is engine/culture); the files at the top of each
# (EngineTypes, BaseTypes, GameTypes: the registrations) are the layers engine, base and game,
# above all of their folders. runner and app are one layer each; tests/, bench/ and fuzz/
# are read as app is; what the tests and the benchmarks both use is testkit, which includes
# neither, so that they never include each other. Arrows are listed by name, so that a new
# folder has to be placed here before anything may include it.

# The engine's services, lowest first.
engine_services="engine/math engine/core engine/culture engine/content engine/physics
  engine/storage engine/audio engine/replay engine/tween engine/animation engine/particles
  engine/render engine/camera engine/ui engine/input"
# The engine library as everything above it sees it: its services and its registration; the
# GL backend and the SDL platform are targets of their own that only what draws links.
engine_library="$engine_services engine"
base_folders="base/math base/events base/values base/ads base/analytics base/core
  base/extensions base/debug base/physics base/ui base/components"
base_library="$base_folders base"
game_folders="game/core game/save game/brewing game/customers game/label game/ui game/flow
  game/autoplay"
# What the program may include: every library but its own.
app_reach="$engine_library engine/gl engine/platform $base_library runner $game_folders game"

declare -A allowed=(
  [engine/math]=""
  [engine/core]="engine/math"
  [engine/culture]=""
  # the content's string tables are the culture's
  [engine/content]="engine/math engine/core engine/culture"
  [engine/physics]="engine/math engine/core engine/content"
  [engine/storage]="engine/math engine/core engine/content"
  # the player's sound switches are kept in a save file
  [engine/audio]="engine/math engine/core engine/content engine/storage"
  [engine/replay]="engine/math engine/core engine/content engine/storage"
  [engine/tween]="engine/math engine/core engine/content"
  [engine/animation]="engine/math engine/core engine/content"
  [engine/particles]="engine/math engine/core engine/content engine/physics"
  [engine/render]="engine/math engine/core engine/content"
  [engine/camera]="engine/math engine/core engine/content engine/render engine/tween"
  [engine/ui]="engine/math engine/core engine/culture engine/content engine/render engine/physics"
  [engine/input]="engine/math engine/core engine/content engine/physics engine/render engine/ui"
  [engine]="$engine_services"
  # the GL backend draws the meshes, the particles and the UI
  [engine/gl]="engine/math engine/core engine/culture engine/content engine/particles engine/render engine/ui"
  [engine/platform]="$engine_library engine/gl"

  [base/math]="$engine_library"
  [base/events]="$engine_library"
  [base/values]="$engine_library"
  [base/ads]="$engine_library"
  [base/analytics]="$engine_library"
  [base/core]="$engine_library"
  [base/extensions]="$engine_library base/math"
  [base/debug]="$engine_library base/math"
  [base/physics]="$engine_library base/math base/extensions"
  [base/ui]="$engine_library base/core"
  [base/components]="$engine_library base/math base/events base/values base/core base/extensions"
  [base]="$engine_library $base_folders"
  [runner]="$engine_library"

  [game/core]="$engine_library $base_library runner"
  [game/save]="$engine_library $base_library runner game/core"
  [game/brewing]="$engine_library $base_library runner game/core"
  [game/customers]="$engine_library $base_library runner game/core game/brewing"
  [game/label]="$engine_library $base_library runner game/core game/brewing"
  [game/ui]="$engine_library $base_library runner game/core game/brewing game/customers"
  [game/flow]="$engine_library $base_library runner game/core game/save game/brewing
    game/customers game/label game/ui"
  [game/autoplay]="$engine_library $base_library runner game/core game/save game/brewing
    game/customers game/label game/ui game/flow"
  [game]="$engine_library $base_library runner $game_folders"

  [app]="$app_reach"
  [testkit]="$engine_library"
  [tests]="$app_reach app testkit"
  [bench]="$app_reach app testkit"
  # the fuzzers run the game without a window
  [fuzz]="$engine_library $base_library runner $game_folders game app testkit"
)

# The folders whose files are read, and whose names an include may start with.
source_roots=(engine base runner game app testkit tests bench fuzz)

# The layer of a path below the top of the tree, in the variable named by $2.
layer_of() {
  local path=$1 top=${1%%/*} rest
  rest=${path#*/}
  case $top in
    engine | base | game)
      if [[ $rest == */* ]]; then printf -v "$2" '%s' "$top/${rest%%/*}"; else printf -v "$2" '%s' "$top"; fi ;;
    *) printf -v "$2" '%s' "$top" ;;
  esac
}

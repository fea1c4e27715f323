#!/usr/bin/env bash
# Draws the layers of scripts/layers.sh: each folder with the folders it may include, lowest
# layer first, so that every arrow points to a line above its own. With --dot, the same
# arrows as a Graphviz graph (`scripts/layer-graph.sh --dot engine | dot -Tsvg`), the
# arrows a longer path already implies left out.
# Usage: layer-graph.sh [--dot] [engine|base|game|all]
set -euo pipefail
# shellcheck source=scripts/layers.sh
source "$(dirname "$0")/layers.sh"
dot=0
if [[ ${1:-} == --dot ]]; then
  dot=1
  shift
fi
part=${1:-all}

# Whether a layer belongs to the picture asked for.
shown() {
  [[ $part == all || $1 == "$part" || $1 == "$part"/* ]]
}

# Every arrow of the table, as "to from" lines for tsort: lowest layer first.
order() {
  for from in "${!allowed[@]}"; do
    echo "$from $from"
    for to in ${allowed[$from]}; do echo "$to $from"; done
  done | tsort
}

# reachable["from to"] is set when "from" reaches "to" by one arrow or more, and closure[from]
# lists those layers; filled lowest layer first, so that each adds what those below reach.
declare -A reachable=() closure=()
close() {
  local from to far
  for from in "$@"; do
    closure[$from]=""
    for to in ${allowed[$from]}; do
      for far in "$to" ${closure[$to]}; do
        [[ -n ${reachable["$from $far"]+set} ]] && continue
        reachable["$from $far"]=1
        closure[$from]+=" $far"
      done
    done
  done
}

# Whether "from" reaches "to" through some other layer it may include.
implied() {
  local from=$1 to=$2 via
  for via in ${allowed[$from]}; do
    [[ $via != "$to" && -n ${reachable["$via $to"]+set} ]] && return 0
  done
  return 1
}

mapfile -t layers < <(order)
if ((dot)); then
  close "${layers[@]}"
  echo "digraph layers {"
  echo "  rankdir=BT; node [shape=box];"
  for from in "${layers[@]}"; do
    shown "$from" || continue
    for to in ${allowed[$from]}; do
      shown "$to" && ! implied "$from" "$to" && echo "  \"$from\" -> \"$to\";"
    done
  done
  echo "}"
  exit 0
fi
for from in "${layers[@]}"; do
  shown "$from" || continue
  below=""
  for to in ${allowed[$from]}; do shown "$to" && below+=" $to"; done
  echo "$from ->${below:- (nothing)}"
done

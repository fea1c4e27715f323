#!/usr/bin/env bash
# Fails when a source file includes a header its layer may not (see scripts/layers.sh, the
# table of layers), when a file sits in a folder the table does not know, when an include
# climbs with "..", or when the table itself lets two layers reach each other. Every form
# of include is read: quotes or angle brackets, spaces before or after the '#'.
# Usage: check-layers.sh [SOURCE_DIR]
set -euo pipefail
# shellcheck source=scripts/layers.sh
source "$(dirname "$0")/layers.sh"
cd "${1:-$(dirname "$0")/..}"

status=0
refuse() {
  echo "$1"
  status=1
}

# The table: every arrow names a layer, and following them never leads back.
arrows=""
for from in "${!allowed[@]}"; do
  for to in ${allowed[$from]}; do
    [[ -n ${allowed[$to]+set} ]] || refuse "scripts/layers.sh: $from may include $to, which is no layer"
    arrows+="$to $from"$'\n'
  done
done
if ! tsort <<<"$arrows" >/dev/null 2>&1; then
  refuse "scripts/layers.sh: the layers reach each other in a loop: $(tsort <<<"$arrows" 2>&1 >/dev/null | tr '\n' ' ')"
fi

# What each layer may include, as a set: "from to" is a key when the arrow is allowed.
declare -A may=()
for from in "${!allowed[@]}"; do
  for to in ${allowed[$from]}; do may["$from $to"]=1; done
done

roots_pattern=$(IFS="|" && echo "${source_roots[*]}")
declare -A known_file=()
mapfile -d '' files < <(find "${source_roots[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \
  -o -name '*.cc' -o -name '*.inl' \) -print0 | sort -z)
for file in "${files[@]}"; do
  layer_of "$file" from
  known_file[$file]=$from
  if [[ -z ${allowed[$from]+set} ]]; then
    refuse "$file: folder $from has no place in the layers (add it to the table in scripts/layers.sh)"
  fi
done

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*)[">]'
while IFS= read -r hit; do
  file=${hit%%:*}
  [[ ${hit#*:} =~ $include_line ]] || continue
  included=${BASH_REMATCH[1]}
  from=${known_file[$file]}
  [[ -n ${allowed[$from]+set} ]] || continue  # already refused above
  if [[ $included == *..* ]]; then
    refuse "$file: includes $included by a relative path (name it from the top of the tree)"
    continue
  fi
  [[ $included =~ ^($roots_pattern)/ ]] || continue  # a system or third-party header
  layer_of "$included" to
  [[ $to == "$from" || -n ${may["$from $to"]+set} ]] && continue
  if [[ -z ${allowed[$to]+set} ]]; then
    refuse "$file: includes $included, of folder $to, which has no place in the layers"
  else
    refuse "$file: includes $included, but $from may not include $to (see scripts/layers.sh)"
  fi
done < <(if ((${#files[@]})); then grep -HE '^[[:space:]]*#[[:space:]]*include' "${files[@]}" || true; fi)
exit $status

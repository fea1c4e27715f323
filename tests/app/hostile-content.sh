#!/usr/bin/env bash
# Runs the game on a content folder made to break it (the committed files, plus a link that
# points at itself) and checks that it stops before the first frame with status 2, naming
# every problem. Usage: hostile-content.sh GAME_BINARY CONTENT_FOLDER
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2" "$work/content"
ln -s Loop.json "$work/content/assets/Loop.json"

"$game" --headless --frames 5 --content "$work/content" --data-dir "$work/data" \
  >"$work/out" 2>"$work/err"
status=$?
fail=0
if ((status != 2)); then
  echo "exit status $status, expected 2"
  fail=1
fi
expected=(
  "scenes/Loading.json: /: it holds a number out of range"
  "assets/Deep.json: /: it nests deeper than 256 levels"
  "assets/Twice.json: /color: the key \"color\" appears twice"
  "assets/Loop.json: /: cannot look at it: Too many levels of symbolic links"
  "assets/Picture.json: /file: cannot read the PNG file"
  "templates/Sparks.json: /components/0/maxParticles: expected 0 to 10000, got 2147483647"
  "assets/Config.json: /: instantiating it never ends: assets/Config.json -> templates/Loop.json -> assets/Config.json"
  "assets/Levels.json: /levels: the list names no level to play"
)
for line in "${expected[@]}"; do
  if ! grep -qF "$line" "$work/err"; then
    echo "missing from the error output: $line"
    fail=1
  fi
done
if grep -q "^frame " "$work/out"; then
  echo "a frame ran"
  fail=1
fi
if ((fail)); then
  echo "--- stdout"; cat "$work/out"; echo "--- stderr"; cat "$work/err"
fi
exit $fail

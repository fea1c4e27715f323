#!/usr/bin/env bash
# Starts the game in a window on a virtual X display and ends it with SIGTERM, then with
# SIGINT while started with SIGINT ignored (as a shell starts a background job): each time
# it must exit 0 with the save file written, as closing the window does.
# Usage: quit-signals.sh GAME_BINARY CONTENT_FOLDER
set -uo pipefail
game=$1
content=$2
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:"
  cat "$work/xvfb.err"
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

fail=0
# $1: the signal; $2: what runs the game (a shell's words before it)
try() {
  local signal=$1 data="$work/$1"
  shift
  mkdir -p "$data"
  # Lines as they come (the game writes through C's stdio), so that the wait below sees them.
  "$@" stdbuf -oL "$game" --autoplay --content "$content" --data-dir "$data" >"$data/out" 2>&1 &
  local pid=$!
  # Sent once the window runs frames of the main scene.
  for _ in $(seq 200); do
    grep -q "scene \"Main\" started" "$data/out" && break
    sleep 0.05
  done
  kill -s "$signal" "$pid"
  local waited=0
  while kill -0 "$pid" 2>/dev/null && ((waited < 100)); do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "SIG$signal: still running 10 s after the signal"
    kill -s KILL "$pid"
    fail=1
  fi
  wait "$pid"
  local status=$?
  if ((status != 0)); then
    echo "SIG$signal: exit status $status, expected 0"
    fail=1
  fi
  if [ ! -s "$data/savegame.json" ]; then
    echo "SIG$signal: no save file written"
    fail=1
  fi
  if ! grep -q "^stopped after" "$data/out"; then
    echo "SIG$signal: the run did not end as it should"
    fail=1
  fi
  if ((fail)); then sed 's/^/  | /' "$data/out" | tail -n 5; fi
}

try TERM env
try INT bash -c 'trap "" INT; exec "$@"' ignoring-sigint
exit $fail

#!/usr/bin/env bash
# Runs a test program on an X server of its own with the openbox window manager, for tests of what
# only a window manager decides (input focus, stacking, workspaces). The shared display of
# scripts/headless has none. Listing the tests needs no window manager and runs directly.
# Everything it starts is stopped by process id when the program ends.
# Usage: mit-fenstermanager.sh <program> [args...]
set -euo pipefail

for arg in "$@"; do
  [ "$arg" = "--gtest_list_tests" ] && exec "$@"
done

work=$(mktemp -d -t velmora-fenstermanager.XXXXXX)
pids=()
stop_all() {
  local rc=$?
  trap - EXIT INT TERM
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$rc"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

wait_for() { # wait_for <what> <command...>: up to 10 s
  local what=$1; shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "mit-fenstermanager: $what did not start" >&2
  cat "$work"/*.log >&2 || true
  return 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for "Xvfb" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
wait_for "Xvfb" xdpyinfo

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is up once it has announced itself on the root window.
wait_for "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

"$@" <&0 &
pids+=($!)
wait "$!"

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

source "$(dirname "$0")/../../scripts/prozesse.sh"
prozesse_beginnen fenstermanager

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

#!/usr/bin/env bash
# Runs a test program on a session bus of its own with a Secret Service (gnome-keyring, its login
# keyring unlocked) that the program may stop and continue: its process id is in
# $VELMORA_SCHLUESSELBUND_PID. The shared keyring of scripts/headless is never touched. Listing the
# tests needs neither and runs directly. Everything it starts is stopped by process id.
# Usage: mit-eigenem-schluesselbund.sh <program> [args...]
set -euo pipefail

for arg in "$@"; do
  [ "$arg" = "--gtest_list_tests" ] && exec "$@"
done

source "$(dirname "$0")/../../scripts/prozesse.sh"
prozesse_beginnen schluesselbund

# A home of its own: the keyring files go there.
mkdir -p "$work/home/.local/share" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/run"

dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/run/bus" --print-address=3 \
  3>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
wait_for "dbus-daemon" test -s "$work/bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/run/bus"

printf '%s' velmora-test | gnome-keyring-daemon --foreground --unlock --components=secrets >"$work/keyring.log" 2>&1 &
pids+=($!)
export VELMORA_SCHLUESSELBUND_PID=$!
wait_for "gnome-keyring" dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets

"$@" <&0 &
pids+=($!)
wait "$!"

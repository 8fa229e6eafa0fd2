#!/usr/bin/env bash
# The program starts in a fresh home, on a session bus of its own: it creates the data folder with
# its list files, keeps running, leaves the settings file it read at launch as it was, registers
# itself to start at login on a first run, and a second start hands over to it and ends.
set -euo pipefail
if [ -z "${VELMORA_EIGENER_BUS:-}" ]; then
  VELMORA_EIGENER_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
velmora=$1

home=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"; }
trap cleanup EXIT
export XDG_DATA_HOME="$home/share" XDG_CONFIG_HOME="$home/config"
mkdir -p "$XDG_DATA_HOME/Nufo"
settings='{"language": "de", "dictationKey": "fn", "handsFreeKey": "fn"}'
printf '%s' "$settings" >"$XDG_DATA_HOME/Nufo/config.json"

"$velmora" &
pid=$!
for _ in $(seq 100); do
  [ -f "$XDG_DATA_HOME/Nufo/history.json" ] && [ -f "$XDG_CONFIG_HOME/autostart/velmora.desktop" ] && break
  sleep 0.1
done
for name in dictionary snippets rules history; do
  [ "$(tr -d ' \n' <"$XDG_DATA_HOME/Nufo/$name.json")" = "[]" ] || { echo "missing $name.json" >&2; exit 1; }
done
grep -qx "Exec=$velmora" "$XDG_CONFIG_HOME/autostart/velmora.desktop" || { echo "no login item" >&2; exit 1; }
sleep 0.5
kill -0 "$pid" || { echo "velmora ended by itself" >&2; exit 1; }
[ "$(cat "$XDG_DATA_HOME/Nufo/config.json")" = "$settings" ] || { echo "config.json rewritten at launch" >&2; exit 1; }

# A second start finds the first one and ends at once; the first one keeps running.
timeout 10 "$velmora" || { echo "second start did not end cleanly" >&2; exit 1; }
kill -0 "$pid" || { echo "the first start ended" >&2; exit 1; }

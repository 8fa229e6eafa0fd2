#!/usr/bin/env bash
# The program starts in a fresh home: it creates the data folder with its list files, keeps
# running, and leaves the settings file it read at launch as it was.
set -euo pipefail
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
  [ -f "$XDG_DATA_HOME/Nufo/history.json" ] && break
  sleep 0.1
done
for name in dictionary snippets rules history; do
  [ "$(tr -d ' \n' <"$XDG_DATA_HOME/Nufo/$name.json")" = "[]" ] || { echo "missing $name.json" >&2; exit 1; }
done
sleep 0.5
kill -0 "$pid" || { echo "velmora ended by itself" >&2; exit 1; }
[ "$(cat "$XDG_DATA_HOME/Nufo/config.json")" = "$settings" ] || { echo "config.json rewritten at launch" >&2; exit 1; }

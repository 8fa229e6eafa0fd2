#!/usr/bin/env bash
# The sound server of scripts/headless: "speakers" is the default output, "mic" the default
# microphone, and what is played into "micfeed" arrives at the microphone.
set -euo pipefail
info=$(pactl info)
grep -q '^Default Sink: speakers$' <<<"$info"
grep -q '^Default Source: mic$' <<<"$info"

captured=$(mktemp)
player=
cleanup() { [ -n "$player" ] && kill "$player" 2>/dev/null; rm -f "$captured"; }
trap cleanup EXIT

# Noise into the feed; once it plays, half a second is recorded from the default microphone.
head -c 320000 /dev/urandom | pacat -d micfeed --format=s16le --rate=16000 --channels=1 &
player=$!
for _ in $(seq 100); do
  [ -n "$(pactl list short sink-inputs)" ] && break
  sleep 0.05
done
parec --format=s16le --rate=16000 --channels=1 --latency-msec=20 2>/dev/null | head -c 16000 >"$captured" || true
[ "$(tr -d '\000' <"$captured" | wc -c)" -gt 4000 ]

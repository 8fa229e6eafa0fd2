#!/usr/bin/env bash
# The sound server of scripts/headless: "speakers" is the default output, "mic" the default
# microphone, and what is played into "micfeed" arrives at the microphone.
set -euo pipefail
info=$(pactl info)
grep -q '^Default Sink: speakers$' <<<"$info"
grep -q '^Default Source: mic$' <<<"$info"

captured=$(mktemp)
trap 'rm -f "$captured"' EXIT
# One second of noise into the feed while half a second is recorded from the default microphone.
head -c 32000 /dev/urandom | pacat -d micfeed --format=s16le --rate=16000 --channels=1 &
player=$!
parec --format=s16le --rate=16000 --channels=1 --latency-msec=20 | head -c 16000 >"$captured" || true
wait "$player"
[ "$(tr -d '\000' <"$captured" | wc -c)" -gt 8000 ]

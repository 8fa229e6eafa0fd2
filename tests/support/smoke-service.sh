#!/usr/bin/env bash
# The Secret Service of scripts/headless: a secret is stored, found and removed again.
set -euo pipefail
secret="geheim-$RANDOM"
printf '%s' "$secret" | secret-tool store --label="Velmora Rauchtest" velmora-test smoke
[ "$(secret-tool lookup velmora-test smoke)" = "$secret" ]
secret-tool clear velmora-test smoke
! secret-tool lookup velmora-test smoke >/dev/null

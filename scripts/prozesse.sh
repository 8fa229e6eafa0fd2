# Sourced by scripts/headless and the tests' wrapper scripts: a private working folder in $work,
# the processes a script starts (append their ids to `pids`), stopped by process id in reverse
# order on every exit path, and `wait_for`.
# Usage: source scripts/prozesse.sh; prozesse_beginnen <name>

prozesse_beginnen() { # prozesse_beginnen <name>: the folder and the traps
  prozesse_name=$1
  work=$(mktemp -d -t "velmora-$1.XXXXXX")
  pids=()
  trap stop_all EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

stop_all() {
  local rc=$?
  trap - EXIT INT TERM
  # Stop in reverse order of start; each by its own process id. A stopped one (a test may stop the
  # keyring) is continued first, so it can end.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -CONT "${pids[i]}" 2>/dev/null || true
    kill "${pids[i]}" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$rc"
}

wait_for() { # wait_for <what> <command...>: up to 10 s; else says so with the logs in $work
  local what=$1; shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$prozesse_name: $what did not start" >&2
  cat "$work"/*.log >&2 2>/dev/null || true
  return 1
}

#!/usr/bin/env bash
# Runs every fuzz target (or those named after the seconds), as many at once as
# there are cores, each for a bounded time (default 20 s, or $1 seconds) on a working copy of its
# seed corpus, and closes with "fuzz: P passed, F failed", one count per target.
# Everything it writes stays under build/fuzz/: the growing corpora in corpus/<target>/,
# crashing inputs in crashes/<target>/, each run's output in logs/<target>.log.
# Needs `cmake --build --preset fuzz`.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=${1:-20}
shift || true

# Each target with the longest input worth trying: long enough to pass the
# lengths the parser limits (2,048-character addresses and commands), short
# enough to keep the runs quick.
declare -A max_len=(
  [search_arguments_fuzz]=512
  [engine_import_fuzz]=8192
  [user_engine_fuzz]=6000
  [browser_command_fuzz]=4200
  [command_line_fuzz]=512
  [number_text_fuzz]=256
  [suggestion_answer_fuzz]=8192
)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(search_arguments_fuzz engine_import_fuzz user_engine_fuzz
                                     browser_command_fuzz command_line_fuzz number_text_fuzz
                                     suggestion_answer_fuzz)

# One target's run; its report goes to $report, its status is the run's.
run_target() {
  local target=$1 report=$2
  local name=${target%_fuzz}
  local fuzzer="$root/build/fuzz/$target"
  local seeds="$root/tests/fuzz/corpus/$name"
  local work="$root/build/fuzz/corpus/$name"
  local crashes="$root/build/fuzz/crashes/$name"
  local log="$root/build/fuzz/logs/$name.log"
  {
    echo "--- $target (${seconds} s)"
    if [ ! -x "$fuzzer" ] || [ -z "${max_len[$target]:-}" ]; then
      echo "no fuzzer at $fuzzer: run cmake --preset fuzz && cmake --build --preset fuzz"
      return 1
    fi
    # The working corpus grows in build/; the repository keeps only the small seeds.
    mkdir -p "$work" "$crashes" "$(dirname "$log")"
    cp "$seeds"/* "$work"/

    "$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len="${max_len[$target]}" \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$work" >"$log" 2>&1
    local status=$?

    if [ "$status" -eq 0 ]; then
      grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::average_exec_per_sec)' "$log"
      return 0
    fi
    # The failure message and the stack, without the progress lines.
    grep -vE '^(#[0-9]+|INFO:)' "$log" | tail -n 60
    echo "$target exit $status; full log: $log"
    grep -E 'Test unit written to' "$log" || echo "no input was written (see the log)"
    return 1
  } >"$report" 2>&1
}

# Each fuzzer is one process on one core: as many run at once as there are
# cores, each for its full time, and their reports follow in the targets' order.
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
at_once=$(nproc 2>/dev/null || echo 1)
declare -A pid_of
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || true; done
  run_target "$target" "$reports/$target" &
  pid_of[$target]=$!
done

passed=0
failed=0
for target in "${targets[@]}"; do
  if wait "${pid_of[$target]}"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  cat "$reports/$target"
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

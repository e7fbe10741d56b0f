#!/usr/bin/env bash
# Runs the argument-string fuzzer for a bounded time (default 30 s, or $1 seconds)
# on a working copy of the seed corpus, and closes with "fuzz: P passed, F failed".
# A crashing input is kept under build/fuzz/crashes/. Needs `cmake --build --preset fuzz`.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=${1:-30}
fuzzer="$root/build/fuzz/search_arguments_fuzz"
work="$root/build/fuzz/corpus"
crashes="$root/build/fuzz/crashes"
log="$root/build/fuzz/last-run.log"

if [ ! -x "$fuzzer" ]; then
  echo "no fuzzer at $fuzzer: run cmake --preset fuzz && cmake --build --preset fuzz"
  echo "fuzz: 0 passed, 1 failed"
  exit 1
fi
# The working corpus grows in build/; the repository keeps only the small seeds.
mkdir -p "$work" "$crashes"
cp "$root"/tests/fuzz/corpus/* "$work"/

"$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=512 -print_final_stats=1 \
  -artifact_prefix="$crashes/" "$work" >"$log" 2>&1
status=$?

if [ "$status" -eq 0 ]; then
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::average_exec_per_sec|Done )' "$log"
  echo "fuzz: 1 passed, 0 failed"
  exit 0
fi
# The failure message and the stack, without the progress lines.
grep -vE '^(#[0-9]+|INFO:)' "$log" | tail -n 60
echo "fuzzer exit $status; full log: $log"
grep -E 'Test unit written to' "$log" || echo "no input was written (see the log)"
echo "fuzz: 0 passed, 1 failed"
exit 1

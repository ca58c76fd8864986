#!/bin/bash
# Runs every fuzz target of a fuzz build for a while each:
#   bash tools/run-fuzz.sh build/fuzz [seconds per target, default 60]
# Seeds come from the shipped data and tests/fuzz/seeds/<target>/; the corpus
# grows in <build>/corpus/<target>/, crashers land in <build>/crashes/.
set -uo pipefail
build=${1:?usage: run-fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-${FUZZ_SECONDS:-60}}
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$build/crashes"

seed() {  # target, files...
  local dir="$build/corpus/$1"; shift
  mkdir -p "$dir"
  for f in "$@"; do [ -f "$f" ] && cp -n "$f" "$dir/"; done
  [ -d "$root/tests/fuzz/seeds/$(basename "$dir")" ] && cp -n "$root/tests/fuzz/seeds/$(basename "$dir")"/* "$dir/" 2>/dev/null
  true
}
seed fuzz_def "$root"/data/CONFIG/*.DEF
seed fuzz_key "$root"/data/CONFIG/*.KEY
seed fuzz_strings "$root"/data/DARIVIDI.STR
seed fuzz_set
seed fuzz_kbd
seed fuzz_message "$root"/data/sample/*
seed fuzz_help "$root"/data/DARIVIDI.HLP
seed fuzz_dropfile
seed fuzz_dictionary
seed fuzz_keys
seed fuzz_telnet

status=0
touch "$build/.fuzz-start"  # crashes are counted from this run only
printf '%-16s %8s %12s %8s\n' target seconds executions crashes
for bin in "$build"/fuzz_*; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  dict="$root/tests/fuzz/$name.dict"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$build/crashes/$name-")
  [ -f "$dict" ] && args+=(-dict="$dict")
  if ! "$bin" "${args[@]}" "$build/corpus/$name" >"$build/$name.log" 2>&1; then
    echo "FAILED: $name (see $build/$name.log and $build/crashes/)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log" | tail -1)
  crashes=$(find "$build/crashes" -name "$name-*" -newer "$build/.fuzz-start" | wc -l)
  printf '%-16s %8s %12s %8s\n' "$name" "$seconds" "${runs:-?}" "$crashes"
done
exit $status

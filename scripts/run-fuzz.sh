#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a short, bounded, repeatable time from its
# seed corpus; fails when any target finds a crash, a leak or a sanitizer report.
# Usage: run-fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."

# Each target and the name of its seeds: the folder fuzz/corpus/NAME and, when present, the
# dictionary fuzz/NAME.dict.
targets=(
  "command_registry_fuzz command_registry"
  "key_map_fuzz key_map"
  "prop_list_fuzz prop_list"
  "layout_archive_fuzz layout_archive"
)

seconds="${1:-20}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "run-fuzz: clang++ is missing (Debian: clang and libclang-rt-dev)" >&2
  exit 2
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --preset fuzz
names=()
for entry in "${targets[@]}"; do
  names+=("${entry%% *}")
done
cmake --build build/fuzz --target "${names[@]}"

out="build/fuzz/fuzz-runs"
mkdir -p "$out"
status=0
for entry in "${targets[@]}"; do
  read -r target corpus <<<"$entry"
  # New inputs go to a scratch folder, so the checked-in seeds stay as they are.
  work="$out/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  options=()
  if [ -f "fuzz/$corpus.dict" ]; then
    options+=(-dict="fuzz/$corpus.dict")
  fi
  echo "run-fuzz: $target for ${seconds}s"
  if ! "build/fuzz/bin/$target" "$work/corpus" "fuzz/corpus/$corpus" "${options[@]}" \
      -max_total_time="$seconds" -seed=1 -rss_limit_mb=2048 -timeout=10 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$work/artifacts/" >"$work/log.txt" 2>&1; then
    echo "run-fuzz: $target FAILED; the input is in $work/artifacts/, the log in $work/log.txt" >&2
    tail -n 40 "$work/log.txt" >&2
    status=1
  else
    grep -E "^(stat::number_of_executed_units|stat::new_units_added)" "$work/log.txt" || true
  fi
done
exit "$status"

#!/usr/bin/env bash
# Builds and tests both builds: natively with AddressSanitizer and UndefinedBehaviorSanitizer
# (every test; the outside host programs, one against the installed package, one adding the
# framework's checkout to its project; then a short bounded run of each fuzz target), then
# as 32-bit Windows DLLs whose tests, sample host and installed-package host run under Wine
# (scripts/run-windows-tests.sh). Fails when either fails, on any failing test, host,
# fuzzer crash or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/example-hosts.sh

# The Windows build, tests and sample may take this long all told (seconds).
windows_timeout=${ZYL_WINDOWS_TIMEOUT:-1800}
timings=()

# stage NAME COMMAND...: runs the command and notes how long it took.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  timings+=("$name: $((SECONDS - start)) s")
  return $status
}

native() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  stage configure cmake --preset asan &&
    stage build cmake --build --preset asan &&
    stage tests ctest --preset asan &&
    stage "installed host" native_installed_host &&
    stage "add_subdirectory host" native_subdirectory_host &&
    stage fuzz scripts/run-fuzz.sh
}

scripts/setup.sh --windows
native_status=0
native || native_status=$?
windows_status=0
timeout --kill-after=60 "$windows_timeout" scripts/run-windows-tests.sh || windows_status=$?

for t in "${timings[@]}"; do
  echo "native: $t"
done
if [ "$native_status" -ne 0 ]; then
  echo "run-tests: the native build or its tests failed" >&2
fi
if [ "$windows_status" -eq 124 ]; then
  echo "run-tests: the Windows build and its tests took longer than ${windows_timeout} s" >&2
elif [ "$windows_status" -ne 0 ]; then
  echo "run-tests: the Windows build or its tests failed" >&2
fi
[ "$native_status" -eq 0 ] && [ "$windows_status" -eq 0 ]

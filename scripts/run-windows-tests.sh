#!/usr/bin/env bash
# Builds the framework as 32-bit Windows DLLs with mingw-w64 and runs its tests under Wine;
# fails on any failing test.
#   scripts/run-windows-tests.sh                      everything
#   scripts/run-windows-tests.sh ryncore_tests ...    only these test programs
# Wine runs in a throw-away prefix on a private Xvfb display; both end with the script.
set -euo pipefail
cd "$(dirname "$0")/.."

# The whole test run, discovery included, may take this long (seconds).
suite_timeout=${ZYL_WINDOWS_SUITE_TIMEOUT:-2700}
programs=("$@")
timings=()

# stage NAME COMMAND...: runs the command and notes how long it took.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  timings+=("$name: $((SECONDS - start)) s")
  return $status
}

report_timings() {
  local t
  for t in "${timings[@]}"; do
    echo "windows: $t"
  done
}

build() {
  if [ ${#programs[@]} -gt 0 ]; then
    cmake --build --preset windows --target "${programs[@]}"
  else
    cmake --build --preset windows
  fi
}

run_dir=""
xvfb_pid=""
cleanup() {
  if [ -n "$run_dir" ] && [ -d "$run_dir/prefix" ]; then
    WINEPREFIX="$run_dir/prefix" wineserver -k 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [ -n "$run_dir" ] && rm -rf "$run_dir"
  report_timings
}
trap cleanup EXIT

# An X display of our own: Xvfb picks a free number and writes it to the file.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$run_dir/display" >"$run_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local tries=0
  until [ -s "$run_dir/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ $tries -ge 100 ]; then
      echo "windows: Xvfb did not start:" >&2
      cat "$run_dir/xvfb.log" >&2
      exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
  DISPLAY=":$(tr -d '\n' <"$run_dir/display")"
  export DISPLAY
}

# A fresh 32-bit prefix with one wineserver kept alive for the run. wineboot's output goes
# to /dev/null: the services it starts would otherwise hold CTest's output pipe open. No
# Mono or Gecko (their installers would ask for a download) and no debugger, so that a
# crashing test ends at once instead of waiting in winedbg.
start_wine() {
  export WINEPREFIX="$run_dir/prefix" WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  mkdir "$WINEPREFIX"
  wineserver -p
  timeout 300 wineboot --init </dev/null >/dev/null 2>&1
}

run_tests() {
  local args=(--preset windows)
  if [ ${#programs[@]} -gt 0 ]; then
    args+=(-L "^($(IFS='|'; echo "${programs[*]}"))\$")
  fi
  timeout --kill-after=30 "$suite_timeout" ctest "${args[@]}"
}

scripts/setup.sh --windows
stage configure cmake --preset windows
stage build build
run_dir=$(mktemp -d "${TMPDIR:-/tmp}/zyl-wine.XXXXXX")
start_display
stage "wine start" start_wine
stage "tests under wine" run_tests

#!/usr/bin/env bash
# Builds the framework as 32-bit Windows DLLs with mingw-w64, runs its tests under Wine, then
# the sample host as a Windows program, then installs the package and builds and runs the
# minimal host against it; fails on any failing test or a failed host.
#   scripts/run-windows-tests.sh                      everything
#   scripts/run-windows-tests.sh ryncore_tests ...    only these test programs, no hosts
# Wine runs in a throw-away prefix on a private Xvfb display; both end with the script.
# shellcheck disable=SC2317  # the steps below run through stage
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-session.sh
source scripts/example-hosts.sh

# The whole test run, discovery included, may take this long (seconds); each test has
# its own limit in the preset, which ends one that waits (a modal box, an empty queue).
suite_timeout=${ZYL_WINDOWS_SUITE_TIMEOUT:-1200}
sample_timeout=120
programs=("$@")

build() {
  if [ ${#programs[@]} -gt 0 ]; then
    cmake --build --preset windows --target "${programs[@]}"
  else
    cmake --build --preset windows
  fi
}

# A test that crashes under Wine gets one more run: Wine under heavy load has been seen to
# fault in a test that passes every run on its own; a test that fails twice still fails.
run_tests() {
  local args=(--preset windows --repeat until-pass:2)
  if [ ${#programs[@]} -gt 0 ]; then
    args+=(-L "^($(IFS='|'; echo "${programs[*]}"))\$")
  fi
  timeout --kill-after=30 "$suite_timeout" ctest "${args[@]}"
}

# The sample host runs its scripted session in its real main window and says "done" last.
run_sample() {
  run_host build/windows/sample.log "  done" timeout --kill-after=10 "$sample_timeout" \
    "${wine_command[@]}" build/windows/bin/zyl_sample.exe
}

scripts/setup.sh --windows
stage configure cmake --preset windows
stage build build
stage "wine start" start_wine_session
status=0
stage "tests under wine" run_tests || status=1
if [ ${#programs[@]} -eq 0 ]; then
  stage "sample under wine" run_sample || status=1
  stage "installed host under wine" windows_installed_host || status=1
fi
exit $status

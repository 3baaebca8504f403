#!/usr/bin/env bash
# Builds the sample host as a 32-bit Windows program and runs it under Wine, with its real
# main window on a private Xvfb display; the arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-session.sh

scripts/setup.sh --windows
cmake --preset windows >/dev/null
cmake --build --preset windows --target zyl_sample
start_wine_session
"${wine_command[@]}" build/windows/bin/zyl_sample.exe "$@"

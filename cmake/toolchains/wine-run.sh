#!/usr/bin/env bash
# Runs a Windows program under Wine: wine-run.sh DLL_DIR... -- PROGRAM ARGS...
# The DLL folders go in front of WINEPATH so that the compiler's runtime DLLs are found.
# The caller sets WINEPREFIX and DISPLAY (scripts/run-windows-tests.sh does).
set -euo pipefail

dirs=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  dirs+=("Z:${1//\//\\}")
  shift
done
if [ $# -eq 0 ]; then
  echo "wine-run.sh: usage: wine-run.sh DLL_DIR... -- PROGRAM ARGS..." >&2
  exit 2
fi
shift

path=$(IFS=';'; echo "${dirs[*]}")
export WINEPATH="${path}${WINEPATH:+;$WINEPATH}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko (their installers would ask for a download) and no debugger on a crash.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winedbg.exe=d}"
exec wine "$@"

# shellcheck shell=bash
# Sourced by the Windows scripts. Gives them:
#   stage NAME COMMAND...   runs the command and notes how long it took (shown at exit)
#   start_wine_session      a private Xvfb display and a throw-away 32-bit Wine prefix with
#                           one wineserver kept alive; both end when the script exits
#   wine_command            the command line that runs a Windows program of the build
#                           under that session: "${wine_command[@]}" PROGRAM ARGS...

timings=()
wine_run_dir=""
wine_xvfb_pid=""
wine_command=()

stage_running=""
stage() {
  local name=$1 status=0
  shift
  stage_running=$name stage_start=$SECONDS
  "$@" || status=$?
  timings+=("$name: $((SECONDS - stage_start)) s")
  stage_running=""
  return $status
}

end_wine_session() {
  if [ -n "$wine_run_dir" ] && [ -d "$wine_run_dir/prefix" ]; then
    WINEPREFIX="$wine_run_dir/prefix" wineserver -k 2>/dev/null || true
  fi
  if [ -n "$wine_xvfb_pid" ]; then
    kill "$wine_xvfb_pid" 2>/dev/null || true
    wait "$wine_xvfb_pid" 2>/dev/null || true
  fi
  if [ -n "$wine_run_dir" ]; then
    rm -rf "$wine_run_dir"
  fi
  if [ -n "$stage_running" ]; then
    timings+=("$stage_running: cut short after $((SECONDS - stage_start)) s")
  fi
  local t
  for t in "${timings[@]}"; do
    echo "windows: $t"
  done
}
trap end_wine_session EXIT
# A signal (the caller's time limit, Ctrl-C) ends the script, and the trap above ends Wine.
trap 'exit 143' TERM
trap 'exit 130' INT

# An X display of our own: Xvfb picks a free number and writes it to the file.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$wine_run_dir/display" >"$wine_run_dir/xvfb.log" 2>&1 &
  wine_xvfb_pid=$!
  local tries=0
  until [ -s "$wine_run_dir/display" ]; do
    if ! kill -0 "$wine_xvfb_pid" 2>/dev/null || [ $tries -ge 100 ]; then
      echo "windows: Xvfb did not start:" >&2
      cat "$wine_run_dir/xvfb.log" >&2
      return 1
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
  DISPLAY=":$(tr -d '\n' <"$wine_run_dir/display")"
  export DISPLAY
}

# wineboot's output goes to /dev/null: the services it starts would otherwise hold the
# output pipe of whoever runs the programs (CTest) open. No Mono or Gecko (their
# installers would ask for a download) and no debugger, so that a crashing program ends
# at once instead of waiting in winedbg. The display has no window manager, so windows
# are not left to one: else hiding a top-level window waits two seconds for it.
start_prefix() {
  export WINEPREFIX="$wine_run_dir/prefix" WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  mkdir "$WINEPREFIX" && wineserver -p &&
    timeout 300 wineboot --init </dev/null >/dev/null 2>&1 &&
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
      </dev/null >/dev/null 2>&1
}

# Wine closes the desktop a moment after its last program ends, and the next program then
# waits some ten seconds for a new one: a shell that reads from a pipe only this script
# holds keeps the desktop for the session, and ends with it.
# shellcheck disable=SC2034  # the pipe is held open, never written
hold_desktop() {
  mkfifo "$wine_run_dir/hold" &&
    { wine cmd.exe <"$wine_run_dir/hold" >/dev/null 2>&1 & } &&
    exec {wine_hold}>"$wine_run_dir/hold"
}

start_wine_session() {
  local dirs
  wine_run_dir=$(mktemp -d "${TMPDIR:-/tmp}/zyl-wine.XXXXXX") || return 1
  start_display || return 1
  start_prefix || return 1
  hold_desktop || return 1
  mapfile -t dirs < <(mingw_runtime_dirs)
  # shellcheck disable=SC2034  # for the scripts that source this one
  wine_command=("$PWD/cmake/toolchains/wine-run.sh" "${dirs[@]}" --)
}

# The folders of the mingw runtime DLLs (libstdc++, libgcc, winpthread) that the programs
# load, as the compiler has them.
mingw_runtime_dirs() {
  local dll path
  for dll in libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll; do
    path=$(i686-w64-mingw32-g++-posix -print-file-name="$dll")
    dirname "$(realpath "$path")"
  done | sort -u
}

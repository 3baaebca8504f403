# shellcheck shell=bash
# Sourced by the test scripts: builds the outside host projects of examples/ as a host
# developer would, against a build's installed package (examples/minimal_host) or with the
# framework's checkout added to the project (examples/subdirectory_host), in folders under
# build/hosts, and runs them.

hosts_dir=build/hosts

# install_package BUILD PREFIX: the build's install step, into a fresh PREFIX.
install_package() {
  rm -rf "$2" && cmake --install "$1" --prefix "$2" >/dev/null
}

# build_host SOURCE BUILD CMAKE_ARGS...: configures the host project and builds it.
build_host() {
  local source=$1 build=$2
  shift 2
  cmake -S "$source" -B "$build" -G Ninja "$@" >/dev/null && cmake --build "$build"
}

# run_host LOG LINE COMMAND...: runs a host program, showing and keeping its output; fails
# unless it exits 0 and says LINE.
run_host() {
  local log=$1 line=$2 status=0
  shift 2
  "$@" </dev/null 2>&1 | tee "$log" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "hosts: $* failed (exit $status)" >&2
    return 1
  fi
  if ! tr -d '\r' <"$log" | grep -qxF "$line"; then
    echo "hosts: $* did not say: $line" >&2
    return 1
  fi
}

# The minimal host, against the package installed from the native build in build/asan.
native_installed_host() {
  local prefix=$hosts_dir/asan-install host=$hosts_dir/minimal-native
  install_package build/asan "$prefix" &&
    build_host examples/minimal_host "$host" -DCMAKE_PREFIX_PATH="$PWD/$prefix" &&
    mkdir -p "$host/prefs" &&
    ZYL_PREFS_DIR="$PWD/$host/prefs" run_host "$host/run.log" "minimal host: done" "$host/minimal_host"
}

# The host that adds the framework's checkout to its own project, with a resource of its own.
native_subdirectory_host() {
  local host=$hosts_dir/subdirectory-native
  build_host examples/subdirectory_host "$host" -DZYL_SOURCE_DIR="$PWD" &&
    run_host "$host/run.log" \
      "subdirectory host: its GREETING resource says \"Hello from the host's own resources.\"" \
      "$host/subdirectory_host"
}

# The minimal host as a Windows program, against the package installed from build/windows
# with the toolchain file it carries, run under the Wine session of wine-session.sh with the package's DLLs on its path.
# shellcheck disable=SC2154  # wine_command comes from wine-session.sh
windows_installed_host() {
  local prefix=$hosts_dir/windows-install host=$hosts_dir/minimal-windows
  install_package build/windows "$prefix" &&
    build_host examples/minimal_host "$host" \
      --toolchain "$PWD/$prefix/lib/cmake/zyl/toolchains/mingw-i686.cmake" \
      -Dzyl_DIR="$PWD/$prefix/lib/cmake/zyl" &&
    run_host "$host/run.log" "minimal host: done" timeout --kill-after=10 60 \
      "${wine_command[0]}" "$PWD/$prefix/bin" "${wine_command[@]:1}" "$host/minimal_host.exe"
}

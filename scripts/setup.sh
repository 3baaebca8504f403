#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing. As root it installs
# them; otherwise it names them and fails.
# With --windows it also sees to the 32-bit Windows build: the mingw-w64 compilers, Wine
# and Xvfb, and expat's Debian sources in build/windows-deps (the sysroot has no expat).
set -euo pipefail
cd "$(dirname "$0")/.."

windows=false
case "${1:-}" in
  "") ;;
  --windows) windows=true ;;
  *) echo "setup: usage: setup.sh [--windows]" >&2; exit 2 ;;
esac

packages=(
  g++ cmake ninja-build pkg-config
  libboost-dev libboost-thread-dev
  libexpat1-dev libicu-dev libpng-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
)
if $windows; then
  packages+=(
    g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    wine wine32:i386 xvfb xauth dpkg-dev
  )
fi

install_missing_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: run this as root, or: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if $windows && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# expat's Debian source package (with Debian's patches applied), fetched through a private
# apt configuration so that the system's sources stay as they are. The security suite has
# the newest fixes; where its pool cannot be reached, the release's own suites serve.
fetch_expat_sources() {
  local deps=build/windows-deps
  [ -f "$deps/expat/expat/CMakeLists.txt" ] && return 0

  local apt="$PWD/$deps/apt" choice archives out
  rm -rf "$deps/expat"
  echo "setup: fetching expat's Debian sources"
  for choice in "debian debian-security" "debian"; do
    read -ra archives <<<"$choice"
    if download_sources "$apt" expat "${archives[@]}"; then
      # apt checked the files against the signed index; dpkg-source cannot check the
      # maintainer's signature without his key, so its word on that is dropped.
      if ! out=$(dpkg-source -x "$apt"/download/expat_*.dsc "$deps/expat" 2>&1); then
        echo "$out" >&2
        exit 1
      fi
      rm -rf "$apt" "$deps"/expat_*
      # Debian's fixes test "XML_DTD == 1", which expat's CMake header defines empty.
      sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$deps/expat/expat/expat_config.h.cmake"
      return 0
    fi
  done
  rm -rf "$apt"
  echo "setup: could not fetch expat's Debian sources" >&2
  exit 1
}

# download_sources DIR PACKAGE ARCHIVE...: the source package's files into DIR/download.
download_sources() {
  local apt=$1 package=$2 codename archive suites
  shift 2
  # shellcheck disable=SC1091
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  rm -rf "$apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/download"
  : >"$apt/sources.list"
  for archive in "$@"; do
    suites="$codename $codename-updates"
    [ "$archive" = debian-security ] && suites="$codename-security"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/%s\nSuites: %s\nComponents: main\nSigned-By: %s\n\n' \
      "$archive" "$suites" /usr/share/keyrings/debian-archive-keyring.gpg
  done >"$apt/sources.list.d/debian-src.sources"
  local opts=(
    -o "Dir::Etc::SourceList=$apt/sources.list"
    -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache"
    -o "APT::Sandbox::User=$(id -un)"
  )
  apt-get "${opts[@]}" update -qq 2>/dev/null &&
    (cd "$apt/download" && apt-get "${opts[@]}" source --download-only -qq "$package" 2>/dev/null)
}

install_missing_packages
if $windows; then
  fetch_expat_sources
fi
